// Measuring arithmetic and the page scans, on synthetic pictures.
#include "app/Module1.h"
#include "viewer/measure/MeasureMath.h"
#include "viewer/measure/PageScans.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace measure;

class MeasureMath : public ::testing::Test
{
protected:
    void SetUp() override { Module1::pref_unit = "mm"; }
};

TEST_F(MeasureMath, PointsFromEachOrigin)
{
    // pw_width four times pcw: a press at 100 lies 400 pixels from the left.
    const QPointF pic = picturePoint({100, 50}, {310, 440}, QRectF(0, 0, 1240, 1760));
    EXPECT_DOUBLE_EQ(pic.x(), 400);
    EXPECT_EQ(pointTexts(pic, {1240, 1760}, BottomLeft, 150).x, "67.73");
    EXPECT_EQ(pointTexts(pic, {1240, 1760}, TopRight, 150).x, "142.24");
    EXPECT_EQ(pointTexts(pic, {1240, 1760}, TopLeft, 150).y, pointTexts({0, 200}, {1, 1}, TopLeft, 150).y);
    EXPECT_EQ(shownLength(300, 150), "50.80");
    EXPECT_EQ(shownLength(300, 0), "0.00");
}

struct AngleCase
{
    double x2, y2;
    const char* angle;
    const char* distance;
};

class Angles : public MeasureMath, public ::testing::WithParamInterface<AngleCase>
{
};

TEST_P(Angles, FromPointTenTen)
{
    const AngleCase& c = GetParam();
    const Texts r = result(Angle, {"10", "10"}, {QString::number(c.x2), QString::number(c.y2)});
    EXPECT_EQ(r.x, c.angle);
    EXPECT_EQ(r.y, c.distance);
}

INSTANTIATE_TEST_SUITE_P(Table, Angles,
                         ::testing::Values(AngleCase{20, 20, "045.0", "14.14"},
                                           AngleCase{20, 0, "315.0", "14.14"},
                                           AngleCase{0, 20, "135.0", "14.14"},
                                           AngleCase{0, 0, "225.0", "14.14"},
                                           AngleCase{10, 20, "090.0", "10.00"},
                                           AngleCase{10, 0, "270.0", "10.00"},
                                           AngleCase{20, 10, "000.0", "10.00"},
                                           AngleCase{0, 10, "180.0", "10.00"},
                                           AngleCase{10, 10, "000.0", "0.00"}));

TEST_F(MeasureMath, ResultsOfTheTwoPointModes)
{
    const Texts a{"10", "20"}, b{"16", "12"};
    EXPECT_EQ(result(Centre, a, b).x, "13.00");
    EXPECT_EQ(result(Distance, a, b).y, "8.00");
    EXPECT_EQ(result(AngDist, a, b).x, "10.00");
    EXPECT_TRUE(result(AngDist, a, b).y.isEmpty());
    EXPECT_EQ(result(Distance, a, {"", ""}).x, "10.00"); // an empty point reads 0
}

namespace {

QImage page(int w, int h, const std::function<void(QPainter&)>& draw)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    draw(g);
    return img;
}

} // namespace

TEST(PageScans, WhiteSpaceBetweenColumns)
{
    const QImage img = page(300, 200, [](QPainter& g) {
        g.fillRect(0, 0, 100, 200, Qt::black);
        g.fillRect(250, 0, 50, 200, Qt::black);
    });
    const Span s = whiteSpace(img, 150.5, 100.5, qRgb(255, 255, 255));
    EXPECT_EQ(s.x, std::trunc(250 - 150.5) + std::trunc(150.5 - 99)); // 99 + 51
    EXPECT_EQ(s.y, 0); // every row holds black
}

TEST(PageScans, WhiteSpaceEdgeCases)
{
    const QImage blank = page(100, 80, [](QPainter&) {});
    EXPECT_EQ(whiteSpace(blank, 40, 30, qRgb(255, 255, 255)).x, 60 + 41);
    EXPECT_EQ(whiteSpace(blank, 40, 30, qRgb(255, 255, 255)).y, 50 + 31);
    EXPECT_EQ(whiteSpace(blank, 40, 30, qRgb(254, 255, 255)).x, 0); // another reference colour
    const QImage gutter = page(100, 80, [](QPainter& g) { g.fillRect(40, 79, 1, 1, Qt::red); });
    EXPECT_EQ(whiteSpace(gutter, 40, 30, qRgb(255, 255, 255)).x, 0);
    // A start outside the picture is brought onto its edge.
    EXPECT_EQ(whiteSpace(blank, 500, -3, qRgb(255, 255, 255)).x, 1 + 100);
}

TEST(PageScans, ColorSpace)
{
    const QImage img = page(300, 200, [](QPainter& g) {
        g.fillRect(50, 20, 100, 30, Qt::black);  // upper object
        g.fillRect(80, 120, 40, 40, Qt::black);  // lower object
    });
    const Span s = colorSpace(img, 90, 80); // between the two, inside both columns
    EXPECT_EQ(s.x, std::trunc(150 - 90.0) + std::trunc(90 - 49.0));
    EXPECT_EQ(s.y, std::trunc(159 - 80.0) + std::trunc(80 - 20.0));
    EXPECT_EQ(colorSpace(img, 200, 80).x, 0); // a blank start column
    const QImage nearWhite = page(10, 10, [](QPainter& g) { g.fillRect(5, 0, 1, 1, QColor(255, 255, 254)); });
    EXPECT_EQ(colorSpace(nearWhite, 5, 5).x, 2); // that column is content
}
