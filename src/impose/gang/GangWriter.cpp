#include "impose/gang/GangWriter.h"

#include "app/Module1.h"
#include "app/Module1_strip.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "impose/multiple_copies/UpsFurniture.h"
#include "window_kit/DisplayedSize.h"
#include "window_kit/EngineScope.h"
#include "impose/sheet/Marks.h"
#include "impose/single_copy/SingleCopyWriter.h"
#include "platform/pdf/PdfEngine.h"
#include "window_kit/PdfIntake.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace impose {

namespace {

double mmPt(double m)
{
    return num::val(Module1::mm(m));
}

class Run : UpsRunSteps
{
public:
    Run(const GangOptions& opt, GangAxis axis, PdfEngine& e, const QString& in,
        const UpsHooks& hooks)
        : UpsRunSteps(e, in, hooks), opt(opt), axis(axis), name(QFileInfo(in).fileName())
    {
    }

    UpsResult go()
    {
        e.TakeNotes(); // notes of earlier work are not this run's
        res.pdf_out = gang_output(in, axis, opt.reverse);
        e.CreateNewPDF(res.pdf_out);
        QString refusal;
        const int count = window_kit::openPages(e, in, refusal);
        if (count == 0) {
            res.unreadable = true;
            return stop(refusal);
        }
        if (opt.duplex && count % 2 != 0)
            return stop(QStringLiteral("Page count is not even."));

        progress(QStringLiteral("Reading page sizes."));
        pages.reserve(size_t(count));
        for (int p = 1; p <= count; ++p) {
            const window_kit::DisplayedSize s = window_kit::displayedSize(e, p);
            if (!(s.w > 0 && s.h > 0))
                return stop(window_kit::unsizedPageText(p, in));
            pages.push_back({s.w, s.h, s.rotation});
        }
        g = gang_geometry(opt);
        const GangPlan plan =
            gang_plan(pages, gang_order(pages, gang_key(opt), opt.reverse, opt.duplex), g, axis,
                      opt.duplex);
        if (plan.tooLarge > 0)
            return stop(QStringLiteral("Page ") + QString::number(plan.tooLarge) +
                        QStringLiteral(" of ") + name +
                        QStringLiteral(" does not fit in the print area of an empty sheet."));

        progress(QStringLiteral("Laying out pages."));
        total = int(plan.sheets.size()) * (opt.duplex ? 2 : 1);
        const int fronts = opt.duplex ? count / 2 : count;
        for (const GangSheet& s : plan.sheets) {
            sheet(s.front, fronts);
            if (opt.duplex)
                sheet(s.back, 0);
        }

        progress(QStringLiteral("Wrting Imposed PDF"));
        if (hooks.page)
            hooks.page(0, 0);
        if (!closeOutput())
            return res;
        res.sheets = sheetNo;
        res.total = int(pages.size());
        return res;
    }

private:
    // Nothing is written: the document is dropped unwritten, so an earlier
    // output stays as it was.
    UpsResult stop(const QString& message)
    {
        e.FreePDF();
        res.message = message;
        return res;
    }

    // One sheet: frame, job line, its pages with their cut marks, registration
    // marks, plate description. `fronts` > 0: front pages, counted in the bar.
    void sheet(const std::vector<GangSlot>& laid, int fronts)
    {
        ++sheetNo;
        start_sheet(e, opt, g.osx, g.osx, g.osy);
        frame();
        // Only an empty job text leaves the line out: a size field without a
        // usable number sets it at 10 pt.
        const double jobSize = num::val(opt.job_desc_size);
        draw_job_description(e, fill_sheet_description(opt.job_desc, name, sheetNo, -1),
                             std::isfinite(jobSize) && jobSize > 0 ? jobSize : 10, 0,
                             {g.plm, g.pbm, g.osx - g.plm, 0}, 0, 0);
        for (const GangSlot& s : laid) {
            place(s);
            if (fronts > 0 && hooks.page)
                hooks.page(++placed, fronts);
            yield();
        }
        if (opt.circle || opt.lmark) {
            RegistrationMarkSpec marks = registration_marks_of(opt);
            marks.plainL = true;
            draw_opa(e, marks);
        }
        const double size = num::val(opt.plate_desc_size);
        draw_plate_description(e, fill_sheet_description(opt.plate_desc, name, sheetNo, total),
                               size, g.osx, -mmPt(5) - 1.2 * size);
    }

    void frame()
    {
        draw_job_bar(e, opt, g.osx, g.osy);
        draw_sheet_outline(e, opt, g.osx, g.osy);
        if (opt.sheet_centre)
            draw_sheet_divisions(e, opt, g.osx, g.osy, 2, 2);
        if (opt.r_mark)
            draw_side_registration_marks(e, num::val(Module1::spoints(num::val(opt.r_offset))),
                                         g.plm, g.osx - g.plm, g.osy / 2);
        if (opt.top_strip)
            Module1::cmyk_strip(g.osx / 2, g.osy - g.pbm + mmPt(5), 0, g.plm);
        if (opt.side_lay)
            draw_side_lay(e, g.osx, g.pbm, Module1::default_font);
    }

    // The page upright at its own size with its lower-left corner at the slot.
    void place(const GangSlot& s)
    {
        const GangPage& p = pages[size_t(s.page - 1)];
        int tmpl = e.ImportPage(s.page);
        if (tmpl < 0)
            res.warnings << QStringLiteral("Page ") + QString::number(s.page) +
                                QStringLiteral(" of ") + name +
                                QStringLiteral(" could not be read and was left blank.");
        else {
            if (p.rotation > 0)
                tmpl = e.RotateTemplate(tmpl, p.rotation, false);
            e.SaveGraphicState();
            e.TranslateCoords(s.x, s.y);
            e.PlaceTemplateEx(tmpl, 0, 0, p.w, p.h);
            e.RestoreGraphicState();
        }
        if (!opt.cut_marks)
            return;
        CutMarkSpec m;
        m.bl = g.bl;
        m.bll = g.bll;
        m.blo = g.blo;
        m.cw = p.w;
        m.ch = p.h;
        m.cut_mark_color = opt.cut_mark_color;
        m.sides = CutMarkSpec::Left | CutMarkSpec::Right | CutMarkSpec::Bottom | CutMarkSpec::Top;
        draw_cut_marks(e, m, s.x, s.y, 1, 1);
    }

    const GangOptions& opt;
    const GangAxis axis;
    const QString name;
    std::vector<GangPage> pages;
    GangGeometry g;
    int sheetNo = 0, total = 0, placed = 0;
};

} // namespace

GangAxis gang_axis(const GangOptions& opt)
{
    return opt.width_wise ? GangAxis::Columns : GangAxis::Rows;
}

QString gang_output(const QString& pdfIn, GangAxis axis, bool reverse)
{
    const QString suffix = QStringLiteral("_gang_") +
                           (axis == GangAxis::Columns ? QStringLiteral("wd") : QStringLiteral("ht")) +
                           (reverse ? QStringLiteral("_rev.pdf") : QStringLiteral(".pdf"));
    return QFileInfo(pdfIn).absoluteDir().filePath(single_copy_base_name(pdfIn) + suffix);
}

UpsResult write_gang(const GangOptions& opt, GangAxis axis, PdfEngine& engine,
                     const QString& pdfIn, const UpsHooks& hooks)
{
    window_kit::EngineScope scope(engine);
    UnitScope unit(opt.pref_unit);
    return Run(opt, axis, engine, pdfIn, hooks).go();
}

} // namespace impose
