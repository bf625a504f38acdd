// The fit-and-warn pass: the split decision, the proportional fit and its
// resolution, the proportion and low-resolution warnings with their 20-row
// threshold, the first row to select, and album sizes of 0.
#include "ListFixture.h"
#include "albums/list/AlbumFit.h"

using namespace albums;

namespace {

FitOptions page(double w, double h, bool hor = true, bool split = false, double minRes = 0)
{
    FitOptions o;
    o.corWd = o.albWd = w;
    o.corHt = o.albHt = h;
    o.corWd2 = hor && split ? 2 * w : w;
    o.corHt2 = !hor && split ? 2 * h : h;
    o.hor = hor;
    o.split = split;
    o.minRes = minRes;
    return o;
}

} // namespace

TEST(AlbumFit, EachRowFittedToItsPageOrSpread)
{
    const struct
    {
        const char* what;
        FitOptions options;
        AlbumRow row;
        QString width, height, res, split;
        bool flagged;
    } cases[] = {
        // A 200 x 150 page, one page per row.
        {"larger, same shape", page(200, 150), listfix::row("a", "400.00", "300.00"), "200.00", "150.00", "600", "1", false},
        {"smaller, same shape", page(200, 150), listfix::row("a", "100.00", "75.00"), "200.00", "150.00", "150", "1", false},
        {"square", page(200, 150), listfix::row("a", "100.00", "100.00"), "150.00", "150.00", "200", "1", true},
        {"upright", page(200, 150), listfix::row("a", "200.00", "300.00"), "100.00", "150.00", "600", "1", true},
        {"full width, low", page(200, 150), listfix::row("a", "200.00", "100.00"), "200.00", "100.00", "300", "1", true},
        {"agrees to two decimals", page(200, 150), listfix::row("a", "2000.00", "1500.02"), "200.00", "150.00", "3000",
         "1", false},
        {"199.99 wide", page(200, 150), listfix::row("a", "1000.00", "750.02"), "199.99", "150.00", "1500", "1", true},
        {"equal to the target keeps its Res", page(200, 150), listfix::row("a", "200", "150", "123", "2"), "200", "150",
         "123", "1", false},
        // A 200 x 200 page, spreads side by side.
        {"spread", page(200, 200, true, true), listfix::row("a", "400.00", "200.00"), "400.00", "200.00", "300", "2",
         false},
        {"wide spread", page(200, 200, true, true), listfix::row("a", "300.00", "100.00"), "400.00", "133.33", "225",
         "2", true},
        {"wide, not split", page(200, 200, true, false), listfix::row("a", "300.00", "100.00"), "200.00", "66.67", "450",
         "1", true},
        {"quotient exactly 1.5", page(200, 200, true, true), listfix::row("a", "300.00", "200.00"), "300.00", "200.00",
         "300", "2", true},
        {"quotient below 1.5", page(200, 200, true, true), listfix::row("a", "299.99", "200.00"), "200.00", "133.34",
         "450", "1", true},
        {"stacked spread", page(200, 200, false, true), listfix::row("a", "100.00", "300.00"), "133.33", "400.00", "225",
         "2", true},
        // A 200 x 300 page.
        {"side by side", page(200, 300, true, true), listfix::row("a", "800.00", "500.00"), "400.00", "250.00", "600",
         "2", true},
        {"one page", page(200, 300, true, true), listfix::row("a", "400.00", "600.00"), "200.00", "300.00", "600", "1",
         false},
        {"height tried first", page(200, 300), listfix::row("a", "200.00", "250.00"), "200.00", "250.00", "300", "1",
         true},
        {"stacked, already the spread", page(200, 300, false, true), listfix::row("a", "200.00", "600.00"), "200.00",
         "600.00", "300", "2", false},
        // Sizes of 0 would divide by zero: the row stays as it is.
        {"album width 0", page(0, 150), listfix::row("a", "400.00", "300.00"), "400.00", "300.00", "300", "1", false},
        {"album sizes empty, split", page(0, 0, true, true), listfix::row("a", "400.00", "300.00"), "400.00", "300.00",
         "300", "2", false},
        {"a width that reads 0", page(200, 150), listfix::row("a", "abc", "300.00"), "abc", "300.00", "300", "1", false},
    };
    for (const auto& c : cases) {
        AlbumRows rows;
        rows.append(c.row);
        const FitReport r = fitAndWarn(rows, c.options);
        EXPECT_EQ(rows[0].at(kWidth), c.width) << c.what;
        EXPECT_EQ(rows[0].at(kHeight), c.height) << c.what;
        EXPECT_EQ(rows[0].at(kRes), c.res) << c.what;
        EXPECT_EQ(rows[0].at(kSplit), c.split) << c.what;
        EXPECT_EQ(rows[0].bold, c.flagged) << c.what;
        EXPECT_EQ(r.opf, c.flagged ? QStringList{"a"} : QStringList{}) << c.what;
        EXPECT_EQ(r.firstFlagged, c.flagged ? 0 : -1) << c.what;
        for (int col : {kWidth0, kHeight0, kRes0})
            EXPECT_EQ(rows[0].at(col), c.row.at(col)) << c.what << " never changes the originals";
    }
}

