// Outputs of the stamping writer as a press operator sees them: page counts
// and sizes, which pages carry text, where it stands, and its colours.
#include "AddTextFixture.h"

#include <QFile>

using add_text::AddTextOptions;

namespace {
const QString kBlock = QString(QChar(0x2588)); // a full block: solid ink to sample
}

class AddTextWriterTest : public AddTextTest
{
protected:
    add_text::Outcome run(const AddTextOptions& o, const std::vector<pdffix::PageSpec>& pages)
    {
        const QString in = write("in.pdf", pages);
        add_text::Outcome r = add_text::writeDocument(*Module1::pdfo, in, o);
        Module1::pdfo->CloseImportFile();
        out = r.out;
        return r;
    }
    add_text::Outcome runBlank(const AddTextOptions& o, int pages = 1, double w = 400, double h = 300)
    {
        return run(o, std::vector<pdffix::PageSpec>(size_t(pages), blankPage(w, h)));
    }
    int texts(int page) const { return int(pdffix::textOrigins(out, page).size()); }
    QString out;
};

TEST_F(AddTextWriterTest, PageModeStampsTheChosenPagesAndCountsAsAsked)
{
    AddTextOptions o = plain();
    o.pg_no = "2,4";
    add_text::Outcome r = runBlank(o, 5);
    ASSERT_TRUE(r.ok) << r.problem.toStdString();
    EXPECT_EQ(pdffix::pageCount(out), 5);
    EXPECT_TRUE(pdffix::qpdfCheck(out));
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(texts(p) > 0, p == 2 || p == 4) << p;
    EXPECT_EQ(r.page_no, 5); // unstamped pages count on

    o.only_selected = true;
    r = runBlank(o, 5);
    EXPECT_EQ(r.page_no, 2); // only stamped pages count

    o.pg_no = "03";
    o.only_selected = false;
    r = runBlank(o, 5);
    EXPECT_GT(texts(3), 0);
    EXPECT_EQ(texts(1) + texts(2) + texts(4) + texts(5), 0);
}

TEST_F(AddTextWriterTest, QuantityModeRepeatsOnePage)
{
    AddTextOptions o = plain();
    o.selected = true;
    o.pg_no = "3";
    o.pg_qty = "4";
    std::vector<pdffix::PageSpec> pages(10, blankPage(400, 300));
    pages[2] = blankPage(300, 500);
    pages[2].content = pdffix::markerContent({0, 0, 300, 500});
    add_text::Outcome r = run(o, pages);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(pdffix::pageCount(out), 4);
    const auto box = pdffix::pageBox(out, 4, "/MediaBox");
    ASSERT_TRUE(box);
    EXPECT_NEAR((*box)[2] - (*box)[0], 300, 0.01);
    EXPECT_EQ(r.page_no, 4);
    // Every copy shows the page: its red block top left, its blue bar below.
    for (int p = 1; p <= 4; ++p) {
        const QImage img = pdffix::render(out, p, 72);
        EXPECT_EQ(pdffix::pixelAt(img, 0.1, 0.1), qRgb(255, 0, 0)) << p;
        EXPECT_EQ(pdffix::pixelAt(img, 0.9, 0.95), qRgb(0, 0, 255)) << p;
    }

    o.pg_qty = "2.9";
    r = runBlank(o, 10);
    EXPECT_EQ(pdffix::pageCount(out), 2);
}

TEST_F(AddTextWriterTest, RefusesWhatItCannotStamp)
{
    AddTextOptions o = plain();
    o.selected = true;
    o.pg_no = "12";
    o.pg_qty = "3";
    add_text::Outcome r = runBlank(o, 10);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.problem.contains("has no page 12")) << r.problem.toStdString();
    EXPECT_FALSE(QFile::exists(out));

    o.pg_no = "1";
    o.pg_qty = "abc";
    r = runBlank(o, 2);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(QFile::exists(out));

    const QString bad = QDir(dir).filePath("broken.pdf");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a pdf");
    f.close();
    r = add_text::writeDocument(*Module1::pdfo, bad, plain());
    Module1::pdfo->CloseImportFile();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.problem.contains("broken.pdf"));
    EXPECT_FALSE(QFile::exists(r.out));
}

