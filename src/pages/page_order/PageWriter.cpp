#include "pages/page_order/PageWriter.h"

#include "pages/page_order/PageOrder.h"
#include "platform/pdf/PdfEngine.h"
#include "window_kit/PdfIntake.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace page_order {

namespace {

template <class F, class... A> void call(const F& f, A&&... args)
{
    if (f)
        f(std::forward<A>(args)...);
}

QString besideInput(const QString& pdfIn, const QString& suffix)
{
    const QFileInfo in(pdfIn);
    return in.dir().filePath(PdfEngine::NameWithoutExtension(in.fileName()) + suffix
                             + QStringLiteral(".pdf"));
}

} // namespace

bool openInput(PdfEngine& pdf, const QString& pdfIn, const PageHooks& hooks)
{
    pdf.TakeNotes(); // notes of earlier work are not this run's
    QString refusal;
    if (window_kit::openPages(pdf, pdfIn, refusal) > 0)
        return true;
    call(hooks.message, refusal);
    return false;
}

void passNotes(PdfEngine& pdf, const PageHooks& hooks)
{
    const QStringList notes = pdf.TakeNotes();
    if (!notes.isEmpty())
        call(hooks.notes, notes);
}

namespace {

QString workingCaption(QChar code, bool centrePin)
{
    switch (code.unicode()) {
    case 's':
        return centrePin ? QStringLiteral("Reordering pages for Centre Pin binding")
                         : QStringLiteral("Extracting Selected pages");
    case 'e': return QStringLiteral("Extracting Even pages");
    case 'o': return QStringLiteral("Extracting Odd pages");
    case 'r': return QStringLiteral("Reversing Page order");
    case 'i': return QStringLiteral("Interleaving pages");
    case 'd': return QStringLiteral("Deleting Selected pages");
    case 'c': return QStringLiteral("Re-ordering pages in calendar format");
    default: return {};
    }
}

} // namespace

QString selectionSuffix(QChar code, const QString& cpin)
{
    switch (code.unicode()) {
    case 's': return cpin.isEmpty() ? QStringLiteral("_Selected") : QLatin1Char('_') + cpin;
    case 'e': return QStringLiteral("_Even");
    case 'o': return QStringLiteral("_Odd");
    case 'r': return QStringLiteral("_Reverse");
    case 'i': return QStringLiteral("_Interleave");
    case 'd': return QStringLiteral("_Deleted");
    case 'c': return QStringLiteral("_Calendar");
    default: return {};
    }
}

SelectResult write_selection(QChar code, const PageOptions& opt, PdfEngine& pdf,
                             const QString& pdfIn, const PageHooks& hooks)
{
    SelectResult r;
    call(hooks.caption, QStringLiteral("Reading PDF"));
    if (pdfIn.isEmpty() || !openInput(pdf, pdfIn, hooks))
        return r;
    const int n = pdf.GetInPageCount();
    const QString name = QFileInfo(pdfIn).fileName();
    call(hooks.showFile, name);
    const Order order = pageOrder(code, opt, n);
    r.cpin = order.cpin;
    r.pdf_out = besideInput(pdfIn, selectionSuffix(code, order.cpin));
    call(hooks.caption, workingCaption(code, !order.cpin.isEmpty()));
    if (!order.error.isEmpty()) {
        call(hooks.message, order.error);
        return r;
    }
    const bool deleting = code == QLatin1Char('d');
    if (order.pages.isEmpty() && !deleting) {
        call(hooks.message, QStringLiteral("No pages to write for ") + name + QLatin1Char('.'));
        return r;
    }
    for (int p : order.pages)
        if (p < 1 || p > n) {
            call(hooks.message, QStringLiteral("Invalid page numbers."));
            return r;
        }
    if (deleting && order.pages.size() >= n) {
        call(hooks.message, QStringLiteral("Deleting these pages leaves no page in ") + name
                                + QLatin1Char('.'));
        return r;
    }
    pdf.CreateNewPDF(r.pdf_out);
    const int count = int(order.pages.size());
    call(hooks.progress, 0, std::max(0, count - 1));
    // A page that cannot be copied stops the run: nothing is written.
    auto uncopied = [&](const QString& what) {
        pdf.FreePDF();
        call(hooks.progress, -1, -1);
        call(hooks.message, QStringLiteral("Unable to copy ") + what + QLatin1Char('.'));
        return r;
    };
    if (deleting && pdf.ImportPDFFile(1, 1.0, 1.0) < 0) {
        // The engine's message names the page that cannot be copied.
        const QString why = pdf.LastError().text;
        pdf.FreePDF();
        call(hooks.progress, -1, -1);
        call(hooks.message, why.isEmpty() ? QStringLiteral("Unable to copy the pages of ") + name + QLatin1Char('.') : why);
        return r;
    }
    for (int j = 0; j < count; ++j) {
        call(hooks.progress, j, std::max(0, count - 1));
        if (deleting)
            pdf.DeletePage(order.pages[j]);
        else if (pdf.ImportPDFPage(order.pages[j], 1.0, 1.0) < 0)
            return uncopied(QStringLiteral("page ") + QString::number(order.pages[j]) +
                            QStringLiteral(" of ") + name);
    }
    r.written = pdf.CloseFile();
    pdf.FreePDF();
    if (!r.written) {
        call(hooks.message, QStringLiteral("Unable to write ") + QFileInfo(r.pdf_out).fileName()
                                + QLatin1Char('.'));
        return r;
    }
    passNotes(pdf, hooks);
    call(hooks.caption, QStringLiteral("Extract PDF"));
    call(hooks.progress, -1, -1);
    return r;
}

