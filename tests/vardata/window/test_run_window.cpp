// The run from the window: the checks before the start, one run at a time,
// the status timer's closing messages and error.txt, and a replayed step that
// waits for its run.
#include "PdfFixtures.h"
#include "SettingTabFixture.h"
#include "TestEnv.h"
#include "platform/ui/JobRegistry.h"
#include "script/StepProtocol.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <atomic>

namespace {

class RunWindow : public SettingTabTest
{
protected:
    void SetUp() override
    {
        SettingTabTest::SetUp();
        dir = testenv::freshFolder("vd_run_window");
        templatePath = QDir(dir).filePath("job.pdf");
        ASSERT_TRUE(pdffix::writePdf(templatePath, {pdffix::PageSpec{}}));
        open();
    }
    void TearDown() override
    {
        if (w && w->job)
            w->job->wait();
        SettingTabTest::TearDown();
    }
    void drop() { w->fire("action_button_DropObject", QStringList{templatePath}); }
    // Waits for the run and lets the status timer see its end.
    void finishRun()
    {
        ASSERT_TRUE(w->job);
        ASSERT_TRUE(w->job->wait(60000));
        w->fire("thread_timer_Action");
    }
    QString file(const char* name) { return QDir(dir).filePath(name); }

    QString dir, templatePath;
};

} // namespace

TEST_F(RunWindow, AnErrorFreeRunSaysItsOutputAndRemovesErrorTxt)
{
    ui::setText(c<QLineEdit>("pg_qty"), "3");
    drop();
    EXPECT_FALSE(w->progress->isHidden());
    EXPECT_TRUE(w->thread_timer->isActive());
    dialogs->expectMessage("job_variable.pdf created.");
    finishRun();
    EXPECT_FALSE(QFile::exists(file("error.txt")));
    EXPECT_EQ(pdffix::pageCount(file("job_variable.pdf")), 3);
    EXPECT_TRUE(w->progress->isHidden());
    EXPECT_FALSE(w->thread_timer->isActive());
}

TEST_F(RunWindow, CountedErrorsKeepErrorTxtAndAreNamedInTheMessage)
{
    ui::setText(c<QLineEdit>("pg_qty"), "2");
    add("Add Pages");
    type(0, 7, "5");
    drop();
    dialogs->expectMessage("job_variable.pdf created with 2 errors. Please check error.txt for details.");
    finishRun();
    EXPECT_EQ(pdffix::readBytes(file("error.txt")), "Card 1 : Page : 5 of PDF job.pdf not found\n"
                                                    "Card 2 : Page : 5 of PDF job.pdf not found\n");
}

TEST_F(RunWindow, AStopShowsTheWorkersMessage)
{
    ui::setText(c<QLineEdit>("pg_qty"), "");
    drop();
    dialogs->expectMessage("Quantity not specified.");
    finishRun();
    EXPECT_TRUE(w->progress->isHidden());
}

TEST_F(RunWindow, OneRunAtATime)
{
    std::atomic<bool> release{false};
    auto other = ui::startJob("variable_data", [&release](ui::JobStatus&) {
        while (!release)
            QThread::msleep(5);
    });
    Module1::files = {"/elsewhere/kept.pdf"};
    dialogs->expectMessage("A variable-data run is already in progress.");
    drop();
    EXPECT_EQ(Module1::files, QStringList{"/elsewhere/kept.pdf"});
    EXPECT_FALSE(w->job);
    release = true;
    other->wait();
}

TEST_F(RunWindow, ChecksBeforeTheStart)
{
    ui::setChecked(c<QCheckBox>("layout"), true);
    ui::setText(c<QLineEdit>("cols"), "2");
    ui::setText(c<QLineEdit>("rows"), "3");
    auto* orient = c<ui::CellList>("orientation");
    for (int i = 1; i <= 5; ++i)
        orient->addRow({QString::number(i), "0"});
    dialogs->expectMessage("Imporper Orientation details");
    drop();
    orient->addRow({"6", "0"});
    ui::setText(c<QLineEdit>("qty_per_file"), "7");
    ui::setChecked(c<QCheckBox>("cut_stack"), true);
    ui::setText(c<QLineEdit>("pg_set"), "1");
    ui::setText(c<QLineEdit>("qty_per_file"), "7");
    dialogs->expectMessage("Quantity per file is not an exact multiple of Quantity per set.");
    drop();
    EXPECT_FALSE(w->job);
}

TEST_F(RunWindow, DecliningTheDataQuestionStartsNothing)
{
    add("Add Pages");
    type(0, 7, "[Name]");
    dialogs->expectConfirm(false, "Data file not selected. Proceed ?");
    drop();
    EXPECT_FALSE(w->job);
    EXPECT_TRUE(w->progress->isHidden());
    EXPECT_EQ(w->f.v_start, "[");
}

TEST_F(RunWindow, AReplayedStepWaitsForItsRunAndNotesItsErrors)
{
    ui::setText(c<QLineEdit>("pg_qty"), "2");
    add("Add Pages");
    type(0, 7, "5");
    Module1::files = {templatePath};
    Module1::run_mode = "r";
    script::takeReplayProblems();
    QPointer<VariableDataWindow> replayed = w.data();
    w->script_button->click();
    // The step returned only when the run had ended; the window has closed.
    EXPECT_TRUE(pdffix::qpdfCheck(file("job_variable.pdf")));
    EXPECT_EQ(script::takeReplayProblems(),
              QStringList{"job_variable.pdf created with 2 errors. Please check error.txt for details."});
    EXPECT_TRUE(!replayed || !replayed->isVisible());
    EXPECT_TRUE(dialogs->allAnswered());
}
