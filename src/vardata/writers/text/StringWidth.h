// The width of a text line with its inline style codes (StyleCodes.h) applied
// and removed, measured with the engine. Shared by the text rows and the text
// effects.
#pragma once

#include <QString>

#include <cstdint>

class PdfEngine;

namespace vardata::run {
struct RunState;
}

namespace vardata::writers {

// get_string_width: the sum of the engine's widths of the text runs, each in
// its own font. Starts from (font, style, size) with a font change pending;
// "$fn", "$fs", "$ft" and "$df" (to the state's default_font, default_type,
// default_size) change the font for the runs after them, colour codes take no
// room. Every font is set at size x state.fscale; an fscale of 0 is first set
// to 1. SetFont is called only before a run that follows a font change, so a
// text without codes costs one SetFont and one GetTextWidth.
//
// The engine's font afterwards is the last one set: for a text without codes
// the given font at size x fscale; for a text without runs (empty, codes
// only) it is unchanged.
double get_string_width(PdfEngine& engine, run::RunState& state, const QString& font,
                        uint32_t style, double size, const QString& text);

} // namespace vardata::writers
