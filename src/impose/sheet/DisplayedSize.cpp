#include "impose/sheet/DisplayedSize.h"

#include "platform/pdf/PdfEngine.h"

#include <utility>

namespace impose {

DisplayedSize displayedSize(const PdfEngine& pdf, int page)
{
    DisplayedSize s;
    if (const auto crop = pdf.GetInBBox(page, 2)) {
        s.w = crop->width();
        s.h = crop->height();
    }
    if (s.w < 1) {
        s.w = s.h = 0;
        if (const auto media = pdf.GetInBBox(page, 4)) {
            s.w = media->width();
            s.h = media->height();
        }
    }
    s.rotation = pdf.GetInOrientation(page);
    if (s.rotation == 90 || s.rotation == 270 || s.rotation == -90 || s.rotation == -270)
        std::swap(s.w, s.h);
    return s;
}

} // namespace impose
