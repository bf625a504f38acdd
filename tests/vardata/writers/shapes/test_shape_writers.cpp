// "Rectangle" and "Circle" rows drawn on a card and read back: placements and
// paths with QPDF, states and shadings from the page's resources, gradients
// as Poppler renders them.
#include "../shared/CardKit.h"
#include "../shared/PageResources.h"
#include "vardata/elements/SpotFile.h"
#include "vardata/writers/shapes/ShapeWriters.h"
#include "vardata/writers/shared/ElementBox.h"

#include <gtest/gtest.h>

#include <QColor>

using namespace vardata;
using namespace vardata::writers;

namespace {

struct Row
{
    QString type = QStringLiteral("Rectangle");
    QString x = QStringLiteral("200"), y = QStringLiteral("300"), align, angle;
    QString w = QStringLiteral("100"), h = QStringLiteral("50");
    QString text, font, size;
    QString colour = QStringLiteral("0 0 0 1,None,1,100,100,0");

    QStringList cells() const { return {type, x, y, align, angle, w, h, text, font, size, colour}; }
};

void shape(run::WriterContext& ctx)
{
    if (ctx.type().compare(QLatin1String("Circle"), Qt::CaseInsensitive) == 0)
        write_var_circle(ctx);
    else
        write_var_rect(ctx);
}

// A card of 400 x 500 points with shape rows drawn on it.
struct Card : vdtest::DrawnCard
{
    explicit Card(const char* unit = "pt", TextTable gbox = {}, QList<elements::SpotColour> spots = {})
        : DrawnCard(shape, vdtest::settingsIn(unit, std::move(gbox)), std::move(spots))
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
const auto at = [](const QImage& img, double x, double y) { return vdtest::pagePixel(img, x, y); };

// Process inks as the renderer shows them (it converts CMYK with profiles,
// so only the ink that dominates is compared).
enum class Ink { Cyan, Magenta, Yellow, White, Other };
Ink ink(const QColor& c)
{
    const int r = c.red(), g = c.green(), b = c.blue();
    if (r > 235 && g > 235 && b > 235)
        return Ink::White;
    if (r < 90 && g > 120 && b > 180)
        return Ink::Cyan;
    if (g < 90 && r > 180 && b > 90)
        return Ink::Magenta;
    if (b < 90 && r > 200 && g > 200)
        return Ink::Yellow;
    return Ink::Other;
}

} // namespace

TEST(ShapeRows, EachRepetitionIsItsOwnStateAtItsAnchor)
{
    const struct
    {
        const char* x;
        std::vector<double> lefts;
    } cases[] = {
        {"20+3,5,0", {56.69, 70.86, 85.03}},
        {"20+2.9", {56.69, 56.69}},
        {"20+0", {}},
        {"20+-1", {}},
    };
    for (const auto& c : cases) {
        Card card("mm");
        Row r;
        r.x = c.x;
        r.y = "10";
        r.w = "10";
        r.h = "5";
        card.draw(r);
        const std::vector<vdtest::PageOp> ops = card.ops();
        const std::vector<vdtest::PagePath> paths = vdtest::pagePaths(ops);
        ASSERT_EQ(paths.size(), c.lefts.size()) << c.x;
        EXPECT_EQ(vdtest::countOps(ops, "q"), int(c.lefts.size())) << c.x;
        EXPECT_EQ(vdtest::countOps(ops, "Q"), int(c.lefts.size())) << c.x;
        for (size_t k = 0; k < paths.size(); ++k) {
            expectBox(paths[k].box(), {c.lefts[k], 28.35, c.lefts[k] + 28.35, 28.35 + 14.17},
                      std::string(c.x) + " copy " + std::to_string(k));
            EXPECT_EQ(paths[k].depth, 1);
        }
    }
    // "+2": two circles on the same spot, centred on the middle of the card.
    Card card("mm");
    Row r;
    r.type = "Circle";
    r.x = "+2";
    r.y = "";
    r.w = "10";
    r.h = "10";
    card.draw(r);
    const std::vector<vdtest::PagePath> paths = card.paths();
    ASSERT_EQ(paths.size(), 2u);
    for (const vdtest::PagePath& p : paths)
        expectBox(p.box(), {200 - 14.175, 250 - 14.175, 200 + 14.175, 250 + 14.175}, "+2");
}

TEST(ShapeRows, RowTextWidensTheBoxInItsFontAndIsNeverDrawn)
{
    EXPECT_EQ(rowTextStyle("Normal"), 1280u);
    EXPECT_EQ(rowTextStyle("bold"), 734003200u);
    EXPECT_EQ(rowTextStyle("ITALIC"), 1u);
    EXPECT_EQ(rowTextStyle("Bold Italic"), 0u);
    EXPECT_EQ(rowTextStyle("Oblique"), 0u);
    EXPECT_EQ(rowTextStyle(""), 0u);

    PdfEngine measure;
    measure.SetFont("Helvetica", 734003200, 12, true, 39);
    const double abc = measure.GetTextWidth("ABC");
    ASSERT_GT(abc, 10);
    for (const char* text : {"ABC", "@@upper{abc}"}) {
        Card card("mm");
        Row r;
        r.x = "10";
        r.y = "10";
        r.w = "10";
        r.h = "5";
        r.text = text;
        r.font = "Helvetica*bold";
        r.size = "12,2";
        card.draw(r);
        EXPECT_NEAR(card.card.engine.GetTextWidth("ABC"), abc, 1e-9) << "the row's font stays current";
        const std::vector<vdtest::PageOp> ops = card.ops();
        EXPECT_EQ(vdtest::countOps(ops, "BT"), 0) << text;
        const std::vector<vdtest::PagePath> paths = vdtest::pagePaths(ops);
        ASSERT_EQ(paths.size(), 1u);
        expectBox(paths[0].box(), {28.35, 28.35, 28.35 + 28.35 + abc, 28.35 + 14.17}, text);
    }
    // An empty text sets no font even with a font given.
    Card card("mm");
    Row r;
    r.font = "Courier*Bold";
    r.size = "30";
    card.draw(r);
    EXPECT_EQ(card.card.engine.GetTextWidth("ABC"), 0);
}

TEST(ShapeRows, AlignmentPinsTheBoxOfEachShapeToTheAnchor)
{
    // Anchor (200, 300), W 100, H 50: the page box of the drawn outline.
    const struct
    {
        const char *type, *align, *angle;
        std::array<double, 4> box;
    } cases[] = {
        {"Rectangle", "", "", {200, 300, 300, 350}},
        {"Rectangle", "LB", "", {200, 300, 300, 350}},
        {"Rectangle", "RT", "", {100, 250, 200, 300}},
        {"Rectangle", "rt", "", {100, 250, 200, 300}},
        {"Rectangle", "C", "", {150, 300, 250, 350}}, // centred across, bottom on the anchor
        {"Rectangle", "CC", "", {150, 275, 250, 325}},
        {"Rectangle", "LBX", "", {200, 300, 300, 350}},
        {"Rectangle", "XT", "", {200, 250, 300, 300}},
        {"Rectangle", "LB", "90", {150, 300, 200, 400}}, // turned about the anchor
        {"Rectangle", "CC", "abc", {150, 275, 250, 325}},
        {"Circle", "", "", {150, 275, 250, 325}},
        {"Circle", "CC", "", {150, 275, 250, 325}},
        {"Circle", "RT", "", {100, 250, 200, 300}},
        {"Circle", "C", "", {150, 275, 250, 325}},
        {"Circle", "LB", "", {200, 300, 300, 350}},
        {"Circle", "LBX", "", {200, 275, 300, 325}}, // rest "BX": no height shift
        {"Circle", "XX", "", {150, 275, 250, 325}},
    };
    for (const auto& c : cases) {
        Card card;
        Row r;
        r.type = c.type;
        r.align = c.align;
        r.angle = c.angle;
        card.draw(r);
        const std::vector<vdtest::PagePath> paths = card.paths();
        ASSERT_EQ(paths.size(), 1u);
        expectBox(paths[0].box(), c.box, std::string(c.type) + " " + c.align + " " + c.angle);
    }
}

TEST(ShapeRows, PlainPaintFollowsTheNoneFieldsAndTheStateFieldsEveryRepetition)
{
    const struct
    {
        const char *colour, *paint;
    } modes[] = {
        {"0 0 0 1,None,1,100,100,0", "f*"},
        {"None,0 0 0 1,1,100,100,0", "S"},
        {"0 0 0 1,1 0 0 0,1,100,100,0", "B*"},
        {",,1,100,100,0", "B*"}, // empty fields are colours (no ink), not "None"
        {"NONE,none,1,100,100,0", ""},
    };
    for (const char* type : {"Rectangle", "Circle"}) {
        for (const auto& m : modes) {
            Card card;
            Row r;
            r.type = type;
            r.x = "100+2,100,0";
            r.colour = m.colour;
            card.draw(r);
            const std::vector<vdtest::PagePath> paths = card.paths();
            ASSERT_EQ(paths.size(), m.paint[0] ? 2u : 0u) << type << " " << m.colour;
            for (const vdtest::PagePath& p : paths)
                EXPECT_EQ(p.paint, m.paint) << type << " " << m.colour;
            EXPECT_EQ(vdtest::usedResources(card.done()).gstates.size(), 2u)
                << type << " " << m.colour << ": one ExtGState per repetition, painted or not";
        }
    }

    const struct
    {
        const char* overprint;
        bool on;
    } overprints[] = {{"1", true}, {"0", false}, {"", false}, {"yes", false}, {"1.0", false}, {" 1", false}};
    for (const auto& o : overprints) {
        Card card;
        Row r;
        r.colour = QStringLiteral("0 0 0 1,1 0 0 0,.25,100,50,") + o.overprint;
        card.draw(r);
        const std::vector<vdtest::PageOp> ops = card.ops();
        const std::vector<vdtest::PageOp> widths = vdtest::opsOf(ops, "w");
        ASSERT_EQ(widths.size(), 1u);
        EXPECT_DOUBLE_EQ(widths[0].args[0], 0.25);
        const vdtest::UsedResources res = vdtest::usedResources(card.done());
        ASSERT_EQ(res.gstates.size(), 1u);
        const vdtest::UsedGState& g = res.gstates[0];
        EXPECT_EQ(g.ca, 1.0);
        EXPECT_EQ(g.CA, 0.5);
        EXPECT_EQ(g.op.value_or(false), o.on) << o.overprint;
        EXPECT_EQ(g.OP.value_or(false), o.on) << o.overprint;
        EXPECT_EQ(g.OPM.value_or(0), o.on ? 1 : 0) << o.overprint;
    }
}

TEST(ShapeRows, SpotColoursAndTheCornerRadius)
{
    Card card("mm", {}, elements::parseSpotLines({QStringLiteral("Brand Red|1-0 1 0.8 0.1")}));
    card.card.state.cv = 4;
    Row r;
    r.x = "10";
    r.y = "10";
    r.w = "50";
    r.h = "30";
    r.size = "12,5";
    r.colour = "s-Brand Red,S-Gold,1,100,100,0";
    card.draw(r);
    const std::vector<vdtest::PageOp> ops = card.ops();
    const std::vector<vdtest::PageOp> cs = vdtest::opsOf(ops, "cs");
    ASSERT_EQ(cs.size(), 1u);
    const std::vector<vdtest::PageOp> scn = vdtest::opsOf(ops, "scn");
    ASSERT_EQ(scn.size(), 1u);
    EXPECT_EQ(scn[0].args, std::vector<double>{1});
    EXPECT_EQ(vdtest::countOps(ops, "CS"), 0) << "an unknown spot sets no outline colour";
    EXPECT_EQ(card.card.log.lines(), QStringList{"Card 4 Line 1 : Spot colour Gold not found"});
    // Still painted: filled in the spot and outlined in the colour in force.
    const std::vector<vdtest::PagePath> paths = vdtest::pagePaths(ops);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].paint, "B*");
    // Radius 5 mm = 14.17 pt: the bottom edge starts that far from the
    // corner, which the outline does not reach.
    bool edgeStart = false, corner = false;
    for (const auto& p : paths[0].points) {
        edgeStart = edgeStart || (std::abs(p[0] - 42.52) < 0.001 && std::abs(p[1] - 28.35) < 0.001);
        corner = corner || (std::abs(p[0] - 28.35) < 0.001 && std::abs(p[1] - 28.35) < 0.001);
    }
    EXPECT_TRUE(edgeStart);
    EXPECT_FALSE(corner);
    EXPECT_TRUE(pdffix::qpdfCheck(card.done()));
}

