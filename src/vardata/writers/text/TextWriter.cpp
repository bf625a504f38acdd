#include "vardata/writers/text/TextWriters.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/run/ElementWriters.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/shared/ColourForm.h"
#include "vardata/writers/text/FontStyle.h"
#include "vardata/writers/text/LineDrawing.h"
#include "vardata/writers/text/LineLayout.h"
#include "vardata/writers/text/TextContent.h"
#include "vardata/writers/text/TextPlacement.h"

#include <cmath>

namespace vardata::writers {

namespace {

bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The row start shared by both writers: font, sizes, placement cells, the
// run's text state and the anchor. The first baseline is the anchor's y.
TextRow startRow(run::WriterContext& ctx, RowKind kind)
{
    TextRow row;
    row.kind = kind;
    const QStringList sizes = ctx.cell(9).split(QLatin1Char('+'));
    row.size = num::val(sizes.value(0));
    row.step = num::val(sizes.value(1));
    row.currentSize = row.size;
    row.font = fontName(ctx.cell(8));
    row.style = font_style(styleName(ctx.cell(8)));
    row.align = ctx.cell(3);
    row.angle = num::val(ctx.cell(4));
    run::RunState& s = ctx.state;
    s.default_font = row.font;
    s.default_type = row.style;
    s.default_size = row.size;
    s.fscale = 1;
    ctx.engine.SetFont(row.font, row.style, row.size, true, 39);
    row.x = anchorCoord(ctx, ctx.cell(1), s.pw, FromFarEdge::BelowZeroOrMinus);
    row.y = anchorCoord(ctx, ctx.cell(2), s.ph, FromFarEdge::BelowZeroOrMinus);
    return row;
}

// The ink of a row, or nothing when its gradient cannot be read.
std::optional<RowInk> rowInk(run::WriterContext& ctx)
{
    RowInk ink;
    const QString fill = colourField(ctx.cell(10), Paint::Fill);
    if (isGradientField(fill)) {
        ink.spec.emplace(fill);
        if (!ink.spec->usable()) {
            ctx.rowError(QStringLiteral("Invalid gradient"));
            return std::nullopt;
        }
    } else {
        ink.paint.emplace(ctx);
    }
    return ink;
}

LinePath pathOf(const TextRow& row, const RowInk& ink)
{
    if (ink.spec)
        return LinePath::Gradient;
    return linePath(row.kind, ink.paint->fill(), ink.paint->stroke(), row.step);
}

} // namespace

LinePath linePath(RowKind kind, const QString& fill, const QString& stroke, double step)
{
    if (isGradientField(fill))
        return LinePath::Gradient;
    const bool runs = (kind == RowKind::Text || kind == RowKind::Transform) && step == 0
                      && !same(fill, "Random") && !same(stroke, "Random");
    return runs ? LinePath::Runs : LinePath::Characters;
}

void write_var_text(run::WriterContext& ctx)
{
    std::optional<RowInk> ink = rowInk(ctx);
    if (!ink)
        return;
    const QString type = ctx.type();
    TextRow row = startRow(ctx, same(type, "Text Kern") ? RowKind::Kern
                                : same(type, "Text Fit") ? RowKind::Fit
                                                         : RowKind::Text);
    const QStringList six = ctx.cell(6).split(QLatin1Char(','));
    const QString separator = six.value(2);
    ctx.state.new_line = separator.isEmpty() ? QStringLiteral("|") : separator;
    row.leading = ctx.lengthPoints(six.value(0));
    row.gapGiven = !six.value(1).isEmpty();
    row.gap = ctx.lengthPoints(six.value(1));
    const QString five = ctx.cell(5);
    if (row.kind == RowKind::Text) {
        row.maxWidth = std::abs(ctx.lengthPoints(five));
        row.fitEach = five.startsWith(QLatin1Char('-'));
    } else {
        row.pitch = std::abs(ctx.lengthPoints(five));
    }
    row.path = pathOf(row, *ink);
    row.lines = textLines(ctx, ctx.state.new_line);
    prepareLines(ctx, row);
    for (const QString& line : row.lines) {
        if (row.gapGiven && line.isEmpty()) {
            row.y -= row.gap;
            continue;
        }
        // Run-path lines are measured at placement.
        const LineMetrics m = row.path == LinePath::Runs ? LineMetrics{} : layoutLine(ctx, row, line);
        ctx.engine.SaveGraphicState();
        drawLine(ctx, row, *ink, line, m);
        ctx.engine.RestoreGraphicState();
        row.y -= row.leading;
    }
}

void write_var_text_transform(run::WriterContext& ctx)
{
    const QStringList six = ctx.cell(6).split(QLatin1Char(','));
    const double tilt = num::val(six.value(0)), skew = num::val(six.value(1)), height = num::val(six.value(2));
    if (height == 0) {
        ctx.rowError(QStringLiteral("Text Transform height is 0"));
        return;
    }
    std::optional<RowInk> ink = rowInk(ctx);
    if (!ink)
        return;
    TextRow row = startRow(ctx, RowKind::Transform);
    row.matrix.SetValues(1, tilt, skew, height, 0, 0);
    row.maxWidth = std::abs(ctx.lengthPoints(ctx.cell(5)));
    row.path = pathOf(row, *ink);
    const bool dropEmpty = ctx.cell(7).startsWith(QLatin1String("-|"));
    // Each line is substituted once more before it is measured and drawn.
    QStringList lines = transformLines(ctx);
    for (QString& line : lines)
        line = transformLine(ctx, line);
    if (dropEmpty)
        lines.removeIf([](const QString& l) { return l.isEmpty(); });
    row.lines = lines;
    fitTransformLines(ctx, row, lines);
    for (const QString& line : lines) {
        const LineMetrics m = layoutLine(ctx, row, line);
        ctx.engine.SaveGraphicState();
        drawLine(ctx, row, *ink, line, m);
        ctx.engine.RestoreGraphicState();
        row.y -= row.leading;
    }
}

void registerTextWriters(run::ElementWriters& table)
{
    for (const char* type : {"Text", "Text Kern", "Text Fit"})
        table.add(QLatin1String(type), write_var_text);
    table.add(QStringLiteral("Text Transform"), write_var_text_transform);
    table.add(QStringLiteral("Variable"), write_var_variable);
}

} // namespace vardata::writers
