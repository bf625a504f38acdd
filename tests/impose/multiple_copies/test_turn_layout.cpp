// Sheet geometry of the work-and-turn and work-and-tumble writers: grid,
// cell orientation, margins, centre gap, fitting and scaling, refusals.
#include "app/Module1.h"
#include "impose/multiple_copies/TurnTumbleLayout.h"

#include <gtest/gtest.h>

#include <functional>

using impose::PairLayout;
using impose::PairMode;

namespace {

// Points as the unit; a 1000 x 700 sheet, 980 x 680 print area, gaps 10,
// no cut marks, nothing else given.
UpsOptions base()
{
    UpsOptions o;
    o.pref_unit = "pt";
    o.sh_wd = "1000";
    o.sh_ht = "700";
    o.prt_wd = "980";
    o.prt_ht = "680";
    o.xg = o.yg = "10";
    o.cut_marks = false;
    o.auto_rotate = false;
    return o;
}

class TurnTumbleLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = Module1::pref_unit;
        Module1::pref_unit = "pt";
    }
    void TearDown() override { Module1::pref_unit = saved; }
    QString saved;
};

} // namespace

TEST_F(TurnTumbleLayout, GridMarginsAndCentreGap)
{
    struct Case
    {
        const char* name;
        PairMode mode;
        double pageW, pageH;
        std::function<void(UpsOptions&)> set;
        int ocol, orow;
        bool turned;
        double plm, pbm, gap;
    } cases[] = {
        {"turn, centred", PairMode::Turn, 200, 300, [](UpsOptions& o) { o.auto_rotate = true; },
         4, 2, false, 85, 45, 10},
        {"turn, centre gap given", PairMode::Turn, 200, 300, [](UpsOptions& o) { o.cg = "20"; },
         4, 2, false, 80, 45, 20},
        {"turn, centre gap overrides left margin", PairMode::Turn, 200, 300,
         [](UpsOptions& o) { o.cg = "20"; o.left_margin = "5"; }, 4, 2, false, 80, 45, 20},
        {"turn, left margin leaves the rest to the gap", PairMode::Turn, 200, 300,
         [](UpsOptions& o) { o.left_margin = "-60"; }, 4, 2, false, 60, 45, 60},
        {"turn, five columns become four", PairMode::Turn, 150, 200,
         [](UpsOptions& o) { o.prt_wd = "800"; }, 4, 3, false, 185, 40, 10},
        {"turn, gripper replaces the bottom margin", PairMode::Turn, 200, 300,
         [](UpsOptions& o) {
             o.plate_names = 1;
             o.pl_g = 40;
             o.align_gripper = true;
             o.bottom_margin = "7";
         },
         4, 2, false, 85, 40, 10},
        {"turn, no plate: gripper box ignored", PairMode::Turn, 200, 300,
         [](UpsOptions& o) { o.align_gripper = true; o.pl_g = 40; }, 4, 2, false, 85, 45, 10},
        {"tumble, centred", PairMode::Tumble, 300, 200, {}, 3, 2, false, 40, 145, 10},
        {"tumble, five rows become four", PairMode::Tumble, 200, 120,
         [](UpsOptions& o) { o.prt_ht = "640"; }, 4, 4, false, 85, 95, 10},
        {"tumble, centre gap overrides bottom margin", PairMode::Tumble, 300, 200,
         [](UpsOptions& o) { o.cg = "50"; o.bottom_margin = "3"; o.left_margin = "12"; },
         3, 2, false, 12, 125, 50},
        {"tumble ignores the gripper", PairMode::Tumble, 300, 200,
         [](UpsOptions& o) { o.plate_names = 1; o.pl_g = 40; o.align_gripper = true; },
         3, 2, false, 40, 145, 10},
        {"auto-rotate wins with strictly more cells", PairMode::Turn, 300, 200,
         [](UpsOptions& o) { o.auto_rotate = true; }, 4, 2, true, 85, 45, 10},
        {"auto-rotate never turns with both counts given", PairMode::Turn, 300, 200,
         [](UpsOptions& o) { o.auto_rotate = true; o.columns = "2"; o.rows = "2"; },
         2, 2, false, 195, 145, 10},
        {"fractional count lays out whole cells", PairMode::Turn, 200, 300,
         [](UpsOptions& o) { o.columns = "2.5"; o.rows = "1"; }, 2, 1, false, 295, 200, 10},
    };
    for (const Case& c : cases) {
        UpsOptions o = base();
        if (c.set)
            c.set(o);
        PairLayout L;
        const QString stop = impose::pair_layout(o, c.mode, c.pageW, c.pageH, L);
        ASSERT_TRUE(stop.isEmpty()) << c.name << ": " << stop.toStdString();
        EXPECT_EQ(L.grid.ocol, c.ocol) << c.name;
        EXPECT_EQ(L.grid.orow, c.orow) << c.name;
        EXPECT_EQ(L.grid.turned, c.turned) << c.name;
        EXPECT_NEAR(L.grid.plm, c.plm, 0.005) << c.name;
        EXPECT_NEAR(L.grid.pbm, c.pbm, 0.005) << c.name;
        EXPECT_NEAR(L.grid.gap, c.gap, 0.005) << c.name;
        // Symmetric across the split: the far margin equals the near one.
        if (c.mode == PairMode::Turn)
            EXPECT_NEAR(L.osx - L.grid.plm - L.grid.gridWidth(), L.grid.plm, 0.005) << c.name;
        else
            EXPECT_NEAR(L.osy - L.grid.pbm - L.grid.gridHeight(), L.grid.pbm, 0.005) << c.name;
    }
}

