#include "impose/multiple_copies/UpsWriter.h"

#include "window_kit/PdfIntake.h"

#include "window_kit/DisplayedSize.h"
#include "app/Module1.h"
#include "app/Module1_draw.h"
#include "app/Module1_strip.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "window_kit/EngineScope.h"
#include "impose/sheet/Marks.h"
#include "impose/single_copy/SingleCopyWriter.h"
#include "impose/multiple_copies/UpsFurniture.h"
#include "impose/multiple_copies/UpsGrid.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <vector>

namespace impose {

namespace {

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

struct PageSize
{
    double w = 0, h = 0;
    int rot = 0;
};

class Run : UpsRunSteps
{
public:
    Run(const UpsOptions& opt, PdfEngine& e, const QString& in, const UpsHooks& hooks)
        : UpsRunSteps(e, in, hooks), opt(opt)
    {
    }

    UpsResult go()
    {
        res.pdf_out = ups_output(in);
        if (!openAndSurvey())
            return res;
        const PageSize last = pages.empty() ? PageSize() : pages.back();
        frame = ups_frame(opt, last.w, last.h);
        progress(QStringLiteral("Laying out pages."));
        const int n = int(pages.size());
        if (hooks.page)
            hooks.page(0, n);
        for (int i = 1; i <= n; ++i) {
            if (hooks.page)
                hooks.page(i, n);
            int tmpl = e.ImportPage(i);
            const QString stop = ups_grid(opt, frame, pages[i - 1].w, pages[i - 1].h, g);
            if (!stop.isEmpty()) {
                fail(stop);
                return res;
            }
            res.ocol = g.ocol;
            res.orow = g.orow;
            res.total = g.total;
            if (tmpl < 0)
                res.warnings << QStringLiteral("Page ") + QString::number(i) + QStringLiteral(" of ") +
                                    fileName(in) + QStringLiteral(" could not be read and was left blank.");
            furniture(i, n);
            if (tmpl >= 0 && pages[i - 1].rot > 0)
                tmpl = e.RotateTemplate(tmpl, pages[i - 1].rot, false);
            copies(i, tmpl);
            draw_plate_description(e, fill_sheet_description(opt.plate_desc, fileName(in), i, n),
                                   num::val(opt.plate_desc_size), frame.osx);
            ++res.sheets;
        }
        progress(QStringLiteral("Writing PDF"));
        if (hooks.page)
            hooks.page(0, -1);
        closeOutput();
        return res;
    }

private:
    bool openAndSurvey()
    {
        e.CreateNewPDF(res.pdf_out);
        e.SetImportFlags(0x8FFFFFFE);
        e.SetUseGlobalImpFiles(true);
        e.SetGStateFlags(1024, false);
        QString refusal;
        const int count = window_kit::openPages(e, in, refusal);
        if (count == 0) {
            fail(refusal);
            res.unreadable = true;
            return false;
        }
        progress(QStringLiteral("Reading page sizes."));
        pages.clear();
        pages.reserve(size_t(count));
        double oddW = 0, oddH = 0;
        for (int n = 1; n <= count; ++n) {
            const window_kit::DisplayedSize s = window_kit::displayedSize(e, n);
            PageSize p;
            p.w = s.w;
            p.h = s.h;
            p.rot = s.rotation;
            if (!(p.w > 0 && p.h > 0)) {
                fail(window_kit::unsizedPageText(n, in));
                return false;
            }
            if (opt.duplex) {
                if (n % 2 == 1) {
                    oddW = p.w;
                    oddH = p.h;
                } else if (std::abs(p.w - oddW) > Module1::size_tol ||
                           std::abs(p.h - oddH) > Module1::size_tol) {
                    fail(QStringLiteral("Pages ") + QString::number(n - 1) + QStringLiteral(" and ") +
                         QString::number(n) + QStringLiteral(" are of different sizes."));
                    return false;
                }
            }
            pages.push_back(p);
        }
        return true;
    }

