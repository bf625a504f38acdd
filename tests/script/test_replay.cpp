// Recording module steps and replaying them through the script window, with
// script variables, the command steps, groups of files and chained scripts.
#include "ScriptFixture.h"

#include "app/MainMenu.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextStreams.h"

#include <QPushButton>
#include <QTextEdit>

namespace {

// The program's main window, started for the test and gone after it.
struct MainWindow
{
    MainWindow() : window(main_menu()) {}
    ~MainWindow() { delete existing_main_menu(); }
    MainMenu* window;
};

} // namespace

TEST_F(ScriptWindowTest, RecordedStepReplaysWithVariablesSubstituted)
{
    MainWindow main;
    ScriptedDialogs dialogs;
    open();
    win->new_script->setText("job");
    win->add_button_Action();
    ASSERT_EQ(win->scripts->currentText(), "job");
    EXPECT_TRUE(win->record_button->isEnabled());
    win->description->setPlainText("Proof run\nfor {client}");
    win->record_button_Action(); // no steps yet: no question
    EXPECT_TRUE(QTest::qWaitFor([&] { return !win; }, 10000)) << "the script window closes";
    EXPECT_EQ(Module1::run_mode, "n");
    QPushButton* stop = main.window->menu(199);
    EXPECT_EQ(stop->text(), "STOP SCRIPT");
    EXPECT_EQ(ui::captionColor(stop), QColor(255, 0, 0));
    EXPECT_FALSE(main.window->new_button()->isHidden());

    // The user runs the module interactively; its run records the step.
    auto* m = dynamic_cast<fake::Module*>(ui::window("scale"));
    ASSERT_TRUE(m);
    m->suffix->setText("_{size}");
    Module1::files = {doc("a.pdf")};
    m->do_action();
    m->close();
    Module1::run_mode.clear();
    Module1::script_file_out.close();
    EXPECT_EQ(readScript("job"), "Description~Proof run|for {client}\nscale\nsuffix~_{size}\n");

    open();
    choose("job");
    ASSERT_EQ(win->var_list->rowCount(), 1);
    EXPECT_EQ(win->var_list->cell(0, 0), "size");
    win->var_list->setCell(0, 1, "A4");
    win->file_list_DropObject({work + "/a.pdf"});
    fake::log() = {};
    win->execute_button->click();
    EXPECT_EQ(fake::log().steps, QStringList{"scale:_A4"});
    EXPECT_EQ(Module1::files, QStringList{work + "/a_A4.pdf"});
    EXPECT_TRUE(QFile::exists(work + "/a_A4.pdf"));
    EXPECT_EQ(Module1::run_mode, "");
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    EXPECT_EQ(Module1::base_file, work + "/a.pdf");
}

TEST_F(ScriptWindowTest, AppendingRecordingContinuesOnAFreshLine)
{
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(false, "Replace existing script ?")
        .expectConfirm(true, "Append to existing script ?");
    writeScript("hand", "scale\nsuffix~_a"); // edited by hand: no last line end
    open();
    choose("hand");
    win->record_button_Action();
    EXPECT_EQ(Module1::run_mode, "n");
    auto* m = dynamic_cast<fake::Module*>(ui::window("scale"));
    m->suffix->setText("_b");
    Module1::files = {doc("b.pdf")};
    m->do_action();
    m->close();
    Module1::script_file_out.close();
    EXPECT_EQ(readScript("hand"), "scale\nsuffix~_a\nscale\nsuffix~_b\n");
}

TEST_F(ScriptWindowTest, RecordingNeedsAChosenScriptAndAnAnswer)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("First select a script to record.")
        .expectConfirm(false, "Replace existing script ?")
        .expectConfirm(false, "Append to existing script ?");
    writeScript("s", "scale\nsuffix~x\n");
    open();
    win->record_button_Action();
    choose("s");
    win->record_button_Action();
    EXPECT_EQ(Module1::run_mode, "");
    EXPECT_TRUE(win->isVisible() || win); // still open
    EXPECT_EQ(readScript("s"), "scale\nsuffix~x\n");
}

