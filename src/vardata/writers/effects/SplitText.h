// "Text Split": each line across the vertical cut between two cards side by
// side. The line's opening part is written at the card's right edge with the
// line's middle one bleed inside it, and the whole line at the left edge with
// its middle one bleed inside that; trimmed and laid edge to edge, two cards
// show the line whole across the cut. Nothing is clipped.
//
// Cells: 1 the bleed B (sign ignored; empty 0); 2 Y of the first baseline
// (negative or "-" from the top); 4 angle, each piece turned about its own
// edge point; 5 maximum width M (0 means the card width; negative counts as
// its absolute value; blank: no fitting); 6 leading (negative: the block ends
// on Y); 7 text (two-pass, EffectStyle.h), 8 font (four style names), 9 size,
// 10 colours. A line wider than M is drawn at the scale M / width, left in the
// run's text state (fscale) for the rows after.
//
// With angle 0 the opening part begins at pw - B - W/2 and the whole line at
// B - W/2. The opening part is the shortest run of characters wider than half
// the line, plus the next one. Random colours are drawn once per character of
// the line and serve both pieces alike.
#pragma once

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

void write_var_sptext(run::WriterContext& ctx);

} // namespace vardata::writers