TEST(ShapeRows, LinearAxisFollowsAlignmentAngleAndDirection)
{
    // Anchor (200, 300), W 100, H 50; stops at 0 and 1, so the one segment
    // is the whole axis.
    const struct
    {
        const char *align, *angle, *direction;
        std::array<double, 4> axis;
    } cases[] = {
        {"LB", "", "0", {200, 300, 300, 300}},   {"RT", "", "0", {100, 250, 200, 250}},
        {"CC", "", "0", {150, 275, 250, 275}},   {"cc", "", "0", {150, 275, 250, 275}},
        {"CC", "90", "0", {225, 250, 225, 350}}, {"LB", "30", "0", {200, 300, 286.6, 350}},
        {"CC", "", "90", {200, 275, 200, 325}},  {"LC", "", "90", {200, 275, 200, 325}},
        {"RC", "", "90", {200, 275, 200, 325}},  {"LC", "90", "90", {225, 300, 175, 300}},
        {"CC", "", "270", {200, 325, 200, 275}}, // reversed walk: last stop at the start
        {"CC", "", "180", {250, 275, 150, 275}},
    };
    for (const auto& c : cases) {
        Card card;
        Row r;
        r.align = c.align;
        r.angle = c.angle;
        r.colour = gradientSpec(true, c.direction, cyanToYellow);
        card.draw(r);
        const vdtest::UsedResources res = vdtest::usedResources(card.done());
        ASSERT_EQ(res.shadings.size(), 1u) << c.align << " " << c.direction;
        const vdtest::UsedShading& s = res.shadings[0];
        EXPECT_EQ(s.type, 2);
        EXPECT_EQ(s.extend, (std::vector<bool>{false, false}));
        const bool reversed = QString(c.direction) == "180" || QString(c.direction) == "270";
        const std::array<double, 4> e =
            reversed ? std::array<double, 4>{c.axis[2], c.axis[3], c.axis[0], c.axis[1]} : c.axis;
        ASSERT_EQ(s.coords.size(), 4u);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(s.coords[size_t(i)], e[size_t(i)], 0.01)
                << c.align << " " << c.angle << " " << c.direction << " coord " << i;
    }
    // Directions other than the four texts make no segment; the clip is still made.
    for (const char* direction : {"45", "90.0", " 90", ""}) {
        Card card;
        Row r;
        r.colour = gradientSpec(true, direction, cyanToYellow);
        card.draw(r);
        EXPECT_TRUE(vdtest::usedResources(card.done()).shadings.empty()) << direction;
        const std::vector<vdtest::PagePath> paths = card.paths();
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(paths[0].paint, "W n");
    }
}

