// The vertical book writer on real files: the spread list, side sizes, where
// each page lands (creep, centre bleed, the turned last page, rotated input
// pages), the marks of each side and refused documents.
#include "BookFixture.h"

#include "impose/book/BookWriterPlan.h"

#include <QFileInfo>

using namespace booktest;

namespace {

CentrePinOptions options(const QString& secPages = {}, const QString& minPages = {},
                         const QString& custom = {})
{
    CentrePinOptions o;
    o.hor = false;
    o.sec_pages = secPages;
    o.min_pages = minPages;
    o.custom_sec = custom;
    return o;
}

} // namespace

TEST(BookVerPlan, SpreadListsPutTheOddPageOfEachPairBelow)
{
    struct Case
    {
        const char* what;
        int pages;
        CentrePinOptions o;
        QStringList spreads;
    };
    CentrePinOptions atEnd = options();
    atEnd.add_blanks = true;
    CentrePinOptions beforeLast = options();
    beforeLast.before_last = true;
    const std::vector<Case> cases = {
        {"8 saddle", 8, options(), {"1,8", "7,2", "3,6", "5,4"}},
        {"10 blanks at end", 10, atEnd, {"1,0", "0,2", "3,10", "9,4", "5,8", "7,6"}},
        {"10 blanks before last", 10, beforeLast, {"1,10", "0,2", "3,0", "9,4", "5,8", "7,6"}},
        {"custom 2x8,1x4", 20, options({}, {}, "2x8,1x4"),
         {"1,8", "7,2", "3,6", "5,4", "9,16", "15,10", "11,14", "13,12", "17,20", "19,18"}},
    };
    for (const Case& c : cases) {
        const book::SectionPlan p = book::planSections(c.pages, c.o);
        ASSERT_TRUE(p.error.isEmpty()) << c.what;
        EXPECT_EQ(book::verticalSpreads(p.sections, book::slotPages(c.pages, p)), c.spreads)
            << c.what;
    }
}

TEST(BookVerPlan, HundredPagesInSixteens)
{
    const book::SectionPlan p = book::planSections(100, options("16", "4"));
    ASSERT_TRUE(p.error.isEmpty());
    EXPECT_EQ(p.sections, (std::vector<int>{16, 16, 16, 16, 16, 4, 16}));
    EXPECT_EQ(p.sec_details, "5x16,1x4,1x16");
    EXPECT_EQ(book::sectionStarts(p.sections), (std::vector<int>{1, 17, 33, 49, 65, 81, 85}));
    const QStringList s = book::verticalSpreads(p.sections, book::slotPages(100, p));
    ASSERT_EQ(s.size(), 50);
    EXPECT_EQ(s.mid(40), QStringList({"81,84", "83,82", "85,100", "99,86", "87,98", "97,88",
                                      "89,96", "95,90", "91,94", "93,92"}));
}

TEST_F(BookTest, VerticalSideIsPageWidthBySpreadHeightPlusMargin)
{
    struct Case
    {
        bool cutMarks, centreBleed;
        QString extra;
        double width, height;
    };
    const std::vector<Case> cases = {
        {false, false, "0", 420, 1190},
        {true, false, "0", 442, 1212},
        {true, false, "5.67", 442, 1212}, // extra below the cut-mark margin
        {true, false, "56.69", 533.38, 1303.38},
        {false, true, "0", 420, 1178},    // bleed 6 at the spine: 2H - 2b
    };
    const QString in = book(8);
    for (const Case& c : cases) {
        CentrePinOptions o = options();
        o.cut_marks = c.cutMarks;
        o.extra = c.extra;
        o.bleed = c.centreBleed ? "6" : "";
        o.centre_bleed = c.centreBleed;
        const book::BookRun r = runVer(o, in);
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(pdffix::pageCount(r.pdf_out), 4);
        for (int p = 1; p <= 4; ++p) {
            const auto media = pdffix::pageBox(r.pdf_out, p, "/MediaBox");
            ASSERT_TRUE(media);
            EXPECT_NEAR((*media)[2] - (*media)[0], c.width, 0.01);
            EXPECT_NEAR((*media)[3] - (*media)[1], c.height, 0.01);
        }
        EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));
    }
}

