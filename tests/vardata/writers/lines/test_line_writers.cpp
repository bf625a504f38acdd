// "Line" and "Tick" rows drawn on a card and read back: paths, dashes and
// states with QPDF, filled marks and gradients as Poppler renders them.
#include "../shared/CardKit.h"
#include "../shared/PageResources.h"
#include "vardata/elements/SpotFile.h"
#include "vardata/writers/lines/LineWriters.h"

#include <gtest/gtest.h>

#include <QColor>

using namespace vardata;
using namespace vardata::writers;

namespace {

struct Row
{
    QString type = QStringLiteral("Line");
    QString x = QStringLiteral("200"), y = QStringLiteral("300"), align, angle;
    QString w = QStringLiteral("100"), h;
    QString text, font, size;
    QString colour = QStringLiteral("None,0 0 0 1,1,100,100,0");

    QStringList cells() const { return {type, x, y, align, angle, w, h, text, font, size, colour}; }
};

void lineOrTick(run::WriterContext& ctx)
{
    if (ctx.type().compare(QLatin1String("Tick"), Qt::CaseInsensitive) == 0)
        write_var_tick(ctx);
    else
        write_var_line(ctx);
}

// A card (400 x 500 points unless given) with line and tick rows drawn on it;
// the gradient editor's factor at run start is 7, which no row may use.
struct Card : vdtest::DrawnCard
{
    explicit Card(const char* unit = "pt", double pw = 400, double ph = 500,
                  QList<elements::SpotColour> spots = {})
        : DrawnCard(lineOrTick, vdtest::settingsIn(unit, {}, QStringLiteral("7")), std::move(spots), pw, ph)
    {}
    Card& draw(const Row& r, int index = 0)
    {
        drawCells(r.cells(), index);
        return *this;
    }
};

using vdtest::cyanToYellow;
using vdtest::expectBox;
using vdtest::gradientSpec;

void expectPoints(const std::vector<std::array<double, 2>>& got, std::vector<std::array<double, 2>> expected,
                  const std::string& what, double tol = 0.01)
{
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i][0], expected[i][0], tol) << what << " point " << i;
        EXPECT_NEAR(got[i][1], expected[i][1], tol) << what << " point " << i;
    }
}

QColor at(const QImage& img, double x, double y) { return vdtest::pagePixel(img, x, y); }

bool white(const QColor& c) { return c.red() > 235 && c.green() > 235 && c.blue() > 235; }
bool dark(const QColor& c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; }

} // namespace

TEST(LineRows, CopiesStandAtTheFramesAnchorsEachInItsOwnState)
{
    const struct
    {
        const char *x, *y;
        std::vector<double> xs;
        double y0;
    } cases[] = {
        {"20+3,10,0", "10", {56.69, 85.04, 113.39}, 28.35},
        {"20+0", "10", {}, 0},
        {"20+-2", "10", {}, 0},
        {"20+abc", "10", {}, 0},
        {"-10", "10", {566.93}, 28.35},
        {"+3,10,0", "", {297.64, 297.64 + 28.35, 297.64 + 56.7}, 420.945},
        {"10", "20+3,10,0", {28.35}, 56.69}, // the Y cell has no repeat suffix
    };
    for (const char* type : {"Line", "Tick"}) {
        for (const auto& c : cases) {
            Card card("mm", 595.28, 841.89);
            Row r;
            r.type = type;
            r.x = c.x;
            r.y = c.y;
            r.w = "10";
            r.h = "5";
            card.draw(r);
            const std::vector<vdtest::PageOp> ops = card.ops();
            const std::vector<vdtest::PagePath> paths = vdtest::pagePaths(ops);
            const std::string what = std::string(type) + " " + c.x;
            ASSERT_EQ(paths.size(), c.xs.size()) << what;
            EXPECT_EQ(vdtest::countOps(ops, "q"), int(c.xs.size())) << what;
            EXPECT_EQ(vdtest::countOps(ops, "Q"), int(c.xs.size())) << what;
            for (size_t k = 0; k < paths.size(); ++k) {
                EXPECT_NEAR(paths[k].box()[0], c.xs[k], 0.01) << what << " copy " << k;
                EXPECT_NEAR(paths[k].box()[1], c.y0, 0.01) << what << " copy " << k;
                EXPECT_EQ(paths[k].depth, 1) << what;
            }
        }
    }
}

