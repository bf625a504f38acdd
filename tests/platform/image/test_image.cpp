// The image stand-in: reading, turning, cutting and encoding.
#include "ImageFixtures.h"
#include "TestEnv.h"
#include "platform/image/Image.h"
#include "platform/image/ImageProbe.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace {

QString writeFile(const QString& name, const QByteArray& bytes)
{
    static const QString dir = testenv::freshFolder("image");
    return fixtures::writeFile(dir, name, bytes);
}

// A picture whose left column is red and the rest white, and whose top-left
// pixel is blue: every turn and mirror moves these to a known place.
QImage marked(int w, int h)
{
    QImage img = fixtures::picture(w, h, Qt::white);
    for (int y = 0; y < h; ++y)
        img.setPixelColor(0, y, Qt::red);
    img.setPixelColor(0, 0, Qt::blue);
    return img;
}

QImage decodePng(const img::Image& image)
{
    img::Blob blob;
    image.write(blob);
    return QImage::fromData(blob.CopyString());
}

} // namespace

TEST(ImageStandIn, ReadsCommonFormatsAtTheirSize)
{
    const struct { const char* name; QByteArray bytes; int w, h; const char* format; } cases[] = {
        {"rgb.png", fixtures::encoded(fixtures::picture(7, 5, Qt::red), "png"), 7, 5, "PNG"},
        {"photo.jpg", fixtures::encoded(fixtures::picture(16, 9, Qt::green), "jpeg"), 16, 9, "JPEG"},
        {"scan.tif", fixtures::tiff({{3, 4, 1, 1, {128}}}), 3, 4, "TIFF"},
        {"upper.JPEG", fixtures::encoded(fixtures::picture(2, 3, Qt::blue), "jpeg"), 2, 3, "JPEG"},
    };
    for (const auto& c : cases) {
        img::Image image(writeFile(c.name, c.bytes));
        EXPECT_EQ(image.width(), c.w) << c.name;
        EXPECT_EQ(image.height(), c.h) << c.name;
        EXPECT_EQ(image.format().toStdString(), c.format) << c.name;
    }
}

TEST(ImageStandIn, UnreadableFilesThrowNamingTheFile)
{
    const QByteArray png = fixtures::encoded(fixtures::picture(4, 4, Qt::red), "png");
    const struct { const char* name; QByteArray bytes; } cases[] = {
        {"text.jpg", "just some text, not an image"},
        {"empty.png", ""},
        {"cut.png", png.left(20)},
        {"ps.jpg", "%!PS-Adobe-3.0\n0 0 moveto showpage\n"},
    };
    for (const auto& c : cases) {
        const QString path = writeFile(c.name, c.bytes);
        try {
            img::Image image(path);
            ADD_FAILURE() << c.name << " was read";
        } catch (const img::ImageError& e) {
            EXPECT_TRUE(e.message().contains(c.name)) << e.message().toStdString();
        }
    }
    EXPECT_THROW(img::Image(testenv::home() + "/missing.jpg"), img::ImageError);
}

TEST(ImageStandIn, OrientationComesFromExif)
{
    const QByteArray jpeg = fixtures::encoded(fixtures::picture(8, 8, Qt::gray), "jpeg");
    EXPECT_LE(img::Image(writeFile("plain.jpg", jpeg)).orientation(), 1);
    for (int o : {3, 6, 8})
        EXPECT_EQ(img::Image(writeFile("exif.jpg", fixtures::withExifOrientation(jpeg, o))).orientation(), o);
}

TEST(ImageStandIn, RotateTurnsClockwiseAndFlipMirrorsTopToBottom)
{
    const QString path = writeFile("marked.png", fixtures::encoded(marked(4, 2), "png"));
    struct Case { const char* what; std::function<void(img::Image&)> op; int w, h; QPoint blue, red; };
    const Case cases[] = {
        // Clockwise quarter turn: the left column becomes the top row, its top end on the right.
        {"rotate 90", [](img::Image& i) { i.rotate(90); }, 2, 4, {1, 0}, {0, 0}},
        {"rotate -90", [](img::Image& i) { i.rotate(-90); }, 2, 4, {0, 3}, {1, 3}},
        {"rotate -180", [](img::Image& i) { i.rotate(-180); }, 4, 2, {3, 1}, {3, 0}},
        {"flip", [](img::Image& i) { i.flip(); }, 4, 2, {0, 1}, {0, 0}},
    };
    for (const auto& c : cases) {
        img::Image image(path);
        c.op(image);
        EXPECT_EQ(image.width(), c.w) << c.what;
        EXPECT_EQ(image.height(), c.h) << c.what;
        const QImage out = decodePng(image);
        ASSERT_EQ(out.size(), QSize(c.w, c.h)) << c.what;
        EXPECT_EQ(out.pixelColor(c.blue), QColor(Qt::blue)) << c.what;
        EXPECT_EQ(out.pixelColor(c.red), QColor(Qt::red)) << c.what;
    }
}

