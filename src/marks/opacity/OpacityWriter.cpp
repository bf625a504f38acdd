#include "marks/opacity/OpacityWriter.h"

#include "app/Numbers.h"
#include "controls/PageRangeText.h"
#include "window_kit/DisplayedSize.h"
#include "window_kit/PdfIntake.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

namespace page_opacity {

QString outputName(const QString& input)
{
    const QFileInfo fi(input);
    return QDir(fi.absolutePath()).filePath(fi.completeBaseName() + QStringLiteral("_opacity.pdf"));
}

OpacityResult write_pdf(const OpacityOptions& o, PdfEngine& engine, const QString& input,
                        const OpacityHooks& hooks)
{
    auto caption = [&](const char* text) {
        if (hooks.caption)
            hooks.caption(QString::fromLatin1(text));
    };
    OpacityResult r;
    r.pdf_out = outputName(input);
    caption("Reading PDF");
    engine.TakeNotes(); // notes of earlier work are not this run's
    engine.CreateNewPDF(r.pdf_out);
    const int n = window_kit::openPages(engine, input, r.message);
    if (n == 0) {
        engine.FreePDF();
        return r;
    }
    // Every page is drawn at its size.
    r.message = window_kit::unsizedPagesRefusal(engine, input, 1, n);
    if (!r.message.isEmpty()) {
        engine.FreePDF();
        return r;
    }
    const QString list = pagerange::expand(o.pageRange, n, pagerange::Flavour::Full);
    if (hooks.progress)
        hooks.progress(0, n);
    caption("Applying Opacity");

    ExtGState gs;
    gs.FillAlpha = num::val(o.fillText) / 100.0;
    gs.StrokeAlpha = num::val(o.strokeText) / 100.0;
    const int state = engine.CreateExtGState(gs);

    for (int p = 1; p <= n; ++p) {
        if (hooks.progress)
            hooks.progress(p, n);
        const bool chosen = o.allPages
                            || list.contains(QLatin1Char(',') + QString::number(p) + QLatin1Char(','));
        int tpl = engine.ImportPage(p);
        const std::optional<PdfRect> media = engine.GetInBBox(p, 4);
        const std::optional<PdfRect> crop = engine.GetInBBox(p, 2);
        const int turn = engine.GetInOrientation(p);
        double w = crop ? crop->Right - crop->Left : 0;
        double h = crop ? crop->Top - crop->Bottom : 0;
        if (w < 1) {
            w = media ? media->Right - media->Left : 0;
            h = media ? media->Top - media->Bottom : 0;
        }
        if (turn == 90 || turn == 270 || turn == -90 || turn == -270)
            std::swap(w, h);
        engine.Append();
        engine.SetPageWidth(w);
        engine.SetPageHeight(h);
        if (chosen) {
            engine.SaveGraphicState();
            engine.SetExtGState(state);
        }
        if (turn > 0)
            tpl = engine.RotateTemplate(tpl, turn, false);
        engine.PlaceTemplateEx(tpl, 0, 0, w, h);
        if (chosen)
            engine.RestoreGraphicState();
    }
    caption("Writing PDF with opacity.");
    r.written = engine.CloseFile();
    engine.FreePDF();
    if (r.written)
        r.notes = engine.TakeNotes();
    else
        r.message = QStringLiteral("Unable to write ") + QFileInfo(r.pdf_out).fileName();
    return r;
}

} // namespace page_opacity
