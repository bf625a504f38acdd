#include "impose/multiple_copies/TurnTumbleWriter.h"

#include "window_kit/DisplayedSize.h"
#include "app/Module1.h"
#include "app/Module1_draw.h"
#include "app/Module1_strip.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "window_kit/EngineScope.h"
#include "impose/sheet/Marks.h"
#include "impose/multiple_copies/TurnTumbleLayout.h"
#include "impose/multiple_copies/UpsFurniture.h"
#include "impose/multiple_copies/UpsRun.h"
#include "platform/pdf/PdfEngine.h"
#include "window_kit/PdfIntake.h"

#include <QFileInfo>

#include <algorithm>
#include <climits>

#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace impose {

namespace {

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

class PairRun : UpsRunSteps
{
public:
    PairRun(PairMode mode, const UpsOptions& opt, PdfEngine& e, const QString& in,
            const UpsHooks& hooks)
        : UpsRunSteps(e, in, hooks), mode(mode), opt(opt)
    {
    }

    UpsResult go()
    {
        res.pdf_out = ups_output(in);
        if (!openInput() || !measurePages())
            return res;
        const QString stop = pair_layout(opt, mode, pageW, pageH, L);
        res.ocol = L.grid.ocol;
        res.orow = L.grid.orow;
        res.total = int(L.grid.cellsPerSheet());
        if (!stop.isEmpty()) {
            fail(stop);
            return res;
        }
        progress(QStringLiteral("Laying out pages."));
        const long long sheets = sheet_count(int(rotation.size()), L.grid.cellsPerSheet());
        // The bar counts the sheets from 0 to the last index.
        const int last = int(std::min<long long>(sheets - 1, INT_MAX));
        if (hooks.page)
            hooks.page(0, last);
        for (long long s = 0; s < sheets; ++s) {
            if (hooks.page)
                hooks.page(int(std::min<long long>(s, INT_MAX)), last);
            sheet(s, sheets);
            ++res.sheets;
            yield();
        }
        progress(mode == PairMode::Turn ? QStringLiteral("Writing PDF.") : QStringLiteral("Writing PDF"));
        if (hooks.page)
            hooks.page(0, -1);
        closeOutput();
        return res;
    }

private:
    bool openInput()
    {
        e.CreateNewPDF(res.pdf_out);
        QString refusal;
        pageCount = window_kit::openPages(e, in, refusal);
        if (pageCount > 0 && pageCount % 2 == 0)
            return true;
        if (pageCount > 0) {
            fail(QStringLiteral("Page count is not even."));
            return false;
        }
        fail(refusal);
        res.unreadable = true;
        return false;
    }

    // Displayed sizes, all equal to page 1's within the size tolerance; the rotations are kept.
    bool measurePages()
    {
        progress(QStringLiteral("Reading page sizes."));
        if (hooks.page)
            hooks.page(0, pageCount);
        rotation.assign(size_t(pageCount), 0);
        for (int n = 1; n <= pageCount; ++n) {
            const window_kit::DisplayedSize s = window_kit::displayedSize(e, n);
            const double w = s.w, h = s.h;
            rotation[size_t(n - 1)] = s.rotation;
            if (!(w > 0 && h > 0)) {
                fail(window_kit::unsizedPageText(n, in));
                return false;
            }
            if (n == 1) {
                pageW = w;
                pageH = h;
            } else if (std::abs(w - pageW) > Module1::size_tol ||
                       std::abs(h - pageH) > Module1::size_tol) {
                fail(QStringLiteral("Pages ") + QString::number(n - 1) + QStringLiteral(" and ") +
                     QString::number(n) + QStringLiteral(" are of different sizes."));
                return false;
            }
        }
        return true;
    }

