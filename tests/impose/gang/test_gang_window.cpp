// The gang window: its controls and opening values, the handlers that keep
// its options consistent, presets and plates, descriptions, its file intake
// and the gang step's keys.
#include "FormTest.h"

#include "controls/measure.h"
#include "impose/ImposeWindows.h"
#include "impose/gang/GangWindow.h"
#include "window_kit/FormStep.h"

#include <QProgressBar>
#include <QTimer>

namespace {

// The window with its run replaced by a record of the files it was given.
class RecordingGang : public GangWindow
{
public:
    void do_action() override
    {
        runs << Module1::files;
        ++started;
    }
    QList<QStringList> runs;
    static inline int started = 0; // runs of every such window, closed ones included
};

class GangTest : public FormTest
{
protected:
    template <class T = GangWindow> T* open()
    {
        auto* w = new T;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    static void addPresets()
    {
        addSheetPreset("Half", {"Half:type:sheet", "Half:pref_unit:in", "Half:sh_wd:12.60",
                                "Half:sh_ht:10", "Half:prt_wd:12", "Half:prt_ht:9",
                                "Half:left_margin:", "Half:bleed:0.1",
                                "Half:cut_mark_color:Red"});
        addPlatePreset("P1", {"P1:type:plate", "P1:pref_unit:mm", "P1:pl_wd:500", "P1:pl_ht:700",
                              "P1:pl_o:10", "P1:pl_g:12"});
    }
};

QString unitLabels(const GangWindow* w)
{
    QStringList t;
    for (int i = 0; w->unit_label.at(i); ++i)
        t << w->unit_label.at(i)->text();
    return t.join(',');
}

} // namespace

TEST_F(GangTest, OpensWithItsDefaults)
{
    GangWindow* w = open();
    EXPECT_EQ(w->windowTitle(), "Impose Gang Printing");
    EXPECT_EQ(w->size(), QSize(900, 600));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->set_names->count(), 1);
    expectStates(w, {{"duplex", "1"},
                     {"cut_marks", "1"},
                     {"height_wise", "1"},
                     {"width_wise", "0"},
                     {"reverse", "0"},
                     {"repeat", "0"},
                     {"r_mark", "0"},
                     {"pdf_file", "", 0},
                     {"set_names", "Custom"},
                     {"plate_names", "None"},
                     {"auto", "0", 1, 1},
                     {"cut_color_picker", "Black"},
                     {"cut_mark_color", "0 0 0 1", -1, 0},
                     {"job_color_picker", "None"},
                     {"job_color", "None", -1, 0},
                     {"sh_wd", "320.00"},
                     {"sh_ht", "475.00"},
                     {"prt_wd", "315.00"},
                     {"prt_ht", "450.00"},
                     {"bleed", "0.00"},
                     {"bleed_length", "1.00"},
                     {"bleed_offset", "1.00"},
                     {"r_offset", "3.00"},
                     {"opa_dia", "4.00"},
                     {"s_margin", "3.00"},
                     {"t_margin", "12.50"},
                     {"w_margin", "2.00"},
                     {"rows", ""},
                     {"columns", ""},
                     {"xg", ""},
                     {"yg", ""},
                     {"left_margin", ""},
                     {"bottom_margin", ""},
                     {"fold_h", "0"},
                     {"fold_v", "0"},
                     {"plate_desc", "", 0},
                     {"plate_desc_size", "36", 0},
                     {"job_desc_size", "10"},
                     {"side_lay", "0", 0},
                     {"sheet_outline", "0", 0},
                     {"auto_rotate", "1", 1, 0},
                     {"inner", nullptr, -1, 0},
                     {"unit", "Change Units to", -1, 0},
                     {"script_button", nullptr, -1, 0},
                     {"copyright_label", "Notice line"},
                     {"Label11",
                      "Drop pdf files into the above button or Click the button to select pdf "
                      "files"}});
    EXPECT_TRUE(w->progress->isHidden());
    EXPECT_EQ(unitLabels(w), "mm,mm,mm,mm,mm,mm,mm,mm,mm,mm,mm,mm");
}

