// Stamp texts, anchors and page choices of the writer as tables.
#include "AddTextFixture.h"

#include "app/Module1_text.h"

using add_text::AddTextOptions;
using add_text::PageContext;

namespace {

struct ComposeCase
{
    const char* prefix;
    const char* numStart;
    const char* digits;
    bool ofPages;
    long long pageNo;
    double count;
    const char* want;
};

PageContext ctx(long long page, long long pageNo, double count)
{
    PageContext c;
    c.inName = "brochure.pdf";
    c.outName = "brochure_text.pdf";
    c.inputPage = page;
    c.page_no = pageNo;
    c.pageCount = count;
    return c;
}

} // namespace

class ComposeTable : public ::testing::TestWithParam<ComposeCase>
{};

TEST_P(ComposeTable, ComposesPrefixAndNumber)
{
    const ComposeCase& c = GetParam();
    AddTextOptions o;
    o.prefix_text = c.prefix;
    o.num_start = c.numStart;
    o.digits = c.digits;
    o.of_pages = c.ofPages;
    int row = 0;
    EXPECT_EQ(add_text::composeStamp(o, ctx(3, c.pageNo, c.count), &row), QString::fromUtf8(c.want));
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ComposeTable,
    ::testing::Values(ComposeCase{"Page ", "1", "1", false, 1, 12, "Page 1"},
                      ComposeCase{"Page ", "1", "3", false, 1, 12, "Page 001"},
                      ComposeCase{"Page ", "1", "1", false, 1234, 12, "Page 1234"},
                      ComposeCase{"", "1", "R", false, 14, 12, "XIV"},
                      ComposeCase{"", "1", "R", false, 1994, 12, "MCMXCIV"},
                      ComposeCase{"", "1", "r", false, 14, 12, "xiv"},
                      ComposeCase{"", "1", "R", false, 0, 12, "?"},
                      ComposeCase{"", "1", "3", true, 3, 12, "3 of 12"},
                      ComposeCase{"", "1", "R", true, 3, 12, "III of XII"},
                      ComposeCase{"", "", "3", false, 3, 12, ""},
                      // The zero mask is bounded: no huge text from a huge digit count.
                      ComposeCase{"", "1", "100000000", false, 7, 12,
                                  "00000000000000000000000000000007"},
                      ComposeCase{"[page]/[pageof]", "", "1", false, 7, 12, "3/3 of 12"},
                      ComposeCase{"[filename] [outfile]", "", "1", false, 7, 12,
                                  "brochure.pdf brochure_text.pdf"}));

TEST(AddTextCompose, DateAndSuffixPlaceholders)
{
    AddTextOptions o;
    o.prefix_text = "";
    o.num_start = "";
    o.suffix_text = "[date]$[page]";
    int row = 0;
    EXPECT_EQ(add_text::composeStamp(o, ctx(2, 1, 5), &row),
              Module1::current_date_string() + "$2");
}

TEST(AddTextCompose, SequentialAndPageKeyedData)
{
    AddTextOptions o;
    o.filedata = {"A-17\tx", "B-18\ty", "C-19\tz"};
    o.field = "1";
    int row = 0;
    EXPECT_EQ(add_text::composeStamp(o, ctx(1, 1, 5), &row), "Page 1 A-17");
    EXPECT_EQ(add_text::composeStamp(o, ctx(2, 2, 5), &row), "Page 2 B-18");
    EXPECT_EQ(add_text::composeStamp(o, ctx(3, 3, 5), &row), "Page 3 C-19");
    // Past the last line: the blank stays, no field follows.
    EXPECT_EQ(add_text::composeStamp(o, ctx(4, 4, 5), &row), "Page 4 ");
    EXPECT_EQ(row, 3);

    o.num_start = "";
    row = 0;
    o.field = "2";
    EXPECT_EQ(add_text::composeStamp(o, ctx(1, 1, 5), &row), "Page x");

    // Page-keyed: the first line carrying the printed number.
    o.num_start = "5";
    o.d_page = "2";
    o.field = "1";
    o.filepage = {5, 6, 5};
    EXPECT_EQ(add_text::composeStamp(o, ctx(1, 5, 5), &row), "Page 5 A-17");
    EXPECT_EQ(add_text::composeStamp(o, ctx(2, 7, 5), &row), "Page 7 ");
    o.field = "9";
    EXPECT_EQ(add_text::composeStamp(o, ctx(2, 6, 5), &row), "Page 6 ");
}