TEST_F(ScriptWindowTest, CommandStepsDuringReplay)
{
    struct Case
    {
        const char* name;
        QByteArray script;
        QStringList files;         // names in the work folder
        QStringList expectFiles;   // after the run
        QStringList expectTemp;    // script_temp after the run
        QStringList messages;
        QStringList paused;
        QString base;              // expected base_file ("" = unchanged)
    };
    const QList<Case> cases = {
        {"new, module, base", "new\nscale\nsuffix~_s\nbase\n", {"x.pdf", "y.pdf"},
         {"x.pdf", "x_s.pdf", "y_s.pdf"}, {}, {}, {}, "x.pdf"},
        {"save, module without documents, recall", "save\nscale\nsuffix~_s\nrecall\n",
         {"a.pdf", "b.pdf"}, {"a.pdf", "b.pdf"}, {}, {}, {}, ""},
        {"two saves keep both", "save\nsave\n", {"a.pdf"}, {}, {"a.pdf"}, {}, {}, "a.pdf"},
        {"wait pauses the next module", "wait\nready?\nscale\nsuffix~_s\n", {"a.pdf", "b.pdf"},
         {"a_s.pdf", "b_s.pdf"}, {}, {"ready?"}, {"scale"}, ""},
        {"wait then save: a step without documents, the pause ends with the replay",
         "wait\n\nsave\nscale\nsuffix~_s\n", {"a.pdf", "b.pdf"}, {}, {"a.pdf", "b.pdf"}, {}, {},
         ""},
        {"wait then recall clears it", "wait\n\nsave\nrecall\nscale\nsuffix~_s\n",
         {"a.pdf", "b.pdf"}, {"a_s.pdf", "b_s.pdf"}, {}, {}, {}, ""},
        {"wait then new clears the pause", "wait\n\nnew\nscale\nsuffix~_s\n", {"a.pdf", "b.pdf"},
         {"a_s.pdf", "b_s.pdf"}, {}, {}, {}, "a.pdf"},
        {"info shows its lines, empty info nothing", "info\nHello|World\ninfo\n\n", {"a.pdf", "b.pdf"},
         {"a.pdf", "b.pdf"}, {}, {"Hello\nWorld"}, {}, ""},
        {"a window that leaves the list", "opa_marks\nsuffix~_m\nscale\nsuffix~_s\n",
         {"a.pdf", "b.pdf"}, {"a_s.pdf", "b_s.pdf"}, {}, {}, {}, ""},
        {"base before any new adds nothing", "base\n", {"a.pdf", "b.pdf"}, {"a.pdf", "b.pdf"}, {},
         {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs;
        for (const QString& m : c.messages)
            dialogs.expectMessage(m);
        writeScript("cmd", c.script);
        fake::log() = {};
        Module1::base_file.clear();
        open();
        choose("cmd");
        win->no_files->setText("");
        win->PushButton5_Action();
        QStringList paths;
        for (const QString& f : c.files)
            paths << doc(f);
        win->file_list_DropObject(paths);
        win->do_script();
        QStringList got, temp;
        for (const QString& f : Module1::files)
            got << QFileInfo(f).fileName();
        for (const QString& f : Module1::script_temp)
            temp << QFileInfo(f).fileName();
        EXPECT_EQ(got, c.expectFiles);
        EXPECT_EQ(temp, c.expectTemp);
        EXPECT_EQ(fake::log().paused, c.paused);
        EXPECT_EQ(QFileInfo(Module1::base_file).fileName(), c.base);
        EXPECT_FALSE(Module1::wait) << "no pause outlives its replay";
        win->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ScriptWindowTest, ReplayKeepsViewerFlagAndStopsOnUnreadableScript)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unable to open the script file gone.sts.");
    writeScript("gone", "scale\nsuffix~x\n");
    open();
    choose("gone");
    QFile::remove(folder + "/gone.sts");
    Module1::view_imposed = true;
    win->file_list_DropObject({doc("a.pdf")});
    win->do_script();
    EXPECT_TRUE(Module1::view_imposed);
    EXPECT_EQ(Module1::run_mode, "");
    EXPECT_TRUE(fake::log().steps.isEmpty());
}

TEST_F(ScriptWindowTest, GroupsOfFiles)
{
    struct Case
    {
        int files;
        const char* size;
        QList<int> groups; // documents handed to each replay
    };
    const Case cases[] = {
        {6, "2", {2, 2, 2}}, {7, "3", {3, 3}}, {2, "3", {}},   {5, "", {5}},
        {5, "2.5", {2, 2}},  {2, "0.5", {0, 0, 0, 0}},   {3, "0", {}},   {3, "-2", {}},
        {3, "abc", {}},      {3, " ", {}},     {0, "", {0}},   {0, "1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.files) + " files, size \"" + c.size + "\"");
        ScriptedDialogs dialogs;
        writeScript("g", "opa_marks\nsuffix~\n");
        open();
        choose("g");
        QStringList paths;
        for (int i = 0; i < c.files; ++i)
            paths << doc(QString("f%1.pdf").arg(i));
        win->file_list_DropObject(paths);
        win->no_files->setText(c.size);
        fake::log() = {};
        win->do_script();
        QList<int> sizes;
        QStringList order;
        for (const QStringList& in : fake::log().inputs) {
            sizes << int(in.size());
            order += in;
        }
        // Windows left to the user (no documents) are closed by the runner.
        const int emptyRuns = int(fake::log().leftOpen.size());
        for (int i = 0; i < emptyRuns; ++i)
            sizes << 0;
        EXPECT_EQ(sizes, c.groups);
        EXPECT_EQ(order, paths.mid(0, order.size())); // list order kept
        win->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ScriptWindowTest, VariablesTakeRepeatForm)
{
    ScriptedDialogs dialogs;
    writeScript("v", "scale\nsuffix~{size}{pages}\n");
    open();
    choose("v");
    ASSERT_EQ(win->var_list->rowCount(), 2);
    win->var_list->setCell(0, 1, "A4");
    win->var_list->setCell(1, 1, "repeat(1-4,2)");
    win->file_list_DropObject({doc("a.pdf")});
    win->do_script();
    EXPECT_EQ(Module1::script_key, (QStringList{"size", "pages"}));
    EXPECT_EQ(Module1::script_var, (QStringList{"A4", "1-4,1-4"}));
    EXPECT_EQ(fake::log().steps, QStringList{"scale:A41-4,1-4"});
}

TEST_F(ScriptWindowTest, ChainedScriptsRunAndLoopsAreStopped)
{
    struct Case
    {
        const char* name;
        QList<QPair<QString, QByteArray>> scripts;
        QStringList steps;
        QString message;
    };
    const QList<Case> cases = {
        {"a script that continues with itself",
         {{"a", "scale\nsuffix~_a\ncontinue\na|\n"}},
         {"scale:_a"},
         "The script \"a\" is already running in this chain; the chain was stopped."},
        {"two scripts that continue with each other",
         {{"a", "scale\nsuffix~_a\ncontinue\nb|\n"}, {"b", "scale\nsuffix~_b\ncontinue\nA|1\n"}},
         {"scale:_a", "scale:_b"},
         "The script \"A\" is already running in this chain; the chain was stopped."},
        {"a continuation to a missing script",
         {{"a", "scale\nsuffix~_a\ncontinue\nnone|2\n"}},
         {"scale:_a"},
         "The script \"none\" to continue with does not exist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const auto& [n, content] : c.scripts)
            writeScript(n, content);
        ScriptedDialogs dialogs;
        dialogs.expectMessage(c.message);
        fake::log() = {};
        open();
        choose("a");
        win->no_files->setText("");
        win->file_list_DropObject({doc("a.pdf")});
        win->do_script();
        EXPECT_EQ(fake::log().steps, c.steps);
        win->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ScriptWindowTest, ChainHandsTheDocumentsOnAndKeepsTheGroupSize)
{
    ScriptedDialogs dialogs;
    writeScript("first", "scale\nsuffix~_1\ncontinue\nsecond|\n");
    writeScript("second", "scale\nsuffix~_2\n");
    open();
    choose("first");
    win->no_files->setText("");
    win->file_list_DropObject({doc("a.pdf"), doc("b.pdf")});
    win->do_script();
    EXPECT_EQ(fake::log().steps, (QStringList{"scale:_1", "scale:_2"}));
    EXPECT_EQ(fake::log().inputs.last(),
              (QStringList{work + "/a_1.pdf", work + "/b_1.pdf"}));
    EXPECT_EQ(win->scripts->currentText(), "second");
    EXPECT_EQ(win->file_list->rowCount(), 2);
    EXPECT_EQ(win->file_list->cell(0, 0), "a_1.pdf");
    EXPECT_EQ(win->no_files->text(), "");
}

TEST_F(ScriptWindowTest, HandEditedScriptPlaysWhatItCanAndReportsTheRest)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("The script \"edited\" could not replay everything:\n"
                          "Line 1: the step \"split\" has no parameter line and was skipped.\n"
                          "Line 4: \"labels\" is not a known step and was skipped.\n"
                          "No such module: \"tile\"; its step was skipped.\n"
                          "scale: unknown item extra");
    writeScript("edited", "split\nscale\nsuffix~_s|extra~1\nlabels\nx~1\ntile\nt~1\n");
    open();
    choose("edited");
    win->file_list_DropObject({doc("a.pdf")});
    win->do_script();
    EXPECT_EQ(fake::log().steps, QStringList{"scale:_s"});
    EXPECT_EQ(Module1::files, QStringList{work + "/a_s.pdf"});
}

TEST_F(ScriptWindowTest, NoScriptChosenRunsNothing)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("First select a script to run.");
    open();
    win->file_list_DropObject({doc("a.pdf")});
    EXPECT_TRUE(win->execute_button->isEnabled());
    win->execute_button->click();
    EXPECT_TRUE(fake::log().steps.isEmpty());
}
