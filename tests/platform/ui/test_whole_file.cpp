// Files written whole or not at all: a full disk (the file size limit stands
// in for it) at the end or in the middle of the content, a folder that
// refuses new files, a missing folder, a link at the target, and plain
// success. After each, the target holds either the new content or the
// earlier one, and no temporary file is left.
#include "TestEnv.h"
#include "platform/ui/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

QByteArray content(qsizetype size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        b[i] = char('a' + i % 26);
    return b;
}

const QByteArray kEarlier = "earlier content\r";

} // namespace

TEST(WholeFile, EachOutcomeLeavesTheNewFileOrTheEarlierOne)
{
    struct Case
    {
        const char* what;
        qsizetype size;      // bytes written
        long long limit;     // file size limit, 0 for none
        bool earlier;        // an earlier file stands at the target
        bool written;        // the new content is expected in place
        const char* reason;  // words expected in the reason of a failure
        QStringList left;    // the folder's entries afterwards
    };
    const Case cases[] = {
        {"a new file", 10, 0, false, true, "", {"out.txt"}},
        {"an earlier file replaced", 200000, 0, true, true, "", {"out.txt"}},
        {"an empty content", 0, 0, true, true, "", {"out.txt"}},
        // Fits in one piece: the case a buffered save file put in place cut.
        {"a full disk at the end", 1000, 100, true, false, "File too large", {"out.txt"}},
        {"a full disk in the middle", 300000, 100000, true, false, "File too large", {"out.txt"}},
        {"a full disk with no earlier file", 1000, 100, false, false, "File too large", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString dir = testenv::freshFolder("whole");
        const QString target = dir + "/out.txt";
        if (c.earlier)
            put(target, kEarlier);
        const QByteArray bytes = content(c.size);
        QString reason = "untouched";
        bool ok = false;
        {
            std::unique_ptr<testenv::FileSizeLimit> limit;
            if (c.limit > 0)
                limit = std::make_unique<testenv::FileSizeLimit>(c.limit);
            ok = ui::writeWholeFile(target, bytes, &reason);
        }
        EXPECT_EQ(ok, c.written);
        if (c.written) {
            EXPECT_EQ(reason, "untouched") << "a success leaves the reason alone";
            EXPECT_EQ(readAll(target), bytes);
        } else {
            EXPECT_TRUE(reason.contains(c.reason)) << reason.toStdString();
            EXPECT_EQ(readAll(target), c.earlier ? kEarlier : QByteArray("<missing>"));
        }
        EXPECT_EQ(entries(dir), c.left) << "no temporary file is left";
    }
}

TEST(WholeFile, AFolderThatCannotTakeTheFileFailsWithItsCause)
{
    const QString dir = testenv::freshFolder("refusing");
    const QString target = dir + "/out.txt";
    put(target, kEarlier);
    QString reason;
    EXPECT_FALSE(ui::writeWholeFile(dir + "/missing/out.txt", "x", &reason));
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_FALSE(ui::writeWholeFile("", "x", &reason)) << "no name";
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_FALSE(ui::writeWholeFile(dir, "x", &reason)) << "a folder at the target";
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(entries(dir), QStringList{"out.txt"});

    if (!testenv::lockFolder(dir, true))
        GTEST_SKIP() << "cannot make a folder refuse new files here";
    reason.clear();
    const bool ok = ui::writeWholeFile(target, "new", &reason);
    testenv::lockFolder(dir, false);
    EXPECT_FALSE(ok) << "a read-only folder";
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(readAll(target), kEarlier);
    EXPECT_EQ(entries(dir), QStringList{"out.txt"});
}

// The file a link points to gets the content; the link stays a link. The
// same when the file it names does not exist yet.
TEST(WholeFile, ALinkAtTheTargetIsWrittenThrough)
{
    const QString dir = testenv::freshFolder("linked");
    QDir().mkpath(dir + "/real");
    put(dir + "/real/settings.txt", kEarlier);
    ASSERT_TRUE(QFile::link(dir + "/real/settings.txt", dir + "/settings.txt"));
    ASSERT_TRUE(QFile::link(dir + "/real/later.txt", dir + "/later.txt"));

    EXPECT_TRUE(ui::writeWholeFile(dir + "/settings.txt", "new"));
    EXPECT_TRUE(ui::writeWholeFile(dir + "/later.txt", "made"));
    EXPECT_TRUE(QFileInfo(dir + "/settings.txt").isSymLink());
    EXPECT_TRUE(QFileInfo(dir + "/later.txt").isSymLink());
    EXPECT_EQ(readAll(dir + "/real/settings.txt"), "new");
    EXPECT_EQ(readAll(dir + "/real/later.txt"), "made");
    EXPECT_EQ(entries(dir + "/real"), QStringList({"later.txt", "settings.txt"}));
}

// Written in many small pieces: the content is whole after commit; a piece
// that does not fit fails that write or the commit, and a file dropped
// without commit leaves the earlier one.
TEST(WholeFile, StreamedPiecesAreCheckedToTheLastByte)
{
    const QString dir = testenv::freshFolder("streamed");
    const QString target = dir + "/data.txt";
    const QByteArray line = "a line of data\n";

    ui::WholeFile out;
    ASSERT_TRUE(out.open(target));
    QByteArray all;
    for (int i = 0; i < 20000; ++i) {
        ASSERT_TRUE(out.write(line));
        all += line;
    }
    EXPECT_FALSE(QFileInfo::exists(target)) << "nothing is in place before commit";
    ASSERT_TRUE(out.commit());
    EXPECT_EQ(readAll(target), all);

    // 30 kB gathered whole and failing at commit; 300 kB failing on the way.
    const struct { long long limit; int lines; } fulls[] = {{1000, 2000}, {100000, 20000}};
    for (const auto& f : fulls) {
        SCOPED_TRACE(f.lines);
        ui::WholeFile cut;
        ASSERT_TRUE(cut.open(target));
        bool ok = true;
        {
            testenv::FileSizeLimit full(f.limit);
            for (int i = 0; i < f.lines && ok; ++i)
                ok = cut.write(line);
            ok = cut.commit() && ok;
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(cut.reason(), "File too large");
        EXPECT_EQ(cut.error(), QFileDevice::WriteError);
        EXPECT_FALSE(cut.write(line)) << "nothing more after a failure";
        EXPECT_EQ(readAll(target), all);
        EXPECT_EQ(entries(dir), QStringList{"data.txt"});
    }

    {
        ui::WholeFile dropped;
        ASSERT_TRUE(dropped.open(target));
        ASSERT_TRUE(dropped.write("half"));
    }
    EXPECT_EQ(readAll(target), all);
    EXPECT_EQ(entries(dir), QStringList{"data.txt"});

    ui::WholeFile closed;
    EXPECT_FALSE(closed.write("x"));
    EXPECT_FALSE(closed.commit());
    EXPECT_FALSE(closed.reason().isEmpty());
}
