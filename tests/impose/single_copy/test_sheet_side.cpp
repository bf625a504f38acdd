// What a sheet side carries besides its pages: job and plate descriptions with
// their placeholders, the colour strip, the job colour bar, the registration
// marks and the plate patches, checked on the printed sheet.
#include "ImposeKit.h"

#include "app/Module1.h"
#include "app/Module1_text.h"
#include "impose/sheet/SheetDescription.h"

#include <QFileInfo>
#include <QProcess>

using namespace impose;

namespace {

TEST(SheetDescription, PlaceholdersAreReplacedInOrder)
{
    DescriptionValues v;
    v.side = 5;
    v.sideCount = 12;
    v.fileName = "job [date].pdf";
    v.fileCount = 2;
    v.pagesPerStack = "4";
    v.date = "17-12-2026";
    struct Case
    {
        const char* text;
        bool pageFb;
        const char* want;
    };
    const Case cases[] = {
        {"plain text", true, "plain text"},
        {"[pagefb]", true, "3 Front"},
        {"[PageFB]", false, "[PageFB]"},
        {"[filename]", true, "job 17-12-2026.pdf"},
        {"[PAGE] / [pageof]", true, "5 / 5 of 12"},
        {"[stack]-[stackpage]", true, "2-1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fill_description(c.text, v, c.pageFb).toStdString(), c.want) << c.text;

    v.side = 8; // the last side of a stack of 4 shows the field's text
    EXPECT_EQ(fill_description("[stackpage] [pagefb]", v, true), "4 4 Back");
    v.pagesPerStack = "";
    EXPECT_EQ(fill_description("<[stackpage]>", v, true), "<>");
    v.pagesPerStack = "2.5";
    v.side = 6;
    EXPECT_EQ(fill_description("[stackpage]", v, true), "2.5");
}

class SheetSide : public kit::WriterTest
{
protected:
    static bool near(QRgb p, int r, int g, int b)
    {
        return std::abs(qRed(p) - r) < 60 && std::abs(qGreen(p) - g) < 60 && std::abs(qBlue(p) - b) < 60;
    }
};

TEST_F(SheetSide, MarksStripAndPatchesLandWhereExpected)
{
    // Sheet 600 x 400 with one 200 x 100 page centred: block (200,150)-(400,250).
    opt.columns = "1", opt.rows = "1";
    opt.cut_marks = true;
    opt.bleed_length = "20", opt.bleed_offset = "5", opt.bleed = "0";
    opt.top_strip = true;
    opt.r_mark = true, opt.r_offset = "30";
    opt.job_color_picker_text = "Red", opt.job_color = "0 1 1 0";
    opt.plate_names = 1;
    opt.pl_x = 700, opt.pl_y = 500, opt.pl_o = 50;
    opt.plate_desc = "Plate [page]";
    opt.plate_desc_size = "12";
    opt.job_desc = "Job [pagefb]";
    const auto r = run(input("marks.pdf", kit::samePages(1, 200, 100)));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    EXPECT_EQ(kit::pageSize(r.pdf_out, 1), QSizeF(700, 500));
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));

    const QImage img = pdffix::render(r.pdf_out, 1, 72);
    ASSERT_EQ(img.size(), QSize(700, 500));
    // Sheet coordinates to picture pixels: the sheet sits 50 right and 50 up on the plate.
    auto at = [&](double x, double y) { return img.pixel(int(x + 50), int(500 - (y + 50))); };

    // The page itself (its blue bar along the bottom right).
    EXPECT_TRUE(near(at(350, 160), 0, 0, 255));
    // Cut mark below the lower-left corner: x = 200, from y = 145 down to 125.
    EXPECT_LT(qGray(at(200, 135)), 160);
    EXPECT_GT(qGray(at(190, 135)), 200);
    // Job colour bar: 5 mm wide along the sheet's right edge.
    EXPECT_TRUE(near(at(595, 300), 255, 0, 0));
    EXPECT_TRUE(near(at(580, 300), 255, 255, 255));
    // Colour strip 3 mm above the block, centred: patches from 5 mm out to the right.
    const QRgb patch = at(300 + 14.17 + 5, 250 + 8.5);
    EXPECT_FALSE(near(patch, 255, 255, 255));
    // Registration circles 30 outside the block at half the sheet's height.
    EXPECT_LT(qGray(at(170 - 4.25, 200)), 200);
    // Plate patches straddle the sheet's lower edge, C M Y K from the left.
    const double x0 = 300 - 56.69;
    // (above the white 36 pt letters)
    const QRgb cyan = at(x0 + 3, 13), magenta = at(x0 + 28.35 + 3, 13);
    EXPECT_TRUE(qRed(cyan) < 100 && qGreen(cyan) > 120 && qBlue(cyan) > 180);
    EXPECT_TRUE(qGreen(magenta) < 100 && qRed(magenta) > 180 && qBlue(magenta) > 80);
    EXPECT_TRUE(near(at(x0 + 56.7 + 3, 13), 255, 255, 0));
    EXPECT_TRUE(near(at(x0 + 85.05 + 3, 13), 0, 0, 0));
    EXPECT_TRUE(near(at(x0 + 85.05 + 3, 20), 255, 255, 255));
}

TEST_F(SheetSide, DescriptionsCarryTheSideText)
{
    opt.columns = "1", opt.rows = "1";
    opt.job_desc = "[filename] [pagefb] [pageof]";
    opt.job_location = 1;
    opt.plate_names = 1;
    opt.pl_x = 700, opt.pl_y = 500, opt.pl_o = 50;
    opt.pl_o = 100; // room below the sheet for the plate line
    opt.plate_desc = "Plate [pagefb] [page]";
    const auto r = run(input("desc.pdf", kit::samePages(2, 200, 100)));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    const QByteArray side2 = pdffix::pageContent(r.pdf_out, 2);
    // The engine writes text through embedded fonts; the used glyphs' text is
    // recoverable from the output with a text extractor, so check with pdftotext.
    QProcess p;
    p.start("pdftotext", {"-f", "2", "-l", "2", r.pdf_out, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    EXPECT_TRUE(text.contains("desc.pdf 1 Back 2 of 2")) << text.toStdString();
    EXPECT_TRUE(text.contains("Plate [pagefb] 2")) << text.toStdString();
    EXPECT_FALSE(side2.isEmpty());
}

TEST_F(SheetSide, CutMarksKeepTheirWeightAndColourWhateverElseIsTicked)
{
    // One 200 x 100 page centred on 600 x 400: its lower-left corner at (200, 150).
    opt.columns = "1", opt.rows = "1";
    opt.cut_marks = true;
    opt.bleed_length = "20", opt.bleed_offset = "5", opt.bleed = "0";
    opt.cut_mark_color = "0 1 0 0";
    const QString in = input("marks.pdf", kit::samePages(1, 200, 100));
    const kit::Segment mark{200, 145, 200, 125};
    for (bool others : {false, true}) {
        opt.r_mark = opt.side_lay = opt.lmark = opt.sheet_outline = opt.top_strip = others;
        opt.r_offset = "30", opt.w_margin = "2";
        opt.job_color_picker_text = others ? "Cyan" : "None", opt.job_color = "1 0 0 0";
        const auto r = run(in);
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        const auto found = kit::strokesWith(r.pdf_out, 1, mark);
        ASSERT_EQ(found.size(), 1u) << others;
        EXPECT_EQ(found[0].width, 1) << others;
        EXPECT_EQ(found[0].colour, (std::vector<double>{0, 1, 0, 0})) << others;
    }
}

TEST_F(SheetSide, PagesPrintAsAloneUnderTheJobBarAndRegistrationMarks)
{
    opt.columns = "1", opt.rows = "1";
    opt.r_mark = true, opt.r_offset = "30";
    opt.job_color_picker_text = "Cyan", opt.job_color = "1 0 0 0";
    const auto r = run(input("latex.pdf", {pdffix::initialStatePage(200, 100)}));
    ASSERT_TRUE(r.imposed) << r.message.toStdString();
    // The page's block fills (200, 150)-(300, 200) on the sheet; its line runs
    // at y = 175 from x = 300 to 400, 1 pt (2 pixels) thick.
    const QImage img = pdffix::render(r.pdf_out, 1, 144);
    auto at = [&](double x, double y) { return img.pixel(int(x * 2), int((400 - y) * 2)); };
    EXPECT_EQ(at(250, 175), qRgb(0, 0, 0));
    int line = 0;
    for (double y = 170; y < 180; y += 0.5)
        line += qGray(at(380, y)) < 100 ? 1 : 0;
    EXPECT_EQ(line, 2);
    for (double x = 305; x < 400; x += 0.5)
        for (double y = 205; y < 250; y += 0.5)
            ASSERT_FALSE(qRed(at(x, y)) < 100 && qBlue(at(x, y)) > 150) << "cyan text at " << x << "," << y;
}

TEST_F(SheetSide, JobDescriptionStandsBeyondTheCutMarksByTheDescent)
{
    // Block (200, 150)-(400, 250); cut marks 5 + 20 out; 10 pt text.
    opt.columns = "1", opt.rows = "1";
    opt.cut_marks = true;
    opt.bleed_length = "20", opt.bleed_offset = "5", opt.bleed = "0";
    opt.job_desc = "Job";
    PdfEngine e;
    e.SetFont("Helvetica", 1280, 10, true, 39);
    const double descent = e.GetDescent();
    ASSERT_GT(descent, 1);
    const QString in = input("job.pdf", kit::samePages(1, 200, 100));
    for (int location : {0, 1}) {
        opt.job_location = location;
        const auto r = run(in);
        ASSERT_TRUE(r.imposed) << r.message.toStdString();
        const auto origins = pdffix::textOrigins(r.pdf_out, 1);
        ASSERT_EQ(origins.size(), 1u);
        if (location == 0) {
            EXPECT_NEAR(origins[0][0], 435 + descent, 0.01);
            EXPECT_NEAR(origins[0][1], 185 + descent, 0.01);
        } else {
            EXPECT_NEAR(origins[0][1], 115 - descent, 0.01);
        }
    }
}

} // namespace
