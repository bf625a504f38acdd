#include "vardata/writers/media/CutMarks.h"

#include "platform/pdf/PdfEngine.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/ElementWriters.h"

namespace vardata::writers::media {

void cut_marks(run::WriterContext& ctx, const run::CutMarks& c)
{
    PdfEngine& e = ctx.engine;
    const double cols = numberOf(ctx.settings->m_cols);
    const double rows = numberOf(ctx.settings->m_rows);
    bool drawn = false;
    auto segment = [&](double x1, double y1, double x2, double y2) {
        e.MoveTo(x1, y1);
        e.LineTo(x2, y2);
        drawn = true;
    };
    const double lowY = c.y + c.bleed, highY = c.y + c.height - c.bleed;
    const double lowX = c.x + c.bleed, highX = c.x + c.width - c.bleed;
    if (c.column == 0 || c.column == 1) {
        const double from = c.x - c.offset;
        segment(from, lowY, from - c.length, lowY);
        segment(from, highY, from - c.length, highY);
    }
    if (c.row == 0 || c.row == 1) {
        const double from = c.y - c.offset;
        segment(lowX, from, lowX, from - c.length);
        segment(highX, from, highX, from - c.length);
    }
    if (c.column == 0 || c.column == cols) {
        const double from = c.x + c.width + c.offset;
        segment(from, lowY, from + c.length, lowY);
        segment(from, highY, from + c.length, highY);
    }
    if (c.row == 0 || c.row == rows) {
        const double from = c.y + c.height + c.offset;
        segment(lowX, from, lowX, from + c.length);
        segment(highX, from, highX, from + c.length);
    }
    if (drawn)
        e.StrokePath();
}

} // namespace vardata::writers::media