TEST(LineRows, AlignmentShiftsALineAlongItsLengthAndATickBothWays)
{
    const struct
    {
        const char *type, *align, *angle, *w, *h;
        std::array<double, 4> box; // relative to the anchor (200, 300)
    } cases[] = {
        {"Line", "C", "", "100", "10", {-50, 0, 50, 0}},
        {"Line", "c", "", "100", "10", {-50, 0, 50, 0}},
        {"Line", "R", "", "100", "10", {-100, 0, 0, 0}},
        {"Line", "LB", "", "100", "10", {0, 0, 100, 0}},
        {"Line", "", "", "100", "10", {0, 0, 100, 0}},
        {"Line", "CT", "", "100", "10", {-50, 0, 50, 0}}, // no vertical shift for a line
        {"Line", "LB", "90", "100", "10", {0, 0, 0, 100}},
        {"Tick", "RT", "", "30", "20", {-30, -20, 0, 0}},
        {"Tick", "CCX", "", "30", "20", {-15, 0, 15, 20}},
        {"Tick", "LC", "", "30", "20", {0, -10, 30, 10}},
    };
    for (const auto& c : cases) {
        Card card;
        Row r;
        r.type = c.type;
        r.align = c.align;
        r.angle = c.angle;
        r.w = c.w;
        r.h = c.h;
        r.text = "R"; // a tick's box, filled
        if (QString(c.type) == "Line")
            r.text.clear();
        r.colour = "0 0 0 1,0 0 0 1,1,100,100,0";
        card.draw(r);
        const std::vector<vdtest::PagePath> paths = card.paths();
        ASSERT_EQ(paths.size(), 1u) << c.type << " " << c.align;
        const std::array<double, 4> b = paths[0].box();
        expectBox({b[0] - 200, b[1] - 300, b[2] - 200, b[3] - 300}, c.box,
                  std::string(c.type) + " " + c.align + " " + c.angle);
    }
}

TEST(LineRows, DashCellAsPassedToTheStroke)
{
    // Preferred unit mm, card height 841.89.
    const struct
    {
        const char* cell;
        std::vector<double> dash; // the "d" operands: lengths, then the phase
    } cases[] = {
        {"3 2", {8.5, 5.67, 0}},
        {"3 ?,1", {8.5, 841.89 - 17, 2}},
        {"3", {8.5, 0, 0}},
        {"-3 -2", {8.5, 5.67, 0}},
        {"3  2", {8.5, 0, 0}}, // two blanks: an empty gap
        {",5", {0}},           // "0 0" and phase 14: the engine draws all zeros solid
        {"", {0}},
    };
    for (const auto& c : cases) {
        Card card("mm", 595.28, 841.89);
        Row r;
        r.h = c.cell;
        card.draw(r);
        const std::vector<vdtest::PageOp> ops = card.ops();
        const std::vector<vdtest::PageOp> d = vdtest::opsOf(ops, "d");
        const std::vector<double> got = d.empty() ? std::vector<double>{0} : d.back().args;
        ASSERT_EQ(got.size(), c.dash.size()) << c.cell;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.dash[i], 0.001) << c.cell << " operand " << i;
        const std::vector<vdtest::PagePath> paths = vdtest::pagePaths(ops);
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(paths[0].paint, "S") << "stroked, never filled";
    }
    // A "?" gap below 0 (dash longer than half the card) goes on; the engine
    // draws it solid.
    Card card("mm", 200, 20);
    Row r;
    r.h = "5 ?";
    card.draw(r);
    const std::vector<vdtest::PageOp> d = vdtest::opsOf(card.ops(), "d");
    EXPECT_TRUE(d.empty() || d.back().args == std::vector<double>{0});
}

