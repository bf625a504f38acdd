// Text painted with gradients: rendered with Poppler at 72 dpi to see which
// stop colour lands where, and read back with QPDF for the shadings' axes,
// radii and extends.
#include "PdfFixtures.h"
#include "TextRowFixture.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/writers/text/TextWriters.h"

#include <QImage>

#include <memory>
#include <set>

#include <gtest/gtest.h>

using namespace vardata;
using namespace vardata::writers;
using vdtest::TextCells;
using vdtest::ptValues;

namespace {

const QString kBlocks = QString(5, QChar(0x2588));
const QString kFont = QStringLiteral("DejaVu Sans");

QString spec(const QString& linear, const QString& direction, const QString& stops,
             const QString& stroke = QStringLiteral("None"))
{
    return QStringLiteral("linear@%1%radial@0%ang_menu@0%ang_rad@%2%gradient_box@%3%text_col@Gradient%"
                          "stroke_col@%4%stroke_width@1%fill_opacity@100%stroke_opacity@100%over_print@0,"
                          "None,0,100,100,0")
        .arg(linear, direction, stops, stroke);
}

const QString kRedToBlue = QStringLiteral("0 1 1 0*0$1 1 0 0*1");

// The pixel at page point (x, y) of a 72 dpi rendering.
QRgb at(const QImage& img, double x, double y) { return img.pixel(int(x), img.height() - 1 - int(y)); }

bool reddish(QRgb c) { return qRed(c) > 180 && qBlue(c) < 100; }
// Cyan and magenta: Poppler shows 1 1 0 0 as a dark blue.
bool bluish(QRgb c) { return qBlue(c) > 120 && qRed(c) < 100 && qBlue(c) > qRed(c) + 60; }
bool white(QRgb c) { return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245; }

// A row of blocks at (50, 100), size 60, drawn on a card of its own (kept
// for the test's life, so its file stays).
QString blocks(const QString& colour, const QString& type = QStringLiteral("Text"), const QString& text = kBlocks)
{
    static std::vector<std::unique_ptr<vdtest::MmCard>> cards;
    cards.push_back(std::make_unique<vdtest::MmCard>(ptValues()));
    TextCells c;
    c.type = type;
    c.x = "50";
    c.y = "100";
    c.text = text;
    c.font = kFont;
    c.size = "60";
    c.colour = colour;
    return cards.back()->one(write_var_text, c);
}

} // namespace

TEST(TextGradient, AlongTheTextTheFirstStopIsLeftAndTheLastRightReversedFor180)
{
    const double W = vdtest::widthAt(kBlocks, 60, kFont);
    for (const char* dir : {"0", "180"}) {
        const QString out = blocks(spec("1", dir, kRedToBlue));
        const QImage img = pdffix::render(out, 1, 72);
        const bool forward = QString(dir) == "0";
        EXPECT_TRUE(forward ? reddish(at(img, 53, 110)) : bluish(at(img, 53, 110))) << dir;
        EXPECT_TRUE(forward ? bluish(at(img, 47 + W, 110)) : reddish(at(img, 47 + W, 110))) << dir;
        EXPECT_TRUE(white(at(img, 50 + W / 2, 250))) << dir << ": nothing outside the glyphs";
        EXPECT_TRUE(pdffix::qpdfCheck(out));
    }
}

TEST(TextGradient, ATurnedLineCarriesItsGradientAlong)
{
    // Angle 90 from (200, 50): the line runs upwards, the glyphs stand to
    // the left of the turned baseline.
    const double W = vdtest::widthAt(kBlocks, 60, kFont);
    vdtest::MmCard card(ptValues());
    TextCells c;
    c.x = "200";
    c.y = "50";
    c.angle = "90";
    c.text = kBlocks;
    c.font = kFont;
    c.size = "60";
    c.colour = spec("1", "0", kRedToBlue);
    const QImage img = pdffix::render(card.one(write_var_text, c), 1, 72);
    EXPECT_TRUE(reddish(at(img, 180, 53)));
    EXPECT_TRUE(bluish(at(img, 180, 47 + W)));
}

TEST(TextGradient, AcrossTheTextTheFirstStopIsAtTheDescentAndTheLastOneSizeAbove)
{
    PdfEngine e;
    e.SetFont(kFont, 0, 60, true, 39);
    const double D = e.GetDescent();
    for (const char* dir : {"90", "270"}) {
        const QImage img = pdffix::render(blocks(spec("1", dir, kRedToBlue)), 1, 72);
        const bool forward = QString(dir) == "90";
        const QRgb bottom = at(img, 60, 100 - D + 3), top = at(img, 60, 100 - D + 57);
        EXPECT_TRUE(forward ? reddish(bottom) : bluish(bottom)) << dir;
        EXPECT_TRUE(forward ? bluish(top) : reddish(top)) << dir;
    }
}

