// Sheet geometry: bleed, sheet and print area, fitting, scaling, the grid, its
// orientation and the margins of the cell block.
#include "app/Module1.h"
#include "impose/single_copy/SheetGeometry.h"

#include <gtest/gtest.h>

#include <functional>

using namespace impose;

namespace {

struct LayoutCase
{
    const char* name;
    const char* unit;
    std::function<void(SingleCopyOptions&)> set;
    std::vector<PageSlot> pages;
    std::function<void(const SheetLayout&, const SingleCopyOptions&)> check;
    double tolerance = 0;
};

SingleCopyOptions base()
{
    SingleCopyOptions o;
    o.auto_rotate = false;
    o.auto_rotate_caption = "Auto Rotate";
    o.cut_marks = false;
    o.duplex = false;
    o.cut_stack = false;
    o.sh_wd = o.prt_wd = "1000";
    o.sh_ht = o.prt_ht = "800";
    return o;
}

class SheetGeometry : public ::testing::TestWithParam<LayoutCase>
{
protected:
    void SetUp() override { Module1::reset(); }
    void TearDown() override { Module1::reset(); }
};

TEST_P(SheetGeometry, Computes)
{
    const LayoutCase& c = GetParam();
    Module1::pref_unit = c.unit;
    Module1::size_tol = c.tolerance;
    SingleCopyOptions o = base();
    c.set(o);
    std::vector<PageSlot> pages = c.pages;
    SheetLayout L;
    const QString stop = layoutSheet(o, pages, L);
    ASSERT_TRUE(stop.isEmpty()) << stop.toStdString();
    c.check(L, o);
}

const std::vector<PageSlot> a4{{595.28, 841.89, 0}};

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetGeometry,
    ::testing::Values(
        LayoutCase{"CutMarkSizes", "mm",
                   [](SingleCopyOptions& o) {
                       o.sh_wd = o.prt_wd = "2000";
                       o.sh_ht = o.prt_ht = "2000";
                       o.cut_marks = true;
                       o.bleed = "3";
                       o.bleed_length = "-10";
                       o.bleed_offset = "-2";
                   },
                   a4,
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_DOUBLE_EQ(L.bl, 8.5);
                       EXPECT_DOUBLE_EQ(L.bll, 28.35);
                       EXPECT_DOUBLE_EQ(L.blo, -5.67);
                   }},
        LayoutCase{"NoCutMarksNoBleed", "mm",
                   [](SingleCopyOptions& o) {
                       o.sh_wd = o.prt_wd = "2000";
                       o.sh_ht = o.prt_ht = "2000";
                       o.bleed = "3";
                       o.ext_bleed = true;
                   },
                   {{612, 792, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_EQ(L.bl, 0);
                       EXPECT_DOUBLE_EQ(L.pgw, 612);
                   }},
        LayoutCase{"ExtendedBleedShrinksThePage", "mm",
                   [](SingleCopyOptions& o) {
                       o.sh_wd = o.prt_wd = "2000";
                       o.sh_ht = o.prt_ht = "2000";
                       o.cut_marks = true;
                       o.bleed = "3";
                       o.ext_bleed = true;
                   },
                   {{612, 792, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_DOUBLE_EQ(L.pgw, 595);
                       EXPECT_DOUBLE_EQ(L.pgh, 775);
                   }},
        LayoutCase{"SheetAndPrintArea", "mm",
                   [](SingleCopyOptions& o) {
                       o.sh_wd = "320", o.sh_ht = "475", o.prt_wd = "315", o.prt_ht = "450";
                   },
                   a4,
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_DOUBLE_EQ(L.osx, 907.09);
                       EXPECT_DOUBLE_EQ(L.osy, 1346.46);
                       EXPECT_DOUBLE_EQ(L.opx, 892.91);
                       EXPECT_DOUBLE_EQ(L.opy, 1275.59);
                   }},
        LayoutCase{"ToleranceWidensThePrintArea", "mm",
                   [](SingleCopyOptions& o) {
                       o.sh_wd = "320", o.sh_ht = "475", o.prt_wd = "315", o.prt_ht = "450";
                   },
                   a4,
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_NEAR(L.opx, 894.91, 1e-9);
                       EXPECT_NEAR(L.opy, 1277.59, 1e-9);
                   },
                   2},
        LayoutCase{"AutoSheet", "mm",
                   [](SingleCopyOptions& o) {
                       o.auto_sheet = true;
                       o.sh_wd = o.sh_ht = o.prt_wd = o.prt_ht = "Auto";
                       o.columns = "3", o.rows = "2", o.xg = "5", o.yg = "3";
                   },
                   a4,
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_NEAR(L.osx, 1814.18, 1e-9);
                       EXPECT_NEAR(L.osy, 1692.28, 1e-9);
                       EXPECT_EQ(L.ocol, 3);
                       EXPECT_EQ(L.orow, 2);
                   }},
        LayoutCase{"AutoSheetWithCutMarks", "mm",
                   [](SingleCopyOptions& o) {
                       o.auto_sheet = true;
                       o.columns = "3", o.rows = "2", o.xg = "5", o.yg = "3";
                       o.cut_marks = true, o.bleed_length = "10", o.bleed_offset = "2";
                   },
                   a4,
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_NEAR(L.osx, 1814.18 + 68.04, 1e-9);
                       EXPECT_NEAR(L.osy, 1692.28 + 68.04, 1e-9);
                       EXPECT_EQ(L.ocol, 3);
                       EXPECT_EQ(L.orow, 2);
                   }},
        LayoutCase{"CutMarkAllowanceOnce", "mm",
                   [](SingleCopyOptions& o) {
                       o.cut_marks = true, o.bleed_length = "3", o.bleed_offset = "2";
                   },
                   a4,
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_NEAR(L.opx, 2834.65 - 14.17, 1e-9);
                   }},
        LayoutCase{"FitToPageByColumns", "pt",
                   [](SingleCopyOptions& o) {
                       o.fit_to_page = true, o.columns = "3", o.xg = "10";
                   },
                   {{500, 250, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_EQ(L.ocol, 3);
                       EXPECT_NEAR(3 * L.pgw + 20, 1000, 1e-9);
                       EXPECT_NEAR(L.pgh / L.pgw, 0.5, 1e-12);
                       EXPECT_EQ(L.orow, int(800 / L.pgh));
                   }},
        LayoutCase{"FitIntoSheetsWritesTheScale", "pt",
                   [](SingleCopyOptions& o) { o.fit_page = true, o.no_pg = "2"; },
                   std::vector<PageSlot>(16, PageSlot{400, 300, 0}),
                   [](const SheetLayout& L, const SingleCopyOptions& o) {
                       EXPECT_TRUE(o.percent);
                       const int pct = o.scale_x.toInt();
                       EXPECT_GT(pct, 0);
                       EXPECT_DOUBLE_EQ(L.pgw, 400 * pct / 100.0);
                       EXPECT_GE(L.ocol * L.orow * 2, 16);
                       // One per cent more would no longer put 16 pages on 2 sheets.
                       const double w = 400 * (pct + 1) / 100.0, h = 300 * (pct + 1) / 100.0;
                       EXPECT_LT(int(1000 / w) * int(800 / h) * 2, 16);
                   }},
        LayoutCase{"FitIntoSheetsOnePagePerSheet", "pt",
                   [](SingleCopyOptions& o) { o.fit_page = true, o.no_pg = "4"; },
                   std::vector<PageSlot>(3, PageSlot{100, 100, 0}),
                   [](const SheetLayout& L, const SingleCopyOptions& o) {
                       EXPECT_EQ(o.scale_x, "800");
                       EXPECT_DOUBLE_EQ(L.pgh, 800);
                   }},
        LayoutCase{"ColumnsTruncated", "pt", [](SingleCopyOptions& o) { o.columns = "2.9"; },
                   {{100, 100, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) { EXPECT_EQ(L.ocol, 2); }},
        LayoutCase{"ColumnsMaximised", "pt",
                   [](SingleCopyOptions& o) { o.prt_wd = "900", o.xg = "10"; },
                   {{280, 100, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) { EXPECT_EQ(L.ocol, 3); }},
        LayoutCase{"PercentScaleBothWays", "pt",
                   [](SingleCopyOptions& o) { o.percent = true, o.scale_x = "50"; },
                   {{200, 100, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_DOUBLE_EQ(L.pgw, 100);
                       EXPECT_DOUBLE_EQ(L.pgh, 50);
                   }},
        LayoutCase{"PercentScaleWidthOnly", "pt",
                   [](SingleCopyOptions& o) { o.percent = true, o.scale_x = "50", o.scale_y = "100"; },
                   {{200, 100, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_DOUBLE_EQ(L.pgw, 100);
                       EXPECT_DOUBLE_EQ(L.pgh, 100);
                   }},
        LayoutCase{"TargetWidthKeepsAspect", "mm", [](SingleCopyOptions& o) { o.scale_x = "100"; },
                   {{200, 100, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_DOUBLE_EQ(L.pgw, 283.46);
                       EXPECT_DOUBLE_EQ(L.pgh, 141.73);
                   }},
        LayoutCase{"TurnedGridTieStaysUpright", "pt",
                   [](SingleCopyOptions& o) {
                       o.prt_wd = "900", o.prt_ht = "600", o.xg = "10", o.yg = "20";
                       o.auto_rotate = true;
                   },
                   {{200, 300, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_FALSE(L.turned);
                       EXPECT_EQ(L.ocol * L.orow, 4);
                   }},
        LayoutCase{"TurnedGridWhenMoreCellsFit", "pt",
                   [](SingleCopyOptions& o) { o.prt_wd = "300", o.prt_ht = "400", o.auto_rotate = true; },
                   {{200, 100, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_TRUE(L.turned);
                       EXPECT_EQ(L.ocol, 3);
                       EXPECT_EQ(L.orow, 2);
                       EXPECT_DOUBLE_EQ(L.cw, 100);
                       EXPECT_DOUBLE_EQ(L.ch, 200);
                   }},
        LayoutCase{"ForcedTurnWithTypedColumns", "pt",
                   [](SingleCopyOptions& o) {
                       o.auto_rotate = true, o.auto_rotate_caption = "Rotate", o.columns = "2";
                   },
                   {{200, 100, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_TRUE(L.forcedTurn);
                       EXPECT_FALSE(L.turned);
                       EXPECT_DOUBLE_EQ(L.cw, 100);
                       EXPECT_DOUBLE_EQ(L.ch, 200);
                   }},
        LayoutCase{"DefaultMarginsCentreTheBlock", "pt",
                   [](SingleCopyOptions& o) { o.xg = "10"; }, {{300, 800, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_DOUBLE_EQ(L.plm, 40);
                       EXPECT_DOUBLE_EQ(L.plmb, 40);
                   }},
        LayoutCase{"DuplexBackMirrorsTheLeftMargin", "mm",
                   [](SingleCopyOptions& o) {
                       o.sh_wd = o.prt_wd = "300", o.left_margin = "10", o.duplex = true;
                   },
                   {{200, 100, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_DOUBLE_EQ(L.plm, 28.35);
                       EXPECT_NEAR(L.plmb, 850.39 - L.ocol * 200.0 - 28.35, 1e-9);
                   }},
        LayoutCase{"GripperWinsOverBottomMargin", "mm",
                   [](SingleCopyOptions& o) {
                       o.sh_ht = o.prt_ht = "400";
                       o.plate_names = 1, o.pl_g = 12, o.align_gripper = true, o.bottom_margin = "50";
                       o.cut_marks = true, o.bleed_length = "3", o.bleed_offset = "2";
                   },
                   {{200, 100, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_NEAR(L.pbm, 34.02 + 8.5 + 5.67, 1e-9);
                   }},
        LayoutCase{"CentredPagesShareTheWidth", "pt",
                   [](SingleCopyOptions& o) { o.sh_wd = o.prt_wd = "700", o.c_hor = true; },
                   {{200, 800, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_NEAR(L.ogx, 33.333, 1e-3);
                       EXPECT_NEAR(L.plm, 16.667, 1e-3);
                       EXPECT_DOUBLE_EQ(L.plmb, L.plm);
                   }},
        LayoutCase{"EqualMargins", "pt",
                   [](SingleCopyOptions& o) { o.sh_wd = o.prt_wd = "700", o.equal_margins = true; },
                   {{200, 800, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_DOUBLE_EQ(L.ogx, 25);
                       EXPECT_DOUBLE_EQ(L.plm, 25);
                       EXPECT_DOUBLE_EQ(L.plmb, 25);
                   }},
        LayoutCase{"GapListLastValueRepeats", "pt",
                   [](SingleCopyOptions& o) { o.xg = "5,10", o.columns = "4"; }, {{200, 100, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_EQ(L.gax, (std::vector<double>{5, 10, 10}));
                       EXPECT_DOUBLE_EQ(L.ogx, 5);
                       EXPECT_DOUBLE_EQ(L.plm, (1000 - 800 - 25) / 2.0);
                   }},
        LayoutCase{"SingleGapIsNoList", "pt", [](SingleCopyOptions& o) { o.xg = "5"; },
                   {{200, 100, 0}},
                   [](const SheetLayout& L, const SingleCopyOptions&) {
                       EXPECT_TRUE(L.gax.empty());
                       EXPECT_DOUBLE_EQ(L.ogx, 5);
                   }}),
    [](const ::testing::TestParamInfo<LayoutCase>& i) { return std::string(i.param.name); });

struct StopCase
{
    const char* name;
    std::function<void(SingleCopyOptions&)> set;
    std::vector<PageSlot> pages;
    const char* message; // a prefix of the stop message
};

class SheetGeometryStops : public ::testing::TestWithParam<StopCase>
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "pt";
    }
    void TearDown() override { Module1::reset(); }
};

// Every refusal ends at once with a message instead of a hang or a division by zero.
TEST_P(SheetGeometryStops, RefusesWithAMessage)
{
    const StopCase& c = GetParam();
    SingleCopyOptions o = base();
    c.set(o);
    std::vector<PageSlot> pages = c.pages;
    SheetLayout L;
    const QString stop = layoutSheet(o, pages, L);
    EXPECT_TRUE(stop.startsWith(QLatin1String(c.message))) << stop.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SheetGeometryStops,
    ::testing::Values(
        StopCase{"PageLargerThanSheet", [](SingleCopyOptions&) {}, {{1200, 100, 0}}, "Sheet size is small."},
        StopCase{"ZeroColumns", [](SingleCopyOptions& o) { o.columns = "0"; }, {{100, 100, 0}},
                 "Sheet size is small."},
        StopCase{"NegativeRows", [](SingleCopyOptions& o) { o.rows = "-2"; }, {{100, 100, 0}},
                 "Sheet size is small."},
        StopCase{"WordForColumns", [](SingleCopyOptions& o) { o.columns = "many"; }, {{100, 100, 0}},
                 "Sheet size is small."},
        StopCase{"ZeroSheet", [](SingleCopyOptions& o) { o.sh_wd = o.prt_wd = "0"; }, {{100, 100, 0}},
                 "Sheet size is small."},
        StopCase{"FitToPageWithoutCounts", [](SingleCopyOptions& o) { o.fit_to_page = true; },
                 {{100, 100, 0}}, "Please enter the number of rows and/or columns"},
        StopCase{"FitToPageZeroColumns",
                 [](SingleCopyOptions& o) { o.fit_to_page = true, o.columns = "0"; }, {{100, 100, 0}},
                 "Please enter the number of rows and/or columns"},
        StopCase{"FitIntoNoSheets", [](SingleCopyOptions& o) { o.fit_page = true, o.no_pg = "0"; },
                 std::vector<PageSlot>(5, PageSlot{100, 100, 0}), "Please enter the number of sheets"},
        StopCase{"FitIntoBlankSheets", [](SingleCopyOptions& o) { o.fit_page = true; },
                 std::vector<PageSlot>(5, PageSlot{100, 100, 0}), "Please enter the number of sheets"},
        StopCase{"FitWithGuttersFillingTheSheet",
                 [](SingleCopyOptions& o) { o.fit_page = true, o.no_pg = "1", o.xg = "600", o.yg = "600"; },
                 std::vector<PageSlot>(50, PageSlot{100, 100, 0}), "The pages cannot be fitted on 1 sheets."},
        StopCase{"ZeroPercent", [](SingleCopyOptions& o) { o.percent = true, o.scale_x = "0"; },
                 {{100, 100, 0}}, "The scaled page size is zero."},
        StopCase{"BleedLargerThanPage",
                 [](SingleCopyOptions& o) { o.cut_marks = true, o.bleed = "60", o.ext_bleed = true; },
                 {{100, 100, 0}}, "The pages are too small for the bleed."},
        StopCase{"TooManyCells", [](SingleCopyOptions& o) { o.columns = "99999999999", o.rows = "5000"; },
                 {{1, 1, 0}}, "Too many pages on one sheet side"}),
    [](const ::testing::TestParamInfo<StopCase>& i) { return std::string(i.param.name); });


// Fit into a number of sheets: the largest whole percentage at which every
// page finds a cell, whatever the proportions of pages and print area.
struct FitCase
{
    const char* name;
    int pages;
    double pageW, pageH, areaW, areaH;
    const char* sheets;
    bool duplex;
    double gutter;
    int percent;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class FitIntoSheets : public ::testing::TestWithParam<FitCase>
{
protected:
    void SetUp() override { Module1::reset(); }
    void TearDown() override { Module1::reset(); }
};

TEST_P(FitIntoSheets, FindsTheLargestScale)
{
    const FitCase& c = GetParam();
    Module1::pref_unit = "pt";
    Module1::size_tol = 0;
    SingleCopyOptions o = base();
    o.sh_wd = o.prt_wd = QString::number(c.areaW);
    o.sh_ht = o.prt_ht = QString::number(c.areaH);
    o.fit_page = true, o.no_pg = c.sheets, o.duplex = c.duplex;
    o.xg = o.yg = QString::number(c.gutter);
    std::vector<PageSlot> pages(size_t(c.pages), PageSlot{c.pageW, c.pageH, 0});
    SheetLayout L;
    const QString stop = layoutSheet(o, pages, L);
    ASSERT_TRUE(stop.isEmpty()) << stop.toStdString();
    EXPECT_TRUE(o.percent);
    EXPECT_EQ(o.scale_x.toInt(), c.percent);
    // The grid at that scale holds every page on the sheets; one per cent
    // more does not.
    const int sides = c.duplex ? 2 : 1;
    EXPECT_GE(double(L.ocol) * L.orow * o.no_pg.toDouble() * sides, c.pages);
    const double w = c.pageW * (c.percent + 1) / 100, h = c.pageH * (c.percent + 1) / 100;
    const double more = std::floor((c.areaW + c.gutter) / (w + c.gutter)) * std::floor((c.areaH + c.gutter) / (h + c.gutter));
    EXPECT_LT(more * o.no_pg.toDouble() * sides, c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitIntoSheets,
    ::testing::Values(FitCase{"TallPagesOnAWideArea", 2, 100, 1600, 1000, 800, "1", false, 0, 50},
                      FitCase{"TwoA4OnAFlatArea", 2, 595.28, 841.89, 2000, 500, "1", false, 0, 59},
                      FitCase{"WidePagesOnATallArea", 3, 1600, 100, 800, 1000, "1", false, 0, 50},
                      FitCase{"SixteenOnTwoSheets", 16, 400, 300, 1000, 800, "2", false, 0, 83},
                      FitCase{"DuplexHalvesTheCells", 5, 400, 300, 1000, 800, "1", true, 0, 125},
                      FitCase{"GuttersCount", 4, 200, 200, 1000, 500, "1", false, 100, 100},
                      FitCase{"OnePagePerSheet", 3, 100, 100, 1000, 800, "4", false, 0, 800}),
    [](const ::testing::TestParamInfo<FitCase>& i) { return std::string(i.param.name); });

} // namespace