TEST(AlbumFit, WarningsAreCountedFromTwentyOn)
{
    const auto rowsOf = [](int n, const QString& w, const QString& res) {
        AlbumRows rows;
        for (int i = 0; i < n; ++i)
            rows.append(listfix::row(QString("p%1.jpg").arg(i), w, "150.00", res));
        return rows;
    };
    QStringList lines;
    for (int i = 0; i < 19; ++i)
        lines << QString("WARNING : p%1.jpg not in Proportion.").arg(i);
    AlbumRows nineteen = rowsOf(19, "100.00", "300");
    EXPECT_EQ(fitAndWarn(nineteen, page(200, 150)).messages,
              QStringList{lines.join('\r') + "\rSelect Fill Color option in Page Info"});
    AlbumRows twenty = rowsOf(20, "100.00", "300");
    const FitReport t = fitAndWarn(twenty, page(200, 150));
    EXPECT_EQ(t.messages, QStringList{"20 images not in Proportion.\rSelect Fill Color option in Page Info"});
    EXPECT_EQ(t.opf.size(), 20);

    AlbumRows low = rowsOf(2, "200.00", "150");
    low[1].set(kRes, "149");
    low[1].set(kRes0, "149");
    const FitReport l = fitAndWarn(low, page(200, 150, true, false, 150));
    EXPECT_EQ(l.messages, QStringList{"WARNING : p1.jpg has a Low Resolution of 149"});
    EXPECT_FALSE(low[0].bold);
    EXPECT_TRUE(low[1].bold);
    EXPECT_TRUE(l.opf.isEmpty()) << "low resolution is not a proportion problem";
    AlbumRows manyLow = rowsOf(20, "200.00", "100");
    EXPECT_EQ(fitAndWarn(manyLow, page(200, 150, true, false, 150)).messages,
              QStringList{"20 images have Low Resolution."});
}

TEST(AlbumFit, BothMessagesAndTheFirstRowFlagged)
{
    AlbumRows rows;
    for (int i = 0; i < 9; ++i)
        rows.append(listfix::row(i == 4 ? "" : "same.jpg", "200.00", "150.00"));
    rows[1].set(kRes, "100"); // low resolution only
    rows[3].set(kWidth, "100.00"); // out of proportion
    rows[7].set(kHeight, "100.00");
    rows[7].set(kRes0, "10"); // both
    rows[4].set(kRes0, "72");   // a blank row is never low
    const FitReport r = fitAndWarn(rows, page(200, 150, true, false, 150));
    EXPECT_EQ(r.firstFlagged, 3) << "the first row out of proportion comes first";
    EXPECT_EQ(r.opf, (QStringList{"same.jpg", "same.jpg"}));
    ASSERT_EQ(r.messages.size(), 2);
    EXPECT_EQ(r.messages[0], "WARNING : same.jpg not in Proportion.\rWARNING : same.jpg not in Proportion.\r"
                             "Select Fill Color option in Page Info");
    EXPECT_EQ(r.messages[1], "WARNING : same.jpg has a Low Resolution of 100\r"
                             "WARNING : same.jpg has a Low Resolution of 10");
    QList<bool> bold;
    for (const AlbumRow& row : rows.rows())
        bold << row.bold;
    EXPECT_EQ(bold, (QList<bool>{false, true, false, true, false, false, false, true, false}));

    AlbumRows onlyLow;
    onlyLow.append(listfix::row("a.jpg", "200.00", "150.00"));
    onlyLow.append(listfix::row("b.jpg", "200.00", "150.00", "20"));
    EXPECT_EQ(fitAndWarn(onlyLow, page(200, 150, true, false, 150)).firstFlagged, 1);
    EXPECT_TRUE(fitAndWarn(onlyLow, page(200, 150, true, false, 0)).messages.isEmpty());
}
