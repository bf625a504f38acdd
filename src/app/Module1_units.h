// Lengths, units and small arithmetic shared by every window and writer.
//
// A length typed by the user is a text in the preferred unit Module1::pref_unit
// ("mm", "in", "cm" or "pt", letter case ignored), optionally ending in a unit
// word of its own. Lengths handed to the engine are points (1/72 in). Every
// function reads pref_unit afresh at each call and keeps no state.
#pragma once

#include <QString>

namespace Module1 {

// UNITS
// A length text to the preferred unit, as "-0.00" text:
// - ending in a digit: the leading number, taken as already in the preferred unit;
// - a unit word alone (blanks around it allowed): "";
// - an unknown preferred unit: "";
// - ending in "mm", "cm", "in" or "pt": the number before it, converted;
// - anything else (empty text, trailing blank, a word): "0".
QString convert_units(const QString& t);
// The same with n decimals ("-0." and n zeros); n below 1 gives whole numbers.
QString convert_unitsd(const QString& t, int n);

// A length in the preferred unit to points, rounded to two decimals, as plain
// number text; "" for an unknown preferred unit. points drops the sign.
QString points(double v);
QString spoints(double v);
QString pointss(double v); // the same as spoints

// Points to the preferred unit, rounded to two decimals; 0 or "" for an unknown unit.
double pref_units(double p);
QString pref_units_string(double p); // "-0.00"

// The same four conversions for a unit given by the caller instead of
// pref_unit (a worker converts with the unit of its settings snapshot).
QString points(double v, const QString& unit);
QString spoints(double v, const QString& unit);
// The number spoints(v, unit) reads as, without the text: 0 for an unknown
// unit or a value that is not finite.
double spointsValue(double v, const QString& unit);
double pref_units(double p, const QString& unit);
QString pref_units_string(double p, const QString& unit);

// Millimetres to points whatever the preferred unit: mm rounds to two decimals
// (plain number text), smm formats the unrounded points with "-0.00".
QString mm(double m);
QString smm(double m);

// ARITHMETIC
// v rounded to d decimals (halves away from zero).
double round_decimal(double v, int d);
// Degrees to radians with pi taken as 3.14159.
double radians(double deg);
// Sine and cosine of degrees (pi as 3.14159), rounded to four decimals.
double sin_deg(double deg);
double cos_deg(double deg);
// Least common multiple of two page or cell counts; 0 when either is 0.
long long lcm(long long a, long long b);

} // namespace Module1
