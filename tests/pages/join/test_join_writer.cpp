// The join writer's output as a press operator sees it: page sizes, where
// each page lands (read back with QPDF), gutter strips and cut marks in
// device CMYK, seeded "Random" colours, and the output's name and safety.
#include "../support/PagesFixture.h"
#include "WrittenTwice.h"
#include "pages/join/JoinWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <random>

using namespace page_join;

namespace {

class JoinWriterTest : public PagesTest
{
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        Module1::pref_unit = "pt";
    }
    // Three pages of 100 x 200 points (page 3 drawn wider in content only).
    QString three() { return write("in.pdf", {sized(100, 200), sized(100, 200), sized(100, 200)}); }

    static JoinOptions options(int orientation, const char* groups, const char* gutter = "10")
    {
        JoinOptions o;
        o.jpages = groups;
        o.sindex = orientation;
        for (int i = 0; i < 3; ++i)
            o.hor_ver[i] = i == orientation;
        o.g_x = o.g_y = gutter;
        return o;
    }
    JoinResult join(const JoinOptions& o, const QString& in, const JoinHooks& hooks = {})
    {
        JoinResult r = write_join(o, *Module1::pdfo, in, hooks);
        Module1::pdfo->CloseImportFile();
        return r;
    }
    // Lower-left corners of the pages drawn on an output page, in drawing order.
    static std::vector<std::pair<double, double>> corners(const QString& file, int page)
    {
        std::vector<std::pair<double, double>> out;
        for (const pdffix::Placement& p : pdffix::placements(file, page))
            out.emplace_back(std::round(p.m[4] * 100) / 100, std::round(p.m[5] * 100) / 100);
        return out;
    }
    static std::pair<double, double> sizeOf(const QString& file, int page)
    {
        const pdffix::Box b = *pdffix::pageBox(file, page, "/MediaBox");
        return {b[2] - b[0], b[3] - b[1]};
    }
};

using Corners = std::vector<std::pair<double, double>>;

TEST_F(JoinWriterTest, ComposesSideBySideStackedAndMerged)
{
    const QString in = three();
    struct Case
    {
        int orientation;
        std::pair<double, double> size;
        Corners corners;
    };
    const Case cases[] = {
        {Horizontal, {320, 200}, {{0, 0}, {110, 0}, {220, 0}}},
        {Vertical, {100, 620}, {{0, 0}, {0, 210}, {0, 420}}},
        {Merge, {100, 200}, {{0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        const JoinResult r = join(options(c.orientation, "1,2,3"), in);
        ASSERT_TRUE(r.written) << r.mess.toStdString();
        EXPECT_EQ(r.mess, "Joined file in_joined.pdf created.");
        EXPECT_EQ(r.pdf_out, QDir(dir).filePath("in_joined.pdf"));
        EXPECT_EQ(pdffix::pageCount(r.pdf_out), 1);
        EXPECT_EQ(sizeOf(r.pdf_out, 1), c.size) << c.orientation;
        EXPECT_EQ(corners(r.pdf_out, 1), c.corners) << c.orientation;
        EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));
    }
}

TEST_F(JoinWriterTest, RowsTurnsAndPlaceholders)
{
    const QString in = write("in.pdf", {sized(100, 200), sized(100, 200), sized(100, 200), sized(100, 200)});
    // Two rows: group height 210, page 420 high; the second row at 220.
    JoinResult r = join(options(Horizontal, "1,2,^,3,4;1,0,2"), in);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(sizeOf(r.pdf_out, 1), (std::pair<double, double>{240, 420}));
    EXPECT_EQ(corners(r.pdf_out, 1), (Corners{{0, 0}, {110, 0}, {0, 220}, {110, 220}}));
    // A placeholder keeps a slot of the last page's size.
    EXPECT_EQ(sizeOf(r.pdf_out, 2), (std::pair<double, double>{320, 200}));
    EXPECT_EQ(corners(r.pdf_out, 2), (Corners{{0, 0}, {220, 0}}));

    // A quarter turn makes the slot as wide as the page is high.
    r = join(options(Horizontal, "1R90,2", "0"), in);
    EXPECT_EQ(sizeOf(r.pdf_out, 1), (std::pair<double, double>{300, 200}));
    const std::vector<pdffix::Placement> p = pdffix::placements(r.pdf_out, 1);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].m[0], 0, 1e-6); // turned: no x scale on the diagonal
    EXPECT_NEAR(p[1].m[4], 200, 1e-6);
}

TEST_F(JoinWriterTest, APlaceholderTakesTheRoomItWasSizedWith)
{
    // The placeholder is sized as the last page (150 wide), and the page
    // after it starts past that room, so nothing runs off the output page.
    const QString in = write("in.pdf", {sized(100, 200), sized(120, 200), sized(150, 200)});
    const JoinResult r = join(options(Horizontal, "1,0,2"), in);
    EXPECT_EQ(sizeOf(r.pdf_out, 1), (std::pair<double, double>{390, 200}));
    EXPECT_EQ(corners(r.pdf_out, 1), (Corners{{0, 0}, {270, 0}}));
}