TEST(ShapeRows, LinearGradientsAsRendered)
{
    {
        // "LB", "0": the first stop on the left edge, the last on the right.
        Card card;
        Row r;
        r.colour = gradientSpec(true, "0", cyanToYellow);
        card.draw(r);
        const QImage img = pdffix::render(card.done(), 1, 72);
        EXPECT_EQ(ink(at(img, 202, 325)), Ink::Cyan) << "left edge";
        EXPECT_EQ(ink(at(img, 298, 325)), Ink::Yellow) << "right edge";
        EXPECT_EQ(ink(at(img, 196, 325)), Ink::White) << "nothing outside the box";
        EXPECT_EQ(ink(at(img, 250, 347)), Ink::Other) << "halfway a mix";
        EXPECT_TRUE(pdffix::qpdfCheck(card.done()));
        EXPECT_TRUE(pdffix::renderErrors(card.done()).isEmpty());
    }
    {
        // "CC", direction "90": bottom to top.
        Card card;
        Row r;
        r.align = "CC";
        r.colour = gradientSpec(true, "90", cyanToYellow);
        card.draw(r);
        const QImage img = pdffix::render(card.done(), 1, 72);
        EXPECT_EQ(ink(at(img, 200, 277)), Ink::Cyan) << "bottom";
        EXPECT_EQ(ink(at(img, 200, 323)), Ink::Yellow) << "top";
    }
    {
        // "180" takes the row's own stops, reversed: C at the left edge, even
        // when the gradient editor held other stops when the run started.
        const QList<gradient::Stop> abc{{QStringLiteral("1 0 0 0"), QStringLiteral("0")},
                                        {QStringLiteral("0 1 0 0"), QStringLiteral("0.25")},
                                        {QStringLiteral("0 0 1 0"), QStringLiteral("1")}};
        Card card("pt", TextTable{{QStringLiteral("0 0 0 1"), QStringLiteral("0")},
                                  {QStringLiteral("0 0 0 0.5"), QStringLiteral("1")}});
        Row r;
        r.colour = gradientSpec(true, "180", abc);
        card.draw(r);
        const vdtest::UsedResources res = vdtest::usedResources(card.done());
        ASSERT_EQ(res.shadings.size(), 2u);
        EXPECT_EQ(res.shadings[0].c0, (std::vector<double>{0, 0, 1, 0}));
        EXPECT_EQ(res.shadings[0].c1, (std::vector<double>{0, 1, 0, 0}));
        EXPECT_NEAR(res.shadings[0].coords[2], 275, 0.01);
        EXPECT_EQ(res.shadings[1].c1, (std::vector<double>{1, 0, 0, 0}));
        const QImage img = pdffix::render(card.done(), 1, 72);
        EXPECT_EQ(ink(at(img, 202, 325)), Ink::Yellow) << "C at the left edge";
        EXPECT_EQ(ink(at(img, 275, 325)), Ink::Magenta) << "B three quarters along";
        EXPECT_EQ(ink(at(img, 298, 325)), Ink::Cyan) << "A at the right edge";
    }
}

