// Output groups of a job: which album pages go into which output file.
#include "RunFixture.h"
#include "albums/run/OutputGroups.h"

#include <gtest/gtest.h>

using albums::GroupRule;
using albums::outputGroups;

TEST(OutputGroups, PagesGoToTheGroupOfTheirSubstrateOrLamination)
{
    const QStringList five = {"1", "2", "3", "4", "5"};
    GroupRule bySubstrate;
    bySubstrate.bySubstrate = true;
    bySubstrate.substrateRows = 2;
    bySubstrate.paper = {"A", "B"};
    GroupRule byLamination;
    byLamination.byLamination = true;
    byLamination.laminationRows = 3;
    byLamination.lamination = {"Gloss", "Matt", "Silk"};
    GroupRule shortened = bySubstrate; // a third substrate named, only two rows
    shortened.paper = {"A", "B", "C"};

    const struct
    {
        const char* what;
        GroupRule rule;
        QStringList pages, substrates, laminations, groups;
    } cases[] = {
        {"neither box: one group of every page", GroupRule{}, five, {"A", "B", "A", "B", "A"}, {}, {"1 2 3 4 5 "}},
        {"by substrate: A then B", bySubstrate, {"1", "2", "3"}, {"B", "A", "B"}, {}, {"2 ", "1 3 "}},
        {"an empty or unknown substrate joins the first group", bySubstrate, {"1", "2", "3"}, {"", "B", "Z"}, {},
         {"1 3 ", "2 "}},
        {"a substrate beyond the groups joins the first group", shortened, {"1", "2", "3"}, {"C", "B", "A"}, {},
         {"1 3 ", "2 "}},
        {"by lamination", byLamination, {"1", "2", "3", "4"}, {}, {"Silk", "Gloss", "Silk", "x"},
         {"2 4 ", "", "1 3 "}},
        {"no pages: one empty group", GroupRule{}, {}, {}, {}, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(outputGroups(c.rule, c.pages, c.substrates, c.laminations), c.groups);
    }
}
