// The single-copy writer on small generated PDFs: sheets, sizes, where every
// page lands (read back with QPDF), output files and refusals.
#include "ImposeKit.h"
#include "WrittenTwice.h"

#include "app/Module1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cmath>

using kit::sameRect;

namespace {

class SingleCopyWriter : public kit::WriterTest
{
protected:
    // A 400 x 200 sheet holding 2 x 2 cells of 200 x 100.
    void fourUp()
    {
        opt.sh_wd = opt.prt_wd = "400";
        opt.sh_ht = opt.prt_ht = "200";
    }
};

TEST_F(SingleCopyWriter, PlainGridPlacesEveryPageInItsCell)
{
    fourUp();
    const QString in = input("brochure.pdf", kit::samePages(8, 200, 100));
    const auto r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    EXPECT_EQ(QFileInfo(r.pdf_out).fileName(), "brochure_single.pdf");
    EXPECT_EQ(QFileInfo(r.pdf_out).absolutePath(), QFileInfo(in).absolutePath());
    EXPECT_EQ(r.written, QStringList{r.pdf_out});
    EXPECT_EQ(pdffix::pageCount(r.pdf_out), 2);
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));
    for (int sheet = 1; sheet <= 2; ++sheet) {
        EXPECT_EQ(kit::pageSize(r.pdf_out, sheet), QSizeF(400, 200));
        const auto placed = kit::placedPages(r.pdf_out, sheet);
        ASSERT_EQ(placed.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(sameRect(placed[k].rect, QRectF((k % 2) * 200, (k / 2) * 100, 200, 100)));
            EXPECT_TRUE(placed[k].unstretched);
        }
        const std::vector<int> first{4 * sheet - 3, 4 * sheet - 2, 4 * sheet - 1, 4 * sheet};
        EXPECT_EQ(kit::sourcePages(r.pdf_out, sheet), first);
    }
    EXPECT_EQ(captions, (QStringList{"Reading page sizes.", "Laying out pages.", "Wrting Imposed PDF"}));
}