TEST(ShapeRows, RadialRingsTakeTheRowsOwnFactor)
{
    {
        Card card;
        Row r;
        r.colour = gradientSpec(false, "1.02",
                                {{QStringLiteral("0 0 0 0"), QStringLiteral("0.00")},
                                 {QStringLiteral("0 0 0 1"), QStringLiteral("1")}});
        card.draw(r);
        const vdtest::UsedResources res = vdtest::usedResources(card.done());
        ASSERT_EQ(res.shadings.size(), 1u);
        EXPECT_EQ(res.shadings[0].type, 3);
        EXPECT_EQ(res.shadings[0].coords, (std::vector<double>{250, 325, 51, 250, 325, 0}));
        EXPECT_EQ(res.shadings[0].extend, (std::vector<bool>{true, true}));
        EXPECT_EQ(res.shadings[0].c1, (std::vector<double>{0, 0, 0, 1}));
    }
    {
        Card card;
        Row r;
        r.type = "Circle";
        r.align = "CC";
        r.colour = gradientSpec(false, "1.02",
                                {{QStringLiteral("0 0 0 0"), QStringLiteral("0.00")},
                                 {QStringLiteral("0.5 0.3 0.2 0.1"), QStringLiteral("0.50")},
                                 {QStringLiteral("0 0 0 1"), QStringLiteral("1")}});
        card.draw(r);
        const vdtest::UsedResources res = vdtest::usedResources(card.done());
        ASSERT_EQ(res.shadings.size(), 2u);
        EXPECT_EQ(res.shadings[0].coords, (std::vector<double>{200, 300, 51, 200, 300, 25.5}));
        EXPECT_EQ(res.shadings[0].extend, (std::vector<bool>{true, true}));
        EXPECT_EQ(res.shadings[1].coords, (std::vector<double>{200, 300, 25.5, 200, 300, 0}));
        EXPECT_EQ(res.shadings[1].extend, (std::vector<bool>{false, false}));
        // 0.5 0.3 0.2 0.1 packs to 127 76 51 25.
        ASSERT_EQ(res.shadings[0].c1.size(), 4u);
        EXPECT_NEAR(res.shadings[0].c1[0], 127 / 255.0, 1e-3);
        EXPECT_NEAR(res.shadings[0].c1[3], 25 / 255.0, 1e-3);
    }
    {
        // Two rows of one run with factors 1 and 2 (the editor's field at run
        // start plays no part); an empty factor is 1.
        RunSettingsValues v = vdtest::values();
        v.pref_unit = "pt";
        v.m_ang_rad = "3";
        vdtest::WriterCard wc{RunSettings(std::move(v))};
        wc.open(400, 500);
        for (const char* factor : {"1", "2", "", "abc"}) {
            Row r;
            r.colour = gradientSpec(false, factor, cyanToYellow);
            wc.draw(shape, r.cells());
        }
        const vdtest::UsedResources res = vdtest::usedResources(wc.close());
        ASSERT_EQ(res.shadings.size(), 4u);
        EXPECT_EQ(res.shadings[0].coords[2], 50);
        EXPECT_EQ(res.shadings[1].coords[2], 100);
        EXPECT_EQ(res.shadings[2].coords[2], 50);
        EXPECT_EQ(res.shadings[3].coords[2], 50);
    }
}

