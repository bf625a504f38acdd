// Page orders as a press operator checks them: which input pages, in which
// order, for each option; centre-pin sections and their refusals.
#include "pages/page_order/PageOrder.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace page_order;

namespace {

struct OrderCase
{
    const char* name;
    char code;
    int pages;
    const char* field;
    bool back;
    const char* sections;
    bool lastPage;
    QList<int> want;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class Orders : public ::testing::TestWithParam<OrderCase>
{};

TEST_P(Orders, GiveThePagesInOrder)
{
    const OrderCase& c = GetParam();
    PageOptions opt;
    opt.ex_pages = QString::fromLatin1(c.field);
    opt.back = c.back;
    opt.inter_pages = QString::fromLatin1(c.sections);
    opt.last_page = c.lastPage;
    const Order o = pageOrder(QLatin1Char(c.code), opt, c.pages);
    EXPECT_EQ(o.error.toStdString(), "");
    EXPECT_EQ(o.pages, c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Orders,
    ::testing::Values(
        OrderCase{"Selected", 's', 4, "1,3,2,4", false, "2", false, {1, 3, 2, 4}},
        OrderCase{"Repeated", 's', 4, "2,2,2", false, "2", false, {2, 2, 2}},
        OrderCase{"Progression", 's', 7, "1,3...", false, "2", false, {1, 3, 5, 7}},
        OrderCase{"IncludeBack", 's', 8, "3,8", true, "2", false, {3, 4, 7, 8}},
        OrderCase{"IncludeBackOnce", 's', 8, "4,3", true, "2", false, {3, 4}},
        OrderCase{"CP8", 's', 16, "CP8", false, "2", false,
                  {1, 2, 3, 4, 13, 14, 15, 16, 5, 6, 7, 8, 9, 10, 11, 12}},
        OrderCase{"CP4_8_4", 's', 16, "cp4+8+4", false, "2", false,
                  {1, 2, 15, 16, 3, 4, 5, 6, 11, 12, 13, 14, 7, 8, 9, 10}},
        OrderCase{"CP8On20", 's', 20, "CP8", false, "2", false,
                  {1, 2, 3, 4, 17, 18, 19, 20, 5, 6, 7, 8, 13, 14, 15, 16, 9, 10, 11, 12}},
        OrderCase{"Even", 'e', 5, "", false, "2", false, {2, 4}},
        OrderCase{"Odd", 'o', 5, "", false, "2", false, {1, 3, 5}},
        OrderCase{"Reverse", 'r', 4, "", false, "2", false, {4, 3, 2, 1}},
        OrderCase{"InterleaveTwo", 'i', 12, "", false, "2", false,
                  {1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 12}},
        OrderCase{"InterleaveThree", 'i', 12, "", false, "3", false,
                  {1, 5, 9, 2, 6, 10, 3, 7, 11, 4, 8, 12}},
        OrderCase{"InterleaveLastPage", 'i', 5, "", false, "2", true, {1, 5, 2, 5, 3, 5, 4, 5}},
        OrderCase{"DeleteHighestFirst", 'd', 6, "2,5,3", false, "2", false, {5, 3, 2}},
        OrderCase{"DeleteRepeatedOnce", 'd', 6, "2,2", false, "2", false, {2}},
        OrderCase{"DeleteWithBack", 'd', 6, "3", true, "2", false, {4, 3}},
        OrderCase{"CalendarOne", 'c', 12, "", false, "1", false,
                  {1, 12, 2, 11, 3, 10, 4, 9, 5, 8, 6, 7}},
        OrderCase{"CalendarTwo", 'c', 12, "", false, "2", false,
                  {1, 2, 11, 12, 3, 4, 9, 10, 5, 6, 7, 8}},
        OrderCase{"CalendarTwoOn14", 'c', 14, "", false, "2", false,
                  {1, 2, 13, 14, 3, 4, 11, 12, 5, 6, 9, 10, 7, 8}},
        OrderCase{"CalendarOneAndAHalf", 'c', 4, "", false, "1.5", false, {1, 4, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CentrePin, RangesOfOuterSectionsFirst)
{
    QString error;
    EXPECT_EQ(centrePinRanges("CP8+8", 16, &error), "1-4,13-16,5-8,9-12");
    EXPECT_EQ(centrePinRanges("CP8", 24, &error), "1-4,21-24,5-8,17-20,9-12,13-16");
    EXPECT_EQ(error, "");
}

// Refusals: each with its message, none looping or leaving pages out.
TEST(CentrePin, RefusesWhatCannotBeBound)
{
    const struct
    {
        const char* text;
        int pages;
        const char* message;
    } cases[] = {
        {"CP8", 10, "Pages should be in multiples of four"},
        {"CP8", 4, "Section breakup should add upto 4"},
        {"CP8+4", 16, "Section breakup should add upto 16"},
        {"CP0", 16, "Centre Pin sections should have an even number of pages"},
        {"CP7+9", 16, "Centre Pin sections should have an even number of pages"},
        {"CP", 16, "Centre Pin sections should be given as CP followed by page counts joined by \"+\", e.g. CP8+8"},
        {"CP-4", 16, "Centre Pin sections should be given as CP followed by page counts joined by \"+\", e.g. CP8+8"},
        {"CP8/../../x", 16, "Centre Pin sections should be given as CP followed by page counts joined by \"+\", e.g. CP8+8"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_EQ(centrePinRanges(c.text, c.pages, &error), "") << c.text;
        EXPECT_EQ(error, QString::fromUtf8(c.message)) << c.text;
        PageOptions opt;
        opt.ex_pages = c.text;
        const Order o = pageOrder('s', opt, c.pages);
        EXPECT_TRUE(o.pages.isEmpty());
        EXPECT_EQ(o.cpin, "");
    }
}

TEST(OrderRefusals, InterleaveAndCalendarNeedFittingCounts)
{
    PageOptions opt;
    opt.inter_pages = "3";
    EXPECT_EQ(pageOrder('i', opt, 10).error, "Insufficient number of pages.");
    opt.inter_pages = "";
    EXPECT_TRUE(pageOrder('i', opt, 10).pages.isEmpty());
    opt.inter_pages = "1";
    EXPECT_EQ(pageOrder('c', opt, 13).error, "Insufficient number of pages.");
    opt.inter_pages = "3";
    EXPECT_EQ(pageOrder('c', opt, 12).error, "Sectons should be 1 or 2");
}
