// Opening, closing, HELP and the replay of a script step.
#include "SingleCopyFixture.h"

#include "impose/ImposeWindows.h"

#include <QApplication>
#include <QProgressBar>
#include <QTimer>

namespace {

using SingleCopyOpen = SingleCopyTest;

} // namespace

TEST_F(SingleCopyOpen, OpeningPutsTheWindowDefaultsInPlace)
{
    RecordingSingleCopy* w = open();
    expectStates(w, {
                        {"rows", ""},
                        {"columns", ""},
                        {"xg", ""},
                        {"yg", ""},
                        {"left_margin", ""},
                        {"bottom_margin", ""},
                        {"repeat", "Repeat Off"},
                        {"duplex", "1"},
                        {"flip_back", "0", 1},
                        {"cut_stack", "1"},
                        {"pages_per_stack", "", 1, 0},
                        {"fold_h", "0"},
                        {"fold_v", "0"},
                        {"r_mark", "0"},
                        {"r_offset", "3.00"},
                        {"circle", "0"},
                        {"lmark", "0"},
                        {"toyo", "0"},
                        {"rect", "0"},
                        {"opa_dia", "4.00"},
                        {"s_margin", "3.00"},
                        {"t_margin", "12.50"},
                        {"w_margin", "2.00"},
                        {"opalabel4", "OPA Dia"},
                        {"place_template", "1", 1, 1},
                        // no sheet presets: "Custom"
                        {"set_names", "Custom"},
                        {"sh_wd", "320.00"},
                        {"sh_ht", "475.00"},
                        {"prt_wd", "315.00"},
                        {"prt_ht", "450.00"},
                        {"bleed", "0.00"},
                        {"bleed_length", "1.00"},
                        {"bleed_offset", "1.00"},
                        {"cut_color_picker", "Black"},
                        {"cut_mark_color", "0 0 0 1"},
                        {"auto", "0", 1, 0},
                        // plate "None"
                        {"plate_names", "None"},
                        {"plate_label", ""},
                        {"plate_desc", "", 0},
                        {"plate_desc_size", "36", 0},
                        {"side_lay", "0", 0},
                        {"sheet_outline", "0", 0},
                        {"align_gripper", "0", 0},
                        {"auto_rotate", "1", 1},
                        {"job_color_picker", "None"},
                        {"job_color", "None"},
                        {"cut_marks", "1"},
                        {"inner", "0", 1},
                        {"sheet_centre", "0", -1, 1},
                        {"progress", nullptr, -1, 0},
                        {"copyright_label", "Notice line"},
                        {"action_button", "Impose Single Copy"},
                    });
    EXPECT_EQ(w->auto_rotate->text(), "Auto Rotate");
    EXPECT_EQ(w->set_names->count(), 1);
    EXPECT_EQ(w->plate_names->count(), 1);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(w->unit_label.at(i)->text(), "mm") << i;
    EXPECT_EQ(Module1::delimiter, QString("</> \n\r"));
    EXPECT_TRUE(w->action_button->acceptDrops());
    EXPECT_TRUE(w->runs.isEmpty());
}

TEST_F(SingleCopyOpen, PreferredUnitShowsInLabelsAndDefaultLengths)
{
    struct Case
    {
        const char* unit;
        const char* sheet;
        const char* offset;
        const char* marks[4];
    };
    const Case cases[] = {
        {"mm", "320.00", "3.00", {"4.00", "3.00", "12.50", "2.00"}},
        {"in", "12.60", "0.12", {"0.16", "0.12", "0.49", "0.08"}},
        {"cm", "32.00", "0.30", {"0.40", "0.30", "1.25", "0.20"}},
        {"pt", "907.09", "8.50", {"11.34", "8.50", "35.43", "5.67"}},
    };
    for (const Case& k : cases) {
        Module1::pref_unit = k.unit;
        SingleCopyWindow* w = open();
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(w->unit_label.at(i)->text(), k.unit) << k.unit << " " << i;
        expectStates(w,
                     {{"sh_wd", k.sheet},
                      {"r_offset", k.offset},
                      {"opa_dia", k.marks[0]},
                      {"s_margin", k.marks[1]},
                      {"t_margin", k.marks[2]},
                      {"w_margin", k.marks[3]}},
                     k.unit);
    }
}

TEST_F(SingleCopyOpen, EveryOpeningStartsFromTheSameState)
{
    addSheetPreset("A2", {"A2:type:sheet", "A2:pref_unit:mm", "A2:sh_wd:450", "A2:sh_ht:640",
                          "A2:prt_wd:440", "A2:prt_ht:620", "A2:left_margin:10"});
    SingleCopyWindow* first = open();
    const QStringList fresh = formState(first);
    // The first preset is chosen at opening, and its values stand.
    expectStates(first, {{"set_names", "A2"}, {"sh_wd", "450.00"}, {"left_margin", "10.00"},
                         {"auto", "0", 0}});

    type(first, "rows", "2");
    type(first, "xg", "5");
    tick(first, "duplex", false);
    tick(first, "circle", true);
    tick(first, "r_mark", true);
    type(first, "fold_h", "3");
    choose(first, "repeat", "Page Wise");
    choose(first, "job_color_picker", "Red");
    first->close();

    SingleCopyWindow* second = open();
    EXPECT_EQ(formState(second), fresh);
}

