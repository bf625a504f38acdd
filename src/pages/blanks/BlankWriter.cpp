#include "pages/blanks/BlankWriter.h"

#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/PageRangeText.h"
#include "window_kit/DisplayedSize.h"
#include "window_kit/PdfIntake.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace blanks {

QString blankOutputFor(const QString& pdfIn)
{
    const QFileInfo in(pdfIn);
    return in.dir().filePath(PdfEngine::NameWithoutExtension(in.fileName())
                             + QStringLiteral("_blank.pdf"));
}

long long countOf(const QString& field)
{
    const double v = num::val(field);
    if (!(v > 0))
        return 0;
    // Beyond any real count: the caller's limit refuses it.
    return v > 1e15 ? (long long)1e15 : (long long)std::floor(v);
}

namespace {

struct Blank
{
    double w = 0, h = 0;
};

void addBlanks(PdfEngine& engine, const Blank& size, long long n)
{
    for (long long k = 0; k < n; ++k) {
        engine.Append();
        engine.SetColorSpace(1);
        engine.SetPageWidth(size.w);
        engine.SetPageHeight(size.h);
        engine.SetBBox(2, 0, 0, size.w, size.h);
    }
}

bool listed(const QString& expanded, int page)
{
    return expanded.contains(QLatin1Char(',') + QString::number(page) + QLatin1Char(','));
}

} // namespace

BlankResult write_blank(const BlankOptions& opt, PdfEngine& engine, const QString& pdfIn)
{
    BlankResult r;
    r.pdf_out = blankOutputFor(pdfIn);
    const QString name = QFileInfo(pdfIn).fileName();
    engine.TakeNotes(); // notes of earlier work are not this run's
    const int N = window_kit::openPages(engine, pdfIn, r.message);
    if (N == 0)
        return r;

    // The page-count check, made whenever vpage is above 0.
    const long long groupSize = countOf(opt.vpage);
    if (num::val(opt.vpage) > 0 && groupSize > 0 && N % groupSize > 0) {
        r.message = QStringLiteral("Number of pages not multiples of ") + opt.vpage;
        r.stop = true;
        return r;
    }

    const long long front = countOf(opt.fblanks);
    const long long back = countOf(opt.lblanks);
    const long long after = countOf(opt.ablanks);
    const long long every = countOf(opt.vblanks);
    const bool afterRule = num::val(opt.ablanks) > 0;
    const bool groupRule = !afterRule && num::val(opt.vblanks) > 0;
    // A group rule without a whole page per group would import nothing and never end.
    if (groupRule && groupSize < 1) {
        r.message = QStringLiteral("Please give the number of pages after which blank pages are "
                                   "added (at least 1).");
        r.stop = true;
        return r;
    }

    QString expanded;
    long long planned = front + back;
    if (afterRule) {
        expanded = pagerange::expand(opt.pg_after, N, pagerange::Flavour::Full);
        for (int p = 1; p <= N && planned <= kMaxBlankPages; ++p)
            if (listed(expanded, p))
                planned += after;
    } else if (groupRule) {
        const long long groups = (N + groupSize - 1) / groupSize;
        planned = every > kMaxBlankPages ? kMaxBlankPages + 1 : planned + every * groups;
    }
    long long fill = 0;
    if (num::val(opt.mblanks) > 0) {
        const long long m = countOf(opt.mblanks);
        const long long rest = m > 0 ? N % m : 0;
        if (rest > 0)
            fill = m - rest;
    }
    planned += fill;
    if (planned > kMaxBlankPages) {
        r.message = QStringLiteral("Too many blank pages for ") + name + QLatin1Char('.');
        return r;
    }

    // Blank pages take the first page's size.
    if (planned > 0) {
        r.message = window_kit::unsizedPagesRefusal(engine, pdfIn, 1, 1);
        if (!r.message.isEmpty())
            return r;
    }
    const window_kit::DisplayedSize ref = window_kit::displayedSize(engine, 1);
    const Blank size{ref.w, ref.h};

    engine.CreateNewPDF(r.pdf_out);
    addBlanks(engine, size, front);
    // A page that cannot be copied stops the run: the engine's message names it.
    bool copied = true;
    if (afterRule) {
        for (int p = 1; p <= N && copied; ++p) {
            copied = engine.ImportPDFPage(p, 1.0, 1.0) >= 0;
            if (listed(expanded, p))
                addBlanks(engine, size, after);
        }
    } else if (groupRule) {
        int p = 1;
        while (p <= N && copied) {
            for (long long k = 0; k < groupSize && p <= N && copied; ++k)
                copied = engine.ImportPDFPage(p++, 1.0, 1.0) >= 0;
            addBlanks(engine, size, every);
        }
    } else {
        copied = engine.ImportPDFFile(int(front) + 1, 1.0, 1.0) >= 0;
    }
    if (!copied) {
        r.message = engine.LastError().text;
        engine.FreePDF();
        return r;
    }
    addBlanks(engine, size, back);
    addBlanks(engine, size, fill);
    r.pages = engine.GetPageCount();
    if (!engine.CloseFile()) {
        engine.FreePDF();
        r.message = QStringLiteral("Unable to write ") + QFileInfo(r.pdf_out).fileName()
                    + QLatin1Char('.');
        return r;
    }
    engine.FreePDF();
    r.written = true;
    r.notes = engine.TakeNotes();
    return r;
}

double fieldPoints(const QString& field)
{
    return num::val(Module1::points(num::val(field)));
}

BlankPdfResult write_blank_pdf(PdfEngine& engine, const QString& file, double w, double h,
                               double count)
{
    BlankPdfResult r;
    const QString name = QFileInfo(file).fileName();
    const long long pages = count > 0 ? (count > 1e15 ? (long long)1e15 : (long long)count) : 0;
    QString problem;
    if (pages < 1)
        problem = QStringLiteral("the number of pages should be at least 1.");
    else if (pages > kMaxBlankPages)
        problem = QStringLiteral("no more than %1 pages can be created.").arg(kMaxBlankPages);
    else if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h))
        problem = QStringLiteral("page width and height should be above 0.");
    if (!problem.isEmpty()) {
        r.message = QStringLiteral("Unable to create ") + name + QStringLiteral(": ") + problem;
        return r;
    }
    engine.CreateNewPDF(file);
    for (long long k = 0; k < pages; ++k) {
        engine.Append();
        engine.SetColorSpace(1);
        engine.SetPageWidth(w);
        engine.SetPageHeight(h);
    }
    r.pages = engine.GetPageCount();
    if (!engine.CloseFile()) {
        engine.FreePDF();
        r.message = QStringLiteral("Unable to write ") + name + QLatin1Char('.');
        return r;
    }
    engine.FreePDF();
    r.written = true;
    return r;
}

} // namespace blanks
