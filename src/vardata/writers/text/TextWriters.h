// The text rows of a variable-data run: "Text", "Text Kern" and "Text Fit"
// (write_var_text), "Text Transform" (write_var_text_transform) and
// "Variable" (write_var_variable, TextContent.h). Each draws row `state.cr`
// of a WriterContext on the open page and leaves the graphics state as it
// found it: every drawn line sits in its own saved state.
//
// TEXT STATE
// A "Text" row and a "Text Transform" row set the run's text state when they
// start (RunState: default_font, default_type, default_size, fscale 1; a
// "Text" row also new_line). Inline "$df" codes and get_string_width read it;
// it keeps its values for the rows after. The program's own default font
// (Module1) is never touched.
//
// INLINE CODES
// The text, data values included, may carry style codes between "~"
// (StyleCodes.h); there is no escape, so a data value holding "~$fs8~"
// changes the size of what follows it on a run-path line.
//
// PROBLEMS (logged for the row, "Card n Line m : ...", the run goes on)
// "Invalid gradient": a gradient fill with fewer than ten items; the row is
// not drawn. "Spot colour <name> not found": that colour is not set.
// "Text Transform height is 0": the row would draw nothing visible and is
// skipped.
#pragma once

namespace vardata::run {
class ElementWriters;
class WriterContext;
} // namespace vardata::run

namespace vardata::writers {

// Row cells: 1 X, 2 Y (empty = middle, negative or "-" = from the far edge),
// 3 align (first letter L, C, R, D; last letter T, C, B, on "Text Kern" also
// the character alignment L, C, R), 4 angle, 5 maximum width ("Text"; a
// leading "-" fits each line by itself), kern ("Text Kern") or width ("Text
// Fit"), 6 leading, blank-line gap, line separator, 7 text, 8 font*style,
// 9 size+step, 10 colour cell.
void write_var_text(run::WriterContext& ctx);

// Row cells as write_var_text, but 6 holds "tilt,skew,height": each line is
// drawn through the matrix (1, tilt, skew, height, 0, 0) on its line origin;
// lines are separated by "|"; a text beginning "-|" drops lines that come out
// empty; no wrapping, no "D" and no vertical alignment.
void write_var_text_transform(run::WriterContext& ctx);

// Adds "Text", "Text Kern", "Text Fit", "Text Transform" and "Variable".
void registerTextWriters(run::ElementWriters& table);

} // namespace vardata::writers
