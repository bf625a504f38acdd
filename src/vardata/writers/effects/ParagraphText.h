// "Text Para": the row's text set as one formatted paragraph by the
// engine's WriteFTextEx, broken into lines at a width, with a line distance
// and an alignment; paragraph codes in the text change font, size and other
// settings midway. Characters the row's font lacks are replaced and logged.
//
// Cells: 1, 2 the origin, the paragraph's top-left corner (negative or "-"
// from the far edge); 4 angle; 5 width (signed, to the engine as it is);
// 6 line distance (sign ignored; 0 or empty: 1.2 x size); 7 text ("|" breaks
// a line unless "Ignore Line Breaks" is on); 8 font (four style names);
// 9 "size,align": "L", "C", "R", "J" (letter case ignored; empty: left; any
// other letter draws nothing); 10 colours ("Random": one random colour for
// the paragraph).
//
// MISSING GLYPHS: each character the row's font lacks is replaced by the
// run's "Missing Glyph" text and logged "ASCII <code point> Glyph missing in
// <font>"; the search goes on after the inserted replacement, so a
// replacement the font lacks is kept.
#pragma once

#include <QString>

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

// The paragraph codes of the row's text rewritten into the engine's
// commands, kind after kind in this order, letter case ignored, each
// argument up to the first ")" (all the rest when there is none):
//   \FT(name,style,size) -> \FT[name: n] then \FS[size] when size is above 0;
//        an empty name is `rowFont`; style "Regular" or empty 0, "Italic" 1,
//        "Bold" 734003200, "BoldItalic" 734003201, any other: no \FT[..]
//   \CS( \LD( \FC( \FS( \TL( \TR(  -> the same command with [ ] round the
//        argument.
// "#" codes ("\ce#" ...) pass unchanged.
QString paragraphCodes(QString text, const QString& rowFont);

void write_var_ptext(run::WriterContext& ctx);

} // namespace vardata::writers
