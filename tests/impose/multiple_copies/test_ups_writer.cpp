// The multiple-copies writer's output, read back as a press operator would:
// sheets, sizes, where every copy lands and which way up, marks in pixels.
#include "ImposeKit.h"
#include "WrittenTwice.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "app/Numbers.h"
#include "impose/multiple_copies/UpsWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>

using kit::sameRect;

namespace {

class UpsWriterTest : public ::testing::Test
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
        opt.sh_wd = opt.prt_wd = "400";
        opt.sh_ht = opt.prt_ht = "200";
        opt.cut_marks = false;
        opt.duplex = false;
        opt.auto_rotate = false;
        opt.job_color_picker_text = "None";
        opt.cut_mark_color = "0 0 0 1";
        opt.job_desc_size = "10";
        opt.plate_desc_size = "12";
    }
    void TearDown() override
    {
        engine->CloseImportFile();
        Module1::reset();
    }

    QString input(const QString& name, const std::vector<pdffix::PageSpec>& pages)
    {
        const QString path = dir + "/" + name;
        EXPECT_TRUE(pdffix::writePdf(path, pages));
        return path;
    }

    impose::UpsResult run(const QString& in)
    {
        impose::UpsHooks hooks;
        hooks.progress = [this](const QString& c) { captions << c; };
        hooks.page = [this](int value, int maximum) { bars << QString("%1/%2").arg(value).arg(maximum); };
        auto r = impose::write_ups(opt, *engine, in, hooks);
        engine->CloseImportFile();
        return r;
    }

    // The placements of a sheet, sorted bottom to top, then left to right.
    static std::vector<kit::Placed> sorted(const QString& file, int sheet)
    {
        auto p = kit::placedPages(file, sheet);
        std::sort(p.begin(), p.end(), [](const kit::Placed& a, const kit::Placed& b) {
            if (std::abs(a.rect.top() - b.rect.top()) > 0.5)
                return a.rect.top() < b.rect.top();
            return a.rect.left() < b.rect.left();
        });
        return p;
    }

    // Turn of a placement in degrees counter-clockwise (0, 90, 180, 270).
    static int turn(const kit::Placed& p)
    {
        const double deg = std::atan2(p.m[1], p.m[0]) * 180 / M_PI;
        return (int(std::lround(deg)) + 360) % 360;
    }

    QString dir;
    UpsOptions opt;
    std::shared_ptr<PdfEngine> engine;
    QStringList captions;
    QStringList bars; // the progress bar as "value/maximum"
};

TEST_F(UpsWriterTest, RepeatsEveryPageOnItsOwnSheetWithOneFormPerPage)
{
    auto pages = kit::samePages(3, 100, 100);
    for (size_t n = 0; n < pages.size(); ++n) // three different pages
        pages[n].content = pdffix::markerContent({0, 0, 100, 100}) + "\n% page " + QByteArray::number(int(n));
    const QString in = input("brochure.pdf", pages);
    const auto r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    EXPECT_EQ(QFileInfo(r.pdf_out).fileName(), "brochure_ups.pdf");
    EXPECT_EQ(r.ocol, 4);
    EXPECT_EQ(r.orow, 2);
    EXPECT_EQ(r.total, 8);
    EXPECT_EQ(r.sheets, 3);
    EXPECT_EQ(captions, QStringList({"Reading page sizes.", "Laying out pages.", "Writing PDF"}));
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 3);
    EXPECT_EQ(pdffix::formXObjectCount(r.pdf_out), 3) << "one form per source page";
    for (int sheet = 1; sheet <= 3; ++sheet) {
        EXPECT_EQ(kit::pageSize(r.pdf_out, sheet), QSizeF(400, 200));
        const auto placed = sorted(r.pdf_out, sheet);
        ASSERT_EQ(placed.size(), 8u);
        for (int k = 0; k < 8; ++k) {
            EXPECT_TRUE(sameRect(placed[k].rect, QRectF((k % 4) * 100, (k / 4) * 100, 100, 100)));
            EXPECT_TRUE(placed[k].unstretched);
            EXPECT_EQ(placed[k].name, placed[0].name) << "every copy of a sheet is its one page";
        }
    }
}

