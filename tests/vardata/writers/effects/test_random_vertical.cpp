// Random text over a grid and vertical columns of text, read back as text
// shows in page space.
#include "../text/TextRowFixture.h"
#include "PdfFixtures.h"
#include "vardata/writers/effects/RandomText.h"
#include "vardata/writers/effects/VerticalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace vardata;
using namespace vardata::writers;
using vdtest::ptValues;
using vdtest::TextCells;
using vdtest::widthAt;

namespace {

// A 30 x 20 mm block, its lower-left corner on (20, 20) mm.
TextCells randomRow(const QString& four, const QString& text)
{
    TextCells c;
    c.type = "Text Random";
    c.x = "20";
    c.y = "20";
    c.align = "LB";
    c.angle = four;
    c.five = "30";
    c.six = "20";
    c.text = text;
    return c;
}

TextCells verticalRow(const QString& align)
{
    TextCells c;
    c.type = "Text Vertical";
    c.x = "100";
    c.y = "200";
    c.align = align;
    return c;
}

double ascentAt(double size)
{
    PdfEngine e;
    e.SetFont("Helvetica", 0, size, true, 39);
    return e.GetAscent();
}

// The cell (column, row) a show stands in: its middle, less half the ascent.
std::pair<int, int> cellOf(const vdtest::TextShow& s, const QString& ch, double cw, double chgt)
{
    const double cx = s.x + widthAt(ch, 12) / 2 - 56.69;
    const double cy = s.y + ascentAt(12) / 2 - 56.69;
    return {int(std::floor(cx / cw)), int(std::floor(cy / chgt))};
}

} // namespace

TEST(TextRandom, TooLongATextIsLoggedWithTheCapacityAndNothingDrawn)
{
    const struct
    {
        const char* four;
        const char* text;
        const char* line;
    } cases[] = {
        {"0,2x3,R", "ABCDEFG", "Card 3 Line 5 : Text length exceeds 6"},
        {"0", "ABCDEFG", "Card 3 Line 5 : Text length exceeds 6"}, // no grid at size 12: 2 x 3 cells
        {"0,2x3.5", "ABCDEFGH", "Card 3 Line 5 : Text length exceeds 7"},
        {"0,1.5x2.5,R", "ABC", "Card 3 Line 5 : Text length exceeds 2"}, // 2 distinct cells
        {"0,2", "A", "Card 3 Line 5 : Text length exceeds 0"},
    };
    for (const auto& k : cases) {
        vdtest::MmCard card;
        card.state.cv = 3;
        card.open();
        card.draw(write_var_rtext, randomRow(k.four, k.text).cells(), 4);
        EXPECT_TRUE(vdtest::textShows(card.close()).empty()) << k.four;
        EXPECT_EQ(card.log.lines(), QStringList{k.line}) << k.four;
        EXPECT_EQ(card.log.count(), 1);
    }
}

TEST(TextRandom, ReadingOrderFillsTheTopRowFromTheLeftThenTheRowBelow)
{
    vdtest::MmCard card;
    const QString text = "ABCDE";
    const auto shows = vdtest::textShows(card.one(write_var_rtext, randomRow("0,2x3", text)));
    ASSERT_EQ(shows.size(), 5u);
    const double cw = 85.04 / 3, chgt = 56.69 / 2;
    const std::pair<int, int> expected[] = {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cellOf(shows[size_t(i)], text.mid(i, 1), cw, chgt), expected[i]) << i;
        EXPECT_NEAR(shows[size_t(i)].angle(), 0, 1e-6);
    }
}

