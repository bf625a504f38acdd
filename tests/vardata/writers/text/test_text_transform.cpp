// "Text Transform" rows: lines drawn through the row matrix (tilt, skew,
// height) on their line origin, read back as text axes and pixels.
#include "PdfFixtures.h"
#include "TextRowFixture.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/writers/text/TextWriters.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace vardata;
using namespace vardata::writers;
using vdtest::TextCells;
using vdtest::ptValues;
using vdtest::widthAt;

namespace {

TextCells transformRow(const QString& six, const QString& align = QStringLiteral("LB"))
{
    TextCells c;
    c.type = "Text Transform";
    c.x = "100";
    c.y = "100";
    c.align = align;
    c.six = six;
    c.text = "HHHH";
    c.size = "40";
    return c;
}

// Rows of the 72 dpi picture (page y) that hold a dark pixel.
std::pair<int, int> inkRows(const QImage& img)
{
    int lo = 1 << 20, hi = -1;
    for (int r = 0; r < img.height(); ++r)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, r)) < 128) {
                const int y = img.height() - 1 - r;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
    return {lo, hi};
}

} // namespace

TEST(TextTransform, TheMatrixTiltsSlantsAndScalesEachLineOnItsOrigin)
{
    const double W = widthAt("HHHH", 40);
    const struct
    {
        const char* six;
        const char* align;
        double x, y, ux, uy, vx, vy;
    } cases[] = {
        {"0,0,1", "LB", 100, 100, 1, 0, 0, 1},
        {"0,0,-1", "LB", 100, 100, 1, 0, 0, -1},
        {"0.2,0,1", "LB", 100, 100, 1, 0.2, 0, 1},
        {"0.2,0,1", "RB", 100 - W, 100, 1, 0.2, 0, 1}, // ends 0.2 W above the anchor
        {"0,0.3,2", "CT", 100 - W / 2, 100, 1, 0, 0.3, 2},
    };
    for (const auto& k : cases) {
        vdtest::MmCard card(ptValues());
        const auto shows = vdtest::textShows(card.one(write_var_text_transform, transformRow(k.six, k.align)));
        ASSERT_EQ(shows.size(), 1u) << k.six;
        const auto& s = shows[0];
        EXPECT_NEAR(s.x, k.x, 0.01) << k.six << k.align;
        EXPECT_NEAR(s.y, k.y, 0.01) << k.six << k.align;
        EXPECT_NEAR(s.ux, k.ux, 1e-4) << k.six;
        EXPECT_NEAR(s.uy, k.uy, 1e-4) << k.six;
        EXPECT_NEAR(s.vx, k.vx, 1e-4) << k.six;
        EXPECT_NEAR(s.vy, k.vy, 1e-4) << k.six;
        if (QString(k.align) == "RB") {
            EXPECT_NEAR(s.y + W * s.uy, 100 + 0.2 * W, 0.01);
        }
    }
}

TEST(TextTransform, ANegativeHeightHangsTheGlyphsBelowTheBaseline)
{
    vdtest::MmCard up(ptValues()), down(ptValues());
    const auto [upLo, upHi] = inkRows(pdffix::render(up.one(write_var_text_transform, transformRow("0,0,1")), 1, 72));
    const auto [lo, hi] = inkRows(pdffix::render(down.one(write_var_text_transform, transformRow("0,0,-1")), 1, 72));
    EXPECT_GE(upLo, 99);
    EXPECT_GT(upHi, 120);
    EXPECT_LE(hi, 100);
    EXPECT_LT(lo, 80);
}

TEST(TextTransform, AHeightOfZeroIsLoggedAndNothingDrawn)
{
    for (const char* six : {"0.2,0,0", "", "word"}) {
        vdtest::MmCard card(ptValues());
        card.state.cv = 2;
        card.open();
        card.draw(write_var_text_transform, transformRow(six).cells(), 3);
        const QString out = card.close();
        EXPECT_TRUE(vdtest::textShows(out).empty()) << six;
        EXPECT_EQ(card.log.lines(), QStringList{"Card 2 Line 4 : Text Transform height is 0"}) << six;
    }
}

TEST(TextTransform, LinesAreOneLeadingApartAndTheMarkerDropsEmptyLines)
{
    vdtest::MmCard card(ptValues());
    card.substitution.vars.insert("a", "Alpha");
    card.substitution.vars.insert("b", "");
    card.substitution.vars.insert("c", "Gamma");
    TextCells c = transformRow("0,0,1", "CB");
    c.size = "10";
    c.text = "-|[a]|[b]|[c]";
    std::vector<double> ys;
    for (const auto& s : vdtest::textShows(card.one(write_var_text_transform, c)))
        ys.push_back(s.y);
    EXPECT_EQ(ys, (std::vector<double>{100, 88, 76})) << "\"-\", Alpha, Gamma; no vertical offset";

    vdtest::MmCard kept(ptValues());
    kept.substitution.vars = card.substitution.vars;
    c.text = "[a]|[b]|[c]";
    ys.clear();
    for (const auto& s : vdtest::textShows(kept.one(write_var_text_transform, c)))
        ys.push_back(s.y);
    EXPECT_EQ(ys, (std::vector<double>{100, 76})) << "without the marker the empty line keeps its place";
}

TEST(TextTransform, EveryPathDrawsThroughTheMatrix)
{
    const QString gradient =
        "linear@1%radial@0%ang_menu@0%ang_rad@0%gradient_box@0 0 0 1*0$1 0 0 0*1%text_col@Gradient%"
        "stroke_col@None%stroke_width@0%fill_opacity@100%stroke_opacity@100%over_print@0";
    for (const QString& colour : {QStringLiteral("0 0 0 1,None,0,100,100,0"), QStringLiteral("Random,None,0,100,100,0"), gradient}) {
        vdtest::MmCard card(ptValues());
        TextCells c = transformRow("0.5,0,1");
        c.text = "AB~$fs20~C";
        c.colour = colour;
        const auto shows = vdtest::textShows(card.one(write_var_text_transform, c));
        ASSERT_FALSE(shows.empty()) << colour.toStdString();
        for (const auto& s : shows)
            EXPECT_NEAR(s.uy, 0.5, 1e-4) << colour.toStdString();
        // The run path writes the code's run at 20 points as written; the
        // other paths write the code as characters.
        const bool runs = colour.startsWith("0 0 0 1");
        EXPECT_EQ(shows.size(), runs ? 2u : 10u) << colour.toStdString();
        if (runs) {
            EXPECT_EQ(shows[1].size, 20);
        }
    }
}