TEST_F(GangTest, OpensInThePreferredUnit)
{
    Module1::pref_unit = "in";
    GangWindow* w = open();
    expectStates(w, {{"sh_wd", "12.60"},
                     {"sh_ht", "18.70"},
                     {"prt_wd", "12.40"},
                     {"prt_ht", "17.72"},
                     {"bleed", "0.00"},
                     {"bleed_length", "0.04"},
                     {"bleed_offset", "0.04"},
                     {"opa_dia", "0.16"},
                     {"s_margin", "0.12"},
                     {"t_margin", "0.49"},
                     {"w_margin", "0.08"},
                     {"r_offset", "0.12"}});
    EXPECT_EQ(unitLabels(w), "in,in,in,in,in,in,in,in,in,in,in,in");
}

TEST_F(GangTest, OpensWithTheFirstSheetPreset)
{
    addPresets();
    GangWindow* w = open();
    expectStates(w, {{"set_names", "Half"},
                     {"auto", "0", 0},
                     {"sh_wd", "320.04"},
                     {"sh_ht", "254.00"},
                     {"prt_wd", "304.80"},
                     {"prt_ht", "228.60"},
                     {"left_margin", ""},
                     {"bleed", "2.54"},
                     {"bleed_length", "1.00"},
                     {"cut_color_picker", "Red"},
                     {"cut_mark_color", "0 1 1 0"},
                     {"plate_names", "None"}});
    EXPECT_EQ(w->focusWidget(), static_cast<QWidget*>(w->sh_wd));
}

namespace {
struct HandlerCase
{
    const char* what;
    QStringList steps;
    QList<Want> wants;
    QStringList messages = {};
    bool presets = false;
};
} // namespace

