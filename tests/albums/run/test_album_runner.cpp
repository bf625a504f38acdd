// The worker's side of an album job: how each way out of a writer ends the
// job, what happens to the file under way, and a job without pages.
#include "RunFixture.h"
#include "TestEnv.h"
#include "albums/run/AlbumRunner.h"
#include "platform/ui/JobStatus.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using albums::AlbumJob;
using albums::AlbumResult;
using albums::JobHooks;

namespace {

class AlbumRunner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = testenv::freshFolder("runner");
        status.begin();
    }
    // A file of `name` in the test's folder, written.
    QString file(const QString& name)
    {
        const QString path = QDir(folder).filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("%PDF-1.7\n");
        return path;
    }
    // Runs `writer` on a thread of its own, answering its one question `yes`.
    void runAnswering(const albums::AlbumWriter& writer, bool yes)
    {
        std::thread worker([&] { albums::runAlbumWriter(writer, AlbumJob{}, status); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return status.read().get_reply || status.ended(); }, 5000));
        QString question;
        if (status.takeQuestion(&question))
            status.answer(yes);
        worker.join();
    }

    QString folder;
    ui::JobStatus status;
};

} // namespace

TEST_F(AlbumRunner, AJobWithoutPagesEndsAtOnce)
{
    for (const albums::AlbumWriter& writer : {albums::AlbumWriter(albums::writeHorizontal),
                                              albums::AlbumWriter(albums::writeVertical)}) {
        status.begin();
        albums::runAlbumWriter(writer, AlbumJob{}, status);
        EXPECT_EQ(status.read().job_status, "END");
    }
}

TEST_F(AlbumRunner, EachWayOutSetsItsStatusAndMessage)
{
    const QString done = file("done.pdf");
    const QString half = file("half.pdf");
    const auto finishedOne = [&](JobHooks& hooks) {
        hooks.writing(done);
        hooks.written();
        hooks.writing(half);
    };
    const struct
    {
        const char* what;
        albums::AlbumWriter writer;
        bool cancel;
        const char* status;
        const char* message;
    } cases[] = {
        {"an error text of the writer", [&](const AlbumJob&, PdfEngine&, JobHooks& h) {
             finishedOne(h);
             AlbumResult r;
             r.error = "Unable to delete existing half.pdf\rI/O Error Code : 13";
             return r;
         }, false, "ERROR", "Unable to delete existing half.pdf\rI/O Error Code : 13"},
        {"an exception naming the file", [&](const AlbumJob&, PdfEngine&, JobHooks& h) -> AlbumResult {
             finishedOne(h);
             throw std::runtime_error("Unable to write half.pdf");
         }, false, "ERROR", "Unable to write half.pdf"},
        {"a cancel", [&](const AlbumJob&, PdfEngine&, JobHooks& h) {
             finishedOne(h);
             EXPECT_TRUE(h.cancelled());
             return AlbumResult{};
         }, true, "ERROR", "Process aborted."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        file("half.pdf");
        status.begin();
        if (c.cancel)
            status.cancel();
        albums::runAlbumWriter(c.writer, AlbumJob{}, status);
        EXPECT_EQ(status.read().job_status, c.status);
        EXPECT_EQ(status.read().m_message, c.message);
        EXPECT_TRUE(QFile::exists(done)) << "a file written whole stays";
        EXPECT_FALSE(QFile::exists(half)) << "the file under way is deleted";
    }
}

TEST_F(AlbumRunner, AnEndHandsTheResultOverAndKeepsTheFiles)
{
    const QString out = file("album.pdf");
    albums::runAlbumWriter([&](const AlbumJob& job, PdfEngine&, JobHooks& h) {
        h.resetProgress();
        h.writing(out);
        for (int p = 0; p < 3; ++p)
            h.progress();
        h.written();
        AlbumResult r;
        r.pdf_out = out;
        r.album = job.album;
        r.pdf_pages = {"1", "2", "3"};
        return r;
    }, AlbumJob{}, status);
    const ui::JobReport r = status.read();
    EXPECT_EQ(r.job_status, "END");
    EXPECT_EQ(r.pv, 3);
    EXPECT_EQ(r.output, out);
    EXPECT_EQ(r.result.value<AlbumResult>().pdf_pages, (QStringList{"1", "2", "3"}));
    EXPECT_TRUE(QFile::exists(out));
}

TEST_F(AlbumRunner, ANoEndsWithTheAbortTextUnlessTheWriterGivesItsOwn)
{
    const QString out = file("album.pdf");
    runAnswering([&](const AlbumJob&, PdfEngine&, JobHooks& h) {
        h.writing(out);
        EXPECT_FALSE(h.ask("3 already printed. Continue with the Job ?"));
        return AlbumResult{};
    }, false);
    EXPECT_EQ(status.read().job_status, "ERROR");
    EXPECT_EQ(status.read().m_message, "Job Aborted by user.");
    EXPECT_FALSE(QFile::exists(out));

    status.begin();
    runAnswering([&](const AlbumJob&, PdfEngine&, JobHooks& h) {
        AlbumResult r;
        if (!h.ask("Over write /x/Split_Jpegs ?"))
            r.error = "Job aborted by user";
        return r;
    }, false);
    EXPECT_EQ(status.read().m_message, "Job aborted by user");

    status.begin();
    runAnswering([&](const AlbumJob&, PdfEngine&, JobHooks& h) {
        EXPECT_TRUE(h.ask("Over write /x/Split_Jpegs ?"));
        return AlbumResult{};
    }, true);
    EXPECT_EQ(status.read().job_status, "END");
}

// Hooks without a window: every question "OK", never cancelled, UI calls run
// at once; wired ones call what they are given.
TEST(AlbumJobHooks, UnwiredAndWired)
{
    JobHooks alone;
    EXPECT_TRUE(alone.ask("Q ?"));
    EXPECT_FALSE(alone.cancelled());
    bool ran = false;
    EXPECT_TRUE(alone.callOnUiThread([&] { ran = true; }));
    EXPECT_TRUE(ran);
    alone.progress();

    QStringList asked;
    qint64 pv = 5;
    JobHooks::Wiring wiring;
    wiring.ask = [&](const QString& q) {
        asked << q;
        return false;
    };
    wiring.progress = [&](qint64 d) { pv = d == 0 ? 0 : pv + d; };
    JobHooks wired(wiring);
    wired.resetProgress();
    wired.progress();
    wired.progress();
    EXPECT_EQ(pv, 2);
    EXPECT_FALSE(wired.ask("Q ?"));
    EXPECT_TRUE(wired.declined());
    EXPECT_EQ(asked, QStringList{"Q ?"});
}
