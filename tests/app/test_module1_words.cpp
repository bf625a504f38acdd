#include "app/Module1_text.h"
#include "app/Module1_words.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberWords, InWordsUsesTheIndianScale)
{
    const struct { const char* number; const char* mode; const char* words; } cases[] = {
        {"123", "Title", "One Hundred Twenty Three"},
        {"1005", "Title", "One Thousand Five"},
        {"250000", "Title", "Two Lakhs Fifty Thousand"},
        {"100000", "Title", "One Lakh"},
        {"10000000", "Title", "One Crore"},
        {"20000000", "Title", "Two Crores"},
        {"2000000000", "Title", "Two Billion"},
        {"2000", "Title", "Two Thousand"},
        {"20", "Title", "Twenty"},
        {"1234567890.5", "Title",
         "One Billion Twenty Three Crores Forty Five Lakhs Sixty Seven Thousand Eight Hundred "
         "Ninety Point Five Zero"},
        {"-7.05", "Upper", "MINUS SEVEN POINT ZERO FIVE"},
        {"0.5", "Title", "Point Five Zero"},
        {"-0.5", "Title", "Minus Point Five Zero"},
        {"19.999", "lower", "twenty"},
        {"abc", "Title", "Zero"},
        {"0", "Title", "Zero"},
        {"", "Upper", "ZERO"},
        {"0.004", "Title", "Zero"},
        {"-0.004", "Lower", "zero"},
        {"12,50", "Title", "Twelve"},
        {"5", "Camel", ""},
        {"0", "Camel", ""},
        {"99999999999", "Title",
         "Ninety Nine Billion Ninety Nine Crores Ninety Nine Lakhs Ninety Nine Thousand Nine "
         "Hundred Ninety Nine"},
        {"123000000000", "Title", "One Hundred Twenty Three Billion"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::in_words(c.number, c.mode).toStdString(), c.words)
            << c.number << " " << c.mode;
    // absurd amounts still give words, not a crash
    EXPECT_FALSE(Module1::in_words(QString(300, '9'), "Title").isEmpty());
}

TEST(NumberWords, InDigitsSpellsEachCharacter)
{
    const struct { const char* number; const char* mode; const char* words; } cases[] = {
        {"12.5", "Title", "One Two Point Five"},
        {"1,234", "Title", "One Comma Two Three Four"},
        {"0.5", "Title", "Zero Point Five"},
        {"000", "Title", "Zero"},
        {"0,5", "Upper", "ZERO"},
        {"007", "Lower", "zero zero seven"},
        {"42", "nope", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::in_digits(c.number, c.mode).toStdString(), c.words) << c.number;
}

TEST(NumberWords, RomanNumerals)
{
    const struct { long long n; const char* caseText; const char* out; } cases[] = {
        {1994, "R", "MCMXCIV"}, {1994, "r", "mcmxciv"}, {4, "", "iv"},  {0, "R", "?"},
        {-3, "r", "?"},         {4000, "R", "MMMM"},    {3999, "Roman", "MMMCMXCIX"},
        {9, "x", "ix"},         {49, "R", "XLIX"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::roman(c.n, c.caseText).toStdString(), c.out) << c.n;
}

TEST(TextHelpers, ReplicateLinefeedSplitReverse)
{
    EXPECT_EQ(Module1::replicate("ab", 3), "ababab");
    EXPECT_EQ(Module1::replicate("ab", 0), "");
    EXPECT_EQ(Module1::replicate("ab", -2), "");
    EXPECT_EQ(Module1::replicate("", 5), "");

    const struct { const char* in; const char* out; } feeds[] = {
        {"a\r\nb\rc", "a\nb\nc"}, {"\r\r\n", "\n\n"}, {"\n\r", "\n\n"}, {"plain", "plain"},
    };
    for (const auto& c : feeds)
        EXPECT_EQ(Module1::linefeed(c.in), c.out);

    EXPECT_EQ(Module1::split_line("a\r\nb\rc"), QStringList({"a", "b", "c"}));
    EXPECT_EQ(Module1::split_line("a\n"), QStringList({"a", ""}));
    EXPECT_EQ(Module1::split_line("a\n\nb"), QStringList({"a", "", "b"}));
    EXPECT_EQ(Module1::split_line(""), QStringList({""}));

    EXPECT_EQ(Module1::reverse_text(""), "");
    EXPECT_EQ(Module1::reverse_text("x"), "x");
    EXPECT_EQ(Module1::reverse_text("abc"), "cba");
    const QString emoji = QString::fromUtf8("a\xF0\x9F\x98\x80" "b"); // a, U+1F600, b
    EXPECT_EQ(Module1::reverse_text(emoji), QString::fromUtf8("b\xF0\x9F\x98\x80" "a"));
}

TEST(TextHelpers, DateIsDayMonthYear)
{
    EXPECT_EQ(Module1::date_string(QDate(2024, 3, 5)), "05-03-2024");
    EXPECT_EQ(Module1::date_string(QDate(2025, 1, 1)), "01-01-2025");
    EXPECT_EQ(Module1::current_date_string(), Module1::date_string(QDate::currentDate()));
}

} // namespace
