#include "Module1_draw.h"

#include "Module1.h"
#include "Numbers.h"

#include <cmath>
#include <stdexcept>

namespace Module1 {

namespace {

QString signed3(double v) { return num::format(v, QStringLiteral("-0.000")); }
QString unsigned3(double v) { return num::format(v, QStringLiteral("0.000")); }

} // namespace

QString move(double x, double y)
{
    return "1 0 0 1 " + signed3(x) + ' ' + signed3(y) + " cm ";
}

QString linep(double x1, double y1, double x2, double y2)
{
    return num::plain(x1) + ' ' + num::plain(y1) + " m " + num::plain(x2) + ' ' + num::plain(y2)
        + " l s ";
}

QString draw_circle(double x, double y, double d)
{
    const double r = d / 2, k = r * 0.5523;
    const QString D = unsigned3(d), R = unsigned3(r), A = unsigned3(r - k), B = unsigned3(r + k);
    const QChar cr('\r');
    return "1 0 0 1 " + signed3(x - r) + ' ' + signed3(y - r) + " cm" + cr
        + "0 " + R + " m" + cr
        + "0 " + B + ' ' + A + ' ' + D + ' ' + R + ' ' + D + " c" + cr
        + B + ' ' + D + ' ' + D + ' ' + B + ' ' + D + ' ' + R + " c" + cr
        + D + ' ' + A + ' ' + B + " 0 " + R + " 0 c" + cr
        + A + " 0 0 " + A + " 0 " + R + " c ";
}

void page_rotate(int angle, double w, double h)
{
    if (!pdfo)
        throw std::logic_error("page_rotate: no PDF engine");
    page_rotate(*pdfo, angle, w, h);
}

void page_rotate(PdfEngine& engine, int angle, double w, double h)
{
    switch (angle) {
    case 90: engine.RotateCoords(90, h, 0); break;
    case 180: engine.RotateCoords(180, w, h); break;
    case 270: engine.RotateCoords(270, 0, w); break;
    default: break;
    }
}

} // namespace Module1
