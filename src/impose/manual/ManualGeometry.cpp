#include "impose/manual/ManualGeometry.h"

#include "app/Numbers.h"

#include <QtMath>

#include <cmath>

namespace impose::manual {

namespace {
// Exact zeros for the quarter turns, so that placements read back cleanly.
double clean(double v) { return std::abs(v) < 1e-12 ? 0.0 : v; }
} // namespace

double scaledWidth(const PageTable& t, int row) { return t.num(row, Width) * t.num(row, Scale); }
double scaledHeight(const PageTable& t, int row) { return t.num(row, Height) * t.num(row, Scale); }

bool positioned(const PageTable& t, int row)
{
    return t.has(row) && t.cell(row, R) != QLatin1String("X") && !t.cell(row, X).isEmpty()
        && !t.cell(row, Y).isEmpty();
}

QTransform placement(const PageTable& t, int row, double sh_wd, bool backSide)
{
    const double turn = qDegreesToRadians(num::val(t.cell(row, R)));
    const double c = clean(std::cos(turn));
    const double s = clean(std::sin(turn));
    const double x = t.num(row, X);
    const double y = t.num(row, Y);
    if (!backSide) // u -> (cos, sin), v -> (sin, -cos): clockwise on a sheet whose y runs down
        return QTransform(c, s, s, -c, x, y);
    // The mirror image of the front's footprint, the page's right edge on the
    // mirrored corner and the turn the other way.
    const double w = scaledWidth(t, row);
    return QTransform(c, -s, -s, -c, sh_wd - x - w * c, y + w * s);
}

} // namespace impose::manual
