#include "vardata/elements/TextFromFile.h"

#include "platform/ui/MacRoman.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace vardata::elements {

namespace {

// Code page 1252 where it differs from Latin-1: bytes 0x80 to 0x9F (the five
// bytes it leaves undefined keep their Latin-1 control characters).
constexpr char16_t kCp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decode(const QByteArray& bytes, const QString& encoding)
{
    auto is = [&encoding](const char* name) {
        return encoding.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("UTF16")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        QStringDecoder d(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return d.decode(bytes);
    }
    if (is("ASCII") || is("WindowsLatin1")) {
        QString out;
        out.reserve(bytes.size());
        for (const char ch : bytes) {
            const auto b = static_cast<unsigned char>(ch);
            if (b < 0x80)
                out += QChar(b);
            else if (is("ASCII"))
                out += QChar(QChar::ReplacementCharacter);
            else
                out += QChar(b < 0xA0 ? kCp1252[b - 0x80] : char16_t(b));
        }
        return out;
    }
    if (is("MacRoman"))
        return ui::macRomanText(bytes.toStdString());
    return QString::fromUtf8(bytes);
}

} // namespace

QString firstLine(const QByteArray& bytes, const QString& encoding, bool* complete)
{
    QString text = decode(bytes, encoding);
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
