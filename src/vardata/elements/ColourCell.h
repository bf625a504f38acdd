// The colour cell (cell 10 of an element row), a stored format that the
// settings records keep and every element writer reads.
//
// Plain colour list: fill colour, stroke colour, stroke width, fill opacity,
// stroke opacity and overprint ("1" or "0"), joined by "," with nothing
// trimmed; a list of five items reads with overprint off. A colour value is
// "None", "Random", four CMYK fractions separated by blanks ("0 0 0 1"),
// "S-" and a spot colour name, or (as stroke) "Gradient".
//
// Gradient form: a cell whose first six characters are "linear" (letter case
// ignored) holds a gradient style (the shapes style string of
// marks/shared with its eleventh item "over_print") up to its first ",";
// every value, stroke and opacities included, is read from the
// style text, and what follows the first "," is not read. The cell is
// written as the style text followed by ",", stroke colour, width, fill
// opacity, stroke opacity and overprint, so a reader of the plain list finds
// its items 2 to 6 there as well.
//
// The format has no escape: the numeric fields must hold none of ",", "%",
// "@", "$" and "*" (breaksColourCell).
#pragma once

#include "marks/shared/GradientStyle.h"

#include <QString>

#include <optional>

namespace vardata::elements {

struct ColourCell
{
    QString fill = QStringLiteral("0 0 0 1");
    QString stroke = QStringLiteral("None");
    QString strokeWidth = QStringLiteral(".25");
    QString fillOpacity = QStringLiteral("100");
    QString strokeOpacity = QStringLiteral("100");
    bool overPrint = false;
    // The fill gradient; its stroke, width, opacity and overprint values are
    // those of the cell.
    std::optional<gradient::StyleValues> gradient = std::nullopt;

    // Reads a cell of either form. Missing items of a short plain list are empty.
    static ColourCell parse(const QString& cell);
    // The cell text; for a gradient the style text is rendered from the
    // stops and kind of `gradient` and the cell's own stroke and opacity values.
    QString format() const;
};

// Whether a cell holds the gradient form, and its style text (the text up
// to the first ",", or the whole cell).
bool isGradientCell(const QString& cell);
QString gradientStyleText(const QString& cell);

// A stroke width or opacity typed with a decimal comma ("0,5", ",25": one
// comma and no point) with a point in its place; any other text unchanged.
QString withDecimalPoint(const QString& text);
// Whether a field text would break the cell: it holds ",", "%", "@", "$" or "*".
bool breaksColourCell(const QString& text);

} // namespace vardata::elements
