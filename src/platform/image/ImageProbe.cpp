#include "ImageProbe.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>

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

// Reads `len` bytes at `pos`; fewer (or none) at the end or on failure.
using ReadAt = std::function<QByteArray(qint64 pos, int len)>;

ReadAt fileReader(QFile& f)
{
    return [&f](qint64 pos, int len) {
        if (pos < 0 || !f.seek(pos))
            return QByteArray();
        return f.read(len);
    };
}

// The first image file directory of TIFF data (a TIFF file, or the EXIF block
// of a JPEG), classic or BigTIFF, either byte order.
class TiffDirectory
{
public:
    explicit TiffDirectory(ReadAt read) : m_read(std::move(read))
    {
        const QByteArray head = m_read(0, 16);
        if (head.size() < 8 || !(head.startsWith("II") || head.startsWith("MM")))
            return;
        m_little = head.startsWith("II");
        const quint64 magic = num(head, 2, 2);
        m_big = magic == 43;
        if ((magic != 42 && !m_big) || (m_big && head.size() < 16))
            return;
        const qint64 ifd = m_big ? qint64(num(head, 8, 8)) : qint64(num(head, 4, 4));
        const QByteArray count = m_read(ifd, m_big ? 8 : 2);
        if (count.size() < (m_big ? 8 : 2))
            return;
        const quint64 entries = num(count, 0, m_big ? 8 : 2);
        if (entries == 0 || entries > 4096)
            return;
        const int size = int(entries) * entrySize();
        m_table = m_read(ifd + (m_big ? 8 : 2), size);
        if (m_table.size() != size)
            m_table.clear();
    }

    bool valid() const { return !m_table.isEmpty(); }

    // First value of a SHORT, LONG or LONG8 entry.
    std::optional<quint64> integer(int tag) const
    {
        const int at = find(tag);
        if (at < 0)
            return std::nullopt;
        const quint64 type = num(m_table, at + 2, 2);
        const int valueAt = at + (m_big ? 12 : 8);
        if (type == 3)
            return num(m_table, valueAt, 2);
        if (type == 4)
            return num(m_table, valueAt, 4);
        if (type == 16 && m_big)
            return num(m_table, valueAt, 8);
        return std::nullopt;
    }

    // First value of a RATIONAL entry (or of an integer one); a zero
    // denominator gives 0.
    std::optional<double> rational(int tag) const
    {
        const int at = find(tag);
        if (at < 0)
            return std::nullopt;
        if (num(m_table, at + 2, 2) != 5) {
            const std::optional<quint64> whole = integer(tag);
            return whole ? std::optional<double>(double(*whole)) : std::nullopt;
        }
        const int valueAt = at + (m_big ? 12 : 8);
        // A rational takes eight bytes: inline in BigTIFF, behind an offset otherwise.
        const QByteArray pair = m_big ? m_table.mid(valueAt, 8) : m_read(qint64(num(m_table, valueAt, 4)), 8);
        if (pair.size() < 8)
            return std::nullopt;
        const quint64 d = num(pair, 4, 4);
        return d == 0 ? 0.0 : double(num(pair, 0, 4)) / double(d);
    }

private:
    int entrySize() const { return m_big ? 20 : 12; }
    int find(int tag) const
    {
        for (int at = 0; at + entrySize() <= int(m_table.size()); at += entrySize())
            if (num(m_table, at, 2) == quint64(tag))
                return at;
        return -1;
    }
    quint64 num(const QByteArray& b, int at, int len) const
    {
        quint64 v = 0;
        for (int k = 0; k < len; ++k) {
            const quint64 byte = static_cast<unsigned char>(b[at + (m_little ? len - 1 - k : k)]);
            v = (v << 8) | byte;
        }
        return v;
    }

    ReadAt m_read;
    bool m_little = true;
    bool m_big = false;
    QByteArray m_table;
};

enum Tag {
    ImageWidth = 256,
    ImageLength = 257,
    Orientation = 274,
    SamplesPerPixel = 277,
    XResolution = 282,
    YResolution = 283,
    ResolutionUnit = 296,
};

// Pixels per inch from a density and its unit; 0 when there is no unit.
double perInch(double density, double unitsPerInch) { return unitsPerInch > 0 ? density * unitsPerInch : 0; }

// Resolutions and orientation of a TIFF directory (TIFF file or EXIF block):
// ResolutionUnit 2 (the default) is inches, 3 centimetres, 1 none.
void readTiffTags(const TiffDirectory& dir, double* xdpi, double* ydpi, int* orientation)
{
    const quint64 unit = dir.integer(ResolutionUnit).value_or(2);
    const double perUnit = unit == 2 ? 1.0 : unit == 3 ? 2.54 : 0.0;
    *xdpi = perInch(dir.rational(XResolution).value_or(0), perUnit);
    *ydpi = perInch(dir.rational(YResolution).value_or(0), perUnit);
    const quint64 o = dir.integer(Orientation).value_or(0);
    *orientation = o >= 1 && o <= 8 ? int(o) : 0;
}

quint32 bigEndian32(const QByteArray& b, int at)
{
    return quint32(static_cast<unsigned char>(b[at])) << 24 | quint32(static_cast<unsigned char>(b[at + 1])) << 16
           | quint32(static_cast<unsigned char>(b[at + 2])) << 8 | quint32(static_cast<unsigned char>(b[at + 3]));
}

int bigEndian16(const QByteArray& b, int at)
{
    return static_cast<unsigned char>(b[at]) << 8 | static_cast<unsigned char>(b[at + 1]);
}