TEST_F(SingleCopyWriter, TopDownStartsAtTheTopRow)
{
    fourUp();
    opt.top_down = true;
    const auto r = run(input("t.pdf", kit::samePages(4, 200, 100)));
    ASSERT_TRUE(r.imposed);
    const auto placed = kit::placedPages(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_TRUE(sameRect(placed[0].rect, QRectF(0, 100, 200, 100)));
    EXPECT_TRUE(sameRect(placed[3].rect, QRectF(200, 0, 200, 100)));
}

// Pages turned by /Rotate are measured and placed as displayed: upright and
// unstretched, whatever mix of turns the file holds.
TEST_F(SingleCopyWriter, RotatedPagesArePlacedUpright)
{
    fourUp();
    std::vector<pdffix::PageSpec> pages(4);
    const int turns[4] = {90, 0, 270, 180};
    for (int i = 0; i < 4; ++i) {
        pages[i].rotate = turns[i];
        pages[i].w = turns[i] % 180 ? 100 : 200;
        pages[i].h = turns[i] % 180 ? 200 : 100;
    }
    kit::numberPages(pages);
    const QString in = input("turned.pdf", pages);
    for (const char* repeat : {"Repeat On", "Page Wise"}) {
        opt.repeat_text = repeat;
        const auto r = run(in);
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        const auto placed = kit::placedPages(r.pdf_out, 1);
        ASSERT_EQ(placed.size(), 4u);
        const QImage sheet = pdffix::render(r.pdf_out, 1, 72);
        for (int k = 0; k < 4; ++k) {
            const QRectF cell((k % 2) * 200, (k / 2) * 100, 200, 100);
            EXPECT_TRUE(sameRect(placed[k].rect, cell)) << repeat << " cell " << k;
            EXPECT_TRUE(placed[k].unstretched);
            // The cell shows the page as a viewer shows it.
            const QImage shown = pdffix::render(in, k + 1, 72);
            const QImage got = sheet.copy(int(cell.left()), int(200 - cell.bottom()), 200, 100);
            EXPECT_LT(pdffix::meanDifference(got, shown), 8) << repeat << " cell " << k;
        }
    }
}

TEST_F(SingleCopyWriter, CropBoxesDecideTheSizeAndWhatShows)
{
    fourUp();
    std::vector<pdffix::PageSpec> pages(3);
    pages[0].media = pdffix::Box{0, 0, 300, 300};
    pages[0].crop = pdffix::Box{50, 60, 250, 160};
    pages[1].w = 200, pages[1].h = 100;
    pages[2].w = 200, pages[2].h = 100;
    pages[2].crop = pdffix::Box{10, 10, 10.5, 50}; // narrower than a point: the media box counts
    kit::numberPages(pages);
    const auto r = run(input("cropped.pdf", pages));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    const auto placed = kit::placedPages(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 4u);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(sameRect(placed[k].rect, QRectF((k % 2) * 200, (k / 2) * 100, 200, 100)));
}

TEST_F(SingleCopyWriter, PagesOfDifferentSizesAreRefusedAndNothingStays)
{
    fourUp();
    auto pages = kit::samePages(3, 200, 100);
    pages[1].w = 201;
    const QString in = input("mixed.pdf", pages);
    const auto r = run(in);
    EXPECT_FALSE(r.imposed);
    EXPECT_EQ(r.message, "Cannot impose pages with different page sizes. Please use Scale of Resize "
                         "module to set it right.");
    EXPECT_FALSE(QFileInfo::exists(r.pdf_out));
    // Within the size tolerance they pass.
    Module1::size_tol = 1;
    EXPECT_TRUE(run(in).imposed);
}

TEST_F(SingleCopyWriter, PortraitTurnedAndLandscapeCountAsOneSize)
{
    fourUp();
    auto pages = kit::samePages(2, 200, 100);
    pages[0].w = 100, pages[0].h = 200, pages[0].rotate = 90;
    EXPECT_TRUE(run(input("same.pdf", pages)).imposed);
}

TEST_F(SingleCopyWriter, DuplexBacksMirrorTheFrontAndUseTheBackMargin)
{
    opt.sh_wd = opt.prt_wd = "500";
    opt.sh_ht = opt.prt_ht = "200";
    opt.columns = "2";
    opt.left_margin = "20";
    opt.duplex = true;
    opt.flip_back = true;
    const auto r = run(input("duplex.pdf", kit::samePages(8, 200, 100)));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 2);
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 1), (std::vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 2), (std::vector<int>{4, 2, 8, 6}));
    const auto front = kit::placedPages(r.pdf_out, 1);
    const auto back = kit::placedPages(r.pdf_out, 2);
    ASSERT_EQ(back.size(), 4u);
    // Front block starts at 20; the back starts where the front's right margin was.
    EXPECT_TRUE(sameRect(front[0].rect, QRectF(20, 0, 200, 100)));
    EXPECT_TRUE(sameRect(back[0].rect, QRectF(80, 0, 200, 100)));
    // Flip back: the backs are turned half a turn, the fronts are not.
    EXPECT_GT(front[0].m[0], 0);
    EXPECT_LT(back[0].m[0], 0);
    EXPECT_LT(back[0].m[3], 0);
}