TEST_F(JoinWriterTest, RotatedInputPagesComeUprightAsDisplayed)
{
    pdffix::PageSpec turned = sized(200, 100); // stored landscape, shown portrait
    turned.rotate = 90;
    pdffix::PageSpec cropped = sized(300, 300);
    cropped.crop = pdffix::Box{50, 50, 150, 250};
    const QString in = write("in.pdf", {turned, cropped});
    const JoinResult r = join(options(Horizontal, "", "0"), in);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(sizeOf(r.pdf_out, 1), (std::pair<double, double>{200, 200}));
    // The left half shows the turned page upright: as the input renders alone.
    const QImage joined = pdffix::render(r.pdf_out, 1, 36);
    const QImage alone = pdffix::render(in, 1, 36);
    const QImage left = joined.copy(0, 0, alone.width(), alone.height());
    EXPECT_LT(pdffix::meanDifference(left, alone), 8.0);
}

TEST_F(JoinWriterTest, GutterStripsInDeviceCmyk)
{
    const QString in = three();
    JoinOptions o = options(Horizontal, "1,2,3");
    o.fill_col = "0 1 0 0";
    JoinResult r = join(o, in);
    const QByteArray content = pdffix::pageContent(r.pdf_out, 1);
    // Strips right of pages 1 and 2, none after the last page.
    EXPECT_EQ(content.count("0 1 0 0 k"), 2);
    const QImage img = pdffix::render(r.pdf_out, 1, 72);
    const QRgb strip = pdffix::pixelAt(img, 105.0 / 320, 0.5);
    EXPECT_GT(qRed(strip), 200);
    EXPECT_LT(qGreen(strip), 80);
    EXPECT_EQ(qRgb(255, 255, 255), pdffix::pixelAt(img, 325.0 / 330, 0.5) | 0xff000000u);

    o.g_x = o.g_y = "0"; // no gutter, no strip
    r = join(o, in);
    EXPECT_EQ(pdffix::pageContent(r.pdf_out, 1).count(" k"), 0);
}

TEST_F(JoinWriterTest, SeededRandomColoursStayInRange)
{
    std::mt19937 gen(7);
    const RandomInt random = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    for (int i = 0; i < 200; ++i) {
        const std::vector<double> c = cmykOf("Random", random);
        ASSERT_EQ(c.size(), 4u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(c[k], 0.0);
            EXPECT_LE(c[k], 1.0);
            EXPECT_DOUBLE_EQ(c[k] * 10, std::round(c[k] * 10));
        }
        EXPECT_LE(c[3], 0.3);
    }
    EXPECT_EQ(cmykOf("0 0 .5", {}), (std::vector<double>{0, 0, 0.5, 0}));

    // The same seed gives the same strips; every strip draws its own colour.
    const QString in = write("in.pdf", std::vector<pdffix::PageSpec>(6, sized(100, 200)));
    JoinOptions o = options(Horizontal, "6");
    o.fill_col = "Random";
    auto strips = [&](unsigned seed) {
        std::mt19937 g(seed);
        JoinHooks hooks;
        hooks.random = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
        const JoinResult r = join(o, in, hooks);
        QStringList out;
        const QRegularExpression k("([-0-9. ]+) k\\b");
        for (auto m = k.globalMatch(QString::fromLatin1(pdffix::pageContent(r.pdf_out, 1))); m.hasNext();)
            out << m.next().captured(1).trimmed();
        return out;
    };
    const QStringList first = strips(11);
    EXPECT_EQ(first.size(), 5);
    EXPECT_EQ(first, strips(11));
    EXPECT_GT(QSet<QString>(first.begin(), first.end()).size(), 1);
}

TEST_F(JoinWriterTest, CutMarksLeaveRoomAndFollowTheGroup)
{
    const QString in = three();
    JoinOptions o = options(Horizontal, "1,2,3", "0");
    o.bleed = "3";
    o.bleed_len = "10";
    o.stroke_row = "Black";
    o.stroke_col = "0 0 0 1";
    const JoinResult r = join(o, in);
    EXPECT_EQ(sizeOf(r.pdf_out, 1), (std::pair<double, double>{320, 220}));
    EXPECT_EQ(corners(r.pdf_out, 1), (Corners{{10, 10}, {110, 10}, {210, 10}}));
    EXPECT_GT(pdffix::pageContent(r.pdf_out, 1).count("0 0 0 1 K"), 0);

    o.stroke_row = "None"; // no colour: no marks, no room
    EXPECT_EQ(sizeOf(join(o, in).pdf_out, 1), (std::pair<double, double>{300, 200}));
}