TEST(ImageStandIn, CropCutsToTheImageAndCopiesAreIndependent)
{
    const img::Image source(writeFile("crop.png", fixtures::encoded(marked(10, 6), "png")));
    const struct { img::Geometry g; int w, h; } cases[] = {
        {img::Geometry(4.9, 3.2, 0, 0), 4, 3},         // truncated toward zero
        {img::Geometry(4, 4, -3, -2), 4, 4},           // negative offsets count as 0
        {img::Geometry(50, 50, 8, 1), 2, 5},           // cut to the image
        {img::Geometry(3, 2, 7.7, 4.5), 3, 2},
    };
    for (const auto& c : cases) {
        img::Image part(source);
        part.crop(c.g);
        EXPECT_EQ(part.width(), c.w);
        EXPECT_EQ(part.height(), c.h);
    }
    EXPECT_EQ(source.width(), 10);
    EXPECT_EQ(source.height(), 6);

    img::Image part(source);
    part.crop(img::Geometry(3, 3, 0, 0));
    const QImage out = decodePng(part);
    EXPECT_EQ(out.size(), QSize(3, 3));
    EXPECT_EQ(out.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(out.pixelColor(0, 1), QColor(Qt::red));

    img::Image outside(source);
    EXPECT_THROW(outside.crop(img::Geometry(2, 2, 10, 0)), img::ImageError);
}

TEST(ImageStandIn, WriteEncodesByExtensionAndBlobsKeepTheSourceFormat)
{
    const img::Image png(writeFile("src.png", fixtures::encoded(fixtures::picture(6, 4, Qt::red), "png")));
    const img::Image jpg(writeFile("src.jpg", fixtures::encoded(fixtures::picture(6, 4, Qt::red), "jpeg")));

    const QString asJpeg = testenv::freshFolder("write") + "/Page_1.jpg";
    QFile::remove(asJpeg);
    writeFile("Page_1.jpg", "old contents");
    png.write(asJpeg);
    QFile f(asJpeg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    EXPECT_EQ(img::sniffFormat(written), img::Format::Jpeg);
    EXPECT_EQ(QImage::fromData(written).size(), QSize(6, 4));

    img::Blob blob;
    png.write(blob);
    EXPECT_EQ(img::sniffFormat(blob.CopyString()), img::Format::Png);
    jpg.write(blob); // replaces the earlier bytes
    EXPECT_EQ(img::sniffFormat(blob.CopyString()), img::Format::Jpeg);
}

// A file that does not fit (the file size limit stands in for a full disk):
// the write throws and the earlier file stays.
TEST(ImageStandIn, AFullDiskKeepsTheEarlierFile)
{
    const img::Image png(writeFile("full.png", fixtures::encoded(fixtures::picture(40, 30, Qt::red), "png")));
    const QString dir = testenv::freshFolder("write-full");
    const QString target = fixtures::writeFile(dir, "Page_1.jpg", "earlier");
    {
        testenv::FileSizeLimit limit(100);
        EXPECT_THROW(png.write(target), img::ImageError);
    }
    EXPECT_EQ(fixtures::readFile(target), "earlier");
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"Page_1.jpg"});
}

TEST(ImageStandIn, QualityChangesTheJpegSize)
{
    QImage noisy(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            noisy.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) * 4 % 256));
    img::Image image(writeFile("noisy.jpg", fixtures::encoded(noisy, "jpeg", 100)));
    img::Blob low, high;
    image.quality(20);
    image.write(low);
    image.quality(95);
    image.write(high);
    EXPECT_LT(low.length(), high.length());
}

TEST(ImageStandIn, FramesOfAMultiPageTiff)
{
    std::vector<fixtures::TiffPage> pages;
    for (int k = 0; k < 12; ++k)
        pages.push_back({5 + k, 3, 3, 2, {255, 0, 0}});
    const QByteArray bytes = fixtures::tiff(pages);
    EXPECT_EQ(img::Image(writeFile("pages.tif", bytes)).width(), 5); // the file: first frame
    for (int k : {0, 1, 11})
        EXPECT_EQ(img::Image(bytes, k, "pages.tif").width(), 5 + k);
    EXPECT_THROW(img::Image(bytes, 12, "pages.tif"), img::ImageError);
    EXPECT_THROW(img::Image(bytes, -1, "pages.tif"), img::ImageError);
}
