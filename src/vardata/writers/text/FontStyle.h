// Font style names of the text rows and text effects, as the engine's style
// numbers: a weight times 2^20, a width class times 256 and single flags in
// the low bits (1 italic, 4 underlined, 8 struck out, 16 vertical mode, 32
// double underline). Names compare with letter case ignored and are not
// trimmed.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace vardata::writers {

inline constexpr uint32_t kStyleNormal = 0x500;
inline constexpr uint32_t kStyleBold = 0x2BC00000;
inline constexpr uint32_t kStyleItalic = 1;
inline constexpr uint32_t kStyleBoldItalic = kStyleBold | kStyleItalic;

// The style of a font cell's name ("Helvetica*Bold"): "Black" to
// "VerticalMode" by the engine's table, "BoldItalic" bold with the italic
// flag (the row editor's pop-up offers it); 0 for the empty text, "None" and
// any other name. One name gives one value; names are never combined.
uint32_t font_style(const QString& name);

// The four names of the inline "$ft" code and of the text effects' font
// cells: "Normal" 0x500, "Bold", "Italic", "BoldItalic"; none for any other.
std::optional<uint32_t> fourNameStyle(const QString& name);

// The font cell of a row: name before the first "*", style name between the
// first and the second "*" ("" without one).
QString fontName(const QString& fontCell);
QString styleName(const QString& fontCell);

} // namespace vardata::writers
