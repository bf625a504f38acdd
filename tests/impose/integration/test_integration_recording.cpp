// Recording runs of the real imposition windows from the main window and
// replaying the recorded script on other documents through the script
// window's replay.
#include "IntegrationFixture.h"

using namespace integ;

namespace {

using Recording = SessionTest;

TEST_F(Recording, RecordingStateShowsOnTheMainWindowAndStopScriptEndsIt)
{
    startRecording("proof", "Proof sheets");
    EXPECT_EQ(Module1::run_mode, "n");
    EXPECT_EQ(main->menu(199)->text(), "STOP SCRIPT");
    EXPECT_EQ(ui::captionColor(main->menu(199)), QColor(255, 0, 0));
    for (QPushButton* b : {main->info_button(), main->wait_button(), main->save_button(),
                           main->recall_button(), main->base_button(), main->new_button()})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_TRUE(Module1::openwindows.isEmpty());

    main->menu(199)->click(); // STOP SCRIPT
    EXPECT_EQ(joined(desk.shown), "script") << "stopping opens nothing";
    EXPECT_EQ(Module1::run_mode, "");
    EXPECT_EQ(main->menu(199)->text(), "SCRIPT");
    EXPECT_TRUE(main->wait_button()->isHidden());
    EXPECT_EQ(scriptLines("proof"), QStringList{"Description~Proof sheets"});
}

TEST_F(Recording, SingleCopyRunReplaysToTheSameSheetsOnOtherDocuments)
{
    const QString brochure = pdf("brochure.pdf", 8, kA5w, kA5h);
    startRecording("single", "Two by two");
    runModule(104, "single_copy", {"set_names>Custom", "-duplex", "rows=2", "columns=2"},
              {brochure}, {"Imposed PDF brochure_single.pdf created."});
    main->menu(199)->click(); // STOP SCRIPT
    const QStringList lines = scriptLines("single");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "Description~Two by two");
    EXPECT_EQ(lines[1], "single_copy");

    const QString recorded = work + "/recorded.pdf";
    ASSERT_TRUE(QFile::rename(beside(brochure, "_single.pdf"), recorded));
    ASSERT_EQ(pdffix::pageCount(recorded), 2);
    EXPECT_EQ(kit::placedPages(recorded, 1).size(), 4u);

    const QStringList others = {pdf("a.pdf", 8, kA5w, kA5h), pdf("b.pdf", 8, kA5w, kA5h)};
    replay("single", others); // one at a time; no closing message while replaying
    EXPECT_EQ(joined(desk.shown), "script, single_copy, script, single_copy, single_copy");
    EXPECT_TRUE(desk.leftOpen.isEmpty()) << "the replayed step closes its window";
    for (const QString& doc : others)
        expectSameSheets(recorded, beside(doc, "_single.pdf"));
    EXPECT_EQ(joined(Module1::files), joined({beside(others[1], "_single.pdf")}))
        << "the last group's output";
    EXPECT_EQ(Module1::run_mode, "");
    EXPECT_TRUE(Module1::openwindows.isEmpty());
}

TEST_F(Recording, EachImpositionStepReplaysToTheSameSheets)
{
    for (const Imposer& c : kImposers) {
        SCOPED_TRACE(c.window);
        const QString name = QString(c.window) + "_script";
        const QString job = pdf(QString(c.window) + "_job.pdf", 8, kA5w, kA5h);
        startRecording(name, c.window);
        runModule(c.button, c.window, c.form, {job},
                  {QString(c.message).arg(QFileInfo(beside(job, c.suffix)).fileName())});
        main->menu(199)->click(); // STOP SCRIPT
        const QStringList lines = scriptLines(name);
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[1], c.window);
        EXPECT_TRUE(lines[2].contains(c.item)) << lines[2].toStdString();
        const QString recorded = work + "/" + name + ".pdf";
        ASSERT_TRUE(QFile::rename(beside(job, c.suffix), recorded));
        EXPECT_EQ(pdffix::pageCount(recorded), c.sheets);

        desk.shown.clear();
        const QString other = pdf(QString(c.window) + "_other.pdf", 8, kA5w, kA5h);
        const qsizetype shownMessages = dialogs.messages().size();
        replay(name, {other}, "");
        EXPECT_EQ(dialogs.messages().size(), shownMessages) << "no message while replaying";
        EXPECT_EQ(joined(desk.shown), joined({"script", c.window}));
        EXPECT_TRUE(desk.leftOpen.isEmpty()) << "the replayed step closes its window";
        expectSameSheets(recorded, beside(other, c.suffix));
        EXPECT_EQ(joined(Module1::files), joined({beside(other, c.suffix)}));
        EXPECT_TRUE(Module1::openwindows.isEmpty());
    }
}

