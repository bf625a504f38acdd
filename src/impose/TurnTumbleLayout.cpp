#include "impose/TurnTumbleLayout.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"

#include <algorithm>
#include <cmath>

namespace impose {

namespace {

// Largest number of cells accepted on one sheet.
constexpr double MaxCells = 100000;

double pts(const QString& text)
{
    return num::val(Module1::points(num::val(text)));
}

double spts(const QString& text)
{
    return num::val(Module1::spoints(num::val(text)));
}

// A count as typed, fraction dropped, kept within int range.
int count(const QString& text)
{
    return static_cast<int>(std::clamp(std::trunc(num::val(text)), -1.0, MaxCells + 1));
}

// How many cells of `cell` with gaps `gap` fit in `room`.
int fitting(double room, double cell, double gap)
{
    const double n = std::floor((room + gap) / (cell + gap));
    if (!std::isfinite(n))
        return 0;
    return static_cast<int>(std::clamp(n, 0.0, MaxCells + 1));
}

int evenDown(int n)
{
    return n % 2 ? n - 1 : n;
}

} // namespace

QString pair_sheet_too_small(PairMode mode)
{
    return mode == PairMode::Turn
               ? QStringLiteral("Cannot impose for Work and Turn on this sheet size.")
               : QStringLiteral("Cannot impose for Work and Tumble on this sheet size.");
}

QString pair_layout(const UpsOptions& opt, PairMode mode, double pageW, double pageH,
                    PairLayout& out)
{
    const bool turn = mode == PairMode::Turn;
    PairGrid& g = out.grid;
    g = PairGrid{};
    g.mode = mode;

    // Gaps, cut marks, sheet and print area.
    g.ogx = pts(opt.xg);
    g.ogy = pts(opt.yg);
    if (opt.cut_marks) {
        out.bll = pts(opt.bleed_length);
        out.blo = spts(opt.bleed_offset);
        out.bl = pts(opt.bleed);
    } else {
        out.bll = out.blo = out.bl = 0;
    }
    const double a = out.bll + out.blo;
    if (opt.auto_sheet) {
        const double C = num::val(opt.columns), R = num::val(opt.rows);
        const double M = opt.cut_marks && a > 0 ? 2 * a : 0;
        out.osx = out.opx = (C - 1) * g.ogx + C * pageW + M;
        out.osy = out.opy = (R - 1) * g.ogy + R * pageH + M;
    } else {
        out.osx = pts(opt.sh_wd);
        out.osy = pts(opt.sh_ht);
        out.opx = pts(opt.prt_wd);
        out.opy = pts(opt.prt_ht);
    }
    if (opt.cut_marks && a > 0) {
        out.opx -= 2 * a;
        out.opy -= 2 * a;
    }

    // Placed page size: fitted, then scaled.
    double w = pageW, h = pageH;
    const bool hasCols = !opt.columns.isEmpty(), hasRows = !opt.rows.isEmpty();
    const double C = num::val(opt.columns), R = num::val(opt.rows);
    if (opt.fit_page) {
        if (!hasCols && !hasRows)
            return QStringLiteral("Please enter the number of rows and/or columns");
        const double sx = hasCols ? out.opx / (C * w + (C - 1) * g.ogx) : 100;
        const double sy = hasRows ? out.opy / (R * h + (R - 1) * g.ogy) : 100;
        const double f = sx <= sy ? sx : sy;
        w *= f;
        h *= f;
    }
    const bool hasSx = !opt.scale_x.isEmpty(), hasSy = !opt.scale_y.isEmpty();
    if (hasSx) {
        if (opt.percent) {
            const double X = num::val(opt.scale_x);
            w = w * X / 100;
            if (!hasSy)
                h = h * X / 100;
        } else {
            const double L = pts(opt.scale_x);
            if (!hasSy)
                h = h * L / w;
            w = L;
        }
    }
    if (hasSy) {
        if (opt.percent) {
            const double Y = num::val(opt.scale_y);
            h = h * Y / 100;
            if (!hasSx)
                w = w * Y / 100;
        } else {
            const double L = pts(opt.scale_y);
            if (!hasSx)
                w = w * L / h;
            h = L;
        }
    }
    out.pw = w;
    out.ph = h;
    if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h)))
        return QStringLiteral("The page size after fitting and scaling is not usable. "
                              "Please check the scale and the number of rows and columns.");

    // Upright grid, split count made even.
    g.ocol = hasCols ? count(opt.columns) : fitting(out.opx, w, g.ogx);
    g.orow = hasRows ? count(opt.rows) : fitting(out.opy, h, g.ogy);
    if (turn)
        g.ocol = evenDown(g.ocol);
    else
        g.orow = evenDown(g.orow);

    // Cell orientation: the turned grid wins only with strictly more cells.
    g.turned = false;
    g.cw = w;
    g.ch = h;
    if (opt.auto_rotate) {
        out.rocol = hasCols ? count(opt.columns) : fitting(out.opx, h, g.ogx);
        out.rorow = hasRows ? count(opt.rows) : fitting(out.opy, w, g.ogy);
        if (turn)
            out.rocol = evenDown(out.rocol);
        else
            out.rorow = evenDown(out.rorow);
        if (double(g.ocol) * g.orow < double(out.rocol) * out.rorow) {
            g.turned = true;
            g.ocol = out.rocol;
            g.orow = out.rorow;
            g.cw = h;
            g.ch = w;
        }
    }

    // Centred grid.
    g.plm = (out.osx - g.ocol * g.cw - (g.ocol - 1) * g.ogx) / 2;
    g.pbm = (out.osy - g.orow * g.ch - (g.orow - 1) * g.ogy) / 2;
    if (g.ocol < 1 || g.orow < 1)
        return pair_sheet_too_small(mode);
    if (double(g.ocol) * g.orow > MaxCells)
        return QStringLiteral("Too many pages on one sheet (") +
               QString::number(double(g.ocol) * g.orow, 'f', 0) +
               QStringLiteral("). Please check the columns, rows and page size.");

    // Given margins and the centre gap; the grid stays symmetric across the split.
    if (turn) {
        if (!opt.left_margin.isEmpty())
            g.plm = pts(opt.left_margin);
        if (!opt.cg.isEmpty()) {
            g.gap = pts(opt.cg);
            g.plm = (out.osx - g.ocol * g.cw - (g.ocol - 2) * g.ogx - g.gap) / 2;
        } else {
            g.gap = out.osx - g.ocol * g.cw - (g.ocol - 2) * g.ogx - 2 * g.plm;
        }
        if (!opt.bottom_margin.isEmpty())
            g.pbm = pts(opt.bottom_margin);
        if (opt.plateChosen() && opt.align_gripper)
            g.pbm = num::val(Module1::points(opt.pl_g)) + out.bll + out.blo;
    } else {
        if (!opt.left_margin.isEmpty())
            g.plm = pts(opt.left_margin);
        if (!opt.bottom_margin.isEmpty())
            g.pbm = pts(opt.bottom_margin);
        if (!opt.cg.isEmpty()) {
            g.gap = pts(opt.cg);
            g.pbm = (out.osy - g.orow * g.ch - (g.orow - 2) * g.ogy - g.gap) / 2;
        } else {
            g.gap = out.osy - g.orow * g.ch - (g.orow - 2) * g.ogy - 2 * g.pbm;
        }
    }
    return QString();
}

} // namespace impose
