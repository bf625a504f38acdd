#include "vardata/writers/shapes/ShapeWriters.h"

#include "platform/pdf/PdfEngine.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/ElementWriters.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/shared/ColourForm.h"
#include "vardata/writers/shared/ElementBox.h"

namespace vardata::writers {

namespace {

enum class Shape { Rectangle, Circle };

struct ShapeRow
{
    Shape shape;
    double w = 0, h = 0;
    double radius = 0; // rectangle corners
    // Where the alignment pins the box, and where the drawing starts.
    BoxFractions fallback{}, origin{};
};

// The shape's outline from the placed origin, painted with `mode`.
void outline(PdfEngine& e, const ShapeRow& r, int mode)
{
    if (r.shape == Shape::Rectangle)
        e.RoundRect(0, 0, r.w, r.h, r.radius, mode);
    else
        e.DrawChord(0, 0, r.w, r.h, 0, 360, mode);
}

// 3 fill, 4 outline, 5 both; 0 nothing.
int paintMode(const QString& fill, const QString& stroke)
{
    const bool f = !isNoColour(fill), s = !isNoColour(stroke);
    return f && s ? 5 : f ? 3 : s ? 4 : 0;
}

void plainCopy(run::WriterContext& ctx, const ShapeRow& r, double x, double y)
{
    PdfEngine& e = ctx.engine;
    const QStringList colour = ctx.cell(10).split(QLatin1Char(','));
    applyColours(ctx, ctx.random());
    placeBox(e, x, y, numberOf(ctx.cell(4)), r.w, r.h, boxAlignment(ctx.cell(3), r.fallback), r.origin);
    setTransparency(e, colour.value(3), colour.value(4), colour.value(5));
    e.SetLineWidth(numberOf(colour.value(2)));
    if (const int mode = paintMode(colour.value(0), colour.value(1)))
        outline(e, r, mode);
}

void gradientCopy(run::WriterContext& ctx, const ShapeRow& r, const QString& fill, double x, double y)
{
    const std::optional<QStringList> items = gradientItems(ctx, fill, 11);
    if (!items)
        return;
    PdfEngine& e = ctx.engine;
    const double angle = numberOf(ctx.cell(4));
    const BoxFractions align = boxAlignment(ctx.cell(3), r.fallback);
    const gradient::PlacedBox box{x, y, r.w, r.h, angle};
    // Made before the placement: the engine keeps them where computed.
    const std::vector<int> shadings =
        isLinear(*items) ? linearShadings(e, *items, linearAxis(*items, box, align))
                         : radialShadings(e, *items, box, align, radiusFactor(*items) * r.w / 2,
                                          gradient::Extend::FirstSegment);
    setTransparency(e, itemValue(*items, 8), itemValue(*items, 9), itemValue(*items, 10));
    placeBox(e, x, y, angle, r.w, r.h, align, r.origin);
    outline(e, r, 10);
    clipToOutline(e, *items, 5, 10);
    applyShadings(e, shadings);
}

void writeShape(run::WriterContext& ctx, Shape shape)
{
    ShapeRow r{shape};
    r.w = ctx.lengthPoints(ctx.cell(5));
    r.h = ctx.lengthPoints(ctx.cell(6));
    if (shape == Shape::Rectangle) {
        r.radius = ctx.lengthPoints(fieldAt(ctx.cell(9), QLatin1Char(','), 1));
    } else {
        r.fallback = r.origin = {0.5, 0.5};
    }
    if (!ctx.cell(7).isEmpty())
        r.w += rowTextWidth(ctx);
    forEachPaintedCopy(
        ctx, [&](const QString& fill, double x, double y) { gradientCopy(ctx, r, fill, x, y); },
        [&](double x, double y) { plainCopy(ctx, r, x, y); });
}

} // namespace

void write_var_rect(run::WriterContext& ctx) { writeShape(ctx, Shape::Rectangle); }

void write_var_circle(run::WriterContext& ctx) { writeShape(ctx, Shape::Circle); }

void registerShapeWriters(run::ElementWriters& table)
{
    table.add(QStringLiteral("Rectangle"), write_var_rect);
    table.add(QStringLiteral("Circle"), write_var_circle);
}

} // namespace vardata::writers
