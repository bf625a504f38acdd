// Which page lands in which cell: repeat modes, duplex and cut-and-stack order.
#include "impose/single_copy/SingleCopyOrder.h"

#include <gtest/gtest.h>

using namespace impose;

namespace {

std::string text(const SideList& sides)
{
    std::string s;
    for (const auto& side : sides) {
        s += "[";
        for (size_t i = 0; i < side.size(); ++i) {
            if (i)
                s += ' ';
            s += std::to_string(side[i]);
        }
        s += "]";
    }
    return s;
}

struct OrderCase
{
    const char* name;
    int pages, ocol, orow;
    bool duplex;
    const char* repeat;
    bool cutStack;
    const char* perStack;
    const char* sides;
};

class PageOrder : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(PageOrder, SidesHoldTheExpectedPages)
{
    const OrderCase& c = GetParam();
    OrderSpec s;
    s.pages = c.pages;
    s.ocol = c.ocol;
    s.orow = c.orow;
    s.duplex = c.duplex;
    s.mode = repeatMode(c.repeat);
    s.cut_stack = c.cutStack;
    s.pages_per_stack = QString::fromLatin1(c.perStack);
    SideList sides;
    ASSERT_EQ(orderSides(s, sides), OrderResult::Ok);
    EXPECT_EQ(text(sides), c.sides);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageOrder,
    ::testing::Values(
        OrderCase{"RepeatOffBlanks", 10, 2, 2, false, "Repeat Off", false, "", "[1 2 3 4][5 6 7 8][9 10 0 0]"},
        OrderCase{"RepeatOffFull", 8, 2, 2, false, "Repeat Off", false, "", "[1 2 3 4][5 6 7 8]"},
        OrderCase{"RepeatOn", 10, 2, 2, false, "Repeat On", false, "", "[1 2 3 4][5 6 7 8][9 10 1 2]"},
        OrderCase{"RepeatOnOnePage", 1, 3, 1, false, "repeat on", false, "", "[1 1 1]"},
        OrderCase{"PageWiseThree", 3, 2, 2, false, "Page Wise", false, "", "[1 2 3 3]"},
        OrderCase{"PageWiseTwoOnSix", 2, 3, 2, false, "Page Wise", false, "", "[1 1 1 2 2 2]"},
        OrderCase{"PageWiseFourOnNine", 4, 3, 3, false, "Page Wise", false, "", "[1 1 2 2 3 3 4 4 4]"},
        OrderCase{"PageWiseFull", 8, 2, 2, false, "Page Wise", false, "", "[1 2 3 4][5 6 7 8]"},
        OrderCase{"PageWiseDuplexTwo", 2, 2, 2, true, "Page Wise", false, "", "[1 1 1 1][2 2 2 2]"},
        OrderCase{"PageWiseDuplexSix", 6, 2, 2, true, "Page Wise", false, "", "[1 3 5 5][4 2 6 6]"},
        OrderCase{"PageWiseDuplexOddBackIsBlank", 3, 2, 1, true, "Page Wise", false, "", "[1 3][0 2]"},
        OrderCase{"ColumnWise", 10, 4, 2, false, "Column Wise", false, "",
                  "[1 2 3 4 1 2 3 4][5 6 7 8 5 6 7 8][9 10 1 2 9 10 1 2][3 4 5 6 3 4 5 6][7 8 9 10 7 8 9 10]"},
        OrderCase{"RowWise", 10, 4, 2, false, "Row Wise", false, "",
                  "[1 1 1 1 2 2 2 2][3 3 3 3 4 4 4 4][5 5 5 5 6 6 6 6][7 7 7 7 8 8 8 8][9 9 9 9 10 10 10 10]"},
        OrderCase{"ColumnWiseDuplex", 8, 2, 2, true, "Column Wise", false, "", "[1 3 1 3][4 2 4 2][5 7 5 7][8 6 8 6]"},
        OrderCase{"RowWiseDuplex", 8, 2, 2, true, "Row Wise", false, "", "[1 1 3 3][2 2 4 4][5 5 7 7][6 6 8 8]"},
        OrderCase{"ColumnWiseShortRow", 3, 4, 1, false, "Column Wise", false, "", "[1 2 3 1][2 3 1 2][3 1 2 3]"},
        OrderCase{"ColumnWiseDuplexOddPage", 1, 2, 1, true, "Column Wise", false, "", "[1 1][0 0]"},
        OrderCase{"Plain16", 16, 2, 2, false, "Repeat Off", false, "", "[1 2 3 4][5 6 7 8][9 10 11 12][13 14 15 16]"},
        OrderCase{"DuplexPlain", 8, 2, 2, true, "Repeat Off", false, "", "[1 3 5 7][4 2 8 6]"},
        OrderCase{"DuplexBlanks", 12, 2, 2, true, "Repeat Off", false, "", "[1 3 5 7][4 2 8 6][9 11 0 0][12 10 0 0]"},
        OrderCase{"StackTwo", 16, 2, 2, false, "Repeat Off", true, "2", "[1 3 5 7][2 4 6 8][9 11 13 15][10 12 14 16]"},
        OrderCase{"StackEmptyField", 16, 2, 2, false, "Repeat Off", true, "", "[1 5 9 13][2 6 10 14][3 7 11 15][4 8 12 16]"},
        OrderCase{"StackZero", 16, 2, 2, false, "Repeat Off", true, "0", "[1 5 9 13][2 6 10 14][3 7 11 15][4 8 12 16]"},
        OrderCase{"StackNegative", 16, 2, 2, false, "Repeat Off", true, "-3", "[1 5 9 13][2 6 10 14][3 7 11 15][4 8 12 16]"},
        OrderCase{"StackShortLast", 20, 2, 2, false, "Repeat Off", true, "2",
                  "[1 3 5 7][2 4 6 8][9 11 13 15][10 12 14 16][17 18 19 20]"},
        OrderCase{"StackFour", 24, 2, 2, false, "Repeat Off", true, "4",
                  "[1 5 9 13][2 6 10 14][3 7 11 15][4 8 12 16][17 19 21 23][18 20 22 24]"},
        OrderCase{"StackDuplex", 16, 2, 2, true, "Repeat Off", true, "", "[1 5 9 13][6 2 14 10][3 7 11 15][8 4 16 12]"},
        OrderCase{"StackDuplexOdd", 16, 2, 2, true, "Repeat Off", true, "3", "[1 4 7 10][5 2 11 8][3 6 9 12][13 14 15 16]"},
        OrderCase{"StackOneRow", 9, 3, 1, false, "Repeat Off", true, "", "[1 4 7][2 5 8][3 6 9]"},
        OrderCase{"StackFraction", 10, 2, 2, false, "Repeat Off", true, "2.5", "[1 3 5 7][2 4 6 8][9 10 0 0]"}),
    [](const ::testing::TestParamInfo<OrderCase>& i) { return std::string(i.param.name); });

TEST(PageOrderRefusals, PageWiseWithMorePagesThanASheetIsRefused)
{
    OrderSpec s;
    s.pages = 10;
    s.ocol = s.orow = 2;
    s.mode = RepeatMode::PageWise;
    SideList sides;
    EXPECT_EQ(orderSides(s, sides), OrderResult::InvalidRepeat);
}

TEST(PageOrderRefusals, HugeColumnWiseRunsAreRefusedNotBuilt)
{
    OrderSpec s;
    s.pages = 99991; // prime: the least common multiple with 997 columns is their product
    s.ocol = 997;
    s.orow = 50;
    s.mode = RepeatMode::ColumnWise;
    SideList sides;
    EXPECT_EQ(orderSides(s, sides), OrderResult::TooLarge);
    EXPECT_TRUE(sides.empty());
}

TEST(PageOrderBlanks, OnlyRepeatOffAsksForBlankCells)
{
    OrderSpec s;
    s.pages = 10;
    s.ocol = s.orow = 2;
    EXPECT_EQ(missingSlots(s), 2);
    s.duplex = true;
    EXPECT_EQ(missingSlots(s), 6);
    s.mode = RepeatMode::On;
    EXPECT_EQ(missingSlots(s), 0);
    s.mode = RepeatMode::Off;
    s.pages = 16;
    EXPECT_EQ(missingSlots(s), 0);
}

struct StackFileCase
{
    int sides;
    const char* perStack;
    std::vector<int> switchesAfter;
    int files;
};

TEST(StackFiles, SwitchesFollowTheStacksAndNeverLeaveAnEmptyFile)
{
    const StackFileCase cases[] = {
        {10, "4", {4, 8}, 3},
        {8, "4", {4}, 2},
        {10, "2.5", {2, 4, 6}, 4},
        {5, "0", {}, 1},
        {5, "-2", {}, 1},
        {5, "abc", {}, 1},
        {5, "", {}, 1},
        {3, "1", {1, 2}, 3},    // one file per side
        {3, "0.5", {1, 2}, 3},  // below one: one side per file as well
    };
    for (const auto& c : cases) {
        const int F = stackFileCount(c.sides, c.perStack);
        int fileCount = 1;
        std::vector<int> switches;
        for (int k = 1; k <= c.sides; ++k)
            if (endsStackFile(k, c.sides, c.perStack, fileCount, F)) {
                switches.push_back(k);
                ++fileCount;
            }
        EXPECT_EQ(switches, c.switchesAfter) << c.sides << " sides, " << c.perStack;
        EXPECT_EQ(fileCount, c.files) << c.sides << " sides, " << c.perStack;
    }
}

} // namespace
