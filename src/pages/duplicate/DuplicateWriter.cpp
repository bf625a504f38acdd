#include "pages/duplicate/DuplicateWriter.h"

#include "app/Numbers.h"
#include "window_kit/DisplayedSize.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <vector>

namespace page_duplicate {

int copiesOf(const QString& times)
{
    const double n = std::trunc(num::val(times));
    return n > kMaxCopies ? kMaxCopies : n < -kMaxCopies ? -kMaxCopies : int(n);
}

QString duplicateOutputFor(const QString& pdfIn)
{
    const QFileInfo in(pdfIn);
    QString base = in.fileName();
    const qsizetype dot = base.indexOf(QLatin1String(".pdf"), 0, Qt::CaseInsensitive);
    if (dot >= 0)
        base.truncate(dot);
    return in.dir().filePath(base + QStringLiteral("_duplicated.pdf"));
}

namespace {

enum Class { Selected, Other, Dropped };

struct Page
{
    int tpl = -1;
    window_kit::DisplayedSize size;
};

} // namespace

pages::WriteResult write_duplicate(const DuplicateOptions& opt, PdfEngine& pdf, const QString& pdfIn,
                                   const pages::WriterHooks& hooks)
{
    pages::WriteResult r;
    r.pdf_out = duplicateOutputFor(pdfIn);
    const int n = pages::openSizedInput(pdf, pdfIn, r);
    if (n == 0)
        return r;
    pdf.CreateNewPDF(r.pdf_out);
    const pages::PageChoice chosen(opt.pg_no.isEmpty(), opt.pg_no, n);
    const int N = copiesOf(opt.times);
    if (std::trunc(num::val(opt.times)) > kMaxCopies)
        hooks.warn(QStringLiteral("Warning : Times is more than %1; pages are duplicated %1 times.").arg(kMaxCopies));
    const auto classOf = [&](int p) {
        return chosen(p) ? Selected : opt.delete_others ? Dropped : Other;
    };
    std::vector<Page> imported(size_t(n) + 1);
    const auto place = [&](int p) {
        Page& pg = imported[size_t(p)];
        if (pg.tpl < 0) {
            pg.tpl = pdf.ImportPage(p);
            pg.size = window_kit::displayedSize(pdf, p);
        }
        pages::appendPlaced(pdf, pg.tpl, pg.size.w, pg.size.h, 0, 0, pg.size.w, pg.size.h);
        ++r.pages;
    };
    hooks.say(QStringLiteral("Duplicating PDF pages"));
    if (opt.page_wise) {
        for (int p = 1; p <= n; ++p) {
            hooks.at(p, n);
            const Class c = classOf(p);
            for (int k = 0; k < (c == Selected ? N : c == Other ? 1 : 0); ++k)
                place(p);
        }
        hooks.say(QStringLiteral("Writing page wise duplicated PDF"));
    } else {
        for (int run = 1; run <= N; ++run)
            for (int p = 1; p <= n; ++p) {
                const Class c = classOf(p);
                if (c == Selected || (c == Other && run == 1))
                    place(p);
            }
        hooks.say(QStringLiteral("Writing duplicated PDF"));
    }
    pages::finishOutput(pdf, r);
    return r;
}

} // namespace page_duplicate
