#include "ImageProbe.h"

#include <QFile>

#include <algorithm>

namespace img {

Format sniffFormat(const QByteArray& b)
{
    if (b.startsWith("\xFF\xD8\xFF"))
        return Format::Jpeg;
    if (b.startsWith("\x89PNG\r\n\x1A\n"))
        return Format::Png;
    if (b.startsWith(QByteArray("II*\0", 4)) || b.startsWith(QByteArray("MM\0*", 4))
        || b.startsWith(QByteArray("II+\0", 4)) || b.startsWith(QByteArray("MM\0+", 4)))
        return Format::Tiff;
    if (b.startsWith("GIF87a") || b.startsWith("GIF89a"))
        return Format::Gif;
    if (b.startsWith("BM") && b.size() > 26)
        return Format::Bmp;
    if (b.startsWith("RIFF") && b.mid(8, 4) == "WEBP")
        return Format::Webp;
    return Format::Unknown;
}

const char* formatName(Format f)
{
    switch (f) {
    case Format::Jpeg: return "JPEG";
    case Format::Png: return "PNG";
    case Format::Tiff: return "TIFF";
    case Format::Gif: return "GIF";
    case Format::Bmp: return "BMP";
    case Format::Webp: return "WEBP";
    case Format::Unknown: break;
    }
    return "";
}

bool JpegInfo::passThrough() const
{
    return valid && bits == 8 && (sof == 0xC0 || sof == 0xC1 || sof == 0xC2)
           && (components == 1 || components == 3 || components == 4) && width > 0 && height > 0;
}

JpegInfo probeJpeg(const QByteArray& bytes)
{
    JpegInfo info;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return info;
    qsizetype i = 2;
    while (i < n) {
        if (p[i] != 0xFF) { // garbage between segments: look for the next marker
            ++i;
            continue;
        }
        while (i < n && p[i] == 0xFF)
            ++i;
        if (i >= n)
            break;
        const int m = p[i++];
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD8))
            continue; // markers without a length
        if (m == 0xD9 || m == 0xDA || i + 2 > n)
            break; // end of image or scan data before a frame header
        const int len = (p[i] << 8) | p[i + 1];
        if (len < 2)
            break;
        const qsizetype seg = i + 2;
        const bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (sof) {
            if (seg + 6 > n)
                break;
            info.sof = m;
            info.bits = p[seg];
            info.height = (p[seg + 1] << 8) | p[seg + 2];
            info.width = (p[seg + 3] << 8) | p[seg + 4];
            info.components = p[seg + 5];
            info.valid = true;
            return info;
        }
        if (m == 0xEE && seg + 5 <= n && std::equal(p + seg, p + seg + 5, "Adobe"))
            info.adobe = true;
        if (m == 0xE0 && seg + 12 <= n && std::equal(p + seg, p + seg + 5, "JFIF\0")) {
            const int units = p[seg + 7];
            const double x = (p[seg + 8] << 8) | p[seg + 9], y = (p[seg + 10] << 8) | p[seg + 11];
            const double f = units == 1 ? 1.0 : units == 2 ? 2.54 : 0.0;
            info.xdpi = x * f;
            info.ydpi = y * f;
        }
        i += len;
    }
    return info;
}

int JpegComponents(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // The frame header normally sits in the first kilobytes; large metadata
    // blocks can push it further, so read on when it is not found yet.
    QByteArray head = f.read(256 * 1024);
    JpegInfo info = probeJpeg(head);
    if (!info.valid && !f.atEnd()) {
        head += f.readAll();
        info = probeJpeg(head);
    }
    return info.valid ? info.components : 0;
}

namespace {

struct TiffReader
{
    QFile& f;
    bool little = true;

    bool read(qint64 pos, int len, QByteArray& out)
    {
        if (pos < 0 || !f.seek(pos))
            return false;
        out = f.read(len);
        return out.size() == len;
    }
    quint64 num(const QByteArray& b, int at, int len) const
    {
        quint64 v = 0;
        for (int k = 0; k < len; ++k) {
            const quint64 byte = static_cast<unsigned char>(b[at + (little ? len - 1 - k : k)]);
            v = (v << 8) | byte;
        }
        return v;
    }
};

} // namespace

int TiffSamplesPerPixel(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    TiffReader r{f};
    QByteArray head;
    if (!r.read(0, 16, head) && !r.read(0, 8, head))
        return 0;
    if (head.startsWith("II"))
        r.little = true;
    else if (head.startsWith("MM"))
        r.little = false;
    else
        return 0;
    const auto magic = r.num(head, 2, 2);
    const bool big = magic == 43;
    if (magic != 42 && !big)
        return 0;
    if (big && head.size() < 16)
        return 0;
    const qint64 ifd = big ? qint64(r.num(head, 8, 8)) : qint64(r.num(head, 4, 4));
    QByteArray cnt;
    if (!r.read(ifd, big ? 8 : 2, cnt))
        return 0;
    const quint64 entries = r.num(cnt, 0, big ? 8 : 2);
    const int entrySize = big ? 20 : 12;
    if (entries == 0 || entries > 4096)
        return 0;
    QByteArray table;
    if (!r.read(ifd + (big ? 8 : 2), int(entries) * entrySize, table))
        return 0;
    for (quint64 e = 0; e < entries; ++e) {
        const int at = int(e) * entrySize;
        if (r.num(table, at, 2) != 277) // SamplesPerPixel
            continue;
        const auto type = r.num(table, at + 2, 2);
        const int valueAt = at + (big ? 12 : 8);
        const quint64 v = type == 4 ? r.num(table, valueAt, 4) : r.num(table, valueAt, 2);
        return v > 0 && v < 256 ? int(v) : 0;
    }
    return 1; // the TIFF default
}

bool IsGray(const QImage& picture, int tolerance)
{
    if (picture.isNull())
        return false;
    const QImage img = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            if (std::max({r, g, b}) - std::min({r, g, b}) > tolerance)
                return false;
        }
    }
    return true;
}

} // namespace img