TEST_F(GangTest, HandlersKeepTheFormConsistent)
{
    const QString noGrid = "Rows and Columns should be more than 0";
    const HandlerCase cases[] = {
        {"rows alone", {"rows=2"}, {{"auto_rotate", "0"}, {"auto", "0", 0}}},
        {"zero grid", {"rows=0", "columns=0", "+auto"}, {{"auto", "0", 1}}, {noGrid}},
        {"auto with a grid",
         {"rows=2", "columns=3", "+fit_page", "+auto"},
         {{"sh_wd", "Auto", 0}, {"sh_ht", "Auto", 0}, {"prt_wd", "Auto", 0},
          {"prt_ht", "Auto", 0}, {"fit_page", "0"}, {"no_pg", ""}}},
        {"auto unticked, Custom and no preset",
         {"rows=2", "columns=3", "+auto", "-auto"},
         {{"set_names", "Custom"}, {"sh_wd", "Auto", 1}, {"prt_ht", "Auto", 1}}},
        {"auto refused, Custom with a preset",
         {"set_names>Custom", "+auto"},
         {{"set_names", "Half"}, {"sh_wd", "320.04", 1}, {"auto", "0", 0}},
         {noGrid},
         true},
        {"preset unticks auto, Custom frees it",
         {"set_names>Custom", "rows=2", "columns=3", "+auto", "set_names>Half", "set_names>Custom"},
         {{"auto", "0", 1}, {"sh_wd", "320.00", 1}, {"rows", ""}},
         {},
         true},
        {"switch", {"@BevelButton1"}, {{"sh_wd", "475.00"}, {"sh_ht", "320.00"},
                                       {"prt_wd", "450.00"}, {"prt_ht", "315.00"}}},
        {"odd sheet count", {"+cut_stack", "no_pg=3"},
         {{"duplex", "0"}, {"cut_stack", "0"}, {"Label45", "sheets"}}},
        {"even sheet count", {"+cut_stack", "no_pg=2"},
         {{"duplex", "1"}, {"cut_stack", "1"}, {"Label45", "sheets"}}},
        {"negative odd count", {"+cut_stack", "no_pg=-3"}, {{"duplex", "1"}, {"cut_stack", "1"}}},
        {"one sheet", {"+cut_stack", "no_pg=1"},
         {{"duplex", "0"}, {"cut_stack", "0"}, {"Label45", "sheet"}}},
        {"one and a half", {"no_pg=1.5"}, {{"duplex", "0"}, {"Label45", "sheets"}}},
        {"fit to one sheet", {"+fit_page"},
         {{"no_pg", "1"}, {"duplex", "0"}, {"Label45", "sheet"}, {"auto", "0"}}},
        {"fit unticked", {"+fit_page", "-fit_page"}, {{"no_pg", ""}, {"Label45", "sheets"}}},
        {"fit to page unticks auto", {"rows=2", "columns=3", "+auto", "+fit_to_page"},
         {{"auto", "0"}, {"sh_wd", "Auto", 1}}},
        {"centre while equal margins",
         {"+equal_margins", "+centre_page"},
         {{"xg", "", 1}, {"yg", "", 1}, {"left_margin", "", 1}, {"bottom_margin", "", 1},
          {"inner", "1"}, {"sheet_centre", "1", -1, 1}, {"equal_margins", "0"}}},
        {"equal margins while centred",
         {"+centre_page", "+equal_margins"},
         {{"xg", "", 1}, {"left_margin", "", 1}, {"inner", "0"}, {"sheet_centre", "0", -1, 1},
          {"centre_page", "0"}}},
        {"equal margins alone",
         {"xg=5", "left_margin=7", "+equal_margins"},
         {{"xg", "", 0}, {"yg", "", 0}, {"left_margin", "", 0}, {"bottom_margin", "", 0},
          {"inner", "1"}}},
        {"centring unticked keeps the margins",
         {"+centre_page", "-centre_page", "left_margin=7", "+centre_page", "-centre_page"},
         {{"left_margin", "", 1}, {"inner", "0"}, {"sheet_centre", "0", -1, 1}}},
        {"width wise", {"+width_wise"}, {{"height_wise", "0"}, {"width_wise", "1"}}},
        {"height wise back", {"+width_wise", "+height_wise"}, {{"width_wise", "0"}}},
        {"neither direction", {"-height_wise"}, {{"height_wise", "0"}, {"width_wise", "0"}}},
        {"manual layout with cut marks", {"layout=x"}, {{"inner", "1", 0}}},
        {"manual layout cleared", {"layout=x", "layout="}, {{"inner", "0", 1}}},
        {"cut marks off", {"layout=x", "-cut_marks"}, {{"inner", "0", 0}}},
        {"cut marks back on", {"-cut_marks", "+cut_marks"}, {{"inner", "0", 1}}},
        {"L marks", {"+lmark"},
         {{"opalabel4", "Mark Length"}, {"w_margin", "", 0}, {"opa", "0"}}},
        {"OPA after L marks", {"+lmark", "+opa"},
         {{"lmark", "0"}, {"opalabel4", "OPA Dia"}, {"w_margin", "2.00", 1}}},
        {"L marks off resets the margin", {"+opa", "w_margin=3", "+lmark", "-lmark"},
         {{"opa", "0"}, {"opalabel4", "OPA Dia"}, {"w_margin", "2.00", 1}}},
        {"OPA off keeps the margin", {"+opa", "w_margin=3", "-opa"},
         {{"w_margin", "3"}, {"opalabel4", "OPA Dia"}}},
        {"top strip alone", {"+top_strip"}, {{"top_strip", "1"}, {"side_lay", "0"}}},
        {"plate chosen", {"plate_names>P1"},
         {{"plate_label", "500.00x700.00"}, {"plate_desc", "", 1}, {"plate_desc_size", "36", 1},
          {"r_mark", "1"}, {"side_lay", "1", 1}, {"sheet_outline", "1", 1},
          {"auto_rotate", "1", 1}},
         {},
         true},
        {"plate back to None", {"plate_names>P1", "plate_desc=X", "plate_names>None"},
         {{"plate_label", ""}, {"plate_desc", "", 0}, {"plate_desc_size", "36", 0},
          {"r_mark", "1"}, {"side_lay", "0", 0}, {"sheet_outline", "0", 0}},
         {},
         true},
        {"cut-mark colour", {"cut_color_picker>Cyan"}, {{"cut_mark_color", "1 0 0 0"}}},
        {"job colour", {"job_color_picker>Black", "job_color_picker>None"},
         {{"job_color", "None"}}},
    };
    for (const HandlerCase& c : cases) {
        Module1::default_group_name.clear();
        Module1::default_group_val.clear();
        Module1::default_plate_name.clear();
        Module1::default_plate_val.clear();
        if (c.presets)
            addPresets();
        GangWindow* w = open();
        ScriptedDialogs dialogs;
        dialogs.allowAnyMessages();
        act(w, c.steps);
        expectStates(w, c.wants, c.what);
        EXPECT_EQ(dialogs.messages(), c.messages) << c.what;
        delete w;
    }
}

