// The "Line" and "Tick" rows of a variable-data run, anchored and repeated by
// the element frame (Frame.h), turned by cell 4 about the anchor.
//
// LINE: one stroked segment along the turned x axis, as long as cell 5 plus
// the width of the row's text (cell 7, measured in the font of cells 8 and 9,
// never drawn; the font stays current). Cell 3's first letter C or R shifts
// it back by half or all of its length. Stroke width: field 3 of the colour
// cell in points. Dash (cell 6, "D G,S" in the snapshot's unit, signs
// dropped): empty solid; "3 2" dash 3, gap 2; "3 ?" a gap of ph - 2 dashes
// (one dash at each end of a card-high line; below 0 the engine draws it
// solid); the phase after "," cut to whole points. Never filled.
//
// TICK: a mark in the W x H box of cells 5 and 6, pinned by the whole
// alignment code (unknown letters: left, bottom), chosen by cell 7 as a
// whole (case ignored, not trimmed): "X" the two diagonals, stroked; "R" the
// box, filled; "C" a disc of radius W / 2 about the box's middle, filled;
// anything else the open check mark (0, W/2), (W/3, 0), (W, H), stroked. The
// stroke width of field 3 is set for every mark.
//
// Each copy: fill then outline colour (ColourForm.h; an unknown spot colour
// is logged and the copy skipped), the placement, one ExtGState from fields 4
// to 6, the shape.
//
// GRADIENT (the fill field is a gradient style, ElementBox.h): no colours and
// no line or mark; the box (line: length x the dash cell's leading number)
// is painted with the shadings inside a rounded rectangle over it (radius:
// field 2 of cell 9), placed with both alignment shifts. Linear: segments
// along the width ("0", "180") or across the height ("90", "270"); the
// tick's "RT" axis runs along the top edge. Radial: rings about the box's
// middle, for a line from half the box's diagonal, not extended, for a tick
// from item 3's factor x W / 2, the first ring extended. With an outline
// colour in item 6 a line's box is filled in the fill colour in force and
// stroked in that colour before it clips; otherwise, and for a tick always,
// the outline is the clip alone. Transparency: a tick's ExtGState (items 8 to 10) comes before the
// placement, a line's (items 8 and 9, no overprint) after the clip. A
// gradient style shorter than the writer reads (line 10 items, tick 11) is
// logged "Invalid gradient" and the copy skipped.
#pragma once

namespace vardata::run {
class ElementWriters;
class WriterContext;
} // namespace vardata::run

namespace vardata::writers {

void write_var_line(run::WriterContext& ctx);
void write_var_tick(run::WriterContext& ctx);

// Adds "Line" and "Tick".
void registerLineWriters(run::ElementWriters& table);

} // namespace vardata::writers
