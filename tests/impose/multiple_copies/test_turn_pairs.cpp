// Which slot lands in which cell of a work-and-turn or work-and-tumble sheet,
// where the cells lie, and how each page is turned.
#include "impose/multiple_copies/TurnTumblePairs.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using impose::PairCell;
using impose::PairGrid;
using impose::PairMode;

namespace {

PairGrid grid(PairMode mode, int ocol, int orow)
{
    PairGrid g;
    g.mode = mode;
    g.ocol = ocol;
    g.orow = orow;
    g.cw = 100;
    g.ch = 100;
    g.ogx = g.ogy = 10;
    g.gap = 30;
    g.plm = g.pbm = 20;
    return g;
}

// The slots of a sheet in walking order, as one text.
std::string slotText(const std::vector<PairCell>& cells)
{
    QStringList s;
    for (const PairCell& c : cells)
        s << QString::number(c.slot);
    return s.join(' ').toStdString();
}

// The slot in a given cell.
long long slotAt(const std::vector<PairCell>& cells, int column, int row)
{
    for (const PairCell& c : cells)
        if (c.column == column && c.row == row)
            return c.slot;
    return -1;
}

} // namespace

TEST(TurnTumblePairs, SlotsDealtToSheetsInWalkingOrder)
{
    struct Case
    {
        PairMode mode;
        int ocol, orow;
        long long sheet;
        const char* want;
    } cases[] = {
        {PairMode::Turn, 4, 2, 0, "1 3 4 2 5 7 8 6"},
        {PairMode::Turn, 4, 2, 1, "9 11 12 10 13 15 16 14"},
        {PairMode::Tumble, 2, 4, 0, "1 3 4 2 5 7 8 6"},
        {PairMode::Tumble, 2, 4, 1, "9 11 12 10 13 15 16 14"},
        {PairMode::Turn, 2, 3, 0, "1 2 3 4 5 6"},
        {PairMode::Turn, 6, 1, 0, "1 3 5 6 4 2"},
        {PairMode::Tumble, 3, 2, 0, "1 2 3 4 5 6"},
        {PairMode::Tumble, 1, 6, 2, "13 15 17 18 16 14"},
    };
    for (const Case& c : cases) {
        const auto cells = impose::sheet_cells(grid(c.mode, c.ocol, c.orow), c.sheet);
        EXPECT_EQ(slotText(cells), c.want) << c.ocol << "x" << c.orow << " sheet " << c.sheet;
    }
}

TEST(TurnTumblePairs, EveryBackFacesItsFrontAcrossTheSplit)
{
    for (PairMode mode : {PairMode::Turn, PairMode::Tumble}) {
        for (auto [ocol, orow] : {std::pair{2, 2}, {4, 3}, {6, 2}, {3, 4}, {2, 6}}) {
            const PairGrid g = grid(mode, ocol, orow);
            if ((mode == PairMode::Turn ? ocol : orow) % 2)
                continue;
            const auto cells = impose::sheet_cells(g, 3);
            ASSERT_EQ(cells.size(), size_t(ocol * orow));
            for (const PairCell& c : cells) {
                EXPECT_EQ(c.back, c.slot % 2 == 0) << "fronts are odd slots, backs even";
                if (c.back)
                    continue;
                // Turned over side to side (turn) or head to foot (tumble).
                const int mc = mode == PairMode::Turn ? ocol + 1 - c.column : c.column;
                const int mr = mode == PairMode::Turn ? c.row : orow + 1 - c.row;
                EXPECT_EQ(slotAt(cells, mc, mr), c.slot + 1)
                    << ocol << "x" << orow << " front " << c.slot;
            }
        }
    }
}

TEST(TurnTumblePairs, CentreGapReplacesTheGapAtTheSplit)
{
    const auto turn = impose::sheet_cells(grid(PairMode::Turn, 4, 2), 0);
    std::vector<double> xs, ys;
    for (int i = 0; i < 4; ++i)
        xs.push_back(turn[i].x);
    EXPECT_EQ(xs, (std::vector<double>{20, 130, 260, 370}));
    EXPECT_EQ(turn[4].y, 130);

    const auto tumble = impose::sheet_cells(grid(PairMode::Tumble, 2, 4), 0);
    for (int i = 0; i < 4; ++i)
        ys.push_back(tumble[i].y);
    EXPECT_EQ(ys, (std::vector<double>{20, 130, 260, 370}));
    EXPECT_EQ(tumble[4].x, 130);

    EXPECT_DOUBLE_EQ(grid(PairMode::Turn, 4, 2).gridWidth(), 4 * 100 + 2 * 10 + 30);
    EXPECT_DOUBLE_EQ(grid(PairMode::Turn, 4, 2).gridHeight(), 210);
    EXPECT_DOUBLE_EQ(grid(PairMode::Tumble, 2, 4).gridHeight(), 4 * 100 + 2 * 10 + 30);
    EXPECT_DOUBLE_EQ(grid(PairMode::Tumble, 2, 4).gridWidth(), 210);
}

TEST(TurnTumblePairs, LastSheetCompletedWithBlanksOrRepeatedPages)
{
    EXPECT_EQ(impose::sheet_count(10, 8), 2);
    EXPECT_EQ(impose::slot_count(10, 8), 16);
    EXPECT_EQ(impose::slot_count(16, 8), 16);
    EXPECT_EQ(impose::sheet_count(0, 8), 0);
    EXPECT_EQ(impose::sheet_count(4, 0), 0);

    std::vector<int> blank, filled;
    for (long long slot = 1; slot <= 16; ++slot) {
        blank.push_back(impose::slot_page(slot, 10, false));
        filled.push_back(impose::slot_page(slot, 10, true));
    }
    EXPECT_EQ(blank, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(filled, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6}));
    // More slots to fill than pages: the cycle starts again, sides kept.
    std::vector<int> cycle;
    for (long long slot = 3; slot <= 8; ++slot)
        cycle.push_back(impose::slot_page(slot, 2, true));
    EXPECT_EQ(cycle, (std::vector<int>{1, 2, 1, 2, 1, 2}));
}

TEST(TurnTumblePairs, PageTurnInItsCell)
{
    struct Case
    {
        PairMode mode;
        bool turned, head, flip;
        int front, back;
    } cases[] = {
        {PairMode::Turn, false, false, false, 0, 0},
        {PairMode::Turn, false, false, true, 0, 180},
        {PairMode::Turn, true, false, false, 90, 270},
        {PairMode::Turn, true, false, true, 90, 90},
        {PairMode::Turn, true, true, false, 270, 90},
        {PairMode::Turn, true, true, true, 270, 270},
        {PairMode::Tumble, false, false, false, 0, 180},
        {PairMode::Tumble, false, false, true, 0, 0},
        {PairMode::Tumble, false, true, false, 0, 180},
        {PairMode::Tumble, true, false, false, 90, 90},
        {PairMode::Tumble, true, true, true, 90, 270},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(impose::cell_turn(c.mode, c.turned, false, c.head, c.flip), c.front)
            << int(c.mode) << c.turned << c.head << c.flip;
        EXPECT_EQ(impose::cell_turn(c.mode, c.turned, true, c.head, c.flip), c.back)
            << int(c.mode) << c.turned << c.head << c.flip;
    }
    // The quarter turn comes first, so the page fits its turned cell.
    EXPECT_EQ(impose::cell_turns(PairMode::Turn, true, true, false, true),
              (std::vector<int>{90, 180, 180}));
}
