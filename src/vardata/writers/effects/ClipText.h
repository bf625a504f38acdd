// "Text Clip": the row's lines become the clip of the current graphics state
// (text draw mode 7): everything later rows draw shows only inside the
// glyphs, until the graphics state is restored ("End Clip" after "Start
// Clip", at the latest the end of the card). All lines of the row clip
// together: the union of their glyphs, within the clip in force before.
//
// The writer saves no state: it undoes its translation and rotation by the
// opposite moves, and sets the text draw mode back to 0 (fill) after its
// lines, so the clip stays and later text rows draw normally. No colour,
// opacity or outline width is set.
//
// Cells: 1, 2 the origin (negative from the far edge; "-0" is the near
// edge); 3 first letter "L", "C" or "R" places each line (any other writes
// nothing); 4 angle; 6 leading (sign ignored), lines run downwards; 7 text
// ("|" starts a line), 8 font (every style name of font_style), 9 size.
#pragma once

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

void write_var_textclip(run::WriterContext& ctx);

} // namespace vardata::writers
