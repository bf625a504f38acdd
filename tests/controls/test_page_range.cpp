// Page-range fields: expansion for a page count and the shortcut keys.
#include "ScriptedDialogs.h"
#include "app/Module1_pages.h"
#include "controls/page_list.h"
#include "controls/page_list_only.h"

#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Case
{
    const char* text;
    int count;
    const char* full; // page_list
    const char* only; // page_list_only
};

void PrintTo(const Case& c, std::ostream* os) { *os << "'" << c.text << "' for " << c.count; }

#define EVERY10 ",1,2,3,4,5,6,7,8,9,10,"

const Case cases[] = {
    {"Odd", 10, ",1,3,5,7,9,", ",1,3,5,7,9,"},
    {"odd", 10, ",1,3,5,7,9,", ",1,3,5,7,9,"},
    {"Even", 10, ",2,4,6,8,10,", ",2,4,6,8,10,"},
    {"Even", 9, ",2,4,6,8,", ",2,4,6,8,"},
    {"ALL", 10, EVERY10, EVERY10},
    {"Right,Left", 10, EVERY10, EVERY10},
    {"Bottom , Top", 10, EVERY10, EVERY10},
    {"", 10, EVERY10, ""},
    {"   ", 10, EVERY10, ""},
    {"others", 10, ",others,", EVERY10},
    {"All", 0, ",", ","},
    {"Odd", 0, ",", ","},
    {"1-3,7,9-10", 10, ",1,2,3,7,9,10,", ",1,2,3,7,9,10,"},
    {"1 - 3 , 7", 10, ",1,2,3,7,", ",1,2,3,7,"},
    {"5-3", 10, ",", ","},
    {"3-3", 10, ",3,", ",3,"},
    {"1-3-5", 10, ",1,2,3,", ",1,2,3,"},
    {"-3", 10, ",0,1,2,3,", ",0,1,2,3,"},
    {"3-", 10, ",", ","},
    {"L-1", 10, ",9,", ",9,"},
    {"l-1", 10, ",9,", ",9,"},
    {"1-L-1", 10, ",1,2,3,4,5,6,7,8,9,", ",1,2,3,4,5,6,7,8,9,"},
    // only the first "L-1" is replaced; the second reads as the range 0-1
    {"L-1,L-1", 10, ",9,0,1,", ",9,0,1,"},
    {"12", 10, ",12,", ",12,"},
    {"1,1", 10, ",1,1,", ",1,1,"},
    {"1,,3", 10, ",1,,3,", ",1,,3,"},
    {"07,x", 10, ",07,x,", ",07,x,"},
    {"8-12", 10, ",8,9,10,11,12,", ",8,9,10,11,12,"},
    {"1,3,...", 10, ",1,3,5,7,9,", ",1,3,...,"},
    {"2,4,...", 10, ",2,4,6,8,10,", ",2,4,...,"},
    {"1,2,...,5", 10, EVERY10, ",1,2,...,5,"},
    {"20,21,...", 10, ",", ",20,21,...,"},
    {"10,8,...", 4, ",10,8,6,4,", ",10,8,...,"},
    // a step of 0 gives its start once and ends
    {"1,1,...", 10, ",1,", ",1,1,...,"},
    {"...", 10, ",0,", ",...,"},
};

class Expansion : public ::testing::TestWithParam<Case>
{};

TEST_P(Expansion, BothFlavours)
{
    const Case& c = GetParam();
    page_list full;
    page_list_only only;
    full.setText(c.text);
    only.setText(c.text);
    EXPECT_EQ(full.pages(c.count).toStdString(), c.full) << "page_list '" << c.text << "'";
    EXPECT_EQ(only.pages(c.count).toStdString(), c.only) << "page_list_only '" << c.text << "'";
}

INSTANTIATE_TEST_SUITE_P(PageRange, Expansion, ::testing::ValuesIn(cases));

// A window finds page n by searching for ",n,".
TEST(PageRange, WindowSearchFindsExactPages)
{
    page_list f;
    f.setText("1-3,12");
    const QString list = f.pages(20);
    EXPECT_TRUE(list.contains(",2,"));
    EXPECT_TRUE(list.contains(",12,"));
    EXPECT_FALSE(list.contains(",13,"));
    EXPECT_FALSE(list.contains(",4,"));
}

