// The conventions every part of the variable-data text side shares: reading a
// number from a text, writing a number, and comparing texts. QtCore only.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace vardata {

// The number a text begins with ("12kg" 12, "2.50" 2.5, "1,234" 1); 0 for a
// text that begins with no number. Blanks before the number are skipped.
double numberOf(const QString& text);

// A value cut toward zero to a whole number (2.9 gives 2, -2.9 gives -2),
// held within the 64-bit range (NaN gives 0, beyond the range the nearest end).
int64_t cutToWhole(double value);
// numberOf, then cutToWhole.
int64_t wholeOf(const QString& text);

// Default number text: "." as point, "-" before negative values, no grouping
// and no exponent; whole values without a point ("4", "100000000000000000000"),
// other values with up to 15 significant digits ("3.5", "0.333333333333333").
// Not a number: "NaN"; infinite values "INF" and "-INF"; negative zero "0".
QString numberText(double value);

// Field k (from 0) of a text cut at `separator`, as QString::section(separator,
// k, k) gives it, without splitting the whole text; the empty text below 0 and
// beyond the last field.
QString fieldAt(const QString& text, QChar separator, int64_t k);

// Field k (from 1) of a record whose fields are separated by TAB; the empty
// text below 1 and beyond the last field.
QString recordField(const QString& record, int64_t k);

// The text comparison: character by character, letter case ignored, digits
// compared as characters ("10" before "9"); a text that begins the other comes
// first. Negative, zero or positive.
int compareText(const QString& a, const QString& b);
inline bool sameText(const QString& a, const QString& b) { return compareText(a, b) == 0; }

// Whether a comparison result `cmp` (negative, zero, positive) satisfies the
// operator "=", "<>", ">", "<", ">=", "=>", "<=" or "=<"; false for any other.
bool comparisonHolds(QStringView op, int cmp);

// A condition cut at its operator: the first of `operators`, tried in their
// order, that occurs anywhere in it. The left side is the text before its
// first occurrence, the right side the text up to its next occurrence (or the
// end); both trimmed. Nothing when no operator occurs.
struct Comparison
{
    QStringView op;
    QString left, right;
};
std::optional<Comparison> splitComparison(const QString& condition,
                                          std::initializer_list<QStringView> operators);

} // namespace vardata
