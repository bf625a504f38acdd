// A replayed album step from the window's side: the step's documents listed,
// the job run to its end before the window closes, the wait for RESUME.
#include "AlbumRunFixture.h"
#include "albums/run/RunHandlers.h"

#include <QPushButton>

namespace {

class AlbumReplay : public AlbumRunTest
{
protected:
    void TearDown() override
    {
        Module1::script_file.close();
        AlbumRunTest::TearDown();
    }
    // The twin opened for a replayed step with `files`; its writers the
    // stand-ins before Timer1 presses the script button.
    void replay(const QStringList& files, const QByteArray& line = "combine_jpegs~0\n")
    {
        ASSERT_TRUE(startReplay(line, files));
        build(true, "jpeg_pdf");
        useStandIns();
    }
    bool closed(int ms = 5000) { return QTest::qWaitFor([this] { return !w; }, ms); }
};

} // namespace

TEST_F(AlbumReplay, TheDocumentsAreListedInThePreferredUnit)
{
    const QString a = jpeg("a.jpg", 3000, 2000, 300);
    const struct { const char* unit; QStringList sizes; } cases[] = {
        {"mm", {"254.00", "169.33", "300"}},
        {"cm", {"25.40", "16.93", "300"}},
        {"pt", {"720.00", "480.00", "300"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        Module1::pref_unit = c.unit;
        Module1::wait = true; // keeps the window for a look
        replay({a});
        ASSERT_TRUE(QTest::qWaitFor([this] { return list()->rowCount() == 1; }, 2000));
        EXPECT_EQ(row(0).mid(1, 3), c.sizes);
        EXPECT_EQ(row(0).value(9), QDir::toNativeSeparators(a));
        EXPECT_EQ(total(), "1");
        Module1::script_file.close();
    }
}

// Waiting: the list is filled, the run button reads "RESUME", nothing runs;
// the press runs the job, and the window closes once it has ended.
TEST_F(AlbumReplay, AWaitingStepResumesAndClosesAfterItsJob)
{
    const QStringList files = {jpeg("a.jpg", 600, 900, 300), jpeg("b.jpg", 600, 900, 300)};
    Module1::wait = true;
    replay(files);
    ASSERT_TRUE(QTest::qWaitFor([this] { return ui::caption(w->action_button) == "RESUME"; }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(list()->rowCount(), 2);
    EXPECT_FALSE(w->currentJob());
    EXPECT_EQ(Module1::files, files) << "the step's documents stay as they are";

    ScriptedDialogs dialogs;
    dialogs.expectMessage("2 PDFs created.");
    press("action_button");
    ASSERT_TRUE(closed());
    EXPECT_FALSE(Module1::wait);
    EXPECT_EQ(jobsSeen(), 1);
}

// A job that asks keeps the window open until its end; the question and the
// end message are the window's.
TEST_F(AlbumReplay, TheWindowStaysUntilTheJobHasEnded)
{
    const QString a = jpeg("a.jpg", 600, 900, 300);
    ASSERT_TRUE(startReplay("combine_jpegs~0\n", {a, dir + "/missing.jpg"}));
    build(true, "jpeg_pdf");
    w->thread_timer->setInterval(5);
    w->setWriter("album_hor", [](const albums::AlbumJob& job, PdfEngine&, albums::JobHooks& hooks) {
        albums::AlbumResult r;
        if (hooks.ask("1 already printed. Continue with the Job ?"))
            r.files = job.files;
        return r;
    });
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unable to read missing.jpg")
        .expectConfirm(true, "1 already printed. Continue with the Job ?")
        .expectMessage("1 PDFs created.");
    ASSERT_TRUE(QTest::qWaitFor([this] { return w && w->currentJob(); }, 2000));
    EXPECT_EQ(list()->rowCount(), 1) << "the unreadable document is left out";
    ASSERT_TRUE(closed());
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(AlbumReplay, NoJobStartedClosesAtOnce)
{
    replay({jpeg("a.jpg", 600, 900, 300), jpeg("b.jpg", 600, 900, 300)}, "combine_jpegs~1\n");
    ScriptedDialogs dialogs;
    dialogs.expectDialog("get_album_name", {{"user_input", ""}});
    ASSERT_TRUE(closed());
    EXPECT_EQ(jobsSeen(), 0);
}

TEST_F(AlbumReplay, WithoutDocumentsTheWindowStays)
{
    replay({});
    QTest::qWait(250);
    ASSERT_TRUE(w);
    EXPECT_EQ(list()->rowCount(), 0);
}