TEST(ShapeRows, GradientLiesInsideTheDrawnShapeForEveryCode)
{
    // Codes neither axis table knows take the placement's own reading, on
    // every repetition.
    const struct
    {
        const char *type, *align;
    } cases[] = {{"Rectangle", "XX"}, {"Rectangle", ""}, {"Rectangle", "RX"}, {"Circle", "XX"},
                 {"Circle", "L"},     {"Circle", "LBX"}, {"Rectangle", "CC"}};
    for (const auto& c : cases) {
        for (bool linear : {true, false}) {
            Card card;
            Row r;
            r.type = c.type;
            r.align = c.align;
            r.x = "100+2,150,0";
            r.colour = gradientSpec(linear, linear ? "0" : "1", cyanToYellow);
            card.draw(r);
            const std::vector<vdtest::PagePath> clips = card.paths();
            const vdtest::UsedResources res = vdtest::usedResources(card.done());
            ASSERT_EQ(clips.size(), 2u);
            ASSERT_EQ(res.shadings.size(), 2u);
            for (size_t k = 0; k < 2; ++k) {
                const std::array<double, 4> b = clips[k].box();
                const std::vector<double>& s = res.shadings[k].coords;
                const std::string what =
                    std::string(c.type) + " " + c.align + (linear ? " linear" : " radial");
                if (linear) {
                    // Along the bottom edge from the left end to the right end.
                    EXPECT_NEAR(s[0], b[0], 0.01) << what;
                    EXPECT_NEAR(s[1], b[1], 0.01) << what;
                    EXPECT_NEAR(s[2], b[2], 0.01) << what;
                } else {
                    EXPECT_NEAR(s[0], (b[0] + b[2]) / 2, 0.01) << what;
                    EXPECT_NEAR(s[1], (b[1] + b[3]) / 2, 0.01) << what;
                }
            }
        }
    }
}