struct AnchorCase
{
    const char* px;
    const char* py;
    const char* pages;
    const char* align;
    long long page;
    double x, y;
    const char* wantAlign;
};

class AnchorTable : public ::testing::TestWithParam<AnchorCase>
{};

TEST_P(AnchorTable, PlacesTheFirstLine)
{
    const AnchorCase& c = GetParam();
    AddTextOptions o;
    o.p_x = c.px;
    o.p_y = c.py;
    o.pg_no = c.pages;
    o.text_align = c.align;
    o.unit = "mm";
    const add_text::Anchor a = add_text::lineAnchor(o, c.page, 600, 800);
    EXPECT_NEAR(a.x, c.x, 0.01);
    EXPECT_NEAR(a.y, c.y, 0.01);
    EXPECT_EQ(a.align, c.wantAlign);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorTable,
    ::testing::Values(AnchorCase{"", "", "All", "Centre", 1, 300, 400, "Centre"},
                      AnchorCase{"-10", "10", "All", "Left", 1, 600 - 28.35, 28.35, "Left"},
                      AnchorCase{"-0", "-0", "All", "Left", 1, 600, 800, "Left"},
                      AnchorCase{"0", "0", "All", "Left", 1, 0, 0, "Left"},
                      AnchorCase{"-10", "", "Right,Left", "Right", 1, 600 - 28.35, 400, "Right"},
                      AnchorCase{"-10", "", "Right,Left", "Right", 2, 28.35, 400, "Left"},
                      AnchorCase{"", "15", "Bottom,Top", "Right", 1, 300, 42.52, "Right"},
                      AnchorCase{"", "15", "Bottom,Top", "Right", 2, 300, 800 - 42.52, "Right"},
                      AnchorCase{"", "15", "1-4", "Left", 2, 300, 42.52, "Left"}));

TEST(AddTextPages, SelectionByNumberAndQuantityMode)
{
    AddTextOptions o;
    o.pg_no = "03,5";
    const add_text::Selection s = add_text::selection(o, 10);
    EXPECT_TRUE(s.pages.contains(3)); // "03" selects page 3
    EXPECT_TRUE(s.pages.contains(5));
    EXPECT_FALSE(s.all);

    o.selected = true;
    o.pg_no = "3";
    o.pg_qty = "4";
    EXPECT_TRUE(add_text::quantityMode(o));
    o.pg_no = "3-5";
    EXPECT_FALSE(add_text::quantityMode(o));
    o.pg_no = "3";
    o.pg_qty = "";
    EXPECT_FALSE(add_text::quantityMode(o));
    o.pg_qty = "4";
    o.selected = false;
    EXPECT_FALSE(add_text::quantityMode(o));
}

TEST(AddTextPages, StyleWordsAndColourProblems)
{
    EXPECT_EQ(add_text::styleWord("Normal", 0), 1280u);
    EXPECT_EQ(add_text::styleWord("Bold", 0), 734003200u);
    EXPECT_EQ(add_text::styleWord("Italic", 0), 1u);
    EXPECT_EQ(add_text::styleWord("BoldItalic", 0), 734003201u);
    EXPECT_EQ(add_text::styleWord("", 734003200u), 734003200u);

    AddTextOptions o;
    EXPECT_TRUE(add_text::colourProblem(o).isEmpty());
    o.text_col = "Gradient";
    EXPECT_FALSE(add_text::colourProblem(o).isEmpty());
    o.radial = true;
    EXPECT_TRUE(add_text::colourProblem(o).isEmpty());
    o.radial = false;
    o.text_col = ""; // a cancelled or replayed "Custom"
    EXPECT_FALSE(add_text::colourProblem(o).isEmpty());
    o.text_col = "None";
    o.stroke_col = "";
    EXPECT_FALSE(add_text::colourProblem(o).isEmpty());
}

TEST(AddTextPages, OutputName)
{
    EXPECT_EQ(add_text::outputPath("/tmp/x/brochure.pdf"), "/tmp/x/brochure_text.pdf");
    EXPECT_EQ(add_text::outputPath("/tmp/x/a.b.PDF"), "/tmp/x/a.b_text.pdf");
}