TEST_F(SingleCopyWriter, CutAndStackWritesOneFilePerStack)
{
    fourUp();
    opt.cut_stack = true;
    opt.pages_per_stack = "2";
    const QString in = input("book.pdf", kit::samePages(16, 200, 100));
    const auto r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    const QString folder = QFileInfo(in).absolutePath() + "/Variable Pages from book";
    EXPECT_EQ(r.nf, folder);
    EXPECT_EQ(r.file_count, 2);
    EXPECT_EQ(r.written, (QStringList{folder + "/book_1.pdf", folder + "/book_2.pdf"}));
    EXPECT_EQ(r.pdf_out, folder + "/book_2.pdf");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"book_1.pdf", "book_2.pdf"}));
    const std::vector<std::vector<int>> want{{1, 3, 5, 7}, {2, 4, 6, 8}, {9, 11, 13, 15}, {10, 12, 14, 16}};
    for (int f = 0; f < 2; ++f) {
        const QString file = r.written[f];
        EXPECT_TRUE(pdffix::qpdfCheck(file));
        ASSERT_EQ(pdffix::pageCount(file), 2);
        for (int p = 1; p <= 2; ++p)
            EXPECT_EQ(kit::sourcePages(file, p), want[size_t(2 * f + p - 1)]);
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(in).absolutePath() + "/book_single.pdf"));
}

TEST_F(SingleCopyWriter, StackFolderIsReplacedOnlyAfterYes)
{
    fourUp();
    opt.cut_stack = true;
    opt.pages_per_stack = "1";
    const QString in = input("a.pdf.pdf", kit::samePages(16, 200, 100));
    const QString folder = QFileInfo(in).absolutePath() + "/Variable Pages from a.pdf";
    QDir().mkpath(folder + "/old");
    QFile keep(folder + "/old/keep.txt");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();

    answer = false;
    auto r = run(in);
    EXPECT_FALSE(r.imposed);
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(questions, QStringList{"Over write " + QDir::toNativeSeparators(folder) + " ?"});
    EXPECT_TRUE(QFileInfo::exists(folder + "/old/keep.txt"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/a_1.pdf"));

    answer = true;
    r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder + "/old"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"a_1.pdf", "a_2.pdf", "a_3.pdf", "a_4.pdf"}));
}

