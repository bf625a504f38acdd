#include "vardata/writers/text/LineDrawing.h"

#include "app/Module1_units.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/text/LineLayout.h"
#include "vardata/writers/text/LineWriting.h"
#include "vardata/writers/text/TextPlacement.h"

namespace vardata::writers {

namespace {

void gradientLine(run::WriterContext& ctx, const TextRow& row, const GradientSpec& spec,
                  const QString& line, const LineMetrics& m, const PdfMatrix* matrix)
{
    PdfEngine& e = ctx.engine;
    // The shadings lie over the line as placed: its anchor moved by the
    // vertical offset along the turned y axis.
    const double v = matrix ? 0 : verticalOffset(row);
    GradientLine g;
    g.x = row.x - v * Module1::sin_deg(row.angle);
    g.y = row.y + v * Module1::cos_deg(row.angle);
    g.align = row.horizontal();
    g.angle = row.angle;
    g.width = m.width;
    g.size = m.size;
    e.SetFont(row.font, row.style, m.size, true, 39);
    const std::vector<int> shadings = lineShadings(e, spec, g);
    toAnchor(e, row);
    alignLine(e, row, m, false, !matrix);
    gradientClip(e, spec);
    if (matrix) {
        e.SaveGraphicState();
        e.SetMatrix(*matrix);
    }
    writeCharacters(e, row, line, m.size, false);
    for (const int h : shadings)
        e.ApplyShading(h);
    if (matrix)
        e.RestoreGraphicState();
}

void runLine(run::WriterContext& ctx, const TextRow& row, RowInk& ink, const QString& line, LineMetrics m,
             const PdfMatrix* matrix)
{
    PdfEngine& e = ctx.engine;
    TextPaint& paint = *ink.paint;
    if (paint.applyFill())
        ink.defaultColour = paint.fill();
    paint.applyStroke();
    toAnchor(e, row);
    if (!matrix)
        m = runLineMetrics(ctx, row, line);
    alignLine(e, row, m, !matrix, !matrix);
    paint.drawMode();
    paint.extGState();
    paint.lineWidth();
    const run::RunState& s = ctx.state;
    if (matrix) {
        const RunFont here{row.font, row.style, m.size};
        writeRuns(e, line, here, here, 1, ink.defaultColour, matrix);
    } else {
        const RunFont defaults{s.default_font, uint32_t(s.default_type), s.default_size};
        writeRuns(e, line, defaults, defaults, s.fscale, ink.defaultColour);
    }
}

void characterLine(run::WriterContext& ctx, const TextRow& row, RowInk& ink, const QString& line,
                   const LineMetrics& m, const PdfMatrix* matrix)
{
    PdfEngine& e = ctx.engine;
    TextPaint& paint = *ink.paint;
    toAnchor(e, row);
    alignLine(e, row, m, false, !matrix);
    paint.applyAll();
    // Random colours come from a generator of the line's own.
    std::optional<SeededRandom> generator = generatorFor(ctx, paint);
    if (matrix) {
        e.SaveGraphicState();
        e.SetMatrix(*matrix);
    }
    writeCharacters(e, row, line, m.size, true, generator ? &paint : nullptr,
                    generator ? &*generator : nullptr);
    if (matrix)
        e.RestoreGraphicState();
}

} // namespace

void drawLine(run::WriterContext& ctx, TextRow& row, RowInk& ink, const QString& line, LineMetrics m)
{
    const PdfMatrix* matrix = row.kind == RowKind::Transform ? &row.matrix : nullptr;
    switch (row.path) {
    case LinePath::Gradient: gradientLine(ctx, row, *ink.spec, line, m, matrix); break;
    case LinePath::Runs: runLine(ctx, row, ink, line, m, matrix); break;
    case LinePath::Characters: characterLine(ctx, row, ink, line, m, matrix); break;
    }
}

} // namespace vardata::writers
