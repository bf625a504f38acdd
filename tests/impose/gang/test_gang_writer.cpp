// The gang writers' output read back as a press operator would: sheets and
// their sizes, which page lands where and upright, fronts and backs in duplex,
// cut and frame marks, the sheet numbers of both descriptions, and the stops.
#include "BookFixture.h"
#include "ImposeKit.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "impose/gang/GangWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

using kit::sameRect;
using namespace impose;

namespace {

TEST(GangOutput, NamedBesideTheInputByAxisAndOrder)
{
    struct Case
    {
        const char* in;
        GangAxis axis;
        bool reverse;
        const char* out;
    };
    for (const Case& c : {Case{"/d/report.pdf", GangAxis::Rows, false, "/d/report_gang_ht.pdf"},
                          Case{"/d/report.pdf", GangAxis::Rows, true, "/d/report_gang_ht_rev.pdf"},
                          Case{"/d/report.pdf", GangAxis::Columns, false, "/d/report_gang_wd.pdf"},
                          Case{"/d/report.PDF", GangAxis::Columns, true, "/d/report_gang_wd_rev.pdf"},
                          Case{"/d/scan", GangAxis::Rows, false, "/d/scan_gang_ht.pdf"},
                          Case{"/d/a.pdf.old.pdf", GangAxis::Rows, false, "/d/a_gang_ht.pdf"}})
        EXPECT_EQ(gang_output(c.in, c.axis, c.reverse), c.out) << c.in;
}

class GangWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "pt";
        Module1::default_font = "Helvetica";
        dir = testenv::freshFolder(QString::fromStdString(
            ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        engine = std::make_shared<PdfEngine>();
        opt.pref_unit = "pt";
        opt.sh_wd = opt.prt_wd = "500";
        opt.sh_ht = opt.prt_ht = "400";
        opt.xg = opt.yg = "10";
    }
    void TearDown() override
    {
        engine->CloseImportFile();
        Module1::reset();
    }

    QString input(const QString& name, std::vector<pdffix::PageSpec> pages)
    {
        kit::numberPages(pages);
        const QString path = dir + "/" + name;
        EXPECT_TRUE(pdffix::writePdf(path, pages));
        return path;
    }

    UpsResult run(const QString& in)
    {
        UpsHooks hooks;
        hooks.progress = [this](const QString& c) { captions << c; };
        auto r = write_gang(opt, gang_axis(opt), *engine, in, hooks);
        engine->CloseImportFile();
        return r;
    }

    QString dir;
    GangOptions opt;
    std::shared_ptr<PdfEngine> engine;
    QStringList captions;
};

pdffix::PageSpec page(double w, double h, int rotate = 0)
{
    pdffix::PageSpec p;
    p.w = w;
    p.h = h;
    p.rotate = rotate;
    return p;
}

TEST_F(GangWriterTest, PagesOfDifferentSizesPackedInRowsAndColumns)
{
    // Heights 100, 60, 150: ordered 2, 1, 3; widths 200, 300, 100.
    const QString in = input("mixed.pdf", {page(200, 100), page(300, 60), page(100, 150)});
    UpsResult r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    EXPECT_EQ(r.pdf_out, dir + "/mixed_gang_ht.pdf");
    EXPECT_EQ(r.sheets, 1);
    EXPECT_EQ(pdffix::pageCount(r.pdf_out), 1);
    EXPECT_EQ(kit::pageSize(r.pdf_out, 1), QSizeF(500, 400));
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 1), (std::vector<int>{2, 1, 3}));
    auto placed = kit::placedPages(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 3u);
    // 300 + 10 + 200 passes 500: page 1 opens the second row, above the 60 + 10 of the first.
    EXPECT_TRUE(sameRect(placed[0].rect, QRectF(0, 0, 300, 60)));
    EXPECT_TRUE(sameRect(placed[1].rect, QRectF(0, 70, 200, 100)));
    EXPECT_TRUE(sameRect(placed[2].rect, QRectF(210, 70, 100, 150)));
    EXPECT_EQ(captions, (QStringList{"Reading page sizes.", "Laying out pages.", "Wrting Imposed PDF"}));

    opt.width_wise = true;
    opt.reverse = true;
    r = run(in);
    ASSERT_TRUE(r.imposed);
    EXPECT_EQ(r.pdf_out, dir + "/mixed_gang_wd_rev.pdf");
    // Widest first, in one column: 2 (300), then 1 (200) and 3 above it.
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 1), (std::vector<int>{2, 1, 3}));
    placed = kit::placedPages(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_TRUE(sameRect(placed[1].rect, QRectF(0, 70, 200, 100)));
    EXPECT_TRUE(sameRect(placed[2].rect, QRectF(0, 180, 100, 150)));
}

