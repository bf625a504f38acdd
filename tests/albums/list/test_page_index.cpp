// Page numbering: the Pages column, the page index with its sides for the
// Duplex / Transparent Sheet / Even Start settings of both windows, Split
// cells that give no page, and the PAGE INFO rows with the values a user set
// kept across a recount.
#include "ListFixture.h"
#include "albums/list/PageIndex.h"
#include "albums/list/PageInfoRows.h"

using namespace albums;

namespace {

AlbumRows abBlank()
{
    AlbumRows rows;
    rows.append(listfix::row("A", "1", "1", "300", "2"));
    rows.append(listfix::row("B", "1", "1", "300", "1"));
    rows.append(listfix::row("", "1", "1", "72", "1"));
    return rows;
}

PageIndexOptions options(bool duplex, bool trans, bool evenStart, bool twin)
{
    PageIndexOptions o;
    o.duplex = duplex;
    o.trans = trans;
    o.evenStart = evenStart;
    o.twin = twin;
    return o;
}

} // namespace

TEST(PageIndex, RowsNumberedWithTheirSides)
{
    const struct
    {
        const char* what;
        PageIndexOptions options;
        QStringList pgo;
    } cases[] = {
        {"duplex", options(true, false, false, false), {"", "o", "e", "o", "e"}},
        {"duplex, transparent sheet", options(true, true, false, false), {"", "o", "o", "e", "o"}},
        {"not duplex", options(false, false, false, false), {"", "o", "o", "o", "o"}},
        {"not duplex, even start", options(false, false, true, false), {"", "o", "o", "o", "o"}},
        {"JPEG window, not duplex", options(false, false, false, true), {"", "o", "e", "o", "e"}},
        {"even start", options(true, false, true, false), {"", "e", "o", "e", "o"}},
    };
    for (const auto& c : cases) {
        AlbumRows rows = abBlank();
        const PageIndex index = numberPages(rows, c.options);
        EXPECT_EQ(listfix::column(rows, kPages), (QStringList{"1,2", "3", "4"})) << c.what;
        EXPECT_EQ(index.pgi, (QList<qint64>{-1, 0, 0, 1, 2})) << c.what;
        EXPECT_EQ(index.pgs, (QList<qint64>{-1, 1, 2, 1, 1})) << c.what;
        EXPECT_EQ(index.pgo, c.pgo) << c.what;
        EXPECT_EQ(index.total, 4) << c.what;
        EXPECT_EQ(pageTotal(rows), 4) << c.what;
        // Numbering again gives the same.
        const PageIndex again = numberPages(rows, c.options);
        EXPECT_EQ(again.pgo, index.pgo) << c.what;
    }
}

TEST(PageIndex, SplitCellsThatGiveNoPage)
{
    AlbumRows rows;
    for (const char* split : {"0", "-2", "", "two", "1.5", "2.5", "1"})
        rows.append(listfix::row("x", "1", "1", "300", split));
    for (int r = 0; r < rows.count(); ++r)
        rows[r].set(kPages, "old");
    const PageIndex index = numberPages(rows, PageIndexOptions{});
    EXPECT_EQ(listfix::column(rows, kPages), (QStringList{"old", "old", "old", "old", "1", "2,3", "4"}))
        << "a row without pages keeps its former text";
    EXPECT_EQ(index.pgi, (QList<qint64>{-1, 4, 5, 5, 6}));
    EXPECT_EQ(index.total, 4);
    EXPECT_EQ(pageTotal(rows), 4) << "the count is the numbering's, negative cells included";

    AlbumRows empty;
    const PageIndex none = numberPages(empty, PageIndexOptions{});
    EXPECT_EQ(none.pgi, QList<qint64>{-1});
    EXPECT_EQ(none.pgo, QStringList{""});
    EXPECT_EQ(none.total, 0);

    AlbumRows typo;
    typo.append(listfix::row("x", "1", "1", "300", "123456789"));
    EXPECT_EQ(numberPages(typo, PageIndexOptions{}).total, kMostPagesPerRow);
}

TEST(PageInfoRows, DefaultsForNewPagesAndTheUsersValuesForPagesKept)
{
    AlbumRows rows = abBlank();
    PageIndex index = numberPages(rows, PageIndexOptions{});
    PageInfoDefaults d;
    d.paper = "Glossy";
    d.lamination = "Matt";
    d.opf = {"B"};
    const QList<QStringList> fresh = pageInfoRows(rows, index, d);
    EXPECT_EQ(fresh, (QList<QStringList>{{"A", "1", "Glossy", "Matt", "", "", "", "", ""},
                                         {"A", "2", "Glossy", "Matt", "", "", "", "", ""},
                                         {"B", "3", "Glossy", "Matt", "White", "", "", "", ""},
                                         {"", "4", "Glossy", "Matt", "", "", "", "", ""}}));
    d.trans = true;
    EXPECT_EQ(pageInfoRows(rows, index, d)[0], (QStringList{"A", "1", "Transparent", "", "", "", "", "", ""}));
    d.trans = false;
    EXPECT_EQ(pageInfoRows(rows, index, PageInfoDefaults{})[0], (QStringList{"A", "1", "", "", "", "", "", "", ""}));

    // The user sets the second half of A and the blank page; a blank row then
    // goes in front: every page keeps its values under its new number.
    QList<QStringList> shown = fresh;
    shown[1] = QStringList{"A", "2", "Canvas", "Silk", "Black", "Red", "cover", "x", "y"};
    shown[3] = QStringList{"", "4", "Card", "", "", "", "endpaper", "", ""};
    const QList<qint64> parts = index.pgs.mid(1);
    AlbumRows more;
    more.append(listfix::row("", "1", "1", "72", "1"));
    for (const AlbumRow& r : rows.rows())
        more.append(r);
    const PageIndex after = numberPages(more, PageIndexOptions{});
    const QList<QStringList> kept = pageInfoRows(more, after, d, shown, parts);
    EXPECT_EQ(kept, (QList<QStringList>{{"", "1", "Card", "", "", "", "endpaper", "", ""},
                                        {"A", "2", "Glossy", "Matt", "", "", "", "", ""},
                                        {"A", "3", "Canvas", "Silk", "Black", "Red", "cover", "x", "y"},
                                        {"B", "4", "Glossy", "Matt", "White", "", "", "", ""},
                                        {"", "5", "Glossy", "Matt", "", "", "", "", ""}}));

    // The transparent sheet's row of an earlier count is nobody's choice.
    d.trans = true;
    QList<QStringList> withSheet = pageInfoRows(rows, index, d);
    withSheet[0][4] = "Black"; // set on the sheet by a heading press
    d.trans = false;
    EXPECT_EQ(pageInfoRows(rows, index, d, withSheet, parts)[0],
              (QStringList{"A", "1", "Glossy", "Matt", "", "", "", "", ""}));
}
