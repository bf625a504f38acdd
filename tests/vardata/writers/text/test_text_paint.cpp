// The paint of text rows: colours, text draw modes, opacity and overprint,
// spot colours and random colours, read back from the page's content and
// resources.
#include "PdfFixtures.h"
#include "TextRowFixture.h"
#include "vardata/elements/SpotFile.h"
#include "vardata/writers/text/TextWriters.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vardata;
using namespace vardata::writers;
using vdtest::TextCells;

namespace {

bool onGrid(double v, double top) { return v >= 0 && v <= top + 1e-9 && std::abs(v * 10 - std::round(v * 10)) < 1e-6; }

} // namespace

TEST(TextPaint, DrawModeFollowsWhichOfFillAndOutlineArePresent)
{
    const struct
    {
        const char* colour;
        int mode;
        const char* fillOp;
    } cases[] = {
        {"0 0 0 1,None,0.5,100,100,0", 0, "k"},
        {"None,1 0 0 0,0.5,100,100,0", 1, ""},
        {"0 1 1 0,0 0 0 1,0.5,100,100,0", 2, "k"},
        {"None,None,0.5,100,100,0", 0, ""}, // no colour, no mode: the page's defaults stay
    };
    for (const auto& k : cases) {
        vdtest::MmCard card;
        TextCells c;
        c.colour = k.colour;
        const QString out = card.one(write_var_text, c);
        const auto shows = vdtest::textShows(out);
        ASSERT_EQ(shows.size(), 1u) << k.colour;
        EXPECT_EQ(shows[0].mode, k.mode) << k.colour;
        EXPECT_EQ(shows[0].fillOp, k.fillOp) << k.colour;
        // The outline width is set on every line, the graphics state too.
        EXPECT_TRUE(pdffix::pageContent(out, 1).contains("0.5 w")) << k.colour;
        EXPECT_EQ(vdtest::extGStates(out).size(), 1u) << k.colour;
    }
}

TEST(TextPaint, OpacityAndOverprintGoIntoOneGraphicsStatePerLine)
{
    const struct
    {
        const char* tail;
        double ca, CA;
        int op;
    } cases[] = {
        {"100,50,1", 1, 0.5, 1}, {"50,100,0", 0.5, 1, 0}, {"100,100, 1", 1, 1, 0},
        {"100,100,yes", 1, 1, 0}, {"", 0, 0, 0},
    };
    for (const auto& k : cases) {
        vdtest::MmCard card;
        TextCells c;
        c.colour = QStringLiteral("0 0 0 1,None,0,") + k.tail;
        c.text = "A|B";
        const QString out = card.one(write_var_text, c);
        const auto gs = vdtest::extGStates(out);
        ASSERT_EQ(gs.size(), 1u) << k.tail << ": equal states share one resource";
        EXPECT_DOUBLE_EQ(gs[0].ca, k.ca) << k.tail;
        EXPECT_DOUBLE_EQ(gs[0].CA, k.CA) << k.tail;
        EXPECT_EQ(gs[0].op, k.op) << k.tail;
        EXPECT_EQ(gs[0].OP, k.op) << k.tail;
        EXPECT_EQ(gs[0].OPM, k.op) << k.tail;
        for (const auto& s : vdtest::textShows(out))
            EXPECT_EQ(s.gs, gs[0].name) << k.tail;
    }
}

TEST(TextPaint, SpotColoursAreFullTintAndUnknownNamesAreLoggedOncePerRow)
{
    vdtest::MmCard card(vdtest::mmValues(), elements::parseSpotLines({"Brand Red|1-0 1 0.8 0.1"}));
    card.state.cv = 2;
    TextCells c;
    c.text = "A|B|C";
    c.colour = "S-Brand Red,S-Gold,0,100,100,0";
    const QString out = card.one(write_var_text, c);
    const QByteArray content = pdffix::pageContent(out, 1);
    EXPECT_TRUE(content.contains(" cs 1 scn")) << content.constData();
    for (const auto& s : vdtest::textShows(out)) {
        EXPECT_EQ(s.fillOp, "scn");
        EXPECT_EQ(s.mode, 2) << "a spot counts as a colour";
    }
    EXPECT_EQ(card.log.lines(), QStringList{"Card 2 Line 1 : Spot colour Gold not found"});
    EXPECT_TRUE(pdffix::qpdfCheck(out));
}

TEST(TextPaint, RandomColoursGiveEveryCharacterItsOwnFillOnTheGrid)
{
    vdtest::MmCard card;
    TextCells c;
    c.text = "ABCDEFGH";
    c.colour = "Random,None,0,100,100,0";
    const auto shows = vdtest::textShows(card.one(write_var_text, c));
    ASSERT_EQ(shows.size(), 8u);
    std::set<std::vector<double>> seen;
    for (const auto& s : shows) {
        ASSERT_EQ(s.fillOp, "k");
        ASSERT_EQ(s.glyphs, 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(onGrid(s.fill[size_t(i)], 1)) << s.fill[size_t(i)];
        EXPECT_TRUE(onGrid(s.fill[3], 0.3)) << s.fill[3];
        seen.insert(s.fill);
    }
    EXPECT_GT(seen.size(), 2u) << "colours are drawn per character";
}

TEST(TextPaint, ColourCodesChangeTheFillForTheRunsAfterThem)
{
    vdtest::MmCard card;
    TextCells c;
    c.text = "A~$cc0 1 1 0~B~$dc~C~$cc1010~D";
    const auto shows = vdtest::textShows(card.one(write_var_text, c));
    ASSERT_EQ(shows.size(), 4u);
    EXPECT_EQ(shows[0].fill, (std::vector<double>{0, 0, 0, 1}));
    EXPECT_EQ(shows[1].fill, (std::vector<double>{0, 1, 1, 0}));
    EXPECT_EQ(shows[2].fill, (std::vector<double>{0, 0, 0, 1})) << "$dc returns to the row's colour";
    EXPECT_EQ(shows[3].fill, (std::vector<double>{1, 0, 0, 0})) << "1010 is cyan, clamped by the engine";
}
