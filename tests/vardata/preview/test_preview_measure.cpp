// Clicks on the template preview: page positions in every unit, results and
// entries of each measure mode, the active point, and the picked pixel.
#include "app/Module1.h"
#include "vardata/preview/PreviewMeasure.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace pv = vardata::preview;
using Cells = QList<QPair<int, QString>>;

namespace {

class PreviewMeasure : public ::testing::Test
{
protected:
    void SetUp() override { Module1::pref_unit = "mm"; }
    void TearDown() override { Module1::reset(); }

    // The A4 page at 150 dpi shown whole on its 320 x 452 canvas.
    static pv::Click a4(QPointF at)
    {
        pv::Click c;
        c.at = at;
        c.canvas = QSizeF(320, 452);
        c.shown = QRectF(0, 0, 1240, 1753);
        c.picture = QSize(1240, 1753);
        c.res = 150;
        c.fields.px_0 = "209.97";
        c.fields.py_0 = "296.84";
        return c;
    }
    // A 100 x 100 pt page at 72 dpi shown 1:1: a click at (x, 100 - y) is the
    // point (x, y) in points.
    static pv::Click at(double x, double y, int mode, int cPoint, const pv::PointFields& f = {})
    {
        Module1::pref_unit = "pt";
        pv::Click c;
        c.at = QPointF(x, 100 - y);
        c.canvas = QSizeF(100, 100);
        c.shown = QRectF(0, 0, 100, 100);
        c.picture = QSize(100, 100);
        c.res = 72;
        c.mode = mode;
        c.c_point = cPoint;
        c.fields = f;
        return c;
    }
    static pv::PointFields point1(const char* x, const char* y)
    {
        pv::PointFields f;
        f.px_1 = x;
        f.py_1 = y;
        return f;
    }
};

} // namespace

TEST_F(PreviewMeasure, AClickIsAPagePositionFromTheBottomLeft)
{
    const struct
    {
        const char* unit;
        const char* x;
        const char* y;
    } units[] = {{"mm", "104.99", "148.42"}, {"in", "4.13", "5.84"}, {"pt", "297.60", "420.72"}, {"furlong", "0.00", "0.00"}};
    for (const auto& u : units) {
        Module1::pref_unit = u.unit;
        const pv::ClickOutcome out = pv::measureClick(a4({160, 226}));
        EXPECT_EQ(out.fields.px_1, u.x) << u.unit;
        EXPECT_EQ(out.fields.py_1, u.y) << u.unit;
        EXPECT_EQ(out.fields.px_3, u.x) << u.unit;
        EXPECT_EQ(out.c_point, 1) << u.unit;
    }
    // The resolution read now counts, not the one the page was rendered at.
    Module1::pref_unit = "mm";
    pv::Click twice = a4({160, 226});
    twice.res = 300;
    EXPECT_EQ(pv::measureClick(twice).fields.px_1, "52.49");
    // Zoomed in on the centre: the canvas shows the middle half.
    pv::Click zoomed = a4({0, 0});
    zoomed.shown = QRectF(310, 438.25, 620, 876.5);
    EXPECT_EQ(pv::measureClick(zoomed).fields.px_1, "52.49");
}

TEST_F(PreviewMeasure, AnglesAndDistancesFromPoint1)
{
    const struct
    {
        double x, y;
        const char* angle;
        const char* distance;
    } cases[] = {{20, 20, "045.0", "14.14"}, {0, 20, "135.0", "14.14"}, {0, 0, "225.0", "14.14"},
                 {20, 0, "315.0", "14.14"},  {10, 30, "090.0", "20.00"}, {10, 0, "270.0", "10.00"},
                 {0, 10, "180.0", "10.00"},  {30, 10, "000.0", "20.00"}, {10, 10, "000.0", "0.00"}};
    for (const auto& c : cases) {
        pv::Click click = at(c.x, c.y, pv::AngleDistance, 2, point1("10.00", "10.00"));
        click.enterA = click.enterY = true;
        const pv::ClickOutcome out = pv::measureClick(click);
        EXPECT_EQ(out.fields.px_3, c.angle) << c.x << "," << c.y;
        EXPECT_EQ(out.fields.py_3, c.distance) << c.x << "," << c.y;
        EXPECT_EQ(out.c_point, 2);
        // The angle goes in before the distance.
        EXPECT_EQ(out.cells, (Cells{{4, c.angle}, {5, c.distance}}));
    }
}

