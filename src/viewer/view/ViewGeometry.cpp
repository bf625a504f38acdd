#include "viewer/view/ViewGeometry.h"

#include "platform/pdf/PdfTypes.h"

#include <cmath>
#include <utility>

namespace viewer {

QSizeF displayedSize(const std::optional<PdfRect>& media, const std::optional<PdfRect>& crop,
                     int rotation)
{
    double w = crop ? crop->Right - crop->Left : 0;
    double h = crop ? crop->Top - crop->Bottom : 0;
    if (w < 1) {
        w = media ? media->Right - media->Left : 0;
        h = media ? media->Top - media->Bottom : 0;
    }
    if (rotation == 90 || rotation == -90 || rotation == 270 || rotation == -270)
        std::swap(w, h);
    return {w, h};
}

QSize renderSize(const QSizeF& points, double res)
{
    if (!(res > 0))
        return {};
    const double w = std::trunc(res / 72.0 * points.width());
    const double h = std::trunc(res / 72.0 * points.height());
    if (!(w >= 1 && h >= 1 && w <= kMaxPictureSide && h <= kMaxPictureSide))
        return {};
    return {int(w), int(h)};
}

QSizeF fitCanvas(double W, double H, double maxW, double maxH)
{
    if (W <= 0 || H <= 0)
        return {0, 0};
    if (maxH > H / W * maxW)
        return {maxW, H / W * maxW};
    return {W / H * maxH, maxH};
}

int scrollHalfRange(double side, double z)
{
    if (z <= 0)
        return 0;
    return int(std::trunc((side - side / z) / 2));
}

QRectF visiblePart(double W, double H, double cx, double cy, double z)
{
    const double w = W / z, h = H / z;
    return {cx - w / 2, cy - h / 2, w, h};
}

} // namespace viewer
