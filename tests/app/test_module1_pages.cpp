#include "app/Module1_pages.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(PageList, ExpandsEveryForm)
{
    const struct { const char* text; int count; const char* out; } cases[] = {
        {"", 10, ""},
        {"All", 3, "1,2,3"},          {"ALL", 0, ""},                 {"Right, Left", 2, "1,2"},
        {"bottom,top", 3, "1,2,3"},   {"Odd", 6, "1,3,5"},            {"odd", 7, "1,3,5,7"},
        {"Even", 5, "2,4"},           {"Even", 1, ""},
        {" 1 - 4 , 9 ", 2, "1,2,3,4,9"}, {"5-2", 10, "5,4,3,2"},      {"3-3", 10, "3"},
        {"2-4,3", 10, "2,3,4,3"},     {"8-12", 10, "8,9,10,11,12"},   {"05,x", 10, "05,x"},
        {"05-06", 10, "5,6"},         {"1,,3", 10, "1,,3"},           {"1,3,", 10, "1,3,"},
        {"1.9-3", 10, "1,2,3"},       {"-3", 10, "0,1,2,3"},          {"3-", 10, "3,2,1,0"},
        {"2-5-9", 10, "2,3,4,5"},     {"a-b", 10, "0"},
        {"1,3,...", 9, "1,3,5,7,9"},  {"2,4,...", 9, "2,4,6,8"},      {"10,8,...", 4, "10,8,6,4"},
        {"10,8,...", 20, ""},         {"1,4,...,99", 10, "1,4,7,10"}, {"1.7,3.2,...", 5, "1,2,3,4,5"},
        {"3,3,...", 10, "3"},         {"12,12,...", 10, ""},          {"1\t2", 10, "1\t2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::get_page_list(c.text, c.count).toStdString(), c.out)
            << "'" << c.text << "' with " << c.count << " pages";
}

TEST(PageList, HugeRangesStayBoundedNearTheDocument)
{
    const long long reach = Module1::page_list_reach;
    const QStringList up = Module1::get_page_list("1-100000000", 10).split(',');
    ASSERT_EQ(up.size(), 10 + reach);
    EXPECT_EQ(up.first(), "1");
    EXPECT_EQ(up.last(), QString::number(10 + reach));

    const QStringList down = Module1::get_page_list("99999999999-2", 10).split(',');
    EXPECT_EQ(down.first(), QString::number(10 + reach));
    EXPECT_EQ(down.last(), "2");

    // falling progression from far above, rising from far below
    const QStringList fall = Module1::get_page_list("100000000,99999998,...", 4).split(',');
    EXPECT_EQ(fall.first(), QString::number(4 + reach));
    EXPECT_EQ(fall.last(), "4");
    const QStringList rise = Module1::get_page_list("-100000001,-99999999,...", 3).split(',');
    EXPECT_EQ(rise.first(), QString::number(1 - reach));
    EXPECT_EQ(rise.last(), "3");

    // many huge items, and absurd numbers, still give a small result
    const QString many = QStringList(QList<QString>(50, "1-99999999999999999999")).join(',');
    EXPECT_LE(Module1::get_page_list(many, 5).size(), 50 * (5 + reach) * 6);
    EXPECT_EQ(Module1::get_page_list("99999999999999999999999-99999999999999999999999", 5), "");
}

// Ranges repeated in a long text: the list is capped, the text refused with a
// message; just under the cap it is listed whole.
TEST(PageList, RepeatedRangesAreCappedWithAMessage)
{
    const QString range = "1-10000";
    QString refusal;
    const QString atCap = QStringList(QList<QString>(100, range)).join(',');
    EXPECT_EQ(Module1::get_page_list(atCap, 10000, &refusal).count(',') + 1, Module1::page_list_entries);
    EXPECT_TRUE(refusal.isEmpty());

    // A 14 KB text of ranges.
    const QString huge = QStringList(QList<QString>(1750, range)).join(',');
    EXPECT_EQ(Module1::get_page_list(huge, 10000, &refusal), "");
    EXPECT_EQ(refusal, "The page range lists more than 1000000 pages.");
    EXPECT_EQ(Module1::get_page_list(atCap + ",7", 10000), "");
}

} // namespace