TEST_F(PreviewMeasure, EachModeFillsTheResultAndItsCells)
{
    pv::Click centre = at(20, 30, pv::CentrePoint, 2, point1("10.00", "10.00"));
    centre.enterX = true;
    pv::ClickOutcome out = pv::measureClick(centre);
    EXPECT_EQ(out.fields.px_3, "15.00");
    EXPECT_EQ(out.fields.py_3, "20.00");
    EXPECT_EQ(out.cells, (Cells{{1, "15.00"}, {2, "20.00"}}));

    pv::Click dist = at(25, 4, pv::Distances, 2, point1("10.00", "10.00"));
    dist.enterX = dist.enterY = dist.enterA = true;
    out = pv::measureClick(dist);
    EXPECT_EQ(out.fields.px_3, "15.00");
    EXPECT_EQ(out.fields.py_3, "6.00");
    EXPECT_EQ(out.cells, (Cells{{1, "10.00"}, {2, "10.00"}, {5, "15.00"}, {6, "6.00"}}));

    // "1 Point" with a second point: the distances, and cells 5 and 6.
    pv::Click one = at(25, 4, pv::OnePoint, 2, point1("10.00", "10.00"));
    one.enterX = one.enterY = one.enterA = true;
    out = pv::measureClick(one);
    EXPECT_EQ(out.fields.px_3, "15.00");
    EXPECT_EQ(out.cells, (Cells{{5, "15.00"}, {6, "6.00"}}));
}

TEST_F(PreviewMeasure, ThePoint1ClickAlreadyEntersValues)
{
    // "1 Point" with "Enter X,Y": X and Y go in, and point 1 stays active.
    pv::Click one = at(30, 40, pv::OnePoint, 1);
    one.enterX = true;
    pv::ClickOutcome out = pv::measureClick(one);
    EXPECT_EQ(out.cells, (Cells{{1, "30.00"}, {2, "40.00"}}));
    EXPECT_EQ(out.c_point, 1);
    // ... and with "Enter Hor. Dist" the next click sets point 2.
    one.enterY = true;
    out = pv::measureClick(one);
    EXPECT_EQ(out.c_point, 2);
    EXPECT_EQ(out.cells, (Cells{{1, "30.00"}, {2, "40.00"}, {5, "30.00"}}));

    // "Distance of 2 Points": point 1's X goes into cell 5 until point 2 is set.
    pv::PointFields old;
    old.px_2 = "";
    pv::Click dist = at(30, 40, pv::Distances, 1, old);
    dist.enterY = true;
    out = pv::measureClick(dist);
    EXPECT_EQ(out.c_point, 2);
    EXPECT_EQ(out.fields.px_3, "30.00");
    EXPECT_EQ(out.cells, (Cells{{5, "30.00"}}));
    // Point 2's fields are kept as they were.
    EXPECT_EQ(out.fields.px_2, "");
}

TEST_F(PreviewMeasure, ThePickedPixelStaysInThePicture)
{
    pv::Click c = a4({160, 226});
    c.copyColour = true;
    EXPECT_EQ(pv::measureClick(c).pick, QPoint(620, 876));
    c.copyColour = false;
    EXPECT_FALSE(pv::measureClick(c).pick.has_value());
    c.copyColour = true;
    c.c_point = 2;
    EXPECT_FALSE(pv::measureClick(c).pick.has_value());

    const QSize pic(1240, 1753);
    const struct
    {
        const char *px0, *py0, *px1, *py1;
        QPoint pixel;
    } cases[] = {{"209.97", "296.84", "209.97", "0.00", {1239, 1752}},  // right and bottom edges
                 {"209.97", "296.84", "0.00", "296.84", {0, 0}},
                 {"0", "0", "10", "10", {1239, 0}},   // no paper size: the edge, never outside
                 {"0", "0", "0", "0", {0, 0}},
                 {"209.97", "296.84", "300", "-5", {1239, 1752}}};
    for (const auto& k : cases) {
        pv::PointFields f;
        f.px_0 = k.px0;
        f.py_0 = k.py0;
        f.px_1 = k.px1;
        f.py_1 = k.py1;
        EXPECT_EQ(pv::pickedPixel(f, pic), k.pixel) << k.px0 << " " << k.px1 << " " << k.py1;
    }
}

TEST_F(PreviewMeasure, ModeTexts)
{
    EXPECT_EQ(pv::modeTexts(0).label6, "Point");
    EXPECT_EQ(pv::modeTexts(2).label6, "Hor & Ver Dist.");
    EXPECT_EQ(pv::modeTexts(3).enterY, "Enter Distance");
    EXPECT_EQ(pv::modeTexts(3).enterA, "Enter Angle");
    EXPECT_EQ(pv::modeTexts(1).enterX, "Enter X,Y");
    EXPECT_EQ(pv::modeTexts(1).enterA, "Enter Ver. Dist");
}
