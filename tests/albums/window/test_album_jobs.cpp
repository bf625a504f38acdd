// An album job from the window's side: a stand-in writer on the job
// registry's worker, its questions put to the user by the window's timer, the
// progress bar, CANCEL, the closing messages, the priority "Update Frequency"
// asks for, the snapshot a job takes, and a window closed while its job runs.
#include "AlbumFixture.h"
#include "albums/run/BuildJob.h"
#include "albums/run/JobTick.h"
#include "app/Module1.h"
#include "platform/ui/CellList.h"
#include "platform/ui/JobRegistry.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <atomic>

using albums::JobHooks;
using albums::AlbumJob;
using albums::AlbumResult;

namespace {

// A stand-in writer: writes `pages` pages into `out`, one a few milliseconds,
// asks before page `askAt`, and keeps what it saw of the job.
struct StandIn
{
    QString out;
    int pages = 4;
    int askAt = -1;
    std::atomic<bool> hold{false}; // stays in its page loop until released
    std::atomic<bool> started{false};
    QString sawFolder;

    albums::AlbumWriter writer()
    {
        return [this](const AlbumJob& job, PdfEngine&, JobHooks& hooks) {
            started = true;
            sawFolder = job.m_output_folder_name;
            QFile f(out);
            f.open(QIODevice::WriteOnly);
            hooks.writing(out);
            hooks.resetProgress();
            AlbumResult r;
            r.album = job.album;
            for (int p = 1; p <= pages || hold; ++p) {
                if (hooks.cancelled())
                    return r;
                if (p == askAt && !hooks.ask(QString("%1 already printed. Continue with the Job ?").arg(p)))
                    return r;
                if (p <= pages) {
                    f.write("page\n");
                    hooks.progress();
                    r.pdf_pages << QString::number(p);
                    r.pagesRecorded << QString::number(p);
                }
                QThread::msleep(2);
            }
            f.close();
            hooks.written();
            r.pdf_out = out;
            return r;
        };
    }
};

class AlbumJobs : public AlbumTest
{
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        build();
        w->thread_timer->setInterval(5); // the one-second tick, faster
        folder = testenv::freshFolder("album");
        standIn.out = QDir(folder).filePath("album.pdf");
        w->setWriter("album_hor", standIn.writer());
    }
    void TearDown() override
    {
        if (w && w->currentJob())
            w->currentJob()->wait(10000);
        AlbumTest::TearDown();
    }
    AlbumJob job()
    {
        AlbumJob j = albums::buildJob(*w);
        j.total_pages = 4;
        return j;
    }
    // Ticks until the job was shown ended.
    void runToEnd()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return w->currentJob() && !w->currentJob()->isRunning()
                                                  && !w->thread_timer->isActive(); }, 10000));
    }

    QString folder;
    StandIn standIn;
};

} // namespace

TEST_F(AlbumJobs, AJobEndsWithItsMessageAndHidesTheBar)
{
    w->st.total_pages = 4;
    ScriptedDialogs dialogs;
    dialogs.expectMessage("PDF album.pdf created with 4 pages.");
    ASSERT_TRUE(w->startJob(job()));
    EXPECT_TRUE(w->progress->isVisibleTo(w));
    EXPECT_EQ(w->progress->maximum(), 4);
    EXPECT_TRUE(w->thread_timer->isActive());
    runToEnd();
    const ui::JobReport r = w->handshake();
    EXPECT_EQ(r.job_status, "END");
    EXPECT_EQ(r.pv, 0) << "cleared after the end was shown";
    EXPECT_FALSE(w->progress->isVisibleTo(w));
    EXPECT_EQ(w->progress->value(), 0);
    EXPECT_EQ(w->st.pdf_out, standIn.out);
    EXPECT_EQ(w->st.pdf_pages_saved, (QStringList{"1", "2", "3", "4"}));
    EXPECT_TRUE(QFile::exists(standIn.out));
}

TEST_F(AlbumJobs, AQuestionAnsweredNoEndsTheJob)
{
    standIn.askAt = 3;
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(false, "3 already printed. Continue with the Job ?").expectMessage("Job Aborted by user.");
    ASSERT_TRUE(w->startJob(job()));
    runToEnd();
    EXPECT_EQ(w->handshake().job_status, "ERROR");
    EXPECT_EQ(w->handshake().reply, "NO");
    EXPECT_FALSE(w->progress->isVisibleTo(w));
    EXPECT_FALSE(QFile::exists(standIn.out)) << "no half-written album";
}

TEST_F(AlbumJobs, AQuestionAnsweredYesGoesOn)
{
    standIn.askAt = 2;
    w->st.total_pages = 4;
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(true, "2 already printed. Continue with the Job ?")
        .expectMessage("PDF album.pdf created with 4 pages.");
    ASSERT_TRUE(w->startJob(job()));
    runToEnd();
    EXPECT_EQ(w->handshake().job_status, "END");
}

