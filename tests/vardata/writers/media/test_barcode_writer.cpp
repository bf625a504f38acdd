// Barcode rows read back from the page: where the bars stand and how tall they
// are (QPDF), what a reader finds under them (pdftotext), and what a 2D symbol
// shows when rendered (Poppler).
#include "MediaKit.h"
#include "marks/shared/BarcodeBars.h"
#include "platform/barcode/BarcodeGenerator.h"
#include "vardata/elements/SpotFile.h"
#include "vardata/run/ElementWriters.h"
#include "vardata/writers/media/BarcodeWriter.h"

#include <gtest/gtest.h>

using namespace vardata;
using namespace mediatest;

namespace {

const vardata::run::ElementWriters& table()
{
    static const auto t = vardata::run::ElementWriters::standard();
    return t;
}

void dispatch(run::WriterContext& ctx) { table().dispatch(ctx); }

// A barcode row: type, X, Y, Align, Angle, width, cell 6, data, font, size cell, colour cell.
QStringList row(const QString& type, const QString& x, const QString& y, const QString& width, const QString& six,
                const QString& data, const QString& size = "0", const QString& colour = "None,0 0 0 1,,100,100,0",
                const QString& align = "", const QString& angle = "")
{
    return {type, x, y, align, angle, width, six, data, "Helvetica", size, colour, ""};
}

BarcodeGenerator encoded(int symbology, const QString& text)
{
    BarcodeGenerator g;
    g.Symbology = symbology;
    g.Encode(text, 0, 0, 0);
    return g;
}

} // namespace

TEST(BarcodeWriter, Code128FillsTheBoxWidthExactlyWithBarsOfTheBoxHeight)
{
    Card c;
    c.draw(dispatch, row("Code 128", "20", "30", "50", "15", "ABC"));
    const QString file = c.close();
    ASSERT_TRUE(pdffix::qpdfCheck(file));
    const std::vector<Path> bars = painted(pagePaths(file), "f*");
    ASSERT_EQ(bars.size(), encoded(20, "ABC").Vector.Rectangles.size());
    const Box all = boundsOf(bars);
    EXPECT_NEAR(all.x0, 56.69, 0.01);
    EXPECT_NEAR(all.x1, 56.69 + 141.73, 0.01);
    for (const Path& p : bars) {
        EXPECT_NEAR(p.bounds().h(), 42.52, 0.01);
        EXPECT_NEAR(p.bounds().y0, 85.04, 0.01);
    }
    EXPECT_TRUE(c.lines().isEmpty());
}

TEST(BarcodeWriter, Ean13GuardsReachLowerAndDigitsStandLeftAndUnderTheHalves)
{
    Card c("pt");
    c.draw(dispatch, row("EAN 13", "100", "100", "190", "60", "590123412345", "10,0,0"));
    const QString file = c.close();
    const BarcodeGenerator g = encoded(13, "590123412345");
    const std::vector<Path> bars = painted(pagePaths(file), "f*");
    ASSERT_EQ(bars.size(), g.Vector.Rectangles.size());
    const double sy = 60.0 / 100; // the normal bar becomes the box height
    const double e = g.Vector.Rectangles.front().Height - 100;
    ASSERT_GT(e, 0);
    int guards = 0;
    for (size_t i = 0; i < bars.size(); ++i) {
        const Box b = bars[i].bounds();
        EXPECT_NEAR(b.y1, 160, 0.01) << "every top level with the box top, bar " << i;
        const bool guard = g.Vector.Rectangles[i].Height > 100;
        guards += guard;
        EXPECT_NEAR(b.y0, guard ? 100 - e * sy : 100, 0.01) << i;
    }
    EXPECT_EQ(guards, 6);

    const std::vector<Word> ws = words(file, 400);
    ASSERT_EQ(ws.size(), 3u);
    EXPECT_EQ(ws[0].text, "5");
    EXPECT_NEAR(ws[0].x1, 100, 0.5) << "the first digit ends where the symbol begins";
    EXPECT_EQ(ws[1].text, "901234");
    EXPECT_NEAR((ws[1].x0 + ws[1].x1) / 2, 100 + 190.0 / 4, 1.0);
    EXPECT_EQ(ws[2].text, "123457");
    EXPECT_NEAR((ws[2].x0 + ws[2].x1) / 2, 100 + 3 * 190.0 / 4, 1.0);
    for (const auto& [x, y] : pdffix::textOrigins(file, 1))
        EXPECT_NEAR(y, 90, 0.01) << "baseline a font size below the box";
}