// The marks of one placed page, read from the content of a page drawn at
// the origin of an unturned frame.
class CutMarkSegments : public JoinWriterTest
{
protected:
    QStringList segments(const CutMarks& m, int position, int count)
    {
        PdfEngine& e = *Module1::pdfo;
        const QString out = QDir(dir).filePath("marks.pdf");
        e.CreateNewPDF(out);
        e.Append();
        e.SetPageWidth(400);
        e.SetPageHeight(400);
        e.TranslateCoords(100, 100);
        draw_cut_marks(e, m, position, count, 0, 0, 100, 200, {});
        e.CloseFile();
        e.FreePDF();
        QStringList segs;
        const QRegularExpression line("([-0-9.]+) ([-0-9.]+) m\\s+([-0-9.]+) ([-0-9.]+) l");
        for (auto it = line.globalMatch(QString::fromLatin1(pdffix::pageContent(out, 1))); it.hasNext();) {
            const auto mt = it.next();
            segs << mt.captured(1) + "," + mt.captured(2) + ">" + mt.captured(3) + "," + mt.captured(4);
        }
        return segs;
    }
};

TEST_F(CutMarkSegments, FirstAndLastEntriesGetTheOuterMarks)
{
    CutMarks m;
    m.bleed = 3;
    m.length = 10;
    m.color = "0 0 0 1";
    const QStringList belowAbove = {"3,0>3,-10", "97,0>97,-10", "3,200>3,210", "97,200>97,210"};
    const QStringList left = {"0,3>-10,3", "0,197>-10,197"};
    const QStringList right = {"100,3>110,3", "100,197>110,197"};
    EXPECT_EQ(segments(m, 1, 3), belowAbove + left);
    EXPECT_EQ(segments(m, 2, 3), belowAbove);
    EXPECT_EQ(segments(m, 3, 3), belowAbove + right);
    m.singleRow = false; // rows from a pattern: every page its side marks
    EXPECT_EQ(segments(m, 2, 3), belowAbove + left + right);

    m.horizontal = false;
    m.vertical = true;
    const QStringList sides = left + right;
    EXPECT_EQ(segments(m, 1, 3), sides + QStringList({"3,0>3,-10", "97,0>97,-10"}));
    EXPECT_EQ(segments(m, 2, 3), sides);
    EXPECT_EQ(segments(m, 3, 3), sides + QStringList({"3,200>3,210", "97,200>97,210"}));

    m.vertical = false; // no orientation chosen: nothing
    EXPECT_TRUE(segments(m, 1, 1).isEmpty());

    m.horizontal = true;
    m.singleRow = true;
    m.length = -10; // inward
    m.bleed = 0;
    EXPECT_EQ(segments(m, 2, 3), (QStringList{"0,0>0,10", "100,0>100,10", "0,200>0,190", "100,200>100,190"}));
}

TEST_F(JoinWriterTest, OutputNamesAndFailuresKeepTheEarlierOutput)
{
    EXPECT_EQ(joinOutputFor("/x/report.pdf"), "/x/report_joined.pdf");
    EXPECT_EQ(joinOutputFor("/x/a.pdf.pdf"), "/x/a_joined.pdf");
    EXPECT_EQ(joinOutputFor("/x/notes"), "/x/notes_joined.pdf");
    EXPECT_EQ(joinOutputFor("/x/SCAN.PDF"), "/x/SCAN_joined.pdf");

    const QString in = three();
    ASSERT_TRUE(join(options(Horizontal, "3"), in).written);
    const QString out = QDir(dir).filePath("in_joined.pdf");
    const QByteArray before = [&] { QFile f(out); f.open(QIODevice::ReadOnly); return f.readAll(); }();

    // A text naming a page the file lacks: a message, the old output untouched.
    JoinResult r = join(options(Horizontal, "1,4"), in);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.mess, "Unable to join in.pdf. Page 4 is not in the document, which has 3 pages.");
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);

    const QString bad = makeFile(dir, "bad.pdf", "%PDF-1.4 rubbish");
    r = join(options(Horizontal, ""), bad);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.mess, "Unable to open bad.pdf: it is damaged, empty or not a PDF file.");
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("bad_joined.pdf")));
}

TEST_F(JoinWriterTest, BlankPagesOfAPatternAreWarnedAboutAndLeftEmpty)
{
    const QString in = three();
    QStringList messages;
    JoinHooks hooks;
    hooks.message = [&](const QString& t) { messages << t; };
    const JoinResult r = join(options(Horizontal, "1,2..."), in, hooks);
    EXPECT_EQ(messages, QStringList{"Warning. 1 blank pages added."});
    EXPECT_EQ(pdffix::pageCount(r.pdf_out), 2);
    EXPECT_EQ(corners(r.pdf_out, 2), (Corners{{0, 0}})); // page 4 is blank
    EXPECT_EQ(sizeOf(r.pdf_out, 2), (std::pair<double, double>{210, 200}));
}

} // namespace

// Pages written as they end give the file a document held whole gives.
TEST_F(JoinWriterTest, PagesWrittenAsTheyEndEqualPagesHeldWhole)
{
    const QString in = write("in.pdf", {sized(100, 200), sized(100, 200), sized(100, 200), sized(100, 200)});
    EXPECT_TRUE(pdffix::streamedEqualsHeld(*Module1::pdfo, [&] {
        const JoinResult r = join(options(Horizontal, "1,2,^,3,4;1R90,0,2;3,4"), in);
        return r.written ? r.pdf_out : QString();
    }, 2));
}
