// The element-type tables: heading lines for "+" and for a click, the
// recipes of "+", length cells in every unit, and what typing into a cell
// changes beside it.
#include "app/Module1.h"
#include "vardata/elements/CellEdits.h"
#include "vardata/elements/ElementDefaults.h"
#include "vardata/elements/ElementHeadings.h"
#include "vardata/window/VariableDataLayout.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }

namespace el = vardata::elements;

namespace {

class ElementTables : public ::testing::Test
{
protected:
    void SetUp() override { Module1::pref_unit = "mm"; }
    void TearDown() override { Module1::reset(); }
};

} // namespace

TEST_F(ElementTables, EveryTypeOfThePopupHasARecipeAndAHeadingLine)
{
    const QStringList popup = vardata::elementTypes() + vardata::addedElementTypes();
    ASSERT_EQ(popup.size(), 39);
    for (const QString& type : popup) {
        const el::ElementRecipe* r = el::recipeFor(type);
        ASSERT_TRUE(r) << type.toStdString();
        EXPECT_TRUE(r->types.contains(type));
        EXPECT_EQ(el::headingLine(type, "mm", el::HeadingUse::AddRow).size(), 12) << type.toStdString();
    }
    EXPECT_FALSE(el::recipeFor("Q_Paper"));
    EXPECT_FALSE(el::recipeFor("Banana"));
    EXPECT_TRUE(el::headingLine("Banana", "mm", el::HeadingUse::ClickRow).isEmpty());
    EXPECT_EQ(el::headingLine("q_paper", "mm", el::HeadingUse::ClickRow).value(6), "Count");
}

// The two lines differ where the tables of "+" and of the click do.
TEST_F(ElementTables, AddAndClickLinesDifferOnlyWhereTheirTablesDo)
{
    const struct
    {
        const char* type;
        int column;
        const char* onAdd;
        const char* onClick;
    } cases[] = {
        {"Text Swing", 6, "Ang,Ver", "Ang.Var"},
        {"Line", 5, "Length", "Width"},
        {"Code 39", 10, "Color", "Bar Code Color"},
        {"PDF 417", 10, "Color", "Bar Code Color"},
        {"Set Clip", 11, "If", nullptr}, // the click line has eleven captions
    };
    for (const auto& c : cases) {
        const QStringList add = el::headingLine(c.type, "mm", el::HeadingUse::AddRow);
        const QStringList click = el::headingLine(c.type, "mm", el::HeadingUse::ClickRow);
        EXPECT_EQ(add.value(c.column), c.onAdd) << c.type;
        if (c.onClick)
            EXPECT_EQ(click.value(c.column), c.onClick) << c.type;
        else
            EXPECT_EQ(click.size(), c.column) << c.type;
        QStringList same = add;
        same[c.column] = click.value(c.column);
        EXPECT_EQ(same.mid(0, click.size()), click) << c.type;
    }
    // Every other type gives the same line both ways.
    for (const QString& type : vardata::elementTypes() + vardata::addedElementTypes()) {
        if (QStringList{"Text Swing", "Line", "Code 128", "EAN 13", "UPC A", "Code 39", "Code i25",
                        "PDF 417", "Start Clip", "Set Clip", "End Clip", "L MARK", "TOYO"}
                .contains(type))
            continue;
        EXPECT_EQ(el::headingLine(type, "cm", el::HeadingUse::AddRow),
                  el::headingLine(type, "cm", el::HeadingUse::ClickRow))
            << type.toStdString();
    }
    // "L MARK" and "TOYO" keep the list's headings on a click.
    EXPECT_TRUE(el::headingLine("TOYO", "mm", el::HeadingUse::ClickRow).isEmpty());
    EXPECT_EQ(el::headingLine("L MARK", "mm", el::HeadingUse::AddRow),
              (QStringList{"Type", "Side", "Top", " ", " ", "Length", "Thick", "Text", "Font", "Size",
                           "Outline", "If"}));
    EXPECT_EQ(el::headingLine("Text Split", "in", el::HeadingUse::AddRow).mid(0, 3),
              (QStringList{"Type", "Bleed (in)", "Y (in)"}));
}

TEST_F(ElementTables, LengthCellsInEveryUnit)
{
    const struct
    {
        double mm;
        const char* inMm;
        const char* inCm;
        const char* inIn;
        const char* inPt;
    } cases[] = {
        {30, "30.00", "3.00", "1.18", "85.04"},
        {5, "5.00", "0.50", "0.20", "14.17"},
        {4, "4.00", "0.40", "0.16", "11.34"},
        {0.09, "0.09", "0.01", "0.00", "0.26"},
        {148, "148.00", "14.80", "5.83", "419.53"},
    };
    for (const auto& c : cases) {
        const char* const expected[] = {c.inMm, c.inCm, c.inIn, c.inPt};
        int i = 0;
        for (const char* unit : {"mm", "cm", "in", "pt"}) {
            Module1::pref_unit = unit;
            EXPECT_EQ(el::lengthCell(c.mm), expected[i++]) << c.mm << " " << unit;
        }
    }
    EXPECT_EQ(el::eanTextSize(85.04), "8");
    EXPECT_EQ(el::eanTextSize(170.08), "17");
    EXPECT_EQ(el::eanTextSize(0), "0");
}

