// The arithmetic of the CMYK values dialog, free of widgets. Inks are
// percentages (0 = no ink, 100 = full ink); colour texts hold fractions.
#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace cmykmath {

using Inks = std::array<double, 4>; // cyan, magenta, yellow, black in per cent

// The inks of a colour text ("0 .5 1 0"): each blank-separated item by its
// numeric value times 100; missing or non-numeric items give 0.
Inks fromColorText(const QString& text);

// A percentage as the field shows it: at most seven significant digits, no
// point for whole numbers (50, 29, 12.5).
QString percentText(double percent);

// The colour text the dialog stores: each ink, kept within 0..100, rounded to
// a whole per cent and written "0", "1" or a point and two digits (".05"),
// in the order cyan, magenta, yellow, black, joined by single blanks.
QString colorText(const Inks& inks);

// The indicative screen colour: whole parts of the inks, each component
// 255 - round(2.55 * (ink + black)) kept within 0..255.
QColor swatch(const Inks& inks);

// Whole percentages of a screen colour (alpha ignored): black from the
// brightest component, the others relative to it; rounded down.
std::array<int, 4> fromScreenColor(int red, int green, int blue);

} // namespace cmykmath
