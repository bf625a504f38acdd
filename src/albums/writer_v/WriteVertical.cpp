// The vertical album writer: the shared run with pages stacked.
#include "albums/run/AlbumWriters.h"
#include "albums/sheet/AlbumRun.h"
#include "albums/sheet/Marks.h"
#include "albums/sheet/PageCell.h"
#include "albums/writer_v/VerticalPage.h"

namespace albums {

void placeVerticalPage(PageCell& c)
{
    const SheetUnits& u = c.d.units;
    const SheetLayout& l = c.d.layout;
    const AlbumJob& job = c.d.job;
    double bw = c.albumW, bh = c.albumH;
    if (!c.fill.isEmpty()) {
        bw = u.P(job.m_width.value(c.imageIndex));
        bh = u.P(job.m_height.value(c.imageIndex)) / double(c.parts);
    }
    const double sideGap = bw != c.albumW ? (c.albumW - bw) / 2 : 0;
    // A spread's part on an "o" page keeps to the seam above it.
    const Gaps down = bh != c.albumH ? seamGaps(c.albumH - bh, c.parts, !c.odd) : Gaps{};
    const double below = down.before, above = down.after;
    const SpreadCut cut = spreadCut(c, SpreadAxis::Down);
    const double aext = cut.bleed;
    saveSplit(c, cut);
    // The album page lies at the bottom of an "o" cell, above the binding
    // margin in any other; the bleed runs up from an "o" page, down from others.
    const double x0 = u.P(l.dm), y0 = c.odd ? 0 : u.P(l.bm);
    const double stripY = c.odd ? y0 : y0 - aext;
    paintFill(c, x0, y0, c.albumW, c.albumH,
              {{sideGap != 0, x0, stripY, sideGap, c.albumH + aext},
               {sideGap != 0, x0 + sideGap + bw, stripY, sideGap, c.albumH + aext},
               {below > 0, x0, y0, c.albumW, below},
               {above > 0, x0, y0 + below + bh, c.albumW, above}});
    c.image.draw(c.d.e, cut.crop, x0 + sideGap, stripY + below, bw, bh + aext);
}

AlbumResult writeVertical(const AlbumJob& job, PdfEngine& engine, JobHooks& hooks)
{
    WriterAxis axis;
    axis.axis = SpreadAxis::Down;
    axis.placePage = placeVerticalPage;
    axis.cropMarks = drawCropMarksDown;
    axis.askVariables = true;
    axis.intentOverSheet = true;
    return runAlbum(job, engine, hooks, axis);
}

} // namespace albums
