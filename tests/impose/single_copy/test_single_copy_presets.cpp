// Sheet and plate presets, the unit change, Switch and Auto Sheet Size.
#include "SingleCopyFixture.h"

namespace {

using SingleCopyPresets = SingleCopyTest;

} // namespace

TEST_F(SingleCopyPresets, CustomRestoresTheStartingSheetInThePreferredUnit)
{
    Module1::pref_unit = "in";
    addSheetPreset("Big", {"Big:type:sheet", "Big:sh_wd:30", "Big:left_margin:2"});
    SingleCopyWindow* w = open();
    ASSERT_EQ(w->set_names->currentText(), "Big");
    type(w, "rows", "2");
    type(w, "columns", "3");
    choose(w, "cut_color_picker", "Red");
    choose(w, "set_names", "Custom");
    expectStates(w, {{"sh_wd", "12.60"},
                     {"sh_ht", "18.70"},
                     {"prt_wd", "12.40"},
                     {"prt_ht", "17.72"},
                     {"left_margin", ""},
                     {"bottom_margin", ""},
                     {"bleed", "0.00"},
                     {"bleed_length", "0.04"},
                     {"bleed_offset", "0.04"},
                     {"cut_color_picker", "Black"},
                     {"cut_mark_color", "0 0 0 1"},
                     {"rows", ""},
                     {"columns", ""},
                     {"auto", "0", 1}});
    EXPECT_EQ(w->focusWidget(), w->sh_wd);
    EXPECT_EQ(w->sh_wd->selectedText(), w->sh_wd->text());
}

TEST_F(SingleCopyPresets, SheetPresetLinesFillTheirFields)
{
    struct Case
    {
        const char* what;
        QStringList lines; // of the preset "P"
        QList<Want> wants;
    };
    const QList<Case> cases = {
        {"unit line converts later lengths",
         {"P:type:sheet", "P:pref_unit:in", "P:sh_wd:20", "P:sh_ht:12.6"},
         {{"sh_wd", "508.00"}, {"sh_ht", "320.04"}}},
        {"lengths before the unit line are in the preferred unit",
         {"P:sh_wd:20", "P:pref_unit:in", "P:sh_ht:1"},
         {{"sh_wd", "20.00"}, {"sh_ht", "25.40"}}},
        {"missing margins keep theirs, missing bleed keeps its own",
         {"P:pref_unit:mm", "P:prt_wd:300"},
         {{"prt_wd", "300.00"}, {"left_margin", "7.00"}, {"bottom_margin", "9.00"},
          {"bleed", "2.00"}, {"sh_wd", "320.00"}}},
        {"an empty margin value centres",
         {"P:pref_unit:mm", "P:left_margin:", "P:bottom_margin:4"},
         {{"left_margin", ""}, {"bottom_margin", "4.00"}}},
        {"bleed and cut marks with their colour",
         {"P:pref_unit:cm", "P:bleed:0.3", "P:bleed_length:0.5", "P:bleed_offset:-0.2",
          "P:cut_mark_color:Cyan"},
         {{"bleed", "3.00"}, {"bleed_length", "5.00"}, {"bleed_offset", "-2.00"},
          {"cut_color_picker", "Cyan"}, {"cut_mark_color", "1 0 0 0"}}},
        {"names and keys in other letter case, value cut at a third colon",
         {"p:SH_WD:100mm:extra", "P:Pref_Unit:mm"},
         {{"sh_wd", "100.00"}}},
        {"lines of another preset are passed over",
         {"Q:sh_wd:99", "P:sh_ht:98"},
         {{"sh_wd", "320.00"}, {"sh_ht", "98.00"}}},
        {"every preset empties the grid and locks Auto Sheet Size",
         {"P:type:sheet"},
         {{"rows", ""}, {"columns", ""}, {"auto", "0", 0}, {"auto_rotate", "1"}}},
    };
    for (const Case& k : cases) {
        Module1::reset();
        Module1::pref_unit = "mm";
        addSheetPreset("Start", {"Start:type:sheet"});
        addSheetPreset("P", k.lines);
        SingleCopyWindow* w = open();
        choose(w, "set_names", "Custom");
        type(w, "left_margin", "7.00");
        type(w, "bottom_margin", "9.00");
        type(w, "bleed", "2.00");
        type(w, "rows", "2");
        type(w, "columns", "3");
        ASSERT_TRUE(w->auto_->isEnabled());
        choose(w, "set_names", "P");
        expectStates(w, k.wants, k.what);
    }
}

TEST_F(SingleCopyPresets, PresetNameWithColonAppliesNothingButEmptiesTheGrid)
{
    addSheetPreset("A:B", {"A:B:sh_wd:100"});
    SingleCopyWindow* w = open();
    EXPECT_EQ(w->set_names->currentText(), "A:B");
    expectStates(w, {{"sh_wd", "320.00"}, {"rows", ""}, {"columns", ""}});
}

TEST_F(SingleCopyPresets, PlatePresetSetsPlateValuesAndLabel)
{
    struct Case
    {
        const char* unit;
        QStringList lines; // of the plate "Plate"
        const char* label;
        double x, y;
    };
    const Case cases[] = {
        {"cm", {"Plate:pref_unit:mm", "Plate:pl_wd:1030", "Plate:pl_ht:790"}, "103.00x79.00",
         103, 79},
        {"mm", {"Plate:pref_unit:in", "Plate:pl_wd:20", "Plate:pl_ht:28"}, "508.00x711.20", 508,
         711.2},
        {"mm", {"Plate:pl_ht:790", "Plate:pl_wd:1030"}, "x790.00", 1030, 790},
    };
    for (const Case& k : cases) {
        Module1::reset();
        Module1::pref_unit = k.unit;
        addPlatePreset("Plate", k.lines);
        SingleCopyWindow* w = open();
        choose(w, "plate_names", "Plate");
        EXPECT_EQ(w->plate_label->text(), k.label) << k.unit;
        EXPECT_DOUBLE_EQ(w->pl_x, k.x) << k.unit;
        EXPECT_DOUBLE_EQ(w->pl_y, k.y) << k.unit;
    }
}

