#include "Module1_strip.h"

#include "Module1.h"
#include "Module1_units.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Module1 {

namespace {

// Cyan, magenta, yellow, black fractions of the twelve patches, in order.
const double patchColours[12][4] = {
    {1, 0, 0, 0},       {0, 1, 0, 0},     {.65, .57, .5, 0}, {0, 0, 0, .7},
    {0, 0, 1, 0},       {0, 0, 0, 1},     {.5, 0, 0, 0},     {0, .5, 0, 0},
    {.27, .20, .18, 0}, {0, 0, 0, .3},    {0, 0, .5, 0},     {0, 0, 0, .5},
};

std::vector<double> colour(int i)
{
    const double* c = patchColours[i % 12];
    return {c[0], c[1], c[2], c[3]};
}

} // namespace

void cmyk_strip(double x, double y, double angle, double margin)
{
    if (!pdfo)
        throw std::logic_error("cmyk_strip: no PDF engine");
    PdfEngine& e = *pdfo;
    const double radius = num::val(mm(1.5));
    const double arm = num::val(mm(2));
    const double patch = num::val(mm(4));
    const double leftStart = num::val(smm(-9));
    const double rightStart = num::val(smm(5));
    const double bottom = num::val(smm(-2));

    e.SaveGraphicState();
    e.TranslateCoords(x, y);
    double half = x;
    if (angle == 90 || angle == 180 || angle == 270) {
        e.RotateCoords(angle, 0, 0);
        half = y;
    }
    const int savedSpace = e.GetColorSpace();
    if (savedSpace != 1)
        e.SetColorSpace(1);
    e.SetStrokeColor(std::vector<double>{1, 1, 1, 1});
    e.SetLineWidth(0.25);

    e.DrawCircle(0, 0, radius, 4);
    e.MoveTo(-arm, 0);
    e.LineTo(arm, 0);
    e.MoveTo(0, -arm);
    e.LineTo(0, arm);
    e.StrokePath();

    // No page is wider than 200 inches, so no strip reaches further.
    const double reach = std::min(half - margin, 14400.0);
    int i = 0;
    for (double left = leftStart; std::fabs(left) <= reach; left -= patch, ++i) {
        e.SetFillColor(colour(i));
        e.Rectangle(left, bottom, patch, patch, 3);
    }
    i = 0;
    for (double left = rightStart; std::fabs(left + patch) <= reach; left += patch, ++i) {
        e.SetFillColor(colour(i));
        e.Rectangle(left, bottom, patch, patch, 3);
    }

    e.SetColorSpace(savedSpace);
    e.RestoreGraphicState();
}

} // namespace Module1
