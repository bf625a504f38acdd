// The pure option rules: lengths typed with a unit, the description margin
// from the font size, the sides relabelled by Even Start.
#include "RunFixture.h"
#include "albums/run/OptionRules.h"
#include "app/Module1.h"

#include <gtest/gtest.h>

class AlbumOptionRules : public ::testing::Test
{
protected:
    void TearDown() override { Module1::pref_unit = "mm"; }
};

TEST_F(AlbumOptionRules, LengthsTypedWithAUnitAreConverted)
{
    const struct { const char* unit; const char* typed; const char* result; } cases[] = {
        {"mm", "25mm", "25.00"}, {"mm", "2.5cm", "25.00"}, {"mm", "1in", "25.40"}, {"mm", "5 mm", "5.00"},
        {"mm", "-2mm", "-2.00"}, {"mm", "25MM", "25.00"}, {"mm", "1In", "25.40"},
        {"in", "25.4mm", "1.00"}, {"cm", "10mm", "1.00"}, {"pt", "1in", "72.00"},
        {"mm", "mm", ""}, {"mm", " in", ""}, {"mm", "min", "0.00"}, {"mm", "3cm", "30.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " under " + c.unit);
        Module1::pref_unit = c.unit;
        const std::optional<QString> converted = albums::convertedLength(c.typed);
        ASSERT_TRUE(converted.has_value());
        EXPECT_EQ(*converted, c.result);
    }
    Module1::pref_unit = "mm";
    for (const char* kept : {"12", "12.5", "", "12pt", "5 mm ", "m", "max", "25m", "2"}) {
        SCOPED_TRACE(kept);
        EXPECT_FALSE(albums::convertedLength(kept).has_value());
    }
}

TEST_F(AlbumOptionRules, TheDescriptionMarginFollowsTheFontSize)
{
    const struct { const char* unit; const char* size; const char* margin; } cases[] = {
        {"mm", "10", "6.00"}, {"mm", "8", "5.00"}, {"mm", "12", "7.00"}, {"mm", "20", "11.00"},
        {"mm", "", "2.00"}, {"mm", "big", "2.00"}, {"mm", "10.5pt", "7.00"}, {"in", "10", "0.24"},
        {"cm", "10", "0.60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " under " + c.unit);
        Module1::pref_unit = c.unit;
        EXPECT_EQ(albums::descriptionMargin(c.size), c.margin);
    }
}

TEST_F(AlbumOptionRules, EvenStartRelabelsInPlainAlternation)
{
    const QStringList five = {"", "o", "o", "e", "e", "o"};
    EXPECT_EQ(albums::alternateSides(five, true), (QStringList{"", "e", "o", "e", "o", "e"}));
    EXPECT_EQ(albums::alternateSides(five, false), (QStringList{"", "o", "e", "o", "e", "o"}));
    EXPECT_EQ(albums::alternateSides({""}, true), QStringList{""}) << "no pages: nothing";
    EXPECT_EQ(albums::alternateSides({}, true), QStringList{});
}