TEST_F(SingleCopyWriter, BlankPagesAreAddedOnlyAfterYes)
{
    fourUp();
    opt.repeat_text = "Repeat Off";
    const QString in = input("ten.pdf", kit::samePages(10, 200, 100));
    const QString out = QFileInfo(in).absolutePath() + "/ten_single.pdf";
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old output");
    old.close();

    answer = false;
    auto r = run(in);
    EXPECT_FALSE(r.imposed);
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(questions, QStringList{"Add 2 pages at end and proceed ?"});
    EXPECT_EQ(pdffix::readBytes(out), "old output"); // the old output stays

    answer = true;
    r = run(in);
    ASSERT_TRUE(r.imposed);
    ASSERT_EQ(pdffix::pageCount(out), 3);
    EXPECT_EQ(kit::sourcePages(out, 3), (std::vector<int>{9, 10}));

    // A replayed script asks nothing.
    questions.clear();
    Module1::run_mode = "r";
    EXPECT_TRUE(run(in).imposed);
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(SingleCopyWriter, UnusableInputsAreNamedAndLeaveNoOutput)
{
    fourUp();
    struct Bad
    {
        const char* name;
        std::function<void(const QString&)> make;
        const char* message;
    };
    const Bad cases[] = {
        {"damaged.pdf",
         [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write("%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 9 0 R >> garbage");
         },
         "Unable to open damaged.pdf: it is damaged, empty or not a PDF file."},
        {"notes.pdf",
         [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write("just some text\n");
         },
         "Unable to open notes.pdf: it is damaged, empty or not a PDF file."},
        {"locked.pdf",
         [](const QString& p) { pdffix::writeEncryptedPdf(p, kit::samePages(2, 200, 100), "secret"); },
         "Unable to open locked.pdf: it is protected by a password."},
        {"empty.pdf", [](const QString& p) { pdffix::writePdf(p, {}); }, "Unable to open empty.pdf: it has no pages."},
        {"missing.pdf", [](const QString&) {}, "Unable to open missing.pdf: it cannot be read."},
        {"flat.pdf",
         [](const QString& p) {
             std::vector<pdffix::PageSpec> pages(1);
             pages[0].media = pdffix::Box{0, 0, 0, 0};
             pdffix::writePdf(p, pages);
         },
         "Page 1 of flat.pdf has no size."},
    };
    for (const Bad& b : cases) {
        const QString path = dir + "/" + b.name;
        b.make(path);
        const auto r = run(path);
        EXPECT_FALSE(r.imposed) << b.name;
        EXPECT_EQ(r.message.toStdString(), b.message);
        EXPECT_FALSE(QFileInfo::exists(r.pdf_out)) << b.name;
        EXPECT_TRUE(r.written.isEmpty());
    }
}

TEST_F(SingleCopyWriter, ProgressBarFollowsPageSizesThenSheetSides)
{
    fourUp();
    const auto r = run(input("bar.pdf", kit::samePages(9, 200, 100)));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    ASSERT_EQ(r.sides, 3);
    EXPECT_EQ(bars, (QStringList{"0/9", "0/3", "1/3", "2/3", "3/3", "0/-1"}));
}

TEST_F(SingleCopyWriter, RepairedInputImposesLikeItsSoundCopyWithAWarning)
{
    fourUp();
    auto pages = kit::samePages(5, 200, 100);
    pages[2] = pdffix::initialStatePage(200, 100);
    const QString sound = input("sound.pdf", pages);
    const QString broken = dir + "/broken.pdf";
    ASSERT_TRUE(pdffix::writeBrokenXrefPdf(broken, pages));
    const auto a = run(sound);
    ASSERT_TRUE(a.imposed) << a.message.toStdString();
    EXPECT_TRUE(a.warnings.isEmpty());
    const auto b = run(broken);
    ASSERT_TRUE(b.imposed) << b.message.toStdString();
    ASSERT_EQ(b.warnings.size(), 1);
    EXPECT_TRUE(b.warnings[0].contains("broken.pdf") && b.warnings[0].contains("repaired"));
    ASSERT_EQ(pdffix::pageCount(b.pdf_out), 2);
    for (int sheet = 1; sheet <= 2; ++sheet)
        EXPECT_EQ(pdffix::meanDifference(pdffix::render(a.pdf_out, sheet, 36), pdffix::render(b.pdf_out, sheet, 36)), 0)
            << sheet;
}

TEST_F(SingleCopyWriter, AnnotationsThatCannotBeDrawnAreWarnedByPage)
{
    fourUp();
    auto pages = kit::samePages(3, 200, 100);
    pages[1].annots = {"<< /Subtype /Stamp /Rect [10 10 90 60] /F 4 >>"};
    const auto r = run(input("stamped.pdf", pages));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    EXPECT_EQ(r.warnings, QStringList{"Page 2 of \"stamped.pdf\": Stamp annotation cannot be drawn"});
}

TEST_F(SingleCopyWriter, OnePageOnAThousandSheetsSharesOneTemplate)
{
    opt.sh_wd = opt.prt_wd = "200";
    opt.sh_ht = opt.prt_ht = "100";
    opt.repeat_text = "Page Wise";
    opt.columns = "1";
    opt.rows = "1";
    const auto r = run(input("many.pdf", kit::samePages(1000, 200, 100)));
    ASSERT_TRUE(r.imposed);
    EXPECT_EQ(pdffix::pageCount(r.pdf_out), 1000);
    EXPECT_EQ(pdffix::formXObjectCount(r.pdf_out), 1000);
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 777), std::vector<int>{777});
}

TEST_F(SingleCopyWriter, PageWiseRepeatsShareTheirTemplates)
{
    fourUp();
    opt.repeat_text = "Page Wise";
    const auto r = run(input("two.pdf", kit::samePages(2, 200, 100)));
    ASSERT_TRUE(r.imposed);
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 1), (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(pdffix::formXObjectCount(r.pdf_out), 2);
}