    void sheet(long long s, long long sheets)
    {
        const PairGrid& g = L.grid;
        const int number = int(s + 1), count = int(sheets);
        start_sheet(e, opt, L.osx, L.osx, L.osy);
        furniture(number, count);

        UpsCells cells;
        cells.bl = L.bl;
        cells.bll = L.bll;
        cells.blo = L.blo;
        cells.cw = g.cw;
        cells.ch = g.ch;
        cells.turned = g.turned;
        cells.ocol = g.ocol;
        cells.orow = g.orow;
        for (const PairCell& c : sheet_cells(g, s)) {
            place(c);
            if (opt.cut_marks && slot_page(c.slot, pageCount, opt.fill_blanks) > 0)
                draw_ups_cut_marks(e, opt, cells, CellBlock::Main, false, c.x, c.y, c.column, c.row);
            yield();
        }
        draw_registration_marks(e, opt, L.osx, L.osy);
        draw_plate_description(e, fill_sheet_description(opt.plate_desc, fileName(in), number, count),
                               num::val(opt.plate_desc_size), L.osx);
    }

    // Everything that lies under the pages of a sheet.
    void furniture(int number, int count)
    {
        const PairGrid& g = L.grid;
        const double W = g.gridWidth(), H = g.gridHeight();
        draw_job_bar(e, opt, L.osx, L.osy);
        draw_sheet_outline(e, opt, L.osx, L.osy);
        if (opt.sheet_centre) {
            if (mode == PairMode::Turn)
                draw_sheet_divisions(e, opt, L.osx, L.osy, 2, 1);
            else
                draw_sheet_divisions(e, opt, L.osx, L.osy, 1, 2);
        }
        draw_side_registration(e, opt, g.plm, g.plm + W, L.osy / 2);
        if (opt.top_strip)
            Module1::cmyk_strip(L.osx / 2, g.pbm + H + num::val(Module1::mm(5)), 0, g.plm);
        draw_ups_side_lay(e, opt, L.osx, g.pbm);
        GridEdges edges;
        edges.left = g.plm;
        edges.bottom = g.pbm;
        edges.right = g.plm + W;
        edges.top = g.pbm + H;
        draw_job_description(e, fill_sheet_description(opt.job_desc, fileName(in), number, count),
                             num::val(opt.job_desc_size), 0, edges, L.blo, L.bll);
    }

    // One cell's page, turned for its half of the sheet.
    void place(const PairCell& c)
    {
        const int page = slot_page(c.slot, pageCount, opt.fill_blanks);
        if (page <= 0)
            return;
        int t = e.ImportPage(page);
        if (t < 0) {
            if (unreadable.insert(page).second)
                res.warnings << QStringLiteral("Page ") + QString::number(page) + QStringLiteral(" of ") +
                                    fileName(in) + QStringLiteral(" could not be read and was left blank.");
            return;
        }
        const int rot = rotation[size_t(page - 1)];
        if (rot > 0)
            t = e.RotateTemplate(t, rot, false);
        e.SaveGraphicState();
        e.TranslateCoords(c.x, c.y);
        for (int angle : cell_turns(mode, L.grid.turned, c.back, opt.head, opt.flip_back))
            Module1::page_rotate(angle, L.pw, L.ph);
        e.PlaceTemplateEx(t, 0, 0, L.pw, L.ph);
        e.RestoreGraphicState();
    }

    const PairMode mode;
    const UpsOptions& opt;
    int pageCount = 0;
    double pageW = 0, pageH = 0;
    std::vector<int> rotation; // declared rotation of every input page
    PairLayout L;
    std::set<int> unreadable;
};

} // namespace

UpsResult write_pairs(PairMode mode, const UpsOptions& opt, PdfEngine& engine, const QString& pdfIn,
                      const UpsHooks& hooks)
{
    UnitScope unit(opt.pref_unit);
    window_kit::EngineScope scope(engine);
    return PairRun(mode, opt, engine, pdfIn, hooks).go();
}

UpsResult write_turn(const UpsOptions& opt, PdfEngine& engine, const QString& pdfIn,
                     const UpsHooks& hooks)
{
    return write_pairs(PairMode::Turn, opt, engine, pdfIn, hooks);
}

UpsResult write_tumble(const UpsOptions& opt, PdfEngine& engine, const QString& pdfIn,
                       const UpsHooks& hooks)
{
    return write_pairs(PairMode::Tumble, opt, engine, pdfIn, hooks);
}

void register_pair_writers()
{
    set_turn_writer(write_turn);
    set_tumble_writer(write_tumble);
}

} // namespace impose
