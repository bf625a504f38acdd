#include "app/Module1.h"
#include "app/Module1_folders.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

namespace {

void touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

struct FoldersTest : ::testing::Test
{
    void SetUp() override
    {
        Module1::reset();
        root = testenv::freshFolder("walk");
        // root/a.txt, root/sub/b.txt, root/sub/deep/c.txt, root/empty/
        QDir().mkpath(root + "/sub/deep");
        QDir().mkpath(root + "/empty");
        touch(root + "/a.txt");
        touch(root + "/sub/b.txt");
        touch(root + "/sub/deep/c.txt");
    }
    void TearDown() override { Module1::reset(); }

    QString root;
};

TEST_F(FoldersTest, WalkListsFoldersBeforeTheirContents)
{
    Module1::get_folder_list(root);
    EXPECT_EQ(Module1::md.first(), root);
    EXPECT_EQ(QSet<QString>(Module1::md.begin(), Module1::md.end()),
              QSet<QString>({root, root + "/sub", root + "/sub/deep", root + "/empty"}));
    EXPECT_LT(Module1::md.indexOf(root + "/sub"), Module1::md.indexOf(root + "/sub/deep"));
    EXPECT_EQ(QSet<QString>(Module1::mf.begin(), Module1::mf.end()),
              QSet<QString>({root + "/a.txt", root + "/sub/b.txt", root + "/sub/deep/c.txt"}));

    // a second walk appends
    Module1::get_folder_list(root + "/empty");
    EXPECT_EQ(Module1::md.size(), 5);
    EXPECT_EQ(Module1::md.last(), root + "/empty");
    EXPECT_EQ(Module1::mf.size(), 3);
}

TEST_F(FoldersTest, WalksFromTwoThreadsDoNotInterleave)
{
    const QString other = testenv::freshFolder("other");
    for (int i = 0; i < 50; ++i) {
        QDir().mkpath(other + QString("/d%1").arg(i));
        touch(other + QString("/d%1/f").arg(i));
    }
    for (int round = 0; round < 5; ++round) {
        Module1::md.clear();
        Module1::mf.clear();
        QThread* worker = QThread::create([&] { Module1::get_folder_list(other); });
        worker->start();
        Module1::get_folder_list(root);
        worker->wait();
        delete worker;
        ASSERT_EQ(Module1::md.size(), 4 + 51);
        // each walk's folders stand together
        const qsizetype first = Module1::md.indexOf(other);
        ASSERT_GE(first, 0);
        for (qsizetype i = first; i < first + 51; ++i)
            EXPECT_TRUE(Module1::md[i].startsWith(other)) << i;
    }
}

TEST_F(FoldersTest, WalkOfSomethingElseSaysNotADirectory)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Not a Directory").expectMessage("Not a Directory");
    Module1::get_folder_list(root + "/a.txt");
    Module1::get_folder_list(root + "/missing");
    EXPECT_TRUE(Module1::md.isEmpty());
    EXPECT_TRUE(Module1::mf.isEmpty());
}

TEST_F(FoldersTest, DeleteRemovesTheWholeTree)
{
    EXPECT_TRUE(Module1::del_folder(root));
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_EQ(Module1::md.first(), root);
    EXPECT_EQ(Module1::mf.size(), 3);

    const QString empty = testenv::freshFolder("empty");
    EXPECT_TRUE(Module1::del_folder(empty));
    EXPECT_FALSE(QFileInfo::exists(empty));
    EXPECT_EQ(Module1::md, QStringList({empty}));
    EXPECT_TRUE(Module1::mf.isEmpty());

    EXPECT_TRUE(Module1::del_folder(root + "-never-made")); // nothing to delete
}

TEST_F(FoldersTest, DeleteNeverFollowsLinksOutOfTheTree)
{
    const QString outside = testenv::freshFolder("outside");
    touch(outside + "/keep.txt");
    ASSERT_TRUE(QFile::link(outside, root + "/sub/link-to-folder"));
    ASSERT_TRUE(QFile::link(outside + "/keep.txt", root + "/link-to-file"));
    ASSERT_TRUE(QFile::link(root, root + "/sub/deep/loop")); // a loop back to the top
    ASSERT_TRUE(QFile::link(root + "/gone", root + "/dangling"));

    EXPECT_TRUE(Module1::del_folder(root));
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_TRUE(QFileInfo::exists(outside + "/keep.txt"));

    // a link given as the folder goes; its target stays whole
    const QString link = testenv::home() + "/link-" + QFileInfo(outside).fileName();
    ASSERT_TRUE(QFile::link(outside, link));
    EXPECT_TRUE(Module1::del_folder(link));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside + "/keep.txt"));
}

TEST_F(FoldersTest, DeleteOfAFileIsRefused)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Not a Directory");
    EXPECT_FALSE(Module1::del_folder(root + "/a.txt"));
    EXPECT_TRUE(QFileInfo::exists(root + "/a.txt"));
}

TEST_F(FoldersTest, AFileThatCannotBeDeletedStopsEverything)
{
    const QString stuck = root + "/sub/deep/c.txt";
    const QString stuckFolder = QFileInfo(stuck).path();
    if (!testenv::lockFolder(stuckFolder, true))
        GTEST_SKIP() << "cannot make a file undeletable here";
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Aborting process. Unable to delete c.txt");
    const bool deleted = Module1::del_folder(root);
    testenv::lockFolder(stuckFolder, false);
    EXPECT_FALSE(deleted);
    EXPECT_TRUE(QFileInfo::exists(stuck));
    // all files come before all folders: every folder is still there
    for (const QString& folder : {root, root + "/sub", root + "/sub/deep", root + "/empty"})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
}

} // namespace
