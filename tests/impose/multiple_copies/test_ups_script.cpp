// The multiple-copies script step: the item line written, and applied back.
#include "UpsFixture.h"

#include "platform/ui/TextStreams.h"
#include "script/StepProtocol.h"

namespace {

class UpsScript : public UpsTest
{
protected:
    void SetUp() override
    {
        UpsTest::SetUp();
        addSheetPreset("SRA3", {"SRA3:type:sheet", "SRA3:pref_unit:mm", "SRA3:sh_wd:450",
                                "SRA3:sh_ht:320"});
        addPlatePreset("B1", {"B1:pref_unit:mm", "B1:pl_wd:1030", "B1:pl_ht:790", "B1:pl_g:12"});
        addPlatePreset("B2", {"B2:pref_unit:mm", "B2:pl_wd:700", "B2:pl_ht:500"});
    }
    // A fresh window that applies `line` as a replayed step's opening does.
    RecordingUps* replayed(const QString& line)
    {
        replayLine(line);
        Module1::run_mode = "r";
        RecordingUps* w = open();
        Module1::run_mode = "";
        return w;
    }
};

const QStringList kKeys = {
    "plate_names", "set_names", "unit", "auto", "sh_wd", "sh_ht", "prt_wd", "prt_ht",
    "flexible_height", "bleed", "fold_h", "fold_v", "bleed_length", "bleed_offset", "spine",
    "cut_color_picker", "cut_mark_color", "job_color_picker", "job_color", "rows", "columns",
    "fit_page", "c_hor", "c_ver", "equal_margins", "scale_x", "scale_y", "percent", "xg", "yg",
    "left_margin", "bottom_margin", "r_mark", "r_offset", "top_strip", "plate_desc",
    "plate_desc_size", "job_desc", "job_location", "job_desc_size", "mixed", "flip_back",
    "auto_rotate", "head", "rotate_alternate", "turn", "tumble", "duplex", "fill_blanks", "cg",
    "cut_marks", "inner", "rect", "circle", "lmark", "toyo", "opa_dia", "s_margin", "t_margin",
    "w_margin", "place_template", "sheet_outline", "side_lay", "sheet_centre", "align_gripper"};

} // namespace

TEST_F(UpsScript, StepHoldsEveryKeyOnceInOrderEachEndingInABar)
{
    const QString out = testenv::freshFolder("rec") + "/rec.sts";
    ASSERT_TRUE(Module1::script_file_out.create(out));
    Module1::script_file_out.setLineEnd("\n");
    UpsWindow* w = open();
    act(w, {"job_desc=Job | one~two", "xg=2"});
    w->write_script();
    Module1::script_file_out.close();
    const QStringList lines = ui::readLines(out);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "ups");
    const QString& line = lines[1];
    EXPECT_EQ(line.count('|'), 65);
    EXPECT_TRUE(line.endsWith('|'));
    QStringList keys;
    for (const QString& item : line.split('|', Qt::SkipEmptyParts))
        keys << item.section('~', 0, 0);
    EXPECT_EQ(keys, kKeys);
    EXPECT_TRUE(line.startsWith("plate_names~0|set_names~1|unit~0|auto~0|sh_wd~450.00|"));
    EXPECT_TRUE(line.endsWith("|sheet_centre~0|align_gripper~0|"));
    // A description's own separators become blanks, so it stays one item.
    EXPECT_TRUE(line.contains("|job_desc~Job   one two|"));
}

TEST_F(UpsScript, ReplayingAWrittenStepRestoresTheSameForm)
{
    const QList<QStringList> setups = {
        {"plate_names>B2", "set_names>Custom", "rows=2", "columns=3", "+fit_page", "xg=4",
         "yg=5", "bleed=3", "fold_h=2", "spine=-1", "cut_color_picker>Cyan",
         "job_color_picker>Gray 50", "scale_x=80", "scale_y=90", "+percent", "+r_mark",
         "r_offset=6", "+top_strip", "plate_desc=P 2", "job_desc=J", "job_location>Bottom Right",
         "job_desc_size=12", "+rotate_alternate", "-duplex", "+toyo", "s_margin=7",
         "-place_template", "-side_lay", "-cut_marks"},
        {"plate_names>B1", "+turn", "cg=9", "+fill_blanks", "+flip_back", "+lmark"},
        {"plate_names>B1", "+tumble", "+align_gripper", "+rect"},
        {"+mixed", "+c_hor", "+flexible_height", "+inner"},
        {"set_names>Custom", "rows=2", "columns=2", "+auto", "+equal_margins"},
    };
    for (const QStringList& steps : setups) {
        SCOPED_TRACE(steps.join(' ').toStdString());
        UpsWindow* a = open();
        act(a, steps);
        const QString line = a->scriptLine();
        ScriptedDialogs dialogs;
        dialogs.allowAnyMessages(); // an "auto" step refuses on the way, then gets "Auto" texts
        UpsWindow* b = replayed(line);
        const QString back = b->scriptLine();
        if (steps.contains("+auto")) {
            // "auto" comes before the grid: its tick is refused, its texts stay.
            EXPECT_EQ(QString(line).replace("auto~1", "auto~0"), back);
            EXPECT_EQ(dialogs.messages(), QStringList({"Rows and Columns should be more than 0"}));
        } else {
            EXPECT_EQ(back, line);
        }
        EXPECT_DOUBLE_EQ(b->pl_x, a->pl_x);
        EXPECT_EQ(b->plate_label->text(), a->plate_label->text());
        EXPECT_EQ(b->opalabel4->text(), a->opalabel4->text());
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(b->unit_label.at(i)->text(), a->unit_label.at(i)->text()) << i;
        for (const char* n : {"sheet_centre", "fill_blanks", "cg", "place_template"})
            EXPECT_EQ(c(b, n)->isHidden(), c(a, n)->isHidden()) << n;
    }
}

