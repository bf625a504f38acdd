// The data tools on files: outputs and their messages, outputs that would
// replace an input, failures that keep the earlier file, and splitting into a
// folder with its questions, names and the files it leaves alone.
#include "TestEnv.h"
#include "vardata/generator/DataToolsFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace datatools;

namespace {

void put(const fs::path& p, const std::string& bytes)
{
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string get(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Answers the questions in turn and keeps their texts.
struct Answers
{
    explicit Answers(std::vector<bool> a) : answers(std::move(a)) {}
    std::vector<bool> answers;
    std::vector<std::string> asked;
    Question question()
    {
        return [this](const std::string& q) {
            asked.push_back(q);
            const bool a = asked.size() <= answers.size() ? answers[asked.size() - 1] : false;
            return a;
        };
    }
};

class DataToolFiles : public ::testing::Test
{
protected:
    void SetUp() override { dir = testenv::freshFolder("tools").toStdString(); }
    fs::path dir;
};

} // namespace

TEST_F(DataToolFiles, CombineAndAppendWriteTheChosenFileAndNameIt)
{
    put(dir / "a.txt", "a1\r\na2\r\na3\r\n");
    put(dir / "b.txt", "b1");
    EXPECT_EQ(combineFiles({dir / "a.txt", dir / "b.txt"}, dir / "datac.txt", '\t'), "Data file datac.txt created.");
    EXPECT_EQ(get(dir / "datac.txt"), "a1\tb1\na2\t\na3\t");
    EXPECT_EQ(combineFiles({dir / "a.txt", dir / "b.txt"}, dir / "rows.txt", '\r'), "Data file rows.txt created.");
    EXPECT_EQ(get(dir / "rows.txt"), "a1\rb1\na2\r\na3\r");
    EXPECT_EQ(appendFiles({dir / "a.txt", dir / "b.txt"}, dir / "all.txt"), "Data file all.txt created.");
    EXPECT_EQ(get(dir / "all.txt"), "a1\r\na2\r\na3\r\n\nb1");
    EXPECT_EQ(appendFiles({dir / "b.txt", dir / "a.txt"}, dir / "all.txt"), "Data file all.txt created.");
    EXPECT_EQ(get(dir / "all.txt"), "b1\na1\r\na2\r\na3\r\n");
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"a.txt", "all.txt", "b.txt", "datac.txt", "rows.txt"}));
}

TEST_F(DataToolFiles, AnOutputThatIsAnInputIsRefusedBeforeAnythingIsWritten)
{
    put(dir / "a.txt", "a1\na2");
    put(dir / "b.txt", "b1");
    fs::create_symlink(dir / "b.txt", dir / "link.txt");
    const std::string refusedB = "b.txt is one of the chosen files: choose another name for the output.";
    EXPECT_EQ(appendFiles({dir / "a.txt", dir / "b.txt"}, dir / "b.txt"), refusedB);
    EXPECT_EQ(combineFiles({dir / "a.txt", dir / "b.txt"}, dir / "b.txt", '\t'), refusedB);
    EXPECT_EQ(combineFiles({dir / "a.txt", dir / "link.txt"}, dir / "b.txt", '\r'), refusedB);
    EXPECT_EQ(collateFile(dir / "a.txt", dir / "a.txt", {1, 1, false}, [](const std::string&) { return false; }),
              "a.txt is one of the chosen files: choose another name for the output.");
    EXPECT_EQ(get(dir / "a.txt"), "a1\na2");
    EXPECT_EQ(get(dir / "b.txt"), "b1");
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"a.txt", "b.txt", "link.txt"}));
}

TEST_F(DataToolFiles, AFailedWriteKeepsTheEarlierFileAndNamesIt)
{
    put(dir / "big.txt", std::string(200000, 'x') + "\n" + std::string(200000, 'y'));
    put(dir / "out.txt", "earlier");
    std::string message;
    {
        testenv::FileSizeLimit limit(100000);
        message = appendFiles({dir / "big.txt", dir / "big.txt"}, dir / "out.txt");
    }
    EXPECT_EQ(message, "Unable to write out.txt (File too large).");
    EXPECT_EQ(get(dir / "out.txt"), "earlier");
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"big.txt", "out.txt"})); // no temporary left
    {
        testenv::FileSizeLimit limit(100000);
        message = lineToTabFile(dir / "big.txt", 2);
    }
    EXPECT_EQ(message, "Unable to write big_tab.txt (File too large).");
    EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"big.txt", "out.txt"}));
}

