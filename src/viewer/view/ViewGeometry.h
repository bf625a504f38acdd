// Geometry of the page viewer: displayed page sizes, render sizes, fitting
// the canvas, zoom ranges and the visible part of the picture. Pure.
#pragma once

#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

struct PdfRect;

namespace viewer {

// Largest side of a rendered page picture, in pixels.
inline constexpr int kMaxPictureSide = 20000;

// The page as displayed, in points: its visible box (the crop box cut to the
// media box, see visibleBox; 0 x 0 without a usable media box); quarter turns
// exchange width and height.
QSizeF displayedSize(const std::optional<PdfRect>& media, const std::optional<PdfRect>& crop,
                     int rotation);

// Picture size at `res` pixels per inch, each side cut towards zero; an empty
// size when the resolution is not positive or a side would be below 1 or
// above kMaxPictureSide pixels.
QSize renderSize(const QSizeF& points, double res);

// The message refusing a resolution for which renderSize gives no picture.
QString refusedResolutionText();

// The canvas size for a W x H picture inside a box of maxW x maxH pixels
// (unrounded; the canvas takes the whole parts).
QSizeF fitCanvas(double W, double H, double maxW, double maxH);

// Half the range of a scroll bar over a side of `side` pixels at zoom z.
int scrollHalfRange(double side, double z);

// The part of a W x H picture shown at zoom z around the centre (cx, cy).
QRectF visiblePart(double W, double H, double cx, double cy, double z);

} // namespace viewer
