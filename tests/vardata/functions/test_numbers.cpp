// Arithmetic, the conditional function and number formatting: the Parts'
// tables as element texts, with the choices made for the open cases.
#include "TextContext.h"

#include "vardata/data/TextRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vardata;

using vdtest::expectEvaluated;

TEST(Arithmetic, ThePartsTable)
{
    expectEvaluated({
        {"@@sum{2~2}", "4"},           {"@@sum{1.5~2}", "3.5"},       {"@@sum{1~2~3~4}", "10"},
        {"@@sum{5~abc}", "5"},         {"@@sum{12kg~3}", "15"},       {"@@sum{}", "0"},
        {"@@sum{1,234~1}", "2"},       {"@@mul{2~3~4}", "24"},        {"@@mul{5~}", "0"},
        {"@@div{100~4~5}", "5"},       {"@@div{7~2}", "3.5"},         {"@@div{7}", "7"},
        {"@@div{0~0}", "NaN"},         {"@@div{1~0}", "INF"},         {"@@div{-1~0}", "-INF"},
        {"@@min{5~3~7}", "3"},         {"@@min{3~03}", "3"},          {"@@min{4~x}", "x"},
        {"@@max{2.50~2.5}", "2.50"},   {"@@max{1~9.0~3}", "9.0"},     {"@@max{ 7 ~2}", " 7 "},
        {"@@mod{7~3}", "1"},           {"@@mod{-7~3}", "-1"},         {"@@mod{7~-3}", "1"},
        {"@@mod{7.9~2.9}", "1"},       {"@@mod{5~0}", "0"},           {"@@mod{5}", "0"},
        {"@@modv{6~3}", "3"},          {"@@modv{7~3}", "1"},          {"@@modv{-6~3}", "3"},
        {"@@modv{6~3.0}", "3.0"},      {"@@modv{5~0}", "0"},          {"@@modv{5}", ""},
        {"@@abs{-2.5}", "2.5"},        {"@@abs{-3~5}", "3"},          {"@@abs{}", "0"},
        {"@@floor{7~2}", "3"},         {"@@ceil{7~2}", "4"},          {"@@floor{-7~2}", "-4"},
        {"@@ceil{-7~2}", "-3"},        {"@@ceil{8~2}", "4"},          {"@@ceil{0~0}", "NaN"},
        {"@@ceil{-1~5}", "0"},         {"@@sum{0.1~0.2}", "0.3"},     {"@@div{1~3}", "0.333333333333333"},
    });
}

TEST(Arithmetic, OpenCasesAndTheEdgesOfWholeNumbers)
{
    expectEvaluated({
        // No first argument, no second argument: the empty text.
        {"@@div{}", ""},
        {"@@min{}", ""},
        {"@@max{}", ""},
        {"@@floor{7}", ""},
        {"@@ceil{}", ""},
        {"@@mul{}", "1"},
        // The smallest 64-bit number by -1 does not trap.
        {"@@mod{-9223372036854775808~-1}", "0"},
        {"@@modv{-9223372036854775808~-1}", "-1"},
        // Beyond the 64-bit range the nearest end.
        {"@@mod{99999999999999999999~10}", "7"},
        {"@@sum{100000000000000000000~0}", "100000000000000000000"},
    });
}

TEST(Conditional, ThePartsTable)
{
    expectEvaluated({
        {"@@if{a=a~yes~no}", "yes"},     {"@@if{ABC=abc~yes~no}", "yes"},
        {"@@if{ 5 = 5~yes~no}", "yes"},  {"@@if{5=5.0~yes~no}", "no"},
        {"@@if{10>9~yes~no}", "no"},     {"@@if{b>a~yes~no}", "yes"},
        {"@@if{a<b~yes~no}", "yes"},     {"@@if{a<>A~diff~same}", "same"},
        {"@@if{a<>b~diff~same}", "diff"}, {"@@if{a=>a~ge~lt}", "ge"},
        {"@@if{b=<a~le~gt}", "gt"},      {"@@if{a<=b~le~gt}", "le"},
        {"@@if{a>b=c~x~y}", "y"},        {"@@if{a=b=a~x~y}", "y"},
        {"@@if{a=~x~y}", "y"},           {"@@if{=~x~y}", "x"},
        {"@@if{a=a~x~y~z}", "x"},        {"@@if{a=b~x~}", ""},
        {"@@if{a=a~ yes ~no}", " yes "},
        // Open cases: no operator, a missing chosen argument.
        {"@@if{abc~x~y}", ""},           {"@@if{}", ""},
        {"@@if{a=b~x}", ""},             {"@@if{a=a}", ""},
    });
}

TEST(Format, RoundingAndTruncatingForms)
{
    expectEvaluated({
        {"@@format{7.256~3~2~r}", "007.26"},  {"@@format{7.256~3~2~}", "007.25"},
        {"@@format{7.256~3~2~x}", "007.25"},  {"@@format{7.256~3~2~R}", "007.26"},
        {"@@format{-7.256~3~2~r}", "-007.26"}, {"@@format{-7.256~3~2~}", "-007.25"},
        {"@@format{7.6~3~0~r}", "008"},       {"@@format{-7.6~2~0~r}", "-08"},
        {"@@format{987.6~2~0~r}", "988"},     {"@@format{5~1~2~}", "5.00"},
        {"@@format{-0.25~1~1~}", "-0.2"},     {"@@format{7.99~1~0~}", "7"},
        {"@@format{abc~2~1~r}", "00.0"},      {"@@format{7.25~1~0.5~r}", "7."},
        {"@@format{7.25~1~0.5~}", "7."},      {"@@format{123456~2~0~r}", "123456"},
        {"@@format{123456~2~0~}", "123456"},  {"@@format{5~3~2~r}", "005.00"},
        {"@@format{5~3~2~}", "005.00"},       {"@@format{7.25~1~2~r~9}", "7.25"},
        {"@@format{7.25~1~-1~r}", "7."},      {"@@format{-0.001~1~2~r}", "0.00"},
        // Fewer than four arguments: the empty text.
        {"@@format{7.25~1~2}", ""},
    });
}

TEST(NumberText, DefaultFormOfNumbers)
{
    EXPECT_EQ(numberText(4), "4");
    EXPECT_EQ(numberText(-3), "-3");
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(numberText(0.25), "0.25");
    EXPECT_EQ(numberText(1e-7), "0.0000001");
    EXPECT_EQ(numberText(std::nan("")), "NaN");
    EXPECT_EQ(numberText(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(numberOf("12kg"), 12);
    EXPECT_EQ(numberOf("1,234"), 1);
    EXPECT_EQ(numberOf("abc"), 0);
    EXPECT_EQ(wholeOf("-2.9"), -2);
    EXPECT_EQ(cutToWhole(1e30), std::numeric_limits<int64_t>::max());
}
