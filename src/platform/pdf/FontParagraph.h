// Formatted paragraphs: the command language read into styled characters,
// the runs they are shaped in and the lines they break into.
//
// Commands: \FT[name: style] font, \FS[n] size, \LD[n] line distance,
// \CS[n] character spacing, \FC[v] fill colour (1 value percent of black,
// 3 RGB percent, 4 CMYK percent), \TL[n] text rise, \TR[n] horizontal scaling
// in percent; \le# \ce# \re# \ju# alignment from there on; \ul# and \st#
// toggle underline and strike-out, \us# ends both. CR, LF or CR LF break a
// line. A command whose argument cannot be read is dropped; any other
// backslash is text.
#pragma once

#include "FontFace.h"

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
// The same with every character's advance known: widths[i] for chars[i].
std::vector<ParaLine> layoutParagraph(const Paragraph& p, double w, int startAlign,
                                      const std::vector<double>& widths,
                                      const std::function<double(int style)>& ascent);

// The paragraph shaped once per run: characters of one style with no line
// break inside. A character's advance is taken from its run where HarfBuzz
// marks the run safe to cut around it and the run's script is its own (or it
// has none: blanks, digits, punctuation); otherwise (merged clusters,
// contextual forms, another script, right-to-left runs) it is shaped alone.
class ShapedParagraph
{
public:
    // face(style): the face of a style; a style without one, or with a size
    // of 0 or less, is not shaped and takes no room.
    ShapedParagraph(const Paragraph& p, const std::function<const FontFace*(int style)>& face);

    // Advance of each character in points, its style's character spacing
    // (per glyph) and horizontal scaling included.
    const std::vector<double>& widths() const { return widths_; }

    // Characters [begin, end) of one run, as one string (empty when they are
    // not in one run).
    QString text(size_t begin, size_t end) const;
    // Their glyphs, clusters counting in text(begin, end): taken from the run
    // where it may be cut at both ends and they are shaped in the run's
    // script, else the characters shaped anew.
    std::vector<ShapedGlyph> glyphs(size_t begin, size_t end) const;

private:
    struct Run
    {
        size_t begin = 0, end = 0;  // characters
        const FontFace* face = nullptr;
        QString text;
        std::vector<qsizetype> at;  // offset in text of each character, and the end
        std::vector<ShapedGlyph> glyphs;
        uint32_t script = 0;        // FontFace::script of text
        bool ordered = true;        // clusters never decrease (left to right)
    };
    struct Piece
    {
        const Run* run = nullptr;
        qsizetype from = 0, to = 0; // offsets in run->text
    };
    const Run& runOf(size_t c) const;
    // Characters [begin, end) in their run; nullopt when empty or not in one run.
    std::optional<Piece> piece(size_t begin, size_t end) const;
    // Script of characters [begin, end) shaped on their own.
    uint32_t script(size_t begin, size_t end) const;
    // Glyphs [g0, g1) of run r standing for its text from offset a to b, or
    // nullopt when the run may not be cut there.
    static std::optional<std::pair<size_t, size_t>> cut(const Run& r, qsizetype a, qsizetype b);

    std::vector<Run> runs_;
    std::vector<size_t> runIndex_; // run of each character
    std::vector<uint32_t> scripts_; // FontFace::script of each character
    std::vector<double> widths_;
};

} // namespace fonts
