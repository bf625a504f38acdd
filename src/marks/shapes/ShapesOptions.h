// The settings of a shapes run, taken from the window's controls before the
// run; the writer reads nothing else. Texts stand as the fields hold them.
#pragma once

#include <QString>

namespace shapes {

struct ShapesOptions
{
    int lbc = 0;    // 0 line, 1 box, 2 circle, 3 oval, 4 triangle
    QString ali;    // "LB" ... "RT"
    QString p_x1, p_y1, p_x2, p_y2; // lengths in `unit`; "-" measures from the far edge
    QString p_a;    // angle in degrees; empty: a line runs to the end point
    QString p_r;    // corner radius
    QString p_t = QStringLiteral("0.25"); // line width in points
    QString r_n = QStringLiteral("0");    // extra copies
    QString r_x = QStringLiteral("0"), r_y = QStringLiteral("0"); // offset between copies
    QString fill_col = QStringLiteral("None");
    QString stroke_col = QStringLiteral("0 0 0 1");
    QString fill_opacity = QStringLiteral("100");
    QString stroke_opacity = QStringLiteral("100");
    bool dash = false;
    QString dash_string;
    QString gradient; // the style string when fill_col is "Gradient", else empty
    QString ang_rad;  // radius factor of a radial gradient
    QString pages;    // page-range text; empty or "All": every page
    QString unit = QStringLiteral("mm");
};

} // namespace shapes