// Huge ranges and progressions stay within memory but still select the pages
// of the document, and the text of the field is not changed by `pages`.
TEST(PageRange, HugeRangesAreBounded)
{
    page_list f;
    struct Big
    {
        const char* text;
        int count;
        int firstSelected;
        int lastSelected;
    };
    const Big bigs[] = {
        {"1-100000000", 50, 1, 50},
        {"999999999,999999998,...", 300, 300, 300},
        {"-999999999,-999999998,...", 40, 1, 40},
        {"5-99999999999999999999", 10, 5, 10},
    };
    for (const Big& b : bigs) {
        f.setText(b.text);
        const QString list = f.pages(b.count);
        EXPECT_LT(list.size(), 2'000'000) << b.text;
        const QStringList entries = list.split(',', Qt::SkipEmptyParts);
        const QSet<QString> present(entries.begin(), entries.end());
        for (int n = 1; n <= b.count; ++n) {
            const bool want = n >= b.firstSelected && n <= b.lastSelected;
            EXPECT_EQ(present.contains(QString::number(n)), want) << b.text << " page " << n;
        }
        EXPECT_EQ(f.text(), b.text);
    }
}

// Ranges repeated in a long text select nothing, and the field says why.
TEST(PageRange, RepeatedRangesAreCappedWithAMessage)
{
    const QString range = "1-10000";
    QString refusal;
    const QString atCap = QStringList(QList<QString>(100, range)).join(',');
    const QString full = pagerange::expand(atCap, 10000, pagerange::Flavour::Full, &refusal);
    EXPECT_EQ(full.count(','), Module1::page_list_entries + 1);
    EXPECT_TRUE(refusal.isEmpty());

    const QString huge = QStringList(QList<QString>(1750, range)).join(',');
    for (auto flavour : {pagerange::Flavour::Full, pagerange::Flavour::Only}) {
        refusal.clear();
        EXPECT_EQ(pagerange::expand(huge, 10000, flavour, &refusal), ",");
        EXPECT_EQ(refusal, "The page range lists more than 1000000 pages.");
    }

    ScriptedDialogs dialogs;
    dialogs.expectMessage("The page range lists more than 1000000 pages.");
    page_list f;
    f.setText(huge);
    EXPECT_EQ(f.pages(10000), ",");
    EXPECT_EQ(f.text(), huge);
}

struct KeyCase
{
    bool only;
    Qt::Key key;
    const char* typed; // key text
    const char* result;
};

TEST(PageRange, ShortcutKeysReplaceTheWholeText)
{
    const KeyCase keys[] = {
        {false, Qt::Key_O, "o", "Odd"},        {false, Qt::Key_O, "O", "Odd"},
        {false, Qt::Key_E, "e", "Even"},       {false, Qt::Key_R, "r", "Right,Left"},
        {false, Qt::Key_B, "B", "Bottom,Top"}, {false, Qt::Key_A, "a", "1-5a"},
        {true, Qt::Key_A, "A", "All"},         {true, Qt::Key_O, "o", "Others"},
        {true, Qt::Key_R, "r", "1-5r"},        {true, Qt::Key_E, "e", "1-5e"},
    };
    for (const KeyCase& k : keys) {
        std::unique_ptr<PageRangeField> f;
        if (k.only)
            f = std::make_unique<page_list_only>();
        else
            f = std::make_unique<page_list>();
        f->setText("1-5");
        f->end(false);
        int changes = 0;
        QObject::connect(f.get(), &QLineEdit::textChanged, [&changes] { ++changes; });
        const Qt::KeyboardModifiers mod = QString(k.typed).at(0).isUpper() ? Qt::ShiftModifier
                                                                            : Qt::NoModifier;
        QTest::keyPress(f.get(), k.key, mod);
        QTest::keyRelease(f.get(), k.key, mod);
        EXPECT_EQ(f->text().toStdString(), k.result) << (k.only ? "only " : "full ") << k.typed;
        EXPECT_GE(changes, 1);
    }
}

} // namespace
