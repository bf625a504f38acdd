// The card order of a run and the step from one card cell to the next: the
// worked tables of the card numbering, cut-and-stack and the filling order.
#include "vardata/run/CardOrder.h"
#include "vardata/run/CellAdvance.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace vardata::run;

namespace {

CardOrderSettings plain(const char* qty, const char* start, const char* skip)
{
    CardOrderSettings s;
    s.pg_qty = qty;
    s.num_start = start;
    s.skip = skip;
    s.rows = s.cols = "1";
    s.start = "TL";
    return s;
}

CardOrderSettings cutStack(const char* qty, const char* rows, const char* cols, const char* pgSet)
{
    CardOrderSettings s = plain(qty, "1", "1");
    s.rows = rows;
    s.cols = cols;
    s.pg_set = pgSet;
    s.cut_stack = true;
    return s;
}

std::vector<std::vector<int64_t>> sheetsOf(const CardOrder& o)
{
    std::vector<std::vector<int64_t>> sheets;
    for (int64_t cv = 1; cv <= o.sides(); ++cv) {
        if ((cv - 1) % o.cardsPerPage() == 0)
            sheets.emplace_back();
        sheets.back().push_back(o.numberText(cv).toLongLong());
        EXPECT_EQ(o.recordIndex(cv), sheets.back().back() - 1);
    }
    return sheets;
}

} // namespace

TEST(CardOrder, PlainNumbersWithPrefixDigitsAndSkip)
{
    CardOrderSettings s = plain("3", "5", "2");
    s.prefix = "A-";
    s.digits = "3";
    const CardOrder o(s);
    EXPECT_EQ(o.sides(), 3);
    EXPECT_EQ(o.numberText(1), "A-005");
    EXPECT_EQ(o.numberText(2), "A-007");
    EXPECT_EQ(o.numberText(3), "A-009");
    EXPECT_EQ(o.recordIndex(3), 2);
    EXPECT_EQ(o.firstPageNo(), 3);
    // A fractional step is cut at every card, whichever card is asked first.
    const CardOrder f(plain("4", "1", "1.5"));
    EXPECT_EQ(f.numberText(4), "4");
    EXPECT_EQ(f.numberText(2), "2");
    EXPECT_EQ(maskedNumber(-7, 3), "-007");
    EXPECT_EQ(maskedNumber(1234, 3), "1234");
    EXPECT_EQ(maskedNumber(7, 0), "7");
}

TEST(CardOrder, CutAndStackSets)
{
    const CardOrder all(cutStack("10", "2", "2", ""));
    EXPECT_EQ(all.sides(), 12);
    EXPECT_EQ(all.pg_qty(), "12");
    EXPECT_EQ(all.pg_set(), "3");
    EXPECT_EQ(sheetsOf(all), (std::vector<std::vector<int64_t>>{{1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}}));

    const CardOrder two(cutStack("10", "2", "2", "2"));
    EXPECT_EQ(two.pg_set(), "2");
    EXPECT_EQ(sheetsOf(two), (std::vector<std::vector<int64_t>>{{1, 3, 5, 7}, {2, 4, 6, 8}, {9, 10, 11, 12}}));

    // A quantity of whole sheets stays; sets that divide the sheets step by P.
    const CardOrder exact(cutStack("8", "2", "2", "1"));
    EXPECT_EQ(exact.pg_qty(), "8");
    EXPECT_EQ(sheetsOf(exact), (std::vector<std::vector<int64_t>>{{1, 2, 3, 4}, {5, 6, 7, 8}}));
}

TEST(CardOrder, CutAndStackWithoutArithmeticIsRefused)
{
    const QString text = "Rows, columns and pages per set must be positive for Cut & Stack.";
    EXPECT_EQ(cutStackProblem(cutStack("10", "0", "3", "")), text);
    EXPECT_EQ(cutStackProblem(cutStack("10", "2", "0.4", "")), text);
    EXPECT_EQ(cutStackProblem(cutStack("10", "2", "2", "-1")), text);
    EXPECT_EQ(cutStackProblem(cutStack("10", "2", "2", "")), "");
    EXPECT_EQ(cutStackProblem(plain("10", "1", "1")), "");
}

