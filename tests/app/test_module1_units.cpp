#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"

#include <gtest/gtest.h>

namespace {

struct UnitsTest : ::testing::Test
{
    void SetUp() override { Module1::reset(); }
    void TearDown() override { Module1::reset(); }
};

TEST_F(UnitsTest, ConvertUnitsFollowsTheTableAndTheEndingRules)
{
    const struct { const char* pref; const char* in; const char* out; } cases[] = {
        {"mm", "1in", "25.40"},     {"mm", "72pt", "25.40"},   {"mm", "2.5cm", "25.00"},
        {"mm", "10 mm", "10.00"},   {"mm", "10", "10.00"},     {"pt", "1in", "72.00"},
        {"pt", "10mm", "28.35"},    {"cm", "72pt", "2.54"},    {"in", "25.4mm", "1.00"},
        {"in", "-5mm", "-0.20"},    {"mm", "10MM", "10.00"},   {"MM", "1IN", "25.40"},
        {"mm", "12,5mm", "12.00"},  {"mm", "12.5", "12.50"},   {"mm", "-3", "-3.00"},
        {"mm", "5mm3", "5.00"},     {"cm", "3in", "7.62"},     {"in", "144pt", "2.00"},
        // a unit word alone: nothing
        {"mm", "mm", ""},           {"mm", " in ", ""},        {"mm", "PT", ""},
        // not a length
        {"mm", "", "0"},            {"mm", "10mm ", "0"},      {"mm", "10 ", "0"},
        {"mm", "max", "0"},         {"mm", "abc", "0"},
        // unknown preferred unit
        {"", "10mm", ""},           {"furlong", "1in", ""},    {"", "10", "10.00"},
    };
    for (const auto& c : cases) {
        Module1::pref_unit = c.pref;
        EXPECT_EQ(Module1::convert_units(c.in).toStdString(), c.out)
            << "'" << c.in << "' with preferred unit '" << c.pref << "'";
    }
}

TEST_F(UnitsTest, ConvertUnitsWithDecimalsOnlyChangesThePattern)
{
    Module1::pref_unit = "mm";
    EXPECT_EQ(Module1::convert_unitsd("595.28pt", 3).toStdString(), "210.002");
    EXPECT_EQ(Module1::convert_units("595.28pt").toStdString(), "210.00");
    EXPECT_EQ(Module1::convert_unitsd("0.5in", 1).toStdString(), "12.7");
    EXPECT_EQ(Module1::convert_unitsd("abc", 3).toStdString(), "0");
    EXPECT_EQ(Module1::convert_unitsd(" cm", 3).toStdString(), "");
    EXPECT_EQ(Module1::convert_unitsd("2.6", 0).toStdString(), "3");
}

TEST_F(UnitsTest, PointsHelpersConvertFromThePreferredUnit)
{
    const struct { const char* pref; double v; const char* points; const char* spoints; } cases[] = {
        {"mm", -10, "28.35", "-28.35"}, {"mm", 25.4, "72", "72"}, {"in", 1.5, "108", "108"},
        {"cm", 2.54, "72", "72"},       {"pt", -3.456, "3.46", "-3.46"},
        {"", 10, "", ""},               {"yd", 10, "", ""},
    };
    for (const auto& c : cases) {
        Module1::pref_unit = c.pref;
        EXPECT_EQ(Module1::points(c.v).toStdString(), c.points) << c.pref << " " << c.v;
        EXPECT_EQ(Module1::spoints(c.v).toStdString(), c.spoints) << c.pref << " " << c.v;
        EXPECT_EQ(Module1::pointss(c.v).toStdString(), c.spoints) << c.pref << " " << c.v;
        // The number without the text reads the same as the text.
        EXPECT_EQ(Module1::spointsValue(c.v, c.pref), num::val(Module1::spoints(c.v))) << c.pref << " " << c.v;
    }
    for (const double v : {0.001, -0.004, 1e300, 12.345678, 1.0 / 3})
        EXPECT_EQ(Module1::spointsValue(v, "mm"), num::val(Module1::spoints(v, "mm"))) << v;
}

TEST_F(UnitsTest, PrefUnitsConvertPointsToThePreferredUnit)
{
    const struct { const char* pref; double p; double v; const char* text; } cases[] = {
        {"mm", 72, 25.4, "25.40"}, {"cm", 72, 2.54, "2.54"}, {"in", 72, 1, "1.00"},
        {"pt", 72, 72, "72.00"},   {"mm", -36, -12.7, "-12.70"}, {"", 72, 0, ""},
    };
    for (const auto& c : cases) {
        Module1::pref_unit = c.pref;
        EXPECT_DOUBLE_EQ(Module1::pref_units(c.p), c.v) << c.pref;
        EXPECT_EQ(Module1::pref_units_string(c.p).toStdString(), c.text) << c.pref;
    }
}

TEST_F(UnitsTest, MillimetresToPointsIgnoreThePreferredUnit)
{
    Module1::pref_unit = "in";
    EXPECT_EQ(Module1::mm(25.4).toStdString(), "72");
    EXPECT_EQ(Module1::mm(10).toStdString(), "28.35");
    EXPECT_EQ(Module1::mm(-9).toStdString(), "-25.51");
    EXPECT_EQ(Module1::smm(25.4).toStdString(), "72.00");
    EXPECT_EQ(Module1::smm(10).toStdString(), "28.35");
    EXPECT_EQ(Module1::smm(-2).toStdString(), "-5.67");
}

TEST_F(UnitsTest, ArithmeticHelpers)
{
    EXPECT_DOUBLE_EQ(Module1::round_decimal(2.345678, 2), 2.35);
    EXPECT_DOUBLE_EQ(Module1::round_decimal(2.345678, 0), 2);
    EXPECT_DOUBLE_EQ(Module1::round_decimal(-1.005001, 2), -1.01);
    EXPECT_DOUBLE_EQ(Module1::round_decimal(1e300, 5), 1e300); // no overflow to infinity
    EXPECT_DOUBLE_EQ(Module1::radians(180), 3.14159);
    EXPECT_DOUBLE_EQ(Module1::sin_deg(30), 0.5);
    EXPECT_DOUBLE_EQ(Module1::sin_deg(90), 1);
    EXPECT_DOUBLE_EQ(Module1::cos_deg(90), 0);
    EXPECT_DOUBLE_EQ(Module1::cos_deg(60), 0.5);
    EXPECT_DOUBLE_EQ(Module1::cos_deg(180), -1);

    const struct { long long a, b, lcm; } lcms[] = {
        {4, 6, 12}, {6, 4, 12}, {3, 3, 3}, {0, 5, 0}, {5, 0, 0}, {0, -5, 0}, {1, 7, 7}, {12, 18, 36},
    };
    for (const auto& c : lcms)
        EXPECT_EQ(Module1::lcm(c.a, c.b), c.lcm) << c.a << " " << c.b;
}

} // namespace