TEST(BarcodeWriter, UpcAPutsItsOuterDigitsBesideTheSymbol)
{
    Card c("pt");
    c.draw(dispatch, row("UPC A", "100", "100", "190", "60", "01234567890", "10"));
    const QString file = c.close();
    // The normal bar (not the third from the end, a long bar in UPC-A) sets the height.
    for (const Path& p : painted(pagePaths(file), "f*")) {
        EXPECT_NEAR(p.bounds().y1, 160, 0.01);
        EXPECT_LE(p.bounds().y0, 100.01);
    }
    EXPECT_NEAR(boundsOf(painted(pagePaths(file), "f*")).x1, 290, 0.01);
    const std::vector<Word> ws = words(file, 400);
    ASSERT_EQ(ws.size(), 4u);
    EXPECT_EQ(ws[0].text, "0");
    EXPECT_NEAR(ws[0].x1, 100, 0.5);
    EXPECT_EQ(ws[1].text, "12345");
    EXPECT_EQ(ws[2].text, "67890");
    EXPECT_EQ(ws[3].text, "5");
    EXPECT_NEAR(ws[3].x0, 290, 0.5);
}

TEST(BarcodeWriter, TextIsCentredAGapBelowTheBoxAndCode39LosesItsAsterisks)
{
    Card c("pt");
    c.draw(dispatch, row("Code 39", "100", "100", "150", "40", "ABC", "12,3,2", "0 0 0 0,0 0 0 1,,100,100,0"));
    const QString file = c.close();
    const std::vector<Word> ws = words(file, 400);
    ASSERT_EQ(ws.size(), 1u);
    EXPECT_EQ(ws[0].text, "ABC");
    EXPECT_NEAR((ws[0].x0 + ws[0].x1) / 2, 175, 0.5);
    // The box: margin 3 all round, painted before the bars.
    const std::vector<Path> fills = painted(pagePaths(file), "f*");
    ASSERT_FALSE(fills.empty());
    const Box box = fills.front().bounds();
    EXPECT_NEAR(box.x0, 97, 0.01);
    EXPECT_NEAR(box.y0, 97, 0.01);
    EXPECT_NEAR(box.w(), 156, 0.01);
    EXPECT_NEAR(box.h(), 46, 0.01);
    // Text top (ascent above the baseline) lies margin + gap below the box bottom.
    const auto origins = pdffix::textOrigins(file, 1);
    ASSERT_EQ(origins.size(), 1u);
    EXPECT_LT(origins[0][1], 100 - 3 - 2 - 6) << "a 12 pt font's ascent is more than half its size";
    EXPECT_GT(origins[0][1], 100 - 3 - 2 - 12);
}

TEST(BarcodeWriter, QrCodeShowsTheEncodersModulesTheRightWayUpWithTheLineFeed)
{
    Card c("pt", 200, 200);
    c.draw(dispatch, row("QR Code", "20", "20", "160", "", "A|B"));
    const QString file = c.close();
    ASSERT_TRUE(pdffix::qpdfCheck(file));
    const BarcodeGenerator g = encoded(58, "A\nB");
    ASSERT_EQ(g.LastError, 0);
    const double dpi = 144, scale = dpi / 72;
    const QImage img = pdffix::render(file, 1, dpi);
    const double module = 160.0 / g.Width;
    std::vector<std::vector<bool>> dark(size_t(g.Height), std::vector<bool>(size_t(g.Width)));
    for (const auto& r : g.Vector.Rectangles)
        for (int y = int(r.Y / 2); y < int((r.Y + r.Height) / 2); ++y)
            for (int x = int(r.X / 2); x < int((r.X + r.Width) / 2); ++x)
                dark[size_t(y)][size_t(x)] = true;
    int wrong = 0;
    for (int row = 0; row < g.Height; ++row)
        for (int col = 0; col < g.Width; ++col) {
            // Row 0 of the encoder is the top of the symbol: page y = 180 - ...
            const double px = (20 + (col + 0.5) * module) * scale;
            const double py = (200 - (180 - (row + 0.5) * module)) * scale;
            const bool seen = qGray(img.pixel(int(px), int(py))) < 128;
            wrong += seen != dark[size_t(row)][size_t(col)];
        }
    EXPECT_EQ(wrong, 0);
}

TEST(BarcodeWriter, RefusedDataWritesTheEncodersMessageAndDrawsNothing)
{
    Card c;
    c.card.state.cv = 3;
    c.draw(dispatch, row("EAN 13", "20", "30", "50", "15", "12345A", "10", "0 0 0 0,0 0 0 1,,100,100,0"), 4);
    const QString file = c.close();
    const QString message = encoded(13, "12345A").ErrorText;
    ASSERT_FALSE(message.isEmpty());
    EXPECT_EQ(c.lines(), QStringList{"Card 3 Line 5 : " + message});
    EXPECT_EQ(c.card.log.count(), 1);
    EXPECT_TRUE(pdffix::pageContent(file, 1).trimmed().isEmpty());
}