TEST_F(SingleCopyPresets, PlateAndNoneSwitchThePlateDependentControls)
{
    addPlatePreset("B1", {"B1:type:plate", "B1:pref_unit:mm", "B1:pl_wd:1030", "B1:pl_ht:790",
                          "B1:pl_o:20", "B1:pl_g:12"});
    addPlatePreset("B2", {"B2:type:plate", "B2:pl_wd:700", "B2:pl_ht:500"});
    SingleCopyWindow* w = open();
    type(w, "rows", "2"); // "Rotate", unticked: the plate ticks it again
    choose(w, "plate_names", "B1");
    const QList<Want> plate = {{"plate_label", "1030.00x790.00"},
                               {"plate_desc", nullptr, 1},
                               {"plate_desc_size", nullptr, 1},
                               {"r_mark", "1"},
                               {"side_lay", "1", 1},
                               {"sheet_outline", "1", 1},
                               {"align_gripper", "1", 1},
                               {"auto_rotate", "1", 1}};
    expectStates(w, plate, "plate");
    EXPECT_EQ(w->auto_rotate->text(), "Rotate");
    EXPECT_DOUBLE_EQ(w->pl_o, 20);
    EXPECT_DOUBLE_EQ(w->pl_g, 12);

    type(w, "plate_desc", "Job [page]");
    choose(w, "plate_names", "None");
    expectStates(w,
                 {{"plate_label", ""},
                  {"plate_desc", "", 0},
                  {"plate_desc_size", nullptr, 0},
                  {"r_mark", "1"},
                  {"side_lay", "0", 0},
                  {"sheet_outline", "0", 0},
                  {"align_gripper", "0", 0},
                  {"auto_rotate", "1", 1}},
                 "none");
    EXPECT_DOUBLE_EQ(w->pl_x, 1030); // kept
    EXPECT_DOUBLE_EQ(w->pl_o, 20);

    choose(w, "plate_names", "B2"); // no offset or gripper lines: the old ones stay
    expectStates(w, {{"plate_desc", "", 1}}, "again");
    EXPECT_DOUBLE_EQ(w->pl_x, 700);
    EXPECT_DOUBLE_EQ(w->pl_o, 20);
    EXPECT_DOUBLE_EQ(w->pl_g, 12);
}

TEST_F(SingleCopyPresets, SwitchSwapsSheetAndPrintSizesAsTheyStand)
{
    SingleCopyWindow* w = open();
    type(w, "sh_ht", "");
    type(w, "prt_wd", "Auto");
    w->BevelButton1->click();
    expectStates(w, {{"sh_wd", ""}, {"sh_ht", "320.00"}, {"prt_wd", "450.00"}, {"prt_ht", "Auto"}});
    EXPECT_EQ(w->focusWidget(), w->sh_wd);
    w->BevelButton1->click();
    expectStates(w, {{"sh_wd", "320.00"}, {"sh_ht", ""}, {"prt_wd", "Auto"}, {"prt_ht", "450.00"}});
}

TEST_F(SingleCopyPresets, AutoSheetSizeNeedsRowsAndColumnsAboveZero)
{
    struct Case
    {
        const char* rows;
        const char* columns;
        bool takes;
    };
    const Case cases[] = {
        {"2", "3", true}, {"2", "", false}, {"2", "x", false}, {"0", "3", false}, {"1.5", "4", true},
    };
    for (const Case& k : cases) {
        ScriptedDialogs dialogs;
        if (!k.takes)
            dialogs.expectMessage("Rows and Columns should be more than 0");
        SingleCopyWindow* w = open();
        type(w, "rows", k.rows);
        type(w, "columns", k.columns);
        tick(w, "fit_page", true);
        tick(w, "auto", true);
        const char* size = k.takes ? "Auto" : nullptr;
        const int on = k.takes ? 0 : 1;
        expectStates(w,
                     {{"auto", k.takes ? "1" : "0"},
                      {"sh_wd", size, on},
                      {"sh_ht", size, on},
                      {"prt_wd", size, on},
                      {"prt_ht", size, on},
                      {"fit_page", k.takes ? "0" : "1"}},
                     k.rows);
        if (k.takes) {
            tick(w, "auto", false);
            expectStates(w, {{"sh_wd", "Auto", 1}, {"prt_ht", "Auto", 1}}, "unticked");
        }
    }
}

TEST_F(SingleCopyPresets, UnitStepRelabelsAndRewritesLengths)
{
    Module1::pref_unit = "mm";
    SingleCopyWindow* w = open();
    type(w, "sh_wd", "320");
    type(w, "xg", "5,3");
    type(w, "bleed", "max");
    type(w, "bottom_margin", "12.345");
    replayLine("unit~2|");
    w->load_script();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(w->unit_label.at(i)->text(), "in") << i;
    expectStates(w, {{"unit", "Change Units to"},
                     {"sh_wd", "320.00"},
                     {"xg", "5.00"},
                     {"bleed", "0.00"},
                     {"left_margin", ""},
                     {"bottom_margin", "12.35"},
                     {"yg", ""}});
    EXPECT_EQ(Module1::pref_unit, "mm");
}