TEST_F(UpsWriterTest, OutputNamesFollowTheInput)
{
    const struct
    {
        const char *in, *out;
    } cases[] = {{"/a/brochure.pdf", "/a/brochure_ups.pdf"},
                 {"/a/scan", "/a/scan_ups.pdf"},
                 {"/a/x.pdf.pdf", "/a/x_ups.pdf"},
                 {"/a/FLYER.PDF", "/a/FLYER_ups.pdf"}};
    for (const auto& c : cases)
        EXPECT_EQ(impose::ups_output(c.in), c.out);
}

TEST_F(UpsWriterTest, RotatedAndCroppedPagesArePlacedAsDisplayed)
{
    pdffix::PageSpec rotated;
    rotated.w = 100;
    rotated.h = 200;
    rotated.rotate = 90; // shows 200 x 100
    pdffix::PageSpec cropped;
    cropped.w = 300;
    cropped.h = 300;
    cropped.crop = pdffix::Box{50, 50, 250, 150}; // shows 200 x 100
    const QString in = input("mixed.pdf", {rotated, cropped});
    const auto r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    for (int sheet = 1; sheet <= 2; ++sheet) {
        const auto placed = sorted(r.pdf_out, sheet);
        ASSERT_EQ(placed.size(), 4u) << "sheet " << sheet;
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(sameRect(placed[k].rect, QRectF((k % 2) * 200, (k / 2) * 100, 200, 100)));
            EXPECT_TRUE(placed[k].unstretched);
        }
    }
    // The copy shows the page as a viewer shows it.
    const QImage page = pdffix::render(in, 1, 36);
    const QImage sheet = pdffix::render(r.pdf_out, 1, 36);
    ASSERT_EQ(page.size(), QSize(100, 50));
    EXPECT_LT(pdffix::meanDifference(sheet.copy(0, 0, 100, 50), page), 8);
}

TEST_F(UpsWriterTest, TurnedGridShowsThePageAQuarterTurnedInEachCell)
{
    opt.sh_wd = opt.prt_wd = "400";
    opt.sh_ht = opt.prt_ht = "600";
    opt.auto_rotate = true;
    const QString in = input("wide.pdf", kit::samePages(1, 300, 200));
    const auto r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    EXPECT_EQ(r.ocol, 2);
    EXPECT_EQ(r.orow, 2);
    const auto placed = sorted(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(sameRect(placed[k].rect, QRectF((k % 2) * 200, (k / 2) * 300, 200, 300)));
        EXPECT_EQ(turn(placed[k]), 90);
    }
    const QImage page = pdffix::render(in, 1, 36);
    const QImage sheet = pdffix::render(r.pdf_out, 1, 36);
    const QImage turned = page.transformed(QTransform().rotate(-90));
    ASSERT_EQ(turned.size(), QSize(100, 150));
    EXPECT_LT(pdffix::meanDifference(sheet.copy(0, 0, 100, 150), turned), 8);
}

TEST_F(UpsWriterTest, DuplexBacksMirrorTheFrontsAndFlipWhenAsked)
{
    opt.duplex = true;
    opt.left_margin = "50";
    opt.xg = "10";
    opt.columns = "2";
    opt.rows = "1";
    const QString in = input("cards.pdf", kit::samePages(2, 100, 100));
    for (bool flip : {false, true}) {
        opt.flip_back = flip;
        const auto r = run(in);
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        const auto front = sorted(r.pdf_out, 1);
        const auto back = sorted(r.pdf_out, 2);
        ASSERT_EQ(front.size(), 2u);
        ASSERT_EQ(back.size(), 2u);
        EXPECT_TRUE(sameRect(front[0].rect, QRectF(50, 50, 100, 100)));
        EXPECT_TRUE(sameRect(front[1].rect, QRectF(160, 50, 100, 100)));
        // Turned over about the sheet's vertical centre, each back copy lies
        // exactly behind a front copy.
        for (size_t k = 0; k < 2; ++k) {
            const QRectF& f = front[k].rect;
            const QRectF& b = back[1 - k].rect;
            EXPECT_TRUE(sameRect(b, QRectF(400 - f.right(), f.top(), f.width(), f.height())));
            EXPECT_EQ(turn(front[k]), 0);
            EXPECT_EQ(turn(back[k]), flip ? 180 : 0);
        }
    }
}

