// Header probes, the grey test and decoding for the engine.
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
