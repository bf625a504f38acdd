// Skip-numbered data: runs of numbers with gaps, within the first Count
// numbers, as new files and merged into existing ones; settings that would
// never end are refused.
#include "GeneratorFiles.h"
#include "vardata/generator/NumberData.h"

using generator::NumberOptions;

namespace {

NumberOptions skipped(const char* start, const char* digits, const char* skip, const char* after,
                      const char* count)
{
    NumberOptions o;
    o.start_num = start;
    o.no_digits = digits;
    o.skip = skip;
    o.skip_after = after;
    o.num_count = count;
    return o;
}

} // namespace

TEST(SkipData, RunsOfNumbersWithGaps)
{
    NumberOptions columns = skipped("7", "3", "0", "1", "1");
    columns.num_prefix = "A";
    columns.digit_column = true;
    columns.field_name = "Field Name";
    NumberOptions bare = skipped("1", "", "1", "1", "3");
    NumberOptions random = skipped("1", "2", "1", "1", "5");
    random.random_alpha = true;
    random.field_name = "H";

    const struct { const char* what; NumberOptions o; QByteArray file; } cases[] = {
        {"the worked example", skipped("1", "2", "2", "3", "13"), "01\n02\n03\n06\n07\n08\n11\n12\n13"},
        {"Count 11", skipped("1", "2", "2", "3", "11"), "01\n02\n03\n06\n07\n08\n11"},
        {"Count 10", skipped("1", "2", "2", "3", "10"), "01\n02\n03\n06\n07\n08"},
        {"skip 5 after 2", skipped("1", "3", "5", "2", "12"), "001\n002\n008\n009"},
        {"skip 0 is plain numbering", skipped("5", "3", "", "4", "4"), "005\n006\n007\n008"},
        {"numbers outgrow the mask", skipped("998", "3", "0", "1", "4"), "998\n999\n1000\n1001"},
        {"characters as columns, the heading one field", columns, "Field Name\nA\t0\t0\t7"},
        {"no digits: empty records", bare, "\n"},
        {"random values write no records", random, "H\n"},
        {"Count 0", skipped("1", "2", "1", "1", "0"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        const generator::RunResult r = generator::writeSkipData(c.o, folder.file("data.txt"));
        EXPECT_TRUE(r.written);
        EXPECT_EQ(r.message, "Data file data.txt created.");
        EXPECT_EQ(folder.read("data.txt"), c.file);
    }
}

TEST(SkipData, MergesFollowTheFilesLines)
{
    NumberOptions column = skipped("1", "3", "1", "1", "2");
    column.add_column = true;
    column.field_name = "No";
    NumberOptions toData = skipped("1", "3", "0", "1", "");
    toData.add_to_data = true;
    NumberOptions toDataHeading = toData;
    toDataHeading.field_name = "F";
    NumberOptions rows = skipped("1", "1", "1", "1", "3");
    rows.add_rows = true;

    const struct { const char* what; NumberOptions o; QByteArray before, after; } cases[] = {
        {"Add Column, Count plays no part", column, "Name\nAnn\nBob\nCy",
         "Name\tNo\nAnn\t001\nBob\t003\nCy\t005"},
        {"Add Column on a heading alone", column, "Name\n", "Name\tNo\n\t001"},
        {"Add to Data", toData, "X", "X001"},
        {"Add to Data with a heading", toDataHeading, "X\nY", "F\nX001\nY002"},
        {"Add Rows", rows, "old", "old\n1\n3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        folder.put("data.txt", c.before);
        const generator::RunResult r = generator::writeSkipData(c.o, folder.file("data.txt"));
        EXPECT_TRUE(r.written);
        EXPECT_EQ(folder.read("data.txt"), c.after);
        EXPECT_EQ(folder.names(), QStringList{"data.txt"});
    }
}

TEST(SkipData, SettingsThatNeverEndAreRefused)
{
    NumberOptions merged = skipped("1", "2", "1", "1", "");
    merged.add_column = true;
    merged.random_numbers = true;
    const struct { const char* what; NumberOptions o; QString message; } cases[] = {
        {"negative skip", skipped("1", "2", "-1", "3", "10"), "Skip should be 0 or more."},
        {"negative fraction", skipped("1", "2", "-0.5", "1", "10"), "Skip should be 0 or more."},
        {"nothing after", skipped("1", "2", "0", "0", "10"), "Skip and after together should be more than 0."},
        {"random values merged", merged, "Random values cannot be skip-numbered into a data file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        folder.put("data.txt", "kept");
        EXPECT_EQ(generator::checkSkipOptions(c.o), c.message);
        const generator::RunResult r = generator::writeSkipData(c.o, folder.file("data.txt"));
        EXPECT_FALSE(r.written);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(folder.read("data.txt"), "kept");
    }
    // A fraction of a run still ends: every pass moves on at least one number.
    Folder folder;
    EXPECT_TRUE(generator::writeSkipData(skipped("1", "1", "0", "0.5", "3"), folder.file("d.txt")).written);
    EXPECT_EQ(folder.read("d.txt"), "1\n2\n3");
}
