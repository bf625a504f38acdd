#include "Raster.h"

#include "Image.h"
#include "MagickUtil.h"

#include <algorithm>

namespace img {

namespace {

bool pngDeclaresGrey(const QByteArray& bytes)
{
    // IHDR colour type: 0 grey, 4 grey with alpha.
    if (bytes.size() < 26 || bytes.mid(12, 4) != "IHDR")
        return false;
    const int type = static_cast<unsigned char>(bytes[25]);
    return type == 0 || type == 4;
}

bool pngDeclaresColour(const QByteArray& bytes)
{
    if (bytes.size() < 26 || bytes.mid(12, 4) != "IHDR")
        return false;
    const int type = static_cast<unsigned char>(bytes[25]);
    return type == 2 || type == 3 || type == 6;
}

int componentsOf(Magick::Image& image, const QByteArray& bytes)
{
    if (image.colorSpace() == Magick::CMYKColorspace)
        return 4;
    if (sniffFormat(bytes) == Format::Png) {
        if (pngDeclaresGrey(bytes))
            return 1;
        if (pngDeclaresColour(bytes))
            return 3;
    }
    const auto t = image.type();
    return t == Magick::BilevelType || t == Magick::GrayscaleType || t == Magick::GrayscaleMatteType ? 1 : 3;
}

const char* mapOf(int components)
{
    return components == 1 ? "I" : components == 4 ? "CMYK" : "RGB";
}

double dpiOf(double v, Magick::ResolutionType units)
{
    if (v <= 0)
        return 0;
    if (units == Magick::PixelsPerInchResolution)
        return v;
    if (units == Magick::PixelsPerCentimeterResolution)
        return v * 2.54;
    return 0;
}

Magick::Image constitute(int w, int h, const char* map, const QByteArray& pixels)
{
    initialize();
    return Magick::Image(unsigned(w), unsigned(h), map, Magick::CharPixel, pixels.constData());
}

QByteArray dispatch(Magick::Image& image, const char* map, int channels)
{
    QByteArray out(qsizetype(image.columns()) * qsizetype(image.rows()) * channels, Qt::Uninitialized);
    image.write(0, 0, image.columns(), image.rows(), map, Magick::CharPixel, out.data());
    return out;
}

} // namespace

Raster decodeRaster(const QByteArray& bytes, int frame, QSize size)
{
    const bool resample = size.isValid() && !size.isEmpty() && sniffFormat(bytes) == Format::Jpeg;
    Magick::Image image = detail::readMagick(bytes, frame, QStringLiteral("image data"), resample ? size : QSize());
    Raster r;
    try {
        if (resample && (image.columns() != unsigned(size.width()) || image.rows() != unsigned(size.height()))) {
            Magick::Geometry g{unsigned(size.width()), unsigned(size.height())};
            g.aspect(true);
            image.filterType(Magick::LanczosFilter);
            image.resize(g);
        }
        r.width = int(image.columns());
        r.height = int(image.rows());
        r.components = componentsOf(image, bytes);
        r.pixels = dispatch(image, mapOf(r.components), r.components);
        if (image.matte()) {
            QByteArray a = dispatch(image, "A", 1);
            if (std::any_of(a.cbegin(), a.cend(), [](char c) { return static_cast<unsigned char>(c) != 255; }))
                r.alpha = std::move(a);
        }
        r.xdpi = dpiOf(image.xResolution(), image.resolutionUnits());
        r.ydpi = dpiOf(image.yResolution(), image.resolutionUnits());
        if (resample) {
            // Another size than stored: the resolution follows it.
            const JpegInfo stored = probeJpeg(bytes);
            if (stored.valid && stored.width > 0 && stored.height > 0) {
                r.xdpi = r.xdpi * r.width / stored.width;
                r.ydpi = r.ydpi * r.height / stored.height;
            }
        }
    } catch (const std::exception& e) {
        throw ImageError(QStringLiteral("Cannot read the pixels of the image: %1").arg(detail::describe(e)));
    }
    return r;
}

Raster resizeRaster(const Raster& r, int w, int h)
{
    if (r.isNull() || w <= 0 || h <= 0 || (w == r.width && h == r.height))
        return r;
    auto scaled = [&](const QByteArray& pixels, int components) {
        Magick::Image image = constitute(r.width, r.height, mapOf(components), pixels);
        Magick::Geometry g{unsigned(w), unsigned(h)};
        g.aspect(true);
        image.filterType(Magick::LanczosFilter);
        image.resize(g);
        return dispatch(image, mapOf(components), components);
    };
    Raster out = r;
    try {
        out.width = w;
        out.height = h;
        out.pixels = scaled(r.pixels, r.components);
        if (!r.alpha.isEmpty())
            out.alpha = scaled(r.alpha, 1);
    } catch (const std::exception& e) {
        throw ImageError(QStringLiteral("Cannot resample the image: %1").arg(detail::describe(e)));
    }
    return out;
}

QByteArray encodeJpeg(const Raster& r, int quality, double dpi)
{
    if (r.isNull())
        throw ImageError(QStringLiteral("Cannot encode an empty image"));
    try {
        Magick::Image image = constitute(r.width, r.height, mapOf(r.components), r.pixels);
        if (r.components == 1)
            image.type(Magick::GrayscaleType);
        image.quality(unsigned(std::clamp(quality, 1, 100)));
        if (dpi > 0) {
            image.resolutionUnits(Magick::PixelsPerInchResolution);
            image.density(Magick::Geometry(unsigned(dpi + 0.5), unsigned(dpi + 0.5)));
        }
        Magick::Blob blob;
        image.write(&blob, "JPEG");
        return detail::toBytes(blob);
    } catch (const std::exception& e) {
        throw ImageError(QStringLiteral("Cannot encode JPEG: %1").arg(detail::describe(e)));
    }
}

Raster rasterOf(const QImage& picture, int components, QRect area)
{
    Raster r;
    area = area.isEmpty() ? picture.rect() : area.intersected(picture.rect());
    // Another layout: only the part taken is converted.
    QImage rgb = picture;
    if (picture.format() != QImage::Format_RGB888 && !area.isEmpty()) {
        rgb = picture.copy(area).convertToFormat(QImage::Format_RGB888);
        area = rgb.rect();
    }
    if (area.isEmpty() || (components != 1 && components != 3 && components != 4))
        return r;
    r.width = area.width();
    r.height = area.height();
    r.components = components;
    r.pixels.resize(qsizetype(r.width) * r.height * components);
    auto* out = reinterpret_cast<unsigned char*>(r.pixels.data());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* line = rgb.constScanLine(y) + 3 * area.left();
        for (int x = 0; x < r.width; ++x) {
            const int red = line[3 * x], green = line[3 * x + 1], blue = line[3 * x + 2];
            switch (components) {
            case 1:
                *out++ = static_cast<unsigned char>((red * 299 + green * 587 + blue * 114 + 500) / 1000);
                break;
            case 4: {
                const int k = 255 - std::max({red, green, blue});
                const int rest = 255 - k;
                *out++ = static_cast<unsigned char>(rest ? (rest - red) * 255 / rest : 0);
                *out++ = static_cast<unsigned char>(rest ? (rest - green) * 255 / rest : 0);
                *out++ = static_cast<unsigned char>(rest ? (rest - blue) * 255 / rest : 0);
                *out++ = static_cast<unsigned char>(k);
                break;
            }
            default:
                *out++ = static_cast<unsigned char>(red);
                *out++ = static_cast<unsigned char>(green);
                *out++ = static_cast<unsigned char>(blue);
            }
        }
    }
    return r;
}

} // namespace img
