// "Text Repeat": a band of repeated text: the text end to end until it
// covers the band's width, that row written on a number of lines stacked
// upwards, everything beyond the width clipped.
//
// Cells: 1, 2 the origin ("-" first: from the far edge); 3 first letter "C"
// or "R" centres the band on the origin or ends it there (else it starts
// there), last letter "C" or "T" puts the origin on the band's middle or top
// (else its first baseline); 4 angle; 5 width (sign ignored); 6 number of
// lines; 7 text, one piece; 8 font (every style name of font_style);
// 9 "size,spacing" (spacing 0 or missing: the size; sign ignored);
// 10 colours ("Random": a colour per line).
//
// The clip box starts one descent below the first baseline and is
// (lines - 1) x spacing + size high, so every line shows whole whatever the
// spacing. A text that measures nothing, a size of 0 or less, or a band that
// would take more than a million copies draws nothing.
#pragma once

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

void write_var_textrepeat(run::WriterContext& ctx);

} // namespace vardata::writers
