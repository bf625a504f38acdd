// Sheet geometry of the multiple-copies writer: how many copies fit, which way
// up, where the grid stands; all in points.
#include "app/Module1.h"
#include "impose/multiple_copies/UpsGrid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct GridCase
{
    const char* name;
    double sheetW, sheetH, pageW, pageH;
    const char* gap;     // both gutters
    bool autoRotate;
    const char *columns, *rows;
    bool mixed;
    // expected
    int cols, rowsOut;
    bool turned;
    int total;
    const char* strip; // "", "right" or "top"
    const char* message;
};

const GridCase gridCases[] = {
    {"A6 on SRA3 stays upright, 3 x 3 beats 2 x 4", 907.09, 1275.59, 297.64, 419.53, "", true, "", "",
     false, 3, 3, false, 9, "", ""},
    {"A6 on SRA3 without rotation", 907.09, 1275.59, 297.64, 419.53, "", false, "", "", false, 3, 3,
     false, 9, "", ""},
    {"A4 on SRA3 turns to get two", 907.09, 1275.59, 595.28, 841.89, "", true, "", "", false, 1, 2, true,
     2, "", ""},
    {"A4 on SRA3 upright when rotation is off", 907.09, 1275.59, 595.28, 841.89, "", false, "", "",
     false, 1, 1, false, 1, "", ""},
    {"a tie keeps the page upright", 600, 600, 200, 300, "", true, "", "", false, 3, 2, false, 6, "", ""},
    {"landscape page on a portrait sheet turns", 400, 600, 300, 200, "", true, "", "", false, 2, 2, true,
     4, "", ""},
    {"gutters count between copies only", 320, 320, 100, 100, "10", false, "", "", false, 3, 3, false,
     9, "", ""},
    {"typed counts are taken as typed", 600, 400, 100, 100, "", false, "2.7", "1", false, 2, 1, false,
     2, "", ""},
    {"typed counts give way to a larger turned grid", 600, 300, 100, 200, "", true, "2", "2", false, 3,
     3, true, 9, "", ""},
    {"mixed layout fills the width with a strip", 500, 400, 200, 100, "", false, "", "", true, 2, 4,
     false, 10, "right", ""},
    {"mixed layout fills the height with a band", 400, 500, 100, 200, "", false, "", "", true, 4, 2,
     false, 10, "top", ""},
    {"mixed with typed counts wider than the sheet", 400, 500, 100, 200, "", false, "5", "2", true, 5, 2,
     false, 10, "", ""},
    {"a page larger than the sheet", 300, 300, 400, 200, "", true, "", "", false, 0, 0, false, 0, "",
     "Sheet size is small."},
    {"a typed count of 0", 600, 400, 100, 100, "", false, "0", "", false, 0, 4, false, 0, "",
     "Sheet size is small."},
    {"a count without a number", 600, 400, 100, 100, "", false, "abc", "", false, 0, 4, false, 0, "",
     "Sheet size is small."},
    {"a page without size fits nowhere", 600, 400, 0, 0, "", true, "", "", false, 0, 0, false, 0, "",
     "Sheet size is small."},
    {"a speck of a page is refused, not laid out", 900, 1300, 0.5, 0.5, "", true, "", "", false, 1800,
     2600, false, 0, "", "Too many copies on one sheet (4680000). Please check the columns, rows and page size."},
};

class UpsGridTable : public ::testing::TestWithParam<GridCase>
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "pt";
    }
    void TearDown() override { Module1::reset(); }
};

