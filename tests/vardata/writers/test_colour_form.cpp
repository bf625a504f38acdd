// The colour forms of a colour cell, set on the engine and read back from the
// page's content.
#include "PdfFixtures.h"
#include "WriterFixture.h"
#include "vardata/elements/SpotFile.h"
#include "vardata/writers/shared/ColourForm.h"

#include <gtest/gtest.h>

using namespace vardata;
using namespace vardata::writers;

namespace {

// Sets both colours of `cell` and paints a square, so the colours reach the
// content; the page's content stream.
QByteArray painted(const QString& cell, vdtest::ScriptedRandom& random, vdtest::WriterCard& card)
{
    card.open();
    card.draw(
        [&random](run::WriterContext& ctx) {
            applyColours(ctx, random);
            ctx.engine.Rectangle(10, 10, 50, 50, 5);
        },
        {QStringLiteral("Rectangle"), {}, {}, {}, {}, {}, {}, {}, {}, {}, cell});
    return pdffix::pageContent(card.close(), 1);
}

} // namespace

TEST(ColourForm, FieldsAreReadAsWrittenAndProcessColoursPieceByPiece)
{
    EXPECT_EQ(colourField("0 0 0 1,None,.25", Paint::Fill), "0 0 0 1");
    EXPECT_EQ(colourField("0 0 0 1,None,.25", Paint::Stroke), "None");
    EXPECT_EQ(colourField("", Paint::Stroke), "");
    EXPECT_TRUE(isNoColour("NONE"));
    EXPECT_FALSE(isNoColour(" None"));
    const struct
    {
        const char* text;
        double cmyk[4];
    } cases[] = {
        {"0 1 .5 0", {0, 1, 0.5, 0}},
        {"0  1 0.8 0.1", {0, 0, 1, 0.8}}, // a double blank is an empty piece
        {"1", {1, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"0.2 x 3 4 5", {0.2, 0, 3, 4}}, // no clamping, fifth piece ignored
        {"1\t1 1 1", {1, 1, 1, 0}},      // a tab does not cut
    };
    for (const auto& c : cases) {
        double v[4];
        processColour(c.text, v);
        for (int k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ(v[k], c.cmyk[k]) << c.text << " piece " << k;
    }
}

TEST(ColourForm, ProcessRandomAndNoneReachTheEngineFillFirst)
{
    {
        vdtest::WriterCard card;
        vdtest::ScriptedRandom random;
        const QByteArray c = painted("0 1 .5 0,None,.25,100,100,0", random, card);
        EXPECT_TRUE(c.contains("0 1 0.5 0 k")) << c.constData();
        EXPECT_FALSE(c.contains(" K")) << c.constData();
        EXPECT_EQ(random.drawn, 0);
    }
    {
        // Random fill, then random outline: C, M, Y from 0..10, K from 0..3.
        vdtest::WriterCard card;
        vdtest::ScriptedRandom random;
        random.wholes = {10, 5, 0, 3, 1, 2, 3, 0};
        const QByteArray c = painted("random,RANDOM", random, card);
        EXPECT_TRUE(c.contains("1 0.5 0 0.3 k")) << c.constData();
        EXPECT_TRUE(c.contains("0.1 0.2 0.3 0 K")) << c.constData();
        EXPECT_EQ(random.drawn, 8);
    }
}

TEST(ColourForm, SpotNamesUseTheDocumentsColourSpaceOrAreLogged)
{
    vdtest::WriterCard card(RunSettings(vdtest::values()),
                            elements::parseSpotLines({QStringLiteral("Brand Red|1-0 1 0.8 0.1")}));
    vdtest::ScriptedRandom random;
    card.state.cv = 3;
    // The name is found whatever its letter case.
    const QByteArray c = painted("s-BRAND red,S-Gold", random, card);
    EXPECT_TRUE(c.contains(" cs")) << c.constData();
    EXPECT_TRUE(c.contains("1 scn")) << c.constData();
    EXPECT_FALSE(c.contains(" CS")) << "an unknown spot sets no colour";
    EXPECT_EQ(card.log.lines(), QStringList{"Card 3 Line 1 : Spot colour Gold not found"});
    EXPECT_TRUE(pdffix::qpdfCheck(card.out));
}

// Where no gradient is drawn a gradient field paints its first stop; one too
// short to read is logged and gives nothing, so the writer skips the row.
TEST(ColourForm, GradientFieldsPaintFlatInTheirFirstStopUnlessTooShort)
{
    const QString tail = "%text_col@Gradient%stroke_col@None%stroke_width@0%fill_opacity@100%stroke_opacity@100";
    const QString head = "linear@1%radial@0%ang_menu@0%ang_rad@0%gradient_box@";
    const struct
    {
        QString field;
        bool gradient;
        const char* flat;
    } cases[] = {
        {head + ".2 .9 0 0*0$0 0 0 1*1" + tail, true, ".2 .9 0 0"},
        {"LINEAR@0%radial@1%x%y%gradient_box@S-Gold*0$0 0 0 1*1" + tail, true, "S-Gold"},
        {head + tail, true, "None"}, // no stop: nothing to paint
        {"Lin", false, "Lin"},
        {" linear@1", false, " linear@1"},
        {"0 0 0 1", false, "0 0 0 1"},
        {"S-Gold", false, "S-Gold"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isGradientField(c.field), c.gradient) << c.field.toStdString();
        EXPECT_EQ(flatColour(c.field), c.flat) << c.field.toStdString();
    }

    vdtest::WriterCard card;
    card.open();
    card.draw(
        [&](run::WriterContext& ctx) {
            EXPECT_EQ(flatColour(ctx, head + "1 0 0 0*0" + tail), "1 0 0 0") << "ten items";
            EXPECT_EQ(flatColour(ctx, head + "1 0 0 0*0%text_col@Gradient"), std::nullopt) << "six items";
            EXPECT_EQ(flatColour(ctx, "0 0 0 1"), "0 0 0 1");
        },
        {QStringLiteral("Code 128")});
    card.close();
    EXPECT_EQ(card.log.lines(), QStringList{"Card 1 Line 1 : Invalid gradient"});
}
