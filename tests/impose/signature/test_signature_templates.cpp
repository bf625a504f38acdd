// The signature template text: the built-in catalogue, finding a template,
// the grid hint, template files and the page-group text for joining.
#include "impose/signature/SignatureTemplates.h"

#include "app/Module1_text.h"
#include "app/Numbers.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace sig_templates;

namespace {
QStringList catalogueLines() { return builtInTemplates().split(QLatin1Char('\r')); }
} // namespace

TEST(SignatureCatalogue, TwentyFourBlocksEndingInCarriageReturn)
{
    const QString& text = builtInTemplates();
    EXPECT_TRUE(text.endsWith(QLatin1Char('\r')));
    EXPECT_FALSE(text.contains(QLatin1Char('\n')));
    const QStringList lines = catalogueLines();
    ASSERT_EQ(lines.size(), 115);
    EXPECT_TRUE(lines.last().isEmpty());
    const QStringList names = templateNames(lines);
    ASSERT_EQ(names.size(), 24);
    EXPECT_EQ(names.first(), "8 Portrait");
    EXPECT_EQ(names[12], "12 (zig zag)");
    EXPECT_EQ(names.last(), "8 Spreads (1up FB)");

    // Every block: its header, then exactly `sides` lines of rows x columns
    // tokens using the pages 1 to `pages` and no other.
    int sideLines = 0;
    for (const QString& name : names) {
        const Template t = findTemplate(lines, name);
        ASSERT_TRUE(t.found) << name.toStdString();
        EXPECT_TRUE(t.fields.join(' ').endsWith(" 0 0 0")) << name.toStdString();
        const QStringList grid = t.grid.split('\n');
        ASSERT_EQ(grid.size(), t.sides) << name.toStdString();
        sideLines += int(grid.size());
        const int cells = count(t.fields[1]) * count(t.fields[2]);
        QSet<int> used;
        for (const QString& side : grid) {
            const QStringList tokens = side.split(' ');
            EXPECT_EQ(tokens.size(), cells) << name.toStdString();
            for (const QString& tok : tokens)
                used.insert(int(num::val(tok)));
        }
        EXPECT_EQ(used.size(), count(t.fields[3])) << name.toStdString();
        EXPECT_EQ(*std::max_element(used.begin(), used.end()), count(t.fields[3]));
        EXPECT_EQ(*std::min_element(used.begin(), used.end()), 1);
    }
    EXPECT_EQ(sideLines, 66);
}

TEST(SignatureCatalogue, FindingTemplatesAndTheQuarterTurnFlag)
{
    struct Case
    {
        const char* name;
        const char* header;
        const char* grid;
        bool quarterTurn;
    };
    const std::vector<Case> cases = {
        {"8 Portrait", "2 2 2 8 0 0 0", "1R270 4R90 8R270 5R90\n3R270 2R90 6R270 7R90", true},
        {"8 landscape", "2 2 2 8 0 0 0", "8 1 5R180 4R180\n2 7 3R180 6R180", false},
        {"16 Portrait", "2 2 4 16 0 0 0",
         "4 13 16 1 5r180 12r180 9r180 8r180\n2 15 14 3 7r180 10r180 11r180 6r180", false},
        {"2 Spreads (Tumble)", "1 2 1 2 0 0 0", "1 2R180", false},
    };
    const QStringList lines = catalogueLines();
    for (const Case& c : cases) {
        const Template t = findTemplate(lines, c.name);
        ASSERT_TRUE(t.found) << c.name;
        EXPECT_EQ(t.fields.join(' '), c.header) << c.name;
        EXPECT_EQ(t.grid, c.grid) << c.name;
        EXPECT_EQ(t.quarterTurn, c.quarterTurn) << c.name;
    }
    EXPECT_TRUE(findTemplate(lines, "16 Landscape").quarterTurn);
    EXPECT_FALSE(findTemplate(lines, "No such template").found);
}

TEST(SignatureCatalogue, HeaderFieldsArePositional)
{
    EXPECT_EQ(headerFields("2 2 4 8"), QStringList({"2", "2", "4", "8", "", "", ""}));
    EXPECT_EQ(headerFields("2  4 8 0 0 1"), QStringList({"2", "", "4", "8", "0", "0", "1"}));
    EXPECT_EQ(headerFields(""), QStringList(7, QString()));
}

