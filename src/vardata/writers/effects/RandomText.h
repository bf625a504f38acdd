// "Text Random": the characters of the text scattered over a grid of cells
// laid over a block of the card, one character centred in each cell and
// turned by its own random angle, in reading order or in free cells drawn at
// random. The block itself is never turned.
//
// Cells: 1, 2 the anchor (negative or "-" from the far edge); 3 the block's
// place on it: first letter "C" or "R" (else left), last letter "C" or "T"
// (else bottom); 4 "Ang,Gr,R": the largest angle in degrees (a negative one
// counts by its absolute value), the grid "rows x columns", "R" for random
// cells; without a grid, cells 3 x size wide and 1.5 x size high, reading
// order. 5, 6 the block's width and height; 7 text ("|" and blanks take a cell
// each), 8 font (four style names), 9 size, 10 colours.
//
// Reading order fills the top row from the left, then the rows below. A
// character's point is the middle of its cell less half the font's ascent.
// A text longer than the block holds (rows x columns; with random cells, the
// distinct cells: (whole part of columns - 1, + 1) x (the same for rows))
// draws nothing and is logged: "Text length exceeds <capacity>".
#pragma once

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

void write_var_rtext(run::WriterContext& ctx);

} // namespace vardata::writers
