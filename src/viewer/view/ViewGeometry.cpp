#include "viewer/view/ViewGeometry.h"

#include "platform/pdf/PdfTypes.h"

#include <cmath>
#include <utility>

namespace viewer {

QSizeF displayedSize(const std::optional<PdfRect>& media, const std::optional<PdfRect>& crop,
                     int rotation)
{
    const std::optional<PdfRect> box = visibleBox(crop, media);
    double w = box ? box->width() : 0;
    double h = box ? box->height() : 0;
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

QString refusedResolutionText()
{
    return QStringLiteral("Please enter a resolution that gives a page picture of 1 to ")
        + QString::number(kMaxPictureSide) + QStringLiteral(" pixels a side.");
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
