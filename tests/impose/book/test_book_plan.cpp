// The book's section plan and page order: which sections, where the blanks
// go, and which two pages share each sheet side.
#include "app/Module1.h"
#include "impose/book/BookWriterPlan.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace book;

namespace {

struct PlanCase
{
    const char* name;
    int pages;
    CentrePinOptions o;
    int blanks;
    bool ask;
    std::vector<int> sections;
    QString details;
    QStringList sheets; // empty: not checked
};

CentrePinOptions saddle(bool addBlanks = false, bool beforeLast = false, bool right = false)
{
    CentrePinOptions o;
    o.add_blanks = addBlanks;
    o.before_last = beforeLast;
    o.right_binding = right;
    return o;
}

CentrePinOptions fixed(const QString& s, const QString& m = "4", const QString& oddAt = "1")
{
    CentrePinOptions o;
    o.sec_pages = s;
    o.min_pages = m;
    o.odd_sec_no = oddAt;
    return o;
}

CentrePinOptions custom(const QString& list)
{
    CentrePinOptions o;
    o.custom_sec = list;
    return o;
}

CentrePinOptions fixedWithBlankBoxes(const QString& s)
{
    CentrePinOptions o = fixed(s);
    o.add_blanks = o.before_last = true;
    return o;
}

std::vector<int> repeat(int count, int pages) { return std::vector<int>(size_t(count), pages); }

std::vector<int> cat(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

QStringList split(const char* s) { return QString(s).split(' '); }

class BookPlan : public ::testing::TestWithParam<PlanCase>
{
};

} // namespace

TEST_P(BookPlan, SectionsBlanksAndSheetSides)
{
    const PlanCase& c = GetParam();
    const SectionPlan p = planSections(c.pages, c.o);
    ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
    EXPECT_EQ(p.blanks, c.blanks);
    EXPECT_EQ(p.ask, c.ask);
    EXPECT_EQ(p.sections, c.sections);
    EXPECT_EQ(p.sec_details, c.details);
    EXPECT_EQ(p.slotCount(), c.pages + p.blanks);

    // Every input page lands on exactly one side of one sheet.
    const std::vector<int> bookSlots = slotPages(c.pages, p);
    const QStringList sheets = sheetList(p.sections, bookSlots, c.o.right_binding);
    std::vector<int> seen(size_t(c.pages) + 1, 0);
    for (const QString& s : sheets) {
        for (const QString& n : s.split(','))
            ++seen[size_t(n.toInt())];
    }
    for (int i = 1; i <= c.pages; ++i)
        EXPECT_EQ(seen[size_t(i)], 1) << "page " << i;
    EXPECT_EQ(seen[0], p.blanks);
    if (!c.sheets.isEmpty()) {
        EXPECT_EQ(sheets, c.sheets);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Books, BookPlan,
    ::testing::Values(
        PlanCase{"saddle12", 12, saddle(), 0, false, {12}, "",
                 split("12,1 2,11 10,3 4,9 8,5 6,7")},
        PlanCase{"saddle10_asks", 10, saddle(), 2, true, {12}, "",
                 split("0,1 2,0 10,3 4,9 8,5 6,7")},
        PlanCase{"saddle10_blanks_at_last", 10, saddle(true), 2, false, {12}, "",
                 split("0,1 2,0 10,3 4,9 8,5 6,7")},
        PlanCase{"saddle10_before_last", 10, saddle(false, true), 2, false, {12}, "",
                 split("10,1 2,0 0,3 4,9 8,5 6,7")},
        PlanCase{"saddle12_right_binding", 12, saddle(false, false, true), 0, false, {12}, "",
                 split("1,12 11,2 3,10 9,4 5,8 7,6")},
        PlanCase{"saddle15", 15, saddle(), 1, true, {16}, "", {}},
        PlanCase{"saddle1_before_last", 1, saddle(false, true), 3, false, {4}, "",
                 split("1,0 0,0")},
        PlanCase{"eights16", 16, fixed("8"), 0, false, {8, 8}, "2x8",
                 split("8,1 2,7 6,3 4,5 16,9 10,15 14,11 12,13")},
        PlanCase{"fixed100", 100, fixed("16"), 0, false, cat(repeat(5, 16), {4, 16}),
                 "5x16,1x4,1x16", {}},
        PlanCase{"fixed90_asks", 90, fixed("16"), 2, true, cat(repeat(4, 16), {4, 4, 4, 16}),
                 "4x16,3x4,1x16", {}},
        PlanCase{"fixed96", 96, fixed("16"), 0, false, repeat(6, 16), "6x16", {}},
        PlanCase{"fixed100_odd_at_end", 100, fixed("16", "4", ""), 0, false,
                 cat(repeat(6, 16), {4}), "6x16,1x4,x16", {}},
        PlanCase{"fixed_blanks_even_when_ticked", 90, fixedWithBlankBoxes("16"), 2, true, cat(repeat(4, 16), {4, 4, 4, 16}), "4x16,3x4,1x16", {}},
        // The odd sections' place is kept inside the book.
        PlanCase{"odd_place_beyond_book", 36, fixed("16", "4", "3"), 0, false, {4, 16, 16},
                 "1x4,2x16", {}},
        PlanCase{"short_book_default_place", 6, fixed("16", "4", "1"), 2, true, {4, 4},
                 "2x4", {}},
        PlanCase{"negative_place", 36, fixed("16", "4", "-2"), 0, false, {16, 16, 4},
                 "2x16,1x4", {}},
        // Odd sections that would outgrow a section become one more full section.
        PlanCase{"odd_larger_than_rest", 30, fixed("16", "12"), 2, true, {16, 16}, "2x16", {}},
        PlanCase{"odd_larger_than_section", 20, fixed("8", "12"), 4, true, {8, 8, 8}, "3x8", {}},
        PlanCase{"custom", 144, custom("8x16,1x8+4,1x8"), 0, false, cat(repeat(8, 16), {8, 8}),
                 "8x16,1x8+4,1x8", {}},
        PlanCase{"custom_pads_with_question", 20, custom("1x16,1x8"), 4, true, {16, 8},
                 "1x16,1x8", {}},
        PlanCase{"custom_sections_order", 12, custom("1x4,1x8"), 0, false, {4, 8}, "1x4,1x8",
                 split("4,1 2,3 12,5 6,11 10,7 8,9")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BookPlanRefusals, EachNamesWhatIsWrong)
{
    struct Case
    {
        const char* what;
        int pages;
        CentrePinOptions o;
        QString message;
    };
    const std::vector<Case> cases = {
        {"no pages", 0, saddle(), "The document has no pages."},
        {"section size 0", 10, fixed("0"), "Pages per section should be more than 0."},
        {"no odd size with pages left", 20, fixed("16", ""),
         "Minimum pages in the odd section should be more than 0."},
        {"odd size 0 with pages left", 20, fixed("16", "0"),
         "Minimum pages in the odd section should be more than 0."},
        {"custom list drops pages", 20, custom("1x16"),
         "The custom sections hold 16 pages but the document has 20 pages."},
        {"custom section of 0 pages", 8, custom("1x8,1x0"), "Pages/Section should be more than 0."},
        {"custom item without size", 8, custom("2"), "Pages/Section should be more than 0."},
        {"custom list far too long", 8, custom("99999999x16"),
         "The custom sections hold too many pages."},
    };
    for (const Case& c : cases) {
        const SectionPlan p = planSections(c.pages, c.o);
        EXPECT_EQ(p.error, c.message) << c.what;
    }
}

TEST(BookPlanRefusals, FixedSectionsWithoutLeftOversNeedNoOddSize)
{
    const SectionPlan p = planSections(32, fixed("16", ""));
    EXPECT_TRUE(p.error.isEmpty());
    EXPECT_EQ(p.sections, repeat(2, 16));
}

TEST(BookSectionFields, RunChecks)
{
    struct Case
    {
        CentrePinOptions o;
        QString message;
    };
    auto with = [](auto f) {
        CentrePinOptions o;
        f(o);
        return o;
    };
    const std::vector<Case> cases = {
        {CentrePinOptions{}, ""},
        {fixed("16"), ""},
        {fixed("16x"), ""},
        {fixed("12"), ""},
        {fixed("10"), "Pages per section should be in multiples of 4."},
        {fixed("12.9"), ""},
        {fixed("-6"), "Pages per section should be in multiples of 4."},
        {custom("1x8+4"), ""},
        {custom("2x6,1x8"), "Pages/Section should be in multiples of 4."},
        {with([](CentrePinOptions& o) { o.custom_sec = "1x8"; o.min_pages = "6"; }),
         "Minimum pages per section should be in multiples of 4."},
        {fixed("0"), "Pages per section should be more than 0."},
        {fixed("abc"), "Pages per section should be more than 0."},
        {fixed("-4"), "Pages per section should be more than 0."},
        {fixed("16", "6"), "Minimum pages per section should be in multiples of 4."},
        {custom("8x16,1x8"), ""},
        {custom("8x16,1x6"), "Pages/Section should be in multiples of 4."},
        {custom("8x16,"), ""},
        {custom("1x0"), "Pages/Section should be more than 0."},
        // A custom list takes over: a section size of 0 beside it is not used.
        {with([](CentrePinOptions& o) { o.sec_pages = "0"; o.custom_sec = "1x8"; }), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sectionFieldsError(c.o), c.message)
            << c.o.sec_pages.toStdString() << "|" << c.o.min_pages.toStdString() << "|"
            << c.o.custom_sec.toStdString();
}

TEST(BookPlanTexts, BlankQuestionAndOutputName)
{
    EXPECT_EQ(blankQuestion(1), "Add a blank page at the end and proceed ?");
    EXPECT_EQ(blankQuestion(3), "Add 3 blank pages at the end and proceed ?");
    EXPECT_EQ(outputPath("/a/book.pdf"), "/a/book_imposed.pdf");
    EXPECT_EQ(outputPath("/a/Book.PDF"), "/a/Book_imposed.pdf");
    EXPECT_EQ(outputPath("/a/x.pdf.v2.pdf"), "/a/x_imposed.pdf");
    EXPECT_EQ(outputPath("/a/plain"), "/a/plain_imposed.pdf");
}

TEST(BookPlanStarts, FirstSlotOfEachSection)
{
    const SectionPlan p = planSections(100, fixed("16"));
    EXPECT_EQ(sectionStarts(p.sections), (std::vector<int>{1, 17, 33, 49, 65, 81, 85}));
}
