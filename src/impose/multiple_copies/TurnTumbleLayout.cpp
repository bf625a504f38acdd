#include "impose/multiple_copies/TurnTumbleLayout.h"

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

    // Sheet, print area, cut marks and gaps; the placed page size.
    UpsFrame& f = out;
    f = ups_frame(opt, pageW, pageH, false);
    g.ogx = pts(opt.xg);
    g.ogy = pts(opt.yg);
    double w = 0, h = 0;
    const QString stop = ups_placed_size(opt, f, pageW, pageH, w, h);
    if (!stop.isEmpty())
        return stop;
    out.pw = w;
    out.ph = h;
    if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h)))
        return QStringLiteral("The page size after fitting and scaling is not usable. "
                              "Please check the scale and the number of rows and columns.");

    // Upright grid, split count made even.
    const bool hasCols = !opt.columns.isEmpty(), hasRows = !opt.rows.isEmpty();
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

    // Given margins, then the centre gap on the split axis, which keeps the
    // grid symmetric across the split: the far margin equals the near one.
    if (!opt.left_margin.isEmpty())
        g.plm = pts(opt.left_margin);
    if (!opt.bottom_margin.isEmpty())
        g.pbm = pts(opt.bottom_margin);
    const double sheet = turn ? out.osx : out.osy;
    const double cells = turn ? g.ocol * g.cw + (g.ocol - 2) * g.ogx
                              : g.orow * g.ch + (g.orow - 2) * g.ogy;
    double& margin = turn ? g.plm : g.pbm;
    if (!opt.cg.isEmpty()) {
        g.gap = pts(opt.cg);
        margin = (sheet - cells - g.gap) / 2;
    } else {
        g.gap = sheet - cells - 2 * margin;
    }
    // The gripper sets the bottom margin of work and turn only.
    if (turn && opt.plateChosen() && opt.align_gripper)
        g.pbm = num::val(Module1::points(opt.pl_g)) + out.bll + out.blo;
    return QString();
}

} // namespace impose
