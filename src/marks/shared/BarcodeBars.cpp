#include "marks/shared/BarcodeBars.h"

#include "platform/barcode/BarcodeGenerator.h"
#include "platform/pdf/PdfEngine.h"

#include <algorithm>
#include <cmath>

namespace barcode {

int drawBars(PdfEngine& engine, const ZintVector& vector, const BarsBox& box, const BarsStyle& style)
{
    const auto& rects = vector.Rectangles;
    if (rects.empty())
        return 0;

    // Origin and scales from the vector's own extent, so no rectangle is
    // looked up by position.
    double left = 0, top = 0, sx = 0, sy = 0;
    if (style.linear) {
        double right = rects.front().X + rects.front().Width;
        double normal = rects.front().Height;
        left = rects.front().X;
        top = rects.front().Y;
        for (const ZintVectorRect& r : rects) {
            left = std::min<double>(left, r.X);
            right = std::max<double>(right, r.X + r.Width);
            top = std::min<double>(top, r.Y);
            normal = std::min<double>(normal, r.Height);
        }
        sx = box.w / (right - left);
        sy = box.h / normal;
    } else {
        sx = sy = box.w / vector.Width;
    }
    if (!std::isfinite(sx) || !std::isfinite(sy))
        return 0;

    const double boxTop = box.y + box.h;
    for (const ZintVectorRect& r : rects) {
        const double x = box.x + (r.X - left) * sx;
        const double bottom = boxTop - (r.Y - top + r.Height) * sy;
        engine.Rectangle(x, bottom, r.Width * sx + style.overlap, r.Height * sy + style.overlap, 3);
    }
    return int(rects.size());
}

QString humanReadable(const ZintVector& vector)
{
    QString text;
    for (const ZintVectorString& s : vector.Strings)
        text += s.Text;
    return text;
}

} // namespace barcode
