// Clip rows: the shapes they add to the path (QPDF), and what the run's
// "Set Clip" then lets through (Poppler).
#include "MediaKit.h"
#include "vardata/run/ElementWriters.h"
#include "vardata/writers/media/ClipWriter.h"

#include <gtest/gtest.h>

using namespace vardata;
using namespace mediatest;

namespace {

// A Clip row: X, Y, Align, Radius, Width, Height, angle list or path, code.
QStringList clip(const QString& x, const QString& y, const QString& align, const QString& radius,
                 const QString& width, const QString& height, const QString& seven, const QString& code)
{
    return {"Clip", x, y, align, radius, width, height, seven, " ", code, "", ""};
}

QStringList row(const QString& type) { return {type, "", "", "", "", "", "", "", "", "", "", ""}; }

// Draws the rows through the standard table, then paints the whole page black
// between "Set Clip" and "End Clip", and renders the page at 72 dpi.
QImage clipped(const QList<QStringList>& clipRows, const char* unit = "mm", double w = 200, double h = 200)
{
    Card c(unit, w, h);
    const auto table = run::ElementWriters::standard();
    auto dispatch = [&table](run::WriterContext& ctx) { table.dispatch(ctx); };
    c.draw(dispatch, row("Start Clip"));
    for (const QStringList& r : clipRows)
        c.draw(dispatch, r);
    c.draw(dispatch, row("Set Clip"));
    c.draw([](run::WriterContext& ctx) {
        ctx.engine.SetFillColor(std::vector<double>{0, 0, 0, 1});
        ctx.engine.Rectangle(0, 0, ctx.state.pw, ctx.state.ph, 3);
    }, row("Rectangle"));
    c.draw(dispatch, row("End Clip"));
    const QString file = c.close();
    EXPECT_TRUE(pdffix::qpdfCheck(file));
    return pdffix::render(file, 1, 72);
}

// Whether the page point (x, y) (points, y up) is painted.
bool dark(const QImage& img, double x, double y)
{
    return qGray(img.pixel(int(x), int(img.height() - y))) < 128;
}

// The path one Clip row adds (it paints nothing, so it is written at the
// page's end as an unpainted path, or not at all).
std::vector<Path> added(const QStringList& cells, const char* unit = "mm", int64_t cv = 1)
{
    Card c(unit, 400, 400);
    c.card.state.cv = cv;
    c.draw(vardata::writers::media::write_var_clip, cells);
    c.draw([](run::WriterContext& ctx) { ctx.engine.ClipPath(0, 10); }, row("Set Clip"));
    const std::vector<Path> ps = pagePaths(c.close());
    EXPECT_TRUE(c.lines().isEmpty() || cells.value(9) == "P");
    return ps;
}

} // namespace

TEST(ClipWriter, ConcentricCirclesMakeARingThroughTheEvenOddSetClip)
{
    const QImage img = clipped({clip("", "", "", "", "60", "60", "360", "C"),
                                clip("", "", "", "", "30", "30", "0,360", "C")});
    const double c = 100; // the middle of the 200 pt page
    EXPECT_FALSE(dark(img, c, c)) << "hole in the middle";
    EXPECT_TRUE(dark(img, c + 60, c)) << "the ring (radius 42.5 to 85 pt)";
    EXPECT_TRUE(dark(img, c, c - 60));
    EXPECT_FALSE(dark(img, c + 95, c)) << "outside the ring";
}

TEST(ClipWriter, AngleListsGiveSectorsAndMayComeFromTheRecord)
{
    const QImage img = clipped({clip("", "", "", "", "60", "60", "0,90|180,270", "C")});
    const double c = 100, d = 40;
    EXPECT_TRUE(dark(img, c + d, c + d)) << "0..90: upper right";
    EXPECT_TRUE(dark(img, c - d, c - d)) << "180..270: lower left";
    EXPECT_FALSE(dark(img, c - d, c + d));
    EXPECT_FALSE(dark(img, c + d, c - d));

    // A lone number is 0..a; "30,0" is read as 0..30. Fields fill the items.
    for (const char* list : {"90", "90,0", "[angle]"}) {
        RunSettingsValues v = vdtest::values();
        v.pref_unit = "mm";
        v.head = {"angle"};
        v.filedata = {"90"};
        Card c2(v, 200, 200);
        c2.card.state.var_data = "90";
        c2.draw(vardata::writers::media::write_var_clip, clip("", "", "", "", "60", "60", list, "C"));
        c2.draw([](run::WriterContext& ctx) { ctx.engine.ClipPath(0, 10); }, row("Set Clip"));
        const std::vector<Path> ps = pagePaths(c2.close());
        ASSERT_EQ(ps.size(), 1u) << list;
        const Box b = ps[0].bounds();
        EXPECT_NEAR(b.x0, 100, 0.01) << list << ": the sector starts at the centre";
        EXPECT_NEAR(b.y0, 100, 0.01) << list;
        EXPECT_NEAR(b.x1, 100 + mm(30), 0.05) << list;
        EXPECT_NEAR(b.y1, 100 + mm(30), 0.05) << list;
    }
}