// JPEG: walks the segments up to the frame header, reading only APP0 (JFIF),
// APP1 (EXIF) and the frame header itself.
bool probeJpegFile(const ReadAt& read, ImageHeader* h)
{
    double jfifX = 0, jfifY = 0, exifX = 0, exifY = 0;
    qint64 pos = 2;
    for (int segments = 0; segments < 100000; ++segments) {
        QByteArray m = read(pos, 4);
        // Fill bytes before a marker.
        while (m.size() >= 2 && m[0] == '\xFF' && m[1] == '\xFF') {
            ++pos;
            m = read(pos, 4);
        }
        if (m.size() < 2 || m[0] != '\xFF')
            return false;
        const int marker = static_cast<unsigned char>(m[1]);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            pos += 2; // markers without a length
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA || m.size() < 4)
            return false; // end of image or scan data before a frame header
        const int len = bigEndian16(m, 2);
        if (len < 2)
            return false;
        const qint64 body = pos + 4;
        const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            const QByteArray f = read(body, 5);
            if (f.size() < 5)
                return false;
            h->height = bigEndian16(f, 1);
            h->width = bigEndian16(f, 3);
            break;
        }
        if (marker == 0xE0 && len >= 16) {
            const QByteArray j = read(body, 12);
            if (j.size() == 12 && j.startsWith(QByteArray("JFIF\0", 5))) {
                const int units = static_cast<unsigned char>(j[7]);
                const double perUnit = units == 1 ? 1.0 : units == 2 ? 2.54 : 0.0;
                jfifX = perInch(bigEndian16(j, 8), perUnit);
                jfifY = perInch(bigEndian16(j, 10), perUnit);
            }
        } else if (marker == 0xE1 && len > 8 && h->orientation == 0 && exifX == 0 && exifY == 0) {
            if (read(body, 6) == QByteArray("Exif\0\0", 6)) {
                // The TIFF structure inside the segment, read where its entries point.
                const qint64 start = body + 6, size = len - 8;
                const TiffDirectory dir([&read, start, size](qint64 at, int n) {
                    return at < 0 || at >= size ? QByteArray() : read(start + at, int(std::min<qint64>(n, size - at)));
                });
                if (dir.valid())
                    readTiffTags(dir, &exifX, &exifY, &h->orientation);
            }
        }
        pos = body + len - 2;
    }
    // The JFIF density counts when it has a unit; otherwise EXIF's.
    const bool jfif = jfifX > 0 || jfifY > 0;
    h->xdpi = jfif ? jfifX : exifX;
    h->ydpi = jfif ? jfifY : exifY;
    return true;
}

// PNG: IHDR, then the chunks up to the image data for pHYs.
bool probePngFile(const ReadAt& read, ImageHeader* h)
{
    const QByteArray ihdr = read(8, 16);
    if (ihdr.size() < 16 || ihdr.mid(4, 4) != "IHDR")
        return false;
    const quint32 w = bigEndian32(ihdr, 8), ht = bigEndian32(ihdr, 12);
    if (w > quint32(INT_MAX) || ht > quint32(INT_MAX))
        return false;
    h->width = int(w);
    h->height = int(ht);
    qint64 pos = 8;
    for (int chunks = 0; chunks < 100000; ++chunks) {
        const QByteArray c = read(pos, 8);
        if (c.size() < 8)
            break;
        const quint32 len = bigEndian32(c, 0);
        const QByteArray type = c.mid(4, 4);
        if (type == "IDAT" || type == "IEND")
            break;
        if (type == "pHYs" && len >= 9) {
            const QByteArray p = read(pos + 8, 9);
            if (p.size() == 9 && p[8] == 1) { // per metre
                h->xdpi = bigEndian32(p, 0) * 0.0254;
                h->ydpi = bigEndian32(p, 4) * 0.0254;
            }
            break;
        }
        pos += 12 + qint64(len);
    }
    return true;
}

bool probeTiffFile(const ReadAt& read, ImageHeader* h)
{
    const TiffDirectory dir(read);
    if (!dir.valid())
        return false;
    const quint64 w = dir.integer(ImageWidth).value_or(0), ht = dir.integer(ImageLength).value_or(0);
    if (w > quint64(INT_MAX) || ht > quint64(INT_MAX))
        return false;
    h->width = int(w);
    h->height = int(ht);
    readTiffTags(dir, &h->xdpi, &h->ydpi, &h->orientation);
    return true;
}

} // namespace

ImageHeader probeHeader(const QString& file)
{
    ImageHeader h;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) // a few small reads, each where it is needed
        return h;
    const ReadAt read = fileReader(f);
    h.format = sniffFormat(read(0, 16));
    h.xdpi = h.ydpi = 0;
    bool ok = false;
    switch (h.format) {
    case Format::Jpeg: ok = probeJpegFile(read, &h); break;
    case Format::Png: ok = probePngFile(read, &h); break;
    case Format::Tiff: ok = probeTiffFile(read, &h); break;
    default: break;
    }
    if (!ok)
        h.width = h.height = 0;
    // A density that is 0 or not stored reads 72.
    if (!(h.xdpi > 0) || !std::isfinite(h.xdpi))
        h.xdpi = 72;
    if (!(h.ydpi > 0) || !std::isfinite(h.ydpi))
        h.ydpi = 72;
    return h;
}

int TiffSamplesPerPixel(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const TiffDirectory dir(fileReader(f));
    if (!dir.valid())
        return 0;
    const quint64 v = dir.integer(SamplesPerPixel).value_or(1); // 1 is the TIFF default
    return v > 0 && v < 256 ? int(v) : 0;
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