TEST_F(TurnTumbleLayout, FittingAndScalingSetThePlacedSize)
{
    struct Case
    {
        const char* name;
        std::function<void(UpsOptions&)> set;
        double pw, ph;
    } cases[] = {
        {"percent on width only scales both", [](UpsOptions& o) { o.percent = true; o.scale_x = "50"; },
         100, 150},
        {"percent on both sets each", [](UpsOptions& o) {
             o.percent = true;
             o.scale_x = "50";
             o.scale_y = "200";
         },
         100, 600},
        {"length on width keeps the proportion", [](UpsOptions& o) { o.scale_x = "-100"; }, 100, 150},
        {"lengths on both", [](UpsOptions& o) { o.scale_x = "120"; o.scale_y = "90"; }, 120, 90},
        {"fit to the given columns and their gaps", [](UpsOptions& o) { o.fit_page = true; o.columns = "2"; },
         200 * 970 / 400.0, 300 * 970 / 400.0},
        {"fit takes the smaller factor", [](UpsOptions& o) {
             o.fit_page = true;
             o.columns = "4";
             o.rows = "4";
         },
         200 * 650 / 1200.0, 300 * 650 / 1200.0},
        {"scaling applies on top of fitting", [](UpsOptions& o) {
             o.fit_page = true;
             o.columns = "2";
             o.percent = true;
             o.scale_x = "10";
         },
         20 * 970 / 400.0, 30 * 970 / 400.0},
    };
    for (const Case& c : cases) {
        UpsOptions o = base();
        c.set(o);
        PairLayout L;
        impose::pair_layout(o, PairMode::Turn, 200, 300, L);
        EXPECT_NEAR(L.pw, c.pw, 0.001) << c.name;
        EXPECT_NEAR(L.ph, c.ph, 0.001) << c.name;
    }
}

TEST_F(TurnTumbleLayout, AutoSheetInMillimetresWithCutMarks)
{
    Module1::pref_unit = "mm";
    UpsOptions o = base();
    o.auto_sheet = true;
    o.columns = "2";
    o.rows = "2";
    o.xg = "5";
    o.yg = "8";
    o.cut_marks = true;
    o.bleed_length = "5";
    o.bleed_offset = "3";
    o.bleed = "-2";
    PairLayout L;
    ASSERT_EQ(impose::pair_layout(o, PairMode::Turn, 200, 300, L), QString());
    EXPECT_NEAR(L.grid.ogx, 14.17, 1e-9);
    EXPECT_NEAR(L.grid.ogy, 22.68, 1e-9);
    EXPECT_NEAR(L.bll, 14.17, 1e-9);
    EXPECT_NEAR(L.blo, 8.5, 1e-9);
    EXPECT_NEAR(L.bl, 5.67, 1e-9);
    EXPECT_NEAR(L.osx, 459.51, 1e-9);
    EXPECT_NEAR(L.osy, 668.02, 1e-9);
    // The print area left for the cells is exactly the grid.
    EXPECT_NEAR(L.opx, 2 * 200 + 14.17, 1e-9);
    EXPECT_NEAR(L.opy, 2 * 300 + 22.68, 1e-9);
    // The offset keeps its sign.
    o.bleed_offset = "-4";
    impose::pair_layout(o, PairMode::Turn, 200, 300, L);
    EXPECT_NEAR(L.blo, -11.34, 1e-9);
    // Without cut marks the fields are not read.
    o.cut_marks = false;
    impose::pair_layout(o, PairMode::Turn, 200, 300, L);
    EXPECT_EQ(L.bll + L.blo + L.bl, 0);
}

TEST_F(TurnTumbleLayout, RefusedLayouts)
{
    struct Case
    {
        const char* name;
        PairMode mode;
        std::function<void(UpsOptions&)> set;
        QString message;
    } cases[] = {
        {"one column cannot be split", PairMode::Turn, [](UpsOptions& o) { o.columns = "1"; },
         "Cannot impose for Work and Turn on this sheet size."},
        {"one row cannot be split", PairMode::Tumble, [](UpsOptions& o) { o.rows = "1"; },
         "Cannot impose for Work and Tumble on this sheet size."},
        {"page larger than the sheet", PairMode::Turn, [](UpsOptions& o) { o.sh_wd = o.prt_wd = "300"; },
         "Cannot impose for Work and Turn on this sheet size."},
        {"a count of blanks is 0", PairMode::Tumble, [](UpsOptions& o) { o.columns = " "; },
         "Cannot impose for Work and Tumble on this sheet size."},
        {"fit without counts", PairMode::Turn, [](UpsOptions& o) { o.fit_page = true; },
         "Please enter the number of rows and/or columns"},
        {"huge counts", PairMode::Turn, [](UpsOptions& o) { o.columns = o.rows = "99999999999"; },
         "Too many pages on one sheet (10000100000). Please check the columns, rows and page size."},
    };
    for (const Case& c : cases) {
        UpsOptions o = base();
        c.set(o);
        PairLayout L;
        EXPECT_EQ(impose::pair_layout(o, c.mode, 200, 300, L), c.message) << c.name;
    }
    // A scale of 0 gives no usable page: refused, never a division by zero.
    UpsOptions o = base();
    o.scale_x = "0";
    PairLayout L;
    EXPECT_FALSE(impose::pair_layout(o, PairMode::Turn, 200, 300, L).isEmpty());
}
