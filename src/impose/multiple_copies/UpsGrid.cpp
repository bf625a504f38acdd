#include "impose/multiple_copies/UpsGrid.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "impose/single_copy/SheetGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace impose {

namespace {

// A length field as two-decimal points, sign dropped (signed: kept).
double pts(const QString& text)
{
    return num::val(Module1::points(num::val(text)));
}

double spts(const QString& text)
{
    return num::val(Module1::spoints(num::val(text)));
}

// A whole count from a computed or typed number, kept in a range every later
// multiplication survives; not-a-number counts 0.
int wholeCount(double v, bool floorIt)
{
    if (std::isnan(v))
        return 0;
    v = std::clamp(v, -1e7, 1e7);
    return static_cast<int>(floorIt ? std::floor(v) : std::trunc(v));
}

// As many as fit: (room + gap) / (gap + size), rounded down.
int fitting(double room, double gap, double size)
{
    return wholeCount((room + gap) / (gap + size), true);
}

const QString SheetTooSmall = QStringLiteral("Sheet size is small.");

} // namespace

UpsFrame ups_frame(const UpsOptions& opt, double lastW, double lastH, bool printTolerance)
{
    UpsFrame f;
    if (opt.cut_marks) {
        f.bl = pts(opt.bleed);
        f.bll = pts(opt.bleed_length);
        f.blo = spts(opt.bleed_offset);
    }
    const double ogx = pts(opt.xg), ogy = pts(opt.yg);
    const double m = f.bll + f.blo;
    const bool room = opt.cut_marks && m > 0;
    if (opt.auto_sheet) {
        const double C = num::val(opt.columns), R = num::val(opt.rows);
        f.osx = C * lastW + (C - 1) * ogx;
        f.osy = R * lastH + (R - 1) * ogy;
        if (room) {
            f.osx += 2 * m;
            f.osy += 2 * m;
        }
        f.opx = f.osx;
        f.opy = f.osy;
    } else {
        f.osx = pts(opt.sh_wd);
        f.osy = pts(opt.sh_ht);
        const double tol = printTolerance ? Module1::size_tol : 0;
        f.opx = pts(opt.prt_wd) + tol;
        f.opy = pts(opt.prt_ht) + tol;
    }
    if (room) {
        f.opx -= 2 * m;
        f.opy -= 2 * m;
    }
    return f;
}

QString ups_placed_size(const UpsOptions& opt, const UpsFrame& f, double pageW, double pageH,
                        double& w, double& h)
{
    w = pageW;
    h = pageH;
    const double ogx = pts(opt.xg), ogy = pts(opt.yg);
    const bool colsBlank = opt.columns.isEmpty(), rowsBlank = opt.rows.isEmpty();
    const double C = num::val(opt.columns), R = num::val(opt.rows);

    if (opt.fit_page) {
        if (colsBlank && rowsBlank)
            return QStringLiteral("Please enter the number of rows and/or columns");
        // The gaps keep their width: the pages take what the gaps leave.
        const double sx = colsBlank ? 100.0 : (f.opx - (C - 1) * ogx) / (C * w);
        const double sy = rowsBlank ? 100.0 : (f.opy - (R - 1) * ogy) / (R * h);
        const double k = sy >= sx ? sx : sy;
        w *= k;
        h *= k;
    }

    const bool xBlank = opt.scale_x.isEmpty(), yBlank = opt.scale_y.isEmpty();
    if (!xBlank) {
        const double X = num::val(opt.scale_x);
        if (opt.percent) {
            w = w * X / 100;
            if (yBlank)
                h = h * X / 100;
        } else {
            const double L = pts(opt.scale_x);
            if (yBlank)
                h = h * L / w;
            w = L;
        }
    }
    if (!yBlank) {
        const double Y = num::val(opt.scale_y);
        if (opt.percent) {
            h = h * Y / 100;
            if (xBlank)
                w = w * Y / 100;
        } else {
            const double L = pts(opt.scale_y);
            if (xBlank)
                w = w * L / h;
            h = L;
        }
    }
    return QString();
}