TEST_F(Recording, ScriptVariablesReachTheReplayedForm)
{
    QStringList form = kImposers[0].form;
    form << "job_desc=Proof for {client}";
    startRecording("variables", "Per client");
    runModule(104, "single_copy", form, {pdf("job.pdf", 8, kA5w, kA5h)},
              {"Imposed PDF job_single.pdf created."});
    main->menu(199)->click(); // STOP SCRIPT

    QString shown;
    desk.onOpen("script", [&](QWidget* w) {
        script::ScriptWindow* s = scriptWindow(w);
        ui::setIndex(s->scripts, s->scripts->findText("variables"));
        ASSERT_EQ(s->var_list->rowCount(), 1);
        EXPECT_EQ(s->var_list->cell(0, 0), "client");
        s->var_list->setCell(0, 1, "Ann & Co");
        s->file_list_DropObject({pdf("other.pdf", 8, kA5w, kA5h)});
        s->execute_button->click();
        w->close();
    });
    desk.onOpen("single_copy", [&](QWidget* w) { shown = control<QLineEdit>(w, "job_desc")->text(); });
    main->menu(199)->click();
    EXPECT_EQ(shown.toStdString(), "Proof for Ann & Co");
    EXPECT_TRUE(QFile::exists(beside(work + "/other.pdf", "_single.pdf")));
}

TEST_F(Recording, SecondStepWorksOnTheFirstStepsOutput)
{
    constexpr double kA6w = 297.64, kA6h = 419.53; // 105 x 148 mm
    const QStringList singleForm = {"set_names>Custom", "sh_wd=230", "sh_ht=310", "prt_wd=220",
                                    "prt_ht=300", "-duplex", "rows=2", "columns=2"};
    const QStringList upsForm = {"set_names>Custom", "sh_wd=500", "sh_ht=700", "prt_wd=480",
                                 "prt_ht=680", "-duplex"};
    const QString job = pdf("job.pdf", 8, kA6w, kA6h);
    startRecording("two_steps", "Four up, then step and repeat");
    runModule(104, "single_copy", singleForm, {job}, {"Imposed PDF job_single.pdf created."});
    main->menu(199)->click(); // STOP SCRIPT
    // The second step is appended by a later recording.
    desk.onOpen("script", [this](QWidget* w) {
        script::ScriptWindow* s = scriptWindow(w);
        ui::setIndex(s->scripts, s->scripts->findText("two_steps"));
        dialogs.expectConfirm(false, "Replace existing script ?")
            .expectConfirm(true, "Append to existing script ?");
        s->record_button->click();
    });
    main->menu(199)->click();
    EXPECT_EQ(main->menu(199)->text(), "STOP SCRIPT");
    const QString firstOut = beside(job, "_single.pdf");
    runModule(102, "ups", upsForm, {firstOut},
              {"job_single_ups.pdf file created with 2 columns and 2 rows."});
    main->menu(199)->click(); // STOP SCRIPT
    const QStringList lines = scriptLines("two_steps");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], "single_copy");
    EXPECT_EQ(lines[3], "ups");
    const QString recorded = beside(firstOut, "_ups.pdf");
    ASSERT_EQ(pdffix::pageCount(recorded), 2);
    EXPECT_EQ(kit::placedPages(recorded, 1).size(), 4u);

    desk.shown.clear();
    const QString other = pdf("other.pdf", 8, kA6w, kA6h);
    replay("two_steps", {other});
    EXPECT_EQ(joined(desk.shown), "script, single_copy, ups");
    EXPECT_TRUE(desk.leftOpen.isEmpty());
    const QString handedOn = beside(other, "_single.pdf");
    expectSameSheets(firstOut, handedOn);
    expectSameSheets(recorded, beside(handedOn, "_ups.pdf"));
    EXPECT_EQ(joined(Module1::files), joined({beside(handedOn, "_ups.pdf")}));
    EXPECT_TRUE(Module1::openwindows.isEmpty());
}

} // namespace
