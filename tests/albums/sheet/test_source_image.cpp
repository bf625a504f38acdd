// The page's image: turned upright by its EXIF orientation, a part shown
// clipped to its box, page images written to files.
#include "SheetFixture.h"
#include "TestEnv.h"
#include "albums/sheet/SourceImage.h"
#include "platform/pdf/PdfEngine.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QString dir()
{
    static const QString d = testenv::freshFolder("album-source-image");
    return d;
}

enum Colour { Red, Green, Blue, Yellow, Other };

Colour colourOf(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (r > 180 && g < 90 && b < 90)
        return Red;
    if (r < 90 && g > 180 && b < 90)
        return Green;
    if (r < 90 && g < 90 && b > 180)
        return Blue;
    if (r > 180 && g > 180 && b < 90)
        return Yellow;
    return Other;
}

// The colours of the four quarters of a picture, left to right, top to bottom.
std::array<Colour, 4> quarters(const QImage& img)
{
    return {colourOf(pdffix::pixelAt(img, 0.25, 0.25)), colourOf(pdffix::pixelAt(img, 0.75, 0.25)),
            colourOf(pdffix::pixelAt(img, 0.25, 0.75)), colourOf(pdffix::pixelAt(img, 0.75, 0.75))};
}

const std::array<Colour, 4> kUpright{Red, Green, Blue, Yellow};

} // namespace

TEST(SourceImage, EveryExifOrientationShowsUpright)
{
    for (int orientation = 0; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QString jpeg = albumfix::quadrantJpeg(QString("%1/o%2.jpg").arg(dir()).arg(orientation), 300, 200,
                                                    orientation);
        albums::SourceImage image;
        image.hold(orientation, jpeg);
        EXPECT_EQ(image.width(), 300) << "upright width";
        EXPECT_EQ(image.height(), 200);
        const QString pdf = QString("%1/o%2.pdf").arg(dir()).arg(orientation);
        PdfEngine e;
        e.SetSaveNewImageFormat(true);
        e.CreateNewPDF(pdf);
        e.Append();
        e.SetPageWidth(150);
        e.SetPageHeight(100);
        image.draw(e, img::Geometry(300, 200, 0, 0), 0, 0, 150, 100);
        ASSERT_TRUE(e.CloseFile());
        EXPECT_EQ(quarters(pdffix::render(pdf, 1, 72)), kUpright);

        const QString page = QString("%1/Page_%2.jpg").arg(dir()).arg(orientation);
        image.writePart(page, img::Geometry(300, 200, 0, 0), 90);
        const QImage written(page);
        EXPECT_EQ(written.size(), QSize(300, 200));
        EXPECT_EQ(quarters(written), kUpright) << "page image written upright";
    }
}

TEST(SourceImage, APartIsShownClippedToItsBox)
{
    // The right half of a turned image, stretched into a box: only that half shows.
    const QString jpeg = albumfix::quadrantJpeg(dir() + "/part.jpg", 400, 200, 6);
    albums::SourceImage image;
    image.hold(1, jpeg);
    const QString pdf = dir() + "/part.pdf";
    PdfEngine e;
    e.CreateNewPDF(pdf);
    e.Append();
    e.SetPageWidth(300);
    e.SetPageHeight(100);
    image.draw(e, img::Geometry(200, 200, 200, 0), 100, 0, 100, 100);
    ASSERT_TRUE(e.CloseFile());
    const QImage shown = pdffix::render(pdf, 1, 72);
    EXPECT_EQ(colourOf(pdffix::pixelAt(shown, 0.5, 0.25)), Green);
    EXPECT_EQ(colourOf(pdffix::pixelAt(shown, 0.6, 0.75)), Yellow);
    EXPECT_EQ(qGray(pdffix::pixelAt(shown, 0.2, 0.5)), 255) << "nothing left of the box";
    EXPECT_EQ(qGray(pdffix::pixelAt(shown, 0.8, 0.5)), 255) << "nothing right of it";

    image.writePart(dir() + "/Page_9.jpg", img::Geometry(200, 200, 200, 0), 90);
    const QImage written(dir() + "/Page_9.jpg");
    EXPECT_EQ(written.size(), QSize(200, 200));
    EXPECT_EQ(colourOf(pdffix::pixelAt(written, 0.5, 0.25)), Green);

    EXPECT_THROW(image.hold(2, dir() + "/missing.jpg"), std::runtime_error);
}
