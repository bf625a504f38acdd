// The "++" copy: moved positions, renumbered references, "Next Page" rows,
// the advancing field number, and which rows are copied in which order.
#include "vardata/elements/RowCopy.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }

namespace el = vardata::elements;

namespace {

QStringList row(const QString& type, const QString& x, const QString& y, const QString& text = {},
                const QString& condition = {})
{
    return {type, x, y, "L", "0", "", "", text, "Helvetica*Bold", "12", "0 0 0 1", condition};
}

} // namespace

struct CopyCase
{
    const char* name;
    QStringList source;
    const char* step;
    QStringList copy;
    const char* stepAfter;
};

class OneRowCopy : public ::testing::TestWithParam<CopyCase>
{
};

TEST_P(OneRowCopy, MovesAndRenumbers)
{
    const CopyCase& c = GetParam();
    const el::RowCopies out = el::copyRows({c.source}, {0}, c.step);
    ASSERT_EQ(out.copies.size(), 1);
    EXPECT_EQ(out.copies[0], c.copy);
    EXPECT_EQ(out.stepText, c.stepAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, OneRowCopy,
    ::testing::Values(
        CopyCase{"NoStepKeepsTheTextsExactly", row("Text", "7.5", "010", "[3]"), "0,0",
                 row("Text", "7.5", "010", "[3]"), "0,0"},
        CopyCase{"XOnlyWhole", row("Text", "10", "4"), "5", row("Text", "15", "4"), "5"},
        CopyCase{"XOnlyDecimals", row("Text", "10.25", "4"), "5", row("Text", "15.25", "4"), "5"},
        CopyCase{"NegativeStep", row("Text", "2.5", "4"), "-5", row("Text", "-2.50", "4"), "-5"},
        CopyCase{"NegativeWhole", row("Text", "2", "4"), "-5", row("Text", "-3", "4"), "-5"},
        CopyCase{"YStepWithAUnitWord", row("Text", "1", "2.5"), "0,10mm", row("Text", "1", "12.50"),
                 "0,10mm"},
        CopyCase{"NotANumberCountsAsZero", row("Text", "abc", ""), "3,4", row("Text", "3", "4"), "3,4"},
        CopyCase{"WholeReferencesOnly", row("Text", "1", "1", "[3] [13] [30]", "[3]=x and [13]=y"),
                 "0,10,3", row("Text", "1", "11", "[4] [13] [30]", "[4]=x and [13]=y"), "0,10,4"},
        CopyCase{"GivenNewNumberKeepsTheStep", row("Text", "1", "1", "[3]", "[3]"), "0,10,3,7",
                 row("Text", "1", "11", "[7]", "[7]"), "0,10,3,7"},
        CopyCase{"FieldZeroRenumbersButDoesNotAdvance", row("Text", "1", "1", "[0]"), "0,0,0",
                 row("Text", "1", "1", "[1]"), "0,0,0"},
        CopyCase{"ParenthesesInTextSwitchBothCells", row("PDF", "1", "1", "a.pdf(2)", "(2) or [2]"),
                 "0,0,2", row("PDF", "1", "1", "a.pdf(3)", "(3) or [2]"), "0,0,3"},
        CopyCase{"FurtherFieldsAreDroppedOnAdvance", row("Text", "1", "1", "[9]"), "1,0,9,",
                 row("Text", "2", "1", "[10]"), "1,0,10"},
        CopyCase{"NextPageCountsOn", row("Next Page", "", "", "2"), "0,0,2", row("Next Page", "", "", "3"),
                 "0,0,3"},
        CopyCase{"NextPageEmptyGivesOne", row("next page", "", "", ""), "0,0", row("next page", "", "", "1"),
                 "0,0"},
        CopyCase{"HeaderNextPageIsNotCounted", row("H_Next Page", "", "", "[2]"), "0,0,2",
                 row("H_Next Page", "", "", "[3]"), "0,0,3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowCopy, PositionForm)
{
    for (auto [v, t] : {std::pair{15.0, "15"}, {12.5, "12.50"}, {-3.0, "-3"}, {0.0, "0"}, {0.004, "0"},
                        {-0.004, "0"}, {1.999, "2"}, {7.25, "7.25"}})
        EXPECT_EQ(el::positionText(v), t) << v;
}

TEST(RowCopy, SelectedRowsInOrderOnceEach)
{
    const QList<QStringList> rows{row("Text", "1", "1", "a"), row("Line", "2", "2", "b"),
                                  row("Circle", "3", "3", "c"), row("Text", "4", "4", "d")};
    const el::RowCopies out = el::copyRows(rows, {3, 0, 2, 3, 7, -1}, "1,0");
    ASSERT_EQ(out.copies.size(), 3);
    EXPECT_EQ(out.copies[0][7], "a");
    EXPECT_EQ(out.copies[1][7], "c");
    EXPECT_EQ(out.copies[2][7], "d");
    EXPECT_EQ(out.copies[2][1], "5");
    // Short rows are copied with twelve cells.
    const el::RowCopies shortRow = el::copyRows({{"Text", "1"}}, {0}, "2");
    EXPECT_EQ(shortRow.copies[0], (QStringList{"Text", "3", "", "", "", "", "", "", "", "", "", ""}));
}

TEST(RowCopy, FieldNumberAdvancesEvenWithoutCopies)
{
    EXPECT_EQ(el::copyRows({}, {}, "0,10,3").stepText, "0,10,4");
    EXPECT_EQ(el::copyRows({}, {}, "0,10,x").stepText, "0,10,x");
    EXPECT_EQ(el::copyRows({}, {}, "").stepText, "");
    // A second press goes one further.
    const QList<QStringList> rows{row("Text", "0", "0", "[3]")};
    const el::RowCopies first = el::copyRows(rows, {0}, "0,10,3");
    const el::RowCopies second = el::copyRows(first.copies, {0}, first.stepText);
    EXPECT_EQ(second.copies[0][7], "[5]");
    EXPECT_EQ(second.copies[0][2], "20");
    EXPECT_EQ(second.stepText, "0,10,5");
}

TEST(RowCopy, EditorShowsMoreAlignmentsThanAClick)
{
    for (const char* t : {"Text Circle", "Text Split", "Text Swing"}) {
        EXPECT_TRUE(el::copyShows(t).htextAlign) << t;
        EXPECT_FALSE(el::copyShows(t).vtextAlign) << t;
        EXPECT_FALSE(el::clickShows(t).htextAlign) << t;
    }
    EXPECT_TRUE(el::copyShows("Text Random").htextAlign);
    EXPECT_TRUE(el::copyShows("Text Random").vtextAlign);
    EXPECT_TRUE(el::copyShows("Text Kern").htextAlign);
    EXPECT_TRUE(el::copyShows("QR Code").label40);
    EXPECT_FALSE(el::copyShows("Text").htextAlign);
}
