// The horizontal album writer: the shared run with pages side by side.
#include "albums/run/AlbumWriters.h"
#include "albums/sheet/AlbumRun.h"
#include "albums/sheet/Marks.h"
#include "albums/sheet/PageCell.h"
#include "albums/writer_h/HorizontalPage.h"

namespace albums {

void placeHorizontalPage(PageCell& c)
{
    const SheetUnits& u = c.d.units;
    const SheetLayout& l = c.d.layout;
    const AlbumJob& job = c.d.job;
    const double x0 = c.odd ? u.P(l.bm) : 0, y0 = u.P(l.dm);
    double iw = c.albumW, ih = c.albumH;
    if (!c.fill.isEmpty()) {
        iw = u.P(job.m_width.value(c.imageIndex)) / double(c.parts);
        ih = u.P(job.m_height.value(c.imageIndex));
    }
    // A spread's part on an "o" page keeps to the spine on its left.
    const Gaps across = iw != c.albumW ? seamGaps(c.albumW - iw, c.parts, c.odd) : Gaps{};
    const double gapLeft = across.before, gapRight = across.after;
    const double gapBottom = ih != c.albumH ? (c.albumH - ih) / 2 : 0;
    const SpreadCut cut = spreadCut(c, SpreadAxis::Across);
    const double aext = cut.bleed;
    const double xi = c.odd ? x0 + gapLeft - aext : x0 + gapLeft;
    saveSplit(c, cut);
    paintFill(c, x0, y0, c.albumW, c.albumH,
              {{gapLeft > 0, x0, y0, gapLeft, c.albumH},
               {gapRight > 0, x0 + gapLeft + iw, y0, gapRight, c.albumH},
               {gapBottom != 0, xi, y0, iw + aext, gapBottom},
               {gapBottom != 0, xi, y0 + gapBottom + ih, iw + aext, gapBottom}});
    c.image.draw(c.d.e, cut.crop, xi, y0 + gapBottom, iw + aext, ih);
}

AlbumResult writeHorizontal(const AlbumJob& job, PdfEngine& engine, JobHooks& hooks)
{
    WriterAxis axis;
    axis.axis = SpreadAxis::Across;
    axis.placePage = placeHorizontalPage;
    axis.cropMarks = drawCropMarks;
    return runAlbum(job, engine, hooks, axis);
}

} // namespace albums