bool isGreyPicture(const QImage& picture)
{
    if (picture.isNull())
        return false;
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            if (r == g && g == b)
                continue;
            // CMYK 0 0 0 k is drawn as 255 - 255k times (0.8627, 0.8784, 0.8745):
            // green and blue follow from red, up to the rounding of each channel.
            const double k = (255 - r) / (255 * 0.8627);
            const double wantG = 255 - 255 * 0.8784 * k, wantB = 255 - 255 * 0.8745 * k;
            if (r <= g || std::abs(g - wantG) > 1.01 || std::abs(b - wantB) > 1.01)
                return false;
        }
    }
    return true;
}

SeparationResult separate_bw_color(PdfEngine& pdf, const QString& pdfIn, bool pairs,
                                   const PageHooks& hooks)
{
    SeparationResult r;
    const QString name = QFileInfo(pdfIn).fileName();
    call(hooks.caption, QStringLiteral("Reading ") + name);
    if (!openInput(pdf, pdfIn, hooks))
        return r;
    r.black = besideInput(pdfIn, QStringLiteral("_Black"));
    r.color = besideInput(pdfIn, QStringLiteral("_Color"));
    call(hooks.caption, QStringLiteral("Separating Black pages in ") + name);
    const int n = pdf.GetInPageCount();
    // The pages taken into one document, prepared for rendering once; each
    // page is then rendered once. A page that cannot be copied is not grey.
    QList<bool> grey(n + 1, false);
    {
        window_kit::ScratchDocument rendered(pdf);
        std::vector<int> at(size_t(n) + 1, 0);
        for (int i = 1, count = 0; i <= n; ++i)
            if (pdf.ImportPDFPage(i, 1.0, 1.0) > 0)
                at[size_t(i)] = ++count;
        for (int i = 1; i <= n; ++i) {
            call(hooks.progress, i, n);
            if (at[size_t(i)] > 0)
                grey[i] = isGreyPicture(pdf.RenderPagePicture(at[size_t(i)]));
        }
    }
    const int lastPairStart = n % 2 == 0 ? n - 1 : n - 2;
    QList<bool> colour(n + 1, false);
    for (int i = 1; i <= lastPairStart; i += 2) {
        if (pairs && !(grey[i] && grey[i + 1])) {
            colour[i] = colour[i + 1] = true;
        } else {
            colour[i] = !grey[i];
            colour[i + 1] = !grey[i + 1];
        }
    }
    if (n % 2 == 1)
        colour[n] = !grey[n];
    for (int i = 1; i <= n; ++i)
        if (colour[i])
            r.colourPages << i;

    pdf.CreateNewPDF(r.black);
    for (int i = 1; i <= n; ++i)
        if (!colour[i])
            pdf.ImportPDFPage(i, 1.0, 1.0);
    bool ok = pdf.CloseFile();
    pdf.FreePDF();
    call(hooks.progress, -1, -1);
    call(hooks.caption, QStringLiteral("Separating Color pages in ") + name);
    pdf.CreateNewPDF(r.color);
    for (int i : r.colourPages)
        pdf.ImportPDFPage(i, 1.0, 1.0);
    ok = pdf.CloseFile() && ok;
    pdf.FreePDF();
    if (!ok)
        call(hooks.message, QStringLiteral("Unable to write the separated files of ") + name
                                + QLatin1Char('.'));
    else
        passNotes(pdf, hooks);
    r.done = ok;
    return r;
}

} // namespace page_order
