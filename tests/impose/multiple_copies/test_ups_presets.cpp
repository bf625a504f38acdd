// Sheet presets, plates, the unit change and "Switch" in the multiple-copies window.
#include "UpsFixture.h"

TEST_F(UpsTest, FirstSheetPresetFillsTheFormAndLocksAutoSheetSize)
{
    addSheetPreset("SRA3", {"SRA3:type:sheet", "SRA3:sh_ht:500", "SRA3:pref_unit:in",
                            "SRA3:sh_wd:12", "SRA3:prt_wd:11.5", "SRA3:prt_ht:17",
                            "SRA3:left_margin:", "SRA3:bleed:0.125", "SRA3:bleed_length:0.25",
                            "SRA3:bleed_offset:-0.05", "SRA3:cut_mark_color:Red"});
    addSheetPreset("B2", {"B2:type:sheet", "B2:sh_wd:700"});
    UpsWindow* w = open();
    EXPECT_EQ(w->set_names->count(), 3);
    expectStates(w, {{"set_names", "SRA3"},
                     {"auto", "0", 0},
                     {"sh_ht", "500.00"}, // before the unit line: already millimetres
                     {"sh_wd", "304.80"},
                     {"prt_wd", "292.10"},
                     {"prt_ht", "431.80"},
                     {"left_margin", ""},
                     {"bottom_margin", ""},
                     {"bleed", "3.18"},
                     {"bleed_length", "6.35"},
                     {"bleed_offset", "-1.27"},
                     {"cut_color_picker", "Red"},
                     {"cut_mark_color", "0 1 1 0"}});

    // A preset without a key leaves that field; grid fields are emptied.
    act(w, {"rows=2", "columns=3", "left_margin=9", "set_names>B2"});
    expectStates(w, {{"sh_wd", "700.00"}, {"sh_ht", "500.00"}, {"left_margin", "9"},
                     {"rows", ""}, {"columns", ""}, {"auto", "0", 0}});
}

TEST_F(UpsTest, CustomFreesAutoSheetSizeAndAPresetLocksItAgain)
{
    addSheetPreset("B2", {"B2:type:sheet", "B2:sh_wd:700", "B2:sh_ht:500"});
    UpsWindow* w = open();
    act(w, {"set_names>Custom"});
    expectStates(w, {{"auto", "0", 1}, {"sh_wd", "320.00"}, {"prt_wd", "310.00"},
                     {"cut_color_picker", "Black"}});
    act(w, {"rows=2", "columns=2", "+auto"});
    expectStates(w, {{"auto", "1", 1}, {"sh_wd", "Auto", 0}});
    act(w, {"set_names>B2"});
    expectStates(w, {{"auto", "0", 0}, {"sh_wd", "700.00", 1}, {"sh_ht", "500.00", 1},
                     {"prt_wd", "Auto", 1}});
}

TEST_F(UpsTest, PlateAndNoneSwitchThePlateOptions)
{
    addPlatePreset("B1", {"B1:type:plate", "B1:pref_unit:mm", "B1:pl_wd:1030", "B1:pl_ht:790",
                          "B1:pl_o:20", "B1:pl_g:12"});
    UpsWindow* w = open();
    const QList<Want> plate = {{"plate_label", "1030.00x790.00"}, {"plate_desc", nullptr, 1},
                               {"plate_desc_size", nullptr, 1}, {"r_mark", "1"},
                               {"side_lay", "1", 1}, {"sheet_outline", "1", 1},
                               {"align_gripper", "1", 1}};
    act(w, {"plate_names>B1"});
    expectStates(w, plate, "plate");
    EXPECT_DOUBLE_EQ(w->pl_o, 20);
    EXPECT_DOUBLE_EQ(w->pl_g, 12);

    act(w, {"plate_desc=Plate [page]", "-side_lay", "plate_names>None"});
    expectStates(w, {{"plate_label", ""}, {"plate_desc", "", 0}, {"plate_desc_size", nullptr, 0},
                     {"r_mark", "1"}, {"side_lay", "0", 0}, {"sheet_outline", "0", 0},
                     {"align_gripper", "0", 0}},
                 "none");
    EXPECT_DOUBLE_EQ(w->pl_x, 1030); // kept; the writers look at the row

    act(w, {"plate_names>B1"});
    expectStates(w, plate, "again");
    EXPECT_EQ(w->plate_desc->text(), "");
}

TEST_F(UpsTest, UnitChangeRewritesTheMainLengthsAndTheProgramsUnit)
{
    addPlatePreset("B1", {"B1:pref_unit:mm", "B1:pl_wd:1030", "B1:pl_ht:790", "B1:pl_g:12"});
    UpsWindow* w = open();
    act(w, {"plate_names>B1", "bleed=3", "xg=5", "r_offset=7", "cg=4", "+percent"});
    act(w, {"unit>in"});
    expectStates(w, {{"unit", "Change Units to"}, {"sh_wd", "12.60"}, {"sh_ht", "18.70"},
                     {"prt_wd", "12.20"}, {"bleed", "0.12"}, {"xg", "0.20"}, {"yg", ""},
                     {"left_margin", ""}, {"bleed_length", "0.04"}, {"bleed_offset", "0.04"},
                     // not rewritten
                     {"r_offset", "7"}, {"cg", "4"}, {"opa_dia", "4.00"}});
    EXPECT_EQ(Module1::pref_unit, "in");
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(w->unit_label.at(i)->text(), i == 6 ? "%" : "in") << i;
    // The chosen plate is the same plate in the new unit.
    EXPECT_DOUBLE_EQ(w->pl_x, 40.55);
    EXPECT_DOUBLE_EQ(w->pl_g, 0.47);
    EXPECT_EQ(w->plate_label->text(), "40.55x31.10");

    act(w, {"unit>in"}); // the same unit again only reformats
    expectStates(w, {{"sh_wd", "12.60"}, {"bleed", "0.12"}});

    act(w, {"rows=2", "columns=2", "+auto", "unit>cm"});
    expectStates(w, {{"sh_wd", "0.00"}, {"prt_ht", "0.00"}, {"bleed", "0.30"}});
}

TEST_F(UpsTest, SwitchExchangesWidthsAndHeightsAsTheyStand)
{
    UpsWindow* w = open();
    act(w, {"sh_wd=320.00", "sh_ht=475.00", "prt_wd=Auto", "prt_ht=450.00", "@BevelButton1"});
    expectStates(w, {{"sh_wd", "475.00"}, {"sh_ht", "320.00"}, {"prt_wd", "450.00"},
                     {"prt_ht", "Auto"}});
    act(w, {"@BevelButton1"});
    expectStates(w, {{"sh_wd", "320.00"}, {"sh_ht", "475.00"}, {"prt_wd", "Auto"},
                     {"prt_ht", "450.00"}});
    act(w, {"sh_ht=", "@BevelButton1"});
    expectStates(w, {{"sh_wd", ""}, {"sh_ht", "320.00"}});
}