TEST_F(AddTextWriterTest, SolidTextStandsWhereThePositionSays)
{
    AddTextOptions o = plain();
    o.prefix_text = kBlock;
    o.num_start = "";
    o.text_align = "Centre";
    ASSERT_TRUE(runBlank(o).ok);
    QImage img = pdffix::render(out, 1, 72);
    EXPECT_LT(grey(img, 300, 200, 160), 60);                // centred block
    EXPECT_GT(grey(img, 300, 260, 160), 200);

    // Right-aligned, 10 mm from the right edge, turned by 90 degrees: the
    // line runs up the page and ends at its anchor.
    o.text_align = "Right";
    o.p_x = "-10";
    o.p_y = "50";
    o.rot = "90";
    ASSERT_TRUE(runBlank(o).ok);
    img = pdffix::render(out, 1, 72);
    const double ax = 400 - 28.35, ay = 141.73;
    EXPECT_LT(darkest(img, 300, ax - 10, ay - 10, 3), 60);
    EXPECT_GT(grey(img, 300, ax - 10, ay + 10), 200);
}

TEST_F(AddTextWriterTest, LeadingStepsLinesDownAndBothNoneWritesNothing)
{
    AddTextOptions o = plain();
    o.prefix_text = "A$B";
    o.num_start = "";
    o.p_x = "20";
    o.p_y = "80";
    o.p_lead = "-5";
    ASSERT_TRUE(runBlank(o).ok);
    const auto origins = pdffix::textOrigins(out, 1);
    ASSERT_EQ(origins.size(), 2u);
    EXPECT_NEAR(origins[0][1] - origins[1][1], 14.17, 0.02);
    EXPECT_NEAR(origins[0][0], origins[1][0], 0.01);

    o.text_col = "None";
    o.stroke_col = "None";
    ASSERT_TRUE(runBlank(o).ok);
    EXPECT_EQ(texts(1), 0);
}

TEST_F(AddTextWriterTest, KernedAndSteppedWritingMeasureWhatTheyWrite)
{
    AddTextOptions o = plain();
    o.prefix_text = "ABC";
    o.num_start = "";
    o.p_x = "50";
    o.text_align = "Centre";
    o.p_kern = "10"; // 28.35 pt pitch
    o.kern_align = 0;
    ASSERT_TRUE(runBlank(o).ok);
    auto origins = pdffix::textOrigins(out, 1);
    ASSERT_EQ(origins.size(), 3u);
    // Fixed pitch, the three pitches centred on the anchor.
    EXPECT_NEAR(origins[0][0], 141.73 - 1.5 * 28.35, 0.02);
    EXPECT_NEAR(origins[1][0] - origins[0][0], 28.35, 0.01);
    EXPECT_NEAR(origins[2][0] - origins[1][0], 28.35, 0.01);

    o.p_kern = "";
    o.increase_by = "2";
    o.text_align = "Right";
    ASSERT_TRUE(runBlank(o).ok);
    origins = pdffix::textOrigins(out, 1);
    ASSERT_EQ(origins.size(), 3u);
    // The last glyph ends at the anchor: its origin lies left of it by its width.
    EXPECT_LT(origins[2][0], 141.73);
    EXPECT_GT(origins[2][0], 141.73 - 40);
}

TEST_F(AddTextWriterTest, RadialGradientRunsFromTheEndsToTheMiddle)
{
    AddTextOptions o = plain();
    o.prefix_text = kBlock + kBlock + kBlock + kBlock;
    o.num_start = "";
    o.text_align = "Centre";
    o.text_size = "60";
    o.radial = true;
    o.stops = {{"0 1 1 0", "0"}, {"1 1 0 0", "1"}}; // red outside, blue in the middle
    ASSERT_TRUE(runBlank(o).ok);
    const QImage img = pdffix::render(out, 1, 72);
    const QRgb mid = img.pixel(200, 300 - 165);
    EXPECT_GT(qBlue(mid), 120);
    EXPECT_LT(qRed(mid), 120);
    // Near the ends of the line, away from the centre: red.
    bool redSeen = false;
    for (int x = 100; x < 140; ++x) {
        const QRgb c = img.pixel(x, 300 - 165);
        redSeen = redSeen || (qRed(c) > 150 && qBlue(c) < 120);
    }
    EXPECT_TRUE(redSeen);
}

