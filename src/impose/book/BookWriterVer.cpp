// The vertical book writer: every sheet side one output page of W + 2m by
// S + 2m points, the lower page below the spine, the upper page above it.
#include "impose/book/BookWriter.h"

#include "app/Module1_units.h"
#include "app/Module1_yield.h"
#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"

#include <QFileInfo>

namespace book {

VerGeometry verGeometry(const CentrePinOptions& o, double pageW, double pageH, int sections)
{
    VerGeometry g;
    g.W = pageW;
    g.H = pageH;
    g.B = points(o.bleed);
    g.Hh = o.centre_bleed ? pageH - g.B : pageH;
    g.S = 2 * g.Hh;
    g.E = points(o.extra);
    g.M = o.cut_marks ? 11.0 : 0.0;
    if (g.E > g.M)
        g.M = g.E;
    g.T = points(o.thick);
    g.Q = o.sec_mark && sections >= 1 ? pageW / sections : 0.0;
    g.L = num::val(Module1::mm(1));
    return g;
}

// Shift mode moves both pages towards the spine by the creep; scale mode keeps
// their spine edges and shortens them by it.
VerPlacement lowerPage(const VerGeometry& g, double creep, bool scale)
{
    const double shift = scale ? 0 : creep;
    const double squeeze = scale ? creep : 0;
    return {shift + squeeze, g.H - squeeze};
}

VerPlacement upperPage(const VerGeometry& g, double creep, bool scale, bool centreBleed)
{
    const double shift = scale ? 0 : creep;
    const double squeeze = scale ? creep : 0;
    return {-shift - (centreBleed ? g.B : 0), g.H - squeeze};
}

namespace {

void placeClipped(PdfEngine& pdf, int t, const VerGeometry& g, const VerPlacement& p)
{
    pdf.Rectangle(0, 0, g.W, g.Hh, 10);
    pdf.ClipPath(1, 10);
    pdf.PlaceTemplateEx(t, 0, p.y, g.W, p.h);
}

} // namespace

BookRun write_pdf_ver(const CentrePinOptions& o, PdfEngine& pdf, const CaptionHook& caption)
{
    BookRun run;
    auto say = [&caption](const QString& text) {
        if (caption)
            caption(text);
    };

    SectionPlan plan;
    std::vector<int> rotation;
    if (!planBook(o, pdf, caption, run, plan, rotation))
        return run;
    run.ipage = verticalSpreads(plan.sections, run.p_p);

    // An earlier output stays until the new one is complete: CloseFile
    // replaces it in one step.
    run.pdf_out = outputPath(o.pdf_in);
    const QString outName = QFileInfo(run.pdf_out).fileName();
    if (!pdf.CreateNewPDF(run.pdf_out)) {
        ui::dialogs().message("Unable to create " + outName + ".");
        return run;
    }
    pdf.SetGStateFlags(1024, false);

    const VerGeometry g = verGeometry(o, run.p_w[1], run.p_h[1], int(plan.sections.size()));
    const QString description = descriptionText(o.desc, o.pdf_in);
    double marker = 0;
    int entry = 0;
    say("Laying out pages.");

    forEachSide(plan.sections, run.p_p, false, [&](const SheetSide& side) {
        ++entry;
        // The odd slot of a left-bound pair lies on the right: here below the spine.
        const int lower = side.right;
        const int upper = side.left;
        appendSide(pdf, g.W, g.S, g.M);
        // Creep grows by one step per sheet inwards, from 0 on a section's outer sheet.
        const double creep = creepOf(side.side, g.T);

        if (lower > 0) {
            const int t = pageTemplate(pdf, lower, rotation[size_t(lower)]);
            if (t >= 0) {
                pdf.SaveGraphicState();
                placeClipped(pdf, t, g, lowerPage(g, creep, o.creep_scale));
                pdf.RestoreGraphicState();
            }
        }
        if (upper > 0) {
            const int t = pageTemplate(pdf, upper, rotation[size_t(upper)]);
            if (t >= 0) {
                pdf.SaveGraphicState();
                pdf.TranslateCoords(0, g.S / 2);
                if (entry == 1 && o.last_rotate) {
                    // The first section's last page, upside down with its foot
                    // along the top of the spread.
                    pdf.RotateCoords(180, g.W, g.Hh);
                    placeClipped(pdf, t, g, {0, g.H - (o.creep_scale ? creep : 0)});
                } else {
                    placeClipped(pdf, t, g, upperPage(g, creep, o.creep_scale, o.centre_bleed));
                }
                pdf.RestoreGraphicState();
            }
        }
        drawVerSideMarks(pdf, g, o, description, side, marker);
        Module1::yield_pass();
    });

    say("Writing imposed PDF");
    const bool written = pdf.CloseFile();
    pdf.FreePDF();
    if (!written) {
        ui::dialogs().message("Unable to write " + outName + ".");
        return run;
    }
    run.ok = true;
    run.warnings = pdf.TakeNotes();
    return run;
}

} // namespace book
