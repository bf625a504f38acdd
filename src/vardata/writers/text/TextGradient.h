// Text painted with a gradient: the gradient style of a colour
// cell's fill field ("linear@..%radial@..%ang_menu@..%ang_rad@..%
// gradient_box@..%text_col@..%stroke_col@..%stroke_width@..%fill_opacity@..%
// stroke_opacity@..%over_print@..", items read by position, each the text
// after its first "@"), the gradient's geometry on one line, its shadings
// (the shared stop chain, GradientStops.h) and the line's clip state.
//
// GEOMETRY (page points, the system in force when the shadings are made)
// Direction "0" or "180": along the baseline over the line width, starting
// at the anchor ("L", and any letter but "C" and "R"), centred on it ("C") or
// ending at it ("R"), turned by the angle. Any other direction: across the
// line over one font size, from the descent below the baseline up. Linear
// stops are walked forward for "0" and "90", reversed for "180" and "270"
// (none for any other text); only the first segment of "0" extends. Radial:
// rings round the line's middle from W/2 down, never extended.
#pragma once

#include "vardata/writers/shared/ColourForm.h"

#include <QString>
#include <QStringList>

#include <vector>

class PdfEngine;

namespace vardata::writers {

// The items of a gradient fill field (ColourForm.h tells the form); usable
// with at least kGradientItems items (the writers log "Invalid gradient" for
// a shorter one).
struct GradientSpec
{
    QStringList items;
    explicit GradientSpec(const QString& fill) : items(fill.split(QLatin1Char('%'))) {}
    bool usable() const { return items.size() >= kGradientItems; }
    QString value(int position) const;
};

// The placed line the gradient covers: its anchor on the line's baseline
// (after any vertical offset), the alignment letter, angle, width and size.
struct GradientLine
{
    double x = 0, y = 0;
    QChar align;
    double angle = 0;
    double width = 0;
    double size = 0;
};

// The line's shadings in the coordinates in force (made before the line's
// own translation and rotation). GetDescent is read from the active font for
// a gradient across the line.
std::vector<int> lineShadings(PdfEngine& engine, const GradientSpec& spec, const GradientLine& line);

// The clip state of a gradient line: the outline colour of item 6 and text
// draw mode 5 (stroked and clipped), or mode 7 (clip only) when it is
// "None"; then fill and outline opacity of items 8 and 9 in a new extended
// graphics state. No line width, no overprint.
void gradientClip(PdfEngine& engine, const GradientSpec& spec);

} // namespace vardata::writers
