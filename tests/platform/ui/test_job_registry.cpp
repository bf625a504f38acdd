// Background jobs: the status record shared by a worker and its window, the
// question asked from a worker and answered by a timer on the UI thread, the
// boundary that never leaves a job on "START", calls made on the UI thread,
// waiting with the event loop running, abandoned jobs and joining at quit.
#include "platform/ui/JobRegistry.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

using ui::JobStatus;

TEST(JobRegistry, AWorkerReportsProgressAndEndsWithItsResult)
{
    auto job = ui::startJob("count", [](JobStatus& s) {
        s.setOutput("/out/a.pdf");
        for (int i = 0; i < 5000; ++i)
            s.addProgress();
        s.finish(QVariant(42));
    });
    EXPECT_EQ(job->kind(), "count");
    ASSERT_TRUE(job->wait(10000));
    const ui::JobReport r = job->status().read();
    EXPECT_EQ(r.job_status, "END");
    EXPECT_EQ(r.pv, 5000);
    EXPECT_EQ(r.output, "/out/a.pdf");
    EXPECT_EQ(r.result.toInt(), 42);
    EXPECT_FALSE(job->isRunning());
    EXPECT_FALSE(ui::jobRunning("count"));
}

// Whatever the work does, the status leaves "START".
TEST(JobRegistry, TheBoundaryNeverLeavesAJobOnStart)
{
    const struct { const char* what; ui::JobWork work; const char* status; const char* message; } cases[] = {
        {"returns without an end", [](JobStatus&) {}, "END", ""},
        {"throws", [](JobStatus&) { throw std::runtime_error("Unable to read photo.jpg"); }, "ERROR",
         "Unable to read photo.jpg"},
        {"throws something else", [](JobStatus&) { throw 3; }, "ERROR",
         "The job stopped on an unknown failure."},
        {"fails, then throws", [](JobStatus& s) {
             s.fail("own message");
             throw std::runtime_error("later");
         }, "ERROR", "own message"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto job = ui::startJob("boundary", c.work);
        ASSERT_TRUE(job->wait(10000));
        EXPECT_EQ(job->status().read().job_status, c.status);
        EXPECT_EQ(job->status().read().m_message, c.message);
    }
}

// The album handshake: the worker asks, a repeating timer on the UI thread
// takes the question, answers it and the worker goes on or stops.
TEST(JobRegistry, QuestionsAreAnsweredByATimerWhileWaiting)
{
    QStringList asked;
    std::atomic<int> afterYes{0};
    auto job = ui::startJob("ask", [&afterYes](JobStatus& s) {
        if (!s.ask("Page 3 already printed. Continue with the Job ?"))
            return s.fail("not expected");
        afterYes = 1;
        if (!s.ask("Page 4 already printed. Continue with the Job ?"))
            return s.fail("Job Aborted by user.");
        s.finish();
    });
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        QString q;
        if (job->status().takeQuestion(&q)) {
            asked << q;
            job->status().answer(asked.size() == 1);
        }
    });
    tick.start(5);
    ASSERT_TRUE(job->wait(10000));
    EXPECT_EQ(asked, (QStringList{"Page 3 already printed. Continue with the Job ?",
                                  "Page 4 already printed. Continue with the Job ?"}));
    EXPECT_EQ(afterYes, 1);
    const ui::JobReport r = job->status().read();
    EXPECT_EQ(r.job_status, "ERROR");
    EXPECT_EQ(r.m_message, "Job Aborted by user.");
    EXPECT_EQ(r.reply, "NO");
    EXPECT_FALSE(r.get_reply);
}

TEST(JobRegistry, CallsOnTheUiThreadGoThroughWhileTheWindowWaits)
{
    QThread* seenOn = nullptr;
    auto job = ui::startJob("dialog", [&seenOn](JobStatus& s) {
        const bool ran = ui::callOnUiThread([&seenOn] { seenOn = QThread::currentThread(); });
        ran ? s.finish() : s.fail("refused");
    });
    ASSERT_TRUE(job->wait(10000));
    EXPECT_EQ(job->status().read().job_status, "END");
    EXPECT_EQ(seenOn, QCoreApplication::instance()->thread());
    EXPECT_THROW(ui::callOnUiThread([] {}), std::logic_error);
}

TEST(JobRegistry, CancelAndAbandon)
{
    std::atomic<bool> started{false};
    auto looping = ui::startJob("loop", [&started](JobStatus& s) {
        started = true;
        while (!s.cancelled())
            QThread::msleep(1);
        s.fail("Process aborted.");
    });
    QTRY_VERIFY_WITH_TIMEOUT(started.load(), 10000);
    EXPECT_TRUE(ui::jobRunning("loop"));
    looping->status().cancel();
    ASSERT_TRUE(looping->wait(10000));
    EXPECT_EQ(looping->status().read().m_message, "Process aborted.");

    // A cancel pressed before the worker got its first turn still counts.
    auto quick = ui::startJob("quick", [](JobStatus& s) {
        while (!s.cancelled())
            QThread::msleep(1);
        s.fail("Process aborted.");
    });
    quick->status().cancel();
    ASSERT_TRUE(quick->wait(10000));

    // A window that goes away answers the pending question and every later one "NO".
    std::atomic<int> noes{0};
    auto asking = ui::startJob("orphan", [&noes](JobStatus& s) {
        noes += !s.ask("first ?");
        noes += !s.ask("second ?");
        s.cancelled() ? s.fail("Process aborted.") : s.finish();
    });
    QTRY_VERIFY_WITH_TIMEOUT(asking->status().read().get_reply, 10000);
    asking->status().abandon();
    ASSERT_TRUE(asking->wait(10000));
    EXPECT_EQ(noes, 2);
    EXPECT_TRUE(asking->status().abandoned());
    EXPECT_EQ(asking->status().read().job_status, "ERROR");
}

TEST(JobRegistry, PriorityAndTheWaitsTimeLimit)
{
    std::atomic<bool> go{false};
    auto job = ui::startJob("low", [&go](JobStatus&) {
        while (!go)
            QThread::msleep(1);
    }, QThread::LowPriority);
    EXPECT_EQ(job->priority(), QThread::LowPriority);
    EXPECT_EQ(job->thread()->priority(), QThread::LowPriority);
    EXPECT_EQ(job->thread()->objectName(), "low");
    EXPECT_FALSE(job->wait(50));
    EXPECT_EQ(job->status().read().job_status, "START");
    go = true;
    EXPECT_TRUE(job->wait(10000));
}

// Quitting abandons and joins every job, also one waiting for an answer that
// no window will give, and one calling on the UI thread.
TEST(JobRegistry, JoiningAtQuitEndsEveryJob)
{
    auto waiting = ui::startJob("q", [](JobStatus& s) { s.ask("anyone ?") ? s.finish() : s.fail("no"); });
    auto calling = ui::startJob("c", [](JobStatus& s) {
        while (!s.cancelled())
            ui::callOnUiThread([] {});
    });
    QTRY_VERIFY_WITH_TIMEOUT(waiting->status().read().get_reply, 10000);
    ui::joinJobs();
    EXPECT_FALSE(waiting->isRunning());
    EXPECT_FALSE(calling->isRunning());
    EXPECT_TRUE(ui::runningJobs().isEmpty());
    EXPECT_EQ(waiting->status().read().m_message, "no");
}