TEST_F(AlbumJobs, CancelEndsWithProcessAbortedAndNoOutput)
{
    standIn.hold = true;
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Process aborted.");
    ASSERT_TRUE(w->startJob(job()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->handshake().pv >= 2; }, 10000));
    EXPECT_GE(w->progress->value(), 0);
    c<QPushButton>("PushButton23")->click();
    runToEnd();
    EXPECT_EQ(w->handshake().job_status, "ERROR");
    EXPECT_FALSE(QFile::exists(standIn.out));
    EXPECT_FALSE(w->progress->isVisibleTo(w));
}

TEST_F(AlbumJobs, OneJobAtATimeAndAWriterForEachDirection)
{
    standIn.hold = true;
    ScriptedDialogs dialogs;
    dialogs.expectMessage("An album job is already running.")
        .expectMessage("Process aborted.")
        .expectMessage(); // the vertical writer's closing message for a job without pages
    ASSERT_TRUE(w->startJob(job()));
    EXPECT_FALSE(w->startJob(job()));
    w->PushButton23_Action();
    runToEnd();
    AlbumJob vertical = job();
    vertical.m_hor_ver = "Ver";
    ASSERT_TRUE(w->startJob(vertical)) << "the window's own vertical writer";
    EXPECT_EQ(w->currentJob()->kind(), "album_ver");
    runToEnd();
    EXPECT_EQ(w->handshake().job_status, "END");
}

TEST_F(AlbumJobs, UpdateFrequencyChoosesTheWritersPriority)
{
    standIn.hold = true;
    for (const char* frequency : {"HIGH", "LOW"}) {
        SCOPED_TRACE(frequency);
        c<QComboBox>("update_frequency")->setCurrentText(frequency);
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Process aborted.");
        ASSERT_TRUE(w->startJob(job()));
        EXPECT_EQ(w->currentJob()->thread()->priority(),
                  QString(frequency) == "HIGH" ? QThread::LowPriority : QThread::NormalPriority);
        EXPECT_EQ(w->currentJob()->kind(), "album_hor");
        w->PushButton23_Action();
        runToEnd();
    }
}

// The job works on the snapshot taken at its start: folders changed while
// it runs reach the next job only.
TEST_F(AlbumJobs, TheSnapshotIsTakenAtTheStart)
{
    standIn.hold = true;
    w->st.m_output_folder_name = "/jobs/first";
    ui::setText(c<QLineEdit>("sh_wd"), "320");
    ui::setText(c<QLineEdit>("bind_margin"), "12.5abc");
    ui::setChecked(c<QCheckBox>("duplex"), false);
    c<QComboBox>("hor_ver")->setCurrentIndex(1);
    ui::setChecked(c<QCheckBox>("split_jpeg"), true);
    ui::setText(c<QLineEdit>("fit_page"), "3.7");
    c<QComboBox>("top_bottom")->setCurrentIndex(2);
    c<ui::CellList>("file_list")->addRow({"a.jpg", "210.00", "297.00", "300", "2", "1,2", "", "", "", "/x/a.jpg", "Defaultf"});
    c<ui::CellList>("var_list")->addRow({"a.jpg", "1", "Gloss", "Matt", "White", "", "note", "", ""});
    Module1::user_input = "Wedding~A-17~Ann";
    w->st.total_pages = 2;
    const AlbumJob j = albums::buildJob(*w);
    EXPECT_EQ(j.m_sh_wd, "320");
    EXPECT_EQ(j.m_bind_margin, 12.5);
    EXPECT_FALSE(j.m_duplex);
    EXPECT_EQ(j.m_hor_ver, "Ver");
    EXPECT_EQ(j.m_max_quality, 90);
    EXPECT_EQ(j.m_render, "Rendering Intent None");
    EXPECT_EQ(j.m_width, QList<double>{210});
    EXPECT_EQ(j.m_res, QList<qint64>{300});
    EXPECT_EQ(j.m_parts, QList<qint64>{2});
    EXPECT_EQ(j.m_default, QStringList{"Defaultf"});
    EXPECT_EQ(j.m_pages, QStringList{"1,2"});
    EXPECT_TRUE(j.m_split_jpeg);
    EXPECT_FALSE(j.m_even_start);
    EXPECT_EQ(j.m_fit_page, 3);
    EXPECT_EQ(j.m_left_right, "Left & Right");
    EXPECT_EQ(j.m_top_bottom, "Bottom");
    ASSERT_EQ(j.m_v.size(), 9);
    EXPECT_EQ(j.m_v[2], QStringList{"Gloss"});
    EXPECT_EQ(j.m_v[6], QStringList{"note"});
    EXPECT_EQ(j.m_select_pages, ",1,2,");
    EXPECT_EQ(j.color_names.size(), 15);
    EXPECT_EQ(j.album, "Wedding");
    EXPECT_EQ(j.order, "A-17");
    EXPECT_EQ(j.customer, "Ann");
    EXPECT_EQ(j.m_output_folder_name, "/jobs/first");

    w->setWriter("album_ver", standIn.writer());
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Process aborted.");
    ASSERT_TRUE(w->startJob(j));
    ASSERT_TRUE(QTest::qWaitFor([this] { return standIn.started.load(); }, 10000));
    w->st.m_output_folder_name = "/jobs/changed";
    w->PushButton23_Action();
    runToEnd();
    EXPECT_EQ(standIn.sawFolder, "/jobs/first");
}

