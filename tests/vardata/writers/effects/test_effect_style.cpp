// What the text effects share: where "-0" puts the origin, the font style
// names, colours from a gradient field and unknown spot colours, checked
// across the writers that read them.
#include "../text/TextRowFixture.h"
#include "PdfFixtures.h"
#include "vardata/elements/SpotFile.h"
#include "vardata/writers/effects/CircleText.h"
#include "vardata/writers/effects/ClipText.h"
#include "vardata/writers/effects/FillText.h"
#include "vardata/writers/effects/ParagraphText.h"
#include "vardata/writers/effects/RepeatText.h"
#include "vardata/writers/effects/SwingText.h"
#include "vardata/writers/effects/VerticalText.h"
#include "vardata/writers/text/TextWriters.h"

#include <qpdf/QPDF.hh>

#include <gtest/gtest.h>

using namespace vardata;
using namespace vardata::writers;
using vdtest::ptValues;
using vdtest::TextCells;

namespace {

using Writer = void (*)(run::WriterContext&);

// The /BaseFont names of a page's fonts.
std::vector<std::string> baseFonts(const QString& file)
{
    std::vector<std::string> out;
    vdtest::forResources(file, 1, "/Font", [&](const std::string&, QPDFObjectHandle f) {
        out.push_back(f.getKey("/BaseFont").getName());
    });
    return out;
}

} // namespace

TEST(EffectStyle, MinusZeroIsTheFarEdgeExceptForTextClip)
{
    const struct
    {
        const char* type;
        Writer writer;
        double x;
    } cases[] = {
        {"Text Swing", write_var_stext, 400},
        {"Text Vertical", write_var_vtext, 400},
        {"Text Para", write_var_ptext, 400},
        {"Text Repeat", write_var_textrepeat, 400},
        {"Text Clip", write_var_textclip, 0},
    };
    for (const auto& k : cases) {
        TextCells c;
        c.type = k.type;
        c.x = "-0";
        c.y = "100";
        c.align = "L";
        c.five = "40";
        c.six = "1";
        c.size = "12,L";
        const auto shows = vdtest::drawnShows(k.writer, c);
        ASSERT_FALSE(shows.empty()) << k.type;
        EXPECT_NEAR(shows.front().x, k.x, 0.01) << k.type;
    }
}

TEST(EffectStyle, BoldItalicIsKnownToEveryStyleTable)
{
    const struct
    {
        const char* type;
        Writer writer;
    } cases[] = {{"Text", write_var_text},          {"Text Circle", write_var_ctext},
                 {"Text Para", write_var_ptext},    {"Text Fill", write_var_textfill},
                 {"Text Vertical", write_var_vtext}};
    for (const auto& k : cases) {
        vdtest::MmCard card(ptValues());
        TextCells c;
        c.type = k.type;
        c.x = "100";
        c.y = "100";
        c.five = "100";
        c.six = "10";
        c.font = "Helvetica*BoldItalic";
        c.size = "12,L";
        const auto fonts = baseFonts(card.one(k.writer, c));
        ASSERT_EQ(fonts.size(), 1u) << k.type;
        EXPECT_NE(fonts[0].find("BoldItalic"), std::string::npos) << k.type << " " << fonts[0];
    }
}

TEST(EffectStyle, AGradientFieldPaintsWithItsFirstStopColour)
{
    const QString gradient =
        "linear@1%radial@0%ang_menu@0%ang_rad@0%gradient_box@0 1 1 0*0$1 0 0 0*1%text_col@Gradient%"
        "stroke_col@None%stroke_width@0%fill_opacity@100%stroke_opacity@100%over_print@0,None,0,100,100,0";
    for (Writer w : {Writer(write_var_vtext), Writer(write_var_stext), Writer(write_var_textrepeat)}) {
        TextCells c;
        c.type = "Text Effect";
        c.x = "100";
        c.y = "100";
        c.five = "50";
        c.six = "1";
        c.colour = gradient;
        const auto shows = vdtest::drawnShows(w, c);
        ASSERT_FALSE(shows.empty());
        EXPECT_EQ(shows.front().fill, (std::vector<double>{0, 1, 1, 0}));
        EXPECT_EQ(shows.front().mode, 0);
    }
}

TEST(EffectStyle, AnUnknownSpotColourIsLoggedOnceAndTheRowStillDraws)
{
    vdtest::MmCard card(ptValues(), elements::parseSpotLines({"Brand Red|1-0 1 0.8 0.1"}));
    card.state.cv = 5;
    TextCells c;
    c.type = "Text Circle";
    c.five = "50";
    c.text = "AB|CD|EF";
    c.colour = "S-Gold,S-Brand Red,0.5,100,100,0";
    card.open();
    card.draw(write_var_ctext, c.cells(), 1);
    const QString out = card.close();
    EXPECT_EQ(card.log.lines(), QStringList{"Card 5 Line 2 : Spot colour Gold not found"});
    const auto shows = vdtest::textShows(out);
    EXPECT_EQ(shows.size(), 6u);
    for (const auto& s : shows)
        EXPECT_EQ(s.mode, 2);
    EXPECT_TRUE(pdffix::qpdfCheck(out));
}
