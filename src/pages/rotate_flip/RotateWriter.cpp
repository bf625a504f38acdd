#include "pages/rotate_flip/RotateWriter.h"

#include "window_kit/DisplayedSize.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/pdf/PdfTypes.h"

namespace page_rotate {


int turnedOrientation(int own, int angle)
{
    const int sum = own + angle;
    return sum > 360 ? sum - 360 : sum;
}

bool turns(Orientation only, double W, double H)
{
    switch (only) {
    case Landscape:
        return H > W;
    case Portrait:
        return W > H;
    default:
        return true;
    }
}

pages::WriteResult write_rotate(const RotateOptions& opt, PdfEngine& pdf, const QString& pdfIn,
                                const pages::WriterHooks& hooks)
{
    pages::WriteResult r;
    r.pdf_out = pages::outputBeside(pdfIn, QStringLiteral("_rotated.pdf"));
    const int count = pages::openInput(pdf, pdfIn, r);
    if (count == 0)
        return r;
    pdf.CreateNewPDF(r.pdf_out);
    const pages::PageChoice chosen(opt.allPages, opt.ex_pages, count);
    hooks.say(QStringLiteral("Rotating PDF pages"));
    r.pages = pdf.ImportPDFFile(1, 1.0, 1.0);
    if (r.pages < 0) { // a page that cannot be copied: the engine names it
        r.pages = 0;
        r.message = pdf.LastError().text;
        pdf.FreePDF();
        return r;
    }
    for (int i = 1; i <= r.pages; ++i) {
        hooks.at(i, count);
        if (!chosen(i) || !pdf.EditPage(i))
            continue;
        const window_kit::DisplayedSize s = window_kit::displayedSize(pdf, i);
        if (turns(opt.only, s.w, s.h))
            pdf.SetOrientation(turnedOrientation(s.rotation, opt.angle));
        pdf.EndPage();
    }
    hooks.say(QStringLiteral("Writing rotated PDF"));
    pages::finishOutput(pdf, r);
    return r;
}

pages::WriteResult write_flip(const RotateOptions& opt, PdfEngine& pdf, const QString& pdfIn,
                              const pages::WriterHooks& hooks)
{
    pages::WriteResult r;
    PdfMatrix mirror;
    r.pdf_out = pages::outputBeside(pdfIn, QStringLiteral("_flipped.pdf"));
    const int count = pages::openSizedInput(pdf, pdfIn, r);
    if (count == 0)
        return r;
    pdf.CreateNewPDF(r.pdf_out);
    const pages::PageChoice chosen(opt.allPages, opt.ex_pages, count);
    hooks.say(QStringLiteral("Rotating PDF pages"));
    for (int i = 1; i <= count; ++i) {
        hooks.at(i, count);
        const int tpl = pdf.ImportPage(i);
        const window_kit::DisplayedSize s = window_kit::displayedSize(pdf, i);
        pdf.Append();
        pdf.SetColorSpace(1);
        pdf.SetPageWidth(s.w);
        pdf.SetPageHeight(s.h);
        if (chosen(i)) {
            if (opt.horizontal)
                mirror.SetValues(-1, 0, 0, 1, s.w, 0);
            else
                mirror.SetValues(1, 0, 0, -1, 0, s.h);
            pdf.SaveGraphicState();
            pdf.SetMatrix(mirror);
            pdf.PlaceTemplateEx(tpl, 0, 0, s.w, s.h);
            pdf.RestoreGraphicState();
        } else {
            pdf.PlaceTemplateEx(tpl, 0, 0, s.w, s.h);
        }
        ++r.pages;
    }
    hooks.say(QStringLiteral("Writing Flipped PDF"));
    pages::finishOutput(pdf, r);
    return r;
}

} // namespace page_rotate