TEST(LineRows, LineLengthTakesTheTextWidthAndWidthField)
{
    PdfEngine measure;
    measure.SetFont("Helvetica", 1280, 12, true, 39);
    const double abc = measure.GetTextWidth("ABC");
    ASSERT_GT(abc, 10);
    const struct
    {
        const char *length, *text;
        double from, to;
    } cases[] = {
        {"", "ABC", 0, abc},    {"10", "ABC", 0, 28.35 + abc},
        {"-20", "", -56.69, 0}, {"20cm", "", 0, 56.69}, // unit letters ignored
        {"0", "", 0, 0},
    };
    for (const auto& c : cases) {
        Card card("mm");
        Row r;
        r.x = "0";
        r.y = "0";
        r.w = c.length;
        r.text = c.text;
        r.font = "Helvetica*Normal";
        r.size = "12,3";
        r.colour = "None,0 0 0 1,.5";
        card.draw(r);
        EXPECT_NEAR(card.card.engine.GetTextWidth("ABC"), *c.text ? abc : 0, 1e-9)
            << c.text << ": the font is set only for a text, and stays";
        const std::vector<vdtest::PageOp> ops = card.ops();
        EXPECT_EQ(vdtest::countOps(ops, "BT"), 0);
        const std::vector<vdtest::PagePath> paths = vdtest::pagePaths(ops);
        ASSERT_EQ(paths.size(), 1u);
        expectPoints(paths[0].points, {{0, 0}, {c.from < 0 ? c.from : c.to, 0}}, c.length);
        const std::vector<vdtest::PageOp> w = vdtest::opsOf(ops, "w");
        ASSERT_FALSE(w.empty());
        EXPECT_DOUBLE_EQ(w.back().args[0], 0.5);
    }
}

TEST(LineRows, TickMarksInTheirBox)
{
    const struct
    {
        const char *mark, *w, *h;
        std::vector<std::vector<std::array<double, 2>>> strokes; // on-curve points of stroked paths
        const char* paint;
    } cases[] = {
        {"X", "10", "10", {{{0, 0}, {10, 10}, {0, 10}, {10, 0}}}, "S"},
        {"x", "10", "10", {{{0, 0}, {10, 10}, {0, 10}, {10, 0}}}, "S"},
        {"", "10", "10", {{{0, 5}, {10.0 / 3, 0}, {10, 10}}}, "S"},
        {" X", "10", "10", {{{0, 5}, {10.0 / 3, 0}, {10, 10}}}, "S"},
        {"XR", "10", "10", {{{0, 5}, {10.0 / 3, 0}, {10, 10}}}, "S"},
        {"check", "20", "10", {{{0, 10}, {20.0 / 3, 0}, {20, 10}}}, "S"},
        {"R", "10", "10", {}, "f*"},
        {"c", "10", "10", {}, "f*"},
    };
    for (const auto& c : cases) {
        Card card;
        Row r;
        r.type = "Tick";
        r.x = "0";
        r.y = "0";
        r.w = c.w;
        r.h = c.h;
        r.text = c.mark;
        r.colour = "0 0 0 1,1 0 0 0,2,100,100,0";
        card.draw(r);
        const std::vector<vdtest::PageOp> ops = card.ops();
        const std::vector<vdtest::PagePath> paths = vdtest::pagePaths(ops);
        ASSERT_EQ(paths.size(), 1u) << c.mark;
        EXPECT_EQ(paths[0].paint, c.paint) << "'" << c.mark << "'";
        if (!c.strokes.empty())
            expectPoints(paths[0].points, c.strokes[0], c.mark, 0.001);
        const std::vector<vdtest::PageOp> w = vdtest::opsOf(ops, "w");
        if (QString(c.paint) == "S") {
            ASSERT_EQ(w.size(), 1u);
            EXPECT_DOUBLE_EQ(w[0].args[0], 2);
        }
    }
    // Filled marks as rendered (W 20, H 10 at (100, 100), black fill, thick
    // cyan outline that must not show): the box fills its box, the disc of
    // radius 10 reaches 5 beyond the top and bottom edges.
    for (const char* mark : {"R", "C"}) {
        Card card;
        Row r;
        r.type = "Tick";
        r.x = "100";
        r.y = "100";
        r.w = "20";
        r.h = "10";
        r.text = mark;
        r.colour = "0 0 0 1,1 0 0 0,6,100,100,0";
        card.draw(r);
        const QImage img = pdffix::render(card.done(), 1, 72);
        EXPECT_TRUE(dark(at(img, 110, 105))) << mark << " centre";
        EXPECT_EQ(white(at(img, 110, 113)), QString(mark) == "R") << mark << " 3 above the box";
        EXPECT_TRUE(white(at(img, 97, 105))) << mark << ": no outline";
    }
}

