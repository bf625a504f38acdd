// Page groups of the join writer: facing and left/right pairs, the constant
// and merge options, typed groups, group sizes, repeated patterns, and the
// texts that name pages the document does not have.
#include "impose/signature/SignatureTemplates.h"
#include "pages/join/JoinGroups.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>

using namespace page_join;

namespace {

QStringList L(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* s : items)
        out << QString::fromLatin1(s);
    return out;
}

struct PairCase
{
    const char* what;
    bool facing, cover, vertical, left_right, right_left;
    QStringList groups;
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.what; }

class PairRules : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairRules, EightPages)
{
    const PairCase& c = GetParam();
    JoinOptions o;
    o.facing = c.facing;
    o.cover = c.cover;
    o.hor_ver[0] = !c.vertical;
    o.hor_ver[1] = c.vertical;
    o.left_right = c.left_right;
    o.right_left = c.right_left;
    o.jpages = c.facing ? "" : "2";
    const Groups g = buildGroups(o, 8);
    EXPECT_EQ(g.groups, c.groups);
    EXPECT_TRUE(g.error.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Join, PairRules,
    ::testing::Values(
        PairCase{"facing", true, false, false, false, false, L({"1", "2,3", "4,5", "6,7", "8"})},
        PairCase{"facing cover", true, true, false, false, false, L({"8,1", "2,3", "4,5", "6,7"})},
        PairCase{"facing vertical", true, false, true, false, false, L({"1", "3,2", "5,4", "7,6", "8"})},
        PairCase{"facing vertical cover", true, true, true, false, false, L({"1,8", "3,2", "5,4", "7,6"})},
        PairCase{"left right", false, false, false, true, false, L({"1,2", "4,3", "5,6", "8,7"})},
        PairCase{"right left", false, false, false, false, true, L({"2,1", "3,4", "6,5", "7,8"})},
        // Facing wins over the pair boxes whatever the field holds.
        PairCase{"facing and pairs", true, false, false, true, false, L({"1", "2,3", "4,5", "6,7", "8"})}));

TEST(JoinGroups, FacingEdgeCounts)
{
    EXPECT_EQ(facingGroups(1, false, false), L({"1", "1"}));
    EXPECT_EQ(facingGroups(1, true, false), L({"1,1"}));
    EXPECT_EQ(facingGroups(2, true, false), L({"2,1"}));
    EXPECT_EQ(facingGroups(2, true, true), L({"1,2"}));
    EXPECT_EQ(facingGroups(7, false, false), L({"1", "2,3", "4,5", "6,7", "7"}));
}

struct GroupCase
{
    const char* jpages;
    const char* option; // "", "cs", "ce", "oe", "oef", "t", "tf"
    const char* mpages;
    bool vertical;
    QStringList groups;
    int blanks = 0;
    bool singleRow = true;
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << '"' << c.jpages << "\" " << c.option; }

class SevenPages : public ::testing::TestWithParam<GroupCase> {};

TEST_P(SevenPages, Groups)
{
    const GroupCase& c = GetParam();
    JoinOptions o;
    o.jpages = c.jpages;
    const QString opt = c.option;
    o.constant_start = opt == "cs";
    o.constant_end = opt == "ce";
    o.template_oe = opt == "oe";
    o.template_oe_f = opt == "oef";
    o.templ = opt == "t";
    o.template_f = opt == "tf";
    o.mpages = c.mpages;
    o.hor_ver[0] = !c.vertical;
    o.hor_ver[1] = c.vertical;
    const Groups g = buildGroups(o, 7);
    EXPECT_TRUE(g.error.isEmpty()) << g.error.toStdString();
    EXPECT_EQ(g.groups, c.groups);
    EXPECT_EQ(g.blanks, c.blanks);
    EXPECT_EQ(g.singleRow, c.singleRow);
}

INSTANTIATE_TEST_SUITE_P(
    Join, SevenPages,
    ::testing::Values(
        GroupCase{"3", "", "", false, L({"1,2,3", "4,5,6", "7"})},
        GroupCase{"3", "", "", true, L({"3,2,1", "6,5,4", "7"})},
        GroupCase{"", "", "", true, L({"1,2,3,4,5,6,7"})},
        GroupCase{"10", "", "", true, L({"7,6,5,4,3,2,1"})},
        GroupCase{"2", "", "", false, L({"1,2", "3,4", "5,6", "7"})},
        GroupCase{"1,2;3R90", "", "", false, L({"1,2", "3R90"})},
        GroupCase{"1,2;;3", "", "", false, L({"1,2", "", "3"})},
        GroupCase{"3R90", "", "", false, L({"1,2,3", "4,5,6", "7"})},
        GroupCase{"x", "", "", false, L({"", "1", "2", "3", "4", "5", "6", "7"})},
        GroupCase{"2...", "", "", false, L({"2", "4", "6", "8"}), 1},
        GroupCase{"1,2;3R90...", "", "", false, L({"1,2", "3R90", "4,5", "6R90", "7,8", "9R90"}), 2},
        GroupCase{"1,2,^,3,4...", "", "", false, L({"1,2,^,3,4", "5,6,^,7,8"}), 1, false},
        GroupCase{"1,2,^,3,4;5,6,^,7", "", "", false, L({"1,2,^,3,4", "5,6,^,7"})},
        GroupCase{"0,1...", "", "", false, L({"0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7"})},
        GroupCase{"2,x...", "", "", false, L({"2,0", "4,0", "6,0", "8,0"}), 1},
        GroupCase{"3...", "", "", false, L({"3", "6", "9"}), 2},
        GroupCase{"", "cs", "", false, L({"7,1", "7,2", "7,3", "7,4", "7,5", "7,6"})},
        GroupCase{"", "ce", "", false, L({"1,7", "2,7", "3,7", "4,7", "5,7", "6,7"})},
        GroupCase{"1", "oe", "", false, L({"6,1", "7,2", "6,3", "7,4", "6,5", "7,6"})},
        GroupCase{"1", "t", "2-4", false, L({"1", "7,2", "7,3", "7,4", "5", "6"})},
        GroupCase{"1", "t", "", false, L({"7,1", "7,2", "7,3", "7,4", "7,5", "7,6"})},
        GroupCase{"1", "tf", "Odd", false, L({"1,7", "2", "3,7", "4", "5,7", "6"})}));

TEST(JoinGroups, OptionsOnFewPagesFallThrough)
{
    JoinOptions o;
    o.constant_start = true;
    o.templ = true;
    EXPECT_EQ(buildGroups(o, 7).groups.first(), "7,1"); // the first option wins
    EXPECT_EQ(buildGroups(o, 1).groups, L({"1"}));     // none for one page: the field decides
    JoinOptions oe;
    oe.template_oe = true;
    oe.jpages = "1";
    EXPECT_EQ(buildGroups(oe, 2).groups, L({"1", "2"}));
    JoinOptions oef;
    oef.template_oe_f = true;
    EXPECT_EQ(buildGroups(oef, 8).groups, L({"1,7", "2,8", "3,7", "4,8", "5,7", "6,8"}));
}

TEST(JoinGroups, SignatureExportReadsAsWritten)
{
    // Two sides of two rows by two columns, as the signature window saves it.
    JoinOptions o;
    o.jpages = sig_templates::joinText("2", "2", "2", "1 2 3 4\n5 6 7 8");
    ASSERT_EQ(o.jpages, "1,2,^,3,4;5,6,^,7,8...");
    const Groups g = buildGroups(o, 16);
    EXPECT_EQ(g.groups, L({"1,2,^,3,4", "5,6,^,7,8", "9,10,^,11,12", "13,14,^,15,16"}));
    EXPECT_EQ(g.blanks, 0);
    EXPECT_FALSE(g.singleRow);
}

// Texts that would loop without end or name pages the file lacks.
TEST(JoinGroups, TextsThatCannotBeJoinedSaySo)
{
    struct Case
    {
        const char* jpages;
        bool left_right;
        int pages;
        const char* error;
    };
    const Case cases[] = {
        {"...", false, 7, "The repeated page groups name no page."},
        {"0,^...", false, 7, "The repeated page groups name no page."},
        {"1,9", false, 7, "Page 9 is not in the document, which has 7 pages."},
        {"-2,1", false, 7, "Page -2 is not in the document, which has 7 pages."},
        {"1;2,99999999999999999", false, 1, "Page 2 is not in the document, which has 1 page."},
        {"2", true, 5, "Page 6 is not in the document, which has 5 pages."},
    };
    for (const Case& c : cases) {
        JoinOptions o;
        o.jpages = c.jpages;
        o.left_right = c.left_right;
        const Groups g = buildGroups(o, c.pages);
        EXPECT_EQ(g.error, QString::fromLatin1(c.error)) << c.jpages;
        EXPECT_TRUE(g.groups.isEmpty()) << c.jpages;
    }
}

TEST(JoinGroups, Entries)
{
    EXPECT_EQ(parseEntry("^").kind, Entry::Row);
    const Entry turned = parseEntry("3R90");
    EXPECT_EQ(turned.kind, Entry::Page);
    EXPECT_EQ(turned.page, 3);
    EXPECT_EQ(turned.angle, 90);
    EXPECT_TRUE(turned.turned());
    EXPECT_EQ(parseEntry("3R").angle, 180);
    EXPECT_FALSE(parseEntry("3R").turned());
    EXPECT_TRUE(parseEntry("3R45").turned()); // sized as turned, drawn upright
    for (const char* p : {"0", "", "x", "0.5"})
        EXPECT_EQ(parseEntry(p).kind, Entry::Placeholder) << p;
    EXPECT_EQ(parseEntry("2.7").page, 2);
}

} // namespace