TEST_F(SingleCopyWriter, PlateEnlargesThePageAndCarriesTheSheet)
{
    fourUp();
    opt.plate_names = 1;
    opt.pl_x = 600, opt.pl_y = 500, opt.pl_o = 30;
    const auto r = run(input("plate.pdf", kit::samePages(4, 200, 100)));
    ASSERT_TRUE(r.imposed);
    EXPECT_EQ(kit::pageSize(r.pdf_out, 1), QSizeF(600, 500));
    const auto placed = kit::placedPages(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_TRUE(sameRect(placed[0].rect, QRectF(100, 30, 200, 100)));
}

TEST_F(SingleCopyWriter, FitIntoSheetsWritesItsScaleBack)
{
    opt.fit_page = true;
    opt.no_pg = "1";
    const auto r = run(input("fit.pdf", kit::samePages(6, 200, 100)));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    EXPECT_EQ(pdffix::pageCount(r.pdf_out), 1);
    EXPECT_TRUE(opt.percent);
    const double scale = opt.scale_x.toDouble() / 100;
    for (const auto& p : kit::placedPages(r.pdf_out, 1))
        EXPECT_NEAR(p.rect.width(), 200 * scale, 0.01);
}

} // namespace

namespace {

// Pages that carry their bleed show it beyond the grid's outer edges only,
// also when a cell's page is turned.
TEST_F(SingleCopyWriter, ExtendedBleedShowsOnTheOuterEdgesOnly)
{
    opt.sh_wd = opt.prt_wd = "600";
    opt.sh_ht = opt.prt_ht = "300";
    opt.columns = "2", opt.rows = "1", opt.xg = "40";
    opt.cut_marks = true, opt.bleed = "10", opt.bleed_length = "0";
    opt.ext_bleed = true;
    std::vector<pdffix::PageSpec> pages(2);
    for (auto& p : pages) {
        p.w = 220, p.h = 120;
        p.content = "1 0 0 rg 0 0 220 120 re f\n"; // red to the edge of the bleed
    }
    const QString in = input("bleed.pdf", pages);
    for (bool turned : {false, true}) {
        opt.rotate_alternate = turned; // column 1 gets a half turn
        const auto r = run(in);
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        const QImage img = pdffix::render(r.pdf_out, 1, 72);
        // Cells of 200 x 100: (80,100)-(280,200) and (320,100)-(520,200).
        auto red = [&](double x, double y) {
            const QRgb p = img.pixel(int(x), int(300 - y));
            return qRed(p) > 200 && qGreen(p) < 80;
        };
        EXPECT_TRUE(red(75, 150)) << turned;  // bleed left of the grid
        EXPECT_TRUE(red(525, 150)) << turned; // and right of it
        EXPECT_TRUE(red(150, 95)) << turned;  // below and above: one row, both outer
        EXPECT_TRUE(red(450, 205)) << turned;
        EXPECT_FALSE(red(285, 150)) << turned; // nothing spills into the gutter
        EXPECT_FALSE(red(315, 150)) << turned;
        EXPECT_FALSE(red(60, 150)) << turned;  // no more than the bleed
    }
}

} // namespace

namespace {

// Turned cells hold their pages turned a quarter, whole and unstretched.
TEST_F(SingleCopyWriter, TurnedCellsHoldWholePages)
{
    struct Case
    {
        const char* name;
        const char* caption;
        const char* columns;
        int cells;
    };
    const Case cases[] = {
        {"automatic turn fits more cells", "Auto Rotate", "", 6},
        {"forced turn with typed columns", "Rotate", "3", 6},
    };
    const QString in = input("turn.pdf", kit::samePages(6, 200, 100));
    for (const Case& c : cases) {
        opt.sh_wd = opt.prt_wd = "300";
        opt.sh_ht = opt.prt_ht = "400";
        opt.auto_rotate = true;
        opt.auto_rotate_caption = c.caption;
        opt.columns = c.columns;
        opt.rows = c.columns[0] ? "2" : "";
        const auto r = run(in);
        ASSERT_TRUE(r.imposed) << c.name << ": " << r.message.toStdString();
        const auto placed = kit::placedPages(r.pdf_out, 1);
        ASSERT_EQ(int(placed.size()), c.cells) << c.name;
        for (const auto& p : placed) {
            EXPECT_NEAR(p.rect.width(), 100, 0.05) << c.name;
            EXPECT_NEAR(p.rect.height(), 200, 0.05) << c.name;
            EXPECT_TRUE(p.unstretched) << c.name;
            EXPECT_NEAR(p.scale, 1, 1e-6) << c.name;
        }
        EXPECT_TRUE(kit::sameRect(placed[0].rect, QRectF(0, 0, 100, 200))) << c.name;
    }
}

} // namespace

