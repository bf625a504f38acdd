// Totals and counts over the snapshot's records, with the cache that keeps
// each call's result for the run.
#include "TextContext.h"

#include <gtest/gtest.h>

using namespace vardata;

namespace {

RunSettings cities()
{
    return vdtest::records({"City", "Qty", "Note"},
                           {"Paris\t10\ta", "Rome\t9\tb", "paris\t2.5kg", "\t0\tc", "PARIS\tx"});
}

} // namespace

TEST(Totals, SumsAndCountsByColumn)
{
    vdtest::expectEvaluated({
        {"@@total{Qty~~}", "21.5"},
        {"@@total{qty~2~3}", "11.5"},
        {"@@total{Qty~4~99}", "0"},
        {"@@total{Qty~9~}", "0"},
        {"@@total{Qty~-3~1}", "10"},
        {"@@total{ Qty~~}", "0"},
        {"@@count{City~=~paris}", "3"},
        {"@@count{City~<>~paris}", "2"},
        {"@@count{Qty~>~9}", "1"},     // "10" comes before "9" as text, "x" after it
        {"@@count_val{Qty~>~9}", "1"},
        {"@@count_val{Qty~>=~9}", "2"},
        {"@@count_val{Qty~<~1}", "2"}, // empty and "x" read as 0
        {"@@count_val{Qty~=~abc}", "2"},
        {"@@count{City~=>~a}", "0"},
        {"@@count{City~ = ~Paris}", "0"},
        {"@@count{City~~Paris}", "0"},
        {"@@count{Nope~=~}", "5"},
        {"@@count_val{Nope~=~0}", "5"},
        {"@@count_all{City~~=~}", "Paris=3|Rome=1|=1"},
        {"@@count_all{City~<~:~>}", "<Paris:3>|<Rome:1>|<:1>"},
        {"@@count_all{Nope~~=~}", "=5"},
    }, cities());

    // The Part's example.
    vdtest::expectEvaluated({{"@@count_all{City~~=~}", "Paris=2|Rome=1|=1"}},
                            vdtest::records({"City"}, {"Paris", "Rome", "paris", ""}));
}

TEST(Totals, NoRecordsGiveZeroOrNothing)
{
    vdtest::expectEvaluated({{"@@total{Qty~~}", "0"},
                             {"@@count{City~=~}", "0"},
                             {"@@count_val{City~=~0}", "0"},
                             {"a@@count_all{City~~=~}b", "ab"}},
                            vdtest::records({}, {}));
}

TEST(Totals, ResultsAreCachedPerRunByCallText)
{
    PlainContext c(cities());
    EXPECT_EQ(call_function("@@total{Qty~~}", c), "21.5");
    EXPECT_EQ(c.cache.size(), 1);
    // The cache answers the same call text again; another text is computed.
    c.cache[c.cache.keys().first()] = "cached";
    EXPECT_EQ(call_function("@@total{Qty~~}", c), "cached");
    EXPECT_EQ(call_function("@@total{Qty~1~1}", c), "10");
    EXPECT_EQ(call_function("@@count{Qty~~}", c), "0");
    EXPECT_EQ(c.cache.size(), 3);
}
