#include "marks/shared/GradientGeometry.h"

#include "app/Module1_units.h"

namespace gradient {

Axis gradientAxis(const PlacedBox& b, double fh, double fk, bool widthAxis)
{
    const double c = Module1::cos_deg(b.angle), s = Module1::sin_deg(b.angle);
    // The start: the anchor moved back to the bottom edge (and, for a width
    // axis, to the left edge) along the turned axes.
    const double u = widthAxis ? -fh * b.w : 0, v = -fk * b.h;
    Axis a;
    a.sx = b.x + u * c - v * s;
    a.sy = b.y + u * s + v * c;
    if (widthAxis) {
        a.ex = a.sx + b.w * c;
        a.ey = a.sy + b.w * s;
    } else {
        a.ex = a.sx - b.h * s;
        a.ey = a.sy + b.h * c;
    }
    return a;
}

void radialCentre(const PlacedBox& b, double fh, double fk, double* cx, double* cy)
{
    const double c = Module1::cos_deg(b.angle), s = Module1::sin_deg(b.angle);
    const double u = (0.5 - fh) * b.w, v = (0.5 - fk) * b.h;
    *cx = b.x + u * c - v * s;
    *cy = b.y + u * s + v * c;
}

} // namespace gradient