TEST_F(UpsWriterTest, DuplexPairsMustMatchInSize)
{
    opt.duplex = true;
    pdffix::PageSpec a, b;
    a.w = 595.28;
    a.h = 841.89;
    b.w = 595.5;
    b.h = 841.89;
    opt.sh_wd = opt.prt_wd = "1300";
    opt.sh_ht = opt.prt_ht = "900";
    const QString in = input("pair.pdf", {a, b});
    Module1::size_tol = 0.5;
    auto r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();

    Module1::size_tol = 0;
    const QByteArray earlier = pdffix::readBytes(r.pdf_out);
    r = run(in); // refused: the earlier output stays as it was
    EXPECT_FALSE(r.imposed);
    EXPECT_FALSE(r.unreadable);
    EXPECT_EQ(r.message, "Pages 1 and 2 are of different sizes.");
    EXPECT_EQ(pdffix::readBytes(r.pdf_out), earlier);
}

TEST_F(UpsWriterTest, HeadToHeadAndAlternateTurnsOfUprightCopies)
{
    opt.head = true;
    opt.rotate_alternate = true;
    const QString in = input("labels.pdf", kit::samePages(1, 100, 100));
    const auto r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    const auto placed = sorted(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        const int column = k % 4 + 1, row = k / 4 + 1;
        const int halfTurns = (row % 2 == 0) + (column % 2 == 1);
        EXPECT_EQ(turn(placed[k]), halfTurns % 2 ? 180 : 0) << "column " << column << " row " << row;
        EXPECT_TRUE(sameRect(placed[k].rect, QRectF((column - 1) * 100, (row - 1) * 100, 100, 100)));
    }
}

TEST_F(UpsWriterTest, PlateCarriesTheSheetCentredAndRaised)
{
    opt.plate_names = 1;
    opt.pl_x = 600;
    opt.pl_y = 500;
    opt.pl_o = 20;
    opt.flexible_height = true; // not looked at with a plate
    const QString in = input("plate.pdf", kit::samePages(1, 100, 100));
    const auto r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    EXPECT_EQ(kit::pageSize(r.pdf_out, 1), QSizeF(600, 500));
    const auto placed = sorted(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 8u);
    EXPECT_TRUE(sameRect(placed[0].rect, QRectF(100, 20, 100, 100)));
    EXPECT_TRUE(sameRect(placed[7].rect, QRectF(400, 120, 100, 100)));
}

TEST_F(UpsWriterTest, FlexibleHeightFitsThePageToTheRows)
{
    opt.flexible_height = true;
    opt.yg = "10";
    opt.sh_ht = opt.prt_ht = "500";
    const QString in = input("strip.pdf", kit::samePages(1, 100, 100));
    const auto r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    EXPECT_EQ(r.orow, 4);
    EXPECT_EQ(kit::pageSize(r.pdf_out, 1), QSizeF(400, 4 * 110));
    const auto placed = sorted(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 16u);
    EXPECT_TRUE(sameRect(placed[0].rect, QRectF(0, 5, 100, 100)));
}

