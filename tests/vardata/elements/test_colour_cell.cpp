// The colour cell as the settings records keep it and the element writers
// read it: plain lists and gradient styles, written and read back.
#include "app/Module1.h"
#include "vardata/elements/ColourCell.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using vardata::elements::ColourCell;

namespace {

const QString kTwoStops =
    "linear@1%radial@0%ang_menu@0%ang_rad@0%gradient_box@0 0 0 1*0.00$1 0 0 0*1%text_col@Gradient%"
    "stroke_col@0 1 1 0%stroke_width@1%fill_opacity@50%stroke_opacity@100%over_print@0,"
    "0 1 1 0,1,50,100,0";

} // namespace

TEST(ColourCell, PlainListsRoundTrip)
{
    const struct
    {
        const char* cell;
        const char* written; // the cell written back from what was read
        const char* fill;
        const char* stroke;
        const char* width;
        bool overPrint;
    } cases[] = {
        {"0 0 0 1,None,.25,100,100,0", "0 0 0 1,None,.25,100,100,0", "0 0 0 1", "None", ".25", false},
        {"0 1 1 0,0 0 0 1,2,50,40,1", "0 1 1 0,0 0 0 1,2,50,40,1", "0 1 1 0", "0 0 0 1", "2", true},
        // five items: overprint off
        {"S-Brand Red,None,1,100,100", "S-Brand Red,None,1,100,100,0", "S-Brand Red", "None", "1", false},
        // an empty width stays empty; a seventh item is not read
        {"Random,Gradient,,100,100,1,x", "Random,Gradient,,100,100,1", "Random", "Gradient", "", true},
    };
    for (const auto& c : cases) {
        const ColourCell cell = ColourCell::parse(c.cell);
        EXPECT_FALSE(cell.gradient) << c.cell;
        EXPECT_EQ(cell.fill, c.fill);
        EXPECT_EQ(cell.stroke, c.stroke);
        EXPECT_EQ(cell.strokeWidth, c.width);
        EXPECT_EQ(cell.overPrint, c.overPrint) << c.cell;
        EXPECT_EQ(cell.format(), c.written);
    }
    // The defaults of a new row.
    EXPECT_EQ(ColourCell{}.format(), "0 0 0 1,None,.25,100,100,0");
}

TEST(ColourCell, TheTwoStopExampleCharacterForCharacter)
{
    const ColourCell cell = ColourCell::parse(kTwoStops);
    ASSERT_TRUE(cell.gradient);
    EXPECT_EQ(cell.fill, "Gradient");
    EXPECT_EQ(cell.stroke, "0 1 1 0");
    EXPECT_EQ(cell.fillOpacity, "50");
    EXPECT_TRUE(cell.gradient->linear);
    ASSERT_EQ(cell.gradient->stops.size(), 2);
    EXPECT_EQ(cell.gradient->stops[1].colour, "1 0 0 0");
    EXPECT_EQ(cell.gradient->stops[1].location, "1");
    EXPECT_EQ(cell.format(), kTwoStops);

    // Written from editor values: the style text, then the plain items.
    gradient::StyleValues g;
    g.linear = true;
    g.angMenuRow = 0;
    g.angRad = "0";
    g.stops = {{"0 0 0 1", "0.00"}, {"1 0 0 0", "1"}};
    ColourCell written{"0 0 0 1", "0 1 1 0", "1", "50", "100", false, g};
    EXPECT_EQ(written.format(), kTwoStops);
}

TEST(ColourCell, GradientStylesAreReadByKeyFromTheFirstItemOnly)
{
    // "180" is row 2 of the angle pop-up: the item keeps the row number.
    gradient::StyleValues g;
    g.radial = true;
    g.angMenuRow = 2;
    g.angRad = "2.5";
    const QString written = ColourCell{"0 0 0 1", "None", ".25", "100", "100", true, g}.format();
    EXPECT_TRUE(written.contains("%ang_menu@2%"));
    EXPECT_TRUE(written.startsWith("linear@0%radial@1%"));
    EXPECT_TRUE(written.contains("%over_print@1,None,.25,100,100,1"));

    // No stops: an empty value followed directly by text_col.
    const QString none = ColourCell{"0 0 0 1", "None", ".25", "100", "100", false, gradient::StyleValues{}}.format();
    EXPECT_TRUE(none.contains("%gradient_box@%text_col@Gradient%")) << none.toStdString();
    EXPECT_TRUE(ColourCell::parse(none).gradient->stops.isEmpty());
    EXPECT_EQ(ColourCell::parse(none).format(), none);

    // Capitals, keys in another order, a repeated key (the later wins) and
    // comma items that disagree: only the style text counts.
    const ColourCell upper = ColourCell::parse(
        "LINEAR@1%STROKE_COL@0 0 0 1%over_print@1%stroke_width@3%stroke_width@4,None,9,9,9,0");
    ASSERT_TRUE(upper.gradient);
    EXPECT_EQ(upper.stroke, "0 0 0 1");
    EXPECT_EQ(upper.strokeWidth, "4");
    EXPECT_TRUE(upper.overPrint);
    // The style text alone reads the same as with the comma items.
    EXPECT_EQ(ColourCell::parse(vardata::elements::gradientStyleText(kTwoStops)).format(), kTwoStops);
    // A colour value that merely contains "linear" later is a plain list.
    EXPECT_FALSE(vardata::elements::isGradientCell("0 0 0 1,linear"));
    EXPECT_TRUE(vardata::elements::isGradientCell("Linear"));
}

TEST(ColourCell, NumericFieldsThatWouldBreakTheCell)
{
    using vardata::elements::breaksColourCell;
    using vardata::elements::withDecimalPoint;
    EXPECT_EQ(withDecimalPoint("0,5"), "0.5");
    EXPECT_EQ(withDecimalPoint(",25"), ".25");
    EXPECT_EQ(withDecimalPoint("1,2,3"), "1,2,3");
    EXPECT_EQ(withDecimalPoint("1.5,2"), "1.5,2");
    for (const char* bad : {"1,2,3", "50%", "a@b", "1$", "2*"})
        EXPECT_TRUE(breaksColourCell(bad)) << bad;
    for (const char* good : {"", ".25", "100", "abc", "-3"})
        EXPECT_FALSE(breaksColourCell(good)) << good;
}
