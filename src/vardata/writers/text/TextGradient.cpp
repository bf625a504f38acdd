#include "vardata/writers/text/TextGradient.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "marks/shared/GradientStops.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/writers/shared/ColourForm.h"

#include <vector>

namespace vardata::writers {

QString GradientSpec::value(int position) const
{
    return items.value(position).section(QLatin1Char('@'), 1, 1);
}

std::vector<int> lineShadings(PdfEngine& engine, const GradientSpec& spec, const GradientLine& l)
{
    const double s = Module1::sin_deg(l.angle), c = Module1::cos_deg(l.angle);
    const double W = l.width;
    const QString direction = spec.value(3);
    const QList<gradient::Stop> stops = gradient::parseStops(spec.value(4), QLatin1Char('*'));
    if (spec.value(0) != QLatin1String("1")) {
        // Radial: rings round the middle of the line as placed.
        const double f = l.align == QLatin1Char('C') ? 0 : l.align == QLatin1Char('R') ? -0.5 : 0.5;
        return gradient::radialChain(engine, stops, l.x + f * W * c, l.y + f * W * s, W / 2, W / 2,
                                     gradient::Extend::None);
    }
    const auto walk = gradient::linearWalk(direction);
    if (!walk)
        return {};
    double x0 = l.x, y0 = l.y, dx = W * c, dy = W * s;
    if (direction == QLatin1String("0") || direction == QLatin1String("180")) {
        const double f = l.align == QLatin1Char('C') ? 0.5 : l.align == QLatin1Char('R') ? 1 : 0;
        x0 -= f * dx;
        y0 -= f * dy;
    } else {
        const double d = engine.GetDescent();
        x0 = l.x + d * s;
        y0 = l.y - d * c;
        dx = -l.size * s;
        dy = l.size * c;
    }
    return gradient::axialChain(engine, stops, *walk, x0, y0, dx, dy,
                                direction == QLatin1String("0") ? gradient::Extend::FirstSegment
                                                                : gradient::Extend::None);
}

void gradientClip(PdfEngine& engine, const GradientSpec& spec)
{
    const QString stroke = spec.value(6);
    if (isNoColour(stroke)) {
        engine.SetTextDrawMode(7);
    } else {
        std::vector<double> v(4);
        processColour(stroke, v.data());
        engine.SetStrokeColor(v);
        engine.SetTextDrawMode(5);
    }
    ExtGState record;
    record.FillAlpha = num::val(spec.value(8)) / 100;
    record.StrokeAlpha = num::val(spec.value(9)) / 100;
    engine.SetExtGState(engine.CreateExtGState(record));
}

} // namespace vardata::writers
