#include "vardata/writers/lines/LineWriters.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/ElementWriters.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/shared/ColourForm.h"
#include "vardata/writers/shared/ElementBox.h"

#include <cmath>

namespace vardata::writers {

namespace {

enum class Kind { Line, Tick };

struct LineRow
{
    Kind kind;
    double w = 0, h = 0; // box: line length x dash length, or tick width x height
};

bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Sets the dash of cell 6 ("D G,S").
void setDash(run::WriterContext& ctx)
{
    const QString cell = ctx.cell(6);
    if (cell.isEmpty()) {
        ctx.engine.SetLineDashPattern(QString(), 0);
        return;
    }
    const QString pair = fieldAt(cell, QLatin1Char(','), 0);
    const QString dash = ctx.points(numberOf(fieldAt(pair, QLatin1Char(' '), 0)));
    const QString gapField = fieldAt(pair, QLatin1Char(' '), 1);
    const double d = num::val(dash);
    const QString gap =
        gapField == QLatin1String("?") ? numberText(ctx.state.ph - d - d) : ctx.points(numberOf(gapField));
    const double phase =
        double(cutToWhole(num::val(ctx.points(numberOf(fieldAt(cell, QLatin1Char(','), 1))))));
    ctx.engine.SetLineDashPattern(dash + QLatin1Char(' ') + gap, phase);
}

void drawLine(run::WriterContext& ctx, const LineRow& r, const QString& colour)
{
    PdfEngine& e = ctx.engine;
    e.MoveTo(0, 0);
    e.LineTo(r.w, 0);
    e.SetLineWidth(numberOf(fieldAt(colour, QLatin1Char(','), 2)));
    setDash(ctx);
    e.StrokePath();
}

void drawTick(run::WriterContext& ctx, const LineRow& r, const QString& colour)
{
    PdfEngine& e = ctx.engine;
    e.SetLineWidth(numberOf(fieldAt(colour, QLatin1Char(','), 2)));
    const QString mark = ctx.cell(7);
    if (same(mark, "X")) {
        e.MoveTo(0, 0);
        e.LineTo(r.w, r.h);
        e.MoveTo(0, r.h);
        e.LineTo(r.w, 0);
        e.StrokePath();
    } else if (same(mark, "R")) {
        e.Rectangle(0, 0, r.w, r.h, 3);
    } else if (same(mark, "C")) {
        e.DrawCircle(r.w / 2, r.h / 2, r.w / 2, 3);
    } else {
        e.MoveTo(0, r.w / 2);
        e.LineTo(r.w / 3, 0);
        e.LineTo(r.w, r.h);
        e.StrokePath();
    }
}

void solidCopy(run::WriterContext& ctx, const LineRow& r, double x, double y)
{
    PdfEngine& e = ctx.engine;
    const QString colour = ctx.cell(10);
    // A spot colour the document does not hold is logged there; the copy is
    // not drawn in some other colour.
    const int64_t logged = ctx.log.count();
    applyColours(ctx, ctx.random());
    if (ctx.log.count() != logged)
        return;
    BoxFractions align = boxAlignment(ctx.cell(3), {});
    if (r.kind == Kind::Line)
        align.k = 0; // a line only shifts along its length
    placeBox(e, x, y, numberOf(ctx.cell(4)), r.w, r.h, align);
    setTransparency(e, fieldAt(colour, QLatin1Char(','), 3), fieldAt(colour, QLatin1Char(','), 4),
                    fieldAt(colour, QLatin1Char(','), 5));
    if (r.kind == Kind::Line)
        drawLine(ctx, r, colour);
    else
        drawTick(ctx, r, colour);
}

void gradientCopy(run::WriterContext& ctx, const LineRow& r, const QString& fill, double x, double y)
{
    const bool tick = r.kind == Kind::Tick;
    const std::optional<QStringList> items = gradientItems(ctx, fill, tick ? 11 : 10);
    if (!items)
        return;
    PdfEngine& e = ctx.engine;
    const double angle = numberOf(ctx.cell(4));
    const BoxFractions align = boxAlignment(ctx.cell(3), {});
    const gradient::PlacedBox box{x, y, r.w, r.h, angle};
    std::vector<int> shadings;
    if (isLinear(*items)) {
        gradient::Axis axis = linearAxis(*items, box, align);
        const QString direction = itemValue(*items, 3);
        if (tick && same(ctx.cell(3), "RT") &&
            (direction == QLatin1String("0") || direction == QLatin1String("180"))) {
            // The tick's right-top axis runs along the top edge (an axial
            // shading paints the same colours across its axis).
            const double vx = -Module1::sin_deg(angle) * r.h, vy = Module1::cos_deg(angle) * r.h;
            axis = {axis.sx + vx, axis.sy + vy, axis.ex + vx, axis.ey + vy};
        }
        shadings = linearShadings(e, *items, axis);
    } else if (tick) {
        shadings = radialShadings(e, *items, box, align, radiusFactor(*items) * r.w / 2,
                                  gradient::Extend::FirstSegment);
    } else {
        shadings = radialShadings(e, *items, box, align, std::sqrt(r.w * r.w + r.h * r.h) / 2,
                                  gradient::Extend::None);
    }
    if (tick)
        setTransparency(e, itemValue(*items, 8), itemValue(*items, 9), itemValue(*items, 10));
    placeBox(e, x, y, angle, r.w, r.h, align);
    e.RoundRect(0, 0, r.w, r.h, ctx.lengthPoints(fieldAt(ctx.cell(9), QLatin1Char(','), 1)), 10);
    clipToOutline(e, *items, tick ? 10 : 5, 10);
    if (!tick)
        setTransparency(e, itemValue(*items, 8), itemValue(*items, 9));
    applyShadings(e, shadings);
}

void writeLine(run::WriterContext& ctx, Kind kind)
{
    LineRow r{kind};
    r.w = ctx.lengthPoints(ctx.cell(5));
    r.h = ctx.lengthPoints(ctx.cell(6));
    if (kind == Kind::Line && !ctx.cell(7).isEmpty())
        r.w += rowTextWidth(ctx);
    forEachPaintedCopy(
        ctx, [&](const QString& fill, double x, double y) { gradientCopy(ctx, r, fill, x, y); },
        [&](double x, double y) { solidCopy(ctx, r, x, y); });
}

} // namespace

void write_var_line(run::WriterContext& ctx) { writeLine(ctx, Kind::Line); }

void write_var_tick(run::WriterContext& ctx) { writeLine(ctx, Kind::Tick); }

void registerLineWriters(run::ElementWriters& table)
{
    table.add(QStringLiteral("Line"), write_var_line);
    table.add(QStringLiteral("Tick"), write_var_tick);
}

} // namespace vardata::writers
