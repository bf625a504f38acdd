// Reading order of spreads: the section breakup and the order list.
#include "impose/spreads/SpreadsOrder.h"

#include <gtest/gtest.h>

using spreads::orderList;
using spreads::readBreakup;

namespace {

struct OrderCase
{
    const char* what;
    std::vector<double> sections;
    bool horizontal;
    std::vector<int> order;
};

class OrderLists : public ::testing::TestWithParam<OrderCase>
{
};

} // namespace

TEST_P(OrderLists, PairsPagesOnTheHalvesOfEachSpread)
{
    const OrderCase& c = GetParam();
    EXPECT_EQ(orderList(c.sections, c.horizontal), c.order) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrderLists,
    ::testing::Values(
        OrderCase{"8 pages horizontal", {8}, true, {8, 1, 2, 7, 6, 3, 4, 5}},
        OrderCase{"8 pages vertical", {8}, false, {1, 8, 7, 2, 3, 6, 5, 4}},
        OrderCase{"2x8 horizontal",
                  {8, 8},
                  true,
                  {8, 1, 2, 7, 6, 3, 4, 5, 16, 9, 10, 15, 14, 11, 12, 13}},
        OrderCase{"one spread horizontal", {2}, true, {2, 1}},
        OrderCase{"one spread vertical", {2}, false, {1, 2}},
        OrderCase{"odd section: middle page twice", {5}, true, {5, 1, 2, 4, 3, 3}},
        OrderCase{"section after an odd one starts on an even page", {3, 4}, true,
                  {3, 1, 2, 2, 4, 7, 6, 5}},
        OrderCase{"empty section adds nothing", {0, 4}, true, {4, 1, 2, 3}}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(SectionBreakup, ReadsCountsAndSizes)
{
    struct Case
    {
        const char* text;
        std::vector<double> sections;
        double pages;
    };
    const Case cases[] = {
        {"8x16,1x8+4,1x8", {16, 16, 16, 16, 16, 16, 16, 16, 8, 8}, 144},
        {"2x8x4", {8, 8}, 16},
        {"2X8", {8, 8}, 16},
        {" 2x 8", {8, 8}, 16},
        {"1.9x8", {8}, 8},
        {"0x8,1x4", {4}, 4},
        {"1x7.5", {7.5}, 7.5},
    };
    for (const Case& c : cases) {
        const spreads::Breakup b = readBreakup(c.text, 100);
        EXPECT_TRUE(b.error.isEmpty()) << c.text;
        EXPECT_EQ(b.sections, c.sections) << c.text;
        EXPECT_DOUBLE_EQ(b.pages, c.pages) << c.text;
        EXPECT_FALSE(b.tooMany) << c.text;
    }
}

TEST(SectionBreakup, RefusesEmptyTextsAndItemsWithoutX)
{
    for (const char* text : {"", "  ", "16", "8x16,16", "8x16,"}) {
        const spreads::Breakup b = readBreakup(text, 100);
        EXPECT_FALSE(b.error.isEmpty()) << text;
        EXPECT_TRUE(b.sections.empty()) << text;
    }
    EXPECT_EQ(readBreakup("8x16,16", 100).error,
              "Section Breakup item \"16\" is not of the form count x pages, e.g. "
              "8x16,1x8+4,1x8");
}

TEST(SectionBreakup, StopsListingBeyondTheSectionsThatCanFit)
{
    // A huge count is never expanded section by section.
    const spreads::Breakup b = readBreakup("1000000000x8,1x4", 10);
    EXPECT_TRUE(b.tooMany);
    EXPECT_LE(b.sections.size(), 10u);
    EXPECT_DOUBLE_EQ(b.pages, 8e9 + 4);
}

TEST(SectionBreakup, EachPageComesFromTheFirstPlaceItHolds)
{
    const std::vector<spreads::Half> halves = spreads::pageHalves({5, 1, 2, 4, 3, 3});
    ASSERT_EQ(halves.size(), 7u);
    EXPECT_EQ(halves[1].spread, 1);
    EXPECT_TRUE(halves[1].second);
    EXPECT_EQ(halves[3].spread, 3);
    EXPECT_FALSE(halves[3].second);
    EXPECT_EQ(halves[5].spread, 1);
    EXPECT_FALSE(halves[5].second);
    EXPECT_EQ(halves[6].spread, 0);
}
