// The checks before an album job: the run button's refusals in their order,
// the warnings question and the duplex page count.
#include "RunFixture.h"
#include "albums/run/JobChecks.h"

#include <gtest/gtest.h>

using albums::RunCheck;

namespace {

RunCheck passing()
{
    RunCheck c;
    c.imageRows = 4;
    c.emptyListMessage = "Please select IMAGES to convert";
    c.paper = {"Gloss", "Transparent"};
    c.firstSplit = "1";
    return c;
}

} // namespace

TEST(AlbumRunChecks, TheFirstFailingCheckSpeaks)
{
    const auto with = [](auto change) {
        RunCheck c = passing();
        change(c);
        return c;
    };
    const struct { const char* what; RunCheck check; const char* message; } cases[] = {
        {"all pass", passing(), ""},
        {"no images", with([](RunCheck& c) { c.imageRows = 0; c.trans = true; }), "Please select IMAGES to convert"},
        {"the substrate comes before the split", with([](RunCheck& c) {
             c.trans = true;
             c.paper = {"Gloss", "transparent"};
             c.firstSplit = "2";
         }), "Transparent substrate missing."},
        {"a split transparent sheet", with([](RunCheck& c) { c.trans = true; c.firstSplit = "2"; }),
         "Transparent Sheet must be of single page width."},
        {"sides differ", with([](RunCheck& c) {
             c.duplex = c.bySubstrate = true;
             c.pageSubstrates = {"A", "A", "B", "C"};
         }), "Two sides have different substrates."},
        {"an odd row left over is not compared", with([](RunCheck& c) {
             c.duplex = c.bySubstrate = true;
             c.pageSubstrates = {"A", "A", "B", "B", "C"};
         }), ""},
        {"pairs after the transparent sheet", with([](RunCheck& c) {
             c.duplex = c.bySubstrate = c.trans = true;
             c.pageSubstrates = {"Transparent", "A", "A", "B", "B"};
         }), ""},
        {"without Save by substrate sides are not compared", with([](RunCheck& c) {
             c.duplex = true;
             c.pageSubstrates = {"A", "B"};
         }), ""},
        {"a sheet width alone", with([](RunCheck& c) { c.sheetWidth = "330"; }), "Invalid Sheet Size"},
        {"a sheet height alone", with([](RunCheck& c) { c.sheetHeight = "480"; }), "Invalid Sheet Size"},
        {"both sizes", with([](RunCheck& c) { c.sheetWidth = "330"; c.sheetHeight = "480"; }), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(albums::runRefusal(c.check), c.message);
    }
}

TEST(AlbumRunChecks, WarningsQuestion)
{
    EXPECT_EQ(albums::warningsQuestion(0), "");
    EXPECT_EQ(albums::warningsQuestion(1), "There is one warning. Proceed ?");
    EXPECT_EQ(albums::warningsQuestion(2), "There are 2 warnings. Proceed ?");
    EXPECT_EQ(albums::warningsQuestion(12), "There are 12 warnings. Proceed ?");
}

TEST(AlbumRunChecks, ABlankPageMakesTheDuplexCountEven)
{
    const struct { bool trans; const char* total; bool wanted; } cases[] = {
        {false, "7", true}, {false, "8", false}, {false, "0", false}, {false, "", false},
        {false, "7.9", true}, {true, "8", true}, {true, "7", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.total) + (c.trans ? " with the transparent sheet" : ""));
        EXPECT_EQ(albums::blankPageWanted(c.trans, c.total), c.wanted);
    }
}