TEST_F(GangWriterTest, TurnedAndCroppedPagesAreLaidUprightAtTheirDisplayedSize)
{
    pdffix::PageSpec cropped = page(300, 300);
    cropped.crop = pdffix::Box{50, 50, 150, 130};
    const QString in = input("turned.pdf", {page(200, 100, 90), page(200, 100, 270), cropped,
                                            page(120, 60, 180)});
    const UpsResult r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    // Displayed heights 200, 200, 80, 60: ordered 4, 3, 1, 2.
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 1), (std::vector<int>{4, 3, 1, 2}));
    const auto placed = kit::placedPages(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_TRUE(sameRect(placed[0].rect, QRectF(0, 0, 120, 60)));
    EXPECT_TRUE(sameRect(placed[1].rect, QRectF(130, 0, 100, 80)));
    EXPECT_TRUE(sameRect(placed[2].rect, QRectF(240, 0, 100, 200)));
    EXPECT_TRUE(sameRect(placed[3].rect, QRectF(350, 0, 100, 200)));
    for (const auto& p : placed)
        EXPECT_TRUE(p.unstretched);
    // Upright: the page turned 90 looks on the sheet as it does alone.
    const QImage img = pdffix::render(r.pdf_out, 1, 72);
    const QImage alone = pdffix::render(in, 1, 72);
    for (double fx : {0.1, 0.3, 0.45, 0.7, 0.9})
        for (double fy : {0.1, 0.3, 0.45, 0.7, 0.9})
            EXPECT_EQ(pdffix::pixelAt(img, (240 + fx * 100) / 500, (200 + fy * 200) / 400),
                      pdffix::pixelAt(alone, fx, fy))
                << fx << " " << fy;
}

TEST_F(GangWriterTest, DuplexFollowsEachFrontWithItsMirroredBack)
{
    opt.duplex = true;
    opt.job_desc = "S[page]/[PageOf]";
    opt.plate_desc = "P[pageof]";
    opt.plate_desc_size = "12";
    opt.job_desc_size = "11";
    opt.plate_names = 1;
    opt.pl_x = 600;
    opt.pl_y = 600;
    opt.pl_o = 100;
    opt.prt_wd = "480";
    opt.prt_ht = "380";
    // Pairs (1,2), (3,4), (5,6) of widths 100, 80, 300; the third needs a sheet of its own.
    const QString in = input("duplex.pdf", {page(100, 250), page(100, 250), page(80, 200),
                                            page(80, 200), page(300, 300), page(300, 300)});
    const UpsResult r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 4);
    EXPECT_EQ(r.sheets, 4);
    EXPECT_EQ(kit::pageSize(r.pdf_out, 1), QSizeF(600, 600));
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 1), (std::vector<int>{3, 1}));
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 2), (std::vector<int>{4, 2}));
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 3), (std::vector<int>{5}));
    EXPECT_EQ(kit::sourcePages(r.pdf_out, 4), (std::vector<int>{6}));
    // The sheet is centred on the plate (50) and raised by its offset (100).
    const auto front = kit::placedPages(r.pdf_out, 1), back = kit::placedPages(r.pdf_out, 2);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_TRUE(sameRect(front[0].rect, QRectF(50 + 10, 100 + 10, 80, 200)));
    EXPECT_TRUE(sameRect(front[1].rect, QRectF(50 + 100, 100 + 10, 100, 250)));
    EXPECT_TRUE(sameRect(back[0].rect, QRectF(50 + 500 - 10 - 80, 100 + 10, 80, 200)));
    EXPECT_TRUE(sameRect(back[1].rect, QRectF(50 + 500 - 100 - 100, 100 + 10, 100, 250)));
    // Fronts and backs numbered together; the total counted before the first
    // sheet; the job line at its size field's size.
    for (int s = 1; s <= 4; ++s) {
        EXPECT_TRUE(pdffix::pageContent(r.pdf_out, s).contains(" 11 Tf\n"));
        const QString text = booktest::pageText(r.pdf_out, s);
        EXPECT_TRUE(text.contains(QString("S%1/[PageOf]").arg(s))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString("P%1 of 4").arg(s))) << text.toStdString();
    }
}

