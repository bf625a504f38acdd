// Where the cards of a layout sheet go: the first cell of a sheet and the
// step from one card cell to the next, filled "Row Wise" or "Column Wise"
// from the start corner. Pure.
//
// Cells count from 1: column 1 is the leftmost, row 1 the bottom row. The
// grid has `cols` x `rows` cells (whole numbers). Keywords ignore letter
// case; a start corner other than "TL", "TR", "BR" counts as "BL", and any
// order other than "Row Wise" as "Column Wise".
#pragma once

#include <QString>

#include <cstdint>

namespace vardata::run {

struct Cell
{
    int64_t shc = 1, shr = 1;
    bool operator==(const Cell&) const = default;
};

// The start corner's cell: where a sheet's first card goes.
Cell startCell(const QString& start, int64_t cols, int64_t rows);

// Whether a card at `cell` begins a new sheet: the cell is the start corner's.
bool isNewSheet(const QString& start, int64_t cols, int64_t rows, const Cell& cell);

// The cell after `cell`; `sheetFull` when the sheet's last cell was passed
// (the returned cell is then the start corner's again).
struct Advance
{
    Cell cell;
    bool sheetFull = false;
};
Advance advanceCell(const QString& colrow, const QString& start, int64_t cols, int64_t rows,
                    const Cell& cell);

} // namespace vardata::run
