#include "window_kit/DisplayedSize.h"

#include "platform/pdf/PdfEngine.h"
#include "platform/pdf/PdfTypes.h"

#include <QFileInfo>

#include <utility>

namespace window_kit {

DisplayedSize displayedSize(const PdfEngine& pdf, int page)
{
    DisplayedSize s;
    if (const auto box = visibleBox(pdf.GetInBBox(page, 2), pdf.GetInBBox(page, 4))) {
        s.w = box->width();
        s.h = box->height();
    }
    s.rotation = pdf.GetInOrientation(page);
    if (s.rotation == 90 || s.rotation == 270 || s.rotation == -90 || s.rotation == -270)
        std::swap(s.w, s.h);
    return s;
}

QString unsizedPageText(int page, const QString& pdfIn)
{
    return QStringLiteral("Page ") + QString::number(page) + QStringLiteral(" of ") +
           QFileInfo(pdfIn).fileName() + QStringLiteral(" has no size.");
}

QString unsizedPagesRefusal(const PdfEngine& pdf, const QString& pdfIn, int first, int last)
{
    for (int p = first; p <= last; ++p) {
        const DisplayedSize s = displayedSize(pdf, p);
        if (!(s.w > 0 && s.h > 0))
            return unsizedPageText(p, pdfIn);
    }
    return {};
}

} // namespace window_kit
