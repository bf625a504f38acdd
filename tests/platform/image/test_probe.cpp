// Header probes, the grey test and decoding for the engine.
#include "ImageFiles.h"
#include "ImageFixtures.h"
#include "TestEnv.h"
#include "platform/image/ImageProbe.h"
#include "platform/image/Raster.h"
#include "platform/image/Image.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString writeFile(const QString& name, const QByteArray& bytes)
{
    static const QString dir = testenv::freshFolder("probe");
    return fixtures::writeFile(dir, name, bytes);
}

img::Raster raster(int w, int h, int components, std::initializer_list<int> value)
{
    img::Raster r;
    r.width = w;
    r.height = h;
    r.components = components;
    for (int i = 0; i < w * h; ++i)
        for (int v : value)
            r.pixels.append(char(v));
    return r;
}

} // namespace

TEST(ImageProbe, JpegComponentsFromTheFrameHeader)
{
    const QByteArray rgb = fixtures::encoded(fixtures::picture(9, 7, Qt::red), "jpeg");
    const QByteArray grey = fixtures::encoded(fixtures::picture(9, 7, Qt::gray, QImage::Format_Grayscale8), "jpeg");
    const QByteArray cmyk = img::encodeJpeg(raster(4, 4, 4, {0, 255, 255, 0}), 90);
    const int sos = int(rgb.indexOf("\xFF\xDA"));
    QByteArray bigApp = rgb.left(2) + QByteArray("\xFF\xE2\xFF\xF0", 4) + QByteArray(0xFFEE, 'x');
    for (int k = 0; k < 5; ++k) // 320 KB of metadata before the frame header
        bigApp += QByteArray("\xFF\xE2\xFF\xF0", 4) + QByteArray(0xFFEE, 'x');
    bigApp += rgb.mid(2);
    const struct { const char* name; QByteArray bytes; int components; } cases[] = {
        {"rgb.jpg", rgb, 3},
        {"grey.jpg", grey, 1},
        {"cmyk.jpg", cmyk, 4},
        {"cut.jpg", rgb.left(sos + 4), 3},  // damaged after the header
        {"meta.jpeg", bigApp, 3},
        {"not.jpg", "GIF89a....", 0},
        {"empty.jpg", "", 0},
        {"head.jpg", rgb.left(3), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(img::JpegComponents(writeFile(c.name, c.bytes)), c.components) << c.name;
    EXPECT_EQ(img::JpegComponents(testenv::home() + "/nothing.jpg"), 0);

    const img::JpegInfo info = img::probeJpeg(cmyk);
    EXPECT_TRUE(info.adobe);
    EXPECT_EQ(info.width, 4);
    EXPECT_TRUE(info.passThrough());
    EXPECT_FALSE(img::probeJpeg(rgb).adobe);
}

TEST(ImageProbe, TiffSamplesPerPixel)
{
    const struct { const char* name; QByteArray bytes; int spp; } cases[] = {
        {"grey.tif", fixtures::tiff({{2, 2, 1, 1, {40}}}), 1},
        {"rgb.tif", fixtures::tiff({{2, 2, 3, 2, {1, 2, 3}}}), 3},
        {"cmyk.tif", fixtures::tiff({{2, 2, 4, 5, {1, 2, 3, 4}}}), 4},
        {"motorola.tif", fixtures::tiff({{2, 2, 3, 2, {1, 2, 3}}}, true), 3},
        {"qt.tiff", fixtures::encoded(fixtures::picture(3, 3, Qt::red), "tiff"), 3},
        {"text.tif", "II*\0 but nothing else", 0},
        {"jpeg.tif", fixtures::encoded(fixtures::picture(3, 3, Qt::red), "jpeg"), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(img::TiffSamplesPerPixel(writeFile(c.name, c.bytes)), c.spp) << c.name;
    EXPECT_EQ(img::TiffSamplesPerPixel(testenv::home() + "/nothing.tif"), 0);
}

TEST(ImageProbe, IsGrayComparesChannelsWithTolerance)
{
    EXPECT_FALSE(img::IsGray(QImage(), 0));
    QImage grey = fixtures::picture(5, 5, QColor(90, 90, 90));
    grey.setPixelColor(2, 2, Qt::white);
    EXPECT_TRUE(img::IsGray(grey, 0));
    QImage tinted = grey;
    tinted.setPixelColor(4, 4, QColor(90, 91, 90));
    EXPECT_FALSE(img::IsGray(tinted, 0));
    EXPECT_TRUE(img::IsGray(tinted, 1));
    EXPECT_TRUE(img::IsGray(grey.convertToFormat(QImage::Format_RGB888), 0));
}

TEST(ImageRaster, DecodesIntoTheSourceColourSpace)
{
    QImage withAlpha = fixtures::picture(3, 2, QColor(255, 0, 0, 255), QImage::Format_ARGB32);
    withAlpha.setPixelColor(1, 0, QColor(0, 0, 255, 64));
    QImage opaqueAlpha = fixtures::picture(3, 2, QColor(0, 255, 0), QImage::Format_ARGB32);
    QImage greyPng = fixtures::picture(3, 2, QColor(50, 50, 50), QImage::Format_Grayscale8);
    const struct { const char* what; QByteArray bytes; int components; bool alpha; } cases[] = {
        {"rgb png", fixtures::encoded(fixtures::picture(3, 2, Qt::red), "png"), 3, false},
        {"grey png", fixtures::encoded(greyPng, "png"), 1, false},
        {"rgba png", fixtures::encoded(withAlpha, "png"), 3, true},
        {"opaque rgba png", fixtures::encoded(opaqueAlpha, "png"), 3, false},
        {"cmyk tiff", fixtures::tiff({{3, 2, 4, 5, {10, 20, 30, 40}}}), 4, false},
        {"grey tiff", fixtures::tiff({{3, 2, 1, 1, {77}}}), 1, false},
    };
    for (const auto& c : cases) {
        const img::Raster r = img::decodeRaster(c.bytes, 0);
        EXPECT_EQ(r.width, 3) << c.what;
        EXPECT_EQ(r.height, 2) << c.what;
        EXPECT_EQ(r.components, c.components) << c.what;
        EXPECT_EQ(r.pixels.size(), 6 * c.components) << c.what;
        EXPECT_EQ(!r.alpha.isEmpty(), c.alpha) << c.what;
    }
    const img::Raster cmyk = img::decodeRaster(fixtures::tiff({{1, 1, 4, 5, {10, 20, 30, 40}}}), 0);
    EXPECT_EQ(cmyk.pixels, QByteArray("\x0A\x14\x1E\x28", 4));
    const img::Raster rgba = img::decodeRaster(fixtures::encoded(withAlpha, "png"), 0);
    EXPECT_EQ(static_cast<unsigned char>(rgba.alpha[1]), 64);
    EXPECT_EQ(static_cast<unsigned char>(rgba.alpha[0]), 255);
}

TEST(ImageRaster, ResolutionFromTheFile)
{
    QImage at300 = fixtures::picture(30, 30, Qt::red);
    at300.setDotsPerMeterX(11811); // 300 dpi
    at300.setDotsPerMeterY(11811);
    const img::Raster r = img::decodeRaster(fixtures::encoded(at300, "png"), 0);
    EXPECT_NEAR(r.xdpi, 300, 0.5);
    EXPECT_NEAR(r.ydpi, 300, 0.5);
}

TEST(ImageRaster, ResizeAndJpegKeepComponents)
{
    const img::Raster cmyk = raster(40, 20, 4, {0, 255, 255, 0});
    const img::Raster small = img::resizeRaster(cmyk, 10, 5);
    EXPECT_EQ(small.width, 10);
    EXPECT_EQ(small.height, 5);
    EXPECT_EQ(small.pixels.size(), 10 * 5 * 4);
    EXPECT_EQ(static_cast<unsigned char>(small.pixels[1]), 255);

    for (int components : {1, 3, 4}) {
        const QByteArray jpeg = img::encodeJpeg(raster(8, 8, components, {200, 100, 50, 25}), 90, 150);
        const img::JpegInfo info = img::probeJpeg(jpeg);
        EXPECT_EQ(info.components, components);
        EXPECT_EQ(info.width, 8);
        const img::Raster back = img::decodeRaster(jpeg, 0);
        EXPECT_EQ(back.components, components);
        EXPECT_NEAR(back.xdpi, 150, 0.5);
        EXPECT_NEAR(static_cast<unsigned char>(back.pixels[0]), 200, 4) << components;
    }
    EXPECT_THROW(img::encodeJpeg(img::Raster(), 90), img::ImageError);
}

// A JPEG decoded for downsampling comes out at the size asked for, decoded at
// a reduced scale first where one holds it, its resolution following; other
// formats decode whole.
TEST(ImageRaster, AJpegDecodesToTheSizeAskedFor)
{
    QImage photo = fixtures::picture(800, 600, QColor(200, 40, 40));
    photo.setDotsPerMeterX(11811); // 300 dpi
    photo.setDotsPerMeterY(11811);
    const QByteArray jpeg = fixtures::encoded(photo, "jpg");
    const struct { const char* what; QByteArray bytes; QSize size, out; } cases[] = {
        {"an eighth, exactly", jpeg, {100, 75}, {100, 75}},
        {"from a reduced scale", jpeg, {150, 100}, {150, 100}},
        {"whole", jpeg, {800, 600}, {800, 600}},
        {"no size asked", jpeg, {}, {800, 600}},
        {"png decodes whole", fixtures::encoded(photo, "png"), {100, 75}, {800, 600}},
    };
    for (const auto& c : cases) {
        const img::Raster r = img::decodeRaster(c.bytes, 0, c.size);
        EXPECT_EQ(QSize(r.width, r.height), c.out) << c.what;
        EXPECT_NEAR(r.xdpi, 300.0 * r.width / 800, 0.5) << c.what;
        EXPECT_NEAR(r.ydpi, 300.0 * r.height / 600, 0.5) << c.what;
        EXPECT_NEAR(static_cast<unsigned char>(r.pixels[0]), 200, 6) << c.what;
    }
}

// The header probe on files GraphicsMagick writes, with densities stored the
// ways cameras and editors store them; nothing is decoded, so pixel data
// that is damaged or cut off after the headers changes nothing.
TEST(ImageHeaderProbe, SizeDensityOrientationAndFormatFromTheHeadersOnly)
{
    using imagefiles::Units;
    const QString dir = testenv::freshFolder("header");
    const auto at = [&dir](const char* name) { return dir + "/" + name; };
    const QString jpeg = imagefiles::write(at("base.jpg"), "JPEG", 300, 200, 300, 300);
    const QByteArray jpegBytes = imagefiles::read(jpeg);
    const QByteArray png = imagefiles::read(imagefiles::write(at("base.png"), "PNG", 30, 20, 300, 300));
    QByteArray bigMeta = jpegBytes;
    for (int k = 0; k < 6; ++k) // 390 KB of colour profile before the frame header
        bigMeta = imagefiles::withSegment(bigMeta, 2, QByteArray(0xFFEE, 'x'));
    const int sos = int(jpegBytes.indexOf("\xFF\xDA"));
    QByteArray jfifAspect = jpegBytes; // JFIF units 0: the densities give the pixel aspect only
    jfifAspect[13] = 0;
    QByteArray scrambled = jpegBytes;
    for (qsizetype i = sos + 20; i < scrambled.size() - 2; ++i)
        scrambled[i] = char(i * 7);
    const struct
    {
        const char* name;
        QString path;
        img::Format format;
        int width, height;
        double xdpi, ydpi;
        int orientation;
    } cases[] = {
        {"JFIF per inch", jpeg, img::Format::Jpeg, 300, 200, 300, 300, 0},
        {"JFIF across and down", imagefiles::write(at("a.jpg"), "JPEG", 3000, 2000, 300, 150), img::Format::Jpeg,
         3000, 2000, 300, 150, 0},
        {"JFIF per cm", imagefiles::write(at("cm.jpg"), "JPEG", 40, 30, 118, 118, Units::PerCm), img::Format::Jpeg,
         40, 30, 299.72, 299.72, 0},
        {"no density", imagefiles::jpegWithoutDensity(at("none.jpg"), 720, 360), img::Format::Jpeg, 720, 360, 72, 72,
         0},
        {"JFIF aspect ratio only", imagefiles::save(at("aspect.jpg"), jfifAspect), img::Format::Jpeg, 300, 200, 72, 72,
         0},
        {"EXIF only", imagefiles::jpegWithExif(at("exif.jpg"), 60, 40, imagefiles::exif(240, 180, 2, 6)),
         img::Format::Jpeg, 60, 40, 240, 180, 6},
        {"EXIF per cm with a thumbnail",
         imagefiles::jpegWithExif(at("exifcm.jpg"), 60, 40, imagefiles::exif(100, 100, 3, 8, 30000)),
         img::Format::Jpeg, 60, 40, 254, 254, 8},
        {"EXIF without a unit reads inches", imagefiles::jpegWithExif(at("exif2.jpg"), 60, 40, imagefiles::exif(200, 200, 0, 1)),
         img::Format::Jpeg, 60, 40, 200, 200, 1},
        {"JFIF before EXIF", imagefiles::jpegWithExif(at("both.jpg"), 60, 40, imagefiles::exif(240, 240, 2, 3), 300),
         img::Format::Jpeg, 60, 40, 300, 300, 3},
        {"EXIF density 0", imagefiles::jpegWithExif(at("zero.jpg"), 60, 40, imagefiles::exif(0, 0, 2, 0)),
         img::Format::Jpeg, 60, 40, 72, 72, 0},
        {"metadata before the frame", imagefiles::save(at("meta.jpg"), bigMeta), img::Format::Jpeg, 300, 200, 300,
         300, 0},
        {"scan data scrambled", imagefiles::save(at("scrambled.jpg"), scrambled), img::Format::Jpeg, 300, 200, 300,
         300, 0},
        {"scan data cut off", imagefiles::save(at("cut.jpg"), jpegBytes.left(sos + 4)), img::Format::Jpeg, 300, 200,
         300, 300, 0},
        {"PNG pHYs", imagefiles::save(at("b.png"), png), img::Format::Png, 30, 20, 299.9994, 299.9994, 0},
        {"PNG named .jpg", imagefiles::save(at("png.jpg"), png), img::Format::Png, 30, 20, 299.9994, 299.9994, 0},
        {"PNG image data cut off", imagefiles::save(at("cut.png"), png.left(png.indexOf("IDAT") + 6)),
         img::Format::Png, 30, 20, 299.9994, 299.9994, 0},
        {"PNG without pHYs", imagefiles::write(at("plain.png"), "PNG", 7, 5, 0, 0, Units::None), img::Format::Png, 7,
         5, 72, 72, 0},
        {"TIFF", imagefiles::write(at("c.tiff"), "TIFF", 50, 40, 300, 150), img::Format::Tiff, 50, 40, 300, 150, 0},
        {"TIFF per cm", imagefiles::write(at("cm.tif"), "TIFF", 50, 40, 100, 100, Units::PerCm), img::Format::Tiff, 50,
         40, 254, 254, 0},
        {"TIFF big-endian without density", writeFile("motorola.tif", fixtures::tiff({{5, 4, 3, 2, {1, 2, 3}}}, true)),
         img::Format::Tiff, 5, 4, 72, 72, 0},
        {"frame header missing", imagefiles::save(at("head.jpg"), jpegBytes.left(20)), img::Format::Jpeg, 0, 0, 72, 72,
         0},
        {"GIF", imagefiles::write(at("d.gif"), "GIF", 5, 5, 0, 0, Units::None), img::Format::Gif, 0, 0, 72, 72, 0},
        {"text", imagefiles::save(at("notes.txt"), "nothing to see"), img::Format::Unknown, 0, 0, 72, 72, 0},
        {"missing file", at("nothing.jpg"), img::Format::Unknown, 0, 0, 72, 72, 0},
    };
    for (const auto& c : cases) {
        const img::ImageHeader h = img::probeHeader(c.path);
        EXPECT_EQ(h.format, c.format) << c.name;
        EXPECT_EQ(h.width, c.width) << c.name;
        EXPECT_EQ(h.height, c.height) << c.name;
        EXPECT_EQ(h.valid(), c.width > 0) << c.name;
        EXPECT_NEAR(h.xdpi, c.xdpi, 0.001) << c.name;
        EXPECT_NEAR(h.ydpi, c.ydpi, 0.001) << c.name;
        EXPECT_EQ(h.orientation, c.orientation) << c.name;
    }
}