TEST_F(ElementTables, CellsOfARecipeComeFromTheInputsGiven)
{
    el::CellInputs in;
    in.prefix = "H_";
    in.type = "UPC A";
    in.mtext = "Centre";
    in.vtext = "Top";
    in.fontName = "Times";
    in.fontType = "Bold";
    in.colour = "None,0 0 0 1,.25,100,100,0";
    const QStringList upc = el::defaultCells(*el::recipeFor("UPC A"), in);
    EXPECT_EQ(upc, (QStringList{"H_UPC A", "", "", "CT", "0", "30.00", "10.00", "", "Times", "8,2.00,0",
                                "None,0 0 0 1,.25,100,100,0"}));
    in.type = "Code i25";
    EXPECT_EQ(el::defaultCells(*el::recipeFor("Code i25"), in).value(9), "10,2.00,0");
    in.type = "End Clip";
    EXPECT_EQ(el::defaultCells(*el::recipeFor("End Clip"), in), QStringList{"H_End Clip"});
    EXPECT_EQ(el::tailOf("Set Clip"), el::NewRowTail::KeepSelection);
    EXPECT_EQ(el::tailOf("End Clip"), el::NewRowTail::OpenOrSelect);
    EXPECT_EQ(el::tailOf("Add Pages"), el::NewRowTail::OpenPageCell);
}

TEST_F(ElementTables, TypingIntoACellMovesTheAlignmentAndLinkedCells)
{
    auto row = [](const char* type, const QString& c5, const QString& c6, const QString& c9) {
        return QStringList{type, "", "", "LB", "0", c5, c6, "", "Arial", c9, "", ""};
    };
    // X: empty centre, "-" right, else left; the Align cell is not written.
    QStringList x = row("Text", "", "", "");
    for (const auto& [text, expected] : {std::pair{"", 1}, {"-", 2}, {"-12", 2}, {"5", 0}}) {
        x[1] = text;
        const el::CellEditEffects e = el::cellEdited(x, 1);
        EXPECT_EQ(e.mtextRow, expected) << text;
        EXPECT_TRUE(e.writes.isEmpty());
    }
    // Y moves the vertical pop-up for some types only.
    QStringList y = row("Circle", "", "", "");
    y[2] = "-";
    EXPECT_EQ(el::cellEdited(y, 2).vtextRow, 2);
    y[0] = "Text";
    EXPECT_FALSE(el::cellEdited(y, 2).vtextRow);
    y[0] = "jpeg";
    y[2] = "";
    EXPECT_EQ(el::cellEdited(y, 2).vtextRow, 1);

    // EAN 13 / UPC A: the size part of cell 9 follows the width.
    const struct
    {
        const char* type;
        const char* width;
        const char* size;
        const char* written;
    } ean[] = {
        {"EAN 13", "60", "8,2,0", "17,2,0"}, {"EAN 13", "37.29", "8,2,0", "11,2,0"},
        {"UPC A", "60", "8", "17"},           {"upc a", "abc", "", "0"},
    };
    for (const auto& c : ean) {
        const el::CellEditEffects e = el::cellEdited(row(c.type, c.width, "10", c.size), 5);
        ASSERT_EQ(e.writes.size(), 1) << c.type;
        EXPECT_EQ(e.writes[0], (QPair<int, QString>{9, c.written})) << c.width;
    }
    // Data Matrix keeps width and height equal while the height is not empty.
    EXPECT_EQ(el::cellEdited(row("Data Matrix", "2", "20", ""), 5).writes,
              (QList<QPair<int, QString>>{{6, "2"}}));
    EXPECT_EQ(el::cellEdited(row("Data Matrix", "25", "2", ""), 5).writes,
              (QList<QPair<int, QString>>{{6, "25"}}));
    EXPECT_EQ(el::cellEdited(row("Data Matrix", "25", "30", ""), 6).writes,
              (QList<QPair<int, QString>>{{5, "30"}}));
    EXPECT_TRUE(el::cellEdited(row("Data Matrix", "25", "", ""), 5).writes.isEmpty());
    // Header rows get none of the type-dependent reactions.
    EXPECT_TRUE(el::cellEdited(row("H_EAN 13", "60", "10", "8,2,0"), 5).writes.isEmpty());
    EXPECT_TRUE(el::cellEdited(row("H_Data Matrix", "25", "20", ""), 5).writes.isEmpty());
    Module1::pref_unit = "in";
    EXPECT_EQ(el::cellEdited(row("EAN 13", "1.18", "", "8,2,0"), 5).writes.value(0).second, "8,2,0");
}
