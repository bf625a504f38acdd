// The sheet of a page group: margins, cells, counts, turning and the grid.
#include "SheetFixture.h"
#include "albums/sheet/SheetLayout.h"

#include <gtest/gtest.h>

using albums::AlbumJob;
using albums::SheetLayout;
using albums::SpreadAxis;

namespace {

// A job with album page `w` x `h`, sheet `sw` x `sh`, gutters `g`.
AlbumJob sized(QString w, QString h, QString sw, QString sh, double g = 0)
{
    AlbumJob j;
    j.m_alb_wd = w;
    j.m_alb_ht = h;
    j.m_sh_wd = sw;
    j.m_sh_ht = sh;
    j.m_gutter_x = j.m_gutter_y = g;
    j.m_left_margin = j.m_top_margin = "";
    j.m_width = {420};
    j.m_height = {297};
    j.m_parts = {2};
    return j;
}

} // namespace

TEST(SheetLayout, CountsFitTheSheetAndATieTurnsIt)
{
    // 330 x 480, cells 100 x 150, gutters 10: 3 x 3; turned would hold 4 x 2.
    AlbumJob j = sized("100", "150", "330", "480", 10);
    j.m_auto_rotate = true;
    SheetLayout l = albums::sheetLayout(j, SpreadAxis::Across);
    EXPECT_EQ(l.columns, 3);
    EXPECT_EQ(l.rows, 3);
    EXPECT_EQ(l.sheetW, 330);
    // 320 x 650: 3 x 4 = 12, turned 6 x 2 = 12: the tie turns the sheet.
    j.m_sh_wd = "320";
    j.m_sh_ht = "650";
    l = albums::sheetLayout(j, SpreadAxis::Across);
    EXPECT_EQ(l.columns, 6);
    EXPECT_EQ(l.rows, 2);
    EXPECT_EQ(l.sheetW, 650);
    EXPECT_EQ(l.sheetH, 320);
    EXPECT_EQ(l.cells(), 12);
    // Typed counts are cut to whole numbers and replaced when the turned sheet holds as many.
    j.m_auto_rotate = false;
    j.m_columns = "2.9";
    j.m_rows = "2";
    l = albums::sheetLayout(j, SpreadAxis::Across);
    EXPECT_EQ(l.columns, 2);
    EXPECT_EQ(l.rows, 2);

    // Stacked pages: (320 + 5) / 105 gives 3 columns; 309 gives 2.
    AlbumJob v = sized("100", "100", "320", "200", 5);
    EXPECT_EQ(albums::sheetLayout(v, SpreadAxis::Down).columns, 3);
    v.m_sh_wd = "309";
    EXPECT_EQ(albums::sheetLayout(v, SpreadAxis::Down).columns, 2);
    // 300 x 200, slots 100 x 100, no gutters: 3 x 2 and turned 2 x 3, a tie.
    v = sized("100", "100", "300", "200");
    v.m_auto_rotate = true;
    l = albums::sheetLayout(v, SpreadAxis::Down);
    EXPECT_EQ(l.columns, 2);
    EXPECT_EQ(l.rows, 3);
    EXPECT_EQ(l.sheetW, 200);
    EXPECT_EQ(l.sheetH, 300);
}