TEST_F(UpsScript, HandlersOfLaterItemsWinOverEarlierItems)
{
    struct Case
    {
        const char* what;
        QString line;
        QList<Want> wants;
    };
    const Case cases[] = {
        {"turn", "c_hor~1|mixed~1|auto_rotate~0|head~0|turn~1|",
         {{"head", "1"}, {"auto_rotate", "1"}, {"mixed", "0"}, {"c_hor", "0"}, {"c_ver", "0"}}},
        {"tumble", "c_ver~1|auto_rotate~0|head~1|tumble~1|",
         {{"head", "0"}, {"auto_rotate", "1"}, {"turn", "0"}, {"mixed", "0"}, {"c_ver", "0"}}},
        {"head", "mixed~1|head~1|", {{"mixed", "0"}, {"head", "1"}}},
        {"duplex", "flip_back~1|duplex~0|", {{"flip_back", "0"}}},
        {"equal margins", "c_hor~1|c_ver~1|equal_margins~1|",
         {{"c_hor", "0"}, {"c_ver", "0"}, {"equal_margins", "1"}}},
        {"flexible height", "sh_wd~500|sh_ht~700|prt_wd~1|prt_ht~2|flexible_height~1|",
         {{"prt_wd", "500"}, {"prt_ht", "700"}}},
        {"values after the mode box stay", "turn~1|duplex~1|fill_blanks~1|cg~4|sheet_centre~0|",
         {{"fill_blanks", "1"}, {"cg", "4"}, {"sheet_centre", "0"}}},
        {"marks' texts after their box", "circle~1|opa_dia~9|place_template~0|",
         {{"opa_dia", "9"}, {"place_template", "0"}, {"opalabel4", "Circle Dia"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        UpsWindow* w = replayed(k.line);
        expectStates(w, k.wants, k.what);
    }
}

TEST_F(UpsScript, ItemRules)
{
    Module1::script_key = {"client"};
    Module1::script_var = {"ACME"};
    struct Case
    {
        const char* what;
        QString line;
        QList<Want> wants;
    };
    const Case cases[] = {
        {"keys ignore case", "FOLD_H~3|Job_Desc~x|", {{"fold_h", "3"}, {"job_desc", "x"}}},
        {"variables", "job_desc~For {client}{none}|rows~{client}|",
         {{"job_desc", "For ACME"}, {"rows", "ACME"}}},
        {"a second tilde ends the value", "job_desc~a~b|", {{"job_desc", "a"}}},
        {"a bar starts a further item", "job_desc~a|fold_v~7|", {{"job_desc", "a"}, {"fold_v", "7"}}},
        {"fraction of a row", "job_location~1.9|", {{"job_location", "Bottom Right"}}},
        {"empty values", "fold_h~|cut_marks~|job_location~|",
         {{"fold_h", ""}, {"cut_marks", "0"}, {"job_location", "Right Bottom"}}},
        {"no tilde", "fold_h|", {{"fold_h", ""}}},
        {"unknown keys", "nonsense~1|pdf_file~x|", {{"pdf_file", ""}}},
        {"rows by number", "plate_names~2|set_names~0|",
         {{"plate_names", "B2"}, {"set_names", "Custom"}, {"plate_label", "700.00x500.00"}}},
        {"no row", "plate_names~-1|set_names~-1|", {{"plate_names", ""}, {"set_names", ""},
                                                    {"sh_wd", "450.00"}, {"side_lay", "0", 0}}},
        {"unit row", "unit~2|sh_wd~3|", {{"unit", "Change Units to"}, {"sh_wd", "3"},
                                          {"sh_ht", "12.60"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        UpsWindow* w = replayed(k.line);
        expectStates(w, k.wants, k.what);
        Module1::pref_unit = "mm";
    }
    EXPECT_EQ(Module1::files, QStringList());
}

TEST_F(UpsScript, RowBeyondThePopupIsReportedNotApplied)
{
    Module1::run_mode = "r";
    script::takeReplayProblems();
    UpsWindow* w = open();
    w->applyScriptLine("plate_names~5|fold_h~2|");
    EXPECT_EQ(w->plate_names->currentText(), "None");
    EXPECT_EQ(w->fold_h->text(), "2");
    EXPECT_EQ(script::takeReplayProblems(), QStringList({"ups: no row 5 in plate_names"}));
}