TEST_P(UpsGridTable, CountsOrientationAndStrip)
{
    const GridCase& c = GetParam();
    UpsOptions opt;
    opt.pref_unit = "pt";
    opt.cut_marks = false;
    opt.auto_rotate = c.autoRotate;
    opt.columns = c.columns;
    opt.rows = c.rows;
    opt.mixed = c.mixed;
    opt.xg = opt.yg = c.gap;
    opt.sh_wd = opt.prt_wd = QString::number(c.sheetW);
    opt.sh_ht = opt.prt_ht = QString::number(c.sheetH);
    const impose::UpsFrame f = impose::ups_frame(opt, c.pageW, c.pageH);
    impose::UpsGrid g;
    const QString message = impose::ups_grid(opt, f, c.pageW, c.pageH, g);
    EXPECT_EQ(message.toStdString(), c.message);
    if (QString(c.message) != "Sheet size is small.") {
        EXPECT_EQ(g.ocol, c.cols);
        EXPECT_EQ(g.orow, c.rowsOut);
    }
    if (!message.isEmpty())
        return;
    EXPECT_EQ(g.turned, c.turned);
    EXPECT_EQ(g.total, c.total);
    EXPECT_EQ(g.mixed_right, QString(c.strip) == "right");
    EXPECT_EQ(g.mixed_top, QString(c.strip) == "top");
    // Cells are the page, exchanged when turned; the grid (without strip or
    // band) stays inside the sheet when it was maximised.
    EXPECT_DOUBLE_EQ(g.cw, c.turned ? c.pageH : c.pageW);
    EXPECT_DOUBLE_EQ(g.ch, c.turned ? c.pageW : c.pageH);
    if (!*c.columns && !*c.rows && !c.mixed) {
        EXPECT_GE(g.plm, -1e-9);
        EXPECT_LE(g.right(), c.sheetW + 1e-9);
        EXPECT_NEAR(g.plm, c.sheetW - g.right(), 1e-9) << "centred across";
        EXPECT_NEAR(g.pbm, c.sheetH - g.top(), 1e-9) << "centred up";
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, UpsGridTable, ::testing::ValuesIn(gridCases),
                         [](const ::testing::TestParamInfo<GridCase>& info) {
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

class UpsGeometry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "pt";
        opt.pref_unit = "pt";
        opt.cut_marks = false;
        opt.auto_rotate = false;
        opt.sh_wd = opt.prt_wd = "600";
        opt.sh_ht = opt.prt_ht = "400";
    }
    void TearDown() override { Module1::reset(); }

    impose::UpsGrid grid(double w, double h, QString* message = nullptr)
    {
        impose::UpsGrid g;
        const QString m = impose::ups_grid(opt, impose::ups_frame(opt, w, h), w, h, g);
        if (message)
            *message = m;
        else
            EXPECT_TRUE(m.isEmpty()) << m.toStdString();
        return g;
    }

    UpsOptions opt;
};

TEST_F(UpsGeometry, AutomaticSheetFollowsTheGridAndLeavesRoomForCutMarks)
{
    opt.auto_sheet = true;
    opt.columns = "3";
    opt.rows = "2";
    opt.xg = "10";
    opt.yg = "20";
    impose::UpsFrame f = impose::ups_frame(opt, 200, 300);
    EXPECT_NEAR(f.osx, 620, 1e-9);
    EXPECT_NEAR(f.osy, 620, 1e-9);
    EXPECT_NEAR(f.opx, 620, 1e-9);

    opt.cut_marks = true;
    opt.bleed_length = "2.83";
    opt.bleed_offset = "2.83";
    f = impose::ups_frame(opt, 200, 300);
    EXPECT_NEAR(f.osx, 631.32, 1e-9);
    EXPECT_NEAR(f.osy, 631.32, 1e-9);
    EXPECT_NEAR(f.opx, 620, 1e-9);
    EXPECT_NEAR(f.opy, 620, 1e-9);
}

TEST_F(UpsGeometry, TypedSheetAddsToleranceAndTakesCutMarkRoom)
{
    Module1::size_tol = 0.5;
    opt.cut_marks = true;
    opt.bleed_length = "5";
    opt.bleed_offset = "-2";
    opt.bleed = "3";
    impose::UpsFrame f = impose::ups_frame(opt, 100, 100);
    EXPECT_NEAR(f.opx, 600.5 - 6, 1e-9);
    EXPECT_NEAR(f.opy, 400.5 - 6, 1e-9);
    EXPECT_NEAR(f.blo, -2, 1e-9);
    EXPECT_NEAR(f.bl, 3, 1e-9);

    opt.bleed_offset = "-5"; // no room left for the marks: nothing taken off
    f = impose::ups_frame(opt, 100, 100);
    EXPECT_NEAR(f.opx, 600.5, 1e-9);

    opt.cut_marks = false; // fields are not read without cut marks
    opt.bleed_offset = "4";
    f = impose::ups_frame(opt, 100, 100);
    EXPECT_EQ(f.bl + f.bll + f.blo, 0);
    EXPECT_NEAR(f.opx, 600.5, 1e-9);
}

TEST_F(UpsGeometry, FittingAndScalingChangeThePlacedSize)
{
    struct Case
    {
        const char *columns, *rows, *sx, *sy;
        bool fit, percent;
        double w, h;
    } cases[] = {
        {"4", "", "", "", true, false, 150, 150},       // four columns fill 600
        {"2.5", "", "", "", true, false, 240, 240},     // scaled for 2.5, two laid out
        {"", "", "50", "", false, true, 50, 50},        // one percentage: both sides
        {"", "", "50", "200", false, true, 50, 200},    // both: each its own
        {"", "", "72", "", false, false, 72, 72},       // a length keeps proportions
        {"", "", "", "25", false, false, 25, 25},
    };
    for (const Case& c : cases) {
        opt.columns = c.columns;
        opt.rows = c.rows;
        opt.fit_page = c.fit;
        opt.scale_x = c.sx;
        opt.scale_y = c.sy;
        opt.percent = c.percent;
        const impose::UpsGrid g = grid(100, 100);
        EXPECT_NEAR(g.w, c.w, 1e-9) << c.columns << "/" << c.sx << "/" << c.sy;
        EXPECT_NEAR(g.h, c.h, 1e-9) << c.columns << "/" << c.sx << "/" << c.sy;
    }
    opt.columns = "4";
    opt.scale_x = opt.scale_y = "";
    opt.fit_page = true;
    EXPECT_EQ(grid(100, 100).orow, 2); // rows as many as fit at the new height

    opt.columns = opt.rows = "";
    QString message;
    grid(100, 100, &message);
    EXPECT_EQ(message, "Please enter the number of rows and/or columns");
}

TEST_F(UpsGeometry, MarginsGripperSpreadingAndEqualMargins)
{
    opt.xg = opt.yg = "10";
    impose::UpsGrid g = grid(100, 100); // 5 x 3 centred
    EXPECT_EQ(g.ocol, 5);
    EXPECT_NEAR(g.plm, (600 - 540) / 2.0, 1e-9);

    opt.left_margin = "-30"; // sign dropped
    opt.bottom_margin = "12";
    g = grid(100, 100);
    EXPECT_NEAR(g.plm, 30, 1e-9);
    EXPECT_NEAR(g.pbm, 12, 1e-9);

    opt.plate_names = 1;
    opt.pl_g = 40;
    opt.align_gripper = true;
    opt.cut_marks = true;
    opt.bleed_length = "5";
    opt.bleed_offset = "3";
    g = grid(100, 100);
    EXPECT_NEAR(g.pbm, 48, 1e-9) << "gripper plus the cut-mark room";
    opt.plate_names = 0;
    g = grid(100, 100);
    EXPECT_NEAR(g.pbm, 12, 1e-9) << "no plate: the gripper is not looked at";

    opt.cut_marks = false;
    opt.c_hor = true;
    opt.columns = "1";
    g = grid(100, 100);
    EXPECT_NEAR(g.ogx, 500, 1e-9);
    EXPECT_NEAR(g.plm, 250, 1e-9) << "one column centred";

    opt.c_hor = false;
    opt.columns = "3";
    opt.equal_margins = true;
    g = grid(100, 100);
    EXPECT_NEAR(g.ogx, 75, 1e-9);
    EXPECT_NEAR(g.plm, 75, 1e-9);
    EXPECT_NEAR(g.pbm, g.ogy, 1e-9);
}

TEST_F(UpsGeometry, TurnedGridExchangesTheGapsForThatPageOnly)
{
    opt.sh_wd = opt.prt_wd = "400";
    opt.sh_ht = opt.prt_ht = "600";
    opt.auto_rotate = true;
    opt.xg = "10";
    opt.yg = "20";
    impose::UpsGrid g = grid(250, 150);
    ASSERT_TRUE(g.turned);
    EXPECT_NEAR(g.ogx, 20, 1e-9);
    EXPECT_NEAR(g.ogy, 10, 1e-9);
    g = grid(150, 250);
    EXPECT_FALSE(g.turned);
    EXPECT_NEAR(g.ogx, 10, 1e-9);
}

} // namespace
