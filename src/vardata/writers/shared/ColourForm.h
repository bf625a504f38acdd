// The colour forms of an element row's colour cell (cell 10): each of its
// first two fields, the fill and the outline colour, is one of
//   "None"            no colour call: the engine keeps the colour it has;
//   "S-" + name       the spot colour of that name at full tint;
//   "Random"          a random process colour: cyan, magenta and yellow each
//                     one of 0, 0.1 ... 1, black one of 0, 0.1, 0.2, 0.3;
//   anything else     a process colour, four numbers cut at single blanks
//                     (a missing or empty piece is 0), passed as read.
// Comparisons ignore letter case; nothing is trimmed. Every writer that
// paints plain colours sets them through here.
//
// Field 1 may hold a gradient style instead of a colour: it begins
// "Linear" (its first six characters). Its items are cut at "%" and read by
// position; item 4 holds the stops, "colour*location" joined by "$". One
// with fewer items than a writer reads (kGradientItems at least) cannot be
// read: the row logs "Invalid gradient" and is skipped. A writer that draws
// no gradient paints the field flat, in the colour of its first stop.
#pragma once

#include <QString>

#include <optional>

class RandomSource;

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

enum class Paint { Fill, Stroke };

// Field 1 (fill) or 2 (outline) of a colour cell, as read: "" when missing.
QString colourField(const QString& cell, Paint which);

// True for a field that is "None" (case ignored).
bool isNoColour(const QString& field);

// The four values of a process colour text.
void processColour(const QString& field, double cmyk[4]);

// Whether a field is an "S-" name the output document does not hold; when it
// is, "Spot colour <name> not found" is logged for the row.
bool missingSpot(run::WriterContext& ctx, const QString& field);

// Whether a field holds a gradient style.
bool isGradientField(const QString& field);

// The fewest items a readable gradient style has.
constexpr int kGradientItems = 10;

// The colour a writer that draws no gradient paints for a field: for a
// gradient style the colour text of its first stop, "None" when it
// has none; any other field as written.
QString flatColour(const QString& field);

// The same for the row being drawn: nothing, with "Invalid gradient" logged
// for the row, when the field is a gradient style of fewer than
// kGradientItems items; the writer then skips the row.
std::optional<QString> flatColour(run::WriterContext& ctx, const QString& field);

// Sets the engine's fill or stroke colour from one field. A random colour
// draws from `random` (cyan, magenta, yellow, black in that order). A spot
// name the output document does not hold sets nothing and logs
// "Spot colour <name> not found" for the row. Returns false when no colour
// was set ("None" or an unknown spot name).
bool applyColour(run::WriterContext& ctx, const QString& field, Paint which, RandomSource& random);

// Both fields of the row's colour cell: the fill first, then the outline, so
// random values for the outline come after those of the fill.
void applyColours(run::WriterContext& ctx, RandomSource& random);

} // namespace vardata::writers