TEST(LineRows, ColourStateAndRandomDraws)
{
    {
        Card card;
        Row r;
        r.colour = "0 0 0 1,None,.25,100,50,1";
        card.draw(r);
        const vdtest::UsedResources res = vdtest::usedResources(card.done());
        ASSERT_EQ(res.gstates.size(), 1u);
        EXPECT_EQ(res.gstates[0].ca, 1.0);
        EXPECT_EQ(res.gstates[0].CA, 0.5);
        EXPECT_EQ(res.gstates[0].op, true);
        EXPECT_EQ(res.gstates[0].OP, true);
        EXPECT_EQ(res.gstates[0].OPM, 1);
    }
    for (const char* overprint : {"0", "", "1.0", "11"}) {
        Card card;
        Row r;
        r.colour = QStringLiteral("0 0 0 1,None,.25,100,50,") + overprint;
        card.draw(r);
        const vdtest::UsedResources res = vdtest::usedResources(card.done());
        ASSERT_EQ(res.gstates.size(), 1u);
        EXPECT_EQ(res.gstates[0].op.value_or(false), false) << overprint;
        EXPECT_EQ(res.gstates[0].OPM.value_or(0), 0) << overprint;
    }
    {
        // One item only: both opacities 0, the element is invisible.
        Card card;
        Row r;
        r.colour = "0 0 0 1";
        card.draw(r);
        const vdtest::UsedResources res = vdtest::usedResources(card.done());
        ASSERT_EQ(res.gstates.size(), 1u);
        EXPECT_EQ(res.gstates[0].ca, 0.0);
        EXPECT_EQ(res.gstates[0].CA, 0.0);
    }
    {
        // Random fill and stroke: eight draws per copy, fill first.
        Card card;
        vdtest::ScriptedRandom random;
        random.wholes = {10, 5, 0, 3, 1, 2, 3, 0, 0, 0, 10, 1, 1, 1, 1, 1};
        card.card.substitution.randomOverride = &random;
        Row r;
        r.type = "Tick";
        r.x = "100+2,50,0";
        r.text = "X";
        r.colour = "random,RANDOM,1,100,100,0";
        card.draw(r);
        EXPECT_EQ(random.drawn, 16);
        const std::vector<vdtest::PageOp> ops = card.ops();
        const std::vector<vdtest::PageOp> k = vdtest::opsOf(ops, "k");
        const std::vector<vdtest::PageOp> K = vdtest::opsOf(ops, "K");
        ASSERT_EQ(K.size(), 2u);
        EXPECT_EQ(K[0].args, (std::vector<double>{0.1, 0.2, 0.3, 0}));
        EXPECT_EQ(K[1].args, (std::vector<double>{0.1, 0.1, 0.1, 0.1}));
    }
}

TEST(LineRows, UnknownSpotColoursAreLoggedAndTheCopySkipped)
{
    Card card("pt", 400, 500, elements::parseSpotLines({QStringLiteral("Gold|1-0 0.2 1 0")}));
    card.card.state.cv = 5;
    Row r;
    r.x = "100+2,100,0";
    r.colour = "None,S-Silver,1,100,100,0";
    card.draw(r, 1);
    Row known = r;
    known.type = "Tick";
    known.colour = "S-Gold,None,1,100,100,0";
    known.text = "R";
    card.draw(known, 2);
    const std::vector<vdtest::PageOp> ops = card.ops();
    EXPECT_EQ(card.card.log.lines(), (QStringList{"Card 5 Line 2 : Spot colour Silver not found",
                                                  "Card 5 Line 2 : Spot colour Silver not found"}));
    const std::vector<vdtest::PagePath> paths = vdtest::pagePaths(ops);
    ASSERT_EQ(paths.size(), 2u) << "only the two ticks in the known spot";
    EXPECT_EQ(paths[0].paint, "f*");
    EXPECT_EQ(vdtest::countOps(ops, "scn"), 2);
    EXPECT_EQ(vdtest::countOps(ops, "q"), vdtest::countOps(ops, "Q"));
}

