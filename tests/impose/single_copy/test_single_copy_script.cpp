// The window's script step: written while recording, applied while replaying.
#include "SingleCopyFixture.h"

namespace {

class SingleCopyScript : public SingleCopyTest
{
protected:
    void SetUp() override
    {
        SingleCopyTest::SetUp();
        m_script = testenv::freshFolder("script") + "/recorded.sts";
    }
    // The two lines write_script appends.
    QStringList record(SingleCopyWindow* w)
    {
        EXPECT_TRUE(Module1::script_file_out.create(m_script));
        w->write_script();
        Module1::script_file_out.close();
        return ui::readLines(m_script);
    }
    // A window opened by a replay of `line`.
    SingleCopyWindow* replay(const QString& line)
    {
        replayLine(line);
        Module1::run_mode = "r";
        SingleCopyWindow* w = open();
        Module1::run_mode.clear();
        return w;
    }
    QString m_script;
};

const QStringList kRecordedKeys = {
    "plate_names", "set_names", "unit", "auto", "sh_wd", "sh_ht", "prt_wd", "prt_ht", "bleed",
    "ext_bleed", "fold_h", "fold_v", "bleed_length", "bleed_offset", "spine", "cut_color_picker",
    "cut_mark_color", "job_color_picker", "job_color", "rows", "columns", "fit_page",
    "fit_to_page", "no_pg", "pages_per_stack", "c_hor", "c_ver", "equal_margins", "scale_x",
    "scale_y", "percent", "xg", "yg", "left_margin", "bottom_margin", "r_mark", "r_offset",
    "top_strip", "plate_desc", "plate_desc_size", "job_desc", "job_desc_size", "job_location",
    "repeat", "flip_back", "auto_rotate", "duplex", "cut_marks", "inner", "top_down",
    "rotate_alternate", "head_to_head", "rect", "circle", "lmark", "toyo", "opa_dia", "s_margin",
    "t_margin", "w_margin", "place_template", "side_lay", "sheet_outline", "sheet_centre",
    "align_gripper", "layout"};

} // namespace

TEST_F(SingleCopyScript, StepHoldsEveryItemInItsOrder)
{
    SingleCopyWindow* w = open();
    act(w, {"rows=2", "job_desc=a|b~c", "+toyo"});
    const QStringList lines = record(w);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "single_copy");
    ASSERT_TRUE(lines[1].endsWith('|'));
    const QStringList items = lines[1].chopped(1).split('|');
    QStringList keys;
    QMap<QString, QString> values;
    for (const QString& item : items) {
        keys << item.section('~', 0, 0);
        values[item.section('~', 0, 0)] = item.section('~', 1);
    }
    EXPECT_EQ(keys, kRecordedKeys);
    EXPECT_EQ(values["unit"], "0");
    EXPECT_EQ(values["plate_names"], "0");
    EXPECT_EQ(values["rows"], "2");
    EXPECT_EQ(values["toyo"], "1");
    EXPECT_EQ(values["circle"], "0");
    EXPECT_EQ(values["cut_color_picker"], "1"); // "Black"
    EXPECT_EQ(values["opa_dia"], "20.00");
    // The step's own separators never reach it from a text.
    EXPECT_EQ(values["job_desc"], "a b c");
}

