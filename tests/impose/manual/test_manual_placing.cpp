// Placing rows of the manual page list: beside the previous page in the four
// directions (as footprints on the sheet), automatic runs and their limits,
// random placement, filling sheets, centring and the fit of oversize pages.
#include "ScriptedDialogs.h"
#include "app/Module1.h"
#include "app/Numbers.h"
#include "impose/manual/ManualPlacing.h"

#include <QRandomGenerator>
#include <QRectF>

#include <gtest/gtest.h>

using namespace impose::manual;

namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A row: width, height, sheet, R, X, Y, scale.
QStringList row(double w, double h, const QString& sheet = {}, const QString& r = {},
                const QString& x = {}, const QString& y = {}, const QString& scale = "1")
{
    return {"1", num::plain(w), num::plain(h), sheet, r, x, y, scale};
}

SheetSetup sheet320()
{
    SheetSetup s;
    s.sheet_no = "1";
    s.sh_wd = 320;
    s.sh_ht = 475;
    s.prt_wd = 315;
    s.prt_ht = 450;
    s.left_m = s.right_m = 2.5;
    s.top_m = s.bottom_m = 12.5;
    s.g_x = s.g_y = 5;
    return s;
}

// The area a placed row covers, "Y" from the top; the page turns clockwise
// about its lower-left corner (X, Y).
QRectF footprint(const PageTable& t, int r)
{
    const double x = t.num(r, X), y = t.num(r, Y);
    const double w = t.num(r, Width) * t.num(r, Scale), h = t.num(r, Height) * t.num(r, Scale);
    const QString turn = t.cell(r, R);
    if (turn == "90")
        return QRectF(x, y, h, w);
    if (turn == "180")
        return QRectF(x - w, y, w, h);
    if (turn == "270")
        return QRectF(x - h, y - w, h, w);
    return QRectF(x, y - h, w, h);
}

::testing::AssertionResult near(double got, double want)
{
    if (std::abs(got - want) < 0.006)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got << " instead of " << want;
}

const QStringList kTurns = {"", "90", "180", "270"};

} // namespace

// Every pair of turns: the new page touches the previous one on the chosen
// side, the gutter between them, lined up as each side lines pages up.
class BesideEveryTurn : public ::testing::TestWithParam<Side>
{
};

