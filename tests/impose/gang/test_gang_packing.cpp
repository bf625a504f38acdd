// Gang packing: the placing order, the sheet geometry and the greedy rows and
// columns of the front and back sheets.
#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "impose/gang/GangPacking.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace impose;

namespace {

double mm(double v)
{
    return num::val(Module1::mm(v));
}

struct OrderCase
{
    const char* name;
    GangKey key;
    bool reverse, duplex;
    std::vector<int> want;
};

// Heights 30, 10, 20, 10, 30.004, 5 and widths 6, 5, 4, 3, 2, 1.
std::vector<GangPage> mixedPages()
{
    return {{6, 30, 0}, {5, 10, 0}, {4, 20, 0}, {3, 10, 0}, {2, 30.004, 0}, {1, 5, 0}};
}

class GangOrder : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(GangOrder, PlacingOrder)
{
    const OrderCase& c = GetParam();
    EXPECT_EQ(gang_order(mixedPages(), c.key, c.reverse, c.duplex), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GangOrder,
    ::testing::Values(
        // Equal heights (30 and 30.004 round alike) go by page number.
        OrderCase{"ByHeight", GangKey::Height, false, false, {6, 2, 4, 3, 1, 5}},
        OrderCase{"ByHeightReversed", GangKey::Height, true, false, {5, 1, 3, 4, 2, 6}},
        OrderCase{"ByWidth", GangKey::Width, false, false, {6, 5, 4, 3, 2, 1}},
        OrderCase{"AsTheyStand", GangKey::Document, false, false, {1, 2, 3, 4, 5, 6}},
        OrderCase{"AsTheyStandReversed", GangKey::Document, true, false, {6, 5, 4, 3, 2, 1}},
        // Pairs (1,2), (3,4), (5,6) by their fronts' heights 30, 20, 30.004.
        OrderCase{"DuplexPairs", GangKey::Height, false, true, {3, 4, 1, 2, 5, 6}},
        OrderCase{"DuplexPairsReversed", GangKey::Height, true, true, {5, 6, 1, 2, 3, 4}},
        OrderCase{"DuplexByWidth", GangKey::Width, false, true, {5, 6, 3, 4, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GangKeyChoice, WidthBeforeHeightBeforeDocument)
{
    GangOptions o;
    EXPECT_EQ(gang_key(o), GangKey::Height);
    o.width_wise = true;
    EXPECT_EQ(gang_key(o), GangKey::Width);
    o.width_wise = o.height_wise = false;
    EXPECT_EQ(gang_key(o), GangKey::Document);
}

class GangGeometryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "mm";
        o.pref_unit = "mm";
        o.sh_wd = "320";
        o.sh_ht = "400";
        o.prt_wd = "300";
        o.prt_ht = "380";
        o.xg = "5";
        o.yg = "4";
        o.bleed = "1";
        o.bleed_length = "3";
        o.bleed_offset = "2";
    }
    void TearDown() override { Module1::reset(); }
    GangOptions o;
};

TEST_F(GangGeometryTest, CutMarksTakeTheirAllowanceOncePerDimension)
{
    GangGeometry g = gang_geometry(o);
    EXPECT_EQ(g.bl, 0);
    EXPECT_EQ(g.bll + g.blo, 0);
    EXPECT_NEAR(g.opx, mm(300), 1e-9);
    EXPECT_NEAR(g.plm, (mm(320) - mm(300)) / 2, 1e-9);
    EXPECT_NEAR(g.ogx, mm(5), 1e-9);
    EXPECT_NEAR(g.ogy, mm(4), 1e-9);

    o.cut_marks = true;
    g = gang_geometry(o);
    EXPECT_NEAR(g.bl, mm(1), 1e-9);
    EXPECT_NEAR(g.opx, mm(300) - mm(3) - mm(2), 1e-9);
    EXPECT_NEAR(g.opy, mm(380) - mm(3) - mm(2), 1e-9);
    EXPECT_NEAR(g.plm, (mm(320) - g.opx) / 2, 1e-9);
    EXPECT_NEAR(g.pbm, (mm(400) - g.opy) / 2, 1e-9);

    // An offset taking the sum to 0 or below leaves the print area whole.
    o.bleed_offset = "-3";
    g = gang_geometry(o);
    EXPECT_NEAR(g.blo, -mm(3), 1e-9);
    EXPECT_NEAR(g.opx, mm(300), 1e-9);
}

TEST_F(GangGeometryTest, PlateGripperRaisesTheBottomMarginOnlyWhenItNeedsMore)
{
    o.cut_marks = true;
    o.plate_names = 1;
    o.pl_g = 5; // 5 + 3 + 2 mm = 10 mm, below the centred margin
    const double centred = gang_geometry(o).pbm;
    EXPECT_NEAR(centred, (mm(400) - (mm(380) - mm(5))) / 2, 1e-9);
    o.pl_g = 20;
    const GangGeometry g = gang_geometry(o);
    EXPECT_NEAR(g.pbm, mm(20) + mm(3) + mm(2), 1e-9);
    EXPECT_NEAR(g.plm, (mm(320) - g.opx) / 2, 1e-9);
    o.plate_names = 0;
    EXPECT_NEAR(gang_geometry(o).pbm, centred, 1e-9);
}

// The worked example in millimetres: sheet 100 x 100, print area 90 x 90,
// gaps 5.
GangGeometry example()
{
    GangGeometry g;
    g.osx = g.osy = mm(100);
    g.opx = g.opy = mm(90);
    g.plm = g.pbm = (g.osx - g.opx) / 2;
    g.ogx = g.ogy = mm(5);
    return g;
}

std::vector<std::pair<double, double>> laid(const GangSheet& s, bool back = false)
{
    std::vector<std::pair<double, double>> out;
    for (const GangSlot& slot : back ? s.back : s.front)
        out.emplace_back(std::round(slot.x / 72 * 254) / 10, std::round(slot.y / 72 * 254) / 10);
    return out;
}

using Spots = std::vector<std::pair<double, double>>;

TEST(GangPack, RowsOfTheWorkedExampleAndTheirColumnMirror)
{
    const std::vector<GangPage> rows = {{mm(40), mm(20)}, {mm(40), mm(30)}, {mm(40), mm(30)}};
    GangPlan p = gang_plan(rows, {1, 2, 3}, example(), GangAxis::Rows, false);
    ASSERT_EQ(p.sheets.size(), 1u);
    EXPECT_EQ(laid(p.sheets[0]), (Spots{{5, 5}, {50, 5}, {5, 40}}));
    EXPECT_TRUE(p.sheets[0].back.empty());

    const std::vector<GangPage> columns = {{mm(20), mm(40)}, {mm(30), mm(40)}, {mm(30), mm(40)}};
    p = gang_plan(columns, {1, 2, 3}, example(), GangAxis::Columns, false);
    ASSERT_EQ(p.sheets.size(), 1u);
    EXPECT_EQ(laid(p.sheets[0]), (Spots{{5, 5}, {5, 50}, {40, 5}}));
}

TEST(GangPack, EdgesOfARowAndOfTheSheet)
{
    // 45 + 45 ends exactly at the right edge (95): the row holds both; a page
    // whose top plus the gap ends exactly at the top edge still fits.
    const std::vector<GangPage> pages = {{mm(45), mm(40)}, {mm(45), mm(40)}, {mm(45), mm(40)},
                                         {mm(45), mm(40)}, {mm(10), mm(10)}};
    GangGeometry g = example();
    g.ogx = 0;
    const GangPlan p = gang_plan(pages, {1, 2, 3, 4, 5}, g, GangAxis::Rows, false);
    ASSERT_EQ(p.sheets.size(), 2u);
    EXPECT_EQ(laid(p.sheets[0]), (Spots{{5, 5}, {50, 5}, {5, 50}, {50, 50}}));
    EXPECT_EQ(laid(p.sheets[1]), (Spots{{5, 5}}));
}

TEST(GangPack, AFullSheetClosesAndTheRowsStartAfreshOnTheNext)
{
    // Reversed: the second sheet begins with smaller pages; its second row
    // starts above its own first row.
    const std::vector<GangPage> pages = {{mm(80), mm(50)}, {mm(80), mm(40)}, {mm(50), mm(20)},
                                         {mm(50), mm(10)}};
    const GangPlan p = gang_plan(pages, {1, 2, 3, 4}, example(), GangAxis::Rows, false);
    ASSERT_EQ(p.sheets.size(), 2u);
    EXPECT_EQ(laid(p.sheets[0]), (Spots{{5, 5}}));
    EXPECT_EQ(laid(p.sheets[1]), (Spots{{5, 5}, {5, 50}, {5, 75}}));
}

TEST(GangPack, APageTooLargeForAnEmptySheetStopsThePlan)
{
    // 90 high leaves no room for the 5 mm gap above it.
    const std::vector<GangPage> pages = {{mm(10), mm(10)}, {mm(10), mm(90)}};
    GangPlan p = gang_plan(pages, {1, 2}, example(), GangAxis::Rows, false);
    EXPECT_EQ(p.tooLarge, 2);
    EXPECT_TRUE(p.sheets.empty());
    // Every page when the sizes read nothing (an automatic sheet).
    p = gang_plan(pages, {1, 2}, GangGeometry(), GangAxis::Columns, false);
    EXPECT_EQ(p.tooLarge, 1);

    // Wider than the print area but low enough: alone in its row, past the edge.
    const std::vector<GangPage> wide = {{mm(95), mm(10)}, {mm(10), mm(10)}};
    p = gang_plan(wide, {1, 2}, example(), GangAxis::Rows, false);
    ASSERT_EQ(p.sheets.size(), 1u);
    EXPECT_EQ(laid(p.sheets[0]), (Spots{{5, 5}, {5, 20}}));
}

TEST(GangPack, DuplexBacksLieBehindTheirFronts)
{
    GangGeometry g;
    g.osx = 500;
    g.osy = 400;
    g.plm = 20;
    g.pbm = 20;
    g.ogx = 10;
    g.ogy = 10;
    // Fronts 1, 3, 5 of widths 100, 80, 60, each back the size of its front.
    const std::vector<GangPage> pages = {{100, 50}, {100, 50}, {80, 50}, {80, 50}, {60, 50}, {60, 50}};
    const GangPlan p = gang_plan(pages, {1, 2, 3, 4, 5, 6}, g, GangAxis::Rows, true);
    ASSERT_EQ(p.sheets.size(), 1u);
    std::vector<int> fronts, backs;
    std::vector<double> fx, bx;
    for (const GangSlot& s : p.sheets[0].front) {
        fronts.push_back(s.page);
        fx.push_back(s.x);
    }
    for (const GangSlot& s : p.sheets[0].back) {
        backs.push_back(s.page);
        bx.push_back(s.x);
        EXPECT_EQ(s.y, 20);
    }
    EXPECT_EQ(fronts, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(backs, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(fx, (std::vector<double>{20, 130, 220}));
    EXPECT_EQ(bx, (std::vector<double>{380, 290, 220}));

    // Columns: the columns mirrored from the right-hand edge.
    const GangPlan c = gang_plan(pages, {1, 2, 3, 4, 5, 6}, g, GangAxis::Columns, true);
    ASSERT_EQ(c.sheets.size(), 1u);
    for (size_t i = 0; i < 3; ++i) {
        const GangSlot& f = c.sheets[0].front[i];
        const GangSlot& b = c.sheets[0].back[i];
        EXPECT_EQ(b.x, g.osx - f.x - pages[size_t(f.page - 1)].w);
        EXPECT_EQ(b.y, f.y);
    }
}

TEST(GangPack, DuplexSheetsFrontsAndBacksWithAndWithoutReverse)
{
    GangGeometry g = example();
    const GangPage a{mm(20), mm(20)};
    const std::vector<GangPage> four(4, a);
    for (bool reverse : {false, true}) {
        const auto order = gang_order(four, GangKey::Height, reverse, true);
        const GangPlan p = gang_plan(four, order, g, GangAxis::Rows, true);
        ASSERT_EQ(p.sheets.size(), 1u);
        std::vector<int> fronts, backs;
        for (const GangSlot& s : p.sheets[0].front)
            fronts.push_back(s.page);
        for (const GangSlot& s : p.sheets[0].back)
            backs.push_back(s.page);
        EXPECT_EQ(fronts, reverse ? (std::vector<int>{3, 1}) : (std::vector<int>{1, 3}));
        EXPECT_EQ(backs, reverse ? (std::vector<int>{4, 2}) : (std::vector<int>{2, 4}));
    }
    // Three pairs of which two fit a sheet: two front sheets, each with its back.
    const std::vector<GangPage> six(6, GangPage{mm(40), mm(80)});
    const GangPlan p = gang_plan(six, gang_order(six, GangKey::Height, false, true), g,
                                 GangAxis::Rows, true);
    ASSERT_EQ(p.sheets.size(), 2u);
    EXPECT_EQ(p.sheets[0].back.size(), 2u);
    EXPECT_EQ(p.sheets[1].front.size(), 1u);
    EXPECT_EQ(p.sheets[1].back[0].page, 6);
}

} // namespace
