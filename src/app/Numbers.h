// Reading and writing numbers as the program's texts hold them.
#pragma once

#include <QString>

namespace num {

// The number a text begins with: optional sign, digits, a point and decimals;
// reading stops at the first character that cannot continue the number; a text
// that does not begin with a number reads as 0. The comma ends the number.
double val(const QString& text);
double val(QStringView text);

// val of the first `n` pieces of a text cut at `separator` (empty pieces
// kept), into out[0..n); 0 for the pieces missing.
void vals(QStringView text, QChar separator, double* out, int n);

// Formats by a pattern such as "-0.00", "0.000", "00", "0000": a leading "-"
// writes a minus before negative values only (no "-": no sign at all); at least
// the pattern's digits before the point (zero padded), exactly its zeros after
// it (rounded); no thousands separators.
QString format(double value, const QString& pattern);

// Plain number text: a point, no thousands separators, no exponent and no
// trailing zeros after the point ("12.5", "3", "-0.25").
QString plain(double value, int maxDecimals = 6);

} // namespace num