TEST(TextGradient, ShadingsChainTheStopsAndOnlyTheFirstSegmentOfZeroExtends)
{
    const QString three = "0 1 1 0*0$0 0 1 0*0.5$1 1 0 0*1";
    const double W = vdtest::widthAt(kBlocks, 60, kFont);
    {
        const auto sh = vdtest::pageShadings(blocks(spec("1", "0", three)));
        ASSERT_EQ(sh.size(), 2u);
        EXPECT_EQ(sh[0].type, 2);
        EXPECT_NEAR(sh[0].coords[0], 50, 0.01);
        EXPECT_NEAR(sh[0].coords[2], 50 + W / 2, 0.01);
        EXPECT_NEAR(sh[1].coords[2], 50 + W, 0.01);
        EXPECT_EQ(sh[0].extend, (std::vector<bool>{true, true}));
        EXPECT_EQ(sh[1].extend, (std::vector<bool>{false, false}));
    }
    for (const char* dir : {"90", "180", "270"}) {
        const auto sh = vdtest::pageShadings(blocks(spec("1", dir, three)));
        ASSERT_EQ(sh.size(), 2u) << dir;
        for (const auto& s : sh)
            EXPECT_EQ(s.extend, (std::vector<bool>{false, false})) << dir;
    }
    // A typed direction and a single stop make no shading.
    EXPECT_TRUE(vdtest::pageShadings(blocks(spec("1", "45", three))).empty());
    EXPECT_TRUE(vdtest::pageShadings(blocks(spec("1", "0", "0 1 1 0*0"))).empty());
}

TEST(TextGradient, RadialRingsRunFromHalfTheLineWidthToTheMiddle)
{
    // A fitted row 200 pt wide: one ring from radius 100 round the middle to 0.
    vdtest::MmCard card(ptValues());
    TextCells c;
    c.type = "Text Fit";
    c.x = "50";
    c.y = "100";
    c.five = "200";
    c.text = "ABC";
    c.colour = spec("0", "1.02", kRedToBlue);
    const auto rings = vdtest::pageShadings(card.one(write_var_text, c));
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0].type, 3);
    EXPECT_EQ(rings[0].coords, (std::vector<double>{150, 100, 100, 150, 100, 0}));
    EXPECT_EQ(rings[0].extend, (std::vector<bool>{false, false}));
}

TEST(TextGradient, AnOutlineColourStrokesTheGlyphsAndNoneOnlyClips)
{
    const QString gap = QString(QChar(0x2588)) + "   " + QChar(0x2588);
    {
        const QString out = blocks(spec("1", "0", kRedToBlue), "Text", gap);
        const auto shows = vdtest::textShows(out);
        ASSERT_EQ(shows.size(), 5u) << "written one character at a time";
        for (const auto& s : shows)
            EXPECT_EQ(s.mode, 7);
        const QImage img = pdffix::render(out, 1, 72);
        EXPECT_TRUE(white(at(img, 50 + vdtest::widthAt(QString(QChar(0x2588)) + " ", 60, kFont) + 5, 110)))
            << "between the glyphs nothing is painted";
    }
    const auto shows = vdtest::textShows(blocks(spec("1", "0", kRedToBlue, "0 0 0 1"), "Text", gap));
    for (const auto& s : shows)
        EXPECT_EQ(s.mode, 5);
}

TEST(TextGradient, BottomAlignedLinesAndTheirShadingsMoveUpTogether)
{
    vdtest::MmCard card(ptValues());
    TextCells c;
    c.x = "50";
    c.y = "100";
    c.align = "LB";
    c.six = "20";
    c.text = "A|B|C";
    c.colour = spec("1", "0", kRedToBlue);
    const QString out = card.one(write_var_text, c);
    std::vector<double> ys;
    for (const auto& s : vdtest::textShows(out))
        ys.push_back(s.y);
    EXPECT_EQ(ys, (std::vector<double>{140, 120, 100}));
    // The along-text axis of each line starts on that line's baseline.
    std::set<double> axisY;
    for (const auto& s : vdtest::pageShadings(out))
        axisY.insert(s.coords[1]);
    EXPECT_EQ(axisY, (std::set<double>{100, 120, 140}));
}

TEST(TextGradient, AGradientStyleWithTooFewItemsIsLoggedAndTheRowSkipped)
{
    vdtest::MmCard card(ptValues());
    card.state.cv = 4;
    TextCells c;
    c.colour = "linear@1%radial@0%ang_menu@0%ang_rad@0%gradient_box@0 0 0 1*0$1 0 0 0*1,None";
    const QString out = card.one(write_var_text, c, 400, 300);
    EXPECT_TRUE(vdtest::textShows(out).empty());
    EXPECT_EQ(card.log.lines(), QStringList{"Card 4 Line 1 : Invalid gradient"});
    EXPECT_EQ(pdffix::pageCount(out), 1);
}
