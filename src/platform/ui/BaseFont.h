// The program's own font. The fixed layouts were drawn for a Helvetica-metric
// face where a point is a pixel, so every window uses that face at fixed pixel
// sizes, whatever font, size or resolution the desktop is set to.
#pragma once

#include <QFont>

class QWidget;

namespace ui {

// The body size of the layouts, in pixels: the largest at which a line of the
// face (14 pixels high) fits the lowest boxes of the tables (14-pixel pop-ups).
constexpr int kBaseFontPixels = 12;

// The base face (Liberation Sans, else another Helvetica-metric face) at
// `pixels`, plain. Every attribute is marked as set, so a window's controls
// inherit all of it instead of taking parts of the desktop's fonts.
QFont baseFont(int pixels = kBaseFontPixels);

// Gives a window, and through inheritance all its controls, the base font.
void useBaseFont(QWidget* window);

// A control's text size as a layout table gives it: the size counts as pixels.
void setFontSize(QWidget* control, int size);

} // namespace ui