QString ups_grid(const UpsOptions& opt, const UpsFrame& f, double pageW, double pageH, UpsGrid& g)
{
    g = UpsGrid();
    double w = pageW, h = pageH;
    g.ogx = pts(opt.xg);
    g.ogy = pts(opt.yg);
    const bool colsBlank = opt.columns.isEmpty(), rowsBlank = opt.rows.isEmpty();
    const double C = num::val(opt.columns), R = num::val(opt.rows);

    const QString stop = ups_placed_size(opt, f, pageW, pageH, w, h);
    if (!stop.isEmpty())
        return stop;
    g.w = w;
    g.h = h;
    // A page scaled to nothing (or beyond any number) fits no sheet.
    if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h)))
        return SheetTooSmall;

    g.ocol = colsBlank ? fitting(f.opx, g.ogx, w) : wholeCount(C, false);
    g.orow = rowsBlank ? fitting(f.opy, g.ogy, h) : wholeCount(R, false);
    if (opt.auto_rotate) {
        g.rocol = fitting(f.opx, g.ogy, h);
        g.rorow = fitting(f.opy, g.ogx, w);
    }
    if (double(g.rocol) * g.rorow <= double(g.ocol) * g.orow) {
        g.turned = false;
        g.cw = w;
        g.ch = h;
    } else {
        g.turned = true;
        g.ocol = g.rocol;
        g.orow = g.rorow;
        std::swap(g.ogx, g.ogy);
        g.cw = h;
        g.ch = w;
    }
    g.plm = (f.osx - g.ocol * g.cw - (g.ocol - 1) * g.ogx) / 2;
    g.pbm = (f.osy - g.orow * g.ch - (g.orow - 1) * g.ogy) / 2;

    if (g.ocol <= 0 || g.orow <= 0)
        return SheetTooSmall;
    double total = double(g.ocol) * g.orow;

    if (opt.mixed) {
        const double gridW = g.ocol * g.cw + (g.ocol - 1) * g.ogx;
        const double gridH = g.orow * g.ch + (g.orow - 1) * g.ogy;
        g.aocol = wholeCount((f.opx - gridW) / (g.ch + g.ogy), true);
        if (g.aocol > 0) {
            g.mixed_right = true;
            g.aorow = fitting(f.opy, g.ogx, g.cw);
            g.plm = (f.osx - gridW - g.aocol * (g.ch + g.ogy)) / 2;
            total += double(std::max(g.aorow, 0)) * g.aocol;
        } else if (g.aocol == 0) {
            g.aorow = wholeCount((f.opy - gridH) / (g.cw + g.ogx), true);
            if (g.aorow > 0) {
                g.mixed_top = true;
                g.aocol = fitting(f.opx, g.ogy, g.ch);
                g.pbm = (f.osy - gridH - g.aorow * (g.cw + g.ogx)) / 2;
                total += double(g.aorow) * std::max(g.aocol, 0);
            }
        }
    }
    if (total > MaxCellsPerSide)
        return QStringLiteral("Too many copies on one sheet (") + QString::number(total, 'f', 0) +
               QStringLiteral("). Please check the columns, rows and page size.");
    g.total = static_cast<int>(total);

    if (!opt.left_margin.isEmpty())
        g.plm = pts(opt.left_margin);
    if (!opt.bottom_margin.isEmpty())
        g.pbm = pts(opt.bottom_margin);
    if (opt.plateChosen() && opt.align_gripper)
        g.pbm = num::val(Module1::points(opt.pl_g)) + f.bll + f.blo;
    // Spreading and equal margins share out the sheet among the main grid's
    // cells and gaps; a strip or band beside the grid uses the same gaps and
    // would be pushed off the sheet, so the grid and its strip or band then
    // stay together where they were laid out.
    if (g.mixed_right || g.mixed_top)
        return QString();
    if (opt.c_hor) {
        g.ogx = (f.osx - g.ocol * g.cw) / g.ocol;
        g.plm = g.ogx / 2;
    }
    if (opt.c_ver) {
        g.ogy = (f.osy - g.orow * g.ch) / g.orow;
        g.pbm = g.ogy / 2;
    }
    if (opt.equal_margins) {
        g.ogx = (f.osx - g.ocol * g.cw) / (g.ocol + 1);
        g.plm = g.ogx;
        g.ogy = (f.osy - g.orow * g.ch) / (g.orow + 1);
        g.pbm = g.ogy;
    }
    return QString();
}

} // namespace impose
