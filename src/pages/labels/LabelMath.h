// The label window's arithmetic: the width of a row of labels and how many
// labels of one size fit across or down a sheet. All in one unit.
#pragma once

#include <QList>

namespace pdf_labels {

struct RowCells
{
    double width = 0;  // Width cell
    double repeat = 0; // Repeat cell
};

// Sum of width x repeat.
double labelWidths(const QList<RowCells>& rows);

// Labels across: the repeats added row by row, the sum cut to a whole number
// after each addition (2.5 and 2.5 make 4).
int labelCount(const QList<RowCells>& rows);

// The largest count c with gutter x (c - 1) + size x c + band not above
// `sheet`; -1 when there is no largest (size plus gutter 0 or less while one
// label fits).
int fitCount(double sheet, double size, double gutter, double band = 0);

} // namespace pdf_labels
