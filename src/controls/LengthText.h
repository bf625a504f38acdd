// The rules of the length fields as pure functions (words, codes and unit
// endings in any letter case).
#pragma once

#include <QString>

#include <optional>

namespace lengthtext {

// True when a change of the text converts it at once into the preferred unit:
// it ends in "mm", "cm" or "in" and is not the word "min" (nor "max").
bool convertsWhileTyping(const QString& text);

// Focus lost in a `measure` field: a text whose leading number is not 0 becomes
// that number as "-0.00"; anything else ("max", "W12", "0", "abc", "") stays
// (nothing is given: the field is not set at all).
std::optional<QString> measureOnFocusLost(const QString& text);

// Focus lost in a `measure_n` field: "max", "min", codes beginning with "W",
// "M" or "R" and the empty text stay; a leading number other than 0 becomes
// "-0.00"; any other text becomes "-0.00" when it begins with "-", else "0.00".
std::optional<QString> measureNOnFocusLost(const QString& text);

} // namespace lengthtext
