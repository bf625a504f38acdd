#include "viewer/measure/MeasureMath.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"

#include <cmath>

namespace measure {

QPointF picturePoint(const QPointF& p, const QSizeF& canvas, const QRectF& visible)
{
    if (canvas.width() <= 0 || canvas.height() <= 0)
        return visible.topLeft();
    return {visible.left() + p.x() / canvas.width() * visible.width(),
            visible.top() + p.y() / canvas.height() * visible.height()};
}

QString shownLength(double pixels, double res)
{
    if (!(res > 0))
        return QStringLiteral("0.00");
    return num::format(Module1::pref_units(pixels) / res * 72.0, QStringLiteral("0.00"));
}

Texts pointTexts(const QPointF& pic, const QSizeF& picture, Origin origin, double res)
{
    const bool fromRight = origin == TopRight || origin == BottomRight;
    const bool fromBottom = origin == BottomLeft || origin == BottomRight;
    const double x = fromRight ? picture.width() - pic.x() : pic.x();
    const double y = fromBottom ? picture.height() - pic.y() : pic.y();
    return {shownLength(x, res), shownLength(y, res)};
}

QString angleText(double x1, double y1, double x2, double y2)
{
    const double dx = std::abs(x1 - x2), dy = std::abs(y1 - y2);
    double t = 0;
    if (dx > 0 || dy > 0)
        t = std::atan(dx > 0 ? dy / dx : INFINITY) * 180.0 / Module1::pi;
    double angle;
    if (x2 >= x1)
        angle = y1 > y2 ? 360.0 - t : t;
    else
        angle = y2 > y1 ? 180.0 - t : 180.0 + t;
    return num::format(angle, QStringLiteral("000.0"));
}

Texts result(Mode mode, const Texts& p1, const Texts& p2)
{
    const double x1 = num::val(p1.x), y1 = num::val(p1.y);
    const double x2 = num::val(p2.x), y2 = num::val(p2.y);
    const double dx = std::abs(x1 - x2), dy = std::abs(y1 - y2);
    const QString f = QStringLiteral("0.00");
    switch (mode) {
    case OnePoint:
        return p1;
    case Centre:
        return {num::format((x1 + x2) / 2, f), num::format((y1 + y2) / 2, f)};
    case Distance:
        return {num::format(dx, f), num::format(dy, f)};
    case AngDist:
        return {num::format(std::hypot(dx, dy), f), QString()};
    case Angle:
        return {angleText(x1, y1, x2, y2), num::format(std::hypot(dx, dy), f)};
    default:
        return {};
    }
}

} // namespace measure