TEST_F(AddTextWriterTest, AxialGradientsFollowTheAngle)
{
    AddTextOptions o = plain();
    o.prefix_text = kBlock + kBlock + kBlock + kBlock;
    o.num_start = "";
    o.text_align = "Centre";
    o.text_size = "60";
    o.linear = true;
    o.stops = {{"0 1 1 0", "0"}, {"1 1 0 0", "1"}}; // red to blue
    struct Case
    {
        const char* angle;
        bool redLeft;
    };
    for (const Case c : {Case{"0", true}, Case{"180", false}}) {
        o.ang_rad = c.angle;
        ASSERT_TRUE(runBlank(o).ok);
        const QImage img = pdffix::render(out, 1, 72);
        // Find the ink's left and right ends on the row through the blocks.
        const int row = 300 - 165;
        int left = -1, right = -1;
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, row)) < 200) {
                if (left < 0)
                    left = x;
                right = x;
            }
        ASSERT_GT(right - left, 50) << c.angle;
        const QRgb l = img.pixel(left + 3, row), r = img.pixel(right - 3, row);
        EXPECT_EQ(qRed(l) > qBlue(l), c.redLeft) << c.angle;
        EXPECT_EQ(qRed(r) > qBlue(r), !c.redLeft) << c.angle;
    }
    for (const Case c : {Case{"90", true}, Case{"270", false}}) {
        o.ang_rad = c.angle;
        ASSERT_TRUE(runBlank(o).ok);
        const QImage img = pdffix::render(out, 1, 72);
        int top = -1, bottom = -1;
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(200, y)) < 200) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        ASSERT_GT(bottom - top, 20) << c.angle;
        const QRgb b = img.pixel(200, bottom - 3), t = img.pixel(200, top + 3);
        EXPECT_EQ(qRed(b) > qBlue(b), c.redLeft) << c.angle; // first stop at the bottom
        EXPECT_EQ(qRed(t) > qBlue(t), !c.redLeft) << c.angle;
    }
}

TEST_F(AddTextWriterTest, RandomColoursStayInRangeAndOpacityApplies)
{
    AddTextOptions o = plain();
    o.prefix_text = "ABCDEFGH";
    o.num_start = "";
    o.text_col = "Random";
    o.fill_opacity = "50";
    ASSERT_TRUE(runBlank(o).ok);
    const QByteArray content = pdffix::pageContent(out, 1);
    int fills = 0;
    for (const QByteArray& line : content.split('\n')) {
        const QList<QByteArray> t = line.simplified().split(' ');
        if (t.size() == 5 && t[4] == "k") {
            ++fills;
            EXPECT_LE(t[3].toDouble(), 0.3 + 1e-9);
            for (int i = 0; i < 3; ++i)
                EXPECT_LE(t[i].toDouble(), 1.0 + 1e-9);
        }
    }
    EXPECT_GE(fills, 8);
    EXPECT_TRUE(content.contains("gs"));
}

TEST_F(AddTextWriterTest, FirstNumberFromTheStartField)
{
    struct Case
    {
        const char* start;
        long long last; // the number of the third page
    };
    for (const Case c : {Case{"", 3}, Case{"5", 7}, Case{"2.7", 4}, Case{"abc", 2}}) {
        AddTextOptions o = plain();
        o.num_start = c.start;
        const add_text::Outcome r = runBlank(o, 3);
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.page_no, c.last) << c.start;
    }
}

TEST_F(AddTextWriterTest, AnOutputThatCannotBeWrittenLeavesTheEngineReady)
{
    const QString in = write("in.pdf", {blankPage(300, 300)});
    ASSERT_TRUE(QDir(dir).mkdir("in_text.pdf")); // a folder where the output should go
    add_text::Outcome r = add_text::writeDocument(*Module1::pdfo, in, plain());
    Module1::pdfo->CloseImportFile();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.problem.startsWith("Unable to write in_text.pdf")) << r.problem.toStdString();
    ASSERT_TRUE(QDir(dir).rmdir("in_text.pdf"));
    r = add_text::writeDocument(*Module1::pdfo, in, plain());
    Module1::pdfo->CloseImportFile();
    EXPECT_TRUE(r.ok) << r.problem.toStdString();
    EXPECT_EQ(pdffix::pageCount(r.out), 1);
}
