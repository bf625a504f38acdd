// The evaluator's scan: which call is taken, how its result is spliced in,
// where the evaluation stops, and the bound on calls and text length.
#include "TextContext.h"

#include <gtest/gtest.h>

using namespace vardata;


TEST(Evaluator, ScanTakesTheFirstBraceAndTheLastCallBeforeIt)
{
    vdtest::expectEvaluated({
        {"", ""},
        {"no calls here", "no calls here"},
        {"x@@UPPER{abc}y", "xABCy"},
        {"@@upper{@@left{abcdef~3}}", "ABC"},
        {"@@upper{a}-@@lower{B}", "A-b"},
        {"@@upper{}", ""},
        {"@@upper{abc", "@@upper{abc"},
        {"{5} @@upper{abc}", "{5} @@upper{abc}"},
        {"@@upper{a} @@nosuch{b} @@upper{c}", "A @@nosuch{b} @@upper{c}"},
        {"@@ upper{a}", "@@ upper{a}"},
        {"@@upper(a}", "@@upper(a}"},
        {"@@upper{a{b}", "A{B"},
        {"@@upper{a}b}", "Ab}"},
        {"@@@upper{x}", "@X"},
        {"@@chr{125} @@upper{x}", "} @@upper{x}"},
        {"@@chr{64}@@chr{64}upper{x}", "X"},
        {"}@@upper{x}", "}@@upper{x}"},
        {"@@asc{A}", "65"},
        {"@@sum{@@mul{2~3}~1}", "7"},
    });
}

TEST(Evaluator, EveryFunctionOfTheMenuIsKnownAndNamesIgnoreCase)
{
    // The 45 call templates of the function menu (less "Select Function"),
    // and the two functions without a menu row.
    const QStringList menu = {"date", "trim", "ltrim", "rtrim", "single_space", "reverse_text",
                              "chr", "chr_hex", "asc", "asc_hex", "in_words", "in_words_upper",
                              "in_words_lower", "in_digits", "in_digits_upper", "in_digits_lower",
                              "left", "mid", "right", "field", "upper", "lower", "title",
                              "replace", "if", "spell", "sum", "mul", "div", "min", "max", "mod",
                              "modv", "abs", "floor", "ceil", "randomr", "randomn", "randomd",
                              "randoma", "format", "total", "count", "count_val", "count_all",
                              "hex", "no_space"};
    QStringList known = functionNames();
    known.sort();
    QStringList wanted = menu;
    wanted.sort();
    EXPECT_EQ(known, wanted);
    // Each one replaces its call, in any letter case, so the text after it
    // is reached.
    for (const QString& name : menu) {
        PlainContext c;
        const QString out = call_function("@@" + name.toUpper() + "{1~2~3~u}<@@upper{end}", c);
        EXPECT_TRUE(out.endsWith("<END")) << name.toStdString() << " " << out.toStdString();
    }
}

TEST(Evaluator, CallsAndTextLengthAreBounded)
{
    PlainContext c;
    // Ten thousand calls at most: the 10,001st stays as written.
    QString many;
    for (int i = 0; i < kMaxCalls + 1; ++i)
        many += "@@upper{a}";
    const QString done = call_function(many, c);
    EXPECT_EQ(done.left(kMaxCalls), QString(kMaxCalls, 'A'));
    EXPECT_EQ(done.mid(kMaxCalls), "@@upper{a}");

    // Results never make the text longer than 1 MB.
    const QString big = call_function("@@randomd{999999999}@@randomd{999999999}tail", c);
    EXPECT_EQ(big.size(), kMaxText);
    EXPECT_EQ(call_function("ab@@randoma{999999999~}", c).size(), kMaxText);
    EXPECT_EQ(call_function("@@replace{@@randomd{900000}~0~000}", c).size(), kMaxText);
}