// An output that is a link: the file it names gets the data, the link stays.
TEST_F(DataToolFiles, AnOutputLinkIsWrittenThrough)
{
    put(dir / "a.txt", "a1\na2");
    fs::create_directory(dir / "shared");
    put(dir / "shared" / "data.txt", "earlier");
    fs::create_symlink(dir / "shared" / "data.txt", dir / "data.txt");
    EXPECT_EQ(appendFiles({dir / "a.txt"}, dir / "data.txt"), "Data file data.txt created.");
    EXPECT_TRUE(fs::is_symlink(dir / "data.txt"));
    EXPECT_EQ(get(dir / "shared" / "data.txt"), "a1\na2");
    EXPECT_EQ(namesIn(dir / "shared"), (std::vector<std::string>{"data.txt"}));
}

TEST_F(DataToolFiles, AnInputThatCannotBeReadIsNamedAndNothingIsWritten)
{
    fs::create_directory(dir / "folder.txt");
    EXPECT_EQ(unreadable({dir / "missing.txt"}), "Unable to read missing.txt.");
    EXPECT_EQ(unreadable({dir / "folder.txt"}), "Unable to read folder.txt.");
    put(dir / "ok.txt", "x");
    EXPECT_EQ(unreadable({dir / "ok.txt"}), "");
    EXPECT_EQ(combineFiles({dir / "ok.txt", dir / "missing.txt"}, dir / "out.txt", '\t'),
              "Unable to read missing.txt.");
    EXPECT_EQ(numberToTabFile(dir / "folder.txt"), "Unable to read folder.txt.");
    EXPECT_FALSE(fs::exists(dir / "out.txt"));
    EXPECT_FALSE(fs::exists(dir / "folder_tab.txt"));
}

TEST_F(DataToolFiles, CollateAsksAboutTheHeadingAndWarnsOfAShortLastSet)
{
    std::string in = "number";
    for (int i = 1; i <= 9; ++i)
        (in += '\r') += std::to_string(i);
    put(dir / "cards.txt", in);
    Answers yes{{true}};
    EXPECT_EQ(collateFile(dir / "cards.txt", dir / "data.txt", {2, 3, false}, yes.question()),
              "Data file data.txt created.\rWarning : Last set has only 2 pages.");
    EXPECT_EQ(yes.asked, (std::vector<std::string>{"number\rAre these field names ?"}));
    EXPECT_EQ(get(dir / "data.txt"), "number\n1\n4\n2\n5\n3\n6\n7\n9\n8\n");
    Answers no{{false}};
    EXPECT_EQ(collateFile(dir / "cards.txt", dir / "data.txt", {5, 2, true}, no.question()),
              "Data file data.txt created.");
    EXPECT_EQ(get(dir / "data.txt"), "number\t2\t4\t6\t8\n1\t3\t5\t7\t9");
}

TEST_F(DataToolFiles, ConversionsWriteBesideTheInputWithTheirCounts)
{
    put(dir / "list.v2.txt", "a\nb\nc\nd\ne\nf\ng\n");
    EXPECT_EQ(lineToTabFile(dir / "list.v2.txt", 3), "list_tab.txt : Created with 3 rows and 3 columns.");
    EXPECT_EQ(get(dir / "list_tab.txt"), "a\tb\tc\nd\te\tf\ng");
    put(dir / "rec.txt", "A\t\tC\r\nD");
    EXPECT_EQ(tabToLineFile(dir / "rec.txt", true, true),
              "rec_line.txt : Created with 2 sets of data.\rMaximum lines : 3");
    EXPECT_EQ(get(dir / "rec_line.txt"), "A\n\nC\n\nD");
    put(dir / "num.txt", "0042");
    EXPECT_EQ(numberToTabFile(dir / "num.txt"), "num_tab.txt : Created with 1 rows and 5 columns.");
    EXPECT_EQ(get(dir / "num_tab.txt"), "0042\t0\t0\t4\t2");
    put(dir / "empty.txt", "");
    EXPECT_EQ(lineToTabFile(dir / "empty.txt", 0), "empty_tab.txt : Created with 0 rows and 0 columns.");
    EXPECT_EQ(tabToLineFile(dir / "empty.txt", false, false),
              "empty_line.txt : Created with 0 sets of data.\rMaximum lines : 1");
    EXPECT_EQ(get(dir / "empty_line.txt"), "");
    EXPECT_EQ(get(dir / "list.v2.txt"), "a\nb\nc\nd\ne\nf\ng\n"); // the input as it was
}

