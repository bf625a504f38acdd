// The pure parts of the album window's option rules.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace albums {

// The length-field rule: a text whose last two characters (the whole text
// when shorter) are "in", "mm" or "cm", letter case ignored as
// Module1::convert_units ignores it, is rewritten as convert_units of it in
// the preferred unit ("25mm" 25.00, "mm" the empty text, "min" 0.00); any
// other text stays ("12", "12pt", "5 mm ", "max"): no value.
std::optional<QString> convertedLength(const QString& text);

// The description margin for a font size text: the whole millimetres below
// f x 1.4 / 72 x 25.4 + 2 for the leading number f of the text, in the
// preferred unit through convert_units (10 gives 6 mm, 0 gives 2 mm).
QString descriptionMargin(const QString& fontSizeText);

// "Even Start": the side labels of the listed pages relabelled in plain
// alternation from "e" (ticked) or "o"; index 0 keeps its placeholder. A list
// without pages (no index 1) is given back as it is.
QStringList alternateSides(QStringList pgo, bool evenStart);

} // namespace albums