TEST_F(UpsWriterTest, MixedLayoutPutsTurnedCopiesInTheStrip)
{
    opt.sh_wd = opt.prt_wd = "500";
    opt.sh_ht = opt.prt_ht = "400";
    opt.mixed = true;
    const QString in = input("tickets.pdf", kit::samePages(1, 200, 100));
    const auto r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    EXPECT_EQ(r.total, 10);
    const auto placed = kit::placedPages(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 10u);
    int inStrip = 0;
    for (const auto& p : placed) {
        if (p.rect.left() >= 399) {
            ++inStrip;
            EXPECT_EQ(turn(p), 90);
            EXPECT_NEAR(p.rect.width(), 100, 0.05);
            EXPECT_NEAR(p.rect.height(), 200, 0.05);
        } else {
            EXPECT_EQ(turn(p), 0);
        }
        EXPECT_GE(p.rect.left(), -0.05);
        EXPECT_LE(p.rect.right(), 500.05);
    }
    EXPECT_EQ(inStrip, 2);
}

TEST_F(UpsWriterTest, StopsKeepTheEarlierOutput)
{
    const QString in = input("big.pdf", kit::samePages(2, 100, 100));
    const QString old = impose::ups_output(in);
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old output");
    }
    struct
    {
        const char* what;
        std::function<void(UpsOptions&)> set;
        const char* message;
    } cases[] = {
        {"page larger than the sheet", [](UpsOptions& o) { o.sh_wd = o.prt_wd = "50"; },
         "Sheet size is small."},
        {"fit without counts", [](UpsOptions& o) { o.fit_page = true; },
         "Please enter the number of rows and/or columns"},
        {"zero columns typed", [](UpsOptions& o) { o.columns = "0"; }, "Sheet size is small."},
    };
    for (const auto& c : cases) {
        UpsOptions saved = opt;
        c.set(opt);
        const auto r = run(in);
        opt = saved;
        EXPECT_FALSE(r.imposed) << c.what;
        EXPECT_EQ(r.message.toStdString(), c.message) << c.what;
        EXPECT_EQ(pdffix::readBytes(old), "old output") << c.what;
    }
}

TEST_F(UpsWriterTest, UnreadableInputIsNamedAndWritesNothing)
{
    const QString damaged = dir + "/torn.pdf";
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n1 0 obj << /Type /Catalog >>\ngarbage");
    }
    for (const QString& in : {damaged, dir + "/missing.pdf"}) {
        const auto r = run(in);
        EXPECT_FALSE(r.imposed);
        EXPECT_TRUE(r.unreadable);
        EXPECT_TRUE(r.message.contains(QFileInfo(in).fileName())) << r.message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(r.pdf_out));
    }
    const auto none = run(input("none.pdf", {}));
    EXPECT_TRUE(none.unreadable);
    EXPECT_EQ(none.message, "Unable to open none.pdf: it has no pages.");
}

// Dark pixel of a 144 dpi picture at page point (x, y) (y from the bottom).
bool inked(const QImage& img, double pageH, double x, double y)
{
    const int px = int(std::lround(x * 2)), py = int(std::lround((pageH - y) * 2));
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (qGray(img.pixel(std::clamp(px + dx, 0, img.width() - 1),
                                std::clamp(py + dy, 0, img.height() - 1))) < 110)
                return true;
    return false;
}