TEST(SheetLayout, MarginsBandsAndCells)
{
    AlbumJob j = sized("200", "300", "", "");
    j.m_bind_margin = 6;
    j.m_desc_margin = 10;
    j.m_desc_loc = "In Binding Margin";
    SheetLayout l = albums::sheetLayout(j, SpreadAxis::Down);
    EXPECT_EQ(l.bm, 10);
    EXPECT_EQ(l.dm, 0);
    EXPECT_EQ(l.ps_w, 200) << "the slot is the album page's width";
    j.m_bind_margin = 12;
    EXPECT_EQ(albums::sheetLayout(j, SpreadAxis::Down).bm, 12);
    j.m_desc_loc = "At Top & Bottom";
    j.m_desc_margin = 8;
    l = albums::sheetLayout(j, SpreadAxis::Down);
    EXPECT_EQ(l.ps_w, 216);
    EXPECT_EQ(l.ps_h, 312);
    l = albums::sheetLayout(j, SpreadAxis::Across);
    EXPECT_EQ(l.ps_w, 212);
    EXPECT_EQ(l.ps_h, 316);
    // One sheet size only: the sheet is one cell.
    j.m_sh_wd = "500";
    EXPECT_EQ(albums::sheetLayout(j, SpreadAxis::Across).sheetW, 212);

    // An album size left empty comes from the first image (420 x 297, 2 parts).
    AlbumJob a = sized("", "200", "", "");
    EXPECT_DOUBLE_EQ(albums::sheetLayout(a, SpreadAxis::Across).albumW, 210);
    EXPECT_DOUBLE_EQ(albums::sheetLayout(a, SpreadAxis::Down).albumW, 420);
    a = sized("200", "", "", "");
    EXPECT_DOUBLE_EQ(albums::sheetLayout(a, SpreadAxis::Across).albumH, 297);
    EXPECT_DOUBLE_EQ(albums::sheetLayout(a, SpreadAxis::Down).albumH, 148.5);
    EXPECT_TRUE(albums::sheetLayout(sized("", "", "", ""), SpreadAxis::Down).sizesFromImages);
}

TEST(SheetLayout, GridPositionAndAutoFit)
{
    // Centred pages: 330 wide, 3 cells of 100: borders of 5, gutters of 10.
    AlbumJob j = sized("100", "150", "330", "480", 3);
    j.m_centre_page = true;
    j.m_columns = "3";
    SheetLayout l = albums::sheetLayout(j, SpreadAxis::Across);
    EXPECT_DOUBLE_EQ(l.gridX0, 5);
    EXPECT_DOUBLE_EQ(l.g_x, 10);
    j.m_columns = "1";
    EXPECT_DOUBLE_EQ(albums::sheetLayout(j, SpreadAxis::Across).g_x, 0);

    // Top margin 20 on a sheet 520 high, 3 rows of 150, gutter 10: bottom at 30.
    j = sized("100", "150", "330", "520", 10);
    j.m_top_margin = "20";
    j.m_rows = "3";
    EXPECT_DOUBLE_EQ(albums::sheetLayout(j, SpreadAxis::Across).gridY0, 30);
    // No margins: centred with the gutters.
    j.m_top_margin = "";
    j.m_columns = "3";
    l = albums::sheetLayout(j, SpreadAxis::Across);
    EXPECT_DOUBLE_EQ(l.gridX0, (330 - 300 - 20) / 2.0);
    EXPECT_DOUBLE_EQ(l.mirroredGridX0(), l.gridX0);

    // Auto fit: margins 10 and 15, 2 x 3 slots of 100 x 140, gutters 5.
    AlbumJob v = sized("100", "140", "", "", 5);
    v.m_auto_fit = true;
    v.m_left_margin = "10";
    v.m_top_margin = "15";
    v.m_columns = "2";
    v.m_rows = "3";
    l = albums::sheetLayout(v, SpreadAxis::Down);
    EXPECT_DOUBLE_EQ(l.sheetW, 225);
    EXPECT_DOUBLE_EQ(l.sheetH, 460);
    EXPECT_DOUBLE_EQ(l.gridX0, 10);
    EXPECT_DOUBLE_EQ(l.gridY0, 15);
}

TEST(SheetLayout, ImageSizesPerSheet)
{
    AlbumJob j = sized("", "", "", "");
    j.m_width = {200, 200};
    j.m_height = {300, 600};
    j.m_parts = {1, 2};
    j.m_bind_margin = 10;
    const SheetLayout group = albums::sheetLayout(j, SpreadAxis::Down);
    const SheetLayout b = albums::imageSizes(group, j, 1, SpreadAxis::Down);
    EXPECT_DOUBLE_EQ(b.sheetW, 200);
    EXPECT_DOUBLE_EQ(b.sheetH, 300);
    EXPECT_DOUBLE_EQ(b.ps_h, 310);
    EXPECT_EQ(b.cells(), 1);
    const SheetLayout a = albums::imageSizes(group, j, 1, SpreadAxis::Across);
    EXPECT_DOUBLE_EQ(a.sheetW, 100);
    EXPECT_DOUBLE_EQ(a.sheetH, 600);
}