TEST_F(SingleCopyScript, ReplayRestoresTheRecordedForm)
{
    addSheetPreset("A", {"A:type:sheet", "A:sh_wd:400"});
    addSheetPreset("B", {"B:type:sheet", "B:pref_unit:mm", "B:sh_wd:500", "B:bleed:3"});
    addPlatePreset("P1", {"P1:type:plate", "P1:pl_wd:1030", "P1:pl_ht:790"});
    ScriptedDialogs dialogs;
    dialogs.expectDialog("cmyk_values", {{"accepted", true}, {"cmyk", "0.1 0.2 0.3 0.4"}});

    SingleCopyWindow* a = open();
    act(a, {"set_names>B",       "plate_names>P1",  "sh_ht=600",         "rows=2",
            "columns=4",         "+c_ver",          "cut_color_picker>Custom",
            "job_color_picker>Blue", "+toyo",       "opa_dia=25",        "-place_template",
            "+fit_page",         "no_pg=4",         "+percent",          "scale_x=80",
            "job_desc=Job [date]", "plate_desc=Plate [page]", "repeat>Column Wise",
            "job_location>Bottom Right", "+flip_back", "+top_down", "+head_to_head",
            "+rotate_alternate", "r_offset=5",      "+top_strip",        "-sheet_outline",
            "+ext_bleed",        "fold_h=2",        "spine=1.5",         "bleed_length=2",
            "pages_per_stack=6", "job_desc_size=12"});
    const QStringList recorded = formState(a);
    const QStringList lines = record(a);
    ASSERT_EQ(lines.size(), 2);

    SingleCopyWindow* b = replay(lines[1]);
    EXPECT_EQ(formState(b), recorded);
    EXPECT_EQ(b->auto_rotate->text(), "Rotate");
    EXPECT_EQ(b->plate_label->text(), "1030.00x790.00");
    EXPECT_DOUBLE_EQ(b->pl_x, 1030);
    expectStates(b, {{"xg", "", 0}, {"plate_desc", nullptr, 1}, {"pages_per_stack", "6", 1}});
    EXPECT_EQ(b->unit_label.at(10)->text(), "%");
}

TEST_F(SingleCopyScript, ItemsApplyByTheirControlsKind)
{
    struct Case
    {
        const char* line;
        QList<Want> wants;
    };
    Module1::script_key = {"name"};
    Module1::script_var = {"Ann"};
    const QList<Case> cases = {
        {"duplex~0|", {{"duplex", "0"}}},
        {"duplex~|", {{"duplex", "0"}}},
        {"duplex~0|duplex~1", {{"duplex", "1"}}},
        {"inner~yes|", {{"inner", "0"}}},
        {"repeat~2.9|", {{"repeat", "Page Wise"}}},
        {"repeat~2|repeat~abc", {{"repeat", "Repeat Off"}}},
        {"job_location~1|job_location~", {{"job_location", "Right Bottom"}}},
        {"job_location~-1", {{"job_location", ""}}},
        {"repeat~9|repeat~-2", {{"repeat", "Repeat Off"}}},
        {"sh_wd|", {{"sh_wd", ""}}},
        {"SH_WD~77", {{"sh_wd", "77"}}},
        {"sh_wd~12~34", {{"sh_wd", "12"}}},
        {"sh_wd ~5", {{"sh_wd", "320.00"}}},
        {"unknown~5|rows~3", {{"rows", "3"}}},
        {"job_desc~Hi {name}{nope}!", {{"job_desc", "Hi Ann!"}}},
        {"cut_stack~0", {{"cut_stack", "0"}, {"pages_per_stack", "", 0}}},
        {"layout~2x2", {{"layout", ""}, {"inner", "0", 1}}},
        {"circle~1|opa_dia~5.00", {{"circle", "1"}, {"opa_dia", "5.00"}}},
        {"cut_color_picker~11|cut_mark_color~0.1 0 0 0", {{"cut_mark_color", "0.1 0 0 0"}}},
        {"fit_page~1|no_pg~3", {{"no_pg", "3"}, {"duplex", "0"}, {"cut_stack", "0"}}},
        {"", {{"sh_wd", "320.00"}, {"duplex", "1"}}},
    };
    for (const Case& k : cases) {
        ScriptedDialogs dialogs; // none may open during a replay
        SingleCopyWindow* w = replay(k.line);
        expectStates(w, k.wants, k.line);
    }
}

TEST_F(SingleCopyScript, RecordedAutoSheetSizeIsUndoneByTheEmptyGrid)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Rows and Columns should be more than 0");
    SingleCopyWindow* w = replay("set_names~0|auto~1|sh_wd~Auto|rows~2|columns~3|");
    expectStates(w, {{"auto", "0", 1}, {"sh_wd", "Auto", 1}, {"rows", "2"}});
}