TEST_F(BookTest, VerticalPagesStackWithCreepResetPerSection)
{
    struct Case
    {
        const char* what;
        QString secPages;
        bool scale;
        int side;
        double lowerY, upperY, height; // upper page's y on the page; both heights
    };
    // t = 1 pt; the k-th sheet of a section gets k points, front and back.
    const std::vector<Case> cases = {
        {"outer sheet", "", false, 1, 0, 595, 595},
        {"outer sheet back", "", false, 2, 0, 595, 595},
        {"second sheet", "", false, 3, 1, 594, 595},
        {"fourth sheet back", "", false, 8, 3, 592, 595},
        {"scale fourth sheet", "", true, 7, 3, 595, 592},
        {"second section starts again", "8", false, 5, 0, 595, 595},
        {"second sheet of second section", "8", false, 7, 1, 594, 595},
    };
    const QString in = book(16);
    for (const Case& c : cases) {
        CentrePinOptions o = options(c.secPages, "4");
        o.thick = "1";
        o.creep_scale = c.scale;
        const book::BookRun r = runVer(o, in);
        ASSERT_TRUE(r.ok) << c.what;
        const auto pl = placed(r.pdf_out, c.side);
        ASSERT_EQ(pl.size(), 2u) << c.what;
        EXPECT_NEAR(pl[0].x, 0, 0.01) << c.what;
        EXPECT_NEAR(pl[0].y, c.lowerY, 0.01) << c.what;
        EXPECT_NEAR(pl[1].y, c.upperY, 0.01) << c.what;
        EXPECT_NEAR(pl[0].w, 420, 0.01) << c.what;
        EXPECT_NEAR(pl[0].h, c.height, 0.01) << c.what;
        EXPECT_NEAR(pl[1].h, c.height, 0.01) << c.what;
    }
}

TEST_F(BookTest, VerticalLastPageTurnedOnFirstSideOnly)
{
    const QString in = book(16);
    CentrePinOptions o = options("8", "4");
    o.last_rotate = true;
    const book::BookRun r = runVer(o, in);
    ASSERT_TRUE(r.ok);
    // Side 1: page 8 above, upside down, filling the upper half from its top right.
    const auto first = pdffix::placements(r.pdf_out, 1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NEAR(first[1].m[0], -1, 1e-6);
    EXPECT_NEAR(first[1].m[3], -1, 1e-6);
    EXPECT_NEAR(first[1].m[4], 420, 0.01);
    EXPECT_NEAR(first[1].m[5], 1190, 0.01);
    // The second section's first side (page 16 above) is upright.
    const auto fifth = pdffix::placements(r.pdf_out, 5);
    ASSERT_EQ(fifth.size(), 2u);
    EXPECT_NEAR(fifth[1].m[0], 1, 1e-6);
    EXPECT_NEAR(fifth[1].m[5], 595, 0.01);
}

TEST_F(BookTest, VerticalCentreBleedLowersTheUpperPage)
{
    const QString in = book(8);
    CentrePinOptions o = options();
    o.bleed = "6";
    o.centre_bleed = true;
    const book::BookRun r = runVer(o, in);
    ASSERT_TRUE(r.ok);
    const auto pl = placed(r.pdf_out, 1);
    ASSERT_EQ(pl.size(), 2u);
    EXPECT_NEAR(pl[0].y, 0, 0.01);
    EXPECT_NEAR(pl[1].y, 589 - 6, 0.01); // spine at H - b, page b below it
    // Each half is clipped at the spine: nothing of page 1 shows above it.
    const QString content = QString::fromLatin1(pdffix::pageContent(r.pdf_out, 1));
    EXPECT_TRUE(content.contains(QRegularExpression("420 589 l\\s+0 589 l\\s+h\\s+W n")));
}

TEST_F(BookTest, VerticalRotatedPagesLandUprightAndUnstretched)
{
    // Page 1 stored landscape and turned upright by /Rotate; the others portrait.
    std::vector<pdffix::PageSpec> pages(4);
    for (auto& p : pages) {
        p.w = 420;
        p.h = 595;
    }
    pages[0].w = 595;
    pages[0].h = 420;
    pages[0].rotate = 90;
    pages[3].w = 595;
    pages[3].h = 420;
    pages[3].rotate = -90;
    const QString in = write("turned.pdf", pages);
    const book::BookRun r = runVer(options(), in);
    ASSERT_TRUE(r.ok);
    const double dpi = 18;
    const QImage out = pdffix::render(r.pdf_out, 1, dpi);
    const int half = out.height() / 2;
    // Page 1 in the lower half and page 4 in the upper, each as a viewer shows it.
    const QImage lower = out.copy(0, half, out.width(), out.height() - half);
    const QImage upper = out.copy(0, 0, out.width(), half);
    const QImage p1 = pdffix::render(in, 1, dpi);
    const QImage p2 = pdffix::render(in, 4, dpi);
    EXPECT_LT(pdffix::meanDifference(lower.scaled(p1.size()), p1), 8);
    EXPECT_LT(pdffix::meanDifference(upper.scaled(p2.size()), p2), 8);
}

TEST_F(BookTest, VerticalSectionMarkersStepAlongTheSpine)
{
    const QString in = book(36);
    CentrePinOptions o = options("16", "4");
    o.sec_mark = true;
    o.sm_width = "2";
    o.scut_color = "None";
    const book::BookRun r = runVer(o, in);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.sec_details, "1x16,1x4,1x16");
    // Sections start on sides 1, 9 and 11; W = 420 over three sections.
    const std::vector<std::pair<int, double>> markers = {{1, 0}, {9, 140}, {11, 280}};
    for (const auto& [side, x] : markers) {
        const Drawn d = drawn(pdffix::pageContent(r.pdf_out, side));
        EXPECT_TRUE(d.hasSegment({x, 595, x + 140, 595})) << side;
        EXPECT_TRUE(d.strokeColours.empty()) << side; // "None": the page's black
    }
    EXPECT_TRUE(drawn(pdffix::pageContent(r.pdf_out, 2)).segments.empty());
}

