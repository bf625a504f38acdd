// The template page size rule of a variable-data run: a page's width and
// height in points are those of its crop box, or of its media box when the
// crop box is missing or narrower than 1 point (only the width is tested),
// exchanged for an orientation of 90, -90, 270 or -270. Pure.
#pragma once

#include "platform/pdf/PdfTypes.h"

#include <QSizeF>

#include <optional>

namespace vardata::run {

// None when the media box is needed and missing.
std::optional<QSizeF> templatePageSize(const std::optional<PdfRect>& media,
                                       const std::optional<PdfRect>& crop, int orientation);

} // namespace vardata::run
