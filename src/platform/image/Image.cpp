#include "Image.h"

#include "MagickUtil.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace img {

void initialize()
{
    static std::once_flag once;
    std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}

ImageError::ImageError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString ImageError::message() const { return QString::fromStdString(what()); }

namespace {

uint32_t whole(double v)
{
    if (!std::isfinite(v) || v <= 0)
        return 0;
    return v >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(v);
}

} // namespace

Geometry::Geometry(double w, double h, double xOffset, double yOffset, bool, bool)
    : width(whole(w)), height(whole(h)), x(whole(xOffset)), y(whole(yOffset))
{
}

namespace detail {

QString describe(const std::exception& e) { return QString::fromLocal8Bit(e.what()); }

QByteArray toBytes(const Magick::Blob& blob)
{
    return QByteArray(static_cast<const char*>(blob.data()), qsizetype(blob.length()));
}

Magick::Image readMagick(const QByteArray& bytes, int frame, const QString& name, QSize atLeast)
{
    initialize();
    const Format f = sniffFormat(bytes);
    if (f == Format::Unknown)
        throw ImageError(QStringLiteral("Not a readable image: %1").arg(name));
    if (frame < 0)
        throw ImageError(QStringLiteral("No image %1 in %2").arg(frame + 1).arg(name));
    Magick::Image image;
    image.quiet(true); // warnings about recoverable damage do not stop the read
    image.magick(formatName(f));
    image.subImage(unsigned(frame));
    image.subRange(1);
    if (f == Format::Jpeg && atLeast.isValid() && !atLeast.isEmpty())
        image.size(Magick::Geometry(unsigned(atLeast.width()), unsigned(atLeast.height())));
    try {
        image.read(Magick::Blob(bytes.constData(), size_t(bytes.size())));
    } catch (const Magick::Warning&) {
        // decoded with recoverable damage
    } catch (const std::exception& e) {
        throw ImageError(QStringLiteral("Cannot decode image %1 of %2: %3").arg(frame + 1).arg(name, describe(e)));
    }
    if (!image.isValid() || image.columns() == 0 || image.rows() == 0)
        throw ImageError(QStringLiteral("Cannot decode image %1 of %2").arg(frame + 1).arg(name));
    return image;
}

} // namespace detail

namespace {
struct Initialized
{
    Initialized() { initialize(); }
};
} // namespace

struct Image::Data : Initialized
{
    Magick::Image image;
    QString name;
    QString format;
};

namespace {

QByteArray readFile(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw ImageError(QStringLiteral("Cannot open image file %1").arg(file));
    return f.readAll();
}

template <typename F>
void guarded(const QString& what, const QString& name, F&& f)
{
    try {
        f();
    } catch (const ImageError&) {
        throw;
    } catch (const Magick::Warning&) {
    } catch (const std::exception& e) {
        throw ImageError(QStringLiteral("%1 %2: %3").arg(what, name, detail::describe(e)));
    }
}

} // namespace

Image::Image(const QString& file) : Image(readFile(file), 0, file) {}

Image::Image(const QByteArray& bytes, int frame, const QString& name) : d(std::make_unique<Data>())
{
    d->image = detail::readMagick(bytes, frame, name);
    d->name = name;
    d->format = QString::fromStdString(d->image.magick());
}

Image::Image(const Image& other) : d(std::make_unique<Data>(*other.d))
{
    d->image.modifyImage(); // own pixels, so later changes never reach the original
}

Image& Image::operator=(const Image& other)
{
    if (this != &other) {
        *d = *other.d;
        d->image.modifyImage();
    }
    return *this;
}

Image::~Image() = default;

int Image::orientation() const
{
    const std::string exif = d->image.attribute("EXIF:Orientation");
    if (!exif.empty()) {
        const int v = std::atoi(exif.c_str());
        if (v >= 1 && v <= 8)
            return v;
    }
    const int o = int(d->image.orientation());
    return o >= 1 && o <= 8 ? o : 0;
}

void Image::flip()
{
    guarded("Cannot flip", d->name, [&] { d->image.flip(); });
}

void Image::rotate(double deg)
{
    if (!std::isfinite(deg) || std::fmod(deg, 360.0) == 0)
        return;
    guarded("Cannot rotate", d->name, [&] {
        d->image.rotate(deg);
        d->image.page(Magick::Geometry(0, 0, 0, 0));
    });
}

void Image::quality(int q) { d->image.quality(unsigned(std::clamp(q, 1, 100))); }

int Image::width() const { return int(d->image.columns()); }

int Image::height() const { return int(d->image.rows()); }

void Image::crop(const Geometry& g)
{
    const uint32_t w = uint32_t(width()), h = uint32_t(height());
    if (g.x >= w || g.y >= h || g.width == 0 || g.height == 0)
        throw ImageError(QStringLiteral("Crop rectangle %1x%2+%3+%4 lies outside %5")
                             .arg(g.width).arg(g.height).arg(g.x).arg(g.y).arg(d->name));
    const uint32_t cw = std::min(g.width, w - g.x), ch = std::min(g.height, h - g.y);
    guarded("Cannot crop", d->name, [&] {
        d->image.crop(Magick::Geometry(cw, ch, g.x, g.y));
        d->image.page(Magick::Geometry(0, 0, 0, 0));
    });
}

namespace {

QByteArray encode(const Magick::Image& source, const QString& format, const QString& name)
{
    Magick::Image image(source);
    Magick::Blob blob;
    guarded("Cannot encode", name, [&] { image.write(&blob, format.toStdString()); });
    return detail::toBytes(blob);
}

} // namespace

void Image::write(const QString& file) const
{
    const QString ext = QFileInfo(file).suffix().toLower();
    QString format = d->format;
    if (ext == "jpg" || ext == "jpeg")
        format = "JPEG";
    else if (ext == "png")
        format = "PNG";
    else if (ext == "tif" || ext == "tiff")
        format = "TIFF";
    const QByteArray bytes = encode(d->image, format, d->name);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush() || !out.commit())
        throw ImageError(QStringLiteral("Cannot write image file %1").arg(file));
}

void Image::write(Blob& blob) const { blob.set(encode(d->image, d->format, d->name)); }

QString Image::format() const { return d->format; }

} // namespace img
