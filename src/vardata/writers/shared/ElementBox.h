// What the writers of boxed elements (rectangles, circles, lines, ticks)
// share besides the frame: how the alignment code pins a w x h box to its
// anchor, the placement of a copy, the row text that widens a box, the
// transparency of a copy, and a gradient painted inside the box's outline.
//
// ALIGNMENT
// The first letter of the code, L, C or R, puts the anchor on the box's left
// edge, middle or right edge; the rest of the code from its second letter,
// compared whole, B, C or T on its bottom edge, middle or top edge (letter
// case ignored, nothing trimmed; "LBX" has the rest "BX"). Anything else
// gives the writer's fallback for that direction. Each writer reads its
// gradient's axis and centre from the same fractions it places the box by,
// so a gradient always lies on the drawn shape, whatever the code.
//
// GRADIENT STYLE
// The fill field of the colour cell begins with "Linear" (case ignored); it
// is cut at "%" into items read by position, an item's value being the text
// between its first and second "@": 0 linear ("1" linear, else radial),
// 3 direction ("0", "90", "180", "270") or radius factor, 4 the stops
// ("colour*location" joined by "$"), 6 outline colour or "None", 8 fill and
// 9 outline opacity in percent, 10 overprint ("1" on). A gradient style with
// fewer items than a writer reads is logged "Invalid gradient" and that copy
// is skipped.
#pragma once

#include "marks/shared/GradientGeometry.h"
#include "marks/shared/GradientStops.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class PdfEngine;

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

// Fractions of a box: h of its width from the left edge, k of its height
// from the bottom edge.
struct BoxFractions
{
    double h = 0, k = 0;
};

// The fractions the alignment code puts on the anchor (rules above).
BoxFractions boxAlignment(const QString& code, BoxFractions fallback);

// TranslateCoords to the anchor, RotateCoords by `angle` degrees about it
// (also for 0), then one shift across and one up at most, so that the point
// of the w x h box at `origin` becomes the origin of the drawing while the
// point at `align` lies on the anchor. origin (0, 0): drawing from the box's
// lower-left corner; (0.5, 0.5): from its middle.
void placeBox(PdfEngine& e, double x, double y, double angle, double w, double h, BoxFractions align,
              BoxFractions origin = {});

// The style number of a row text's style word: "Normal" 1280, "Bold"
// 734003200, "Italic" 1, anything else 0 (case ignored).
uint32_t rowTextStyle(const QString& word);

// The width of the row's text (cell 7, substituted and evaluated), in the
// font of cell 8 ("name*style") at the size of cell 9's first field; the
// font is set on the engine and stays current. Call it only for a non-empty
// cell 7.
double rowTextWidth(run::WriterContext& ctx);

// One new ExtGState made current: opacities are the leading numbers of the
// percent texts / 100, passed unclamped (an empty text is 0, invisible);
// with `overprint` given, fill and stroke overprint and overprint mode are 1
// for exactly "1" and 0 otherwise; without it they are left unset.
void setTransparency(PdfEngine& e, const QString& fillPercent, const QString& strokePercent,
                     const std::optional<QString>& overprint = std::nullopt);

// The copies of the row's frame (Frame.h, signed steps), each painted by
// `gradient` with the fill field when that field is a gradient
// style, else by `solid`.
void forEachPaintedCopy(run::WriterContext& ctx,
                        const std::function<void(const QString& fill, double x, double y)>& gradient,
                        const std::function<void(double x, double y)>& solid);

// The items of a gradient style; none, with "Invalid gradient" in
// the log, when it holds fewer than `needed`.
std::optional<QStringList> gradientItems(run::WriterContext& ctx, const QString& fillField, int needed);

// The value of item i.
QString itemValue(const QStringList& items, int i);

// Whether the style is linear (item 0 exactly "1").
bool isLinear(const QStringList& items);

// The linear axis of the box: along its width for the directions "0" and
// "180", else across its height through the anchor.
gradient::Axis linearAxis(const QStringList& items, const gradient::PlacedBox& box, BoxFractions align);

// The axial segments of the stops (item 4) along `axis`, walked by the
// direction (item 3); none for a direction that is not one of the four.
std::vector<int> linearShadings(PdfEngine& e, const QStringList& items, const gradient::Axis& axis);

// The rings of the stops about the middle of the box, from `radius` inward.
std::vector<int> radialShadings(PdfEngine& e, const QStringList& items, const gradient::PlacedBox& box,
                                BoxFractions align, double radius, gradient::Extend extend);

// The radius factor of item 3: its leading number, 1 when it has none.
double radiusFactor(const QStringList& items);

// Makes the current path the clip (non-zero winding): with an outline colour
// in item 6 (anything but "None") the stroke colour is set to its four
// numbers and the path painted with `modeWithOutline` first, otherwise with
// `modeWithout`.
void clipToOutline(PdfEngine& e, const QStringList& items, int modeWithOutline, int modeWithout);

// Paints the shadings inside the clip, in order.
void applyShadings(PdfEngine& e, const std::vector<int>& shadings);

} // namespace vardata::writers
