#include "albums/sheet/SourceImage.h"

#include "platform/pdf/PdfEngine.h"

#include <algorithm>
#include <stdexcept>

namespace albums {

namespace {

[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

// The part cut to an image of w x h.
img::Geometry cut(const img::Geometry& g, int w, int h)
{
    img::Geometry c = g;
    c.x = std::min<uint32_t>(c.x, uint32_t(w));
    c.y = std::min<uint32_t>(c.y, uint32_t(h));
    c.width = std::min<uint32_t>(c.width, uint32_t(w) - c.x);
    c.height = std::min<uint32_t>(c.height, uint32_t(h) - c.y);
    return c;
}

// The matrix drawing the stored image's unit square so that it shows
// upright in the box (x, y, w, h), for its EXIF orientation.
PdfMatrix uprightMatrix(int orientation, double x, double y, double w, double h)
{
    PdfMatrix m;
    switch (orientation) {
    case 2: m.SetValues(-w, 0, 0, h, x + w, y); break;      // mirrored across
    case 3: m.SetValues(-w, 0, 0, -h, x + w, y + h); break; // half a turn
    case 4: m.SetValues(w, 0, 0, -h, x, y + h); break;      // mirrored down
    case 5: m.SetValues(0, -h, -w, 0, x + w, y + h); break; // transposed
    case 6: m.SetValues(0, -h, w, 0, x, y + h); break;      // a quarter turn clockwise to view
    case 7: m.SetValues(0, h, w, 0, x, y); break;           // transversed
    case 8: m.SetValues(0, h, -w, 0, x + w, y); break;      // a quarter turn anticlockwise to view
    default: m.SetValues(w, 0, 0, h, x, y); break;
    }
    return m;
}

} // namespace

SourceImage::SourceImage() = default;
SourceImage::~SourceImage() = default;

void SourceImage::clear()
{
    m_index = -1;
    m_path.clear();
    m_upright.reset();
}

void SourceImage::hold(int index, const QString& path)
{
    if (index == m_index && path == m_path)
        return;
    clear();
    const img::ImageHeader h = img::probeHeader(path);
    if (h.valid()) {
        m_storedW = h.width;
        m_storedH = h.height;
        m_orientation = h.orientation >= 1 && h.orientation <= 8 ? h.orientation : 1;
    } else {
        // A format the header probe does not read: the image library decodes it.
        try {
            img::Image image(path);
            m_storedW = image.width();
            m_storedH = image.height();
            m_orientation = std::clamp(image.orientation(), 1, 8);
        } catch (const img::ImageError& e) {
            fail(e.message());
        }
    }
    m_index = index;
    m_path = path;
}

int SourceImage::width() const { return m_orientation >= 5 ? m_storedH : m_storedW; }

int SourceImage::height() const { return m_orientation >= 5 ? m_storedW : m_storedH; }

void SourceImage::draw(PdfEngine& e, const img::Geometry& part, double x, double y, double w, double h) const
{
    const int W = width(), H = height();
    const img::Geometry p = cut(part, W, H);
    if (p.width == 0 || p.height == 0 || w == 0 || h == 0)
        return;
    const double sx = w / p.width, sy = h / p.height;
    const bool whole = p.x == 0 && p.y == 0 && int(p.width) == W && int(p.height) == H;
    e.SaveGraphicState();
    if (!whole) {
        e.Rectangle(x, y, w, h, 10);
        e.ClipPath(0, 10);
    }
    e.SetMatrix(uprightMatrix(m_orientation, x - p.x * sx, y - (H - double(p.y) - p.height) * sy, W * sx, H * sy));
    const int drawn = e.InsertImageEx(0, 0, 1, 1, m_path, 1);
    e.RestoreGraphicState();
    if (drawn < 0)
        fail(QStringLiteral("Unable to read the image %1").arg(m_path));
}

void SourceImage::writePart(const QString& file, const img::Geometry& part, int quality)
{
    try {
        if (!m_upright) {
            auto image = std::make_unique<img::Image>(m_path);
            switch (m_orientation) {
            case 2: image->flip(); image->rotate(-180); break;
            case 3: image->rotate(-180); break;
            case 4: image->flip(); break;
            case 5: image->flip(); image->rotate(90); break;
            case 6: image->rotate(90); break;
            case 7: image->flip(); image->rotate(-90); break;
            case 8: image->rotate(-90); break;
            default: break;
            }
            image->quality(quality);
            m_upright = std::move(image);
        }
        const img::Geometry p = cut(part, width(), height());
        if (p.x == 0 && p.y == 0 && int(p.width) == width() && int(p.height) == height()) {
            m_upright->write(file);
            return;
        }
        img::Image piece(*m_upright);
        piece.crop(p);
        piece.write(file);
    } catch (const img::ImageError& e) {
        fail(e.message());
    }
}

} // namespace albums
