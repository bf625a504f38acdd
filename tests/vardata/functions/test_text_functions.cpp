// Text functions: the Part's examples and the choices made for the cases it
// leaves open, as element texts and their results.
#include "TextContext.h"

#include <gtest/gtest.h>

using namespace vardata;

using vdtest::expectEvaluated;

TEST(TextFunctions, CaseTrimsAndBlanks)
{
    expectEvaluated({
        {"@@upper{a~b}", "A~B"},
        {"@@lower{AbC}", "abc"},
        {"@@title{hELLO wORLD}", "Hello World"},
        {"@@trim{  a b  }", "a b"},
        {"@@ltrim{  a }", "a "},
        {"@@rtrim{ a  }", " a"},
        {"@@single_space{a    b  c}", "a b c"},
        {"@@single_space{ a\t\tb }", " a\t\tb "},
        {"@@no_space{ a b c }", "abc"},
        {"@@no_space{a\tb}", "a\tb"},
        {"@@reverse_text{abc}", "cba"},
        {"@@reverse_text{}", ""},
    });
}

TEST(TextFunctions, CharactersAndCodes)
{
    expectEvaluated({
        {"@@chr{65}", "A"},
        {"@@chr{65.9}", "A"},
        {"@@chr{128512}", "\U0001F600"},
        {"@@chr{-1}", ""},
        {"@@chr{55296}", ""},     // a lone surrogate
        {"@@chr{1114112}", ""},   // beyond U+10FFFF
        {"@@chr_hex{41}", "A"},
        {"@@chr_hex{041}", "A"},
        {"@@chr_hex{0041}", "A"},
        {"@@chr_hex{4a}", "J"},
        {"@@chr_hex{4A}", "J"},
        {"@@chr_hex{}", ""},
        {"@@chr_hex{00041}", ""},
        {"@@chr_hex{4G}", ""},
        {"@@asc_hex{ABC}", "65"},
        {"@@asc{ABC}", "65"},
        {"@@asc{\U0001F600}", "128512"},
        {"@@asc{}", ""},
        {"@@hex{ABC}", "0041"},
        {"@@hex{\U0001F600}", "1F600"},
        {"@@hex{}", ""},
    });
}

TEST(TextFunctions, NumbersInWordsAndTheDate)
{
    expectEvaluated({
        {"@@in_words{12}", "Twelve"},
        {"@@in_words_upper{12}", "TWELVE"},
        {"@@in_words_lower{1.5}", "one point five zero"},
        {"@@in_digits{12}", "One Two"},
        {"@@in_digits_lower{0}", "zero"},
        {"@@in_digits_upper{3.5}", "THREE POINT FIVE"},
    });
    PlainContext c;
    c.date = QDate(2025, 3, 7);
    EXPECT_EQ(call_function("@@date{}", c), "07-03-2025");
    EXPECT_EQ(call_function("@@date{x}", c), "07-03-2025");
}

TEST(TextFunctions, PiecesOfATextWithCountsReadAsWholeNumbers)
{
    expectEvaluated({
        {"@@left{abcdef~3}", "abc"},
        {"@@left{abc~10}", "abc"},
        {"@@left{abcdef~2.9}", "ab"},
        {"@@left{abc}", ""},
        {"@@left{abc~-1}", ""},
        {"@@right{abcdef~2}", "ef"},
        {"@@right{abc~-2}", ""},
        {"@@mid{abcdef~2~3}", "bcd"},
        {"@@mid{abcdef~5~10}", "ef"},
        {"@@mid{abcdef~9~2}", ""},
        {"@@mid{abcdef~2}", ""},
        {"@@mid{abcdef~0~2}", ""},
        {"@@mid{abcdef~2~-1}", ""},
        {"@@field{a,b,c~,~2}", "b"},
        {"@@field{a,b,c~,~4}", ""},
        {"@@field{a,b,c~,}", ""},
        {"@@field{a,b,c~~1}", "a,b,c"},
        {"@@field{aXbxc~x~2}", "c"}, // the separator matches exactly
        {"@@replace{a-b-c~-~+}", "a+b+c"},
        {"@@replace{Abc~a~x}", "xbc"},
        {"@@replace{abc~b~}", "ac"},
        {"@@replace{a~b~c~d}", "a"},
        {"@@replace{abc~b}", "abc"},
        {"@@replace{abc~~x}", "abc"},
    });
}

TEST(TextFunctions, SpellSwapsNeighboursByTheRunsDraws)
{
    expectEvaluated({
        {"@@spell{ab~1}", "ba"},
        {"@@spell{ab~0}", "ba"},
        {"@@spell{ab~2}", "ab"},
        {"@@spell{ab~7}", "ba"},
        {"@@spell{a~5}", "a"},
        {"@@spell{abc~-1}", "abc"},
    });
    // A draw of the last position swaps the last pair.
    vdtest::ScriptedRandom r;
    r.wholes = {4, 1};
    PlainContext c;
    c.randomOverride = &r;
    EXPECT_EQ(call_function("@@spell{abcd~2}", c), "badc");
    EXPECT_EQ(r.drawn, 2);

    // A huge count loops n mod (2 x length) + length times at most.
    r.drawn = 0;
    EXPECT_EQ(call_function("@@spell{abc~1000000000000}", c).size(), 3);
    EXPECT_EQ(r.drawn, 1000000000000LL % 6 + 3);
}