TEST_F(DataToolFiles, SplitWritesNumberedFilesEachWithTheHeading)
{
    std::string in = "id\tname";
    for (int i = 1; i <= 10; ++i)
        ((((in += '\n') += std::to_string(i)) += "\tn") += std::to_string(i));
    put(dir / "cards.batch.txt", in + "\n");
    Answers a{{true}};
    EXPECT_EQ(splitFile(dir / "cards.batch.txt", {3, false}, a.question()), "cards.batch.txt split into 4 files.");
    EXPECT_EQ(a.asked, (std::vector<std::string>{"id\tname\rAre these field names ?"}));
    const fs::path folder = dir / "Split Files from cards";
    EXPECT_EQ(namesIn(folder),
              (std::vector<std::string>{"cards_001.txt", "cards_002.txt", "cards_003.txt", "cards_004.txt"}));
    EXPECT_EQ(get(folder / "cards_001.txt"), "id\tname\n1\tn1\n2\tn2\n3\tn3");
    EXPECT_EQ(get(folder / "cards_003.txt"), "id\tname\n7\tn7\n8\tn8\n9\tn9");
    EXPECT_EQ(get(folder / "cards_004.txt"), "id\tname\n10\tn10");

    // No heading; an exact multiple gives no further file; n above the count one file.
    put(dir / "six.txt", "1\n2\n3\n4\n5\n6");
    Answers no{{false}};
    EXPECT_EQ(splitFile(dir / "six.txt", {2, false}, no.question()), "six.txt split into 3 files.");
    EXPECT_EQ(get(dir / "Split Files from six" / "six_001.txt"), "1\n2");
    Answers again{{false, true}};
    EXPECT_EQ(splitFile(dir / "six.txt", {50, false}, again.question()), "six.txt split into 1 files.");
    EXPECT_EQ(again.asked.back(), "Split Files from six Folder already exists. Overwrite ?");
    EXPECT_EQ(namesIn(dir / "Split Files from six"), (std::vector<std::string>{"six_001.txt"}));
    EXPECT_EQ(get(dir / "Split Files from six" / "six_001.txt"), "1\n2\n3\n4\n5\n6");
}

TEST_F(DataToolFiles, OverwritingASplitFolderRemovesOnlyTheEarlierSplitFiles)
{
    put(dir / "job.txt", "1\n2\n3\n4\n5");
    Answers first{{false}};
    EXPECT_EQ(splitFile(dir / "job.txt", {1, false}, first.question()), "job.txt split into 5 files.");
    const fs::path folder = dir / "Split Files from job";
    put(folder / "notes.txt", "mine");
    put(folder / "job.pdf", "mine too");
    fs::create_directory(folder / "job_sub.txt");

    Answers stop{{false, false}};
    EXPECT_EQ(splitFile(dir / "job.txt", {2, false}, stop.question()), "");
    EXPECT_EQ(namesIn(folder).size(), 8u); // "No" leaves the folder as it was

    Answers go{{false, true}};
    EXPECT_EQ(splitFile(dir / "job.txt", {2, false}, go.question()), "job.txt split into 3 files.");
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"job.pdf", "job_001.txt", "job_002.txt", "job_003.txt",
                                                          "job_sub.txt", "notes.txt"}));
    put(dir / "empty.txt", "");
    fs::create_directory(dir / "Split Files from empty");
    put(dir / "Split Files from empty" / "empty_001.txt", "old");
    Answers none{{true, true}};
    EXPECT_EQ(splitFile(dir / "empty.txt", {3, false}, none.question()), "empty.txt split into 0 files.");
    EXPECT_TRUE(namesIn(dir / "Split Files from empty").empty());
}

TEST_F(DataToolFiles, StartNumbersNameTheFilesAndBadOnesStopTheSplitBeforeItWrites)
{
    put(dir / "run.txt", "no\tx\n1001\ta\n1002\tb\n1501\tc\n1502\td\n2001\te");
    Answers a{{true}};
    EXPECT_EQ(splitFile(dir / "run.txt", {2, true}, a.question()), "run.txt split into 3 files.");
    EXPECT_EQ(namesIn(dir / "Split Files from run"),
              (std::vector<std::string>{"run_1001.txt", "run_1501.txt", "run_2001.txt"}));
    EXPECT_EQ(get(dir / "Split Files from run" / "run_2001.txt"), "no\tx\n2001\te");

    const struct
    {
        std::string records;
        std::string message;
    } cases[] = {
        {"head\n1\n../x\tb", "Line 3 : \"../x\" holds \"/\" and cannot name a split file. Nothing was written."},
        {"head\n1\nC:\\x", "Line 3 : \"C:\\x\" holds \"\\\" and cannot name a split file. Nothing was written."},
        {"head\n1\n\tb", "Line 3 : the first field is empty and cannot name a split file. Nothing was written."},
        {"head\n7\tA\n7\tB", "Line 3 : \"7\" already names an earlier split file. Nothing was written."},
    };
    for (const auto& c : cases) {
        put(dir / "bad.txt", c.records);
        Answers h{{true, true}};
        EXPECT_EQ(splitFile(dir / "bad.txt", {1, true}, h.question()), c.message);
        EXPECT_EQ(h.asked.size(), 1u); // no folder question
        EXPECT_FALSE(fs::exists(dir / "Split Files from bad"));
    }
    EXPECT_FALSE(fs::exists(dir / "x"));
}
