// Text on circles, swinging text and text split across the cut between
// cards, read back as text shows (origin, axis, size) in page space.
#include "../text/TextRowFixture.h"
#include "PdfFixtures.h"
#include "vardata/writers/effects/CircleText.h"
#include "vardata/writers/effects/SplitText.h"
#include "vardata/writers/effects/SwingText.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vardata;
using namespace vardata::writers;
using vdtest::ptValues;
using vdtest::TextCells;
using vdtest::widthAt;

namespace {

TextCells circle(const QString& text, const QString& six, const QString& size = QStringLiteral("12"))
{
    TextCells c;
    c.type = "Text Circle";
    c.x = "200";
    c.y = "150";
    c.align = "L";
    c.five = "100";
    c.six = six;
    c.text = text;
    c.size = size;
    return c;
}

// Distance of a show's origin from the circle's centre (200, 150).
double radius(const vdtest::TextShow& s) { return std::hypot(s.x - 200, s.y - 150); }

} // namespace

TEST(TextCircle, ALineOf314PointsOnRadius100SpansHalfTheCircle)
{
    const QString text = "ABCDEFGHIJ";
    const double size = 12 * 314 / widthAt(text, 12);
    const auto shows = vdtest::drawnShows(write_var_ctext, circle(text, "C", QString::number(size, 'f', 10)));
    ASSERT_EQ(shows.size(), 10u);
    // Clockwise from the top: the first character stands upright on the
    // circle above the centre; the frame turns by each character's share.
    EXPECT_NEAR(shows[0].x, 200, 0.01);
    EXPECT_NEAR(shows[0].y, 250, 0.01);
    EXPECT_NEAR(shows[0].angle(), 0, 1e-3);
    double turned = 0;
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(radius(shows[size_t(i)]), 100, 0.01);
        EXPECT_NEAR(shows[size_t(i)].angle(), -turned, 0.01) << i;
        turned += widthAt(text.mid(i, 1), size) / 314 * 180;
    }
    EXPECT_NEAR(turned, 180, 0.01);
}

TEST(TextCircle, ASpanFieldSpreadsTheCharactersAndAlignTurnsTheStart)
{
    // 10 characters at a natural span of 180 spread over 270: 10 degrees
    // after each character.
    const QString text = "ABCDEFGHIJ";
    const double size = 12 * 314 / widthAt(text, 12);
    const QString sz = QString::number(size, 'f', 10);
    const auto shows = vdtest::drawnShows(write_var_ctext, circle(text, "C,270", sz));
    ASSERT_EQ(shows.size(), 10u);
    for (int i = 1; i < 10; ++i) {
        const double share = widthAt(text.mid(i - 1, 1), size) / 314 * 180;
        const double step = std::remainder(shows[size_t(i - 1)].angle() - shows[size_t(i)].angle(), 360);
        EXPECT_NEAR(step, share + 10, 0.01) << i;
    }
    // Aligned right the line ends on the reference direction: it starts 270
    // degrees anticlockwise of it, i.e. at +90 (pointing left).
    TextCells right = circle(text, "C,270", sz);
    right.align = "r";
    EXPECT_NEAR(vdtest::drawnShows(write_var_ctext, right).front().angle(), -90, 0.01);
}

TEST(TextCircle, LinesStepInwardsAndNothingIsDrawnWithoutARadiusOrWidth)
{
    const auto shows = vdtest::drawnShows(write_var_ctext, circle("AB||CD", "C"));
    ASSERT_EQ(shows.size(), 4u);
    EXPECT_NEAR(radius(shows[0]), 100, 0.01);
    EXPECT_NEAR(radius(shows[2]), 71.2, 0.01) << "two steps of 1.2 x 12, the empty line writes nothing";
    // Anticlockwise characters hang inside the circle, turned by 180.
    const auto inside = vdtest::drawnShows(write_var_ctext, circle("AB|CD", ""));
    EXPECT_NEAR(radius(inside[2]), 85.6, 0.01);
    EXPECT_NEAR(std::abs(inside[0].angle()), 180, 0.01);
    // Radius 0: nothing drawn, the card is still written.
    vdtest::MmCard card(ptValues());
    TextCells zero = circle("ABC", "C");
    zero.five = "";
    const QString out = card.one(write_var_ctext, zero);
    EXPECT_TRUE(vdtest::textShows(out).empty());
    EXPECT_EQ(pdffix::pageCount(out), 1);
    EXPECT_TRUE(pdffix::qpdfCheck(out));
}

