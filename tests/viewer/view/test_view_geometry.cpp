// Viewer geometry: displayed sizes, render sizes, canvas fitting, zoom ranges.
#include "platform/pdf/PdfTypes.h"
#include "viewer/view/ViewGeometry.h"

#include <gtest/gtest.h>

using namespace viewer;

struct FitCase
{
    double w, h;
    int rotation;
    QSize picture;
    int canvasW, canvasH;
};

class Fitting : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(Fitting, PictureAndCanvas)
{
    const FitCase& c = GetParam();
    const QSizeF pts = displayedSize(PdfRect{0, 0, c.w, c.h}, std::nullopt, c.rotation);
    const QSize px = renderSize(pts, 150);
    EXPECT_EQ(px, c.picture);
    const QSizeF fit = fitCanvas(px.width(), px.height(), 325, 460);
    EXPECT_EQ(int(fit.width()), c.canvasW);
    EXPECT_EQ(int(fit.height()), c.canvasH);
}

INSTANTIATE_TEST_SUITE_P(Pages, Fitting,
                         ::testing::Values(FitCase{595, 842, 0, {1239, 1754}, 324, 460},
                                           FitCase{842, 595, 0, {1754, 1239}, 325, 229},
                                           FitCase{595, 842, 90, {1754, 1239}, 325, 229},
                                           FitCase{595, 842, 270, {1754, 1239}, 325, 229},
                                           FitCase{595, 842, 180, {1239, 1754}, 324, 460},
                                           FitCase{612, 792, 0, {1275, 1650}, 325, 420},
                                           FitCase{595.28, 841.89, 0, {1240, 1753}, 325, 459}));

TEST(ViewGeometry, CropBoxUnlessThinOrMissing)
{
    const PdfRect media{0, 0, 600, 800};
    EXPECT_EQ(displayedSize(media, PdfRect{10, 20, 310, 420}, 0), QSizeF(300, 400));
    EXPECT_EQ(displayedSize(media, PdfRect{10, 20, 10.5, 420}, 0), QSizeF(600, 800));
    EXPECT_EQ(displayedSize(media, std::nullopt, -90), QSizeF(800, 600));
    // The crop box is cut to the media box, as the page is drawn.
    EXPECT_EQ(displayedSize(media, PdfRect{-50, 100, 700, 900}, 0), QSizeF(600, 700));
    EXPECT_EQ(displayedSize(media, PdfRect{10, 20, 310, 20.5}, 0), QSizeF(600, 800));
    EXPECT_EQ(displayedSize(std::nullopt, PdfRect{10, 20, 310, 420}, 0), QSizeF(0, 0));
}

TEST(ViewGeometry, ResolutionsThatGiveNoPictureAreRefused)
{
    const QSizeF a4(595, 842);
    EXPECT_TRUE(renderSize(a4, 0).isEmpty());
    EXPECT_TRUE(renderSize(a4, -150).isEmpty());
    EXPECT_TRUE(renderSize(a4, 0.01).isEmpty());     // under one pixel
    EXPECT_TRUE(renderSize(a4, 2000).isEmpty());     // 23,388 pixels high
    EXPECT_EQ(renderSize(a4, 1700), QSize(14048, 19880));
}

TEST(ViewGeometry, ZoomRangesAndVisiblePart)
{
    EXPECT_EQ(scrollHalfRange(1239, 1.0), 0);
    EXPECT_EQ(scrollHalfRange(1239, 2.0), 309);
    EXPECT_EQ(scrollHalfRange(1754, 2.0), 438);
    EXPECT_EQ(scrollHalfRange(1239, 10.0), 557);
    EXPECT_EQ(scrollHalfRange(1754, 10.0), 789);
    const QRectF v = visiblePart(1239, 1754, 619.5 + 309, 877, 2.0);
    EXPECT_DOUBLE_EQ(v.width(), 619.5);
    EXPECT_DOUBLE_EQ(v.height(), 877);
    EXPECT_DOUBLE_EQ(v.left(), 618.75);
}
