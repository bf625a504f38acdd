#include "Module1_tints.h"

#include "Numbers.h"

#include <QFile>
#include <QFileInfo>

namespace Module1 {

namespace {

QString number(double v) { return num::plain(v, 10); }

// Colour components in the frame header of a JPEG file; 0 when none is found.
int jpegComponents(QFile& f)
{
    const QByteArray soi = f.read(2);
    if (soi != QByteArray("\xFF\xD8", 2))
        return 0;
    while (!f.atEnd()) {
        char c = 0;
        if (!f.getChar(&c))
            return 0;
        if (uchar(c) != 0xFF)
            continue; // damaged: look for the next marker
        do {
            if (!f.getChar(&c))
                return 0;
        } while (uchar(c) == 0xFF);
        const uchar marker = uchar(c);
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0)
            continue; // no length
        if (marker == 0xD9 || marker == 0xDA)
            return 0; // image data before any frame header
        const QByteArray len = f.read(2);
        if (len.size() < 2)
            return 0;
        const int length = uchar(len[0]) << 8 | uchar(len[1]);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC;
        if (frame) {
            const QByteArray h = f.read(6);
            return h.size() == 6 ? uchar(h[5]) : 0;
        }
        if (length < 2 || !f.seek(f.pos() + length - 2))
            return 0;
    }
    return 0;
}

// Samples per pixel of the first image of a TIFF file (1 when not given); 0
// when the file is no readable TIFF.
int tiffSamples(QFile& f)
{
    const QByteArray head = f.read(8);
    if (head.size() < 8)
        return 0;
    const bool little = head.startsWith("II*");
    if (!little && !head.startsWith(QByteArray("MM\0*", 4)))
        return 0;
    auto u = [&](const QByteArray& b, int at, int n) {
        quint32 v = 0;
        for (int i = 0; i < n; ++i)
            v |= quint32(uchar(b[at + (little ? i : n - 1 - i)])) << (8 * i);
        return v;
    };
    if (!f.seek(u(head, 4, 4)))
        return 0;
    const QByteArray countBytes = f.read(2);
    if (countBytes.size() < 2)
        return 0;
    const int count = int(u(countBytes, 0, 2));
    const QByteArray entries = f.read(qint64(count) * 12);
    if (entries.size() < count * 12)
        return 0;
    for (int i = 0; i < count; ++i) {
        if (u(entries, i * 12, 2) == 277) { // SamplesPerPixel, a SHORT
            const int type = int(u(entries, i * 12 + 2, 2));
            return int(type == 3 ? u(entries, i * 12 + 8, 2) : u(entries, i * 12 + 8, 4));
        }
    }
    return 1;
}

} // namespace

void AddOperator(QString& text, double v, int k)
{
    if (v == 0)
        text += QLatin1String("0 ");
    else if (v == 1)
        text += QString::number(k) + QLatin1String(" index ");
    else
        text += QString::number(k) + QLatin1String(" index ") + number(v) + QLatin1String(" mul ");
}

void CreateBlendFunction(QString& text, const QList<double>& values)
{
    const int n = int(values.size() / 4);
    text = QStringLiteral("{");
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < n; ++j)
            AddOperator(text, values[4 * j + i], n + i - 1);
        for (int a = 1; a < n; ++a)
            text += QLatin1String("add ");
    }
    text += QString::number(n + 4) + QLatin1String(" 4 roll");
    for (int j = 0; j < n; ++j)
        text += QLatin1String(" pop");
    text += '}';
}

int GetColorSpace(const QString& file)
{
    const QString ext = QFileInfo(file).suffix().toLower();
    const bool jpeg = ext == QLatin1String("jpg") || ext == QLatin1String("jpeg");
    const bool tiff = ext == QLatin1String("tif") || ext == QLatin1String("tiff");
    if (!jpeg && !tiff)
        return 0;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const int components = jpeg ? jpegComponents(f) : tiffSamples(f);
    switch (components) {
    case 0: return 0;
    case 1: return 2;
    case 3: return 0;
    case 4: return 1;
    default: return 4;
    }
}

} // namespace Module1