TEST(SignatureHint, SummarisesTheGrid)
{
    struct Case
    {
        const char *sides, *rows, *columns, *hint;
    };
    const std::vector<Case> cases = {
        {"", "2", "4", "One line per side"},
        {"2", "2", "", "One line per side"},
        {"2", "2", "4", "2 lines with 8 entries each separated by space"},
        {"1", "2", "4", "1 line with 8 entries each separated by space"},
        {"4", "2", "2", "4 lines with 4 entries each separated by space"},
        {"0", "2", "2", "0 line with 4 entries each separated by space"},
        {"2", "x", "3", "2 lines with 0 entries each separated by space"},
        {"02", "1", "4", "02 lines with 4 entries each separated by space"},
        {"2", "2.5", "3", "2 lines with 7.5 entries each separated by space"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gridHint(c.sides, c.rows, c.columns), c.hint) << c.sides << "/" << c.rows;
}

TEST(SignatureFiles, SavedTextOfEightPortrait)
{
    const QStringList fields = {"2", "2", "2", "8", "0", "0", "0"};
    EXPECT_EQ(templateFileText("custom_signature", fields,
                               "1R270 4R90 8R270 5R90\n3R270 2R90 6R270 7R90"),
              "name~custom_signature\n2 2 2 8 0 0 0\n1R270 4R90 8R270 5R90\r3R270 2R90 6R270 7R90\n");
}

TEST(SignatureFiles, SideLinesAreNormalisedOnSaving)
{
    struct Case
    {
        const char* what;
        QString grid;
        QStringList saved;
    };
    const std::vector<Case> cases = {
        {"tab, empty line, blank before R", "1 2\t3 4\n\n5 r180  6 7 8", {"1 2 3 4", "5R180 6 7 8"}},
        {"CR LF like LF", "1 2\r\n3 4", {"1 2", "3 4"}},
        {"empty lines at the top dropped", "\n\n\n1 2\n3 4", {"1 2", "3 4"}},
        {"two empty lines become one", "1 2\n\n\n\n3 4", {"1 2", "", "3 4"}},
        {"blanks before R in either case", "5 R180 6  r90", {"5R180 6R90"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(savedSideLines(c.grid), c.saved) << c.what;
}

TEST(SignatureFiles, LoadingTakesAnyLineEnd)
{
    const QString lf = "name~x\n2 2 2 8 0 0 1\n1 2 3 4\n5 6 7 8\n";
    for (QString text : {lf, QString(lf).replace('\n', "\r\n"), QString(lf).replace('\n', '\r'),
                         QString("name~x\n2 2 2 8 0 0 1\n1 2 3 4\r5 6 7 8\n")}) {
        const LoadedTemplate t = parseTemplateFile(text);
        EXPECT_TRUE(t.error.isEmpty());
        EXPECT_EQ(t.fields, QStringList({"2", "2", "2", "8", "0", "0", "1"}));
        EXPECT_EQ(t.grid, "1 2 3 4\n5 6 7 8");
    }
    // Empty lines before the first side line add nothing; later ones stay.
    EXPECT_EQ(parseTemplateFile("n\nh\n\n\n1 2\n\n3 4\n").grid, "1 2\n\n3 4");
    // Two lines: fields but no grid; one line: nothing at all.
    EXPECT_EQ(parseTemplateFile("name~x\n1 2 3 4\n").grid, "");
    EXPECT_EQ(parseTemplateFile("name~x\n").fields, QStringList(7, QString()));
}

TEST(SignatureFiles, SeveralTemplatesInOneFileAreRefused)
{
    const LoadedTemplate t = parseTemplateFile(builtInTemplates());
    EXPECT_EQ(t.error, "The file holds more than one signature template.");
}

TEST(SignatureJoin, PageGroupTexts)
{
    struct Case
    {
        const char* what;
        const char *sides, *rows, *columns;
        QString grid;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"8 Portrait", "2", "2", "2", "1R270 4R90 8R270 5R90\n3R270 2R90 6R270 7R90",
         "1R270,4R90,^,8R270,5R90;3R270,2R90,^,6R270,7R90..."},
        {"one side", "1", "2", "4", "8 1 2 7 5R180 4R180 3R180 6R180",
         "8,1,2,7,^,5R180,4R180,3R180,6R180..."},
        {"one row", "1", "1", "4", "1R90 3R90 4R270 2R270", "1R90,3R90,4R270,2R270..."},
        {"tabs and blank runs", "1", "1", "3", "\t1  2\t\t3 ", "1,2,3..."},
        {"CR LF lines", "2", "1", "2", "1 2\r\n3 4", "1,2;3,4..."},
        {"missing tokens", "1", "2", "2", "1 2 3", "1,2,^,3,..."},
        {"a blank before R stays two entries", "1", "1", "3", "5 R180 6", "5,R180,6..."},
        {"no sides", "0", "2", "2", "1 2 3 4", "..."},
        {"no rows", "2", "0", "2", "1 2\n3 4", ";..."},
        {"no columns", "1", "3", "0", "1 2", ",^,^..."},
        {"fewer lines than sides", "2", "1", "2", "1 2", "1,2;,..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joinText(c.sides, c.rows, c.columns, c.grid), c.text) << c.what;
}