namespace {

// Typed gap lists: 3 x 3 cells of 100 with column gaps 10, 30 and row gaps 5,
// 25 on a 600 x 400 sheet. The block is 340 x 330, centred at (130, 35).
class GapLists : public kit::WriterTest
{
protected:
    void SetUp() override
    {
        kit::WriterTest::SetUp();
        opt.columns = opt.rows = "3";
        opt.xg = "10,30";
        opt.yg = "5,25";
    }
};

TEST_F(GapLists, RowsStayOnTheBlockWhicheverWayTheyAreFilled)
{
    const QString in = input("gaps.pdf", kit::samePages(9, 100, 100));
    for (bool topDown : {false, true}) {
        SCOPED_TRACE(topDown ? "top down" : "bottom up");
        opt.top_down = topDown;
        const auto r = run(in);
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        const auto placed = kit::placedPages(r.pdf_out, 1);
        ASSERT_EQ(placed.size(), 9u);
        // Row 1 is filled first: the bottom row, or the top row with top down;
        // the gap after it is the first of the list.
        const double rowY[3] = {topDown ? 265.0 : 35.0, topDown ? 160.0 : 140.0,
                                topDown ? 35.0 : 265.0};
        const double colX[3] = {130, 240, 370};
        for (int k = 0; k < 9; ++k)
            EXPECT_TRUE(sameRect(placed[size_t(k)].rect, QRectF(colX[k % 3], rowY[k / 3], 100, 100)))
                << "cell " << k;
    }
}

TEST_F(GapLists, SheetMarksStandBesideTheWholeBlock)
{
    opt.r_mark = true;
    opt.r_offset = "10";
    opt.top_strip = true;
    const auto r = run(input("gaps.pdf", kit::samePages(9, 100, 100)));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    // Registration crosses 10 outside the block's left (130) and right (470) edges.
    std::vector<double> crosses;
    for (const auto& s : kit::segments(r.pdf_out, 1))
        if (std::abs(s[0] - s[2]) < 0.01 && std::abs(std::abs(s[3] - s[1]) - 14.16) < 0.02)
            crosses.push_back(s[0]);
    std::sort(crosses.begin(), crosses.end());
    EXPECT_EQ(crosses, (std::vector<double>{120, 480}));
    // The colour strip runs 3 mm above the block's top edge (365), not under its pages.
    const QImage img = pdffix::render(r.pdf_out, 1, 72);
    const QRgb strip = img.pixel(int(300 + 14.17 + 5), int(400 - (365 + 8.5)));
    EXPECT_FALSE(qRed(strip) > 240 && qGreen(strip) > 240 && qBlue(strip) > 240);
}

} // namespace

