#include "albums/sheet/SheetLayout.h"

#include "albums/sheet/SheetUnits.h"
#include "app/Numbers.h"

#include <cmath>
#include <utility>

namespace albums {

namespace {

bool is(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The most cells of `cell` with gutters `gap` between them that fit `room`.
double fit(double room, double cell, double gap)
{
    const double step = cell + gap;
    if (!(step > 0))
        return 0;
    return std::max(0.0, std::floor((room + gap) / step));
}

// The album page of image `i` when neither size is typed (or the one missing).
void albumOfImage(const AlbumJob& job, int i, SpreadAxis axis, double* w, double* h)
{
    const double iw = job.m_width.value(i), ih = job.m_height.value(i);
    const double parts = double(job.m_parts.value(i, 1) > 0 ? job.m_parts.value(i, 1) : 1);
    if (w)
        *w = axis == SpreadAxis::Across ? twoDecimals(iw / parts) : twoDecimals(iw);
    if (h)
        *h = axis == SpreadAxis::Across ? ih : twoDecimals(ih / parts);
}

void cellOf(SheetLayout& l, SpreadAxis axis)
{
    if (axis == SpreadAxis::Across) {
        l.ps_w = l.albumW + l.bm;
        l.ps_h = l.albumH + l.dm + l.tdm;
    } else {
        l.ps_w = l.albumW + l.dm + l.tdm;
        l.ps_h = l.albumH + l.bm;
    }
}

} // namespace

int SheetLayout::cells() const
{
    const double n = columns * rows;
    return n > 0 ? int(n) : 0;
}

double SheetLayout::mirroredGridX0() const { return sheetW - gridX0 - columns * ps_w - (columns - 1) * g_x; }

SheetLayout sheetLayout(const AlbumJob& job, SpreadAxis axis)
{
    SheetLayout l;
    l.g_x = job.m_gutter_x;
    l.g_y = job.m_gutter_y;
    const QString& loc = job.m_desc_loc;
    const double m = job.m_desc_margin;
    if (is(loc, "At Bottom"))
        l.dm = m;
    else if (is(loc, "At Top"))
        l.tdm = m;
    else if (is(loc, "At Top & Bottom"))
        l.dm = l.tdm = m;
    else if (is(loc, "In Binding Margin"))
        l.dm = m;
    l.bm = job.m_bind_margin;
    if (is(loc, "In Binding Margin")) {
        if (l.bm < l.dm)
            l.bm = l.dm;
        l.dm = 0;
    }

    l.sizesFromImages = job.m_alb_wd.isEmpty() && job.m_alb_ht.isEmpty();
    if (l.sizesFromImages) {
        l.columns = l.rows = 1;
        return l;
    }
    l.albumW = num::val(job.m_alb_wd);
    l.albumH = num::val(job.m_alb_ht);
    albumOfImage(job, 0, axis, job.m_alb_wd.isEmpty() ? &l.albumW : nullptr,
                 job.m_alb_ht.isEmpty() ? &l.albumH : nullptr);
    cellOf(l, axis);

    if (job.m_sh_wd.isEmpty() || job.m_sh_ht.isEmpty()) {
        l.sheetW = twoDecimals(l.ps_w);
        l.sheetH = twoDecimals(l.ps_h);
    } else {
        l.sheetW = num::val(job.m_sh_wd);
        l.sheetH = num::val(job.m_sh_ht);
    }

    if (job.m_auto_fit) {
        l.columns = num::val(job.m_columns);
        l.rows = num::val(job.m_rows);
        const double left = num::val(job.m_left_margin), top = num::val(job.m_top_margin);
        l.sheetW = twoDecimals(left + l.columns * l.ps_w + (l.columns - 1) * l.g_x + left);
        l.sheetH = twoDecimals(top + l.rows * l.ps_h + (l.rows - 1) * l.g_y + top);
    } else {
        l.columns = job.m_columns.isEmpty() ? fit(l.sheetW, l.ps_w, l.g_x) : std::trunc(num::val(job.m_columns));
        l.rows = job.m_rows.isEmpty() ? fit(l.sheetH, l.ps_h, l.g_y) : std::trunc(num::val(job.m_rows));
        if (job.m_auto_rotate) {
            const double c = fit(l.sheetH, l.ps_w, l.g_x), r = fit(l.sheetW, l.ps_h, l.g_y);
            if (c * r >= l.columns * l.rows) {
                l.columns = c;
                l.rows = r;
                std::swap(l.sheetW, l.sheetH);
            }
        }
    }

    const double C = l.columns, R = l.rows;
    if (!job.m_centre_page) {
        l.gridX0 = job.m_left_margin.isEmpty() ? (l.sheetW - C * l.ps_w - (C - 1) * l.g_x) / 2
                                               : num::val(job.m_left_margin);
        l.gridY0 = job.m_top_margin.isEmpty()
                       ? (l.sheetH - R * l.ps_h - (R - 1) * l.g_y) / 2
                       : l.sheetH - num::val(job.m_top_margin) - R * l.ps_h - (R - 1) * l.g_y;
    } else {
        l.gridX0 = C > 0 ? (l.sheetW - C * l.ps_w) / (2 * C) : 0;
        l.g_x = C > 1 ? 2 * l.gridX0 : 0;
        l.gridY0 = R > 0 ? (l.sheetH - R * l.ps_h) / (2 * R) : 0;
        l.g_y = R > 1 ? 2 * l.gridY0 : 0;
    }
    return l;
}

SheetLayout imageSizes(const SheetLayout& group, const AlbumJob& job, int image, SpreadAxis axis)
{
    SheetLayout l = group;
    albumOfImage(job, image, axis, &l.albumW, &l.albumH);
    cellOf(l, axis);
    l.sheetW = l.albumW;
    l.sheetH = l.albumH;
    l.gridX0 = l.gridY0 = 0;
    l.columns = l.rows = 1;
    return l;
}

} // namespace albums
