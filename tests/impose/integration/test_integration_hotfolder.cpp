// A hot-folder pass on a desktop of its own: a file put into the in-folder is
// imposed by a recorded single-copy step and its output reaches the out-folder.
#include "IntegrationFixture.h"

using namespace integ;

namespace {

class HotFolder : public SessionTest
{
protected:
    void SetUp() override
    {
        m_oldHome = qgetenv("HOME");
        const QString home = testenv::freshFolder("home");
        qputenv("HOME", home.toUtf8());
        hot = home + "/Desktop/hot folders";
        for (const char* d : {"hot1_in", "hot1_ok", "hot_temp", "hot1_out"})
            QDir().mkpath(hot + "/" + d);
        SessionTest::SetUp();
    }
    void TearDown() override
    {
        SessionTest::TearDown();
        qputenv("HOME", m_oldHome);
    }
    QStringList names(const char* folder) const
    {
        return QDir(hot + "/" + folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }

    QString hot;

private:
    QByteArray m_oldHome;
};

TEST_F(HotFolder, ArrivingFileIsImposedByTheLoadedScript)
{
    const QStringList form = {"set_names>Custom", "-duplex", "rows=2", "columns=2"};
    startRecording("hot", "Hot single copy");
    runModule(104, "single_copy", form, {pdf("proof.pdf", 8, kA5w, kA5h)},
              {"Imposed PDF proof_single.pdf created."});
    main->menu(199)->click(); // STOP SCRIPT
    const QString recorded = beside(work + "/proof.pdf", "_single.pdf");

    desk.shown.clear();
    desk.onOpen("script", [&](QWidget* w) {
        auto* s = scriptWindow(w);
        ui::setIndex(s->scripts, s->scripts->findText("hot"));
        s->PushButton10->click();
        ASSERT_EQ(s->PushButton10->text(), "Disable Hot Folders");
        ASSERT_TRUE(QFile::copy(pdf("arrived.pdf", 8, kA5w, kA5h), hot + "/hot1_in/arrived.pdf"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !names("hot1_out").isEmpty(); }, 5000));
        s->PushButton10->click();
        EXPECT_EQ(s->PushButton10->text(), "Enable Hot Folders");
        w->close();
    });
    main->menu(199)->click();
    EXPECT_EQ(joined(desk.shown), "script, single_copy");
    EXPECT_TRUE(desk.leftOpen.isEmpty());
    EXPECT_EQ(joined(names("hot1_out")), "arrived_single.pdf");
    EXPECT_EQ(joined(names("hot1_ok")), "arrived.pdf");
    EXPECT_TRUE(names("hot1_in").isEmpty());
    EXPECT_TRUE(names("hot_temp").isEmpty());
    expectSameSheets(recorded, hot + "/hot1_out/arrived_single.pdf");
    EXPECT_TRUE(Module1::openwindows.isEmpty());
    EXPECT_EQ(Module1::run_mode, "");
}

} // namespace
