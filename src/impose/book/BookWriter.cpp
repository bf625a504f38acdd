#include "impose/book/BookWriter.h"

#include "window_kit/DisplayedSize.h"
#include "window_kit/PdfIntake.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Module1_text.h"
#include "app/Module1_units.h"
#include "app/Module1_yield.h"
#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"

#include <QFileInfo>

#include <cmath>

namespace book {

void appendSide(PdfEngine& pdf, double spreadW, double spreadH, double margin)
{
    pdf.Append();
    pdf.SetColorSpace(1);
    pdf.SetPageWidth(spreadW + 2 * margin);
    pdf.SetPageHeight(spreadH + 2 * margin);
    pdf.TranslateCoords(margin, margin);
}

int pageTemplate(PdfEngine& pdf, int page, int rotation)
{
    int t = pdf.ImportPage(page);
    if (t >= 0 && rotation > 0)
        t = pdf.RotateTemplate(t, rotation, false);
    return t;
}

BookGeometry bookGeometry(const CentrePinOptions& o, double pageW, double pageH, int sections)
{
    BookGeometry g;
    g.W = pageW;
    g.H = pageH;
    g.V = pageW;
    g.S = 2 * pageW;
    g.B = points(o.bleed);
    if (o.centre_bleed) {
        g.S -= 2 * g.B;
        g.V = pageW - g.B;
    }
    g.E = points(o.extra);
    g.M = o.cut_marks ? 11.0 : 0.0;
    if (g.E > g.M)
        g.M = g.E;
    g.T = o.sec_mark && sections >= 1 ? pageH / sections : 0.0;
    g.C = points(o.thick);
    g.L = num::val(Module1::mm(1));
    return g;
}

double creepOf(int sideInSection, double step) { return (sideInSection / 2) * step; }

HalfPlacement leftHalf(const BookGeometry& g, double creep, bool scale)
{
    HalfPlacement h;
    h.clipX = 0;
    h.clipW = g.V;
    h.x = creep;
    h.w = scale ? g.W - creep : g.W;
    return h;
}

HalfPlacement rightHalf(const BookGeometry& g, double creep, bool scale, bool centreBleed)
{
    HalfPlacement h;
    h.clipX = g.S / 2;
    h.clipW = g.V;
    h.x = scale ? g.S / 2 : g.S / 2 - creep;
    h.w = scale ? g.W - creep : g.W;
    if (centreBleed)
        h.x -= g.B;
    return h;
}

QString descriptionText(const QString& desc, const QString& input)
{
    QString t = desc;
    t.replace("[filename]", QFileInfo(input).fileName(), Qt::CaseInsensitive);
    t.replace("[date]", Module1::current_date_string(), Qt::CaseInsensitive);
    return t;
}

namespace {

struct InputPage
{
    double w = 0, h = 0;
    int rotation = 0;
};

// Displayed size: the visible box; quarter turns exchange width and height.
InputPage measurePage(const PdfEngine& pdf, int p)
{
    const window_kit::DisplayedSize s = window_kit::displayedSize(pdf, p);
    InputPage page;
    page.w = s.w;
    page.h = s.h;
    page.rotation = s.rotation;
    return page;
}

void placeHalf(PdfEngine& pdf, int page, int rotation, const HalfPlacement& h, double height)
{
    const int t = pageTemplate(pdf, page, rotation);
    if (t < 0)
        return;
    pdf.SaveGraphicState();
    pdf.Rectangle(h.clipX, 0, h.clipW, height, 10);
    pdf.ClipPath(1, 10);
    pdf.PlaceTemplateEx(t, h.x, 0, h.w, height);
    pdf.RestoreGraphicState();
}

} // namespace

bool planBook(const CentrePinOptions& o, PdfEngine& pdf, const CaptionHook& caption, BookRun& run,
              SectionPlan& plan, std::vector<int>& rotation)
{
    auto refuse = [](const QString& message) {
        ui::dialogs().message(message);
        return false;
    };

    if (const QString err = sectionFieldsError(o); !err.isEmpty())
        return refuse(err);

    const QString inName = QFileInfo(o.pdf_in).fileName();
    pdf.TakeNotes(); // notes of earlier work are not this run's
    QString refusal;
    const int n = window_kit::openPages(pdf, o.pdf_in, refusal);
    if (n == 0)
        return refuse(refusal);

    if (caption)
        caption("Checking page sizes.");
    std::vector<InputPage> pages(size_t(n) + 1);
    for (int i = 1; i <= n; ++i) {
        pages[size_t(i)] = measurePage(pdf, i);
        if (!(pages[size_t(i)].w > 0 && pages[size_t(i)].h > 0))
            return refuse(window_kit::unsizedPageText(i, o.pdf_in));
        if (i >= 2
            && (std::abs(pages[size_t(i)].w - pages[1].w) > Module1::size_tol
                || std::abs(pages[size_t(i)].h - pages[1].h) > Module1::size_tol))
            return refuse("Cannot impose files with different page sizes. Use Resize module to "
                          "make all pages the same size.");
    }

    plan = planSections(n, o);
    if (!plan.error.isEmpty())
        return refuse(plan.error);
    run.sec_details = plan.sec_details;
    if (plan.ask && !Module1::confirm(blankQuestion(plan.blanks)))
        return false;

    run.p_p = slotPages(n, plan);
    const InputPage& lastPage = pages[size_t(n)];
    for (int p : run.p_p) {
        const InputPage& ip = p > 0 ? pages[size_t(p)] : lastPage;
        run.p_w.push_back(ip.w);
        run.p_h.push_back(ip.h);
        run.p_r.push_back(p > 0 ? ip.rotation : 0);
    }
    run.p_w[0] = run.p_h[0] = run.p_r[0] = 0;
    rotation.assign(size_t(n) + 1, 0);
    for (int i = 1; i <= n; ++i)
        rotation[size_t(i)] = pages[size_t(i)].rotation;
    return true;
}

BookRun write_pdf_hor(const CentrePinOptions& o, PdfEngine& pdf, const CaptionHook& caption)
{
    BookRun run;
    auto say = [&caption](const QString& text) {
        if (caption)
            caption(text);
    };
    auto refuse = [&run](const QString& message) {
        ui::dialogs().message(message);
        return run;
    };

    SectionPlan plan;
    std::vector<int> rotation;
    if (!planBook(o, pdf, caption, run, plan, rotation))
        return run;
    run.ipage = sheetList(plan.sections, run.p_p, o.right_binding);

    run.pdf_out = outputPath(o.pdf_in);
    const QString outName = QFileInfo(run.pdf_out).fileName();
    pdf.CreateNewPDF(run.pdf_out);
    pdf.SetGStateFlags(1024, false);

    const BookGeometry g = bookGeometry(o, run.p_w[1], run.p_h[1], int(plan.sections.size()));
    const QString description = descriptionText(o.desc, o.pdf_in);
    say("Laying out pages.");

    forEachSide(plan.sections, run.p_p, o.right_binding, [&](const SheetSide& side) {
        appendSide(pdf, g.S, g.H, g.M);
        const double creep = creepOf(side.side, g.C);
        if (side.left > 0)
            placeHalf(pdf, side.left, rotation[size_t(side.left)],
                      leftHalf(g, creep, o.creep_scale), g.H);
        if (side.right > 0)
            placeHalf(pdf, side.right, rotation[size_t(side.right)],
                      rightHalf(g, creep, o.creep_scale, o.centre_bleed), g.H);
        drawSideMarks(pdf, g, o, description, side);
        Module1::yield_pass();
    });

    say("Writing imposed PDF");
    const bool written = pdf.CloseFile();
    pdf.FreePDF();
    if (!written)
        return refuse("Unable to write " + outName + ".");
    run.ok = true;
    run.warnings = pdf.TakeNotes();
    return run;
}

} // namespace book
