// The order of album pages on the sheet sides.
#include "SheetFixture.h"
#include "albums/sheet/SheetOrder.h"

#include <gtest/gtest.h>

namespace {

QStringList pages(int n)
{
    QStringList p;
    for (int i = 1; i <= n; ++i)
        p << QString::number(i);
    return p;
}

// "[1 2] [3 4]" for the sides.
QString sides(const albums::SheetOrder& o)
{
    QStringList s;
    for (const QStringList& side : o.sides)
        s << "[" + side.join(' ') + "]";
    return s.join(' ');
}

} // namespace

TEST(SheetOrder, WorkedExamples)
{
    using albums::OrderOptions;
    const struct
    {
        int n, rows, columns;
        bool duplex, repeat, combine, cutStack;
        const char* expected;
    } cases[] = {
        {5, 2, 2, false, false, true, false, "[1 2 3 4] [5 0 0 0]"},
        {5, 2, 2, true, false, true, false, "[1 3 5 0] [4 2 0 0]"},
        {8, 1, 2, false, false, true, true, "[1 5] [2 6] [3 7] [4 8]"},
        {8, 1, 2, true, false, true, true, "[1 5] [6 2] [3 7] [8 4]"},
        {8, 2, 2, true, false, true, false, "[1 3 5 7] [4 2 8 6]"},
        {4, 1, 2, true, false, true, false, "[1 3] [4 2]"},
        // 2 rows x 1 column, pages 1 to 10
        {10, 2, 1, false, false, true, false, "[1 2] [3 4] [5 6] [7 8] [9 10]"},
        {10, 2, 1, false, false, true, true, "[1 6] [2 7] [3 8] [4 9] [5 10]"},
        {10, 2, 1, true, false, true, false, "[1 3] [2 4] [5 7] [6 8] [9 0] [10 0]"},
        {10, 2, 1, true, false, true, true, "[1 7] [2 8] [3 9] [4 10] [5 0] [6 0]"},
        {10, 2, 1, true, true, true, false, "[1 3] [2 4] [5 7] [6 8] [9 1] [10 2]"},
        {9, 2, 1, false, false, true, false, "[1 2] [3 4] [5 6] [7 8] [9 0]"},
        {3, 1, 1, true, false, true, false, "[1] [2] [3] [0]"},
        {0, 2, 2, true, false, true, false, ""},
        {4, 0, 2, false, false, true, false, ""},
    };
    for (const auto& c : cases) {
        OrderOptions o;
        o.rows = c.rows;
        o.columns = c.columns;
        o.duplex = c.duplex;
        o.repeat = c.repeat;
        o.combine = c.combine;
        o.cutStack = c.cutStack;
        EXPECT_EQ(sides(albums::sheetOrder(pages(c.n), o)), c.expected)
            << c.n << " pages " << c.rows << "x" << c.columns << " duplex " << c.duplex << " repeat " << c.repeat
            << " cut " << c.cutStack;
    }
    albums::OrderOptions o;
    o.rows = o.columns = 2;
    o.duplex = true;
    EXPECT_EQ(albums::sheetOrder(pages(5), o).pdfPages, QStringList({"1", "2", "3", "4", "5", "0", "0", "0"}));
}

TEST(SheetOrder, RepeatPagesWritesEveryPage)
{
    albums::OrderOptions o;
    o.rows = 2;
    o.columns = 2;
    o.repeat = true;
    // Combine Images, one-sided: every page over a whole side; none is dropped.
    o.combine = true;
    EXPECT_EQ(sides(albums::sheetOrder(pages(6), o)),
              "[1 1 1 1] [2 2 2 2] [3 3 3 3] [4 4 4 4] [5 5 5 5] [6 6 6 6]");
    // Without it, one side (one file) per page, double-sided or not.
    o.combine = false;
    o.duplex = true;
    EXPECT_EQ(sides(albums::sheetOrder(QStringList{"7", "9"}, o)), "[7 7 7 7] [9 9 9 9]");
    // Double-sided with Combine Images: the last sheet takes pages from the start.
    o.combine = true;
    EXPECT_EQ(sides(albums::sheetOrder(pages(3), o)), "[1 3 2 1] [1 2 2 3]");
    // Cut and stack of the repeated list.
    o.duplex = false;
    o.rows = 2;
    o.columns = 1;
    o.cutStack = true;
    EXPECT_EQ(sides(albums::sheetOrder(pages(3), o)), "[1 2] [1 3] [2 3]");
}