TEST(BarcodeWriter, RepeatsStepRightAndUpWhateverTheSignAndEachCopyTurnsAboutItsAnchor)
{
    const struct
    {
        const char* x;
        int copies;
    } cases[] = {{"20+3,30,0", 3}, {"20+3,-30,0", 3}, {"20+0", 0}, {"20+2.9,30,0", 2}};
    for (const auto& k : cases) {
        Card c;
        c.draw(dispatch, row("Code 128", k.x, "30", "20", "10", "A1"));
        const std::vector<Path> bars = painted(pagePaths(c.close()), "f*");
        const size_t perCopy = encoded(20, "A1").Vector.Rectangles.size();
        ASSERT_EQ(bars.size(), perCopy * size_t(k.copies)) << k.x;
        for (int i = 0; i < k.copies; ++i) {
            const Box b = boundsOf({bars.begin() + long(i * perCopy), bars.begin() + long((i + 1) * perCopy)});
            EXPECT_NEAR(b.x0, mm(20 + 30 * i), 0.02) << k.x << " copy " << i;
            EXPECT_NEAR(b.y0, mm(30), 0.02) << k.x;
        }
        EXPECT_TRUE(c.lines().isEmpty());
    }

    // "CC" at 90 degrees: each copy centred on its own anchor, turned there.
    Card c("pt");
    c.draw(dispatch, row("Code 128", "100+2,50,0", "200", "80", "20", "A1", "0", "None,0 0 0 1,,100,100,0", "CC", "90"));
    const std::vector<Path> bars = painted(pagePaths(c.close()), "f*");
    const size_t perCopy = bars.size() / 2;
    for (int i = 0; i < 2; ++i) {
        const Box b = boundsOf({bars.begin() + long(i * perCopy), bars.begin() + long((i + 1) * perCopy)});
        EXPECT_NEAR((b.x0 + b.x1) / 2, 100 + 50 * i, 0.02);
        EXPECT_NEAR((b.y0 + b.y1) / 2, 200, 0.02);
        EXPECT_NEAR(b.w(), 20, 0.02) << "turned: the height lies across";
        EXPECT_NEAR(b.h(), 80, 0.02);
    }
}

TEST(BarcodeWriter, AlignmentAndSizesByType)
{
    const struct
    {
        const char* type;
        const char* six;
        const char* align;
        double x0, y0, w, h; // expected bounds of the bars (pt)
    } cases[] = {
        // "RT": the symbol's upper-right corner on the anchor.
        {"Code 128", "40", "RT", 100, 160, 100, 40},
        // A lone "C" centres across only.
        {"Code 128", "40", "C", 150, 200, 100, 40},
        // QR: the height is the width.
        {"QR Code", "3", "LB", 200, 200, 100, 100},
    };
    for (const auto& k : cases) {
        Card c("pt");
        c.draw(dispatch, row(k.type, "200", "200", "100", k.six, "A1", "0", "None,0 0 0 1,,100,100,0", k.align));
        const Box b = boundsOf(painted(pagePaths(c.close()), "f*"));
        EXPECT_NEAR(b.x0, k.x0, 0.02) << k.type << " " << k.align;
        EXPECT_NEAR(b.y0, k.y0, 0.02) << k.type << " " << k.align;
        EXPECT_NEAR(b.w(), k.w, 0.02) << k.type << " " << k.align;
        EXPECT_NEAR(b.h(), k.h, 0.02) << k.type << " " << k.align;
    }

    // PDF 417 and a Data Matrix with cell 6 "0" take the symbol's proportions;
    // a Data Matrix with a height is square and hangs from the box top.
    for (const auto& [type, symbology] : {std::pair{"PDF 417", 55}, std::pair{"Data Matrix", 71}}) {
        Card c("pt");
        c.draw(dispatch, row(type, "100", "100", "120", "0", "hello world"));
        const BarcodeGenerator g = encoded(symbology, "hello world");
        const Box b = boundsOf(painted(pagePaths(c.close()), "f*"));
        EXPECT_NEAR(b.w(), 120, 0.02) << type;
        EXPECT_NEAR(b.h(), 120.0 * g.Height / g.Width, 0.02) << type;
        EXPECT_NEAR(b.y0, 100, 0.02) << type;
    }
    Card c("pt");
    c.draw(dispatch, row("Data Matrix", "100", "100", "120", "200", "hello world"));
    const Box b = boundsOf(painted(pagePaths(c.close()), "f*"));
    EXPECT_NEAR(b.w(), 120, 0.02);
    EXPECT_NEAR(b.h(), 120, 0.02) << "square symbols only";
    EXPECT_NEAR(b.y1, 300, 0.02) << "top at the box top";
}

