// Small image files made in code for the image and PDF image tests.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <vector>

namespace fixtures {

// One page of an uncompressed TIFF: width x height, `spp` samples per pixel
// (1 grey, 3 RGB, 4 CMYK or RGBA by `photometric`), every pixel `sample`.
struct TiffPage
{
    int width = 1, height = 1, spp = 3, photometric = 2; // 1 grey, 2 RGB, 5 CMYK
    std::vector<unsigned char> sample{0, 0, 0};
    bool extraAlpha = false; // spp 4 with photometric 2: RGBA
};

// A little-endian (or big-endian) TIFF holding the pages in order.
inline QByteArray tiff(const std::vector<TiffPage>& pages, bool bigEndian = false)
{
    QByteArray out;
    auto put16 = [&](int at, quint16 v) {
        if (bigEndian)
            qToBigEndian(v, out.data() + at);
        else
            qToLittleEndian(v, out.data() + at);
    };
    auto put32 = [&](int at, quint32 v) {
        if (bigEndian)
            qToBigEndian(v, out.data() + at);
        else
            qToLittleEndian(v, out.data() + at);
    };
    out.resize(8);
    out[0] = out[1] = bigEndian ? 'M' : 'I';
    put16(2, 42);
    int linkAt = 4; // where the offset of the next IFD goes
    for (const TiffPage& p : pages) {
        // Pixel data first, then the IFD.
        const int dataAt = int(out.size());
        for (int i = 0; i < p.width * p.height; ++i)
            for (int s = 0; s < p.spp; ++s)
                out.append(char(p.sample[size_t(s) % p.sample.size()]));
        const int bpsAt = int(out.size());
        for (int s = 0; s < p.spp; ++s)
            out.append(2, '\0');
        for (int s = 0; s < p.spp; ++s)
            put16(bpsAt + 2 * s, 8);
        if (out.size() % 2)
            out.append('\0');
        const int ifdAt = int(out.size());
        put32(linkAt, quint32(ifdAt));
        struct Entry { quint16 tag, type; quint32 count, value; };
        std::vector<Entry> e = {
            {256, 4, 1, quint32(p.width)},
            {257, 4, 1, quint32(p.height)},
            {258, 3, quint32(p.spp), p.spp == 1 ? 8u : quint32(bpsAt)},
            {259, 3, 1, 1},
            {262, 3, 1, quint32(p.photometric)},
            {273, 4, 1, quint32(dataAt)},
            {277, 3, 1, quint32(p.spp)},
            {278, 4, 1, quint32(p.height)},
            {279, 4, 1, quint32(p.width * p.height * p.spp)},
        };
        if (p.extraAlpha)
            e.push_back({338, 3, 1, 2});
        out.resize(ifdAt + 2 + 12 * int(e.size()) + 4);
        put16(ifdAt, quint16(e.size()));
        for (size_t i = 0; i < e.size(); ++i) {
            const int at = ifdAt + 2 + 12 * int(i);
            put16(at, e[i].tag);
            put16(at + 2, e[i].type);
            put32(at + 4, e[i].count);
            if (e[i].type == 3 && e[i].count == 1) {
                put32(at + 8, 0);
                put16(at + 8, quint16(e[i].value));
            } else {
                put32(at + 8, e[i].value);
            }
        }
        linkAt = ifdAt + 2 + 12 * int(e.size());
        put32(linkAt, 0);
    }
    return out;
}

inline QByteArray encoded(const QImage& image, const char* format, int quality = 95)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, format);
    w.setQuality(quality);
    w.write(image);
    return bytes;
}

// A w x h picture filled with c; optionally the left column in `left`.
inline QImage picture(int w, int h, QColor c, QImage::Format f = QImage::Format_RGB32)
{
    QImage img(w, h, f);
    img.fill(c);
    return img;
}

// JPEG bytes with an EXIF orientation segment put right after the start marker.
inline QByteArray withExifOrientation(const QByteArray& jpeg, int orientation)
{
    QByteArray tiffPart("II*\0\x08\0\0\0", 8);
    tiffPart += QByteArray("\x01\0", 2);                         // one entry
    tiffPart += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8);       // 0x0112 SHORT x1
    tiffPart += char(orientation);
    tiffPart += QByteArray(3, '\0');
    tiffPart += QByteArray(4, '\0'); // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiffPart;
    QByteArray seg("\xFF\xE1", 2);
    const int len = int(payload.size()) + 2;
    seg += char(len >> 8);
    seg += char(len & 0xFF);
    seg += payload;
    return jpeg.left(2) + seg + jpeg.mid(2);
}

// Writes bytes to folder/name and gives the path.
inline QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder + "/" + name;
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace fixtures