TEST(ShapeRows, GradientStateOutlineAndShortStyles)
{
    for (const char* type : {"Rectangle", "Circle"}) {
        // Overprint and opacity of items 8 to 10, set before the clip, for the
        // circle as for the rectangle.
        Card card;
        Row r;
        r.type = type;
        r.colour = gradientSpec(true, "0", cyanToYellow, "0 0 0 1", "50", true) + ",None,1,100,100,0";
        card.draw(r);
        const std::vector<vdtest::PageOp> ops = card.ops();
        const vdtest::UsedResources res = vdtest::usedResources(card.done());
        ASSERT_EQ(res.gstates.size(), 1u) << type;
        EXPECT_EQ(res.gstates[0].ca, 0.5) << type;
        EXPECT_EQ(res.gstates[0].op, true) << type;
        EXPECT_EQ(res.gstates[0].OP, true) << type;
        EXPECT_EQ(res.gstates[0].OPM, 1) << type;
        size_t gs = 0, clip = 0;
        for (size_t i = 0; i < ops.size(); ++i) {
            if (ops[i].op == "gs")
                gs = i;
            if (ops[i].op == "W")
                clip = i;
        }
        EXPECT_LT(gs, clip) << type;
        // The outline colour strokes the outline as it becomes the clip.
        const std::vector<vdtest::PagePath> paths = vdtest::pagePaths(ops);
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(paths[0].paint, "W B*") << type;
        const std::vector<vdtest::PageOp> k = vdtest::opsOf(ops, "K");
        ASSERT_EQ(k.size(), 1u);
        EXPECT_EQ(k[0].args, (std::vector<double>{0, 0, 0, 1}));
        EXPECT_EQ(vdtest::countOps(ops, "sh"), 1);
    }
    // Fewer than eleven items: logged for each repetition, which is skipped.
    Card card;
    card.card.state.cv = 2;
    Row r;
    r.x = "100+2,100,0";
    r.colour = "linear@1%radial@0%ang_menu@0%ang_rad@0%gradient_box@1 0 0 0*0$0 0 1 0*1";
    card.draw(r, 3);
    const std::vector<vdtest::PageOp> ops = card.ops();
    EXPECT_TRUE(vdtest::pagePaths(ops).empty());
    EXPECT_EQ(vdtest::countOps(ops, "q"), vdtest::countOps(ops, "Q"));
    EXPECT_EQ(card.card.log.lines(),
              (QStringList{"Card 2 Line 4 : Invalid gradient", "Card 2 Line 4 : Invalid gradient"}));
    EXPECT_TRUE(pdffix::qpdfCheck(card.done()));
}

TEST(ShapeRows, StandardTableDrawsBothTypes)
{
    const run::ElementWriters table = run::ElementWriters::standard();
    for (const char* type : {"Rectangle", "Circle", "H_Circle"}) {
        vdtest::WriterCard wc{vdtest::settingsIn("pt")};
        wc.open(400, 500);
        Row r;
        r.type = type;
        wc.draw([&table](run::WriterContext& ctx) { EXPECT_TRUE(table.dispatch(ctx)); }, r.cells());
        const QString file = wc.close();
        EXPECT_EQ(vdtest::pagePaths(vdtest::pageOps(pdffix::pageContent(file, 1))).size(), 1u) << type;
        EXPECT_TRUE(wc.log.lines().isEmpty()) << type;
    }
}
