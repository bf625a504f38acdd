// Paragraph text: the rewrite of its codes into the engine's commands, the
// paragraph set on the page, and characters the font lacks.
#include "../text/TextRowFixture.h"
#include "PdfFixtures.h"
#include "vardata/writers/effects/ParagraphText.h"

#include <gtest/gtest.h>

using namespace vardata;
using namespace vardata::writers;
using vdtest::ptValues;
using vdtest::TextCells;

TEST(TextPara, CodesAreRewrittenIntoTheEnginesCommandsKindByKind)
{
    const struct
    {
        const char* text;
        const char* out;
    } cases[] = {
        {"\\FT(,Bold,14)Big", "\\FT[Helvetica: 734003200]\\FS[14]Big"},
        {"\\FT(Courier,Light,0)", ""},
        {"\\FT(Courier, Bold,12)", "\\FS[12]"},
        {"\\FT(Times,bolditalic,)x", "\\FT[Times: 734003201]x"},
        {"\\FT(Times,Regular,9)", "\\FT[Times: 0]\\FS[9]"},
        {"\\FT(Times,Normal,9)", "\\FS[9]"},
        {"\\FT(,Italic,8.5)", "\\FT[Helvetica: 1]\\FS[8.5]"},
        {"\\fs(9)", "\\FS[9]"},
        {"\\Ld(t or 12)a", "\\LD[t or 12]a"},
        {"\\CS(1)\\FC(100)\\TL(5)\\TR(80)", "\\CS[1]\\FC[100]\\TL[5]\\TR[80]"},
        {"\\ce#centred\\ul#", "\\ce#centred\\ul#"},
        {"\\FS(10 no close", "\\FS[]10 no close"},
        // The argument runs to the first ")"; the code left inside it is
        // rewritten in turn, without an argument.
        {"\\CS(\\CS(2)", "\\CS[\\CS[]2]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paragraphCodes(QString::fromUtf8(c.text), "Helvetica"), QString::fromUtf8(c.out)) << c.text;
}

namespace {

TextCells para(const QString& text, const QString& nine = QStringLiteral("10,L"))
{
    TextCells c;
    c.type = "Text Para";
    c.x = "20";
    c.y = "-20";
    c.five = "300";
    c.six = "";
    c.text = text;
    c.size = nine;
    return c;
}

QString pageWords(const QString& file)
{
    QStringList out;
    for (const auto& w : vdtest::words(file))
        out << w.text;
    return out.join(' ');
}

} // namespace

TEST(TextPara, TheParagraphIsSetWithItsLineBreaksCodesAndLeading)
{
    vdtest::MmCard card(ptValues());
    card.substitution.vars.insert("size", "16");
    const QString out = card.one(write_var_ptext, para("First line|\\FS([size])Second ((net))"));
    EXPECT_EQ(pageWords(out), "First line Second [net]");
    const auto shows = vdtest::textShows(out);
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(shows.front().size, 10);
    EXPECT_EQ(shows.back().size, 16);
    EXPECT_LT(shows.back().y, shows.front().y - 11) << "the second line one line distance lower";
    EXPECT_TRUE(pdffix::qpdfCheck(out));

    RunSettingsValues v = ptValues();
    v.m_ignore_linebreak = true;
    vdtest::MmCard ignoring(v);
    EXPECT_EQ(pageWords(ignoring.one(write_var_ptext, para("a|b"))), "a|b");
}

TEST(TextPara, AlignmentLettersAndAMissingLetter)
{
    const struct
    {
        const char* nine;
        bool drawn;
    } cases[] = {{"10,L", true}, {"10,j", true}, {"10,C", true}, {"10", true}, {"10,Q", false}};
    for (const auto& k : cases) {
        vdtest::MmCard card(ptValues());
        const QString out = card.one(write_var_ptext, para("Some words", k.nine));
        EXPECT_EQ(!vdtest::textShows(out).empty(), k.drawn) << k.nine;
        if (k.drawn) {
            EXPECT_NEAR(vdtest::textShows(out).front().x, QString(k.nine).endsWith('C') ? 170 - vdtest::widthAt("Some words", 10) / 2 : 20,
                        0.5)
                << k.nine;
        }
    }
}

TEST(TextPara, MissingGlyphsAreReplacedAndLoggedOneLineEach)
{
    RunSettingsValues v = ptValues();
    v.m_missing_glyph = "?";
    vdtest::MmCard card(v);
    card.state.cv = 2;
    card.open();
    card.draw(write_var_ptext, para(QString::fromUtf8("Tea \u4E2D\u6587 and \u5B57!")).cells(), 6);
    const QString out = card.close();
    EXPECT_EQ(card.log.lines(), QStringList({"Card 2 Line 7 : ASCII 20013 Glyph missing in Helvetica",
                                             "Card 2 Line 7 : ASCII 25991 Glyph missing in Helvetica",
                                             "Card 2 Line 7 : ASCII 23383 Glyph missing in Helvetica"}));
    EXPECT_EQ(card.log.count(), 3);
    EXPECT_EQ(pageWords(out), "Tea ?? and ?!");

    // A replacement the font lacks itself is kept: one line, and the row ends.
    v.m_missing_glyph = QString::fromUtf8("\u4E2D");
    vdtest::MmCard lacking(v);
    lacking.open();
    lacking.draw(write_var_ptext, para(QString::fromUtf8("x\u6587y")).cells());
    lacking.close();
    EXPECT_EQ(lacking.log.count(), 1);
}

TEST(TextPara, ARandomFillIsOneColourForTheParagraph)
{
    vdtest::MmCard card(ptValues());
    TextCells c = para("Many words in one paragraph");
    c.colour = "Random,None,0,100,100,0";
    const auto shows = vdtest::textShows(card.one(write_var_ptext, c));
    ASSERT_FALSE(shows.empty());
    for (const auto& s : shows) {
        EXPECT_EQ(s.fillOp, "k");
        EXPECT_EQ(s.fill, shows.front().fill);
    }
}