    // The sheet of page i with everything that lies under the copies.
    void furniture(int i, int n)
    {
        double pageH = frame.osy;
        if (!opt.plateChosen() && opt.flexible_height) {
            g.pbm = num::val(Module1::pointss(num::val(opt.bottom_margin))) + g.ogy / 2;
            pageH = 2 * g.pbm + g.orow * g.ch + (g.orow - 1) * g.ogy;
        }
        start_sheet(e, opt, frame.osx, frame.osx, pageH);
        draw_job_bar(e, opt, frame.osx, frame.osy);
        draw_sheet_outline(e, opt, frame.osx, frame.osy);
        if (opt.sheet_centre)
            draw_sheet_divisions(e, opt, frame.osx, frame.osy, g.ocol, g.orow);
        // A back's grid is the front's mirrored about the sheet's centre line;
        // the marks beside it lie behind the front's.
        const bool backSide = opt.duplex && i % 2 == 0;
        const double left = backSide ? frame.osx - g.right() : g.plm;
        const double right = backSide ? frame.osx - g.plm : g.right();
        draw_side_registration(e, opt, left, right, frame.osy / 2);
        const double top = g.top();
        if (opt.top_strip && frame.osy >= top + num::val(Module1::mm(5)))
            Module1::cmyk_strip(frame.osx / 2, top + num::val(Module1::mm(3)), 0, g.plm);
        draw_ups_side_lay(e, opt, frame.osx, g.pbm);
        GridEdges edges;
        edges.left = left;
        edges.bottom = g.pbm;
        edges.right = right;
        edges.top = top;
        draw_job_description(e, fill_sheet_description(opt.job_desc, fileName(in), i, n),
                             num::val(opt.job_desc_size), opt.job_location, edges, frame.blo,
                             frame.bll);
    }

    // The half and quarter turns of a main-grid cell, in the order they apply.
    // A duplex back backs up the copy in front of it (the same column in
    // walking order): turning the sheet over about its vertical centre line
    // mirrors that copy's turn, and a flipped back adds half a turn.
    std::vector<int> mainTurns(int i, int c, int r) const
    {
        if (opt.duplex && i % 2 == 0) {
            int sum = 0;
            for (int t : mainTurns(1, c, r))
                sum += t;
            const int turn = (720 - sum + (opt.flip_back ? 180 : 0)) % 360;
            return turn ? std::vector<int>{turn} : std::vector<int>{};
        }
        std::vector<int> t;
        const bool evenSheet = i % 2 == 0;
        if (!g.turned) {
            if (opt.flip_back && evenSheet)
                t.push_back(180);
            if (opt.head && r % 2 == 0)
                t.push_back(180);
            if (opt.rotate_alternate && c % 2 == 1)
                t.push_back(180);
        } else {
            t.push_back(opt.flip_back && evenSheet ? 270 : 90);
            if (opt.head && c % 2 == 1)
                t.push_back(180);
            if (opt.rotate_alternate && (opt.duplex ? r % 2 == i % 2 : r % 2 == 1))
                t.push_back(180);
        }
        return t;
    }

    void place(int tmpl, double x, double y, const std::vector<int>& turns, CellBlock block,
               int column, int row)
    {
        e.SaveGraphicState();
        e.TranslateCoords(x, y);
        for (int t : turns)
            Module1::page_rotate(t, g.w, g.h);
        if (opt.place_template && tmpl >= 0)
            e.PlaceTemplateEx(tmpl, 0, 0, g.w, g.h);
        e.RestoreGraphicState();
        if (opt.cut_marks)
            draw_ups_cut_marks(e, opt, cells, block, back, x, y, column, row);
    }

