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

} // namespace