TEST_F(UpsWriterTest, CutMarksStandAtTheCellCornersOfTheOuterEdges)
{
    // 2 x 2 cells of 100 x 100 centred on a 400 x 400 sheet: corners at 100,
    // 200 and 300 both ways; marks 20 long, 5 away from the cells.
    opt.sh_wd = opt.prt_wd = opt.sh_ht = opt.prt_ht = "450";
    opt.columns = opt.rows = "2";
    opt.sh_wd = opt.sh_ht = "400";
    opt.cut_marks = true;
    opt.bleed = "0";
    opt.bleed_length = "20";
    opt.bleed_offset = "5";
    opt.place_template = false; // marks only
    const QString in = input("marks.pdf", kit::samePages(1, 100, 100));
    struct Point
    {
        double x, y;
        bool outer, inner;
    } points[] = {
        {85, 100, true, true},  {85, 200, true, true},  {85, 300, true, true},   // left
        {315, 100, true, true}, {315, 300, true, true},                          // right
        {100, 85, true, true},  {200, 85, true, true},  {300, 85, true, true},   // bottom
        {200, 315, true, true},                                                  // top
        {215, 100, false, true}, {185, 300, false, true}, {100, 215, false, true}, // between cells
        {150, 85, false, false}, {85, 150, false, false}, {250, 250, false, false},
    };
    for (bool inner : {false, true}) {
        opt.inner = inner;
        const auto r = run(in);
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        EXPECT_TRUE(kit::placedPages(r.pdf_out, 1).empty());
        const QImage img = pdffix::render(r.pdf_out, 1, 144);
        ASSERT_EQ(img.size(), QSize(800, 800));
        for (const Point& p : points)
            EXPECT_EQ(inked(img, 400, p.x, p.y), inner ? p.inner : p.outer)
                << "(" << p.x << ", " << p.y << ") inner " << inner;
    }
}

TEST_F(UpsWriterTest, FilledFormsAndMarkupPrintInEveryCopy)
{
    // Each page once in a cell of its own size, the sheet its size.
    opt.columns = opt.rows = "1";
    opt.sh_wd = opt.prt_wd = "600";
    opt.sh_ht = opt.prt_ht = "200";
    const QString in = dir + "/filled.pdf";
    ASSERT_TRUE(pdffix::writePdf(in, {pdffix::markupPage(), pdffix::formPage()}, pdffix::DocSpec{true}));
    const auto r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    EXPECT_TRUE(r.warnings.isEmpty()) << r.warnings.join("\n").toStdString();
    auto count = [](const QImage& img, const pdffix::Box& b, double dx, auto pick) {
        int n = 0;
        for (int y = int((200 - b[3]) * 2); y < int((200 - b[1]) * 2); ++y)
            for (int x = int((b[0] + dx) * 2); x < int((b[2] + dx) * 2); ++x)
                n += pick(img.pixel(x, y)) ? 1 : 0;
        return n;
    };
    auto red = [](QRgb p) { return qRed(p) > 180 && qGreen(p) < 120 && qBlue(p) < 120; };
    auto blue = [](QRgb p) { return qBlue(p) > 120 && qRed(p) < 100 && qGreen(p) < 100; };
    const QImage markup = pdffix::render(r.pdf_out, 1, 144), form = pdffix::render(r.pdf_out, 2, 144);
    const auto kinds = pdffix::markupKinds();
    const auto cells = pdffix::markupCells();
    for (size_t i = 0; i < kinds.size(); ++i) {
        const bool printed = kinds[i] != "Square-hidden" && kinds[i] != "Square-noprint";
        EXPECT_EQ(count(markup, cells[i], 0, red) > 40, printed) << kinds[i];
    }
    // The 300 pt form page stands centred: 150 pt in.
    EXPECT_GT(count(form, pdffix::formBoxes()[0], 150, blue), 100);
}

TEST_F(UpsWriterTest, ProgressBarCountsThePagesFromOne)
{
    const auto r = run(input("bar.pdf", kit::samePages(3, 100, 100)));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    EXPECT_EQ(bars, (QStringList{"0/3", "1/3", "2/3", "3/3", "0/-1"}));
}

TEST_F(UpsWriterTest, CutMarksKeepTheirWeightAndColourWhateverElseIsTicked)
{
    // One 100 x 100 cell centred on 400 x 200: its lower-left corner at (150, 50).
    opt.columns = opt.rows = "1";
    opt.cut_marks = true;
    opt.bleed = "0", opt.bleed_length = "20", opt.bleed_offset = "5";
    opt.cut_mark_color = "0 1 0 0";
    const QString in = input("marks.pdf", kit::samePages(1, 100, 100));
    for (bool others : {false, true}) {
        opt.r_mark = opt.side_lay = opt.sheet_outline = others;
        opt.r_offset = "30";
        opt.job_color_picker_text = others ? "Cyan" : "None", opt.job_color = "1 0 0 0";
        const auto r = run(in);
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        const auto found = kit::strokesWith(r.pdf_out, 1, {150, 45, 150, 25});
        ASSERT_EQ(found.size(), 1u) << others;
        EXPECT_EQ(found[0].width, 1) << others;
        EXPECT_EQ(found[0].colour, (std::vector<double>{0, 1, 0, 0})) << others;
    }
}

