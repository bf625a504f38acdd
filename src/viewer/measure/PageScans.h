// Scans of the page picture around a start pixel: the run of whole columns
// and rows of one colour ("White Space") and the extent of the content
// ("Color Space"). Pure functions on a QImage.
#pragma once

#include <QImage>
#include <QPointF>

namespace measure {

// Widths in picture pixels, each side cut towards zero before they are added:
// x is the width of the band through the start column, y its height. The
// start (xs, ys) is a picture position from the top-left corner; it is
// brought inside the picture first.
struct Span
{
    double x = 0, y = 0;
};

// Columns and rows whose every pixel equals `reference` (ARGB compared whole).
Span whiteSpace(const QImage& picture, double xs, double ys, QRgb reference);

// Horizontally the run of columns holding a non-white pixel through the start;
// vertically from the highest content row at or above the start row to the
// lowest at or below it (white: opaque 255, 255, 255).
Span colorSpace(const QImage& picture, double xs, double ys);

} // namespace measure
