#include "vardata/elements/TextFromFile.h"

#include "vardata/data/DataFileText.h"

#include <QFile>
#include <QRegularExpression>

namespace vardata::elements {

QString firstLine(const QByteArray& bytes, const QString& encoding, bool* complete)
{
    QString text = decodeText(bytes, encodingNamed(encoding));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    if (complete)
        *complete = end >= 0;
    return end < 0 ? text : text.left(end);
}

std::optional<QString> readFirstLine(const QString& path, const QString& encoding, QString* error)
{
    QFile f(path);
    QByteArray bytes;
    bool complete = false;
    QString line;
    if (f.open(QIODevice::ReadOnly)) {
        while (!complete && f.error() == QFileDevice::NoError) {
            const QByteArray chunk = f.read(1 << 16);
            if (chunk.isEmpty())
                break;
            bytes += chunk;
            line = firstLine(bytes, encoding, &complete);
        }
    }
    if (!f.isOpen() || f.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("The text file ") + path + QStringLiteral(" cannot be read: ")
                + f.errorString();
        return std::nullopt;
    }
    return line;
}

} // namespace vardata::elements
