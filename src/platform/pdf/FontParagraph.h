// Formatted paragraphs: the command language read into styled characters,
// and the lines they break into.
//
// Commands: \FT[name: style] font, \FS[n] size, \LD[n] line distance,
// \CS[n] character spacing, \FC[v] fill colour (1 value percent of black,
// 3 RGB percent, 4 CMYK percent), \TL[n] text rise, \TR[n] horizontal scaling
// in percent; \le# \ce# \re# \ju# alignment from there on; \ul# and \st#
// toggle underline and strike-out, \us# ends both. CR, LF or CR LF break a
// line. A command whose argument cannot be read is dropped; any other
// backslash is text.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace fonts {

struct ParaStyle
{
    int font = -1;       // font handle
    double size = 0;
    uint32_t decorations = 0; // style bits 4 underline, 8 strike-out, 0x20 double underline
    double charSpacing = 0;
    double rise = 0;
    double hscale = 100;
    std::optional<std::vector<double>> fill; // components 0..1 (1 grey, 3 RGB, 4 CMYK)
    bool operator==(const ParaStyle&) const = default;
};

struct ParaChar
{
    QString text;        // one character (two UTF-16 units for a surrogate pair)
    int style = 0;       // index into Paragraph::styles
    int align = 0;       // 0 left, 1 centre, 2 right, 3 justify
    double lineDistance = -1; // -1: 1.2 x size
    bool breakAfter = false;  // a line break follows this character
};

struct Paragraph
{
    std::vector<ParaStyle> styles;
    // Characters in order; a line break with no character before it in its
    // line is an empty entry (text empty).
    std::vector<ParaChar> chars;
};

struct FontResolver
{
    // Handle of the font for a family and style number (-1: none).
    std::function<int(const QString& family, uint32_t style)> resolve;
    // Family of a handle (for a font command without a name).
    std::function<QString(int handle)> family;
};

Paragraph parseParagraph(const QString& ftext, const ParaStyle& start, int align,
                         const FontResolver& fonts);

struct ParaLine
{
    size_t begin = 0, end = 0; // characters [begin, end) drawn on this line
    double width = 0;          // without trailing blanks
    int align = 0;
    bool paragraphEnd = true;  // last line before a break or the end
    double baselineDrop = 0;   // distance from the previous baseline (first: ascent)
};

struct ParaMetrics
{
    // Advance of one character in its style, points, spacing and scaling included.
    std::function<double(const ParaChar&)> width;
    std::function<double(int style)> ascent;
};

// Lines of the paragraph: w > 0 wraps at blanks (a word wider than w breaks
// between characters); w <= 0 breaks only at line breaks.
std::vector<ParaLine> layoutParagraph(const Paragraph& p, double w, int startAlign,
                                      const ParaMetrics& m);

} // namespace fonts
