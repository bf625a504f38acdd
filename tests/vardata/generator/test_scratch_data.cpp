// Scratch-card data from a sets file: sets of shuffled card values, the
// sets file's rules and refusals, and the whole exchange behind the button.
#include "GeneratorFiles.h"
#include "ScriptedDialogs.h"
#include "app/App.h"
#include "vardata/generator/Generators.h"
#include "vardata/generator/ScratchData.h"

#include <algorithm>
#include <numeric>

namespace {

QStringList linesOf(const QByteArray& bytes)
{
    QStringList l = QString::fromUtf8(bytes).split('\n');
    EXPECT_EQ(l.takeLast(), "") << "the last line ends with a line end";
    return l;
}

} // namespace

TEST(ScratchData, TheSampleGivesShuffledSetsOfSixty)
{
    Folder folder;
    const QString sets = folder.put("sets.txt", "Sets\t5\nONE\t10\nTWO\t20\nTHREE\t30\n");
    Randomizer rnd;
    rnd.seed(3);
    const generator::ScratchSets s = generator::readScratchSets(sets);
    ASSERT_TRUE(s.refusal.isEmpty());
    EXPECT_EQ(s.sets, 5);
    EXPECT_EQ(s.setSize, 60);
    const generator::ScratchResult r = generator::writeScratchData(s, folder.file("data.txt"), rnd);
    EXPECT_EQ(r.message, "Data file data.txt created.");
    const QStringList lines = linesOf(folder.read("data.txt"));
    ASSERT_EQ(lines.size(), 300);
    QList<QStringList> blocks;
    for (int b = 0; b < 5; ++b) {
        const QStringList block = lines.mid(b * 60, 60);
        EXPECT_EQ(block.count("ONE"), 10);
        EXPECT_EQ(block.count("TWO"), 20);
        EXPECT_EQ(block.count("THREE"), 30);
        blocks << block;
    }
    EXPECT_NE(blocks[0], blocks[1]) << "each set drawn anew";
}

// Each set sorts the pool as the previous set left it by keys drawn in that
// order: the same draws replayed here give the same sets.
TEST(ScratchData, ThePoolKeepsItsOrderFromSetToSet)
{
    Folder folder;
    const QString sets = folder.put("sets.txt", "SETS\t3\r\nA\t2\r\nB\t1\r\nC\t3");
    Randomizer rnd, replay;
    rnd.seed(99);
    replay.seed(99);
    generator::writeScratchData(generator::readScratchSets(sets), folder.file("data.txt"), rnd);

    QStringList pool{"A", "A", "B", "C", "C", "C"}, expected;
    for (int set = 0; set < 3; ++set) {
        std::vector<double> keys;
        for (qsizetype i = 0; i < pool.size(); ++i)
            keys.push_back(replay.Number());
        std::vector<int> order(pool.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
        QStringList next;
        for (int i : order)
            next << pool[i];
        pool = next;
        expected += pool;
    }
    EXPECT_EQ(linesOf(folder.read("data.txt")), expected);
}

TEST(ScratchData, CountsAndSetsAsTheFileWritesThem)
{
    const struct { const char* what; QByteArray file; qint64 sets, setSize; QStringList perSet; } cases[] = {
        {"fractions of counts", "Sets\t1\nA\t2.5\nB\t3.7\n", 1, 5, {"A", "A", "B", "B", "B"}},
        {"a fraction of sets", "Sets\t2.9\nA\t1\n", 2, 1, {"A"}},
        {"a negative count lowers the set size", "Sets\t1\nA\t10\nB\t-5\n", 1, 5, {"A", "A", "A", "A", "A"}},
        {"an empty value", "Sets\t1\n\t2\nB\t1\n", 1, 3, {"", "", "B"}},
        {"the same value on two lines", "Sets\t1\nA\t1\nA\t2\n", 1, 3, {"A", "A", "A"}},
        {"only the first line", "sets\t4", 4, 0, {}},
        {"lines that add nothing", "Sets\t2\n\nA\nB\t0.5\n", 2, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        const generator::ScratchSets s = generator::readScratchSets(folder.put("sets.txt", c.file));
        ASSERT_TRUE(s.refusal.isEmpty()) << s.refusal.toStdString();
        EXPECT_EQ(s.sets, c.sets);
        EXPECT_EQ(s.setSize, c.setSize);
        Randomizer rnd;
        generator::writeScratchData(s, folder.file("data.txt"), rnd);
        const QByteArray bytes = folder.read("data.txt");
        if (c.setSize == 0) {
            EXPECT_EQ(bytes, "");
            continue;
        }
        const QStringList lines = linesOf(bytes);
        ASSERT_EQ(lines.size(), c.sets * c.setSize);
        QStringList first = lines.mid(0, c.setSize), want = c.perSet;
        first.sort();
        want.sort();
        EXPECT_EQ(first, want);
    }
}

TEST(ScratchData, SetsFilesThatAreRefused)
{
    const struct { const char* what; QByteArray file; QString message; } cases[] = {
        {"a blank after Sets", "Sets \t5\nA\t1\n", "Invalid Scratch details."},
        {"another first word", "Cards\t5\n", "Invalid Scratch details."},
        {"an empty file", "", "Invalid Scratch details."},
        {"no TAB", "Sets\nA\t1\n", "Set count should be atleast 1"},
        {"half a set", "Sets\t0.5\n", "Set count should be atleast 1"},
        {"no number", "Sets\tfive\n", "Set count should be atleast 1"},
        {"negative", "Sets\t-2\n", "Set count should be atleast 1"},
        {"a pool beyond ten million cards", "Sets\t1\nA\t5000000\nB\t5000001\n",
         "Line 3 of the sets file makes more than 10000000 scratch cards."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        EXPECT_EQ(generator::readScratchSets(folder.put("sets.txt", c.file)).refusal, c.message);
    }
}

TEST(ScratchData, TheButtonShowsTheSampleAndAsksForBothFiles)
{
    Folder folder;
    const QString sets = folder.put("sets.txt", "Sets\t2\nX\t3\n");
    Randomizer rnd;
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Sample Scratch Data File\r\rSets \t5\rONE\t10\rTWO\t20\rTHREE\t30")
            .expectOpenFiles({sets})
            .expectSaveFile(folder.file("cards.txt"))
            .expectMessage("Data file cards.txt created.");
        generator::generate_scratch(rnd);
    }
    EXPECT_EQ(folder.read("cards.txt"), "X\nX\nX\nX\nX\nX\n");
    {
        // A refused sets file asks for no output.
        ScriptedDialogs dialogs;
        dialogs.expectMessage().expectOpenFiles({folder.put("bad.txt", "Set\t2\n")})
            .expectMessage("Invalid Scratch details.");
        generator::generate_scratch(rnd);
    }
    {
        // The sets file is never written over.
        ScriptedDialogs dialogs;
        dialogs.expectMessage().expectOpenFiles({sets}).expectSaveFile(sets)
            .expectMessage("The sets file sets.txt cannot take the scratch data.");
        generator::generate_scratch(rnd);
    }
    EXPECT_EQ(folder.read("sets.txt"), "Sets\t2\nX\t3\n");
    {
        // Cancelling either dialog ends quietly.
        ScriptedDialogs dialogs;
        dialogs.expectMessage().expectOpenFiles({}).expectMessage().expectOpenFiles({sets}).expectSaveFile({});
        generator::generate_scratch(rnd);
        generator::generate_scratch(rnd);
    }
    EXPECT_EQ(folder.names(), (QStringList{"bad.txt", "cards.txt", "sets.txt"}));
}
