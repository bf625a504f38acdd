// Grid, margins, auto sheet size, scaling and flexible height of the
// multiple-copies window, and its colour and mark switches.
#include "UpsFixture.h"

#include "controls/color_picker.h"

namespace {

struct Case
{
    const char* what;
    QStringList steps;
    QList<Want> wants;
    const char* rotateCaption = nullptr; // caption of auto_rotate, when checked
};

} // namespace

TEST_F(UpsTest, GridMarginAndAutoSheetChains)
{
    const QList<Want> sizesAuto = {{"sh_wd", "Auto", 0}, {"sh_ht", "Auto", 0},
                                   {"prt_wd", "Auto", 0}, {"prt_ht", "Auto", 0}};
    const QList<Want> sizesFreeAuto = {{"sh_wd", "Auto", 1}, {"sh_ht", "Auto", 1},
                                       {"prt_wd", "Auto", 1}, {"prt_ht", "Auto", 1}};
    const Case cases[] = {
        {"rows alone", {"+fit_page", "rows=3"},
         {{"auto_rotate", "0"}, {"auto", "0", 0}, {"fit_page", "1"}}, "Rotate"},
        {"then columns", {"+fit_page", "rows=3", "+auto_rotate", "columns=4"},
         {{"auto_rotate", "0"}, {"auto", "0", 1}, {"fit_page", "1"}}, "Rotate"},
        {"then rows again", {"+fit_page", "rows=3", "columns=4", "rows=5"},
         {{"fit_page", "0"}, {"auto", "0", 1}}},
        {"negative rows keep fit to page", {"columns=2", "+fit_page", "rows=-1"},
         {{"fit_page", "1"}}},
        {"grid emptied", {"rows=3", "columns=4", "+fit_page", "columns=", "rows="},
         {{"auto_rotate", "1"}, {"auto", "0", 0}, {"fit_page", "0"}}, "Auto Rotate"},
        {"auto sheet from a grid", {"rows=2", "columns=3", "+fit_page", "+auto"},
         sizesAuto + QList<Want>{{"auto", "1", 1}, {"fit_page", "0"}}},
        {"grid broken under auto sheet", {"rows=2", "columns=3", "+auto", "columns="},
         sizesFreeAuto + QList<Want>{{"auto", "0", 0}}},
        {"fit to page frees the sheet", {"rows=2", "columns=3", "+auto", "+fit_page"},
         sizesFreeAuto + QList<Want>{{"auto", "0", 1}}},
        {"equal margins", {"xg=2", "left_margin=5", "+equal_margins"},
         {{"xg", "", 0}, {"yg", "", 0}, {"left_margin", "", 0}, {"bottom_margin", "", 0},
          {"inner", "1"}}},
        {"equal margins given up", {"+equal_margins", "-equal_margins"},
         {{"xg", "", 1}, {"yg", "", 1}, {"left_margin", "", 1}, {"bottom_margin", "", 1},
          {"inner", "0"}}},
        {"equal margins over a centring box", {"+c_hor", "+equal_margins"},
         {{"equal_margins", "1"}, {"c_hor", "0"}, {"xg", "", 0}, {"left_margin", "", 0},
          {"inner", "1"}, {"sheet_centre", "0", -1, 0}}},
        {"centring over equal margins", {"+equal_margins", "+c_ver"},
         {{"equal_margins", "0"}, {"c_ver", "1"}, {"xg", "", 0}, {"left_margin", "", 0},
          {"inner", "1"}, {"sheet_centre", "1", -1, 1}}},
        {"centring given up", {"left_margin=4", "+c_hor", "-c_hor"},
         {{"xg", "", 1}, {"left_margin", "", 1}, {"inner", "0"}, {"sheet_centre", "0", -1, 0}}},
        {"centre page with one box ticked", {"+c_ver", "@Label41"},
         {{"c_hor", "1"}, {"c_ver", "1"}}},
        {"centre page with both ticked", {"@Label41", "@Label41"},
         {{"c_hor", "0"}, {"c_ver", "0"}, {"xg", "", 1}}},
        {"cut marks off take inner", {"+inner", "-cut_marks"}, {{"inner", "0", 1}}},
        {"cut marks on again", {"+inner", "-cut_marks", "+cut_marks"}, {{"inner", "0", 1}}},
        {"gradient cut marks", {"cut_color_picker>Gradient"}, {{"cut_mark_color", "Gradient"}}},
        {"job colour", {"job_color_picker>Red"}, {{"job_color", "0 1 1 0"}}},
        {"no job colour", {"job_color_picker>Red", "job_color_picker>None"},
         {{"job_color", "None"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        UpsWindow* w = open();
        act(w, k.steps);
        expectStates(w, k.wants, k.what);
        if (k.rotateCaption) {
            EXPECT_EQ(w->auto_rotate->text(), k.rotateCaption);
        }
        w->close();
    }
}

TEST_F(UpsTest, AutoSheetSizeRefusesAGridThatIsNotAboveZero)
{
    for (const char* rowsText : {"abc", "0", "-2"}) {
        SCOPED_TRACE(rowsText);
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Rows and Columns should be more than 0");
        UpsWindow* w = open();
        act(w, {QString("rows=") + rowsText, "columns=2"});
        EXPECT_TRUE(w->auto_->isEnabled()); // both fields hold text
        tick(w, "auto", true);
        expectStates(w, {{"auto", "0", 1}, {"sh_wd", "320.00", 1}, {"prt_ht", "450.00", 1}});
        w->close();
    }
}

TEST_F(UpsTest, FlexibleHeightTakesTheWholeSheetInEachUnit)
{
    struct Unit
    {
        const char* unit;
        const char* yg;
        const char* bottom;
    };
    for (const Unit& u : {Unit{"mm", "3.00", "-0.50"}, Unit{"in", "0.12", "-0.02"},
                          Unit{"cm", "0.30", "-0.05"}, Unit{"pt", "8.50", "-1.42"}}) {
        SCOPED_TRACE(u.unit);
        Module1::pref_unit = u.unit;
        UpsWindow* w = open();
        act(w, {"sh_wd=320.00", "sh_ht=475.00", "+flexible_height"});
        expectStates(w, {{"prt_wd", "320.00"}, {"prt_ht", "475.00"}, {"yg", u.yg},
                         {"bottom_margin", u.bottom}, {"duplex", "0"}, {"auto_rotate", "0"},
                         {"flip_back", "0", 0}});
        tick(w, "flexible_height", false);
        expectStates(w, {{"prt_wd", "320.00"}, {"yg", u.yg}, {"duplex", "0"}});
        EXPECT_TRUE(w->collectOptions().flexible_height == false);
        w->close();
    }
}

TEST_F(UpsTest, PercentRelabelsTheScaleUnitOnly)
{
    UpsWindow* w = open();
    act(w, {"scale_x=80", "scale_y=90"});
    const QString before = w->scriptLine();
    tick(w, "percent", true);
    EXPECT_EQ(w->unit_label.at(6)->text(), "%");
    EXPECT_EQ(w->unit_label.at(10)->text(), "mm"); // the mark diameter keeps its unit
    EXPECT_EQ(QString(w->scriptLine()).replace("percent~1", "percent~0"), before);
    tick(w, "percent", false);
    EXPECT_EQ(w->unit_label.at(6)->text(), "mm");
    EXPECT_EQ(w->scriptLine(), before);
}

TEST_F(UpsTest, CustomColourAsksInteractivelyAndNotDuringReplay)
{
    {
        ScriptedDialogs dialogs;
        dialogs.expectDialog("cmyk_values", {{"accepted", true}, {"cmyk", "0.1 0.2 0.3 0.4"}});
        UpsWindow* w = open();
        choose(w, "cut_color_picker", "Custom");
        EXPECT_EQ(w->cut_mark_color->text(), "0.1 0.2 0.3 0.4");
        w->close();
    }
    {
        ScriptedDialogs dialogs; // none may open
        Module1::run_mode = "r";
        UpsWindow* w = built();
        w->applyScriptLine("job_color_picker~11|job_color~0 0.5 0 0|");
        EXPECT_EQ(w->job_color_picker->currentText(), "Custom");
        EXPECT_EQ(w->job_color->text(), "0 0.5 0 0");
        w->close();
    }
}
