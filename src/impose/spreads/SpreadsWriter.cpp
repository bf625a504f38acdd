#include "impose/spreads/SpreadsWriter.h"

#include "window_kit/DisplayedSize.h"
#include "window_kit/EngineScope.h"
#include "window_kit/PdfIntake.h"
#include "impose/spreads/SpreadsOrder.h"
#include "app/Module1.h"
#include "app/Module1_draw.h"
#include "app/Module1_yield.h"
#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace spreads {

QString perfectPath(const QString& pdfIn)
{
    const QFileInfo info(pdfIn);
    QString name = info.fileName();
    if (const qsizetype dot = name.indexOf(QLatin1String(".pdf"), 0, Qt::CaseInsensitive); dot >= 0)
        name.truncate(dot);
    return info.dir().filePath(name + QStringLiteral("_perfect.pdf"));
}

SpreadsResult split_spreads(const SpreadsOptions& o, PdfEngine& pdf, const SpreadsHooks& hooks)
{
    SpreadsResult r;
    auto caption = [&hooks](const QString& text) {
        if (hooks.caption)
            hooks.caption(text);
    };
    auto progress = [&hooks](int value, int maximum) {
        if (hooks.progress)
            hooks.progress(value, maximum);
    };
    auto refuse = [&](const QString& message) {
        r.message = message;
        progress(0, 0);
        return r;
    };

    r.pdf_out = perfectPath(o.pdf_in);
    const QString inName = QFileInfo(o.pdf_in).fileName();
    pdf.TakeNotes(); // notes of earlier work are not this run's
    QString refusal;
    const int n = window_kit::openPages(pdf, o.pdf_in, refusal);
    if (n == 0)
        return refuse(refusal);

    r.p_w.assign(1, 0);
    r.p_h.assign(1, 0);
    r.p_r.assign(1, 0);
    caption(QStringLiteral("Reading page sizes."));
    progress(0, n);
    double W = 0, H = 0;
    for (int i = 1; i <= n; ++i) {
        const window_kit::DisplayedSize s = window_kit::displayedSize(pdf, i);
        if (!(s.w > 0 && s.h > 0))
            return refuse(window_kit::unsizedPageText(i, o.pdf_in));
        if (i > 1
            && (std::abs(s.w - r.p_w[1]) > Module1::size_tol
                || std::abs(s.h - r.p_h[1]) > Module1::size_tol))
            return refuse(QStringLiteral("Cannot impose files with different page sizes. Use "
                                         "Resize module to make all pages the same size."));
        r.p_w.push_back(s.w);
        r.p_h.push_back(s.h);
        r.p_r.push_back(s.rotation);
        W = s.w;
        H = s.h;
        Module1::yield_pass();
    }

    if (o.saddle) {
        r.ipage = orderList({2.0 * n}, o.horizontal);
    } else {
        // No page may lie on a spread the file does not have; a breakup that
        // covers fewer spreads than the file holds writes the pages it covers.
        const Breakup b = readBreakup(o.ex_pages, size_t(2) * size_t(n));
        if (!b.error.isEmpty())
            return refuse(b.error);
        r.ipage = orderList(b.sections, o.horizontal);
        if (b.tooMany || r.ipage.empty() || r.ipage.size() > size_t(2) * size_t(n))
            return refuse(QStringLiteral("The Section Breakup does not fit ") + inName
                          + QStringLiteral(": its sections hold ") + num::plain(b.pages, 2)
                          + QStringLiteral(" pages, the file has ") + QString::number(n)
                          + QStringLiteral(" spreads (") + QString::number(2 * n)
                          + QStringLiteral(" pages)."));
    }
    const int N = int(r.ipage.size());
    const std::vector<Half> halves = pageHalves(r.ipage);

    pdf.CreateNewPDF(r.pdf_out);
    const window_kit::EngineScope scope(pdf);
    caption(QStringLiteral("Ordering pages."));
    progress(0, N);
    for (int k = 1; k <= N; ++k) {
        const Half& half = halves[size_t(k)];
        progress(k, N);
        pdf.Append();
        pdf.SetColorSpace(1);
        pdf.SetPageWidth(o.horizontal ? W / 2 : W);
        pdf.SetPageHeight(o.horizontal ? H : H / 2);
        if (half.spread < 1 || half.spread > n) {
            Module1::yield_pass();
            continue;
        }
        int t = pdf.ImportPage(half.spread);
        if (const int rot = r.p_r[size_t(half.spread)]; rot > 0 && t >= 0)
            t = pdf.RotateTemplate(t, rot, false);
        pdf.SaveGraphicState();
        pdf.Rectangle(0, 0, W, H, 10);
        pdf.ClipPath(1, 10);
        if (!half.second) {
            pdf.PlaceTemplateEx(t, 0, 0, W, H);
        } else if (o.horizontal) {
            pdf.PlaceTemplateEx(t, -W / 2, 0, W, H);
        } else {
            if (half.spread == 1 && o.last_rotate)
                Module1::page_rotate(180, W, H / 2);
            pdf.PlaceTemplateEx(t, 0, -H / 2, W, H);
        }
        pdf.RestoreGraphicState();
        Module1::yield_pass();
    }

    caption(QStringLiteral("Writing imposed PDF"));
    const bool closed = pdf.CloseFile();
    pdf.FreePDF();
    progress(0, 0);
    if (!closed)
        return refuse(QStringLiteral("Unable to write ")
                      + QFileInfo(r.pdf_out).fileName() + QLatin1Char('.'));
    r.written = true;
    r.notes = pdf.TakeNotes();
    return r;
}

} // namespace spreads
