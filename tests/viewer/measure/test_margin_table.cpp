// Content margins of pictures, correction angles, margin ranges and the
// margin file, without a window.
#include "app/Module1.h"
#include "viewer/measure/MarginTable.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace measure;

namespace {

QImage white(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    return img;
}

} // namespace

TEST(ContentMargins, FindsTheContentBoxFromEachSide)
{
    QImage img = white(100, 60);
    QPainter(&img).fillRect(QRect(10, 5, 30, 20), Qt::black); // x 10..39, y 5..24
    img.setPixel(70, 50, qRgb(254, 255, 255));                 // near white counts
    const PixelMargins m = contentMargins(img);
    EXPECT_TRUE(m.found);
    EXPECT_EQ(m.left, 10);
    EXPECT_EQ(m.right, 100 - 1 - 70);
    EXPECT_EQ(m.top, 5);
    EXPECT_EQ(m.bottom, 60 - 1 - 50);
}

TEST(ContentMargins, AlphaNeitherMakesWhiteNorContent)
{
    QImage img = white(20, 20);
    img.setPixel(3, 3, qRgba(255, 255, 255, 0)); // transparent white: white
    EXPECT_FALSE(contentMargins(img).found);
    img.setPixel(4, 6, qRgba(0, 0, 0, 255));
    const PixelMargins m = contentMargins(img);
    EXPECT_EQ(m.left, 4);
    EXPECT_EQ(m.top, 6);
    EXPECT_EQ(m.right, 15);
    EXPECT_EQ(m.bottom, 13);
}

TEST(ContentMargins, ABlankOrMissingPictureHasNone)
{
    const PixelMargins blank = contentMargins(white(30, 30));
    EXPECT_FALSE(blank.found);
    EXPECT_EQ(blank.left + blank.right + blank.top + blank.bottom, 0);
    EXPECT_FALSE(contentMargins(QImage()).found);
}

struct AngleCase
{
    double dx, dy, a, c;
};

class CorrectionAngle : public ::testing::TestWithParam<AngleCase>
{
};

TEST_P(CorrectionAngle, StraightensTheLine)
{
    const AngleCase& k = GetParam();
    EXPECT_DOUBLE_EQ(correctionAngle(k.dx, k.dy, k.a), k.c);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorrectionAngle,
                         ::testing::Values(AngleCase{10, 1, 5, -5}, AngleCase{10, 1, 355, 5},
                                           AngleCase{1, 10, 95, -5}, AngleCase{10, 0, 180, -180},
                                           AngleCase{5, 5, 5, -5}));

TEST(MarginRange, ChoicesOfRows)
{
    EXPECT_EQ(rangeRows(5, 0), QList<int>({0, 2, 4}));
    EXPECT_EQ(rangeRows(5, 1), QList<int>({1, 3}));
    EXPECT_EQ(rangeRows(3, 2), QList<int>({0, 1, 2}));
    EXPECT_TRUE(rangeRows(1, 1).isEmpty());
    EXPECT_TRUE(rangeRows(0, 2).isEmpty());
}

TEST(MarginRange, SmallestAndLargestPerColumn)
{
    const MarginRange r = marginRange({{"5.00", "1", "x", "2"}, {"-1.5", "7.5", "3", "2"}, {"7.25", "0", "1", "2"}});
    EXPECT_EQ(r.min, (std::array<double, 4>{-1.5, 0, 0, 2}));
    EXPECT_EQ(r.max, (std::array<double, 4>{7.25, 7.5, 3, 2}));
    const MarginRange none = marginRange({});
    EXPECT_EQ(none.min, (std::array<double, 4>{}));
    EXPECT_EQ(none.max, (std::array<double, 4>{}));
}

class MarginFileTest : public ::testing::Test
{
protected:
    void SetUp() override { Module1::pref_unit = "mm"; }
    void TearDown() override { Module1::reset(); }
};

TEST_F(MarginFileTest, TwoLinesWithTheUnitOnEachMargin)
{
    const QList<QStringList> rows = {{"1", "12.35", "10.00", "8.50", "9.00", "TOP CENTRE", ""},
                                     {"2", "0", "0", "", "0", "ROTATE", "-3.25"}};
    EXPECT_EQ(marginFileText("/a/leaflet.pdf", rows, "mm"),
              "/a/leaflet.pdf\n1^12.35mm^10.00mm^8.50mm^9.00mm^TOP CENTRE^~2^0mm^0mm^^0mm^ROTATE^-3.25");
}

TEST_F(MarginFileTest, ReadsBackUnderTheSameAndAnotherUnit)
{
    const QString text = "/x/a~b^c.pdf\r\n3^25.4mm^12.35mm^7^0^NONE^~9^72pt^0mm^0^0^ROTATE^5.00";
    std::optional<MarginFile> f = parseMarginFile(text);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->path, "/x/a~b^c.pdf");
    ASSERT_EQ(f->rows.size(), 2);
    EXPECT_EQ(f->rows[0], QStringList({"3", "25.4", "12.35", "7", "0", "NONE", ""}));
    EXPECT_EQ(f->rows[1][1], "25.40"); // 72 pt in millimetres
    EXPECT_EQ(f->points[0], (std::array<double, 4>{72, 35.01, 19.84, 0}));
    Module1::pref_unit = "in";
    f = parseMarginFile(text);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->rows[0][1], "1.00");
    EXPECT_EQ(f->rows[0][3], "7"); // no unit: taken as it is
    EXPECT_EQ(f->rows[1][1], "1.00");
}

TEST_F(MarginFileTest, RefusesRowsWithoutSevenCells)
{
    EXPECT_FALSE(parseMarginFile("/a.pdf\n1^0^0^0^0^NONE"));
    EXPECT_FALSE(parseMarginFile("/a.pdf\n1^0^0^0^0^NONE^~"));
    const std::optional<MarginFile> empty = parseMarginFile("/a.pdf");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->rows.isEmpty());
}
