#include "vardata/run/PageSize.h"

namespace vardata::run {

std::optional<QSizeF> templatePageSize(const std::optional<PdfRect>& media,
                                       const std::optional<PdfRect>& crop, int orientation)
{
    double w = crop ? crop->width() : 0, h = crop ? crop->height() : 0;
    if (w < 1) {
        if (!media)
            return std::nullopt;
        w = media->width();
        h = media->height();
    }
    if (orientation == 90 || orientation == -90 || orientation == 270 || orientation == -270)
        std::swap(w, h);
    return QSizeF(w, h);
}

} // namespace vardata::run
