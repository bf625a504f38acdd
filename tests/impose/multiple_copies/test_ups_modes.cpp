// The layout modes of the multiple-copies window: what mixed layout,
// work-and-turn, work-and-tumble, head-to-head and duplex tick, lock, show,
// hide and empty, handler chains included.
#include "UpsFixture.h"

namespace {

class UpsModes : public UpsTest
{
protected:
    void SetUp() override
    {
        UpsTest::SetUp();
        addPlatePreset("B1", {"B1:type:plate", "B1:pref_unit:mm", "B1:pl_wd:1030",
                              "B1:pl_ht:790", "B1:pl_o:20", "B1:pl_g:12"});
    }
};

struct Case
{
    const char* what;
    QStringList steps; // set-up and the click, in order (see FormTest::act)
    QList<Want> wants;
};

// The state that ticking work-and-turn gives, whatever the mode before.
const QList<Want> kTurn = {
    {"turn", "1", 1},          {"tumble", "0", 1},       {"mixed", "0", 0},
    {"head", "1", 1},          {"auto_rotate", "1", 1},  {"duplex", "1", 0},
    {"flip_back", nullptr, 1}, {"sheet_centre", "1", -1, 1}, {"fill_blanks", "0", -1, 1},
    {"cg_label", nullptr, -1, 1}, {"cg", "", -1, 1}};
const QList<Want> kTumble = {
    {"turn", "0", 1},          {"tumble", "1", 1},       {"mixed", "0", 0},
    {"head", "0", 0},          {"auto_rotate", "1", 1},  {"duplex", "1", 0},
    {"flip_back", nullptr, 1}, {"sheet_centre", "1", -1, 1}, {"fill_blanks", "0", -1, 1},
    {"cg_label", nullptr, -1, 1}, {"cg", "", -1, 1}};
// The plain mode that unticking either leaves.
const QList<Want> kPlain = {
    {"turn", "0", 1},          {"tumble", "0", 1},       {"mixed", "0", 1},
    {"head", nullptr, 1},      {"auto_rotate", "1", 1},  {"duplex", "1", 1},
    {"sheet_centre", "0", -1, 0}, {"fill_blanks", "0", -1, 0},
    {"cg_label", nullptr, -1, 0}, {"cg", "", -1, 0}};

} // namespace

TEST_F(UpsModes, EachClickLeavesTheModesTableState)
{
    const Case cases[] = {
        {"tick turn", {"+flip_back", "+fill_blanks", "+turn"},
         kTurn + QList<Want>{{"flip_back", "1"}, {"align_gripper", "0", 0}}},
        {"tick turn with a plate", {"plate_names>B1", "+turn"},
         kTurn + QList<Want>{{"align_gripper", "1", 1}}},
        {"tick tumble with a plate", {"plate_names>B1", "+tumble"},
         kTumble + QList<Want>{{"align_gripper", "0", 0}}},
        {"tick tumble without a plate", {"+tumble"},
         kTumble + QList<Want>{{"align_gripper", "0", 0}}},
        {"untick turn", {"+turn", "cg=5", "-turn"},
         kPlain + QList<Want>{{"head", "1"}, {"flip_back", nullptr, 1}}},
        {"untick tumble with a plate", {"plate_names>B1", "+tumble", "-tumble"},
         kPlain + QList<Want>{{"head", "0"}, {"align_gripper", "0", 1}}},
        {"tumble then turn with a plate", {"plate_names>B1", "+tumble", "+turn"},
         kTurn + QList<Want>{{"align_gripper", "0", 0}}},
        {"tumble, turn, untick turn with a plate", {"plate_names>B1", "+tumble", "+turn", "-turn"},
         kPlain + QList<Want>{{"align_gripper", "0", 0}}},
        {"turn then tumble", {"+turn", "cg=5", "+tumble"}, kTumble},
        {"tick mixed",
         {"+head", "-head", "+mixed"},
         {{"turn", "0", 0}, {"tumble", "0", 0}, {"mixed", "1", 1}, {"head", "0", 0},
          {"auto_rotate", "0", 0}, {"duplex", "1", 1}, {"sheet_centre", "0", -1, 0}}},
        {"untick mixed",
         {"+mixed", "-mixed"},
         {{"turn", "0", 1}, {"tumble", "0", 1}, {"mixed", "0", 1}, {"head", "0", 1},
          {"auto_rotate", "1", 1}}},
        {"untick turn, then tick mixed", {"+turn", "-turn", "+mixed"},
         {{"head", "0", 0}, {"mixed", "1", 1}}},
        {"head in the plain mode", {"+head"}, {{"mixed", "0", 0}, {"turn", "0", 1}}},
        {"head ticked and unticked", {"+head", "-head"}, {{"mixed", "0", 1}}},
        {"head unticked in work-and-turn", {"+turn", "-head"},
         {{"mixed", "0", 0}, {"turn", "1", 1}, {"tumble", "0", 1}}},
        {"duplex unticked", {"+flip_back", "-duplex"}, {{"flip_back", "0", 0}}},
        {"duplex ticked again", {"+flip_back", "-duplex", "+duplex"}, {{"flip_back", "0", 1}}},
        {"flexible height in work-and-turn", {"+turn", "+flip_back", "+flexible_height"},
         {{"duplex", "0", 0}, {"flip_back", "0", 0}, {"auto_rotate", "0", 1}}},
        {"turn with a centring box ticked", {"+c_hor", "+turn"},
         {{"c_hor", "0"}, {"c_ver", "0"}, {"xg", "", 1}, {"yg", "", 1}, {"left_margin", nullptr, 1},
          {"bottom_margin", nullptr, 1}, {"inner", "0"}, {"sheet_centre", "1", -1, 1}}},
        {"tumble with both centring boxes ticked", {"@Label41", "+tumble"},
         {{"c_hor", "0"}, {"c_ver", "0"}, {"xg", "", 1}, {"sheet_centre", "1", -1, 1}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        UpsWindow* w = open();
        act(w, k.steps);
        expectStates(w, k.wants, k.what);
        w->close();
    }
}

TEST_F(UpsModes, ModeWritersReadTheirOwnBoxes)
{
    // The options hand the run the boxes that pick the writer.
    UpsWindow* w = open();
    act(w, {"plate_names>B1", "+turn", "cg=7"});
    UpsOptions o = w->collectOptions();
    EXPECT_TRUE(o.turn);
    EXPECT_FALSE(o.tumble);
    EXPECT_TRUE(o.head);
    EXPECT_TRUE(o.sheet_centre);
    EXPECT_EQ(o.cg, "7");
    EXPECT_TRUE(o.plateChosen());
    EXPECT_DOUBLE_EQ(o.pl_x, 1030);
    EXPECT_DOUBLE_EQ(o.pl_g, 12);
    act(w, {"+tumble"});
    o = w->collectOptions();
    EXPECT_FALSE(o.turn);
    EXPECT_TRUE(o.tumble);
    EXPECT_TRUE(o.cg.isEmpty());
}
