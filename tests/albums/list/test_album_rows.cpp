// Editing the album list: removing, moving (rows move with their styles),
// blank rows, the Split column, the name sort that leaves blank and default
// rows in place, the spread guess and `files`.
#include "ListFixture.h"
#include "albums/list/AlbumRows.h"

using namespace albums;

namespace {

AlbumRows abc()
{
    AlbumRows rows;
    for (const char* n : {"A", "B", "C"})
        rows.append(listfix::row(n, "100.00", "150.00"));
    return rows;
}

} // namespace

TEST(AlbumRows, RemoveAndMoveFollowTheCurrentRow)
{
    AlbumRows rows = abc();
    qint64 crow = 1;
    EXPECT_TRUE(rows.remove(crow));
    EXPECT_EQ(listfix::column(rows, kName), (QStringList{"A", "C"}));
    EXPECT_TRUE(rows.remove(crow)) << "C followed into its place";
    EXPECT_EQ(listfix::column(rows, kName), QStringList{"A"});
    EXPECT_FALSE(rows.remove(crow)) << "crow now lies past the end";
    EXPECT_FALSE(rows.moveUp(crow));
    EXPECT_FALSE(rows.moveDown(crow));
    EXPECT_EQ(rows.count(), 1);
    qint64 below = -1;
    EXPECT_FALSE(rows.remove(below));

    rows = abc();
    rows[2].bold = true;
    rows[1].italic = true;
    crow = 2;
    EXPECT_TRUE(rows.moveUp(crow));
    EXPECT_EQ(crow, 1);
    EXPECT_EQ(listfix::column(rows, kName), (QStringList{"A", "C", "B"}));
    EXPECT_TRUE(rows[1].bold) << "the warning mark moves with its row";
    EXPECT_FALSE(rows[2].bold);
    EXPECT_TRUE(rows[2].italic);
    EXPECT_EQ(rows[1].at(kPath), "/img/C");
    crow = 0;
    EXPECT_FALSE(rows.moveUp(crow));
    crow = 2;
    EXPECT_FALSE(rows.moveDown(crow));
    crow = 1;
    EXPECT_TRUE(rows.moveDown(crow));
    EXPECT_EQ(crow, 2);
    EXPECT_EQ(listfix::column(rows, kName), (QStringList{"A", "B", "C"}));
}

TEST(AlbumRows, BlankRowsGoInFrontOfTheCurrentRowOrAtTheEnd)
{
    const auto blanks = [](const AlbumRows& r) {
        QString s;
        for (const AlbumRow& row : r.rows())
            s += row.isBlank() ? '_' : row.at(kName)[0];
        return s;
    };
    AlbumRows empty;
    EXPECT_EQ(empty.insertBlank(0, false, 0, 0), 0);
    EXPECT_EQ(listfix::cells(empty[0]), (QStringList{"", "0.00", "0.00", "72", "1", "", "0.00", "0.00", "72", "", ""}));
    const struct
    {
        qint64 crow;
        bool atEnd;
        int row;
        QString order;
    } cases[] = {
        {1, false, 1, "A_BC"}, {0, true, 3, "ABC_"}, {3, false, 3, "ABC_"}, {7, false, 3, "ABC_"}, {-1, false, -1, "ABC"},
    };
    for (const auto& c : cases) {
        AlbumRows rows = abc();
        EXPECT_EQ(rows.insertBlank(c.crow, c.atEnd, 200, 300), c.row) << c.crow;
        EXPECT_EQ(blanks(rows), c.order) << c.crow;
        if (c.row >= 0) {
            EXPECT_EQ(rows[c.row].at(kWidth), "200.00");
            EXPECT_EQ(rows[c.row].at(kHeight0), "300.00");
        }
    }
}