TEST_F(GangTest, PlateValuesFollowThePreset)
{
    addPresets();
    GangWindow* w = open();
    choose(w, "plate_names", "P1");
    EXPECT_DOUBLE_EQ(w->pl_x, 500);
    EXPECT_DOUBLE_EQ(w->pl_y, 700);
    EXPECT_DOUBLE_EQ(w->pl_o, 10);
    EXPECT_DOUBLE_EQ(w->pl_g, 12);
    choose(w, "plate_names", "None");
    EXPECT_DOUBLE_EQ(w->pl_x, 500); // kept until another plate is chosen
}

TEST_F(GangTest, UnitChoiceRelabelsAndReturnsToItsFirstRow)
{
    GangWindow* w = open();
    choose(w, "unit", "in");
    EXPECT_EQ(w->unit->currentIndex(), 0);
    EXPECT_EQ(unitLabels(w), "in,in,in,in,in,in,in,in,in,in,in,in");
    tick(w, "percent", true);
    EXPECT_EQ(w->unit_label.at(10)->text(), "%");
}

TEST_F(GangTest, DescriptionsAreSavedAndLoadedThroughTheSharedFile)
{
    addPresets();
    GangWindow* w = open();
    auto writeFile = [](const QByteArray& content) {
        QFile f(Module1::plate_desc_folder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    auto fileContent = []() {
        QFile f(Module1::plate_desc_folder);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    };
    ScriptedDialogs dialogs;
    // A job text with "|" would come back split: it is not saved.
    type(w, "job_desc", "A|B");
    dialogs.expectMessage("The job description cannot be saved with \"|\" in it: \"|\" separates "
                          "the job and plate descriptions in the saved file.");
    w->PushButton6->click();
    EXPECT_EQ(fileContent(), "(none)");

    // A file written elsewhere with "A|B" loads as job "A" and plate "B".
    writeFile("A|B|C\nX|Y");
    choose(w, "plate_names", "P1");
    w->PushButton7->click();
    expectStates(w, {{"job_desc", "A"}, {"plate_desc", "B"}});

    type(w, "job_desc", "Job");
    type(w, "plate_desc", "Plate");
    dialogs.expectConfirm(true, "Replace existing description ?");
    w->PushButton6->click();
    EXPECT_EQ(fileContent(), "Job|Plate");

    // With no plate the plate text stays empty; pressing "Plate" opens nothing.
    choose(w, "plate_names", "None");
    type(w, "job_desc", "");
    w->PushButton7->click();
    expectStates(w, {{"job_desc", "Job"}, {"plate_desc", "", 0}});
    act(w, {"@Label39"});
    dialogs.expectDialog("get_input", {{"get_input_text", "Edited"}});
    act(w, {"@Label40"});
    expectStates(w, {{"job_desc", "Edited"}});
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(GangTest, StepKeysAndTheirRecordedOrder)
{
    const auto keys = GangWindow::stepKeys();
    ASSERT_EQ(keys.size(), 54u);
    EXPECT_STREQ(keys.front(), "plate_names");
    EXPECT_STREQ(keys[13], "cut_color_picker");
    EXPECT_STREQ(keys[14], "cut_mark_color");
    EXPECT_STREQ(keys.back(), "sheet_outline");
    GangWindow* w = open();
    for (const char* k : keys)
        EXPECT_NE(w->findChild<QWidget*>(QLatin1String(k)), nullptr) << k;
    const QString line = form_step::itemLine(w, keys);
    EXPECT_TRUE(line.startsWith("plate_names~0|set_names~0|unit~0|auto~0|sh_wd~320.00|")) << line.toStdString();
    EXPECT_TRUE(line.endsWith("side_lay~0|sheet_outline~0|")) << line.toStdString();
    for (const char* absent : {"opa_dia~", "sheet_centre~", "layout~", "cut_stack~", "page_wise~"})
        EXPECT_FALSE(line.contains(absent)) << absent;
}

TEST_F(GangTest, ReplayedStepIsAppliedLast)
{
    addPresets();
    replayLine("plate_names~1|set_names~0|sh_wd~400|auto~0|xg~5|centre_page~1|xg~6|"
               "s_margin~5|opa_dia~9|page_wise~1|duplex~0|job_desc~Job {v}|opa~1");
    Module1::script_key = {"v"};
    Module1::script_var = {"7"};
    Module1::run_mode = "r";
    GangWindow* w = open();
    Module1::run_mode.clear();
    expectStates(w, {{"plate_names", "P1"},
                     {"set_names", "Custom"},
                     {"sh_wd", "400"},
                     {"xg", "6"},
                     {"yg", ""},
                     {"inner", "1"},
                     {"s_margin", "5"},
                     {"opa_dia", "4.00"},
                     {"page_wise", "1"},
                     {"duplex", "0"},
                     {"job_desc", "Job 7"},
                     {"opa", "1"},
                     {"r_mark", "1"}});
}

TEST_F(GangTest, RunButtonTakesDroppedAndChosenFiles)
{
    RecordingGang* w = open<RecordingGang>();
    const QString folder = testenv::freshFolder("gangfiles");
    const QStringList three = {makeFile(folder, "a.pdf"), makeFile(folder, "b.PDF"),
                               makeFile(folder, "c.pdf")};
    drop(w->action_button, three);
    EXPECT_EQ(w->runs, QList<QStringList>{three});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 0, 0));

    ScriptedDialogs dialogs;
    dialogs.expectOpenFiles({}, "Select PDF files to be imposed for Gang Printing");
    w->action_button->click();
    EXPECT_EQ(w->runs.size(), 1);
    EXPECT_EQ(Module1::files, three);

    // A waiting replay runs on the files it has, without a dialog.
    Module1::wait = true;
    w->action_button->click();
    EXPECT_EQ(w->runs.size(), 2);
}

TEST_F(GangTest, RegisteredUnderItsNameWithTheSingleCopyHelp)
{
    registerImposeWindows();
    Module1::openwindows = {"gang"};
    GangWindow* w = gang();
    ASSERT_TRUE(w);
    m_windows << w;
    EXPECT_EQ(gang(), w);
    QStringList shown;
    ui::setModalRunner([&shown](QWidget* win) {
        shown << win->objectName();
        return 0;
    });
    w->help_button->click();
    EXPECT_EQ(shown, QStringList{"help_single"});
    w->close();
    EXPECT_TRUE(Module1::openwindows.isEmpty());
}

TEST_F(GangTest, CaptionsFitTheirControls)
{
    GangWindow* w = open();
    for (QWidget* c : w->findChildren<QWidget*>()) {
        const bool captioned = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLabel*>(c);
        if (!captioned || ui::caption(c).isEmpty() || c->objectName() == "copyright_label")
            continue;
        // Push buttons ask for a minimum width of their own; their text must fit.
        const int needed = qobject_cast<QPushButton*>(c)
                               ? c->fontMetrics().horizontalAdvance(ui::caption(c)) + 6
                               : c->sizeHint().width();
        EXPECT_LE(needed, c->width()) << c->objectName().toStdString() << " "
                                      << ui::caption(c).toStdString();
    }
}

TEST_F(GangTest, ReplayRunsTheStepOnlyWithFilesAndClosesAfterIt)
{
    RecordingGang::started = 0;
    // Recording: no step applied, the timer starts nothing.
    Module1::run_mode = "n";
    Module1::files = {"/x/a.pdf"};
    open<RecordingGang>()->show();
    QTest::qWait(250);
    EXPECT_EQ(RecordingGang::started, 0);

    // Replaying without files: the step is applied and the window waits for the user.
    replayLine("duplex~0");
    Module1::run_mode = "r";
    Module1::files.clear();
    QPointer<RecordingGang> idle = open<RecordingGang>();
    idle->show();
    QTest::qWait(250);
    ASSERT_TRUE(idle);
    EXPECT_TRUE(idle->isVisible());
    EXPECT_EQ(RecordingGang::started, 0);
    expectStates(idle, {{"duplex", "0"}});
    Module1::script_file.close();

    // Replaying with files: the step runs once and the window closes.
    replayLine("reverse~1");
    Module1::files = {"/x/a.pdf"};
    QPointer<RecordingGang> busy = open<RecordingGang>();
    busy->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !busy || busy->isHidden(); }, 10000));
    EXPECT_EQ(RecordingGang::started, 1);
}