TEST(CardOrder, StartCorners)
{
    const std::pair<const char*, Cell> table[] = {
        {"BL", {1, 1}}, {"BR", {4, 1}}, {"TL", {1, 3}}, {"TR", {4, 3}}, {"tr", {4, 3}}};
    for (const auto& [corner, cell] : table) {
        CardOrderSettings s = plain("1", "1", "1");
        s.cols = "4";
        s.rows = "3";
        s.start = corner;
        const CardOrder o(s);
        EXPECT_EQ((Cell{o.shc(), o.shr()}), cell) << corner;
        EXPECT_EQ(startCell(corner, 4, 3), cell) << corner;
    }
}

namespace {

// The cells a sheet is filled in, until the advance says the sheet is full.
std::vector<std::pair<int64_t, int64_t>> fill(const char* colrow, const char* start, int64_t cols,
                                              int64_t rows, bool* nextIsNewSheet)
{
    std::vector<std::pair<int64_t, int64_t>> cells;
    Cell c = startCell(start, cols, rows);
    for (int guard = 0; guard < 100; ++guard) {
        cells.emplace_back(c.shc, c.shr);
        const Advance a = advanceCell(colrow, start, cols, rows, c);
        c = a.cell;
        if (a.sheetFull)
            break;
        EXPECT_FALSE(isNewSheet(start, cols, rows, c));
    }
    *nextIsNewSheet = isNewSheet(start, cols, rows, c);
    return cells;
}

} // namespace

TEST(CellAdvance, FillingOrders)
{
    using Cells = std::vector<std::pair<int64_t, int64_t>>;
    struct Case
    {
        const char* colrow;
        const char* start;
        int64_t cols, rows;
        Cells cells;
    };
    const Case cases[] = {
        {"Row Wise", "BL", 2, 3, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}}},
        {"Column Wise", "TR", 2, 2, {{2, 2}, {2, 1}, {1, 2}, {1, 1}}},
        {"Row Wise", "TL", 2, 2, {{1, 2}, {2, 2}, {1, 1}, {2, 1}}},
        {"Row Wise", "BR", 2, 2, {{2, 1}, {1, 1}, {2, 2}, {1, 2}}},
        {"Row Wise", "TR", 2, 2, {{2, 2}, {1, 2}, {2, 1}, {1, 1}}},
        {"Column Wise", "BL", 2, 2, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {"Column Wise", "BR", 2, 2, {{2, 1}, {2, 2}, {1, 1}, {1, 2}}},
        {"Column Wise", "TL", 2, 2, {{1, 2}, {1, 1}, {2, 2}, {2, 1}}},
        {"anything", "TL", 1, 2, {{1, 2}, {1, 1}}},
    };
    for (const Case& c : cases) {
        bool newSheet = false;
        EXPECT_EQ(fill(c.colrow, c.start, c.cols, c.rows, &newSheet), c.cells) << c.colrow << " " << c.start;
        EXPECT_TRUE(newSheet) << c.colrow << " " << c.start;
    }
}

TEST(CellAdvance, NewSheetOnlyAtTheStartCorner)
{
    EXPECT_TRUE(isNewSheet("TR", 3, 2, {3, 2}));
    EXPECT_FALSE(isNewSheet("TR", 3, 2, {1, 2}));
    EXPECT_TRUE(isNewSheet("BR", 3, 2, {3, 1}));
    EXPECT_TRUE(isNewSheet("BL", 3, 2, {1, 1}));
    EXPECT_TRUE(isNewSheet("TL", 3, 2, {1, 2}));
    EXPECT_FALSE(isNewSheet("TL", 3, 2, {1, 1}));
}
