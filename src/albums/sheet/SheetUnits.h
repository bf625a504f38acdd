// Lengths of an album job on their way to the engine. A job's lengths are in
// its preferred unit ("mm", "cm", "in" or "pt"); the engine takes points.
// Every conversion rounds to two decimals, term by term as the caller writes
// it, so running positions move by rounded steps.
#pragma once

#include <QString>

namespace albums {

struct SheetUnits
{
    QString unit; // the job's preferred unit

    // A length in points, rounded to two decimals, without its sign (0 for an
    // unknown unit).
    double P(double v) const;
    // The same keeping the sign.
    double S(double v) const;
    // Millimetres in points, rounded to two decimals.
    static double M(double mm);
    // A length in the preferred unit in inches (0 for an unknown unit).
    double inches(double v) const;
};

// v rounded to two decimals, as a size written "0.00".
double twoDecimals(double v);

} // namespace albums