TEST(TextSwing, CharactersTiltAndLiftByWholeNumbersWithinTheRanges)
{
    const struct
    {
        const char* six;
        int tilt, lift;
    } cases[] = {{"5,2", 5, 2}, {"2.9,1.5", 2, 1}, {"-8,-3", 8, 3}, {"8", 8, 0}, {"", 0, 0}};
    for (const auto& k : cases) {
        TextCells c;
        c.type = "Text Swing";
        c.x = "50";
        c.y = "100";
        c.six = k.six;
        c.text = "ABCDEFGHIJKLMNOPQRST";
        const auto shows = vdtest::drawnShows(write_var_stext, c);
        ASSERT_EQ(shows.size(), 20u) << k.six;
        std::set<int> tilts, lifts;
        double advance = 50;
        for (size_t i = 0; i < shows.size(); ++i) {
            const auto& s = shows[i];
            const double t = s.angle(), d = s.y - 100;
            EXPECT_NEAR(t, std::round(t), 1e-3) << k.six;
            EXPECT_NEAR(d, std::round(d), 1e-3) << k.six;
            EXPECT_LE(std::abs(t), k.tilt + 1e-3) << k.six;
            EXPECT_LE(std::abs(d), k.lift + 1e-3) << k.six;
            EXPECT_NEAR(s.x, advance, 0.01) << "the advance ignores tilt and lift";
            tilts.insert(int(std::round(t)));
            lifts.insert(int(std::round(d)));
            advance += widthAt(c.text.mid(int(i), 1), 12);
        }
        EXPECT_EQ(tilts.size() > 1, k.tilt > 0) << k.six;
        EXPECT_EQ(lifts.size() > 1, k.lift > 0) << k.six;
    }
}

TEST(TextSwing, AWideLineShrinksToTheMaximumWidthAndAligns)
{
    TextCells c;
    c.type = "Text Swing";
    c.x = "200";
    c.y = "100";
    c.align = "R";
    c.five = "100";
    c.six = "0,0";
    c.text = "ABCDEFGHIJKLMNOPQRST";
    const auto shows = vdtest::drawnShows(write_var_stext, c);
    const double size = 12 * 100 / widthAt(c.text, 12);
    EXPECT_NEAR(shows.front().size, size, 1e-3);
    EXPECT_NEAR(shows.front().x, 100, 0.01);
    EXPECT_NEAR(shows.back().x + widthAt("T", size), 200, 0.01);
}

TEST(TextSplit, TheOpeningPartStandsAtTheRightEdgeAndTheWholeLineAtTheLeft)
{
    // pw 200, bleed 10, a line 60 wide: opening part from 160, whole line
    // from -20; a bleed of -10 is the same.
    const QString text = "ABCDEF";
    const double size = 12 * 60 / widthAt(text, 12);
    for (const char* bleed : {"10", "-10"}) {
        vdtest::MmCard card(ptValues());
        TextCells c;
        c.type = "Text Split";
        c.x = bleed;
        c.y = "50";
        c.text = text;
        c.size = QString::number(size, 'f', 10);
        const auto shows = vdtest::textShows(card.one(write_var_sptext, c, 200, 100));
        ASSERT_GE(shows.size(), 7u) << bleed;
        const size_t left = shows.size() - 6;
        EXPECT_NEAR(shows[0].x, 160, 0.01) << bleed;
        EXPECT_NEAR(shows[left].x, -20, 0.01) << bleed;
        // The opening part: the characters until more than half the width,
        // and one more; no character counted twice.
        double run = 0;
        size_t expected = 0;
        while (run <= 30 && expected < 6)
            run += widthAt(text.mid(int(expected++), 1), size);
        EXPECT_EQ(left, std::min<size_t>(expected + 1, 6)) << bleed;
    }
}

TEST(TextSplit, LinesWiderThanTheMaximumShrinkAndLeadingStepsDown)
{
    const QString wide = "ABCDEFGHIJKLMNOP";
    const double size = 12 * 300 / widthAt(wide, 12);
    const struct
    {
        const char* five;
        double scale;
    } cases[] = {{"200", 2.0 / 3}, {"-200", 2.0 / 3}, {"", 1}, {"0", 1}}; // "0": the card width, wide enough
    for (const auto& k : cases) {
        vdtest::MmCard card(ptValues());
        TextCells c;
        c.type = "Text Split";
        c.y = "100";
        c.five = k.five;
        c.six = "-20";
        c.text = wide + "|A";
        c.size = QString::number(size, 'f', 10);
        const auto shows = vdtest::textShows(card.one(write_var_sptext, c, 400, 300));
        ASSERT_FALSE(shows.empty()) << k.five;
        const double expected = k.scale < 1 ? size * k.scale : size;
        EXPECT_NEAR(shows.front().size, expected, 1e-3) << k.five;
        EXPECT_NEAR(shows.front().y, 120, 0.01) << k.five << ": the block ends on Y";
        EXPECT_NEAR(shows.back().y, 100, 0.01) << k.five;
        EXPECT_NEAR(shows.back().size, size, 1e-3) << k.five << ": the narrow line keeps the size";
    }
}

TEST(TextSplit, RandomColoursMatchBetweenThePieces)
{
    TextCells c;
    c.type = "Text Split";
    c.x = "5";
    c.text = "ABCDEFGH";
    c.colour = "Random,Random,0.2,100,100,0";
    vdtest::MmCard card(ptValues());
    const auto shows = vdtest::textShows(card.one(write_var_sptext, c, 200, 100));
    const size_t left = shows.size() - 8;
    for (size_t k = 0; k < left; ++k) {
        EXPECT_EQ(shows[k].fill, shows[left + k].fill) << k;
        EXPECT_EQ(shows[k].mode, 2);
    }
}
