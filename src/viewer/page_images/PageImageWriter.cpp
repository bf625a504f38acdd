#include "viewer/page_images/PageImageWriter.h"

#include "platform/pdf/PdfEngine.h"
#include "window_kit/PdfIntake.h"
#include "viewer/view/ViewGeometry.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace page_images {

QString imageName(const QString& pdfFileName, int page, int pageCount)
{
    const qsizetype at = pdfFileName.indexOf(QStringLiteral(".pdf"), 0, Qt::CaseInsensitive);
    const QString base = at >= 0 ? pdfFileName.left(at) : pdfFileName;
    const int digits = int(QString::number(std::max(pageCount, 1)).size());
    return base + QLatin1Char('_') + QStringLiteral("%1").arg(page, digits, 10, QLatin1Char('0'))
           + QStringLiteral(".jpg");
}

QString defaultFolder(const QString& pdf)
{
    const QFileInfo f(pdf);
    return f.dir().filePath(QStringLiteral("JPEGS from ") + f.completeBaseName());
}

int pixelFormat(int row)
{
    switch (row) {
    case 0:
        return 2;
    case 1:
        return 9;
    case 2:
        return 1;
    default:
        return 0;
    }
}

double largestSide(PdfEngine& e, const QString& pdf)
{
    double side = 0;
    if (e.OpenImportFile(pdf, 0, QString()) < 0)
        return 0;
    const int n = e.GetInPageCount();
    for (int p = 1; p <= n; ++p) {
        const QSizeF s = viewer::displayedSize(e.GetInBBox(p, 4), e.GetInBBox(p, 2), e.GetInOrientation(p));
        side = std::max({side, s.width(), s.height()});
    }
    e.CloseImportFile();
    return side;
}

Result write_pdf(PdfEngine& e, const QString& pdf, const Options& opt, const Hooks& hooks)
{
    Result r;
    e.TakeNotes(); // notes of earlier work are not this run's
    {
        window_kit::ScratchDocument rendered(e);
        const int n = window_kit::openPages(e, pdf, r.refusal);
        r.pageCount = n;
        // The expansion ",3,5,6," read once, not searched for every page.
        std::vector<bool> chosen(size_t(n) + 1, false);
        const QString expansion = opt.pages ? opt.pages(n) : QString();
        for (const QStringView number : QStringView(expansion).split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (const int i = number.toInt(); i >= 1 && i <= n)
                chosen[size_t(i)] = true;
        const QString name = QFileInfo(pdf).fileName();
        // The pages are taken in once: the document does not change between
        // renderings, so it is prepared for rendering once.
        const bool imported = n > 0 && opt.pixFmt != 0 && e.ImportPDFFile(1, 1.0, 1.0) >= 0 && e.GetPageCount() == n;
        for (int i = 1; i <= n; ++i) {
            if (hooks.progress)
                hooks.progress(i, n);
            if (!chosen[size_t(i)])
                continue;
            const QString out = QDir(opt.folder).filePath(imageName(name, i, n));
            if (imported && e.RenderPageToImage(i, out, opt.dpi, 0, 0, 0, opt.pixFmt, 0, 1)) {
                ++r.written;
                r.lastImage = out;
            } else if (opt.pixFmt != 0 && hooks.message) {
                hooks.message(QStringLiteral("Page ") + QString::number(i) + QStringLiteral(" Error"));
            }
        }
    }
    if (r.written > 0)
        r.notes = e.TakeNotes();
    return r;
}

} // namespace page_images