// Only an empty job text leaves the job line out: a size field that gives no
// size sets it at 10 pt.
TEST_F(GangWriterTest, JobLineAtTenPointsWhenTheSizeFieldGivesNone)
{
    opt.prt_wd = "400"; // room for the line right of the print area
    const QString in = input("job.pdf", {page(100, 100)});
    struct Case
    {
        const char* job;
        const char* size;
        const char* expected; // size operand of the line; empty: no line
    };
    const Case cases[] = {{"Job [page]", "", " 10 Tf\n"},   {"Job [page]", "big", " 10 Tf\n"},
                          {"Job [page]", "0", " 10 Tf\n"},  {"Job [page]", "-4", " 10 Tf\n"},
                          {"Job [page]", "14", " 14 Tf\n"}, {"", "14", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.job) + " at " + c.size);
        opt.job_desc = c.job;
        opt.job_desc_size = c.size;
        const UpsResult r = run(in);
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        const QString text = booktest::pageText(r.pdf_out, 1);
        EXPECT_EQ(text.contains("Job 1"), *c.job != 0) << text.toStdString();
        if (*c.expected) {
            EXPECT_TRUE(pdffix::pageContent(r.pdf_out, 1).contains(c.expected));
        }
    }
}

TEST_F(GangWriterTest, CutMarksOnTheTrimLinesOfEachPage)
{
    // Sheet 400 x 500, print area 312 x 432 less 10 + 2: the page lands at (50, 40).
    opt.sh_wd = "400";
    opt.sh_ht = "500";
    opt.prt_wd = "312";
    opt.prt_ht = "432";
    opt.cut_marks = true;
    opt.bleed = "3";
    opt.bleed_length = "10";
    opt.bleed_offset = "2";
    const UpsResult r = run(input("cut.pdf", {page(200, 300)}));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    const auto segs = kit::segments(r.pdf_out, 1);
    auto has = [&](kit::Segment s) { return std::find(segs.begin(), segs.end(), s) != segs.end(); };
    EXPECT_TRUE(has({48, 43, 38, 43}));
    EXPECT_TRUE(has({53, 38, 53, 28}));
    EXPECT_TRUE(has({252, 337, 262, 337}));   // right, upper trim line
    EXPECT_TRUE(has({247, 342, 247, 352}));   // above, right trim line
    EXPECT_EQ(segs.size(), 8u);
}

TEST_F(GangWriterTest, FrameMarksSitOnTheSheetWithOrWithoutAPlate)
{
    opt.prt_wd = "400";
    opt.prt_ht = "300";
    opt.r_mark = true;
    opt.r_offset = "0";
    opt.sheet_centre = true;
    const QString in = input("frame.pdf", {page(100, 100)});
    UpsResult r = run(in);
    ASSERT_TRUE(r.imposed);
    auto segs = kit::segments(r.pdf_out, 1);
    auto has = [&](kit::Segment s) { return std::find(segs.begin(), segs.end(), s) != segs.end(); };
    // Centre lines across the sheet; the left registration cross on the print
    // area's left edge (50) at half the sheet's height, 7.08 either side.
    EXPECT_TRUE(has({250, 0, 250, 400}));
    EXPECT_TRUE(has({0, 200, 500, 200}));
    EXPECT_TRUE(has({57.08, 200, 42.92, 200}));
    EXPECT_TRUE(has({442.92, 200, 457.08, 200}));

    opt.plate_names = 1;
    opt.pl_x = 700;
    opt.pl_y = 800;
    opt.pl_o = 30;
    r = run(in);
    ASSERT_TRUE(r.imposed);
    EXPECT_EQ(kit::pageSize(r.pdf_out, 1), QSizeF(700, 800));
    segs = kit::segments(r.pdf_out, 1);
    EXPECT_TRUE(has({350, 30, 350, 430}));
    EXPECT_TRUE(has({157.08, 230, 142.92, 230}));
    EXPECT_TRUE(sameRect(kit::placedPages(r.pdf_out, 1)[0].rect, QRectF(150, 80, 100, 100)));
}

