// Working on the loaded records: sorting, the viewer's rows, UPDATE and SAVE.
#include "TestEnv.h"
#include "TextContext.h"

#include "controls/PageRangeText.h"
#include "vardata/data/DataFileText.h"
#include "vardata/data/RecordSort.h"
#include "vardata/data/RecordView.h"
#include "vardata/data/TextRules.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace vardata;

TEST(RecordSort, FillsKeysToTheWidestValueAndAppendsThem)
{
    QStringList data = {"Ann\t12", "Bob\t5", "Cid\t9"};
    QStringList head = {"Name", "Age"};
    sortRecords(data, head, "2,0");
    EXPECT_EQ(data, (QStringList{"Bob\t5\t05", "Cid\t9\t09", "Ann\t12\t12"}));
    EXPECT_EQ(head, (QStringList{"Name", "Age", "sort_column"}));

    QStringList plain = {"Ann\t12", "Bob\t5", "Cid\t9"};
    sortRecords(plain, head, "2");
    EXPECT_EQ(plain, (QStringList{"Ann\t12\t12", "Bob\t5\t5 ", "Cid\t9\t9 "}));
    EXPECT_EQ(head.count("sort_column"), 2);

    // Several items, a fill of two characters, keys equal but for case keep
    // their order, a missing field gives no part of the key.
    QStringList many = {"b\t7\tZ", "B\t100\ta", "a\t7"};
    QStringList h;
    sortRecords(many, h, "1;2,ab;9");
    EXPECT_EQ(many, (QStringList{"a\t7\taabab7", "B\t100\ta\tB100", "b\t7\tZ\tbabab7"}));

    QStringList same = {"x", "X", "x"};
    sortRecords(same, h, "");
    EXPECT_EQ(same, (QStringList{"x\t", "X\t", "x\t"}));
    QStringList none;
    sortRecords(none, h, "1");
    EXPECT_TRUE(none.isEmpty());
}

TEST(RecordView, RowsOfARangeAndTheirCells)
{
    using pagerange::expand;
    using pagerange::Flavour;
    auto shown = [](const QString& range, int64_t count) {
        return shownRecords(expand(range, int(count), Flavour::Full), count);
    };
    EXPECT_EQ(shown("All", 5), (QList<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(shown("", 3), (QList<int64_t>{1, 2, 3}));
    EXPECT_EQ(shown("4-9", 5), (QList<int64_t>{4, 5}));
    EXPECT_EQ(shown("5,3,3", 5), (QList<int64_t>{5, 3, 3}));
    EXPECT_EQ(shown("Even", 5), (QList<int64_t>{2, 4}));
    EXPECT_EQ(shown("2,2,...", 5), (QList<int64_t>{2}));
    EXPECT_EQ(shown("0,x,2.9", 5), (QList<int64_t>{2}));

    EXPECT_EQ(recordCells("a\tb", 3), (QStringList{"a", "b", ""}));
    EXPECT_EQ(recordCells("a\tb\tc", 2), (QStringList{"a", "b"}));
}

TEST(RecordView, UpdateWritesTheClickedRowOnlyForItsOwnRecord)
{
    const QList<int64_t> drow = {3, 1};
    int64_t index = -1;
    EXPECT_EQ(checkUpdate("1", 1, drow, 5, &index), UpdateCheck::Write);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(checkUpdate("2.9", 1, drow, 5, &index), UpdateCheck::Mismatch);
    EXPECT_EQ(checkUpdate("3", 0, drow, 5, &index), UpdateCheck::Write);
    EXPECT_EQ(index, 2);
    for (const auto& [number, dcrow] : {std::pair{"7", 0LL}, {"", 0LL}, {"1", -1LL}, {"1", 2LL}, {"0", 1LL}})
        EXPECT_EQ(checkUpdate(number, dcrow, drow, 5, nullptr), UpdateCheck::Nothing) << number;

    // Fields beyond the grid stay; a shorter record gets the grid's cells.
    EXPECT_EQ(updatedRecord({"A", "B"}, "a\tb\tc\td"), "A\tB\tc\td");
    EXPECT_EQ(updatedRecord({"A", "", ""}, "a"), "A\t\t");
}

TEST(RecordView, SaveWritesHeadingAndRecordsAndKeepsAnOldFileOnFailure)
{
    const QString dir = testenv::freshFolder("vardata_save");
    const QString path = dir + "/data.txt";
    ASSERT_EQ(saveRecords(path, {"a", "b"}, {"1\t2", "3\t4", "5\t6"}), "");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "a\tb\n1\t2\n3\t4\n5\t6");
    f.close();
    // Read back: the heading and the records as they were.
    const QStringList lines = splitLines(decodeText(readDataFile(path, nullptr), Encoding::UTF8));
    EXPECT_EQ(lines.size(), 4);

    ASSERT_EQ(saveRecords(path, {"a"}, {}), "");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "a\n");
    f.close();

    // A write that fails (a full disk): a message naming the file; the
    // earlier file is whole.
    ASSERT_EQ(saveRecords(path, {"old"}, {"1"}), "");
    QString error;
    {
        testenv::FileSizeLimit full(64);
        error = saveRecords(path, {"new"}, QStringList(100, "a long enough record"));
    }
    EXPECT_TRUE(error.contains("data.txt")) << error.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "old\n1");
    f.close();
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"data.txt"});
    EXPECT_FALSE(saveRecords(dir, {"a"}, {}).isEmpty());
}

TEST(FieldAt, CutsLikeSectionOfOneField)
{
    const char* texts[] = {"", "a", "a,b", ",5", "3 2,1", "a,,c", "a,b,", ",,", "x@y@z", "@only"};
    for (const char* t : texts)
        for (QChar sep : {QChar(u','), QChar(u'@'), QChar(u' ')})
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(vardata::fieldAt(QString::fromUtf8(t), sep, k),
                          QString::fromUtf8(t).section(sep, k, k))
                    << t << " " << k;
    EXPECT_TRUE(vardata::fieldAt(QStringLiteral("a,b"), u',', -1).isEmpty());
}