namespace {

class FoldMarks : public kit::WriterTest
{
};

// One 200 x 100 page, cut marks 10 long on the cell edges. A fold across the
// page's height follows the page when it is turned into its cell: upright,
// its marks stand at half the cell's height beside the left and right edges;
// turned a quarter (by auto-rotate or by the "Rotate" caption), at half the
// cell's width above and below it.
TEST_F(FoldMarks, FoldMarksFollowTheTurnedPage)
{
    struct Case
    {
        const char* name;
        bool autoRotate;
        const char* caption;
        const char *sheetW, *sheetH;
        bool turned;
        QRectF cell;
    } cases[] = {
        {"upright", false, "Auto Rotate", "600", "400", false, {200, 150, 200, 100}},
        {"turned by Rotate", true, "Rotate", "600", "400", true, {250, 100, 100, 200}},
        {"turned by auto-rotate", true, "Auto Rotate", "150", "400", true, {25, 100, 100, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opt.sh_wd = opt.prt_wd = c.sheetW;
        opt.sh_ht = opt.prt_ht = c.sheetH;
        opt.columns = c.autoRotate && QString(c.caption) == "Auto Rotate" ? "" : "1";
        opt.rows = opt.columns;
        opt.auto_rotate = c.autoRotate;
        opt.auto_rotate_caption = c.caption;
        opt.cut_marks = true;
        opt.bleed = "0";
        opt.bleed_length = "10";
        opt.bleed_offset = "0";
        opt.fold_v = "1";
        opt.spine = "0";
        const auto r = run(input("fold.pdf", kit::samePages(1, 200, 100)));
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        ASSERT_TRUE(sameRect(kit::placedPages(r.pdf_out, 1).at(0).rect, c.cell));
        int besideAtMidHeight = 0, acrossAtMidWidth = 0;
        for (const auto& s : kit::segments(r.pdf_out, 1)) {
            if (s[1] == s[3] && std::abs(s[1] - c.cell.center().y()) < 0.01)
                ++besideAtMidHeight;
            if (s[0] == s[2] && std::abs(s[0] - c.cell.center().x()) < 0.01)
                ++acrossAtMidWidth;
        }
        // The page's height runs up the cell when upright, across it when turned.
        EXPECT_EQ(besideAtMidHeight, c.turned ? 0 : 2);
        EXPECT_EQ(acrossAtMidWidth, c.turned ? 2 : 0);
    }
}

} // namespace

namespace {

class StackSides : public kit::WriterTest
{
};

// Duplex cut and stack with 3 sides per stack: every stack file starts with
// a front (front, back, front), whatever the side's number in the run. A
// front's block starts at the left margin (20), a back's at the back margin
// (80) with its rows mirrored and, with a flipped back, its pages turned.
TEST_F(StackSides, EachStackFileStartsWithAFront)
{
    opt.sh_wd = opt.prt_wd = "500";
    opt.sh_ht = opt.prt_ht = "200";
    opt.columns = "2";
    opt.left_margin = "20";
    opt.duplex = true;
    opt.flip_back = true;
    opt.cut_stack = true;
    opt.pages_per_stack = "3";
    opt.job_desc = "Sheet [pagefb]";
    opt.job_location = 0; // upward, right of the block
    const auto r = run(input("stack.pdf", kit::samePages(24, 200, 100)));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    ASSERT_EQ(r.written.size(), 2);
    // Slots of the second stack (sides 4 to 6): base 12, piles of 3.
    const std::vector<std::vector<int>> secondStack{{13, 16, 19, 22}, {17, 14, 23, 20}, {15, 18, 21, 24}};
    const QString file = r.written[1];
    ASSERT_EQ(pdffix::pageCount(file), 3);
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        const bool back = p == 2;
        EXPECT_EQ(kit::sourcePages(file, p), secondStack[size_t(p - 1)]);
        const auto placed = kit::placedPages(file, p);
        ASSERT_EQ(placed.size(), 4u);
        EXPECT_NEAR(placed[0].rect.left(), back ? 80 : 20, 0.05);
        EXPECT_EQ(placed[0].m[0] < 0, back) << "only the back is turned half a turn";
        // Sheets 1 and 2 are in the first file; this file's sheets are 3 and 4.
        QProcess text;
        text.start("pdftotext", {"-f", QString::number(p), "-l", QString::number(p), file, "-"});
        ASSERT_TRUE(text.waitForFinished(30000));
        const char* label[3] = {"Sheet 3 Front", "Sheet 3 Back", "Sheet 4 Front"};
        const QString got = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        EXPECT_TRUE(got.contains(label[p - 1])) << got.toStdString();
    }
}

} // namespace

namespace {

class ScaledBleed : public kit::WriterTest
{
};

// Pages of 200 x 100 with 10 of bleed on every side (220 x 120 in all),
// scaled: the trimmed page fills its cell and the bleed shrinks with it, so
// the page is neither stretched nor moved off its trim.
TEST_F(ScaledBleed, BleedIsScaledWithThePage)
{
    struct Case
    {
        const char* name;
        const char *scaleX, *scaleY;
        double cellW, cellH;
    } cases[] = {
        {"half size", "50", "", 100, 50},
        {"double size", "200", "", 400, 200},
    };
    std::vector<pdffix::PageSpec> pages(1);
    pages[0].w = 220, pages[0].h = 120;
    const QString in = input("bleed.pdf", pages);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opt.sh_wd = opt.prt_wd = "600";
        opt.sh_ht = opt.prt_ht = "400";
        opt.columns = opt.rows = "1";
        opt.cut_marks = true, opt.bleed = "10", opt.bleed_length = "0";
        opt.ext_bleed = true;
        opt.percent = true;
        opt.scale_x = c.scaleX;
        opt.scale_y = c.scaleY;
        const auto r = run(in);
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        const auto placed = kit::placedPages(r.pdf_out, 1);
        ASSERT_EQ(placed.size(), 1u);
        const double f = c.cellW / 200, x = (600 - c.cellW) / 2, y = (400 - c.cellH) / 2;
        EXPECT_TRUE(placed[0].unstretched);
        EXPECT_NEAR(placed[0].scale, f, 1e-6);
        EXPECT_TRUE(sameRect(placed[0].rect,
                             QRectF(x - 10 * f, y - 10 * f, c.cellW + 20 * f, c.cellH + 20 * f)));
    }
}

} // namespace

