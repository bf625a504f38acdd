#include "vardata/data/DataFileText.h"

#include "platform/ui/MacRoman.h"
#include "platform/ui/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace vardata {

namespace {

// The mark itself is decoded as U+FEFF, as in the other encodings.
QString decodeUtf16(const QByteArray& bytes)
{
    auto order = QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF")) {
        order = QStringConverter::Utf16BE;
    } else if (!bytes.startsWith("\xFF\xFE")) {
        qsizetype zeroEven = 0, zeroOdd = 0;
        const qsizetype probe = qMin<qsizetype>(bytes.size(), 4096);
        for (qsizetype i = 0; i < probe; ++i)
            if (bytes[i] == 0)
                ++(i % 2 ? zeroOdd : zeroEven);
        if (zeroEven > zeroOdd)
            order = QStringConverter::Utf16BE;
    }
    QStringDecoder decode(order, QStringConverter::Flag::ConvertInitialBom);
    return QString(decode(bytes));
}

} // namespace

QStringList encodingNames()
{
    return {QStringLiteral("UTF8"), QStringLiteral("UTF16"), QStringLiteral("ASCII"),
            QStringLiteral("MacRoman"), QStringLiteral("WindowsLatin1")};
}

Encoding encodingNamed(const QString& row)
{
    const qsizetype i = encodingNames().indexOf(row);
    return i < 0 ? Encoding::UTF8 : Encoding(i);
}

QString decodeText(const QByteArray& bytes, Encoding encoding)
{
    switch (encoding) {
    case Encoding::UTF16:
        return decodeUtf16(bytes);
    case Encoding::ASCII: {
        QString out(bytes.size(), Qt::Uninitialized);
        QChar* d = out.data();
        for (const char c : bytes)
            *d++ = static_cast<unsigned char>(c) < 128 ? QChar(char16_t(c)) : QChar(QChar::ReplacementCharacter);
        return out;
    }
    case Encoding::MacRoman:
        return ui::macRomanText(bytes.toStdString());
    case Encoding::WindowsLatin1:
        return ui::windows1252Text(bytes);
    case Encoding::UTF8:
        break;
    }
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return QString(decode(bytes));
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

QByteArray readDataFile(const QString& path, QString* error)
{
    QFile f(path);
    QByteArray bytes;
    bool ok = f.open(QIODevice::ReadOnly);
    if (ok) {
        bytes = f.readAll();
        ok = f.error() == QFileDevice::NoError;
    }
    if (!ok) {
        if (error)
            *error = QStringLiteral("Unable to read the data file ") + QDir::toNativeSeparators(path)
                + QStringLiteral("\r") + f.errorString();
        return {};
    }
    if (error)
        error->clear();
    return bytes;
}

} // namespace vardata