TEST_F(GangWriterTest, LMarksAtTheSheetCornersArmsAsLongAsTheCircle)
{
    opt.lmark = true;
    opt.opa_dia = "10";
    opt.s_margin = "20";
    opt.t_margin = "30";
    const UpsResult r = run(input("l.pdf", {page(100, 100)}));
    ASSERT_TRUE(r.imposed);
    auto segs = kit::segments(r.pdf_out, 1);
    std::sort(segs.begin(), segs.end());
    std::vector<kit::Segment> want = {{20, 40, 20, 30},     {20, 30, 30, 30},
                                      {470, 30, 480, 30},   {480, 30, 480, 40},
                                      {20, 360, 20, 370},   {20, 370, 30, 370},
                                      {470, 370, 480, 370}, {480, 370, 480, 360}};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(segs, want);
}

TEST_F(GangWriterTest, StopsWriteNothingAndKeepAnEarlierOutput)
{
    const QString out = dir + "/odd_gang_ht.pdf";
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    struct Case
    {
        const char* what;
        std::function<void(GangOptions&)> set;
        std::vector<pdffix::PageSpec> pages;
        const char* message;
    };
    const Case cases[] = {
        {"odd count in duplex", [](GangOptions& o) { o.duplex = true; },
         {page(50, 50), page(50, 50), page(50, 50)}, "Page count is not even."},
        {"page too large", [](GangOptions&) {}, {page(50, 50), page(50, 395)},
         "Page 2 of odd.pdf does not fit in the print area of an empty sheet."},
        {"sizes left at Auto", [](GangOptions& o) { o.sh_wd = o.sh_ht = o.prt_wd = o.prt_ht = "Auto"; },
         {page(50, 50)}, "Page 1 of odd.pdf does not fit in the print area of an empty sheet."},
    };
    for (const Case& c : cases) {
        GangOptions saved = opt;
        c.set(opt);
        const UpsResult r = run(input("odd.pdf", c.pages));
        opt = saved;
        EXPECT_FALSE(r.imposed) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "earlier") << c.what;
    }

    // An input that cannot be read, or has no pages.
    QFile bad(dir + "/bad.pdf");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a pdf");
    bad.close();
    UpsResult r = run(dir + "/bad.pdf");
    EXPECT_FALSE(r.imposed);
    EXPECT_TRUE(r.unreadable);
    EXPECT_TRUE(r.message.startsWith("Unable to open bad.pdf: ")) << r.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir + "/bad_gang_ht.pdf"));
    r = run(input("empty.pdf", {}));
    EXPECT_TRUE(r.unreadable);
    EXPECT_TRUE(r.message.startsWith("Unable to open empty.pdf: ")) << r.message.toStdString();
}

TEST_F(GangWriterTest, AnOutputThatCannotBeWrittenIsAFailure)
{
    const QString in = input("locked.pdf", {page(50, 50)});
    QDir(dir).mkdir("locked_gang_ht.pdf"); // a folder where the output would go
    const UpsResult r = run(in);
    EXPECT_FALSE(r.imposed);
    EXPECT_TRUE(r.message.startsWith("Unable to write ")) << r.message.toStdString();
    EXPECT_TRUE(QFileInfo(dir + "/locked_gang_ht.pdf").isDir());
}

} // namespace
