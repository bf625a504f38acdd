// Marks of the book sheets: cut marks, external cut marks, section markers and
// the description line, read back from the output pages.
#include "BookFixture.h"

#include "app/Module1_text.h"

using namespace booktest;

namespace {

std::vector<Segment> cutMarksAt(double B, double V, double H, double L)
{
    return {
        {B, -L, B, -2 * L},         {V, -L, V, -2 * L},
        {2 * V - B, -L, 2 * V - B, -2 * L},
        {B, H + L, B, H + 2 * L},   {V, H + L, V, H + 2 * L},
        {2 * V - B, H + L, 2 * V - B, H + 2 * L},
        {-L, B, -2 * L, B},         {-L, H - B, -2 * L, H - B},
        {2 * V + L, B, 2 * V + 2 * L, B}, {2 * V + L, H - B, 2 * V + 2 * L, H - B},
    };
}

} // namespace

TEST_F(BookTest, CutMarksSitAtTrimLinesAndSpine)
{
    struct Case
    {
        const char* what;
        QString bleed;
        bool centre;
        double B, V;
    };
    const std::vector<Case> cases = {
        {"no bleed", "", false, 0, 420},
        {"bleed", "8.5", false, 8.5, 420},
        {"spine bleed", "8.5", true, 8.5, 411.5},
    };
    const QString in = book(4);
    for (const Case& c : cases) {
        CentrePinOptions o;
        o.cut_marks = true;
        o.cut_color = "0 0 0 1";
        o.bleed = c.bleed;
        o.centre_bleed = c.centre;
        const book::BookRun r = run(o, in);
        ASSERT_TRUE(r.ok) << c.what;
        const Drawn d = drawn(pdffix::pageContent(r.pdf_out, 2));
        for (const Segment& s : cutMarksAt(c.B, c.V, 595, 2.83))
            EXPECT_TRUE(d.hasSegment(s)) << c.what << " " << s.x1 << "," << s.y1;
        EXPECT_EQ(d.segments.size(), 10u) << c.what;
        ASSERT_FALSE(d.strokeColours.empty());
        EXPECT_EQ(d.strokeColours.back(), (std::array<double, 4>{0, 0, 0, 1}));
        EXPECT_NEAR(d.lineWidths.back(), 0.5, 1e-9);
    }
}

TEST_F(BookTest, ExternalCutMarksAtCornersAndSpine)
{
    const QString in = book(4);
    CentrePinOptions o;
    o.cut_marks = o.ecut_marks = true;
    o.cut_color = "0 0 0 1";
    o.ecut_color = "1 0 0 0";
    o.extra = "14.17";
    const book::BookRun r = run(o, in);
    ASSERT_TRUE(r.ok);
    const Drawn d = drawn(pdffix::pageContent(r.pdf_out, 1));
    const double E = 14.17, L = 2.83;
    for (const Segment& s : std::vector<Segment>{{-E, -E, -E, -E + L},
                                                 {420, -E, 420, -E + L},
                                                 {-E, -E, -E + L, -E},
                                                 {-E, 595 + E, -E + L, 595 + E},
                                                 {420, 595 + E, 420, 595 + E - L},
                                                 {854.17, -E, 854.17, -E + L},
                                                 {854.17, 609.17, 854.17 - L, 609.17}})
        EXPECT_TRUE(d.hasSegment(s)) << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
    EXPECT_EQ(d.segments.size(), 20u);
    ASSERT_GE(d.strokeColours.size(), 2u);
    EXPECT_EQ(d.strokeColours[d.strokeColours.size() - 2], (std::array<double, 4>{0, 0, 0, 1}));
    EXPECT_EQ(d.strokeColours.back(), (std::array<double, 4>{1, 0, 0, 0}));
}

TEST_F(BookTest, NoMarksWithoutCutMarksOrBleed)
{
    const QString in = book(4);
    for (const QString& bleed : {QString(), QString("0")}) {
        CentrePinOptions o;
        o.ecut_marks = true;
        o.desc = "Job";
        o.bleed = bleed;
        const book::BookRun r = run(o, in);
        ASSERT_TRUE(r.ok);
        EXPECT_TRUE(drawn(pdffix::pageContent(r.pdf_out, 1)).segments.empty());
        EXPECT_FALSE(pageText(r.pdf_out, 1).contains("Section"));
    }
}

TEST_F(BookTest, DescriptionCountsSectionsAndSheets)
{
    struct Case
    {
        QString secPages;
        int page;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"", 1, "Job book.pdf Section : 1 Sheet : 1"},
        {"", 8, "Job book.pdf Section : 1 Sheet : 8"},
        {"8", 4, "Job book.pdf Section : 1 Sheet : 4"},
        {"8", 5, "Job book.pdf Section : 2 Sheet : 1"},
        {"8", 8, "Job book.pdf Section : 2 Sheet : 4"},
    };
    const QString in = book(16);
    for (const Case& c : cases) {
        CentrePinOptions o;
        o.cut_marks = true;
        o.desc = "Job [filename]";
        o.sec_pages = c.secPages;
        o.min_pages = "4";
        const book::BookRun r = run(o, in);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(pageText(r.pdf_out, c.page), c.expected) << c.page;
    }
}

TEST_F(BookTest, DescriptionPlaceholders)
{
    EXPECT_EQ(book::descriptionText("[filename] [date]", "/x/book.pdf"),
              "book.pdf " + Module1::current_date_string());
    EXPECT_EQ(book::descriptionText("[FileName]", "/x/a.b.pdf"), "a.b.pdf");
}

TEST_F(BookTest, SectionMarkersStepUpTheSpine)
{
    const QString in = book(56);
    CentrePinOptions o;
    o.sec_mark = true;
    o.sec_pages = "8";
    o.min_pages = "4";
    o.sm_width = "2";
    o.scut_color = "None";
    const book::BookRun r = run(o, in);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 28);
    for (int section = 0; section < 7; ++section) {
        const Drawn first = drawn(pdffix::pageContent(r.pdf_out, section * 4 + 1));
        ASSERT_EQ(first.segments.size(), 1u) << section;
        EXPECT_TRUE(first.hasSegment({420, 85.0 * section, 420, 85.0 * (section + 1)})) << section;
        EXPECT_NEAR(first.lineWidths.back(), 2, 1e-9);
        EXPECT_TRUE(first.strokeColours.empty()); // "None" sets no colour of its own
        EXPECT_TRUE(drawn(pdffix::pageContent(r.pdf_out, section * 4 + 2)).segments.empty());
    }
}

TEST_F(BookTest, SectionMarkerWidthInPreferredUnit)
{
    Module1::pref_unit = "mm";
    const QString in = book(8);
    CentrePinOptions o;
    o.sec_mark = true;
    o.sm_width = "1";
    o.scut_color = "0 0 0 1";
    const book::BookRun r = run(o, in);
    ASSERT_TRUE(r.ok);
    const Drawn d = drawn(pdffix::pageContent(r.pdf_out, 1));
    ASSERT_FALSE(d.lineWidths.empty());
    EXPECT_NEAR(d.lineWidths.back(), 2.83, 1e-9);
    EXPECT_EQ(d.strokeColours.back(), (std::array<double, 4>{0, 0, 0, 1}));
}
