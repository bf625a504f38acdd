// Random functions: ranges, counts and alphabets over many seeded draws, the
// unique flag across rows of one card, its reset, and unique draws that run
// out of values.
#include "TextContext.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace vardata;

TEST(RandomFunctions, PlainDrawsStayInTheirRangesAndAlphabets)
{
    PlainContext c(RunSettings(), 42);
    QSet<QString> seen;
    for (int i = 0; i < 600; ++i) {
        const QString r = call_function("@@randomr{1~6~}", c);
        EXPECT_TRUE(QStringList({"1", "2", "3", "4", "5", "6"}).contains(r)) << r.toStdString();
        seen.insert(r);
        const int64_t n = call_function("@@randomr{-3~3~}", c).toLongLong();
        EXPECT_TRUE(n >= -3 && n <= 3);
        const int64_t cut = call_function("@@randomr{1.9~4.9~}", c).toLongLong();
        EXPECT_TRUE(cut >= 1 && cut <= 4);
        const double f = call_function("@@randomn{}", c).toDouble();
        EXPECT_TRUE(f >= 0 && f < 1);
        const QString d = call_function("@@randomd{4~}", c);
        EXPECT_EQ(d.size(), 4);
        EXPECT_TRUE(std::all_of(d.cbegin(), d.cend(), [](QChar ch) { return ch.isDigit(); }));
        const QString a = call_function("@@randoma{6~}", c);
        EXPECT_EQ(a.size(), 6);
        EXPECT_TRUE(std::all_of(a.cbegin(), a.cend(),
                                [](QChar ch) { return ch.isDigit() || (ch >= 'A' && ch <= 'Z'); }));
    }
    EXPECT_EQ(seen.size(), 6); // both limits occur
    EXPECT_EQ(call_function("@@randomr{5~5~}", c), "5");
    EXPECT_EQ(call_function("@@randomr{abc~~}", c), "0");
    EXPECT_EQ(call_function("@@randomr{6~1~}", c).toInt() >= 1, true); // limits swapped
    EXPECT_EQ(call_function("@@randomd{3.9~}", c).size(), 3);
    for (const char* empty : {"@@randomd{0~}", "@@randomd{-2~}", "@@randomd{x~}", "@@randoma{}"})
        EXPECT_EQ(call_function(empty, c), "") << empty;
    EXPECT_EQ(call_function("@@randomd{@@randomr{2~2~}~}", c).size(), 2);
    EXPECT_TRUE(c.u_array.values().isEmpty()); // plain draws are not recorded
}

TEST(RandomFunctions, RandomaMakesLettersAndDigitsByTheFractionDraw)
{
    vdtest::ScriptedRandom r;
    r.fractions = {0.49, 0.5, 0.99};
    r.wholes = {7, 1, 26};
    PlainContext c;
    c.randomOverride = &r;
    EXPECT_EQ(call_function("@@randoma{3~}", c), "7AZ");
}

TEST(RandomFunctions, UniqueValuesDifferWithinACardAndAcrossFunctions)
{
    PlainContext c(RunSettings(), 7);
    QSet<QString> got;
    for (int row = 0; row < 3; ++row)
        got.insert(call_function("@@randomr{1~3~u}", c));
    EXPECT_EQ(got, (QSet<QString>{"1", "2", "3"}));

    // The flag is one letter, either case; anything else draws plainly.
    c.u_array.clear();
    EXPECT_EQ(call_function("@@randomr{1~1~U}", c), "1");
    EXPECT_EQ(call_function("@@randomr{1~1~ u}", c), "1");
    EXPECT_EQ(call_function("@@randomr{1~1~7}", c), "1");
    EXPECT_EQ(call_function("@@randomr{1~1~u~x}", c), ""); // the one value is taken

    // A value drawn by randomr keeps randomd from giving the same text.
    c.u_array.clear();
    for (int i = 0; i < 9; ++i)
        call_function("@@randomr{0~9~u}", c);
    const QString left = call_function("@@randomd{1~u}", c);
    EXPECT_EQ(left.size(), 1);
    EXPECT_EQ(c.u_array.values().count(left), 1);
    EXPECT_EQ(call_function("@@randomd{1~u}", c), ""); // all ten digits given out

    QSet<QString> pairs;
    c.u_array.clear();
    for (int i = 0; i < 100; ++i)
        pairs.insert(call_function("@@randomd{2~u}", c));
    EXPECT_EQ(pairs.size(), 100);
    EXPECT_EQ(call_function("@@randomd{2~u}", c), "");

    QSet<QString> fractions;
    for (int i = 0; i < 50; ++i)
        fractions.insert(call_function("@@randomn{u}", c));
    EXPECT_EQ(fractions.size(), 50);
}

TEST(RandomFunctions, UsedUpUniqueDrawsEndAndResetEmptiesTheList)
{
    PlainContext c(RunSettings(vdtest::values()), 3);
    // Three rows of one card drawing from two values: the third gets nothing.
    QStringList rows;
    for (int row = 0; row < 3; ++row)
        rows << call_function("@@randomr{1~2~u}", c);
    EXPECT_NE(rows[0], rows[1]);
    EXPECT_EQ(rows[2], "");

    // "$reset" before each row's call empties the list first.
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(call_function(get_text("[$reset]@@randomr{1~1~u}", {}, c), c), "1");

    // A nearly full space of many values still ends: random choice among the
    // values left.
    c.u_array.clear();
    for (int v = 0; v < 1000; ++v)
        if (v != 617)
            c.u_array.append(QString::number(v));
    EXPECT_EQ(call_function("@@randomr{0~999~u}", c), "617");
    EXPECT_EQ(call_function("@@randomr{0~999~u}", c), "");
}
