// WAIT, SAVE and RECALL pressed on the main window while recording, and
// carried out by a replay around real imposition steps.
#include "IntegrationFixture.h"

using namespace integ;

namespace {

using Commands = SessionTest;

TEST_F(Commands, WaitSaveAndRecallAroundRealSteps)
{
    const QStringList singleForm = {"set_names>Custom", "-duplex", "rows=2", "columns=2"};
    const QStringList upsForm = {"set_names>Custom", "sh_wd=320", "sh_ht=450", "prt_wd=310",
                                 "prt_ht=440", "-duplex"};
    startRecording("checked", "Checked run");
    dialogs.expectDialog("get_user_input", {{"user_input", "Check the sheet size\nthen resume"}});
    main->wait_button()->click();
    runModule(104, "single_copy", singleForm, {pdf("job.pdf", 8, kA5w, kA5h)},
              {"Imposed PDF job_single.pdf created."});
    dialogs.expectConfirm(false, "Wait for user input ?");
    main->save_button()->click();
    runModule(102, "ups", upsForm, {pdf("cover.pdf", 1, kA5w, kA5h)},
              {"cover_ups.pdf file created with 2 columns and 2 rows."});
    dialogs.expectConfirm(false, "Wait for user input ?");
    main->recall_button()->click();
    main->menu(199)->click(); // STOP SCRIPT
    const QStringList lines = scriptLines("checked");
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(joined({lines[1], lines[2], lines[3], lines[5], lines[6], lines[8]}),
              "wait, Check the sheet size|then resume, single_copy, save, ups, recall");

    // The replay: the single-copy step waits for the operator, SAVE puts its
    // output aside, the multiple-copies step finds no document and gets one
    // from the operator, RECALL puts the saved output in front again.
    desk.shown.clear();
    const QString other = pdf("other.pdf", 8, kA5w, kA5h);
    const QString back = pdf("back.pdf", 1, kA5w, kA5h);
    bool paused = false;
    desk.onOpen("single_copy", [&](QWidget* w) {
        auto* run = control<QPushButton>(w, "action_button");
        paused = QTest::qWaitFor([&] { return run->text() == "RESUME"; }, 2000);
        EXPECT_TRUE(w->isVisible()) << "a waiting step leaves its window open";
        run->click();
    });
    bool found = false;
    desk.onOpen("ups", [&](QWidget* w) {
        QTest::qWait(300); // the step's timer has fired by now and found no document
        found = !Module1::files.isEmpty();
        dialogs.expectOpenFiles({back});
        control<QPushButton>(w, "action_button")->click();
        w->close();
    });
    dialogs.expectMessage("Check the sheet size\nthen resume");
    replay("checked", {other});
    EXPECT_EQ(joined(desk.shown), "script, single_copy, ups");
    EXPECT_TRUE(paused) << "WAIT made the single-copy step wait with its button captioned RESUME";
    EXPECT_FALSE(found) << "SAVE left the next step without documents";
    EXPECT_TRUE(desk.leftOpen.isEmpty());
    EXPECT_FALSE(Module1::wait);
    EXPECT_TRUE(Module1::script_temp.isEmpty());
    EXPECT_EQ(joined(Module1::files),
              joined({beside(other, "_single.pdf"), beside(back, "_ups.pdf")}));
    EXPECT_EQ(pdffix::pageCount(beside(other, "_single.pdf")), 2);
    EXPECT_EQ(pdffix::pageCount(beside(back, "_ups.pdf")), 1);
    EXPECT_TRUE(Module1::openwindows.isEmpty());
}

TEST_F(Commands, AWaitLeftUnansweredEndsWithTheReplay)
{
    const QStringList form = {"set_names>Custom", "-duplex", "rows=2", "columns=2"};
    startRecording("waits", "Waits");
    dialogs.expectDialog("get_user_input", {{"user_input", ""}});
    main->wait_button()->click();
    runModule(104, "single_copy", form, {pdf("job.pdf", 8, kA5w, kA5h)},
              {"Imposed PDF job_single.pdf created."});
    main->menu(199)->click(); // STOP SCRIPT

    // The step waits; the operator closes its window without running it.
    const QString other = pdf("other.pdf", 8, kA5w, kA5h);
    desk.onOpen("single_copy", [](QWidget* w) {
        auto* run = control<QPushButton>(w, "action_button");
        EXPECT_TRUE(QTest::qWaitFor([&] { return run->text() == "RESUME"; }, 10000));
        w->close();
    });
    replay("waits", {other});
    EXPECT_FALSE(QFile::exists(beside(other, "_single.pdf")));

    // Used by hand afterwards, the run button asks for documents as usual
    // instead of running on what the replay left.
    const QString fresh = pdf("fresh.pdf", 8, kA5w, kA5h);
    runModule(104, "single_copy", form, {fresh}, {"Imposed PDF fresh_single.pdf created."});
    EXPECT_TRUE(QFile::exists(beside(fresh, "_single.pdf")));
    EXPECT_FALSE(QFile::exists(beside(other, "_single.pdf")));
}

TEST_F(Commands, EachImpositionStepWaitsForResume)
{
    WithRealNamedDialogs shown;
    for (const Imposer& c : kImposers) {
        SCOPED_TRACE(c.window);
        const QString name = QString(c.window) + "_waits";
        startRecording(name, "Waits");
        // WAIT's text is typed into the real "User Text" dialog.
        desk.onOpen("get_user_input", [](QWidget* w) {
            control<QTextEdit>(w, "input_string")->setPlainText("Load the " + w->objectName());
            control<QPushButton>(w, "PushButton1")->click();
        });
        main->wait_button()->click();
        const QString job = pdf(QString(c.window) + "_job.pdf", 8, kA5w, kA5h);
        desk.onOpen(c.window, [&](QWidget* w) {
            fill(w, c.form);
            shown.expectOpenFiles({job}).expectMessage(
                QString(c.message).arg(QFileInfo(beside(job, c.suffix)).fileName()));
            control<QPushButton>(w, "action_button")->click();
            w->close();
        });
        main->menu(c.button)->click();
        main->menu(199)->click(); // STOP SCRIPT
        const QStringList lines = scriptLines(name);
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(joined(lines.mid(1, 3)), joined({"wait", "Load the get_user_input", c.window}));

        desk.shown.clear();
        const QString other = pdf(QString(c.window) + "_other.pdf", 8, kA5w, kA5h);
        bool paused = false;
        desk.onOpen(c.window, [&](QWidget* w) {
            auto* run = control<QPushButton>(w, "action_button");
            paused = QTest::qWaitFor([&] { return run->text() == "RESUME"; }, 2000);
            run->click();
        });
        shown.expectMessage("Load the get_user_input");
        replay(name, {other});
        EXPECT_TRUE(paused);
        EXPECT_EQ(joined(desk.shown), joined({"script", c.window}));
        EXPECT_TRUE(desk.leftOpen.isEmpty()) << "RESUME runs the step and closes its window";
        EXPECT_FALSE(Module1::wait);
        EXPECT_EQ(joined(Module1::files), joined({beside(other, c.suffix)}));
        EXPECT_GT(pdffix::pageCount(beside(other, c.suffix)), 0);
    }
}

} // namespace
