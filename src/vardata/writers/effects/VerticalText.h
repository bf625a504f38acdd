// "Text Vertical": the characters of each line stacked downwards in a
// column, the lines side by side; a column taller than the maximum height is
// drawn smaller, font size and character distance shrunk by one factor.
// Nothing is turned.
//
// Cells: 1, 2 the origin (negative or "-" from the far edge); 3 first
// letter: "C" or "R" places the group of columns on the origin and each
// character in its column (else left), last letter: "C" or "B" places each
// column vertically (else its first character on the origin); 4 maximum
// height (0 or empty: the card height; negative counts by its absolute
// value); 5 distance from one column to the next (negative runs left);
// 6 distance between characters (empty: the size; negative: the block ends
// on Y); 7 text ("|" starts a column), 8 font (four style names), 9 size,
// 10 colours.
//
// A column of n characters with leading L is drawn at scale s = H / (n L)
// when n L exceeds H: its characters stand L s apart at size x s. The
// vertical placement uses the unshrunk leading. Random colours come from a
// generator per column.
#pragma once

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

void write_var_vtext(run::WriterContext& ctx);

} // namespace vardata::writers
