#include "impose/single_copy/SheetGeometry.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace impose {

namespace {

// A length text in the preferred unit as points, sign dropped / kept.
double pts(const QString& text)
{
    return num::val(Module1::points(num::val(text)));
}
double spts(const QString& text)
{
    return num::val(Module1::spoints(num::val(text)));
}
double pts(double value)
{
    return num::val(Module1::points(value));
}

// A count: the number truncated toward zero, kept within a range that an int
// holds so that huge typed values cannot overflow.
int toCount(double v)
{
    if (!std::isfinite(v))
        return 0;
    v = std::clamp(v, -1e7, 1e7);
    return static_cast<int>(std::trunc(v));
}

int floorCount(double v)
{
    return toCount(std::floor(v));
}

const QString SheetTooSmall = QStringLiteral("Sheet size is small.");
const QString NeedRowsColumns = QStringLiteral("Please enter the number of rows and/or columns");

// Bleed, gutters, sheet and print area.
void sheetAndPrintArea(const SingleCopyOptions& opt, std::vector<PageSlot>& pages,
                       double lastW, double lastH, SheetLayout& L)
{
    L.bl = opt.cut_marks ? pts(opt.bleed) : 0;
    L.bll = opt.cut_marks ? pts(opt.bleed_length) : 0;
    L.blo = opt.cut_marks ? spts(opt.bleed_offset) : 0;
    L.ebl = opt.ext_bleed;
    if (L.ebl) {
        for (PageSlot& p : pages) {
            p.w -= 2 * L.bl;
            p.h -= 2 * L.bl;
        }
    }
    L.gax.clear();
    L.gay.clear();
    L.ogx = pts(opt.xg);
    L.ogy = pts(opt.yg);
    if (!opt.auto_sheet) {
        L.osx = pts(opt.sh_wd);
        L.osy = pts(opt.sh_ht);
        L.opx = pts(opt.prt_wd) + Module1::size_tol;
        L.opy = pts(opt.prt_ht) + Module1::size_tol;
    } else {
        // Pages turned by the "Rotate" caption stand in cells of the turned size.
        if (opt.auto_rotate &&
            opt.auto_rotate_caption.compare(QLatin1String("Rotate"), Qt::CaseInsensitive) == 0)
            std::swap(lastW, lastH);
        const double C = num::val(opt.columns), R = num::val(opt.rows);
        const double m = opt.cut_marks && L.bll + L.blo > 0 ? 2 * (L.bll + L.blo) : 0;
        L.osx = C * lastW + (C - 1) * L.ogx + m;
        L.osy = R * lastH + (R - 1) * L.ogy + m;
        L.opx = L.osx;
        L.opy = L.osy;
    }
}

// Fit into `no_pg` sheets: the largest scale at which every page finds a cell.
// Returns a stop message or an empty text.
QString fitIntoSheets(SingleCopyOptions& opt, int pageCount, int sides, SheetLayout& L)
{
    const double sheets = num::val(opt.no_pg);
    if (!(sheets >= 1))
        return QStringLiteral("Please enter the number of sheets (1 or more) to fit the pages on.");
    const double need = double(pageCount) / sides;

    // Every grid is tried by its column count: with c columns the fewest rows
    // that hold `need` cells on the sheets give the largest scale. From the
    // count that holds them in one row on, more columns only shrink the pages,
    // so the search is bounded by need.
    const double perRow = std::ceil(need / sheets - 1e-9);
    const long long maxCols = std::max(1LL, static_cast<long long>(std::min(perRow, 1e7)));
    double best = 0;
    for (long long c = 1; c <= maxCols; ++c) {
        const double sx = (L.opx - double(c - 1) * L.ogx) / double(c) / L.pgw;
        if (!(sx > 0))
            break; // the gutters alone fill the print area
        const double r = std::max(1.0, std::ceil(need / (sheets * double(c)) - 1e-9));
        const double sy = (L.opy - (r - 1) * L.ogy) / r / L.pgh;
        best = std::max(best, std::min(sx, sy));
    }
    if (!(best > 0))
        return QStringLiteral("The pages cannot be fitted on ") + opt.no_pg.trimmed() +
               QStringLiteral(" sheets.");
    opt.scale_x = QString::number(toCount(std::floor(100 * best)));
    opt.percent = true;
    if (!(num::val(opt.scale_x) > 0))
        return SheetTooSmall;
    return {};
}

// Fit to page, fit into sheets, explicit scale, then the counts.
QString gridAndScale(SingleCopyOptions& opt, const std::vector<PageSlot>& pages, SheetLayout& L)
{
    if (opt.cut_marks && L.bll + L.blo > 0) {
        L.opx -= L.bll + L.blo;
        L.opy -= L.bll + L.blo;
    }
    L.pgw = pages.front().w;
    L.pgh = pages.front().h;
    L.pgr = pages.front().rot;
    if (!(L.pgw > 0 && L.pgh > 0))
        return QStringLiteral("The pages are too small for the bleed. Please check Bleed and Ext. Bleed only.");

    if (opt.fit_to_page) {
        if (opt.rows.isEmpty() && opt.columns.isEmpty())
            return NeedRowsColumns;
        double fx = 100, fy = 100;
        if (!opt.columns.isEmpty()) {
            const double c = num::val(opt.columns);
            // The gaps keep their width: the pages take what the gaps leave.
            fx = (L.opx - (c - 1) * L.ogx) / (c * L.pgw);
            if (!(c > 0) || !std::isfinite(fx) || !(fx > 0))
                return NeedRowsColumns;
        }
        if (!opt.rows.isEmpty()) {
            const double r = num::val(opt.rows);
            fy = (L.opy - (r - 1) * L.ogy) / (r * L.pgh);
            if (!(r > 0) || !std::isfinite(fy) || !(fy > 0))
                return NeedRowsColumns;
        }
        const double f = fx <= fy ? fx : fy;
        L.pgw *= f;
        L.pgh *= f;
    }

    const int sides = opt.duplex ? 2 : 1;
    if (opt.fit_page) {
        const QString stop = fitIntoSheets(opt, int(pages.size()), sides, L);
        if (!stop.isEmpty())
            return stop;
    }

    if (opt.percent) {
        const double fx = num::val(opt.scale_x) / 100, fy = num::val(opt.scale_y) / 100;
        if (!opt.scale_x.isEmpty()) {
            L.pgw *= fx;
            if (opt.scale_y.isEmpty())
                L.pgh *= fx;
        }
        if (!opt.scale_y.isEmpty()) {
            L.pgh *= fy;
            if (opt.scale_x.isEmpty())
                L.pgw *= fy;
        }
    } else {
        const double W = pts(opt.scale_x), H = pts(opt.scale_y);
        if (!opt.scale_x.isEmpty()) {
            if (opt.scale_y.isEmpty())
                L.pgh = W / L.pgw * L.pgh;
            L.pgw = W;
        }
        if (!opt.scale_y.isEmpty()) {
            if (opt.scale_x.isEmpty())
                L.pgw = H / L.pgh * L.pgw;
            L.pgh = H;
        }
    }
    if (!(L.pgw > 0 && L.pgh > 0) || !std::isfinite(L.pgw) || !std::isfinite(L.pgh))
        return QStringLiteral("The scaled page size is zero. Please check Scale X and Scale Y.");
    if (L.ebl) { // the bleed the pages carry is scaled with them
        L.ebx = L.bl * L.pgw / pages.front().w;
        L.eby = L.bl * L.pgh / pages.front().h;
    }

    L.ocol = opt.columns.isEmpty() ? floorCount((L.opx + L.ogx) / (L.pgw + L.ogx))
                                   : toCount(num::val(opt.columns));
    L.orow = opt.rows.isEmpty() ? floorCount((L.opy + L.ogy) / (L.pgh + L.ogy))
                                : toCount(num::val(opt.rows));
    return {};
}

// Gaps of a typed list ("5,10"): one per neighbouring pair, the last repeating.
std::vector<double> gapList(const QString& text, int count, double& sum)
{
    std::vector<double> gaps;
    sum = 0;
    if (!text.contains(QLatin1Char(',')))
        return gaps;
    const QStringList items = text.split(QLatin1Char(','));
    for (int i = 1; i < count; ++i) {
        const double g = pts(items[std::min<qsizetype>(i - 1, items.size() - 1)]);
        gaps.push_back(g);
        sum += g;
    }
    return gaps;
}

// Orientation, cell size, margins, centring and gap lists.
QString orientAndPlace(const SingleCopyOptions& opt, SheetLayout& L)
{
    const bool autoCaption =
        opt.auto_rotate_caption.compare(QLatin1String("Auto Rotate"), Qt::CaseInsensitive) == 0;
    const bool rotateCaption =
        opt.auto_rotate_caption.compare(QLatin1String("Rotate"), Qt::CaseInsensitive) == 0;
    int rocol = 0, rorow = 0;
    if (opt.auto_rotate && autoCaption) {
        rocol = floorCount((L.opx + L.ogy) / (L.pgh + L.ogy));
        rorow = floorCount((L.opy + L.ogx) / (L.pgw + L.ogx));
    }
    if (double(rocol) * rorow > double(L.ocol) * L.orow) {
        L.turned = true;
        L.ocol = rocol;
        L.orow = rorow;
        std::swap(L.ogx, L.ogy);
        L.cw = L.pgh;
        L.ch = L.pgw;
    } else {
        L.turned = false;
        L.cw = L.pgw;
        L.ch = L.pgh;
    }
    L.forcedTurn = opt.auto_rotate && rotateCaption;
    if (L.forcedTurn) {
        L.cw = L.pgh;
        L.ch = L.pgw;
    }

    if (L.ocol < 1 || L.orow < 1)
        return SheetTooSmall;
    if (double(L.ocol) * L.orow > MaxCellsPerSide)
        return QStringLiteral("Too many pages on one sheet side (") +
               QString::number(double(L.ocol) * L.orow, 'f', 0) +
               QStringLiteral("). Please check the columns, rows and page size.");

    L.plm = (L.osx - L.ocol * L.cw - (L.ocol - 1) * L.ogx) / 2;
    L.pbm = (L.osy - L.orow * L.ch - (L.orow - 1) * L.ogy) / 2;
    if (!opt.left_margin.isEmpty())
        L.plm = pts(opt.left_margin);
    L.plmb = opt.duplex ? L.osx - L.ocol * L.cw - (L.ocol - 1) * L.ogx - L.plm : L.plm;
    if (!opt.bottom_margin.isEmpty())
        L.pbm = pts(opt.bottom_margin);
    if (opt.plate_names > 0 && opt.align_gripper)
        L.pbm = pts(opt.pl_g) + L.bll + L.blo;
    if (opt.c_hor) {
        L.ogx = (L.osx - L.ocol * L.cw) / L.ocol;
        L.plm = L.plmb = L.ogx / 2;
    }
    if (opt.c_ver) {
        L.ogy = (L.osy - L.orow * L.ch) / L.orow;
        L.pbm = L.ogy / 2;
    }
    if (opt.equal_margins) {
        L.ogx = (L.osx - L.ocol * L.cw) / (L.ocol + 1);
        L.plm = L.plmb = L.ogx;
        L.ogy = (L.osy - L.orow * L.ch) / (L.orow + 1);
        L.pbm = L.ogy;
    }

    double gutterX = 0, gutterY = 0;
    L.gax = gapList(opt.xg, L.ocol, gutterX);
    if (!L.gax.empty() || opt.xg.contains(QLatin1Char(','))) {
        if (opt.left_margin.isEmpty())
            L.plm = (L.osx - L.ocol * L.cw - gutterX) / 2;
        L.plmb = opt.duplex ? L.osx - L.ocol * L.cw - gutterX - L.plm : L.plm;
    }
    L.gay = gapList(opt.yg, L.orow, gutterY);
    if (opt.yg.contains(QLatin1Char(',')) && opt.bottom_margin.isEmpty())
        L.pbm = (L.osy - L.orow * L.ch - gutterY) / 2;
    return {};
}

} // namespace

QString layoutSheet(SingleCopyOptions& opt, std::vector<PageSlot>& pages, SheetLayout& out)
{
    out = SheetLayout();
    if (pages.empty())
        return SheetTooSmall;
    const double lastW = pages.back().w, lastH = pages.back().h;
    sheetAndPrintArea(opt, pages, lastW, lastH, out);
    QString stop = gridAndScale(opt, pages, out);
    if (stop.isEmpty())
        stop = orientAndPlace(opt, out);
    return stop;
}

} // namespace impose
