// Numbers, random values and calendars as "GENERATE DATA" writes them: the
// records, the heading, the merges into an existing file, the refusals that
// keep a run from never ending, and the files left when something fails.
#include "GeneratorFiles.h"
#include "ScriptedDialogs.h"
#include "app/App.h"
#include "vardata/generator/Generators.h"
#include "vardata/generator/NumberData.h"

#include <QSet>

using generator::NumberOptions;

namespace {

NumberOptions numbers(const char* start, const char* digits, const char* count)
{
    NumberOptions o;
    o.start_num = start;
    o.no_digits = digits;
    o.num_count = count;
    return o;
}

struct Case
{
    const char* what;
    NumberOptions options;
    QByteArray before; // the chosen file's content; "<none>" when it does not exist
    QByteArray after;
};

class NumberData : public ::testing::Test
{
protected:
    void SetUp() override { rnd.seed(20240607); }

    generator::RunResult run(const NumberOptions& o, const QByteArray& before = "<none>")
    {
        if (before != "<none>")
            folder.put("data.txt", before);
        return generator::writeNumberData(o, folder.file("data.txt"), rnd);
    }

    Folder folder;
    Randomizer rnd;
};

} // namespace

TEST_F(NumberData, SequentialRecordsAndHeadings)
{
    NumberOptions prefixed = numbers("1", "3", "5");
    prefixed.num_prefix = "A-";
    prefixed.num_suffix = "/X";
    NumberOptions noNumber = numbers("1", "", "3");
    noNumber.num_prefix = "ABC";
    NumberOptions each = numbers("1", "1", "7");
    each.repeat_each = "2";
    NumberOptions after = numbers("5", "1", "7");
    after.repeat_after = "3";
    NumberOptions columns = numbers("7", "2", "1");
    columns.num_prefix = "A";
    columns.digit_column = true;
    NumberOptions heading = numbers("1", "1", "2");
    heading.field_name = "SERIAL";
    NumberOptions none = numbers("1", "1", "0");
    none.field_name = "F";
    NumberOptions fraction = numbers("1", "2.7", "2.9");

    const Case cases[] = {
        {"prefix, suffix and zeros", prefixed, "<none>", "A-001/X\nA-002/X\nA-003/X\nA-004/X\nA-005/X"},
        {"digits 0 writes no number", noNumber, "<none>", "ABC\nABC\nABC"},
        {"numbers outgrow the mask", numbers("9", "1", "3"), "<none>", "9\n10\n11"},
        {"repeat each 2", each, "<none>", "1\n1\n1\n2\n2\n2\n3"},
        {"repeat after 3", after, "<none>", "5\n6\n7\n5\n6\n7\n5"},
        {"digits as columns", columns, "<none>", "A\t0\t7"},
        {"heading then records", heading, "<none>", "SERIAL\n1\n2"},
        {"count 0 keeps the heading", none, "<none>", "F\n"},
        {"whole parts of digits and count", fraction, "<none>", "01\n02"},
        {"a new file replaces the old", numbers("1", "1", "2"), "old\ncontent\n", "1\n2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const generator::RunResult r = run(c.options, c.before);
        EXPECT_TRUE(r.written);
        EXPECT_EQ(folder.read("data.txt"), c.after);
        EXPECT_EQ(r.message, "Data file data.txt created.");
        EXPECT_EQ(folder.names(), QStringList{"data.txt"});
    }
}

TEST_F(NumberData, MergesIntoTheChosenFile)
{
    NumberOptions column = numbers("1", "1", "");
    column.add_column = true;
    column.field_name = "No";
    NumberOptions toData = numbers("1", "2", "7");
    toData.add_to_data = true;
    NumberOptions toDataHeading = toData;
    toDataHeading.field_name = "F";
    NumberOptions rows = numbers("3", "1", "2");
    rows.add_rows = true;
    NumberOptions rowsHeading = rows;
    rowsHeading.field_name = "N";
    NumberOptions columnNoHeading = column;
    columnNoHeading.field_name.clear();

    const Case cases[] = {
        {"Add Column with a heading", column, "name\nAnn\nBob", "name\tNo\nAnn\t1\nBob\t2"},
        {"a line end after the last line changes nothing", column, "name\r\nAnn\r\nBob\r\n",
         "name\tNo\nAnn\t1\nBob\t2"},
        {"old Mac line ends", column, "name\rAnn\rBob\r", "name\tNo\nAnn\t1\nBob\t2"},
        {"heading alone gets one record", column, "name", "name\tNo\n\t1"},
        {"empty file", columnNoHeading, "", "\t1"},
        {"the heading takes a value without a field name", columnNoHeading, "name\nAnn",
         "name\t1\nAnn\t2"},
        {"Add to Data", toData, "Ann\nBob\n", "Ann01\nBob02"},
        {"Add to Data with a heading", toDataHeading, "Ann\nBob", "F\nAnn01\nBob02"},
        {"Add Rows after a last line without end", rows, "1\n2", "1\n2\n3\n4"},
        {"Add Rows after a line end", rows, "1\n2\n", "1\n2\n\n3\n4"},
        {"Add Rows with a heading", rowsHeading, "1", "1\nN\n3\n4"},
        {"Add Rows to a new file", rows, "<none>", "\n3\n4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(folder.file("data.txt"));
        const generator::RunResult r = run(c.options, c.before);
        EXPECT_TRUE(r.written) << r.message.toStdString();
        EXPECT_EQ(folder.read("data.txt"), c.after);
        // No working copy is left beside the file.
        EXPECT_EQ(folder.names(), QStringList{"data.txt"});
    }
}

TEST_F(NumberData, CalendarLinesWithoutAMessage)
{
    NumberOptions o;
    o.calendar = true;
    o.num_prefix = "30-12-2020";
    o.num_suffix = "2-1-2021";
    o.num_count = "99";
    o.no_digits = "4";
    generator::RunResult r = run(o);
    EXPECT_TRUE(r.written);
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(folder.read("data.txt"), "date\tday\tday_num\tmonth\tmon_num\tyear"
                                       "\n30\tWednesday\t4\tDecember\t12\t2020"
                                       "\n31\tThursday\t5\tDecember\t12\t2020"
                                       "\n1\tFriday\t6\tJanuary\t1\t2021"
                                       "\n2\tSaturday\t7\tJanuary\t1\t2021");

    const struct { const char* from; const char* to; QByteArray lines; } spans[] = {
        {"29-2-2024", "29-2-2024", "\n29\tThursday\t5\tFebruary\t2\t2024"},
        {"2-1-2021", "1-1-2021", ""},
        {"31-2-2023", "3-3-2023", "\n3\tFriday\t6\tMarch\t3\t2023"}, // 31 February runs on into March
        {"0-13-2022", "1-1-2023", "\n31\tSaturday\t7\tDecember\t12\t2022\n1\tSunday\t1\tJanuary\t1\t2023"},
    };
    for (const auto& s : spans) {
        SCOPED_TRACE(s.from);
        o.num_prefix = s.from;
        o.num_suffix = s.to;
        run(o);
        EXPECT_EQ(folder.read("data.txt"), "date\tday\tday_num\tmonth\tmon_num\tyear" + s.lines);
    }

    // A merge writes its heading from the chosen file and keeps no copy.
    o.add_column = true;
    o.field_name = "When";
    o.num_prefix = o.num_suffix = "1-1-2021";
    run(o, "name\nAnn\n");
    EXPECT_EQ(folder.read("data.txt"),
              "name\tWhen\ndate\tday\tday_num\tmonth\tmon_num\tyear\n1\tFriday\t6\tJanuary\t1\t2021");
    EXPECT_EQ(folder.names(), QStringList{"data.txt"});
}

TEST_F(NumberData, RandomValuesAndUniqueRuns)
{
    NumberOptions o = numbers("", "1", "10");
    o.random_numbers = true;
    o.unique = true;
    run(o);
    QStringList digits = QString::fromUtf8(folder.read("data.txt")).split('\n');
    const QStringList inOrder = digits;
    digits.sort();
    EXPECT_EQ(digits, QString("0 1 2 3 4 5 6 7 8 9").split(' '));
    EXPECT_NE(inOrder, digits) << "drawn at random";

    // Unique codes of letters and digits, prefix and suffix around each.
    NumberOptions codes = numbers("", "2", "300");
    codes.random_alpha = true;
    codes.unique = true;
    codes.num_prefix = "<";
    codes.num_suffix = ">";
    const generator::RunResult r = run(codes);
    EXPECT_EQ(r.masks.fs, "00");
    EXPECT_EQ(r.masks.max_num, "99");
    const QStringList lines = QString::fromUtf8(folder.read("data.txt")).split('\n');
    ASSERT_EQ(lines.size(), 300);
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()).size(), 300);
    for (const QString& l : lines)
        EXPECT_TRUE(QRegularExpression("^<[0-9A-Z]{2}>$").match(l).hasMatch()) << l.toStdString();

    // Random values merged into three lines, and joined onto two.
    NumberOptions column = numbers("1", "3", "");
    column.random_numbers = true;
    column.add_column = true;
    column.num_prefix = "#";
    run(column, "a\nb\nc\n");
    const QStringList merged = QString::fromUtf8(folder.read("data.txt")).split('\n');
    ASSERT_EQ(merged.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(QRegularExpression(QString("^%1\\t#\\d{3}$").arg(QChar('a' + i))).match(merged[i]).hasMatch())
            << merged[i].toStdString();
    NumberOptions joined = numbers("", "3", "");
    joined.random_alpha = true;
    joined.add_to_data = true;
    run(joined, "Ann\nBob");
    EXPECT_TRUE(QRegularExpression("^Ann[0-9A-Z]{3}\nBob[0-9A-Z]{3}$")
                    .match(QString::fromUtf8(folder.read("data.txt")))
                    .hasMatch());
}

// Settings under which drawing or writing would never end are refused before
// any file is touched.
TEST_F(NumberData, EndlessSettingsAreRefusedBeforeAnyFileIsTouched)
{
    NumberOptions tooMany = numbers("", "1", "11");
    tooMany.random_numbers = true;
    tooMany.unique = true;
    NumberOptions range = numbers("5", "1", "6");
    range.random_numbers = true;
    range.unique = true;
    NumberOptions digits11 = numbers("", "11", "1");
    digits11.random_numbers = true;
    digits11.unique_digits = true;
    NumberOptions code37 = numbers("", "37", "1");
    code37.random_alpha = true;
    code37.unique_digits = true;
    NumberOptions merged = numbers("", "1", "");
    merged.random_numbers = true;
    merged.unique = true;
    merged.add_column = true;
    merged.field_name = "N";

    const struct { const char* what; NumberOptions o; QByteArray before; QString message; } cases[] = {
        {"eleven unique digits", tooMany, "<none>", "Only 10 unique values can be made with these settings."},
        {"unique numbers from 5 to 9", range, "<none>", "Only 5 unique values can be made with these settings."},
        {"eleven digits none twice", digits11, "<none>", "Digits should be at most 10 when no digit may repeat."},
        {"37 characters none twice", code37, "<none>", "Digits should be at most 36 when no character may repeat."},
        {"a merge of twelve lines", merged, "h\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n",
         "Only 10 unique values can be made with these settings."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(folder.file("data.txt"));
        const generator::RunResult r = run(c.o, c.before);
        EXPECT_FALSE(r.written);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(folder.read("data.txt"), c.before == "<none>" ? QByteArray("<missing>") : c.before);
    }
    // Eleven lines are just enough for ten unique digits under a heading.
    QFile::remove(folder.file("data.txt"));
    EXPECT_TRUE(run(merged, "h\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n").written);

    // Through the button: the message comes first, no save dialog is asked.
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Only 10 unique values can be made with these settings.");
    EXPECT_FALSE(generator::pressGenerateData(tooMany, rnd).written);
}

TEST_F(NumberData, FailuresKeepTheOldFileAndNameIt)
{
    NumberOptions column = numbers("1", "1", "");
    column.add_column = true;
    const generator::RunResult missing = run(column);
    EXPECT_FALSE(missing.written);
    EXPECT_TRUE(missing.message.startsWith("Unable to read data.txt")) << missing.message.toStdString();
    EXPECT_EQ(folder.names(), QStringList{});

    // A full disk half way through: the old content stays, nothing is left beside it.
    NumberOptions rows = numbers("1", "6", "100000");
    rows.add_rows = true;
    folder.put("data.txt", "old content");
    generator::RunResult full;
    {
        testenv::FileSizeLimit limit(20000);
        full = generator::writeNumberData(rows, folder.file("data.txt"), rnd);
    }
    EXPECT_FALSE(full.written);
    EXPECT_TRUE(full.message.startsWith("Unable to write data.txt")) << full.message.toStdString();
    EXPECT_EQ(folder.read("data.txt"), "old content");
    EXPECT_EQ(folder.names(), QStringList{"data.txt"});

    // A small file that runs out of room in its last piece, written at commit.
    {
        testenv::FileSizeLimit limit(64);
        full = generator::writeNumberData(numbers("1", "6", "100"), folder.file("data.txt"), rnd);
    }
    EXPECT_FALSE(full.written);
    EXPECT_EQ(full.message, "Unable to write data.txt : File too large");
    EXPECT_EQ(folder.read("data.txt"), "old content");
    EXPECT_EQ(folder.names(), QStringList{"data.txt"});
}

TEST_F(NumberData, TheButtonAsksForTheFileAndReports)
{
    NumberOptions o = numbers("1", "2", "2");
    {
        ScriptedDialogs dialogs;
        dialogs.expectSaveFile(folder.file("out.txt")).expectMessage("Data file out.txt created.");
        const generator::RunResult r = generator::pressGenerateData(o, rnd);
        EXPECT_TRUE(r.written);
        EXPECT_EQ(r.masks.fs, "00");
        EXPECT_TRUE(r.masks.min_num.isEmpty());
    }
    EXPECT_EQ(folder.read("out.txt"), "01\n02");
    {
        ScriptedDialogs dialogs;
        dialogs.expectSaveFile({});
        EXPECT_FALSE(generator::pressGenerateData(o, rnd).written);
        ASSERT_EQ(dialogs.calls().size(), 1);
    }
    // A number "after" sends the press to the skip-numbered data.
    o.skip = "1";
    o.skip_after = "1";
    o.num_count = "5";
    {
        ScriptedDialogs dialogs;
        dialogs.expectSaveFile(folder.file("skip.txt")).expectMessage("Data file skip.txt created.");
        generator::pressGenerateData(o, rnd);
    }
    EXPECT_EQ(folder.read("skip.txt"), "01\n03\n05");
}