// Closing the window mid-job: the job is cancelled, a pending question is
// answered "NO", and the window stays, its timer ticking, until the worker
// has ended; then it closes by itself, saying nothing.
TEST_F(AlbumJobs, ClosingTheWindowCancelsTheJobAndClosesWhenTheWorkerEnded)
{
    standIn.askAt = 2;
    w->thread_timer->setInterval(1000000); // nobody ticks: the question stays pending
    ScriptedDialogs dialogs;
    ASSERT_TRUE(w->startJob(job()));
    std::shared_ptr<ui::Job> running = w->currentJob();
    ASSERT_TRUE(QTest::qWaitFor([&] { return running->status().read().get_reply; }, 10000));
    Module1::openwindows = {"image_pdf"};
    w->close();
    ASSERT_TRUE(running->wait(10000)) << "the question was answered at once";
    EXPECT_EQ(running->status().read().job_status, "ERROR");
    EXPECT_EQ(running->status().read().m_message, "Job Aborted by user.");
    EXPECT_FALSE(QFile::exists(standIn.out));
    ASSERT_TRUE(w) << "still open until its timer saw the end";
    EXPECT_FALSE(w->property("tvClosed").toBool());
    EXPECT_TRUE(w->thread_timer->isActive()) << "the timer never goes while the worker may wait";
    EXPECT_EQ(Module1::openwindows, QStringList{"image_pdf"});

    w->thread_timer->setInterval(5);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w; }, 10000)) << "closed once the worker had ended";
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    EXPECT_TRUE(dialogs.calls().isEmpty()) << "a window closed by the user asks and shows nothing";

    // A writer that never asks ends on the cancel.
    AlbumTest::SetUp();
    build();
    w->thread_timer->setInterval(5);
    standIn.askAt = -1;
    standIn.hold = true;
    w->setWriter("album_hor", standIn.writer());
    ASSERT_TRUE(w->startJob(job()));
    running = w->currentJob();
    w->close();
    ASSERT_TRUE(running->wait(10000));
    EXPECT_EQ(running->status().read().m_message, "Process aborted.");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w; }, 10000));
    EXPECT_FALSE(ui::jobRunning("album_hor"));
}

// A window told to close when its job ends (a replayed step) lets the job
// finish: its questions and its end message still reach the user, then it
// closes.
TEST_F(AlbumJobs, ClosingWhenTheJobEndsLetsItFinish)
{
    standIn.askAt = 2;
    w->st.total_pages = 4;
    Module1::openwindows = {"jpeg_pdf", "image_pdf"};
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(true, "2 already printed. Continue with the Job ?")
        .expectMessage("PDF album.pdf created with 4 pages.");
    ASSERT_TRUE(w->startJob(job()));
    w->closeWhenJobEnds();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w; }, 10000));
    EXPECT_TRUE(QFile::exists(standIn.out));
    EXPECT_EQ(Module1::openwindows, QStringList{"jpeg_pdf"});

    // Without a job it closes at once.
    AlbumTest::SetUp();
    build();
    Module1::openwindows = {"image_pdf"};
    w->closeWhenJobEnds();
    EXPECT_TRUE(w->property("tvClosed").toBool());
    EXPECT_TRUE(Module1::openwindows.isEmpty());
}

// The closing texts take their numbers and names from the job as it started
// and from what the writer wrote.
TEST(AlbumCompletion, ClosingMessages)
{
    AlbumResult r;
    r.pdf_out = "/out/Wedding.pdf";
    r.album = "Wedding";
    r.pdf_pages = {"1", "0", "2", "3", "0", "4"};
    r.files = {"/out/a.pdf", "/out/b.pdf", "/out/c.pdf"};
    const struct { bool combine, bySubstrate, byLamination; qint64 total, files; const char* text; } cases[] = {
        {false, false, false, 12, 0, "3 PDFs created."},
        {true, false, false, 4, 1, "PDF Wedding.pdf created with 4 pages."},
        {true, false, false, 20, 1, "PDF Wedding.pdf created with 4 of 20 pages."},
        {true, true, false, 20, 3, "3 PDFs created for Wedding."},
        {true, false, true, 20, 2, "2 PDFs created for Wedding."},
        {true, true, false, 20, 1, "1 PDF created for Wedding."},
        {true, true, false, 20, 0, "1 PDF created for Wedding."},
        {true, true, false, 4, 3, "PDF Wedding.pdf created with 4 pages."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AlbumJob job;
        job.m_combine_jpegs = c.combine;
        job.m_separate_substrate = c.bySubstrate;
        job.m_separate_lamination = c.byLamination;
        job.total_pages = c.total;
        AlbumResult k = r;
        k.out_files = c.files;
        EXPECT_EQ(albums::completionMessage(job, k), c.text);
    }
}