TEST_F(UpsWriterTest, FurnitureLandsWhereThePressExpectsIt)
{
    opt.sh_wd = opt.prt_wd = "400";
    opt.sh_ht = opt.prt_ht = "300";
    opt.columns = opt.rows = "1";
    opt.place_template = false;
    opt.job_color_picker_text = "Cyan";
    opt.job_color = "1 0 0 0";
    opt.plate_names = 1;
    opt.pl_x = 500;
    opt.pl_y = 450;
    opt.pl_o = 100;
    opt.plate_desc = "[filename] [pageof]";
    const QString in = input("job.pdf", kit::samePages(2, 100, 100));
    const auto r = run(in);
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    const QImage img = pdffix::render(r.pdf_out, 2, 72);
    ASSERT_EQ(img.size(), QSize(500, 450));
    // Page point to picture: the sheet sits 50 in and 100 up on the plate.
    auto at = [&](double x, double y) { return img.pixel(int(50 + x), int(450 - 100 - y)); };
    const QRgb bar = at(400 - 7, 150);
    EXPECT_LT(qRed(bar), 60) << "job bar in cyan along the right edge";
    EXPECT_GT(qBlue(bar), 180);
    EXPECT_EQ(at(400 - 20, 150), qRgb(255, 255, 255));
    // Patches C, M, Y, K of 28.35 from 56.69 left of the centre, straddling
    // the sheet's edge: most of each square in its ink (the letter is white).
    auto share = [&](double x0, const std::function<bool(QRgb)>& ink) {
        int n = 0, all = 0;
        for (int x = int(x0) + 2; x < int(x0 + 26); ++x)
            for (int yy = -12; yy < 12; ++yy, ++all)
                n += ink(at(x, yy));
        return double(n) / all;
    };
    const std::function<bool(QRgb)> inks[4] = {
        [](QRgb p) { return qRed(p) < 80 && qGreen(p) > 150 && qBlue(p) > 150; },
        [](QRgb p) { return qGreen(p) < 80 && qRed(p) > 150 && qBlue(p) > 80; },
        [](QRgb p) { return qBlue(p) < 80 && qRed(p) > 150 && qGreen(p) > 150; },
        [](QRgb p) { return qGray(p) < 60; }};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const double part = share(200 - 56.69 + 28.35 * i, inks[j]);
            if (i == j)
                EXPECT_GT(part, 0.4) << "patch " << i;
            else
                EXPECT_LT(part, 0.05) << "patch " << i << " ink " << j;
        }
    // The description is written 20 mm under the sheet, on the plate.
    int dark = 0;
    for (int x = 100; x < 300; ++x)
        for (int yy = -60; yy < -50; ++yy)
            dark += qGray(at(x, yy)) < 128;
    EXPECT_GT(dark, 20);
}

} // namespace