namespace {

class AutoSheet : public kit::WriterTest
{
};

// An automatic sheet holds the typed grid exactly, upright or turned.
TEST_F(AutoSheet, SheetIsSizedForTheCellsAsPlaced)
{
    struct Case
    {
        const char* name;
        bool rotate;
        QSizeF sheet;
        QRectF first;
    } cases[] = {
        {"upright", false, {400, 100}, {0, 0, 200, 100}},
        {"turned by Rotate", true, {200, 200}, {0, 0, 100, 200}},
    };
    const QString in = input("auto.pdf", kit::samePages(2, 200, 100));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opt.auto_sheet = true;
        opt.sh_wd = opt.sh_ht = opt.prt_wd = opt.prt_ht = "Auto";
        opt.columns = "2";
        opt.rows = "1";
        opt.auto_rotate = c.rotate;
        opt.auto_rotate_caption = "Rotate";
        const auto r = run(in);
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        EXPECT_EQ(kit::pageSize(r.pdf_out, 1), c.sheet);
        const auto placed = kit::placedPages(r.pdf_out, 1);
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_TRUE(sameRect(placed[0].rect, c.first));
        for (const auto& p : placed)
            EXPECT_TRUE(QRectF(QPointF(0, 0), c.sheet).contains(p.rect.adjusted(0.05, 0.05, -0.05, -0.05)))
                << "a page hangs off the sheet";
    }
}

} // namespace

// Sheets written as they end give the file a sheet set held whole gives:
// turned pages, duplex backs, bleed, cut marks and a job line on every sheet.
TEST_F(SingleCopyWriter, SheetsWrittenAsTheyEndEqualSheetsHeldWhole)
{
    fourUp();
    opt.duplex = true;
    opt.cut_marks = true;
    opt.bleed = "5";
    opt.job_desc = "Sheet [pagefb]";
    const QString in = input("turned.pdf", kit::samePages(11, 100, 200, 90));
    EXPECT_TRUE(pdffix::streamedEqualsHeld(*engine, [&] {
        const auto r = run(in);
        return r.imposed ? r.pdf_out : QString();
    }, 2));
}
