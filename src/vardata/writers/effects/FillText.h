// "Text Fill": a box filled with the row's text: copies side by side until a
// row of them is at least as wide as the box, such rows stacked one font size
// apart from the box's bottom edge up to its height, everything clipped to
// the box.
//
// Cells: 1, 2 the origin ("-" first: from the far edge, "-0" the far edge);
// 3 first letter "C" or "R" puts the origin on the box's vertical middle or
// right edge (else left), last letter "C" or "T" on its horizontal middle or
// top edge (else bottom); 4 angle; 5, 6 the box's width and height (sign
// ignored); 7 text, one piece ("|" is a character), functions evaluated
// first; 8 font (every style name of font_style); 9 size (its leading
// number); 10 colours ("Random": a colour per row of copies).
//
// A text that measures nothing, a size of 0 or less, or a box that would
// take more than a million copies or rows draws nothing.
#pragma once

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

void write_var_textfill(run::WriterContext& ctx);

} // namespace vardata::writers