// Fit to the grid: the typed columns (or rows) and their gaps fill the print
// area exactly; the gaps keep their width, so a page scaled down must not
// push the grid past the print area and a page scaled up must not leave a
// strip of it empty.
TEST_F(UpsWriterTest, FitPageFillsThePrintAreaWithTheTypedGrid)
{
    const struct
    {
        const char* name;
        const char *columns, *rows, *xg, *yg;
        double page;         // square input page
        double cell;         // placed copy
        int ocol, orow;
    } cases[] = {
        {"three columns, page scaled down", "3", "", "20", "0", 200, 120, 3, 1},
        {"three columns, page scaled up", "3", "", "20", "0", 50, 120, 3, 1},
        {"two rows", "", "2", "0", "20", 100, 90, 4, 2},
    };
    opt.fit_page = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opt.columns = c.columns;
        opt.rows = c.rows;
        opt.xg = c.xg;
        opt.yg = c.yg;
        const auto r = run(input("fit.pdf", kit::samePages(1, c.page, c.page)));
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        EXPECT_EQ(r.ocol, c.ocol);
        EXPECT_EQ(r.orow, c.orow);
        const auto placed = kit::placedPages(r.pdf_out, 1);
        ASSERT_EQ(placed.size(), size_t(c.ocol * c.orow));
        QRectF block;
        for (const auto& p : placed) {
            EXPECT_NEAR(p.rect.width(), c.cell, 0.05);
            EXPECT_NEAR(p.rect.height(), c.cell, 0.05);
            block = block.isNull() ? p.rect : block.united(p.rect);
        }
        if (*c.columns) {
            EXPECT_NEAR(block.left(), 0, 0.05);
            EXPECT_NEAR(block.right(), 400, 0.05);
        } else {
            EXPECT_NEAR(block.top(), 0, 0.05);
            EXPECT_NEAR(block.bottom(), 200, 0.05);
        }
    }
}

// Spreading the columns or rows (or equal margins) works on the main grid;
// with a mixed strip or band beside it, the spreading must not push the strip
// or band off the sheet: the grid and its strip or band stay on the sheet.
TEST_F(UpsWriterTest, SpreadingKeepsTheMixedStripAndBandOnTheSheet)
{
    const struct
    {
        const char* name;
        double pageW, pageH;
        const char *sheetW, *sheetH;
        bool cHor, cVer, equal;
        int copies;
    } cases[] = {
        {"strip, columns spread", 200, 100, "500", "400", true, false, false, 10},
        {"strip, equal margins", 200, 100, "500", "400", false, false, true, 10},
        {"band, rows spread", 100, 200, "400", "500", false, true, false, 10},
        {"band, equal margins", 100, 200, "400", "500", false, false, true, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opt.sh_wd = opt.prt_wd = c.sheetW;
        opt.sh_ht = opt.prt_ht = c.sheetH;
        opt.mixed = true;
        opt.c_hor = c.cHor;
        opt.c_ver = c.cVer;
        opt.equal_margins = c.equal;
        const auto r = run(input("mixed.pdf", kit::samePages(1, c.pageW, c.pageH)));
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        const auto placed = kit::placedPages(r.pdf_out, 1);
        ASSERT_EQ(int(placed.size()), c.copies);
        const QRectF sheet(0, 0, num::val(c.sheetW), num::val(c.sheetH));
        for (const auto& p : placed)
            EXPECT_TRUE(sheet.contains(p.rect.adjusted(0.05, 0.05, -0.05, -0.05)))
                << "copy at " << p.rect.x() << ", " << p.rect.y() << " leaves the sheet";
        for (size_t a = 0; a < placed.size(); ++a)
            for (size_t b = a + 1; b < placed.size(); ++b)
                EXPECT_FALSE(placed[a].rect.adjusted(0.05, 0.05, -0.05, -0.05).intersects(placed[b].rect))
                    << "copies " << a << " and " << b << " overlap";
    }
}

// Sheets written as they end give the file a sheet set held whole gives:
// every page repeated with cut marks and a job line naming the sheet.
TEST_F(UpsWriterTest, SheetsWrittenAsTheyEndEqualSheetsHeldWhole)
{
    opt.cut_marks = true;
    opt.bleed = "3";
    opt.job_desc = "[filename] [pageof]";
    auto pages = kit::samePages(5, 100, 100);
    pages[2].rotate = 90;
    const QString in = input("cards.pdf", pages);
    EXPECT_TRUE(pdffix::streamedEqualsHeld(*engine, [&] {
        const auto r = run(in);
        return r.imposed ? r.pdf_out : QString();
    }, 3));
}
