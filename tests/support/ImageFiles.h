// Image files made at test time with GraphicsMagick: a given pixel size, stored
// densities and, for JPEG, an EXIF block spliced in after the start marker.
// Header only: include it from test binaries that link the image library.
#pragma once

#include "platform/image/Image.h"

#include <Magick++.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <vector>

namespace imagefiles {

enum class Units { None, PerInch, PerCm };

// A plain white picture of w x h pixels written to `path` in the format of
// `magick` ("JPEG", "PNG", "TIFF"), with the densities xres x yres in `units`
// (Units::None stores no density).
inline QString write(const QString& path, const char* magick, int w, int h, double xres = 0, double yres = 0,
                     Units units = Units::PerInch)
{
    img::initialize();
    Magick::Image image(Magick::Geometry(unsigned(w), unsigned(h)), Magick::Color("white"));
    image.magick(magick);
    if (units != Units::None) {
        image.resolutionUnits(units == Units::PerInch ? Magick::PixelsPerInchResolution
                                                      : Magick::PixelsPerCentimeterResolution);
        image.density(Magick::Geometry(unsigned(xres), unsigned(yres)));
    } else {
        image.resolutionUnits(Magick::UndefinedResolution);
    }
    image.quality(90);
    image.write(path.toStdString());
    return path;
}

// An EXIF block ("Exif\0\0" and a little-endian TIFF directory) with the
// resolutions as rationals over 1, their unit (2 inch, 3 cm; 0 leaves the
// unit out) and an orientation (0 leaves it out). `padding` bytes follow, as a
// thumbnail would.
inline QByteArray exif(double xres, double yres, int unit, int orientation, int padding = 0)
{
    struct Entry { quint16 tag, type; quint32 count, value; };
    std::vector<Entry> entries;
    const quint32 dataAt = 0; // fixed up below
    if (orientation)
        entries.push_back({274, 3, 1, quint32(orientation)});
    if (xres > 0)
        entries.push_back({282, 5, 1, dataAt});
    if (yres > 0)
        entries.push_back({283, 5, 1, dataAt});
    if (unit)
        entries.push_back({296, 3, 1, quint32(unit)});
    QByteArray t("II*\0\x08\0\0\0", 8);
    auto put16 = [&t](quint16 v) { t += char(v & 0xFF); t += char(v >> 8); };
    auto put32 = [&t](quint32 v) { for (int k = 0; k < 4; ++k) t += char((v >> (8 * k)) & 0xFF); };
    const quint32 rationals = 8 + 2 + 12 * quint32(entries.size()) + 4;
    quint32 next = rationals;
    put16(quint16(entries.size()));
    for (Entry e : entries) {
        put16(e.tag);
        put16(e.type);
        put32(e.count);
        if (e.type == 5) {
            put32(next);
            next += 8;
        } else {
            put16(quint16(e.value));
            put16(0);
        }
    }
    put32(0);
    for (double r : {xres, yres})
        if (r > 0) {
            put32(quint32(r * 100));
            put32(100);
        }
    return QByteArray("Exif\0\0", 6) + t + QByteArray(padding, '\0');
}

// JPEG bytes with `block` put in an APPn segment right after the start marker.
inline QByteArray withSegment(const QByteArray& jpeg, int appN, const QByteArray& block)
{
    QByteArray seg;
    seg += char(0xFF);
    seg += char(0xE0 + appN);
    const int len = int(block.size()) + 2;
    seg += char(len >> 8);
    seg += char(len & 0xFF);
    return jpeg.left(2) + seg + block + jpeg.mid(2);
}

// JPEG bytes without their JFIF segment (as cameras write them), so no
// density is stored but what an EXIF block says.
inline QByteArray withoutJfif(const QByteArray& jpeg)
{
    if (jpeg.mid(2, 2) != "\xFF\xE0" || jpeg.mid(6, 5) != QByteArray("JFIF\0", 5))
        return jpeg;
    const int len = (static_cast<unsigned char>(jpeg[4]) << 8) | static_cast<unsigned char>(jpeg[5]);
    return jpeg.left(2) + jpeg.mid(4 + len);
}

inline QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString save(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// A JPEG made by write() with an EXIF block spliced in; with jfifRes 0 it
// has no JFIF segment.
inline QString jpegWithExif(const QString& path, int w, int h, const QByteArray& exifBlock, double jfifRes = 0)
{
    write(path, "JPEG", w, h, jfifRes, jfifRes);
    const QByteArray jpeg = read(path);
    return save(path, withSegment(jfifRes > 0 ? jpeg : withoutJfif(jpeg), 1, exifBlock));
}

// A JPEG that stores no density at all.
inline QString jpegWithoutDensity(const QString& path, int w, int h)
{
    write(path, "JPEG", w, h);
    return save(path, withoutJfif(read(path)));
}

} // namespace imagefiles
