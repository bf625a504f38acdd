// The tables and text rules of the text rows: font style names, inline style
// codes and the widths they give, and how a text cell becomes lines.
#include "TextRowFixture.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/writers/text/FontStyle.h"
#include "vardata/writers/text/StringWidth.h"
#include "vardata/writers/text/StyleCodes.h"
#include "vardata/writers/text/TextContent.h"

#include <gtest/gtest.h>

using namespace vardata;
using namespace vardata::writers;

TEST(FontStyle, NamesGiveTheEngineStyleNumbersWithLetterCaseIgnored)
{
    const struct
    {
        const char* name;
        uint32_t value;
    } cases[] = {
        {"Bold", 734003200},      {"bold", 734003200},       {"BOLD", 734003200},
        {"Normal", 1280},         {"Regular", 419430400},    {"BoldItalic", 734003201},
        {"bolditalic", 734003201}, {"Italic", 1},             {"Black", 0x38400000},
        {"UltraCondensed", 0x100}, {"VerticalMode", 0x10},   {"DbUnderline", 0x20},
        {"None", 0},              {"", 0},                   {"Oblique", 0},
        {" Bold", 0},             {"Bold Italic", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(font_style(c.name), c.value) << c.name;
    // The inline "$ft" names and the effects' font cells know four names.
    EXPECT_EQ(fourNameStyle("normal"), 1280u);
    EXPECT_EQ(fourNameStyle("BoldItalic"), 734003201u);
    EXPECT_EQ(fourNameStyle("Regular"), std::nullopt);
    EXPECT_EQ(fontName("Helvetica*Bold*x"), "Helvetica");
    EXPECT_EQ(styleName("Helvetica*Bold*x"), "Bold");
    EXPECT_EQ(styleName("Helvetica"), "");
}

TEST(StyleCodes, PiecesAreCodesByTheirFirstThreeLettersAndEmptyPiecesVanish)
{
    const QList<StylePiece> p = stylePieces("ABC ~$fnTimes~$FS12~~$ftBold~2024~$ccX~$dc~$x~");
    ASSERT_EQ(p.size(), 8);
    EXPECT_EQ(p[0].kind, PieceKind::Run);
    EXPECT_EQ(p[0].text, "ABC ");
    EXPECT_EQ(p[1].kind, PieceKind::FontName);
    EXPECT_EQ(p[1].text, "Times");
    EXPECT_EQ(p[2].kind, PieceKind::FontSize);
    EXPECT_EQ(p[2].text, "12");
    EXPECT_EQ(p[3].kind, PieceKind::FontType);
    EXPECT_EQ(p[4].text, "2024");
    EXPECT_EQ(p[5].kind, PieceKind::Colour);
    EXPECT_EQ(p[6].kind, PieceKind::DefaultColour);
    EXPECT_EQ(p[7].kind, PieceKind::Run) << "a dollar piece that is no code is text";
    EXPECT_EQ(p[7].text, "$x");
    EXPECT_EQ(stylePieces("$fnord")[0].text, "ord");
    EXPECT_TRUE(stylePieces("~~").isEmpty());
}

namespace {

double plain(PdfEngine& e, const QString& font, uint32_t style, double size, const QString& t)
{
    e.SetFont(font, style, size, true, 39);
    return e.GetTextWidth(t);
}

} // namespace

TEST(StringWidth, CodesChangeTheFontOfTheRunsAfterThemAndTakeNoRoom)
{
    PdfEngine e;
    run::RunState s;
    s.default_font = "Courier";
    s.default_size = 20;
    s.default_type = 0;
    const QString H = "Helvetica";
    const double ab12 = plain(e, H, 0, 12, "AB"), cd24 = plain(e, H, 0, 24, "CD");
    ASSERT_GT(ab12, 0);
    const struct
    {
        const char* text;
        double expected;
    } cases[] = {
        {"AB~$fs24~CD", ab12 + cd24},
        {"~$cc0 1 1 0~X", plain(e, H, 0, 12, "X")},
        {"a~b", plain(e, H, 0, 12, "ab")},
        {"~$ftbold~X", plain(e, H, kStyleBold, 12, "X")},
        {"~$ftHeavy~X", plain(e, H, 0, 12, "X")},
        {"~$df~X", plain(e, "Courier", 0, 20, "X")},
        {"~$fnCourier~ABC", plain(e, "Courier", 0, 12, "ABC")},
        {"", 0},
        {"~$fs30~~", 0},
    };
    for (const auto& c : cases) {
        s.fscale = 1;
        EXPECT_NEAR(get_string_width(e, s, H, 0, 12, c.text), c.expected, 1e-6) << c.text;
    }
    // A font scale of 0 counts as 1 and is kept as 1; 0.5 measures at half size.
    s.fscale = 0;
    EXPECT_NEAR(get_string_width(e, s, H, 0, 12, "AB"), ab12, 1e-6);
    EXPECT_EQ(s.fscale, 1);
    s.fscale = 0.5;
    EXPECT_NEAR(get_string_width(e, s, H, 0, 24, "CD"), plain(e, H, 0, 12, "CD"), 1e-6);
    // The engine keeps the last font set: after "~$fs30~X" a width is at 30.
    s.fscale = 1;
    get_string_width(e, s, H, 0, 12, "A~$fs30~X");
    EXPECT_NEAR(e.GetTextWidth("X"), plain(e, H, 0, 30, "X"), 1e-6);
}

TEST(TextContent, EscapesAfterSubstitutionAndCutAtTheSeparator)
{
    EXPECT_EQ(brackets("Price ((net))"), "Price [net]");
    EXPECT_EQ(brackets("((("), "[(");
    vdtest::MmCard card(vdtest::mmValues());
    card.open();
    QStringList got;
    auto lines = [&](const QString& text, const QString& sep, bool transform = false) {
        card.draw(
            [&](run::WriterContext& ctx) { got = transform ? transformLines(ctx) : textLines(ctx, sep); },
            {"Text", {}, {}, {}, {}, {}, {}, text});
        return got;
    };
    card.substitution.vars.insert("net", "9");
    card.substitution.page = 41;
    EXPECT_EQ(lines("Price ((net)) [net]", "|"), QStringList{"Price [net] 9"});
    EXPECT_EQ(lines("A|B", "#"), QStringList{"A|B"});
    EXPECT_EQ(lines("A||B|", "|"), QStringList({"A", "", "B", ""}));
    EXPECT_EQ(lines("", "|"), QStringList{"41"}) << "an empty cell shows the card's number";
    EXPECT_EQ(lines("@@upper{a|b}", "|"), QStringList({"A", "B"})) << "one call on the whole text";
    // Transformed rows cut at "|" first and evaluate each line; without
    // records empty lines stay.
    EXPECT_EQ(lines("|A||@@upper{b}", "#", true), QStringList({"", "A", "", "B"}));
    EXPECT_EQ(lines("-|[net]", "#", true), QStringList({"-", "9"}));
    card.close();
}

TEST(TextContent, TransformedRowsWithRecordsDropTheEmptyLinesOfEmptyValues)
{
    vardata::RunSettingsValues v = vdtest::mmValues();
    v.head = QStringList{"name", "street", "city"};
    v.filedata = QStringList{"Ann\t\tOslo"};
    vdtest::MmCard card(v);
    card.state.var_data = "Ann\t\tOslo";
    card.open();
    QStringList text, transformed;
    card.draw(
        [&](run::WriterContext& ctx) {
            text = textLines(ctx, "|");
            transformed = transformLines(ctx);
        },
        {"Text", {}, {}, {}, {}, {}, {}, "|[name]|[street]|[city]"});
    EXPECT_EQ(text, QStringList({"", "Ann", "", "Oslo"}));
    EXPECT_EQ(transformed, QStringList({"Ann", "Oslo"}));
    card.close();
}
