// "Text Swing": each line written one character at a time along its
// baseline, every character tilted by its own random angle and moved up or
// down by its own random distance.
//
// Cells: 1, 2 origin (negative or "-" from the far edge); 3 first letter
// "C" centres, "R" ends each line on the origin; 4 angle; 5 maximum width (a
// wider line is drawn smaller to fit; 0, empty or negative: no limit);
// 6 "Ang,Ver": the largest tilt in degrees and the largest offset in points,
// each cut to a whole number; a negative value swings by its absolute value.
// 7 text (two-pass, EffectStyle.h; "|" starts a line drawn over the first:
// the rows have no leading), 8 font (four style names), 9 size, 10 colours.
// Each line draws with a generator of its own: for each character the random
// fill and outline colours, then the offset, then the tilt.
#pragma once

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

void write_var_stext(run::WriterContext& ctx);

} // namespace vardata::writers
