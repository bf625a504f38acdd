#include "albums/settings/SettingsIo.h"

#include "platform/ui/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace albums::settings {

ReadResult readTextFile(const QString& path)
{
    ReadResult r;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return r;
    r.exists = true;
    QFile f(path);
    QString reason;
    if (!QFileInfo(path).isFile())
        reason = QStringLiteral("not a file");
    else if (!f.open(QIODevice::ReadOnly))
        reason = f.errorString();
    if (reason.isEmpty()) {
        const QByteArray bytes = f.readAll();
        if (f.error() == QFileDevice::NoError) {
            r.ok = true;
            r.text = QString::fromUtf8(bytes);
            return r;
        }
        reason = f.errorString();
    }
    r.error = QStringLiteral("Unable to read ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
    return r;
}

bool writeTextFile(const QString& path, const QString& text, QString* error)
{
    QString reason = QStringLiteral("no file");
    if (!path.isEmpty() && ui::writeWholeFile(path, text.toUtf8(), &reason))
        return true;
    if (error)
        *error = QStringLiteral("Unable to save ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
    return false;
}

} // namespace albums::settings