TEST_F(BookTest, VerticalCutMarksAndSlugLine)
{
    const QString in = book(16, 420, 595, "job.pdf");
    CentrePinOptions o = options("8", "4");
    o.cut_marks = true;
    o.ecut_marks = true;
    o.cut_color = "0 0 0 1";
    o.ecut_color = "1 0 0 0";
    o.bleed = "6";
    o.centre_bleed = true;
    o.extra = "20";
    o.desc = "Job [filename]";
    const book::BookRun r = runVer(o, in);
    ASSERT_TRUE(r.ok);
    const double L = 2.83, b = 6, Hh = 589, S = 1178, W = 420, e = 20;
    const Drawn d = drawn(pdffix::pageContent(r.pdf_out, 2));
    for (const Segment& s : {Segment{-L, b, -2 * L, b}, Segment{-L, Hh, -2 * L, Hh},
                             Segment{W + L, S - b, W + 2 * L, S - b},
                             Segment{W - b, S + L, W - b, S + 2 * L},
                             Segment{-e, -e, -e, -e + L}, Segment{W + e, Hh, W + e - L, Hh}})
        EXPECT_TRUE(d.hasSegment(s)) << s.x1 << "," << s.y1;
    EXPECT_EQ(d.strokeColours.size(), 2u);
    // The side number counts within the section and starts again in the next.
    EXPECT_TRUE(pageText(r.pdf_out, 2).contains("Job job.pdf Section : 1 Sheet : 2"));
    EXPECT_TRUE(pageText(r.pdf_out, 5).contains("Section : 2 Sheet : 1"));

    // Without cut marks there is no slug line and no mark at all.
    o.cut_marks = false;
    const book::BookRun plain = runVer(o, in);
    ASSERT_TRUE(plain.ok);
    EXPECT_TRUE(drawn(pdffix::pageContent(plain.pdf_out, 2)).segments.empty());
    EXPECT_FALSE(pageText(plain.pdf_out, 2).contains("Section"));
}

TEST_F(BookTest, VerticalRefusalsWriteNothingAndKeepAnOlderOutput)
{
    struct Case
    {
        const char* what;
        int pages;
        CentrePinOptions o;
        QString message;
    };
    const std::vector<Case> cases = {
        {"section size 0", 16, options("0"), "Pages per section should be more than 0."},
        {"section size not a number", 16, options("abc"),
         "Pages per section should be more than 0."},
        {"no odd size with pages left over", 20, options("16", "0"),
         "Minimum pages in the odd section should be more than 0."},
        {"custom list shorter than the file", 20, options({}, {}, "1x16"),
         "The custom sections hold 16 pages but the document has 20 pages."},
    };
    for (const Case& c : cases) {
        const QString in = book(c.pages);
        const QString out = book::outputPath(in);
        {
            QFile old(out);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("older output");
        }
        ScriptedDialogs dialogs;
        dialogs.expectMessage(c.message);
        const book::BookRun r = runVer(c.o, in);
        EXPECT_FALSE(r.ok) << c.what;
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "older output") << c.what;
    }
}

TEST_F(BookTest, VerticalBlankQuestionAnsweredNo)
{
    const QString in = book(6);
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(false, "Add 2 blank pages at the end and proceed ?");
    const book::BookRun r = runVer(options(), in);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(QFile::exists(book::outputPath(in)));
    dialogs.expectConfirm(true, "Add 2 blank pages at the end and proceed ?");
    const book::BookRun yes = runVer(options(), in);
    ASSERT_TRUE(yes.ok);
    EXPECT_EQ(yes.ipage, QStringList({"1,0", "0,2", "3,6", "5,4"}));
}
