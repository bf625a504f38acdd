// Numbers in English words (with lakh and crore) and Roman numerals.
#pragma once

#include <QString>

namespace Module1 {

// The text's leading number in words, to two decimals ("Point Five Zero").
// Mode "Title", "Upper" or "Lower" (letter case ignored); any other mode gives "".
// 0 gives "Zero"; amounts of 10^11 or more are written with the largest place
// holding the whole count of billions ("One Thousand Billion ...").
QString in_words(const QString& number, const QString& mode);
// The text spelled character by character: digits as words, "." as "Point",
// "," as "Comma"; other characters are left out. A value of 0 gives "Zero".
QString in_digits(const QString& number, const QString& mode);
// n in Roman numerals, capitals when the case text starts with "R", else small
// letters; "?" for n below 1.
QString roman(long long n, const QString& caseText);

} // namespace Module1
