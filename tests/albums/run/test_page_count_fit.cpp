// Fitting the album to a number of sheets: the grid, the scale it was found
// at, the trim, the description and binding allowances, and searches that
// could never end.
#include "RunFixture.h"
#include "albums/run/PageCountFit.h"
#include "app/Numbers.h"

#include <gtest/gtest.h>

using albums::FitGrid;
using albums::FitInput;

namespace {

// Millimetres: sheet 1000 x 700, album 200 x 300, usable 974.6 x 674.6.
FitInput base(qint64 pages, double sheets)
{
    FitInput in;
    in.sheets = sheets;
    in.albWd = 200;
    in.albHt = 300;
    in.shWd = 1000;
    in.shHt = 700;
    in.inch = 25.4;
    in.descLoc = "At Bottom";
    in.totalPages = pages;
    return in;
}

std::string grid(const FitGrid& g)
{
    return std::to_string(g.rows) + " x " + std::to_string(g.cols) + " at "
        + num::format(g.scale, "0.00").toStdString();
}

} // namespace

TEST(AlbumPageCountFit, TheGridIsAppliedAtTheScaleItWasFoundAt)
{
    FitInput duplex = base(12, 1);
    duplex.duplex = true;
    FitInput oneSide = duplex;
    oneSide.oneSide = true;
    FitInput bound = base(40, 2);
    bound.descLoc = "In Binding Margin";
    bound.descMargin = 10;
    bound.bindMargin = 5;
    FitInput ver = base(40, 2);
    ver.hor = false;
    ver.bindMargin = 20;
    ver.descMargin = 10;
    FitInput noStep = base(40, 2);
    noStep.albWd = 0;
    const struct { const char* what; FitInput in; const char* grid; } cases[] = {
        {"40 pages in 2 sheets", base(40, 2), "3 x 7 at 0.69"},
        {"duplex: 12 pages on both sides of 1 sheet", duplex, "2 x 4 at 1.00"},
        {"one side only: 12 pages in 1 sheet", oneSide, "2 x 6 at 0.81"},
        {"a target of 1: no search", base(8, 8), "1 x 1 at 1.00"},
        {"no pages", base(0, 3), "1 x 1 at 1.00"},
        {"in the binding margin: cells 210 wide", bound, "3 x 7 at 0.66"},
        {"Ver: binding down, description per column", ver, "3 x 7 at 0.64"},
        {"a step of 0 across ends the search", noStep, "1 x 1 at 1.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(grid(albums::fitGrid(c.in)), c.grid);
    }
}

TEST(AlbumPageCountFit, TheSearchStopsAtTheFloor)
{
    FitInput tiny = base(100000, 1);
    const FitGrid g = albums::fitGrid(tiny);
    EXPECT_NEAR(g.scale, 0.02, 1e-9) << "the last scale searched";
    EXPECT_GT(g.rows * g.cols, 1);
}

TEST(AlbumPageCountFit, TheSmallerCountIsTrimmedWhileTheRestHoldsMore)
{
    const struct { int rows, cols; double target; const char* grid; } cases[] = {
        {2, 6, 5, "1 x 6 at 1.00"}, {2, 6, 6, "2 x 6 at 1.00"}, {3, 3, 5, "2 x 3 at 1.00"},
        {6, 2, 5, "6 x 1 at 1.00"}, {1, 1, 0, "1 x 1 at 1.00"},
    };
    for (const auto& c : cases) {
        FitGrid g{c.rows, c.cols, 1.0};
        albums::trimGrid(g, c.target);
        EXPECT_EQ(grid(g), c.grid) << c.rows << " x " << c.cols << " for " << c.target;
    }
}

TEST(AlbumPageCountFit, ListSizesFollowTheAlbumAndAnEmptySizeComesFromTheFirstRow)
{
    albums::AlbumRows rows;
    rows.append(albums::AlbumRow({"a", "400.00", "300.00", "300", "2"}));
    rows.append(albums::AlbumRow({"b", "200.00", "300.00", "300", "1"}));
    albums::AlbumRows hor = rows;
    albums::fitListSizes(hor, true, "136", "204.00");
    EXPECT_EQ(hor[0].at(1), "272.00");
    EXPECT_EQ(hor[0].at(2), "204.00");
    EXPECT_EQ(hor[1].at(1), "136.00");
    albums::AlbumRows ver = rows;
    albums::fitListSizes(ver, false, "136", "204");
    EXPECT_EQ(ver[0].at(1), "136");
    EXPECT_EQ(ver[0].at(2), "408.00");

    const auto fromHor = albums::albumSizeOfFirstRow(rows, true);
    ASSERT_TRUE(fromHor);
    EXPECT_EQ(fromHor->width, "200.00");
    EXPECT_EQ(fromHor->height, "300.00");
    const auto fromVer = albums::albumSizeOfFirstRow(rows, false);
    EXPECT_EQ(fromVer->width, "400.00");
    EXPECT_EQ(fromVer->height, "150.00");
    EXPECT_FALSE(albums::albumSizeOfFirstRow(albums::AlbumRows{}, true));
}