TEST(LineRows, GradientAxisOnTheElementBox)
{
    const struct
    {
        const char *type, *align, *angle, *direction, *w, *h;
        std::array<double, 4> axis; // where the first stop walked lies, then the last
    } cases[] = {
        {"Line", "LB", "", "0", "20", "10", {100, 200, 120, 200}},
        {"Tick", "lb", "", "0", "20", "10", {100, 200, 120, 200}},
        {"Line", "CC", "30", "0", "20", "10", {93.84, 190.67, 111.16, 200.67}},
        {"Tick", "CC", "30", "0", "20", "10", {93.84, 190.67, 111.16, 200.67}},
        {"Line", "RT", "", "180", "20", "10", {80, 190, 100, 190}},
        {"Tick", "RT", "", "180", "20", "10", {80, 200, 100, 200}}, // along the top edge
        {"Tick", "CC", "", "90", "20", "10", {100, 195, 100, 205}},
        {"Tick", "LC", "", "90", "20", "10", {100, 195, 100, 205}},
        {"Line", "LB", "90", "0", "20", "10", {100, 200, 100, 220}},
        {"Line", "D", "", "0", "20", "10", {100, 200, 120, 200}}, // unknown: left, bottom
        {"Tick", "", "", "90", "20", "10", {100, 200, 100, 210}},
    };
    for (const auto& c : cases) {
        Card card;
        Row r;
        r.type = c.type;
        r.x = "100";
        r.y = "200";
        r.align = c.align;
        r.angle = c.angle;
        r.w = c.w;
        r.h = c.h;
        r.colour = gradientSpec(true, c.direction, cyanToYellow);
        card.draw(r);
        const vdtest::UsedResources res = vdtest::usedResources(card.done());
        const std::string what = std::string(c.type) + " " + c.align + " " + c.angle + " " + c.direction;
        ASSERT_EQ(res.shadings.size(), 1u) << what;
        ASSERT_EQ(res.shadings[0].coords.size(), 4u);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(res.shadings[0].coords[size_t(i)], c.axis[size_t(i)], 0.01) << what << " coord " << i;
        EXPECT_EQ(res.shadings[0].extend, (std::vector<bool>{false, false}));
        // No line or mark: only the clip.
        const std::vector<vdtest::PagePath> paths = card.paths();
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(paths[0].paint, "W n") << what;
    }
}

TEST(LineRows, RadialRingsOfLinesAndTicks)
{
    {
        // Line W 30 H 40: half the diagonal, no extends.
        Card card;
        Row r;
        r.w = "30";
        r.h = "40";
        r.align = "CC";
        r.colour = gradientSpec(false, "9",
                                {{QStringLiteral("0 0 0 1"), QStringLiteral("0")},
                                 {QStringLiteral("1 0 0 0"), QStringLiteral("1")}});
        card.draw(r);
        const vdtest::UsedResources res = vdtest::usedResources(card.done());
        ASSERT_EQ(res.shadings.size(), 1u);
        EXPECT_EQ(res.shadings[0].coords, (std::vector<double>{200, 300, 25, 200, 300, 0}));
        EXPECT_EQ(res.shadings[0].extend, (std::vector<bool>{false, false}));
        EXPECT_EQ(res.shadings[0].c0, (std::vector<double>{0, 0, 0, 1}));
        EXPECT_EQ(res.shadings[0].c1, (std::vector<double>{1, 0, 0, 0}));
    }
    {
        // Tick W 20, the row's factor 1.5 (the editor's 7 at run start plays
        // no part), three stops: 15 -> 7.5 -> 0, the first ring extended.
        Card card;
        Row r;
        r.type = "Tick";
        r.w = "20";
        r.h = "10";
        r.colour = gradientSpec(false, "1.5",
                                {{QStringLiteral("0 0 0 1"), QStringLiteral("0")},
                                 {QStringLiteral("0.5 0.5 0.5 0.5"), QStringLiteral("0.5")},
                                 {QStringLiteral("1 0 0 0"), QStringLiteral("1")}});
        card.draw(r);
        const vdtest::UsedResources res = vdtest::usedResources(card.done());
        ASSERT_EQ(res.shadings.size(), 2u);
        EXPECT_EQ(res.shadings[0].coords, (std::vector<double>{210, 305, 15, 210, 305, 7.5}));
        EXPECT_EQ(res.shadings[0].extend, (std::vector<bool>{true, true}));
        EXPECT_EQ(res.shadings[1].coords, (std::vector<double>{210, 305, 7.5, 210, 305, 0}));
        EXPECT_EQ(res.shadings[1].extend, (std::vector<bool>{false, false}));
    }
}