TEST_F(SingleCopyOpen, HelpOpensItsWindowAndClosingClosesIt)
{
    QList<QWidget*> shown;
    ui::setModalRunner([&shown](QWidget* w) {
        shown << w;
        return 0; // the help window stays open, as after a click elsewhere
    });
    Module1::openwindows << "main" << "single_copy";
    SingleCopyWindow* w = open();
    w->help_button->click();
    w->help_button->click();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]->objectName(), "help_single");
    EXPECT_EQ(shown[1], shown[0]); // one help window, shown again
    int helpWindows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        helpWindows += top->objectName() == "help_single";
    EXPECT_EQ(helpWindows, 1);
    QPointer<QWidget> help = ui::existingWindow("help_single");
    ASSERT_TRUE(help);

    w->close();
    EXPECT_EQ(Module1::openwindows, QStringList({"main"}));
    EXPECT_EQ(ui::existingWindow("help_single"), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return help.isNull(); }, 10000));
}

TEST_F(SingleCopyOpen, ClosingWithoutHelpTakesOnlyItsFirstNameOff)
{
    ui::setModalRunner([](QWidget* w) {
        ADD_FAILURE() << "unexpected window " << w->objectName().toStdString();
        return 0;
    });
    Module1::openwindows << "single_copy" << "ups" << "single_copy";
    SingleCopyWindow* w = open();
    w->close();
    EXPECT_EQ(Module1::openwindows, QStringList({"ups", "single_copy"}));
    EXPECT_EQ(ui::existingWindow("help_single"), nullptr);
}

TEST_F(SingleCopyOpen, RegisteredWindowOpensOnceByName)
{
    registerImposeWindows();
    QPointer<QWidget> w = ui::window("single_copy");
    ASSERT_TRUE(qobject_cast<SingleCopyWindow*>(w));
    EXPECT_EQ(ui::window("single_copy"), w.data());
    EXPECT_EQ(single_copy(), w.data());
    EXPECT_EQ(stateOf(w, "sh_wd"), "320.00"); // the factory ran the opening
    w->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }, 10000));
}

// ---- Replay: the window opened by the script runner

namespace {

class SingleCopyReplay : public SingleCopyTest
{
protected:
    void SetUp() override
    {
        SingleCopyTest::SetUp();
        ui::registerWindow("single_copy", [this] { return open(); });
        Module1::run_mode = "r";
    }
    void TearDown() override
    {
        registerImposeWindows();
        SingleCopyTest::TearDown();
    }
    // Opens the window as the runner does and gives the timer time to fire.
    QPointer<RecordingSingleCopy> runStep(const QString& line)
    {
        replayLine(line);
        Module1::openwindows << "single_copy";
        QPointer<RecordingSingleCopy> w =
            static_cast<RecordingSingleCopy*>(ui::window("single_copy"));
        w->show();
        QTest::qWait(250);
        return w;
    }
};

} // namespace

TEST_F(SingleCopyReplay, StepWithDocumentsRunsThemAndClosesByItself)
{
    Module1::files = {"/tmp/a.pdf", "/tmp/b.pdf"};
    QPointer<RecordingSingleCopy> w = runStep("rows~2|columns~3|");
    EXPECT_TRUE(!w || !w->isVisible());
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    const QList<RecordedRun>& runs = RecordingSingleCopy::log();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].files, QStringList({"/tmp/a.pdf", "/tmp/b.pdf"}));
    // The step's settings were in place before the run.
    EXPECT_EQ(runs[0].options.rows, "2");
    EXPECT_EQ(runs[0].options.columns, "3");
}

TEST_F(SingleCopyReplay, StepWithoutDocumentsStaysOpen)
{
    QPointer<RecordingSingleCopy> w = runStep("fold_h~2|");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->runs.isEmpty());
    EXPECT_EQ(w->fold_h->text(), "2");
    EXPECT_EQ(Module1::openwindows, QStringList({"single_copy"}));
    w->close();
}

TEST_F(SingleCopyReplay, WaitingStepResumesFromTheRunButtonWithoutDialog)
{
    ScriptedDialogs dialogs; // no dialog may open
    Module1::files = {"/tmp/a.pdf"};
    Module1::wait = true;
    QPointer<RecordingSingleCopy> w = runStep("");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->action_button->text(), "RESUME");
    EXPECT_TRUE(w->runs.isEmpty());
    w->action_button->click();
    EXPECT_EQ(w->runs, QList<QStringList>({{"/tmp/a.pdf"}}));
    w->close();
}

TEST_F(SingleCopyReplay, InteractiveTimerDoesNothing)
{
    Module1::run_mode = "";
    Module1::files = {"/tmp/a.pdf"};
    SingleCopyWindow* w = open();
    w->show();
    QTest::qWait(250);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(static_cast<RecordingSingleCopy*>(w)->runs.isEmpty());
    w->close();
}