TEST(TextRandom, RandomCellsAreEachTakenOnceAndAnglesAreWholeDegrees)
{
    vdtest::MmCard card;
    const QString text = "ABCDEF";
    const auto shows = vdtest::textShows(card.one(write_var_rtext, randomRow("-15,2x3,r", text)));
    ASSERT_EQ(shows.size(), 6u);
    std::set<std::pair<int, int>> cells;
    std::set<long> angles;
    for (int i = 0; i < 6; ++i) {
        // Turned about its cell point, a character still starts half its
        // width before it along its own axis.
        const auto& s = shows[size_t(i)];
        const double w = widthAt(text.mid(i, 1), 12);
        vdtest::TextShow centre = s;
        centre.x = s.x + w / 2 * s.ux;
        centre.y = s.y + w / 2 * s.uy;
        cells.insert(cellOf(centre, QString(), 85.04 / 3, 56.69 / 2));
        EXPECT_LE(std::abs(s.angle()), 15 + 1e-6);
        EXPECT_NEAR(s.angle(), std::round(s.angle()), 1e-3);
        angles.insert(std::lround(s.angle()));
    }
    EXPECT_EQ(cells.size(), 6u) << "every cell used once";
    EXPECT_GT(angles.size(), 1u) << "a negative largest angle draws from both sides";
    // A fractional grid with as many characters as distinct cells ends.
    vdtest::MmCard fractional;
    EXPECT_EQ(vdtest::textShows(fractional.one(write_var_rtext, randomRow("0,1.5x2.5,R", "AB"))).size(), 2u);
}

TEST(TextRandom, TheBlockSitsOnTheAnchorByItsAlignLetters)
{
    // Align CC: the block's lower-left corner 42.52 left of and 28.35 below
    // the anchor (the middle of the card); one character in a 1 x 1 grid
    // stands on the block's middle.
    vdtest::MmCard card;
    TextCells c = randomRow("0,1x1", "A");
    c.x = "";
    c.y = "";
    c.align = "CC";
    const auto shows = vdtest::textShows(card.one(write_var_rtext, c, 400, 300));
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_NEAR(shows[0].x + widthAt("A", 12) / 2, 200, 0.02);
    EXPECT_NEAR(shows[0].y + ascentAt(12) / 2, 150, 0.02);
}

TEST(TextVertical, ColumnsTallerThanTheMaximumShrinkAndPlaceByTheirLetters)
{
    const struct
    {
        const char* align;
        const char* four;
        std::vector<double> ys;
        double size;
    } cases[] = {
        {"LT", "30", {200, 192.5, 185, 177.5}, 7.5},
        {"LC", "30", {218, 210.5, 203, 195.5}, 7.5}, // the shift keeps the unshrunk leading
        {"LC", "", {218, 206, 194, 182}, 12},
        {"LB", "", {236, 224, 212, 200}, 12},
    };
    for (const auto& k : cases) {
        TextCells c = verticalRow(k.align);
        c.angle = k.four;
        c.six = "12";
        c.text = "ABCD";
        const auto shows = vdtest::drawnShows(write_var_vtext, c);
        ASSERT_EQ(shows.size(), 4u) << k.align << k.four;
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(shows[i].y, k.ys[i], 0.01) << k.align << k.four << " #" << i;
            EXPECT_NEAR(shows[i].size, k.size, 1e-6);
            EXPECT_NEAR(shows[i].x, 100, 0.01);
        }
    }
}

TEST(TextVertical, TheGroupOfColumnsPlacesByItsFirstLetterAndKern)
{
    const struct
    {
        const char* align;
        const char* five;
        std::vector<double> xs;
    } cases[] = {
        {"LT", "10", {100, 110, 120}},
        {"CT", "10", {90, 100, 110}},
        {"RT", "10", {80, 90, 100}},
        {"RT", "-10", {80, 70, 60}},
    };
    for (const auto& k : cases) {
        TextCells c = verticalRow(k.align);
        c.five = k.five;
        c.text = "AB|CD|EF";
        const auto shows = vdtest::drawnShows(write_var_vtext, c);
        ASSERT_EQ(shows.size(), 6u);
        for (size_t col = 0; col < 3; ++col) {
            // "C" centres each character on its column's x, "R" ends it there.
            const double f = QString(k.align).startsWith('R') ? 1 : QString(k.align).startsWith('C') ? 0.5 : 0;
            const double w = f * widthAt(c.text.mid(int(col * 3), 1), 12);
            EXPECT_NEAR(shows[col * 2].x + w, k.xs[col], 0.01) << k.align << k.five << " column " << col;
        }
        EXPECT_NEAR(shows[1].y, 188, 0.01) << "an empty leading is the size";
    }
}
