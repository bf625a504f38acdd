#include "marks/shared/GradientStops.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"

#include <QStringList>

#include <cmath>

namespace gradient {

namespace {

int byte(double fraction) { return int(std::trunc(fraction * 255)); }

double location(const Stop& s) { return num::val(s.location); }

} // namespace

uint32_t packedColour(const QString& colour)
{
    double f[4];
    num::vals(colour, QLatin1Char(' '), f, 4);
    return PdfEngine::CMYK(byte(f[0]), byte(f[1]), byte(f[2]), byte(f[3]));
}

std::optional<Walk> linearWalk(const QString& direction)
{
    if (direction == QLatin1String("0") || direction == QLatin1String("90"))
        return Walk::Forward;
    if (direction == QLatin1String("180") || direction == QLatin1String("270"))
        return Walk::Reversed;
    return std::nullopt;
}

std::vector<int> axialChain(PdfEngine& pdf, const QList<Stop>& stops, Walk walk, double x0,
                            double y0, double dx, double dy, Extend extend)
{
    std::vector<int> handles;
    const qsizetype n = stops.size();
    double px = x0, py = y0;
    for (qsizetype k = 0; k + 1 < n; ++k) {
        // Segment k runs from stop `from` to stop `to` of the stored list; its
        // step is positive when the stored locations ascend, in both walks.
        const qsizetype from = walk == Walk::Forward ? k : n - 1 - k;
        const qsizetype to = walk == Walk::Forward ? k + 1 : n - 2 - k;
        const double d = walk == Walk::Forward ? location(stops[to]) - location(stops[from])
                                               : location(stops[from]) - location(stops[to]);
        const double ex = px + d * dx, ey = py + d * dy;
        const bool e = extend == Extend::FirstSegment && k == 0;
        handles.push_back(pdf.CreateAxialShading(px, py, ex, ey, 1.0,
                                                 packedColour(stops[from].colour),
                                                 packedColour(stops[to].colour), e, e));
        px = ex;
        py = ey;
    }
    return handles;
}

std::vector<int> radialChain(PdfEngine& pdf, const QList<Stop>& stops, double cx, double cy,
                             double r0, double step, Extend extend)
{
    std::vector<int> handles;
    double r = r0;
    for (qsizetype k = 0; k + 1 < stops.size(); ++k) {
        const double inner = r - (location(stops[k + 1]) - location(stops[k])) * step;
        const bool e = extend == Extend::FirstSegment && k == 0;
        handles.push_back(pdf.CreateRadialShading(cx, cy, r, cx, cy, inner, 1.0,
                                                  packedColour(stops[k].colour),
                                                  packedColour(stops[k + 1].colour), e, e));
        r = inner;
    }
    return handles;
}

} // namespace gradient
