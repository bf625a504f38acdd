// Registration marks and card cut marks read back from the page: where each
// dot, square and line lands, in which colour, and what stays set afterwards.
#include "MediaKit.h"
#include "vardata/run/ElementWriters.h"
#include "vardata/writers/media/CutMarks.h"
#include "vardata/writers/media/MarkWriters.h"

#include <gtest/gtest.h>

#include <set>

using namespace vardata;
using namespace mediatest;
namespace media = vardata::writers::media;

namespace {

// A mark row: type, Side, Top, cells 5, 6, 7, 9 and 10.
QStringList mark(const QString& type, const QString& side, const QString& top, const QString& five,
                 const QString& six, const QString& seven = "", const QString& nine = "",
                 const QString& ten = "")
{
    return {type, side, top, "", "", five, six, seven, "", nine, ten, ""};
}

struct Centre
{
    double x, y, r;
};

// The centre and radius of every filled path (circles and squares alike).
std::vector<Centre> fills(const QString& file)
{
    std::vector<Centre> out;
    for (const Path& p : painted(pagePaths(file), "f*")) {
        const Box b = p.bounds();
        out.push_back({(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, b.w() / 2});
    }
    return out;
}

// The fill colours set on the page, in order ("k" operands).
std::vector<std::vector<double>> fillColours(const QString& file)
{
    std::vector<std::vector<double>> out;
    for (const vdtest::PageOp& o : vdtest::opsOf(vdtest::pageOps(pdffix::pageContent(file, 1)), "k"))
        out.push_back(o.args);
    return out;
}

const std::vector<double> white{0, 0, 0, 0}, black{0, 0, 0, 1};

} // namespace

TEST(MarkWriters, OpaDotsSitOnWhiteDiscsAtTheirDistancesFromTheEdges)
{
    Card c("mm", 500, 700);
    c.draw(media::draw_opa, mark("OPA", "5", "12.50", "4", "2"));
    const QString file = c.close();
    const std::vector<Centre> f = fills(file);
    ASSERT_EQ(f.size(), 8u);
    const double r = mm(2), x = mm(5) + r, y = mm(12.5) + r;
    const double centres[4][2] = {{x, y}, {500 - x, y}, {x, 700 - y}, {500 - x, 700 - y}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(f[size_t(i)].x, centres[i % 4][0], 0.02) << i;
        EXPECT_NEAR(f[size_t(i)].y, centres[i % 4][1], 0.02) << i;
        EXPECT_NEAR(f[size_t(i)].r, i < 4 ? mm(4) : r, 0.02) << "white disc of 8 mm, dot of 4 mm: " << i;
    }
    EXPECT_EQ(fillColours(file), (std::vector<std::vector<double>>{white, black}));

    // No white ring: the four dots only. Negative lengths act as their size.
    Card plain("mm", 500, 700);
    plain.draw(media::draw_opa, mark("OPA", "-5", "12.50", "-4", "0"));
    const std::vector<Centre> dots = fills(plain.close());
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_NEAR(dots[0].x, x, 0.02);
    EXPECT_NEAR(dots[0].r, r, 0.02);
}

TEST(MarkWriters, LMarkAndToyoDrawFiveBlackPathsWithAFiveMillimetreDashInEveryUnit)
{
    for (const char* unit : {"mm", "in", "pt"}) {
        Card c(unit, 600, 800);
        // Side 1, Top 2, Length 3, Thick 0.1 in the row's unit.
        c.draw(media::draw_lmark, mark("L MARK", "1", "2", "3", "0.1"));
        const QString file = c.close();
        const auto strokes = pdffix::strokes(file, 1);
        ASSERT_EQ(strokes.size(), 5u) << unit;
        const double k = std::string(unit) == "mm" ? 72 / 25.4 : std::string(unit) == "in" ? 72 : 1;
        const double s = 1 * k, t = 2 * k, L = 3 * k, d = 14.17;
        const auto& dash = strokes[3].lines;
        ASSERT_EQ(dash.size(), 1u);
        EXPECT_NEAR(dash[0][0], s + L + d, 0.02) << unit;
        EXPECT_NEAR(dash[0][2], s + L + 2 * d, 0.02) << unit;
        EXPECT_NEAR(dash[0][1], 800 - t, 0.02) << unit;
        for (const auto& st : strokes) {
            EXPECT_NEAR(st.width, 0.1 * k, 0.01) << unit;
            EXPECT_EQ(st.colour, black) << unit;
        }
        // Bottom-left L: corner at (s, t), legs L long.
        ASSERT_EQ(strokes[0].lines.size(), 2u);
        EXPECT_NEAR(strokes[0].lines[0][1], t + L, 0.02);
        EXPECT_NEAR(strokes[0].lines[1][2], s + L, 0.02);
    }

    Card toyo("mm", 600, 800);
    toyo.draw(media::draw_toyo, mark("TOYO", "5", "12.50", "5", "1"));
    const QString file = toyo.close();
    const std::vector<Path> knockOuts = painted(pagePaths(file), "f*");
    ASSERT_EQ(knockOuts.size(), 8u);
    // Each pair makes a white L of 12 x 5 mm legs on the corner of the mark.
    const Box first = knockOuts[0].bounds(), second = knockOuts[1].bounds();
    EXPECT_NEAR(first.x0, mm(5), 0.02);
    EXPECT_NEAR(first.w(), 14.17, 0.01);
    EXPECT_NEAR(first.h(), 34.02, 0.01);
    EXPECT_NEAR(second.x0, mm(5) + 14.17, 0.02);
    EXPECT_NEAR(second.w(), 19.84, 0.01);
    EXPECT_NEAR(boundsOf(knockOuts).x1, 600 - mm(5), 0.02);
    EXPECT_EQ(fillColours(file), std::vector<std::vector<double>>{white});
    EXPECT_EQ(pdffix::strokes(file, 1).size(), 5u);
}

TEST(MarkWriters, VertexSpacesItsMarksEvenlyAlongTheSides)
{
    // Squares of 10 pt on 2 pt knock-outs, Side 20, Top 30 (points).
    struct Drawn
    {
        std::vector<Centre> fills;
        std::vector<std::vector<double>> colours;
    };
    auto squares = [](const QString& grid, const QString& type = "R") {
        Card c("pt", 400, 300);
        c.draw(media::draw_vertex, mark("VERTEX", "20", "30", "10", "2", grid, type, "0 0 0 1,None"));
        const QString file = c.close();
        return Drawn{fills(file), fillColours(file)};
    };
    const struct
    {
        const char* grid;
        size_t marks;
    } cases[] = {{"2x2", 4}, {"3x2", 6}, {"2x3", 6}, {"1x1", 2}, {"3", 2}, {"4X3", 10}};
    for (const auto& k : cases) {
        const std::vector<Centre> f = squares(k.grid).fills;
        ASSERT_EQ(f.size(), 2 * k.marks) << k.grid << ": a knock-out under every mark";
        std::set<std::pair<long, long>> at;
        for (size_t i = 0; i < f.size(); ++i)
            at.insert({std::lround(f[i].x * 100), std::lround(f[i].y * 100)});
        EXPECT_EQ(at.size(), k.marks) << k.grid << ": marks and knock-outs share centres";
    }

    // 3x2: one mark in the middle of the bottom and of the top side.
    std::vector<Centre> f = squares("3x2").fills;
    // Knock-outs of 14 pt: their centres 7 pt inside Side and Top.
    const long left = 27, right = 373, bottom = 37, top = 263;
    const std::set<std::pair<long, long>> expected = {{left, bottom}, {right, bottom}, {left, top},
                                                      {right, top},   {200, bottom},   {200, top}};
    std::set<std::pair<long, long>> got;
    for (const Centre& m : f)
        got.insert({std::lround(m.x), std::lround(m.y)});
    EXPECT_EQ(got, expected);
    // "1x1": the two bottom corners only, no pitch needed.
    f = squares("1x1").fills;
    for (const Centre& m : f)
        EXPECT_NEAR(m.y, bottom, 0.01);

    // Circles: the row marks keep the column pitch's evenness, the last inner
    // mark one pitch from the right corner.
    f = squares("5x2", "c").fills;
    std::vector<double> xs;
    for (const Centre& m : f)
        if (std::abs(m.y - bottom) < 0.01 && std::abs(m.r - 5) < 0.01)
            xs.push_back(m.x);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 5u);
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i] - xs[i - 1], double(right - left) / 4, 0.02) << i;

    // Any other type draws nothing; mark colour first field, knock-outs
    // "None" read white; the fill of the last group stays.
    EXPECT_TRUE(squares("3x3", "X").fills.empty());
    const auto colours = squares("3x3").colours;
    EXPECT_EQ(colours.front(), white);
    EXPECT_EQ(colours.back(), black);
}