TEST_P(BesideEveryTurn, TouchesThePreviousPageWithTheGutterBetween)
{
    const Side side = GetParam();
    for (const QString& pr : kTurns)
        for (const QString& cr : kTurns) {
            PageTable t({row(100, 150, "1", pr, "200.00", "300.00", "1"),
                         row(60, 40, {}, cr, {}, {}, "0.5")});
            placeBeside(t, side, 0, 1, sheet320(), false);
            const QRectF p = footprint(t, 0), c = footprint(t, 1);
            const std::string at = "p " + pr.toStdString() + " c " + cr.toStdString();
            EXPECT_EQ(t.cell(1, Sheet), "1") << at;
            switch (side) {
            case Side::Right:
                EXPECT_TRUE(near(c.left(), p.right() + 5)) << at;
                // Bottom edges in line, but a 90 after a 90 keeps the top edge.
                if (pr == "90" && cr == "90")
                    EXPECT_TRUE(near(c.top(), p.top())) << at;
                else
                    EXPECT_TRUE(near(c.bottom(), p.bottom())) << at;
                break;
            case Side::Left:
                EXPECT_TRUE(near(c.right(), p.left() - 5)) << at;
                if (pr == cr)
                    EXPECT_EQ(t.cell(1, Y), t.cell(0, Y)) << at;
                else
                    EXPECT_TRUE(near(c.bottom(), p.bottom())) << at;
                break;
            case Side::Above:
                EXPECT_TRUE(near(c.left(), p.left())) << at;
                EXPECT_TRUE(near(c.bottom(), p.top() - 5)) << at;
                break;
            case Side::Below:
                EXPECT_TRUE(near(c.left(), p.left())) << at;
                EXPECT_TRUE(near(c.top(), p.bottom() + 5)) << at;
                break;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Sides, BesideEveryTurn,
                         ::testing::Values(Side::Right, Side::Left, Side::Above, Side::Below));

struct BesideCase
{
    Side side;
    QStringList previous; // width, height, R, X, Y, scale
    QStringList next;     // width, height, R, scale
    const char* x;
    const char* y;
};

class BesideTexts : public ::testing::TestWithParam<BesideCase>
{
};

// The texts written: computed values with two decimals, the previous page's
// text copied where the position only repeats it.
TEST_P(BesideTexts, WritesTheCells)
{
    const BesideCase& k = GetParam();
    const QStringList& p = k.previous;
    const QStringList& n = k.next;
    PageTable t({{"1", p[0], p[1], "1", p[2], p[3], p[4], p[5]},
                 {"2", n[0], n[1], "", n[2], "", "", n[3]}});
    placeBeside(t, k.side, 0, 1, sheet320(), false);
    EXPECT_EQ(t.cell(1, X), QString::fromLatin1(k.x));
    EXPECT_EQ(t.cell(1, Y), QString::fromLatin1(k.y));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, BesideTexts,
    ::testing::Values(
        BesideCase{Side::Right, {"100", "150", "", "200.00", "300.00", "1"}, {"100", "150", "", "1"}, "305.00", "300.00"},
        BesideCase{Side::Right, {"100", "150", "90", "10.00", "20.00", "1"}, {"100", "150", "", "1"}, "165.00", "120.00"},
        BesideCase{Side::Right, {"100", "150", "270", "50.00", "300.00", "1"}, {"100", "150", "90", "1"}, "55.00", "200.00"},
        BesideCase{Side::Left, {"100", "150", "", "200.00", "300.00", "1"}, {"100", "150", "", "1"}, "95.00", "300.00"},
        BesideCase{Side::Above, {"100", "150", "", "20.00", "300.00", "1"}, {"100", "50", "", "1"}, "20.00", "145.00"},
        BesideCase{Side::Above, {"100", "150", "", "20.00", "300.00", "1"}, {"100", "50", "90", "1"}, "20.00", "45.00"},
        BesideCase{Side::Above, {"100", "150", "", "12.5", "300.00", "1"}, {"100", "50", "", "1"}, "12.5", "145.00"},
        BesideCase{Side::Below, {"100", "150", "", "20.00", "300.00", "1"}, {"100", "50", "", "1"}, "20.00", "355.00"},
        BesideCase{Side::Below, {"100", "150", "", "20.00", "300.00", "1"}, {"100", "50", "90", "1"}, "20.00", "305.00"},
        BesideCase{Side::Below, {"100", "150", "180", "200.00", "100.00", "1"}, {"60", "40", "", "1"}, "100.00", "295.00"},
        BesideCase{Side::Below, {"100", "150", "90", "20.00", "100.00", "1"}, {"80", "40", "180", "0.5"}, "60.00", "205.00"},
        // A page reaching past the sheet's left edge keeps its minus sign.
        BesideCase{Side::Left, {"100", "150", "", "50.00", "300.00", "1"}, {"100", "150", "", "1"}, "-55.00", "300.00"},
        // A free angle: the sheet and the gutter step only.
        BesideCase{Side::Right, {"100", "150", "45", "200.00", "300.00", "1"}, {"100", "150", "", "1"}, "5.00", ""}));

TEST(ManualBeside, SkippedRowsKeepTheirPlaceAndLeadTheRun)
{
    // Row 1 is on sheet 2 already: it keeps every cell, however often a run
    // passes it, and the next row goes beside it.
    PageTable t({row(100, 150, "1", "", "10.00", "300.00"), row(50, 150, "2", "", "100.00", "300.00"),
                 row(20, 150)});
    const QStringList kept = t.rows()[1];
    placeBeside(t, Side::Right, 0, 1, sheet320(), true);
    placeBeside(t, Side::Right, 0, 1, sheet320(), false);
    EXPECT_EQ(t.rows()[1], kept);
    EXPECT_EQ(t.cell(2, Sheet), "1");
    EXPECT_EQ(t.cell(2, X), "155.00");
    EXPECT_EQ(t.cell(2, Y), "300.00");

    // An oversize row keeps its cells too; after it there is no position to
    // go by, so the next row gets the sheet and the gutter step only.
    PageTable u({row(100, 150, "1", "", "10.00", "300.00"), row(500, 150, {}, "X", "7", "8"),
                 row(20, 150)});
    const QStringList oversize = u.rows()[1];
    placeBeside(u, Side::Below, 0, 1, sheet320(), true);
    EXPECT_EQ(u.rows()[1], oversize);
    EXPECT_EQ(u.cell(2, Sheet), "1");
    EXPECT_EQ(u.cell(2, X), "");
    EXPECT_EQ(u.cell(2, Y), "5.00");
}

struct LimitCase
{
    Side side;
    double previousX, previousY;
    double width, height; // of the next page
    bool fits;
};

class BesideLimit : public ::testing::TestWithParam<LimitCase>
{
};

// An automatic run places a page that ends exactly on the limit and stops
// at one that would cross it by 0.01.
TEST_P(BesideLimit, RunStopsAtTheLimit)
{
    const LimitCase& k = GetParam();
    SheetSetup s = sheet320();
    s.bottom_m = 15; // b = 460
    PageTable t({row(100, 100, "1", "", num::plain(k.previousX), num::plain(k.previousY)),
                 row(100, 100), row(k.width, k.height), row(10, 10)});
    placeBeside(t, k.side, 0, 1, s, true);
    EXPECT_EQ(t.cell(1, Sheet), "1"); // the clicked page is always placed
    EXPECT_EQ(t.cell(2, Sheet), k.fits ? "1" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Limits, BesideLimit,
    ::testing::Values(
        // right: the clicked page ends at 215, so the edge is 220; L = 317.5
        LimitCase{Side::Right, 10, 300, 97.5, 10, true}, LimitCase{Side::Right, 10, 300, 97.51, 10, false},
        // left: edge 300 - 5 - 100 - 5 = 190; margin 2.5
        LimitCase{Side::Left, 300, 300, 187.5, 10, true}, LimitCase{Side::Left, 300, 300, 187.51, 10, false},
        // above: top edge 400 - 100 - 5 - 100 - 5 = 190; margin 12.5
        LimitCase{Side::Above, 10, 400, 10, 177.5, true}, LimitCase{Side::Above, 10, 400, 10, 177.51, false},
        // below: bottom edge 200 + 5 + 100 + 5 = 310; b = 460
        LimitCase{Side::Below, 10, 200, 10, 150, true}, LimitCase{Side::Below, 10, 200, 10, 150.01, false}));

TEST(ManualBeside, RunFromTheThirdRowStopsAtTheFirstRowThatDoesNotFit)
{
    QList<QStringList> rows;
    for (int i = 0; i < 10; ++i)
        rows << row(100, 100);
    rows[2] = row(100, 100, {}, {}, {}, {});
    PageTable t(rows);
    t.set(1, Sheet, "1");
    t.set(1, X, "2.50");
    t.set(1, Y, "112.50");
    // Rows 2 and 3 land at 107.5 and 212.5; row 4 would end at 417.5.
    placeBeside(t, Side::Right, 1, 2, sheet320(), true);
    EXPECT_EQ(t.cell(2, X), "107.50");
    EXPECT_EQ(t.cell(3, X), "212.50");
    EXPECT_EQ(t.cell(4, Sheet), "");
}

TEST(ManualBeside, APreviousRowThatIsNotThereHarmsNothing)
{
    for (int previous : {-1, 5}) {
        PageTable t({row(100, 150), row(100, 150)});
        placeBeside(t, Side::Below, previous, 1, sheet320(), true);
        EXPECT_EQ(t.cell(1, Sheet), "1");
        EXPECT_EQ(t.cell(1, Y), "155.00"); // as if beside a page of no size at (0, 0)
        EXPECT_EQ(t.cell(0, Sheet), "");
    }
    PageTable empty;
    placeBeside(empty, Side::Right, 0, 0, sheet320(), true);
    EXPECT_EQ(empty.count(), 0);
}

TEST(ManualRandom, SeededDrawsAreWholeNumbersWithinTheBounds)
{
    SheetSetup s = sheet320();
    s.left_m = 10.5;
    s.bottom_m = 12.5;
    s.sheet_no = "3";
    QList<QStringList> rows;
    for (int i = 0; i < 40; ++i)
        rows << row(100, 100, "1", "", "1", "2");
    rows[10] = row(500, 500, "", "X", "", "");
    PageTable a(rows), b(rows);
    QRandomGenerator g1(7), g2(7);
    placeAtRandom(a, 1, s, g1);
    placeAtRandom(b, 1, s, g2);
    EXPECT_EQ(a.rows(), b.rows());
    EXPECT_EQ(a.cell(0, Sheet), "1"); // rows before the clicked one are left alone
    EXPECT_EQ(a.cell(10, Sheet), "");
    EXPECT_EQ(a.cell(10, R), "X");
    for (int r = 1; r < 40; ++r) {
        if (r == 10)
            continue;
        EXPECT_EQ(a.cell(r, Sheet), "3");
        for (int c : {R, X, Y}) {
            bool whole = false;
            a.cell(r, c).toInt(&whole);
            EXPECT_TRUE(whole) << a.cell(r, c).toStdString();
        }
        EXPECT_GE(a.num(r, R), 0);
        EXPECT_LE(a.num(r, R), 360);
        EXPECT_GE(a.num(r, X), 10);
        EXPECT_LE(a.num(r, X), 309);
        EXPECT_GE(a.num(r, Y), 12);
        EXPECT_LE(a.num(r, Y), 462);
    }
}

TEST(ManualRandom, CrossingBoundsDrawBetweenThem)
{
    SheetSetup s = sheet320();
    s.left_m = 200;   // bounds 200 and 120
    s.bottom_m = 300; // bounds 300 and 175
    PageTable t({row(10, 10), row(10, 10)});
    QRandomGenerator g(1);
    placeAtRandom(t, 0, s, g);
    for (int r = 0; r < 2; ++r) {
        EXPECT_GE(t.num(r, X), 120);
        EXPECT_LE(t.num(r, X), 200);
        EXPECT_GE(t.num(r, Y), 175);
        EXPECT_LE(t.num(r, Y), 300);
    }
}

class ManualFill : public ::testing::Test
{
protected:
    void SetUp() override { Module1::reset(); }
    void TearDown() override { Module1::reset(); }
    static PageTable pages(int n)
    {
        QList<QStringList> rows;
        for (int i = 0; i < n; ++i)
            rows << row(100, 150);
        return PageTable(rows);
    }
    static QStringList column(const PageTable& t, int c)
    {
        QStringList out;
        for (int r = 0; r < t.count(); ++r)
            out << t.cell(r, c);
        return out;
    }
};

TEST_F(ManualFill, FivePagesInTwoRowsFromTheBottomOfThePrintArea)
{
    ScriptedDialogs dialogs; // the sheet is empty: nothing is asked
    PageTable t = pages(5);
    SheetSetup s = sheet320();
    int count = 1;
    ASSERT_TRUE(fillSheets(t, 0, s, count, FillOptions{}));
    EXPECT_EQ(column(t, X), QStringList({"2.5", "107.5", "212.5", "2.5", "107.5"}));
    EXPECT_EQ(column(t, Y), QStringList({"462.5", "462.5", "462.5", "307.5", "307.5"}));
    EXPECT_EQ(column(t, Sheet), QStringList({"1", "1", "1", "1", "1"}));

    // Page 2 turned: 150 wide and 100 high, its corner at the top-left.
    PageTable turned = pages(5);
    turned.set(1, R, "90");
    ASSERT_TRUE(fillSheets(turned, 0, s, count, FillOptions{}));
    EXPECT_EQ(turned.cell(1, X), "107.5");
    EXPECT_EQ(turned.cell(1, Y), "362.5");
    EXPECT_EQ(turned.cell(2, X), "2.5");
    EXPECT_EQ(turned.cell(2, Y), "307.5");
}

TEST_F(ManualFill, OversizeAndDuplexRowsArePassedOver)
{
    ScriptedDialogs dialogs;
    PageTable t = pages(6);
    t.set(2, R, "X");
    SheetSetup s = sheet320();
    int count = 1;
    FillOptions o;
    o.duplex = true;
    ASSERT_TRUE(fillSheets(t, 0, s, count, o));
    EXPECT_EQ(column(t, Sheet), QStringList({"1", "", "", "", "1", ""}));
    EXPECT_EQ(column(t, X), QStringList({"2.5", "", "", "", "107.5", ""}));
    EXPECT_EQ(t.cell(2, R), "X");
}

TEST_F(ManualFill, AllPagesGoOnToTheNextSheets)
{
    ScriptedDialogs dialogs;
    PageTable t = pages(8); // six fit on a sheet
    SheetSetup s = sheet320();
    int count = 1;
    FillOptions o;
    o.allPages = true;
    ASSERT_TRUE(fillSheets(t, 0, s, count, o));
    EXPECT_EQ(column(t, Sheet), QStringList({"1", "1", "1", "1", "1", "1", "2", "2"}));
    EXPECT_EQ(t.cell(6, X), "2.5");
    EXPECT_EQ(t.cell(6, Y), "462.5");
    EXPECT_EQ(s.sheet_no, "2");
    EXPECT_EQ(count, 2);

    // On sheet 1 of 3 the count stays.
    PageTable u = pages(8);
    SheetSetup s2 = sheet320();
    int three = 3;
    ASSERT_TRUE(fillSheets(u, 0, s2, three, o));
    EXPECT_EQ(three, 3);
    EXPECT_EQ(s2.sheet_no, "2");

    // One sheet only: the rest keep their cells.
    PageTable v = pages(8);
    SheetSetup s3 = sheet320();
    int one = 1;
    ASSERT_TRUE(fillSheets(v, 0, s3, one, FillOptions{}));
    EXPECT_EQ(column(v, Sheet), QStringList({"1", "1", "1", "1", "1", "1", "", ""}));
    EXPECT_EQ(one, 1);
}

TEST_F(ManualFill, ASheetWithContentsIsClearedOnlyWhenTheOperatorAgrees)
{
    const QString question = "This sheet has contents. Clear its contents ?";
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(false, question).expectConfirm(true, question);
    PageTable t = pages(3);
    t.set(0, Sheet, "1");
    t.set(0, X, "50");
    const PageTable before = t;
    SheetSetup s = sheet320();
    int count = 1;
    EXPECT_FALSE(fillSheets(t, 1, s, count, FillOptions{}));
    EXPECT_EQ(t.rows(), before.rows());
    EXPECT_TRUE(fillSheets(t, 1, s, count, FillOptions{}));
    // Row 0 lies before the clicked row: off the sheet, its position kept.
    EXPECT_EQ(t.cell(0, Sheet), "");
    EXPECT_EQ(t.cell(0, X), "50");
    EXPECT_EQ(column(t, X).mid(1), QStringList({"2.5", "107.5"}));
}

TEST_F(ManualFill, CentringMovesTheSheetIntoTheMiddle)
{
    SheetSetup s = sheet320();
    s.left_m = s.right_m = s.top_m = s.bottom_m = 0;
    PageTable t({row(100, 50, "1", "", "10", "60"), row(100, 50, "2", "", "10", "60")});
    centreSheet(t, s);
    EXPECT_EQ(t.cell(0, X), "110");
    EXPECT_EQ(t.cell(0, Y), "262.5");
    EXPECT_EQ(t.cell(1, X), "10"); // another sheet
    s.left_m = 20;
    t.set(0, X, "10");
    t.set(0, Y, "60");
    centreSheet(t, s);
    EXPECT_EQ(t.cell(0, X), "120");
}

TEST(ManualTurn, QuarterTurnsCycleAndOtherTextsStay)
{
    QString r;
    QStringList seen;
    for (int i = 0; i < 4; ++i)
        seen << (r = nextQuarterTurn(r));
    EXPECT_EQ(seen, QStringList({"90", "180", "270", ""}));
    EXPECT_EQ(nextQuarterTurn("45"), "45");
}

TEST(ManualFit, ScaleAndTurnIntoThePrintArea)
{
    struct Case
    {
        double w, h, pw, ph;
        bool rotate;
        double scale;
        bool turned;
    };
    for (const Case& k : {Case{420, 297, 300, 400, true, 400.0 / 420, true},
                          Case{420, 297, 300, 400, false, 300.0 / 420, false},
                          Case{400, 200, 300, 300, true, 0.75, false},
                          Case{150, 200, 300, 400, false, 2, false}}) {
        const std::optional<Fit> f = fitToPrintArea(k.w, k.h, k.pw, k.ph, k.rotate);
        ASSERT_TRUE(f);
        EXPECT_DOUBLE_EQ(f->scale, k.scale) << k.w << "x" << k.h;
        EXPECT_EQ(f->turned, k.turned) << k.w << "x" << k.h;
    }
    EXPECT_FALSE(fitToPrintArea(0, 297, 300, 400, true));
    EXPECT_FALSE(fitToPrintArea(420, 297, 300, 0, false));
}

TEST(ManualMarks, PagesAgainstThePrintArea)
{
    EXPECT_EQ(oversizeMark(210, 297, 315, 450), "");
    EXPECT_EQ(oversizeMark(315, 450, 315, 450), "");
    EXPECT_EQ(oversizeMark(420, 297, 315, 450), "90");
    EXPECT_EQ(oversizeMark(500, 320, 315, 450), "X");
    EXPECT_EQ(oversizeMark(460, 460, 315, 450), "X");
    EXPECT_EQ(oversizeMark(400, 330, 317, 450), "90"); // only the longer side decides
    EXPECT_EQ(oversizeMark(210, 297, 0, 450), "90");
    EXPECT_EQ(oversizeMessage({5}),
              "Page 5 exceeds the print size. You can ignore them or scale them.\r");
    EXPECT_EQ(oversizeMessage({3, 7}),
              "Pages 3,7 exceed the print size. You can ignore them or scale them.\r");
    EXPECT_EQ(oversizeMessage({}), "");
}
