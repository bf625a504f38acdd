// Hot folders: files put into the desktop in-folder run through the loaded
// script; hidden entries are ignored; nothing is lost and every output reaches
// the out-folder.
#include "ScriptFixture.h"

#include "script/HotFolders.h"

#include <QPushButton>
#include <QTimer>

namespace {

QStringList names(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void put(const QString& path, const QByteArray& data = "%PDF-1.4\n")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

class HotFolderTest : public ScriptWindowTest
{
protected:
    void SetUp() override
    {
        ScriptWindowTest::SetUp();
        hot = testenv::home() + "/Desktop/hot folders";
        QDir(hot).removeRecursively();
        for (const char* d : {"hot1_in", "hot1_ok", "hot_temp", "hot1_out"})
            QDir().mkpath(hot + "/" + d);
        put(hot + "/hot1_in/.keep", "");
    }
    void TearDown() override
    {
        ScriptWindowTest::TearDown();
        QDir(hot).removeRecursively();
    }
    QString in() const { return hot + "/hot1_in"; }
    QString ok() const { return hot + "/hot1_ok"; }
    QString temp() const { return hot + "/hot_temp"; }
    QString out() const { return hot + "/hot1_out"; }
    QString hot;
};

} // namespace

TEST_F(HotFolderTest, ArrivingFileRunsAndEveryOutputReachesTheOutFolder)
{
    ScriptedDialogs dialogs;
    writeScript("hot", "split\nsuffix~_p\n"); // two outputs per input
    open();
    choose("hot");
    win->file_list_DropObject({doc("mine.pdf")});
    win->PushButton10_Action();
    EXPECT_EQ(win->PushButton10->text(), "Disable Hot Folders");
    EXPECT_TRUE(win->check_input->isActive());

    win->hot_action(); // only a hidden entry: nothing to do
    EXPECT_TRUE(fake::log().steps.isEmpty());

    put(in() + "/job.pdf");
    put(in() + "/later.pdf");
    win->hot_action();
    EXPECT_EQ(fake::log().steps, QStringList{"split:_p"});
    EXPECT_EQ(names(in()), (QStringList{".keep", "later.pdf"}));
    EXPECT_EQ(names(ok()), QStringList{"job.pdf"});
    EXPECT_EQ(names(out()), (QStringList{"job_p1.pdf", "job_p2.pdf"}));
    EXPECT_TRUE(names(temp()).isEmpty());
    EXPECT_EQ(win->file_list->rowCount(), 1); // the user's row is back
    EXPECT_EQ(win->file_list->cell(0, 0), "mine.pdf");
    EXPECT_TRUE(win->check_input->isActive());
    EXPECT_EQ(win->PushButton10->text(), "Disable Hot Folders");

    // The timer takes the next file by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return names(in()) == QStringList{".keep"}; }, 5000));
    EXPECT_TRUE(names(out()).contains("later_p1.pdf"));
    win->PushButton10_Action();
    EXPECT_FALSE(win->check_input->isActive());
    EXPECT_EQ(win->PushButton10->text(), "Enable Hot Folders");
}

TEST_F(HotFolderTest, NamesAlreadyTakenAreKeptAndUnchangedInputsPassThrough)
{
    ScriptedDialogs dialogs;
    writeScript("pass", "opa_marks\nsuffix~_m\n"); // leaves the list as it was
    put(ok() + "/job.pdf", "older");
    put(out() + "/job.pdf", "older result");
    put(temp() + "/user note.txt", "keep me");
    open();
    choose("pass");
    put(in() + "/job.pdf", "new");
    win->hot_action();
    EXPECT_EQ(names(ok()), (QStringList{"job (2).pdf", "job.pdf"}));
    EXPECT_EQ(names(out()), (QStringList{"job (2).pdf", "job.pdf"}));
    QFile older(out() + "/job.pdf");
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), "older result");
    // The marked output is the module's own and goes with the work folder.
    EXPECT_EQ(names(temp()), QStringList{"user note.txt"});
}

TEST_F(HotFolderTest, FilesWaitWithoutAScriptAndStayWhenFoldersAreMissing)
{
    ScriptedDialogs dialogs;
    writeScript("hot", "scale\nsuffix~_s\n");
    open();
    put(in() + "/job.pdf");
    win->hot_action(); // no script chosen
    EXPECT_EQ(names(in()), (QStringList{".keep", "job.pdf"}));

    choose("hot");
    QDir(out()).removeRecursively();
    dialogs.expectMessage();
    win->PushButton10_Action();
    win->hot_action();
    EXPECT_EQ(names(in()), (QStringList{".keep", "job.pdf"}));
    EXPECT_TRUE(fake::log().steps.isEmpty());
    EXPECT_FALSE(win->check_input->isActive());
    EXPECT_EQ(win->PushButton10->text(), "Enable Hot Folders");
    EXPECT_TRUE(dialogs.messages().last().endsWith("Hot folders were switched off."));
}

TEST(HotPass, OutputsOutsideTheWorkFolderAreCopiedAndFailuresKeepFiles)
{
    const QString root = testenv::freshFolder("hotpass");
    const script::HotFolderPaths p{root + "/in", root + "/ok", root + "/temp", root + "/out"};
    for (const QString& d : {p.input, p.ok, p.temp, p.output})
        QDir().mkpath(d);
    put(p.input + "/a.pdf");
    const QString elsewhere = root + "/elsewhere.pdf";
    put(elsewhere);
    script::HotPassResult r = script::hotPass(p, [&](const QString& work) {
        EXPECT_EQ(QFileInfo(work).dir().path(), p.temp);
        QDir().mkpath(p.temp + "/pages");
        put(p.temp + "/pages/a-1.jpg");
        return QStringList{p.temp + "/pages/a-1.jpg", elsewhere, root + "/missing.pdf"};
    });
    EXPECT_TRUE(r.took);
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(names(p.output), (QStringList{"a-1.jpg", "elsewhere.pdf"}));
    EXPECT_TRUE(QFile::exists(elsewhere));
    EXPECT_TRUE(QDir(p.temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    // Missing in-folder: nothing taken.
    EXPECT_FALSE(script::hotPass({root + "/none", p.ok, p.temp, p.output},
                                 [](const QString&) { return QStringList{}; })
                     .took);
}

TEST_F(HotFolderTest, NoTickTakesAFileWhileARunStartedByHandGoesOn)
{
    ScriptedDialogs dialogs;
    writeScript("hand", "gang\nsuffix~_g\n");
    open();
    choose("hand");
    QPointer<script::ScriptWindow> w = win;
    // The module window's opening stands for a timer tick during the run.
    ui::registerWindow("gang", [w] {
        auto* m = new fake::Module("gang", 1);
        m->Event_Open();
        if (w)
            w->hot_action();
        return m;
    });
    put(in() + "/job.pdf");
    win->PushButton10_Action();
    win->file_list_DropObject({doc("a.pdf")});
    win->do_script();
    EXPECT_EQ(fake::log().steps, QStringList{"gang:_g"});
    EXPECT_EQ(names(in()), (QStringList{".keep", "job.pdf"}));
    EXPECT_TRUE(names(out()).isEmpty());
    win->PushButton10_Action();
}
