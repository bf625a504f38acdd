// One tick of the album window's timer over a job's status record: the
// question put to the user and answered, the bar moved, the end shown once,
// with the timer off before any message box.
#include "RunFixture.h"
#include "ScriptedDialogs.h"
#include "albums/run/JobTick.h"
#include "platform/ui/JobStatus.h"

#include <QTest>

#include <gtest/gtest.h>

#include <thread>

using albums::AlbumJob;
using albums::AlbumResult;
using albums::TickOutcome;

namespace {

// The window as a log: what the tick did to it, in order, with the number of
// dialogs shown so far at each step.
struct LoggedView
{
    explicit LoggedView(const ScriptedDialogs& d) : dialogs(d)
    {
        view.timer = [this](bool on) { log << QString("timer %1 @%2").arg(on ? "on" : "off").arg(shown()); };
        view.bar = [this](qint64 pv) { log << QString("bar %1").arg(pv); };
        view.hideBar = [this] { log << QString("hide @%1").arg(shown()); };
        view.ended = [this](const AlbumResult& r) {
            log << QString("ended @%1").arg(shown());
            result = r;
        };
    }
    qsizetype shown() const { return dialogs.calls().size(); }

    const ScriptedDialogs& dialogs;
    albums::TickView view;
    QStringList log;
    AlbumResult result;
};

AlbumJob combined(qint64 pages)
{
    AlbumJob job;
    job.m_combine_jpegs = true;
    job.total_pages = pages;
    return job;
}

} // namespace

TEST(AlbumJobTick, AQuestionIsAskedWithTheTimerOffAndAnswered)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        ui::JobStatus status;
        status.begin();
        bool answered = !yes;
        std::thread worker([&] { answered = status.ask("3 already printed. Continue with the Job ?"); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return status.read().get_reply; }, 5000));
        ScriptedDialogs dialogs;
        dialogs.expectConfirm(yes, "3 already printed. Continue with the Job ?");
        LoggedView w(dialogs);
        EXPECT_EQ(albums::jobTick(status, combined(4), w.view), TickOutcome::Asked);
        worker.join();
        EXPECT_EQ(answered, yes);
        EXPECT_EQ(status.read().reply, yes ? "OK" : "NO");
        EXPECT_FALSE(status.read().get_reply);
        EXPECT_EQ(w.log, (QStringList{"timer off @0", "timer on @1"}));
    }
}

TEST(AlbumJobTick, StartMovesTheBarOnly)
{
    ui::JobStatus status;
    status.begin();
    status.addProgress(3);
    ScriptedDialogs dialogs; // nothing shown
    LoggedView w(dialogs);
    EXPECT_EQ(albums::jobTick(status, combined(4), w.view), TickOutcome::Running);
    EXPECT_EQ(w.log, QStringList{"bar 3"});
}

TEST(AlbumJobTick, AnErrorIsShownAfterTheTimerStopsThenCleared)
{
    ui::JobStatus status;
    status.begin();
    status.addProgress(2);
    status.fail("Process aborted.");
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Process aborted.");
    LoggedView w(dialogs);
    EXPECT_EQ(albums::jobTick(status, combined(4), w.view), TickOutcome::Error);
    EXPECT_EQ(w.log, (QStringList{"timer off @0", "hide @1"}));
    EXPECT_EQ(status.read().pv, 0);
}

TEST(AlbumJobTick, AnEndHandsTheResultOverThenShowsTheCompletionAndWarnings)
{
    ui::JobStatus status;
    status.begin();
    status.addProgress(4);
    AlbumResult r;
    r.pdf_out = "/out/Wedding.pdf";
    r.pdf_pages = {"1", "2", "3", "4"};
    r.warnings = {"Page 3: the QR code of \"x\" could not be made.", "Page 4: ..."};
    status.finish(QVariant::fromValue(r));
    ScriptedDialogs dialogs;
    dialogs.expectMessage("PDF Wedding.pdf created with 4 pages.")
        .expectMessage("Page 3: the QR code of \"x\" could not be made.\nPage 4: ...");
    LoggedView w(dialogs);
    EXPECT_EQ(albums::jobTick(status, combined(4), w.view), TickOutcome::End);
    EXPECT_EQ(w.log, (QStringList{"bar 4", "timer off @0", "ended @0", "hide @2"}));
    EXPECT_EQ(w.result.pdf_out, "/out/Wedding.pdf");
    EXPECT_EQ(status.read().pv, 0);
}

TEST(AlbumJobTick, AQuestionComesBeforeTheStatus)
{
    ui::JobStatus status;
    status.begin();
    std::thread worker([&] { status.ask("Q ?"); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.read().get_reply; }, 5000));
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(true, "Q ?");
    LoggedView w(dialogs);
    EXPECT_EQ(albums::jobTick(status, combined(4), w.view), TickOutcome::Asked);
    worker.join();
    EXPECT_FALSE(w.log.contains("bar 0"));
    EXPECT_EQ(albums::jobTick(status, combined(4), w.view), TickOutcome::Running) << "the next tick sees the status";
}
