// The "Rectangle" and "Circle" rows of a variable-data run: a box with
// rounded corners (radius: field 2 of cell 9) or an ellipse, W x H from cells
// 5 and 6, W widened by the width of the row's text (cell 7, measured in the
// font of cells 8 and 9, never drawn), anchored and repeated by the element
// frame (Frame.h), turned by cell 4 about the anchor and pinned by the
// alignment code of cell 3 (ElementBox.h): the rectangle draws from its
// lower-left corner (unknown letters: "L", "B"), the circle from its centre
// (unknown letters: centre).
//
// Each copy is painted one of two ways by the fill field of the colour cell:
// - plain: fill and outline colours (ColourForm.h), one ExtGState from
//   fields 4 to 6, the outline width of field 3 in points, then the shape
//   filled (field 2 "None"), outlined (field 1 "None"), both, or neither;
// - gradient: the shadings are made first, where the anchor is given; then
//   one ExtGState from items 8 to 10, the placement, the outline as the clip
//   (filled and stroked first in item 6's colour unless it is "None") and the
//   shadings inside it. Linear (item 0 "1"): segments along the box's width
//   ("0" forward, "180" reversed) or height ("90", "270"), the row's own
//   stops, none for other directions; radial: rings about the box's middle
//   from item 3's factor x W / 2 inward, the first ring extended.
//
// A spot colour the document does not hold sets no colour and is logged; a
// gradient style of fewer than 11 items is logged "Invalid gradient"
// and that copy is skipped.
#pragma once

namespace vardata::run {
class ElementWriters;
class WriterContext;
} // namespace vardata::run

namespace vardata::writers {

void write_var_rect(run::WriterContext& ctx);
void write_var_circle(run::WriterContext& ctx);

// Adds "Rectangle" and "Circle".
void registerShapeWriters(run::ElementWriters& table);

} // namespace vardata::writers