    void copies(int i, int tmpl)
    {
        back = opt.duplex && i % 2 == 0;
        cells.bl = frame.bl;
        cells.bll = frame.bll;
        cells.blo = frame.blo;
        cells.cw = g.cw;
        cells.ch = g.ch;
        cells.turned = g.turned;
        cells.ocol = g.ocol;
        cells.orow = g.orow;
        cells.aocol = g.aocol;
        cells.aorow = g.aorow;
        const double osx = frame.osx, osy = frame.osy;

        double y = g.pbm;
        for (int r = 1; r <= g.orow; ++r) {
            double x = back ? osx - g.plm - g.cw : g.plm;
            for (int c = 1; c <= g.ocol; ++c) {
                place(tmpl, x, y, mainTurns(i, c, r), CellBlock::Main, c, r);
                x += back ? -(g.ogx + g.cw) : g.cw + g.ogx;
                yield();
            }
            y += g.ch + g.ogy;
            yield();
        }

        // Strip and band cells are turned a quarter; backs turn the other way
        // unless the back is flipped.
        const std::vector<int> quarter{back && !opt.flip_back ? 270 : 90};
        if (g.mixed_right) {
            // On a back the strip lies behind the front's strip, left of the grid.
            const double frontX = g.plm + g.ocol * g.cw + (g.ocol - 1) * g.ogx + g.ogy;
            const double stripW = g.aocol * g.ch + (g.aocol - 1) * g.ogy;
            double x = back ? osx - frontX - stripW : frontX;
            for (int k = 1; k <= g.aocol; ++k) {
                double sy = (osy - g.aorow * g.cw - (g.aorow - 1) * g.ogx) / 2;
                for (int j = 1; j <= g.aorow; ++j) {
                    place(tmpl, x, sy, quarter, CellBlock::Strip, k, j);
                    sy += g.cw + g.ogx;
                    yield();
                }
                x += g.ch + g.ogy;
                yield();
            }
        }
        if (g.mixed_top) {
            double by = g.top() + g.ogx;
            const double m = (osx - g.aocol * g.ch - (g.aocol - 1) * g.ogy) / 2;
            for (int j = 1; j <= g.aorow; ++j) {
                double x = back ? osx - m - g.ch : m;
                for (int k = 1; k <= g.aocol; ++k) {
                    place(tmpl, x, by, quarter, CellBlock::Band, k, j);
                    x += back ? -(g.ogy + g.ch) : g.ch + g.ogy;
                    yield();
                }
                by += g.cw + g.ogx;
                yield();
            }
        }

        draw_registration_marks(e, opt, frame.osx, frame.osy);
    }

    const UpsOptions& opt;
    std::vector<PageSize> pages;
    UpsFrame frame;
    UpsGrid g;
    UpsCells cells;
    bool back = false;
};

} // namespace

QString ups_output(const QString& pdfIn)
{
    return QFileInfo(pdfIn).absoluteDir().filePath(single_copy_base_name(pdfIn) +
                                                   QStringLiteral("_ups.pdf"));
}

void ups_discard_output(PdfEngine& engine)
{
    engine.FreePDF();
}

QString ups_close_output(PdfEngine& engine, const QString& pdfOut)
{
    if (engine.CloseFile()) {
        engine.FreePDF();
        return QString();
    }
    const QString why = engine.LastError().text;
    ups_discard_output(engine);
    return QStringLiteral("Unable to write ") + QDir::toNativeSeparators(pdfOut) +
           (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
}

UpsRunSteps::UpsRunSteps(PdfEngine& e, const QString& in, const UpsHooks& hooks)
    : e(e), in(in), hooks(hooks)
{
    e.TakeNotes();
}

bool UpsRunSteps::closeOutput()
{
    res.message = ups_close_output(e, res.pdf_out);
    res.imposed = res.message.isEmpty();
    if (res.imposed)
        res.warnings << e.TakeNotes();
    return res.imposed;
}

void UpsRunSteps::progress(const QString& caption) const
{
    if (hooks.progress)
        hooks.progress(caption);
}

void UpsRunSteps::yield() const
{
    if (hooks.yield)
        hooks.yield();
}

void UpsRunSteps::fail(const QString& message)
{
    ups_discard_output(e);
    res.message = message;
    res.imposed = false;
}

UnitScope::UnitScope(const QString& unit)
    : m_saved(Module1::pref_unit)
{
    if (!unit.isEmpty())
        Module1::pref_unit = unit;
}

UnitScope::~UnitScope()
{
    Module1::pref_unit = m_saved;
}

UpsResult write_ups(const UpsOptions& opt, PdfEngine& engine, const QString& pdfIn,
                    const UpsHooks& hooks)
{
    window_kit::EngineScope scope(engine);
    UnitScope unit(opt.pref_unit);
    return Run(opt, engine, pdfIn, hooks).go();
}

} // namespace impose