TEST(MarkWriters, VertexWithThePrintLayoutFramesThePrintAreaCentredOnTheSheet)
{
    RunSettingsValues v = vdtest::values();
    v.pref_unit = "pt";
    v.m_layout = true;
    v.m_sheetx = "600";
    v.m_sheety = "400";
    v.m_printx = "500";
    v.m_printy = "300";
    Card c(v, 200, 100);
    c.draw(media::draw_vertex, mark("VERTEX", "77", "77", "10", "0", "2x2", "R", "0 0 0 1,0 0 0 0"));
    const Box b = boundsOf(painted(pagePaths(c.close()), "f*"));
    EXPECT_NEAR(b.x0, 50, 0.01);
    EXPECT_NEAR(b.y0, 50, 0.01);
    EXPECT_NEAR(b.x1, 550, 0.01);
    EXPECT_NEAR(b.y1, 350, 0.01);
}

TEST(CutMarks, SidesFollowTheCardsPlaceInTheGrid)
{
    // A 100 x 60 card with bleed 5, marks 10 long starting 3 outside.
    auto marks = [](int column, int row, double offset = 3) {
        RunSettingsValues v = vdtest::values();
        v.pref_unit = "pt";
        v.m_cols = "3";
        v.m_rows = "2";
        Card c(v, 400, 400);
        c.draw([&](run::WriterContext& ctx) {
            run::ElementWriters::standard().cut_marks(ctx, {100, 100, 100, 60, 5, offset, 10, column, row});
        }, {"Text"});
        const auto s = pdffix::strokes(c.close(), 1);
        EXPECT_LE(s.size(), 1u) << "one path, stroked once";
        return s.empty() ? std::vector<std::array<double, 4>>{} : s[0].lines;
    };
    using Lines = std::vector<std::array<double, 4>>;
    const Lines left = {{97, 105, 87, 105}, {97, 155, 87, 155}};
    const Lines bottom = {{105, 97, 105, 87}, {195, 97, 195, 87}};
    const Lines right = {{203, 105, 213, 105}, {203, 155, 213, 155}};
    const Lines top = {{105, 163, 105, 173}, {195, 163, 195, 173}};
    auto join = [](std::initializer_list<Lines> parts) {
        Lines all;
        for (const Lines& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    EXPECT_EQ(marks(0, 0), join({left, bottom, right, top})) << "every side";
    EXPECT_EQ(marks(1, 1), join({left, bottom})) << "bottom-left card";
    EXPECT_EQ(marks(3, 2), join({right, top})) << "top-right card";
    EXPECT_EQ(marks(2, 1), bottom) << "middle of the bottom row";
    EXPECT_EQ(marks(2, 2), top) << "middle of the top row";
    EXPECT_TRUE(marks(2, 3).empty()) << "no side: nothing stroked";
    // A negative offset starts the marks inside the card.
    EXPECT_EQ(marks(1, 0, -4).front(), (std::array<double, 4>{104, 105, 94, 105}));
}

TEST(CutMarks, AColumnCountThatIsNoWholeNumberMatchesNoColumn)
{
    RunSettingsValues v = vdtest::values();
    v.pref_unit = "pt";
    v.m_cols = "2.5";
    v.m_rows = "1";
    Card c(v, 400, 400);
    c.draw([](run::WriterContext& ctx) { media::cut_marks(ctx, {0, 0, 50, 50, 0, 0, 5, 2, 1}); }, {"Text"});
    const auto s = pdffix::strokes(c.close(), 1);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].lines.size(), 4u) << "bottom and top only";
}