TEST(BarcodeWriter, BoxStaysOpaqueWhileBarsTakeTheRowsTransparencyAndSpotColour)
{
    vdtest::WriterCard card(inFolder(QDir::tempPath(), "pt"), elements::parseSpotLines({"Gold|1-0 0.2 0.8 0.1"}));
    card.open(400, 400);
    card.draw(dispatch, row("Code 128", "100", "100", "100", "40", "A1", "0", "0 0 0 0,S-Gold,,50,100,1"));
    card.draw(dispatch, row("Code 128", "100", "200", "100", "40", "A1", "0", "0 0 0 0,S-Lead,,100,100,0"), 1);
    const QString file = card.close();
    const std::vector<vdtest::PageOp> ops = vdtest::pageOps(pdffix::pageContent(file, 1));
    // The box's fill comes before the first gs, the bars after it in the spot colour.
    size_t firstGs = 0, firstFill = 0, scn = 0;
    for (size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].op == "gs" && !firstGs)
            firstGs = i;
        if (ops[i].op == "f*" && !firstFill)
            firstFill = i;
        if (ops[i].op == "scn" && !scn)
            scn = i;
    }
    EXPECT_LT(firstFill, firstGs);
    EXPECT_GT(scn, firstGs);
    QString check;
    ASSERT_TRUE(pdffix::qpdfCheck(file, &check)) << check.toStdString();
    const std::vector<GState> states = gstates(file);
    ASSERT_EQ(states.size(), 2u);
    const GState half = states[0].ca == 0.5 ? states[0] : states[1];
    const GState opaque = states[0].ca == 0.5 ? states[1] : states[0];
    EXPECT_DOUBLE_EQ(half.ca, 0.5) << "bars at half opacity";
    EXPECT_DOUBLE_EQ(half.CA, 1);
    EXPECT_EQ(half.op, 1);
    EXPECT_EQ(half.OP, 1);
    EXPECT_EQ(half.OPM, 1);
    EXPECT_EQ(opaque.op, 0) << "overprint off for anything but \"1\"";
    EXPECT_EQ(opaque.OPM, 0);
    // An unknown spot: one line for the row, no bars, the box still drawn.
    EXPECT_EQ(card.log.lines(), QStringList{"Card 1 Line 2 : Spot colour Lead not found"});
}

// The shared drawing as the album codes use it: a small overlap grows every
// rectangle right and up, and a QR symbol's first row lies at the top.
TEST(BarcodeBars, OverlapGrowsRectanglesAndMatrixRowsHangFromTheTop)
{
    Card c("pt");
    const BarcodeGenerator g = encoded(58, "12345");
    c.draw(
        [&g](run::WriterContext& ctx) {
            ctx.engine.SetFillColor(std::vector<double>{0, 0, 0, 1});
            EXPECT_EQ(barcode::drawBars(ctx.engine, g.Vector, {10, 10, 100, 100}, {false, 0.1}),
                      int(g.Vector.Rectangles.size()));
            ZintVector none;
            EXPECT_EQ(barcode::drawBars(ctx.engine, none, {10, 10, 100, 100}, {}), 0);
            // Two bars only: scaled from their own extent, nothing read past the end.
            ZintVector two;
            two.Rectangles = {{10, 0, 2, 100}, {16, 0, 4, 120}};
            EXPECT_EQ(barcode::drawBars(ctx.engine, two, {200, 200, 50, 30}, {}), 2);
            ZintVector flat; // bars without height cannot be scaled
            flat.Rectangles = {{0, 0, 2, 0}};
            EXPECT_EQ(barcode::drawBars(ctx.engine, flat, {200, 200, 50, 30}, {}), 0);
        },
        {"QR Code"});
    const std::vector<Path> rects = painted(pagePaths(c.close()), "f*");
    ASSERT_EQ(rects.size(), g.Vector.Rectangles.size() + 2);
    const double s = 100.0 / g.Vector.Width;
    const auto& r0 = g.Vector.Rectangles.front();
    const Box b0 = rects.front().bounds();
    EXPECT_NEAR(b0.x0, 10 + r0.X * s, 0.01);
    EXPECT_NEAR(b0.w(), r0.Width * s + 0.1, 0.01);
    EXPECT_NEAR(b0.y0, 110 - (r0.Y + r0.Height) * s, 0.01);
    EXPECT_NEAR(b0.h(), r0.Height * s + 0.1, 0.01);
    const Box a = rects[rects.size() - 2].bounds(), b = rects.back().bounds();
    EXPECT_NEAR(a.x0, 200, 0.01);
    EXPECT_NEAR(b.x1, 250, 0.01);
    EXPECT_NEAR(a.h(), 30, 0.01);
    EXPECT_NEAR(b.y0, 200 - 6, 0.01) << "the longer bar reaches below the box";
}
