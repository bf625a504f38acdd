#include "albums/settings/SettingsIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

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

bool writeFileBytes(const QString& path, const QByteArray& bytes, QString* reason)
{
    if (path.isEmpty()) {
        if (reason)
            *reason = QStringLiteral("no file");
        return false;
    }
    // Unbuffered, so that a short write (a full disk) is seen here: a buffered
    // save file would commit what fitted.
    QSaveFile f(path);
    qint64 done = 0;
    errno = 0;
    if (f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        while (done < bytes.size()) {
            const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
            if (n <= 0)
                break;
            done += n;
        }
        if (done == bytes.size() && f.commit())
            return true;
    }
    if (reason)
        *reason = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : f.errorString();
    f.cancelWriting();
    return false;
}

bool writeTextFile(const QString& path, const QString& text, QString* error)
{
    QString reason;
    if (writeFileBytes(path, text.toUtf8(), &reason))
        return true;
    if (error)
        *error = QStringLiteral("Unable to save ") + QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
    return false;
}

} // namespace albums::settings
