#include "impose/multiple_copies/TurnTumblePairs.h"

namespace impose {

double PairGrid::gridWidth() const
{
    if (mode == PairMode::Turn)
        return ocol * cw + (ocol - 2) * ogx + gap;
    return ocol * cw + (ocol - 1) * ogx;
}

double PairGrid::gridHeight() const
{
    if (mode == PairMode::Tumble)
        return orow * ch + (orow - 2) * ogy + gap;
    return orow * ch + (orow - 1) * ogy;
}

bool in_back_half(const PairGrid& g, int column, int row)
{
    return g.mode == PairMode::Turn ? 2 * column > g.ocol : 2 * row > g.orow;
}

std::vector<PairCell> sheet_cells(const PairGrid& g, long long sheet)
{
    std::vector<PairCell> cells;
    if (g.ocol < 1 || g.orow < 1)
        return cells;
    cells.reserve(static_cast<std::size_t>(g.cellsPerSheet()));
    const long long base = sheet * g.cellsPerSheet() + 1;

    // The slot of a cell: the pair's front on the front half, its back in the
    // mirrored place across the split.
    auto slotOf = [&](int column, int row) {
        const bool back = in_back_half(g, column, row);
        long long pair;
        if (g.mode == PairMode::Turn) {
            const int c = back ? g.ocol + 1 - column : column;
            pair = static_cast<long long>(row - 1) * (g.ocol / 2) + (c - 1);
        } else {
            const int r = back ? g.orow + 1 - row : row;
            pair = static_cast<long long>(column - 1) * (g.orow / 2) + (r - 1);
        }
        return base + 2 * pair + (back ? 1 : 0);
    };
    auto add = [&](int column, int row, double x, double y) {
        cells.push_back({column, row, x, y, slotOf(column, row), in_back_half(g, column, row)});
    };

    if (g.mode == PairMode::Turn) {
        double y = g.pbm;
        for (int row = 1; row <= g.orow; ++row) {
            double x = g.plm;
            for (int column = 1; column <= g.ocol; ++column) {
                add(column, row, x, y);
                x += g.cw + (2 * column == g.ocol ? g.gap : g.ogx);
            }
            y += g.ch + g.ogy;
        }
    } else {
        double x = g.plm;
        for (int column = 1; column <= g.ocol; ++column) {
            double y = g.pbm;
            for (int row = 1; row <= g.orow; ++row) {
                add(column, row, x, y);
                y += g.ch + (2 * row == g.orow ? g.gap : g.ogy);
            }
            x += g.cw + g.ogx;
        }
    }
    return cells;
}

long long slot_count(long long pages, long long cellsPerSheet)
{
    return sheet_count(pages, cellsPerSheet) * cellsPerSheet;
}

long long sheet_count(long long pages, long long cellsPerSheet)
{
    if (pages <= 0 || cellsPerSheet <= 0)
        return 0;
    return (pages + cellsPerSheet - 1) / cellsPerSheet;
}

int slot_page(long long slot, int pages, bool fillBlanks)
{
    if (slot < 1 || pages < 1)
        return 0;
    if (slot <= pages)
        return static_cast<int>(slot);
    if (!fillBlanks)
        return 0;
    return static_cast<int>((slot - pages - 1) % pages) + 1;
}

std::vector<int> cell_turns(PairMode mode, bool turned, bool back, bool head, bool flipBack)
{
    std::vector<int> turns;
    if (mode == PairMode::Turn) {
        if (turned)
            turns.push_back(head ? 270 : 90);
        if (back && turned)
            turns.push_back(180);
    } else {
        if (turned)
            turns.push_back(90);
        if (back && !turned)
            turns.push_back(180);
    }
    if (back && flipBack)
        turns.push_back(180);
    return turns;
}

int cell_turn(PairMode mode, bool turned, bool back, bool head, bool flipBack)
{
    int sum = 0;
    for (int t : cell_turns(mode, turned, back, head, flipBack))
        sum += t;
    return sum % 360;
}

} // namespace impose
