// One random value of the data generator (`get_number`): a number from a range
// written with a zero mask, a row of digits none of which repeats, or a code of
// capital letters and digits. Draws come from the application's Randomizer.
#pragma once

#include <QString>

#include <QtGlobal>

class Randomizer;

namespace generator {

// What get_number reads: the digit count field, the two check boxes and the
// three texts the caller set before its first call.
struct RandomSpec
{
    QString no_digits;           // digit count n (whole part; empty reads 0)
    bool random_numbers = false; // ticked: a number; clear: letters and digits
    bool unique_digits = false;  // no digit or character twice in one value
    QString min_num;             // lowest number of the range, as text
    QString max_num;             // highest number of the range, as text
    QString fs;                  // zero mask: a run of "0"
};

// The digit count n: the number in `no_digits`, cut toward zero.
int digitCount(const QString& no_digits);

// The most characters a value without repeats can have: 10 digits, or 36 for
// codes of letters and digits.
int uniqueCharacterLimit(bool numbers);

// One value, without prefix or suffix. With unique digits `n` may not pass
// uniqueCharacterLimit (the caller refuses it first).
QString get_number(const RandomSpec& spec, Randomizer& rnd);

// How many different values get_number can give for `spec` (capped at 2^62).
qint64 distinctValues(const RandomSpec& spec);

// A whole number written with a zero mask: at least as many digits as the
// mask has zeros, never cut; a negative number gets a "-" before its digits.
QString withMask(qint64 value, int zeros);
// The same for any number (fractions are rounded to whole digits).
QString withMask(double value, int zeros);

} // namespace generator