TEST(ClipWriter, ShapesSitWhereTheirAlignmentPutsThem)
{
    const double s = mm(20), r = mm(10); // 20 mm boxes
    const double X = mm(50), Y = mm(80);
    const struct
    {
        QStringList cells;
        double x0, y0, x1, y1;
    } cases[] = {
        {clip("50", "80", "", "", "20", "20", "", "R"), X, Y, X + s, Y + s},
        {clip("50", "80", "LB", "", "-20", "20", "", "r"), X, Y, X + s, Y + s},
        {clip("50", "80", "RT", "-5", "20", "20", "", "R"), X - s, Y - s, X, Y},
        {clip("50", "80", "CC", "", "20", "20", "", "R"), X - r, Y - r, X + r, Y + r},
        {clip("50", "80", "", "", "20", "20", "", "C"), X - r, Y - r, X + r, Y + r},
        {clip("50", "80", "LB", "", "20", "20", "", "C"), X, Y, X + s, Y + s},
        // A lone "C" is the first and the last letter.
        {clip("50", "80", "C", "", "20", "20", "", "T"), X - r, Y - r, X + r, Y + r},
        // X counted from the right edge, Y empty: the middle.
        {clip("-10", "", "", "", "20", "20", "", "R"), 400 - mm(10), 200, 400 - mm(10) + s, 200 + s},
        {clip("0", "0", "", "", "20", "20", "", "R"), 0, 0, s, s},
    };
    for (const auto& k : cases) {
        const std::vector<Path> ps = added(k.cells);
        ASSERT_EQ(ps.size(), 1u) << k.cells.join('|').toStdString();
        const Box b = ps[0].bounds();
        const std::string what = k.cells.join('|').toStdString();
        EXPECT_NEAR(b.x0, k.x0, 0.05) << what;
        EXPECT_NEAR(b.y0, k.y0, 0.05) << what;
        EXPECT_NEAR(b.x1, k.x1, 0.05) << what;
        EXPECT_NEAR(b.y1, k.y1, 0.05) << what;
    }
    // Unknown codes add nothing.
    for (const char* code : {"X", "R ", ""})
        EXPECT_TRUE(added(clip("50", "80", "", "", "20", "20", "", code)).empty()) << code;
}

TEST(ClipWriter, PolygonsTurnAnticlockwiseFromTheirFirstSideAndStayBounded)
{
    // A hexagon of 10 mm sides from X/Y: first side to the right, the figure above it.
    const std::vector<Path> ps = added(clip("50", "50", "CC", "", "6", "10", "", "P"));
    ASSERT_EQ(ps.size(), 1u);
    const auto& pts = ps[0].points;
    ASSERT_EQ(pts.size(), 7u);
    EXPECT_NEAR(pts[0][0], mm(50), 0.01) << "Align is ignored";
    EXPECT_NEAR(pts[1][0] - pts[0][0], mm(10), 0.01);
    EXPECT_NEAR(pts[1][1], pts[0][1], 0.01);
    const Box b = ps[0].bounds();
    EXPECT_NEAR(b.y0, mm(50), 0.01);
    EXPECT_NEAR(b.h(), mm(10) * std::sqrt(3.0), 0.05);

    // More than 10,000 sides: nothing added, one line.
    Card c;
    c.card.state.cv = 2;
    c.draw(vardata::writers::media::write_var_clip, clip("50", "50", "", "", "10001", "1", "", "P"), 6);
    EXPECT_TRUE(pagePaths(c.close()).empty());
    EXPECT_EQ(c.lines(), QStringList{"Card 2 Line 7 : Clip polygon of 10001 sides: at most 10000"});
}

TEST(ClipWriter, ThePathLanguageMovesFromTheReferencePoint)
{
    // The outline of a 50 x 30 mm rectangle at the page's lower-left corner.
    std::vector<Path> ps = added(clip("10", "10", "CC", "", "5", "5", "M 0 0,RL 50 0,AL 90 30,RL -50 0", "D"));
    ASSERT_EQ(ps.size(), 1u);
    Box b = ps[0].bounds();
    EXPECT_NEAR(b.x0, 0, 0.01);
    EXPECT_NEAR(b.y0, 0, 0.01);
    EXPECT_NEAR(b.x1, mm(50), 0.01);
    EXPECT_NEAR(b.y1, mm(30), 0.01);
    EXPECT_EQ(ps[0].points.size(), 4u);

    // A blank after the comma makes the later commands empty tokens.
    ps = added(clip("", "", "", "", "", "", "M 0 0, RL 50 0, AL 90 30", "d"));
    EXPECT_TRUE(ps.empty() || ps[0].points.size() <= 1u);

    // A curve leaves the reference where it was: RL measures from (10, 10).
    ps = added(clip("", "", "", "", "", "", "M 10 10,B3 20 40 40 40 50 10,RL 0 20", "D"));
    ASSERT_EQ(ps.size(), 1u);
    const auto& pts = ps[0].points;
    ASSERT_EQ(pts.size(), 5u); // move, three curve points, line
    EXPECT_NEAR(pts[3][0], mm(50), 0.01) << "the curve ends at (50, 10)";
    EXPECT_NEAR(pts[4][0], mm(10), 0.01) << "the line ends 20 above the point before the curve";
    EXPECT_NEAR(pts[4][1], mm(30), 0.01);
}