TEST(LineRows, GradientClipTransparencyAndOutline)
{
    for (const char* type : {"Line", "Tick"}) {
        const bool tick = QString(type) == "Tick";
        for (const char* stroke : {"None", "0 0 0 1"}) {
            Card card("mm");
            Row r;
            r.type = type;
            r.x = "10";
            r.y = "10";
            r.w = "30";
            r.h = "10";
            r.size = "12,3";
            r.colour = gradientSpec(true, "0", cyanToYellow, stroke, "50", true);
            card.draw(r);
            const std::vector<vdtest::PageOp> ops = card.ops();
            const std::vector<vdtest::PagePath> paths = vdtest::pagePaths(ops);
            const std::string what = std::string(type) + " " + stroke;
            ASSERT_EQ(paths.size(), 1u) << what;
            const bool outlined = !tick && QString(stroke) != "None";
            EXPECT_EQ(paths[0].paint, outlined ? "W B*" : "W n") << what;
            EXPECT_EQ(vdtest::countOps(ops, "K"), outlined ? 1 : 0) << what;
            // Radius 3 mm = 8.5 pt: the bottom edge starts that far in.
            bool edgeStart = false;
            for (const auto& p : paths[0].points)
                edgeStart =
                    edgeStart || (std::abs(p[0] - (28.35 + 8.5)) < 0.01 && std::abs(p[1] - 28.35) < 0.01);
            EXPECT_TRUE(edgeStart) << what;
            const vdtest::UsedResources res = vdtest::usedResources(card.done());
            ASSERT_EQ(res.gstates.size(), 1u) << what;
            EXPECT_EQ(res.gstates[0].ca, 0.5) << what;
            EXPECT_EQ(res.gstates[0].op.has_value(), tick) << what << ": only a tick's gradient overprints";
            size_t gs = 0, clip = 0;
            for (size_t i = 0; i < ops.size(); ++i) {
                if (ops[i].op == "gs")
                    gs = i;
                if (ops[i].op == "W")
                    clip = i;
            }
            EXPECT_EQ(gs < clip, tick) << what << ": a tick's state before the clip, a line's after";
        }
    }
    // A translucent gradient line without an outline colour shows the card
    // around the shading, not a box in the fill colour in force.
    Card card;
    Row r;
    r.x = "100";
    r.y = "100";
    r.w = "100";
    r.h = "40";
    r.colour = gradientSpec(true, "0",
                            {{QStringLiteral("1 0 0 0"), QStringLiteral("0.25")},
                             {QStringLiteral("0 0 1 0"), QStringLiteral("0.75")}},
                            "None", "50");
    card.draw(r);
    const QImage img = pdffix::render(card.done(), 1, 72);
    EXPECT_TRUE(white(at(img, 190, 120))) << "beyond the shading's end";
    EXPECT_FALSE(white(at(img, 130, 120))) << "the shading itself";
    EXPECT_FALSE(dark(at(img, 130, 120)));
    EXPECT_TRUE(pdffix::qpdfCheck(card.done()));
    EXPECT_TRUE(pdffix::renderErrors(card.done()).isEmpty());
}

TEST(LineRows, ShortGradientStylesAreLoggedAndSkipped)
{
    // A line reads items up to 9, a tick up to 10.
    QStringList items = gradientSpec(true, "0", cyanToYellow).split('%');
    const QString ten = QStringList(items.mid(0, 10)).join('%');
    const struct
    {
        const char* type;
        QString colour;
        bool drawn;
    } cases[] = {
        {"Line", ten, true},
        {"Tick", ten, false},
        {"Line", QStringList(items.mid(0, 9)).join('%'), false},
        {"Line", "Linear", false},
        {"Tick", "linear@1%radial@0", false},
    };
    for (const auto& c : cases) {
        Card card;
        Row r;
        r.type = c.type;
        r.colour = c.colour;
        card.draw(r);
        const std::vector<vdtest::PageOp> ops = card.ops();
        EXPECT_EQ(vdtest::pagePaths(ops).size(), c.drawn ? 1u : 0u)
            << c.type << " " << c.colour.toStdString();
        EXPECT_EQ(card.card.log.lines(),
                  c.drawn ? QStringList() : QStringList{"Card 1 Line 1 : Invalid gradient"})
            << c.type;
        EXPECT_EQ(vdtest::countOps(ops, "q"), vdtest::countOps(ops, "Q"));
    }
}

TEST(LineRows, StandardTableDrawsBothTypes)
{
    const run::ElementWriters table = run::ElementWriters::standard();
    for (const char* type : {"Line", "Tick", "H_Tick"}) {
        Card card;
        Row r;
        r.type = type;
        card.card.draw([&table](run::WriterContext& ctx) { EXPECT_TRUE(table.dispatch(ctx)); }, r.cells());
        EXPECT_EQ(card.paths().size(), 1u) << type;
        EXPECT_TRUE(card.card.log.lines().isEmpty()) << type;
    }
}
