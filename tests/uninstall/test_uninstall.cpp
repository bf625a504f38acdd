// The uninstaller on a temporary data folder: its window, the settings folder
// it agrees on with the main program, what "YES" removes and keeps, the
// messages, and links that lead out of the settings folder.
#include "TestEnv.h"
#include "app/Startup.h"
#include "uninstall/Uninstaller.h"
#include "uninstall/UninstallWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class Uninstall : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldDataHome = qgetenv("XDG_DATA_HOME");
        dataHome = testenv::freshFolder("data");
        qputenv("XDG_DATA_HOME", dataHome.toUtf8());
        folder = dataHome + "/Torvane PDF PRO";
    }
    void TearDown() override
    {
        delete w.data();
        qputenv("XDG_DATA_HOME", m_oldDataHome);
    }
    UninstallWindow* open()
    {
        w = new UninstallWindow;
        w->setMessenger([this](const QString& m) { messages << m; });
        w->Event_Open();
        w->show();
        return w;
    }
    // Ticks the box (or not), presses YES and lets the closed window go.
    void yes(bool ticked)
    {
        open();
        w->uninstall_app->setChecked(ticked);
        w->PushButton1->click();
        QTest::qWait(1);
        EXPECT_FALSE(w) << "YES always closes the window";
    }
    static void touch(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Every entry the main program writes, with files in its two folders.
    void installEverything()
    {
        for (const QString& name : uninstall::programEntries())
            if (name != "default_jpegs" && name != "scripts")
                touch(folder + "/" + name);
        touch(folder + "/default_jpegs/a.jpg");
        touch(folder + "/scripts/run.sts");
        touch(folder + "/scripts/old/nested.sts");
        touch(folder + "/scripts/.hidden");
    }

    QString dataHome, folder;
    QStringList messages;
    QPointer<UninstallWindow> w;
    QByteArray m_oldDataHome;
};

} // namespace

TEST_F(Uninstall, SettingsFolderIsTheMainProgramsOne)
{
    EXPECT_EQ(uninstall::settingsFolder(), startup::settingsFolder());
    EXPECT_EQ(uninstall::settingsFolder(), folder);
    qputenv("XDG_DATA_HOME", (dataHome + "/other").toUtf8());
    EXPECT_EQ(uninstall::settingsFolder(), startup::settingsFolder());
}

TEST_F(Uninstall, OneWindowWithTheLogoTheBoxAndTwoButtons)
{
    open();
    EXPECT_EQ(w->windowTitle(), "Torvane PDF PRO Unistaller");
    EXPECT_EQ(w->objectName(), "uninstall");
    EXPECT_EQ(w->size(), QSize(600, 400));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(w->Canvas1->geometry(), QRect(275, 22, 50, 50));
    EXPECT_EQ(w->uninstall_app->geometry(), QRect(210, 122, 200, 20));
    EXPECT_EQ(w->uninstall_app->text(), "Uninstall Torvane PDF PRO");
    EXPECT_FALSE(w->uninstall_app->isChecked());
    EXPECT_EQ(w->PushButton2->geometry(), QRect(207, 221, 80, 44));
    EXPECT_EQ(w->PushButton2->text(), "QUIT");
    EXPECT_EQ(w->PushButton1->geometry(), QRect(314, 221, 80, 44));
    EXPECT_EQ(w->PushButton1->text(), "YES");
    for (QWidget* c : {static_cast<QWidget*>(w->uninstall_app), static_cast<QWidget*>(w->PushButton1),
                       static_cast<QWidget*>(w->PushButton2)})
        EXPECT_TRUE(c->font().bold()) << c->objectName().toStdString();
    EXPECT_FALSE(w->PushButton1->isDefault() || w->PushButton2->isDefault());
    EXPECT_FALSE(w->PushButton1->autoDefault() || w->PushButton2->autoDefault());
    // The logo comes from the program's own resources and is drawn.
    const QImage shot = w->Canvas1->grab().toImage();
    EXPECT_NE(shot.pixelColor(25, 10), shot.pixelColor(0, 0));
    w->PushButton2->click();
    QTest::qWait(1);
    EXPECT_FALSE(w);
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
}

TEST_F(Uninstall, UntickedYesAndQuitRemoveNothing)
{
    installEverything();
    yes(false);
    open();
    w->PushButton2->click();
    QTest::qWait(1);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(QFile::exists(folder + "/pref.txt"));
    EXPECT_TRUE(QFile::exists(folder + "/scripts/run.sts"));
}

TEST_F(Uninstall, NoSettingsFolderIsReported)
{
    yes(true);
    EXPECT_EQ(messages, QStringList{"Torvane PDF PRO installation files not found."});
}

TEST_F(Uninstall, EveryEntryOfTheProgramGoesAndTheFolderWithThem)
{
    installEverything();
    yes(true);
    EXPECT_EQ(messages, QStringList{"Torvane PDF PRO Uninstalled."});
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(Uninstall, EntriesTheProgramDidNotWriteStayWithTheFolder)
{
    installEverything();
    touch(folder + "/notes.txt");
    QDir().mkpath(folder + "/crop.txt.d");
    yes(true);
    EXPECT_EQ(messages, QStringList{"Torvane PDF PRO was not removed completely: crop.txt.d, notes.txt"});
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"crop.txt.d", "notes.txt"}));
}

TEST_F(Uninstall, LinksOutOfTheFolderAreRemovedAsLinksAndTheirTargetsSurvive)
{
    installEverything();
    const QString outside = testenv::freshFolder("outside");
    touch(outside + "/kept.sts");
    touch(outside + "/tree/deep.sts");
    ASSERT_TRUE(QFile::link(outside + "/kept.sts", folder + "/scripts/link.sts"));
    ASSERT_TRUE(QFile::link(outside + "/tree", folder + "/scripts/tree"));
    ASSERT_TRUE(QFile::link(outside + "/tree", folder + "/default_jpegs/album"));
    ASSERT_TRUE(QFile::link(outside + "/gone", folder + "/scripts/broken"));
    yes(true);
    EXPECT_EQ(messages, QStringList{"Torvane PDF PRO Uninstalled."});
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFile::exists(outside + "/kept.sts"));
    EXPECT_TRUE(QFile::exists(outside + "/tree/deep.sts"));
}

TEST_F(Uninstall, AScriptsFolderThatIsALinkGoesAsALink)
{
    installEverything();
    QDir(folder + "/scripts").removeRecursively();
    const QString outside = testenv::freshFolder("scripts-elsewhere");
    touch(outside + "/mine.sts");
    ASSERT_TRUE(QFile::link(outside, folder + "/scripts"));
    yes(true);
    EXPECT_EQ(messages, QStringList{"Torvane PDF PRO Uninstalled."});
    EXPECT_TRUE(QFile::exists(outside + "/mine.sts"));
}
