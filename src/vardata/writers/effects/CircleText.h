// "Text Circle": each line of the text written round a circle about the
// row's centre (X, Y; negative or "-" from the far edge), one character at a
// time with its baseline tangent to the circle.
//
// Cells: 3 align, compared whole: "C" centres the line on the reference
// direction, "R" ends it there, anything else starts it there; 4 angle, turns
// the reference direction (straight up) counter-clockwise; 5 radius of the
// first line; 6 "direction,span": "C" clockwise (glyphs outside the circle),
// anything else anticlockwise (glyphs hanging inside); a span above 0 spreads
// the line over that many degrees. 7 text ("|" starts a new line, each on a
// circle 1.2 x size smaller), 8 font (four style names), 9 size, 10 colours.
//
// A line of width W on radius r spans N = W / (6.28 r) x 360 degrees; a span
// field S above 0 adds (S - N) / (n - 1) after each of its n characters. A
// line with radius 0 or width 0 (nothing to go round) draws nothing, and a
// single character takes no spread.
#pragma once

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

void write_var_ctext(run::WriterContext& ctx);

} // namespace vardata::writers
