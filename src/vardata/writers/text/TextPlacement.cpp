#include "vardata/writers/text/TextPlacement.h"

#include "platform/pdf/PdfEngine.h"
#include "vardata/run/WriterContext.h"

namespace vardata::writers {

double anchorCoord(const run::WriterContext& ctx, const QString& cell, double extent, FromFarEdge rule)
{
    if (cell.isEmpty())
        return extent / 2;
    const double v = ctx.lengthPoints(cell);
    const bool minus = cell.startsWith(QLatin1Char('-'));
    const bool far = rule == FromFarEdge::LeadingMinus ? minus
                     : rule == FromFarEdge::BelowZero  ? v < 0
                                                       : v < 0 || minus;
    return far ? extent + v : v;
}

void toAnchor(PdfEngine& engine, const TextRow& row)
{
    engine.TranslateCoords(row.x, row.y);
    engine.RotateCoords(row.angle, 0, 0);
}

double verticalOffset(const TextRow& row)
{
    const double n = double(row.lines.size() - 1 - row.blankCount);
    switch (row.vertical().unicode()) {
    case 'B': return n * row.leading;
    case 'C': return n * row.leading / 2;
    default: return 0;
    }
}

void alignLine(PdfEngine& engine, const TextRow& row, const LineMetrics& m, bool decimal, bool vertical)
{
    switch (row.horizontal().unicode()) {
    case 'C': engine.TranslateCoords(-m.width / 2, 0); break;
    case 'R': engine.TranslateCoords(-m.width, 0); break;
    case 'D':
        if (decimal)
            engine.TranslateCoords(-m.decimalWidth, 0);
        break;
    default: break;
    }
    const double v = vertical ? verticalOffset(row) : 0;
    if (v != 0)
        engine.TranslateCoords(0, v);
}

} // namespace vardata::writers