TEST(AlbumRows, SplitSortGuessAndFiles)
{
    AlbumRows rows;
    AlbumRow front = listfix::row("zfront.jpg", "100.00", "100.00");
    front.set(kMark, "Defaultf");
    front.italic = true;
    rows.append(front);
    rows.append(listfix::row("c.jpg", "100.00", "100.00"));
    rows.append(listfix::row("", "100.00", "100.00", "72")); // the transparent sheet
    rows.append(listfix::row("B.jpg", "200.00", "100.00"));
    rows.append(listfix::row("a.jpg", "100.00", "100.00"));
    rows[3].bold = true;
    AlbumRow back = listfix::row("aback.jpg", "100.00", "100.00");
    back.set(kMark, "Defaultb");
    rows.append(back);

    rows.setSplit(true);
    EXPECT_EQ(listfix::column(rows, kSplit), (QStringList{"2", "2", "1", "2", "2", "2"})) << "a blank row keeps 1";
    rows.setSplit(false);
    EXPECT_EQ(listfix::column(rows, kSplit), (QStringList{"1", "1", "1", "1", "1", "1"}));

    const QList<int> moved = rows.sortImageRows();
    EXPECT_EQ(listfix::column(rows, kName), (QStringList{"zfront.jpg", "a.jpg", "", "B.jpg", "c.jpg", "aback.jpg"}));
    EXPECT_EQ(moved, (QList<int>{0, 4, 2, 3, 1, 5}));
    EXPECT_TRUE(rows[3].bold) << "sorted rows keep their styles";
    EXPECT_TRUE(rows[0].italic);

    EXPECT_EQ(rows.files(), (QStringList{"/img/zfront.jpg", "/img/a.jpg", "", "/img/B.jpg", "/img/c.jpg",
                                        "/img/aback.jpg"}));
    rows[2].set(kPath, "/img/stale.jpg");
    EXPECT_EQ(rows.files()[2], "") << "a row without a name has no file";

    const struct
    {
        QString w0, h0, w1, h1;
        std::optional<int> guess;
    } guesses[] = {
        {"100.00", "150.00", "200.00", "150.00", 0},
        {"100.00", "100.00", "150.00", "200.00", 1},
        {"100.00", "100.00", "200.00", "200.00", 0},
        {"100.00", "100.00", "200.01", "150.00", std::nullopt},
    };
    for (const auto& g : guesses) {
        AlbumRows two;
        two.append(listfix::row("a", g.w0, g.h0));
        EXPECT_EQ(two.guessSpread(), std::nullopt) << "one row";
        two.append(listfix::row("b", g.w1, g.h1));
        EXPECT_EQ(two.guessSpread(), g.guess) << g.w1.toStdString();
    }
}

// Return after typing Width, Height or Res: the other two from the originals
// 100.00 x 150.00 at 300; a value that would divide by zero changes nothing.
TEST(AlbumRows, TypedSizesRecomputeTheOtherTwoFromTheOriginals)
{
    const struct
    {
        int column;
        QString typed;
        bool done;
        QString width, height, res;
    } cases[] = {
        {kWidth, "50", true, "50", "75.00", "600"},
        {kWidth, "70", true, "70", "104.90", "429"}, // from the whole 429, not 428.57
        {kWidth, "100.00", true, "100.00", "150.00", "300"},
        {kHeight, "120", true, "80.00", "120", "375"},
        {kRes, "150", true, "200.00", "300.00", "150"},
        {kRes, "150.5", true, "199.34", "299.00", "150.5"},
        {kWidth, "0", false, "0", "99.00", "1"},
        {kWidth, "", false, "", "99.00", "1"},
        {kHeight, "abc", false, "99.00", "abc", "1"},
        {kRes, "-5", false, "99.00", "99.00", "-5"},
        {kWidth, "99999999", false, "99999999", "99.00", "1"}, // Res would come out as 0
    };
    for (const auto& c : cases) {
        AlbumRows rows;
        AlbumRow r({"a.jpg", "99.00", "99.00", "1", "1", "", "100.00", "150.00", "300", "/a.jpg", ""});
        r.set(c.column, c.typed);
        rows.append(r);
        const bool done = c.column == kWidth    ? rows.recomputeFromWidth(0)
                          : c.column == kHeight ? rows.recomputeFromHeight(0)
                                                : rows.recomputeFromRes(0);
        EXPECT_EQ(done, c.done) << c.typed.toStdString();
        EXPECT_EQ(rows[0].at(kWidth), c.width) << c.typed.toStdString();
        EXPECT_EQ(rows[0].at(kHeight), c.height) << c.typed.toStdString();
        EXPECT_EQ(rows[0].at(kRes), c.res) << c.typed.toStdString();
        EXPECT_EQ(rows[0].at(kWidth0), "100.00");
    }
}

TEST(AlbumRows, DefaultMarksAndSizesReset)
{
    AlbumRows rows;
    rows.append(AlbumRow({"a.jpg", "200.00", "133.33", "150", "1", "1", "100.00", "66.67", "300", "/a.jpg", ""}));
    rows.markDefault(0, "Defaultf");
    EXPECT_EQ(rows[0].at(kMark), "Defaultf");
    EXPECT_TRUE(rows[0].italic);
    rows.markDefault(0, "Defaultb");
    EXPECT_EQ(rows[0].at(kMark), "Defaultb");
    EXPECT_TRUE(rows[0].italic);
    rows.markDefault(0, "");
    EXPECT_EQ(rows[0].at(kMark), "");
    EXPECT_FALSE(rows[0].italic);
    EXPECT_EQ(rows[0].at(kWidth), "200.00") << "clearing the mark keeps the sizes";
    rows.resetSizes(0);
    EXPECT_EQ(listfix::cells(rows[0]),
              (QStringList{"a.jpg", "100.00", "66.67", "300", "1", "1", "100.00", "66.67", "300", "/a.jpg", ""}));
    rows.resetSizes(3); // outside: nothing
    rows.markDefault(-1, "Defaultf");
    EXPECT_EQ(rows.count(), 1);
}
