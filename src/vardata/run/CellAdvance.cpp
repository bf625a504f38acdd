#include "vardata/run/CellAdvance.h"

#include "vardata/data/TextRules.h"

namespace vardata::run {

namespace {

struct Corner
{
    bool right = false; // starts at the right column, moves left
    bool top = false;   // starts at the top row, moves down
};

Corner cornerOf(const QString& start)
{
    if (sameText(start, QStringLiteral("TL")))
        return {false, true};
    if (sameText(start, QStringLiteral("TR")))
        return {true, true};
    if (sameText(start, QStringLiteral("BR")))
        return {true, false};
    return {};
}

// One step along an axis that starts at `first` and moves by `dir`; true
// when it ran out (and was put back to `first`).
bool step(int64_t& v, int64_t dir, int64_t first, int64_t count)
{
    v += dir;
    if (dir > 0 ? v > count : v < 1) {
        v = first;
        return true;
    }
    return false;
}

} // namespace

Cell startCell(const QString& start, int64_t cols, int64_t rows)
{
    const Corner c = cornerOf(start);
    return {c.right ? cols : 1, c.top ? rows : 1};
}

bool isNewSheet(const QString& start, int64_t cols, int64_t rows, const Cell& cell)
{
    return cell == startCell(start, cols, rows);
}

Advance advanceCell(const QString& colrow, const QString& start, int64_t cols, int64_t rows,
                    const Cell& cell)
{
    const Corner c = cornerOf(start);
    const Cell first = startCell(start, cols, rows);
    Advance a{cell, false};
    int64_t& column = a.cell.shc;
    int64_t& row = a.cell.shr;
    const int64_t dx = c.right ? -1 : 1, dy = c.top ? -1 : 1;
    if (sameText(colrow, QStringLiteral("Row Wise"))) {
        if (step(column, dx, first.shc, cols))
            a.sheetFull = step(row, dy, first.shr, rows);
    } else {
        if (step(row, dy, first.shr, rows))
            a.sheetFull = step(column, dx, first.shc, cols);
    }
    return a;
}

} // namespace vardata::run
