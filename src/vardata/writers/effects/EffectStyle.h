// What the nine text effects share (the styling steps of every effect row):
// the origin from the X and Y cells by the effect's rule, the font cell, the
// texts (one-pass and two-pass substitution), and the paint of the colour
// cell (TextPaint.h: colours, draw mode, opacity and overprint, outline
// width, random colours per character, line or paragraph). Each effect
// calls these in its own order.
//
// RANDOM DRAWS come from generators of the effect's own (one per call, or per
// line or column), seeded from the run's generator.
#pragma once

#include "vardata/writers/text/TextPlacement.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class PdfEngine;

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

// The origin's x (cell 1, against pw) or y (cell 2, against ph).
double effectX(const run::WriterContext& ctx, FromFarEdge rule);
double effectY(const run::WriterContext& ctx, FromFarEdge rule);

// The first and the last letter of the align cell (cell 3), upper case; none
// for an empty cell. A one-letter cell is both.
QChar firstLetter(const run::WriterContext& ctx);
QChar lastLetter(const run::WriterContext& ctx);
// The shift that puts a box of `extent` on its origin by a letter: -extent/2
// for `middle`, -extent for `far`, 0 for any other.
double boxShift(QChar letter, char middle, char far, double extent);

// The font cell (cell 8: name "*" style) and the size (the leading number of
// cell 9). Circle, Swing, Split, Random, Vertical and Para know the four
// style names "Normal", "Bold", "Italic", "BoldItalic" (others 0); Clip, Fill
// and Repeat know the whole font_style table.
struct EffectFont
{
    QString name;
    uint32_t style = 0;
    double size = 0;
};
enum class StyleNames { Four, All };
EffectFont effectFont(const run::WriterContext& ctx, StyleNames names);

// SetFont with the font at `size`; the engine's font handle.
int setEffectFont(PdfEngine& engine, const EffectFont& font, double size);

// Copies of `text` end to end that cover `width`: ceil(width / text width)
// of them (none for a width of 0). Nothing when the text measures nothing in
// the engine's font or would take more than kMaxCopies copies.
inline constexpr double kMaxCopies = 1e6;
std::optional<QString> copiesCovering(PdfEngine& engine, const QString& text, double width);

// The frame of a box effect: SaveGraphicState, the origin of cells 1 and 2
// by `rule`, the angle of cell 4.
void openFrame(run::WriterContext& ctx, FromFarEdge rule);

// The two-pass texts of "Text Swing" and "Text Split". First pass, once per
// call: an empty cell is the card's number alone; with records loaded the
// cell substituted with the card's record, without them the cell as typed;
// cut at "|"; lines holding "@@" evaluated. Second pass, per line when it is
// drawn: substituted again (record when a data file was chosen) and the
// bracket escapes replaced.
QStringList firstPassLines(run::WriterContext& ctx);
QString secondPass(run::WriterContext& ctx, const QString& line);

} // namespace vardata::writers
