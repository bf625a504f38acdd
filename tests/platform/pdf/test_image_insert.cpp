// Images placed by the engine: size, colour space and encoding read back with
// QPDF, colours checked by rendering.
#include "../image/ImageFixtures.h"
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/image/Raster.h"
#include "platform/pdf/PdfEngine.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString dir()
{
    static const QString d = testenv::freshFolder("engine-images");
    return d;
}

QString file(const QString& name, const QByteArray& bytes) { return fixtures::writeFile(dir(), name, bytes); }

struct ImageInfo
{
    int width = 0, height = 0;
    std::string colorSpace, filter, decode;
    bool smask = false;
};

// The image XObjects drawn on a page of a written file, in resource order.
std::vector<ImageInfo> imagesOn(const QString& pdfFile, int page = 1)
{
    QPDF pdf;
    pdf.processFile(pdfFile.toLocal8Bit().constData());
    std::vector<ImageInfo> out;
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    auto xobjects = pages.at(size_t(page - 1)).getAttribute("/Resources", false).getKey("/XObject");
    if (!xobjects.isDictionary())
        return out;
    for (auto& [name, obj] : xobjects.ditems()) {
        auto d = obj.getDict();
        if (!d.getKey("/Subtype").isNameAndEquals("/Image"))
            continue;
        ImageInfo i;
        i.width = d.getKey("/Width").getIntValueAsInt();
        i.height = d.getKey("/Height").getIntValueAsInt();
        i.colorSpace = d.getKey("/ColorSpace").unparse();
        i.filter = d.getKey("/Filter").unparse();
        i.decode = d.getKey("/Decode").isNull() ? "" : d.getKey("/Decode").unparse();
        i.smask = d.getKey("/SMask").isStream();
        out.push_back(i);
    }
    return out;
}

int imageObjects(const QString& pdfFile)
{
    QPDF pdf;
    pdf.processFile(pdfFile.toLocal8Bit().constData());
    int n = 0;
    for (auto& o : pdf.getAllObjects())
        if (o.isStream() && o.getDict().getKey("/Subtype").isNameAndEquals("/Image"))
            ++n;
    return n;
}

img::Raster cmykRaster(int w, int h, std::initializer_list<int> v)
{
    img::Raster r;
    r.width = w;
    r.height = h;
    r.components = 4;
    for (int i = 0; i < w * h; ++i)
        for (int c : v)
            r.pixels.append(char(c));
    return r;
}

QImage translucent()
{
    QImage a = fixtures::picture(4, 4, QColor(0, 0, 255, 255), QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        a.setPixelColor(0, y, QColor(0, 0, 255, 0));
    return a;
}

} // namespace

TEST(EngineImages, KeepTheirOwnColourSpaceAndEncoding)
{
    std::vector<fixtures::TiffPage> many;
    for (int k = 0; k < 12; ++k)
        many.push_back({10 + k, 4, 3, 2, {0, 128, 0}});
    const struct {
        const char* name;
        QByteArray bytes;
        int index;
        int w, h;
        const char* cs;
        const char* filter;
        const char* decode;
        bool smask;
    } cases[] = {
        {"rgb.jpg", fixtures::encoded(fixtures::picture(16, 8, Qt::red), "jpeg"), 1, 16, 8, "/DeviceRGB", "/DCTDecode", "", false},
        {"grey.jpg", fixtures::encoded(fixtures::picture(8, 8, Qt::gray, QImage::Format_Grayscale8), "jpeg"), 1, 8, 8,
         "/DeviceGray", "/DCTDecode", "", false},
        {"cmyk.jpg", img::encodeJpeg(cmykRaster(6, 5, {0, 255, 255, 0}), 90), 1, 6, 5, "/DeviceCMYK", "/DCTDecode",
         "[ 1 0 1 0 1 0 1 0 ]", false},
        {"rgb.png", fixtures::encoded(fixtures::picture(7, 3, Qt::green), "png"), 1, 7, 3, "/DeviceRGB", "/FlateDecode", "", false},
        {"alpha.png", fixtures::encoded(translucent(), "png"), 1, 4, 4, "/DeviceRGB", "/FlateDecode", "", true},
        {"grey.png", fixtures::encoded(fixtures::picture(5, 5, Qt::gray, QImage::Format_Grayscale8), "png"), 1, 5, 5,
         "/DeviceGray", "/FlateDecode", "", false},
        {"cmyk.tif", fixtures::tiff({{3, 2, 4, 5, {0, 0, 0, 255}}}), 1, 3, 2, "/DeviceCMYK", "/FlateDecode", "", false},
        {"pages.tif", fixtures::tiff(many), 3, 12, 4, "/DeviceRGB", "/FlateDecode", "", false},
        {"last.tif", fixtures::tiff(many), 12, 21, 4, "/DeviceRGB", "/FlateDecode", "", false},
    };
    for (const auto& c : cases) {
        const QString out = dir() + "/out-" + c.name + ".pdf";
        PdfEngine e;
        e.CreateNewPDF(out);
        e.Append();
        e.SetColorSpace(1); // the image keeps its own space whatever is active
        EXPECT_GE(e.InsertImageEx(50, 60, 100, 80, file(c.name, c.bytes), c.index), 0) << c.name;
        ASSERT_TRUE(e.CloseFile()) << c.name;
        EXPECT_TRUE(pdffix::qpdfCheck(out)) << c.name;
        const auto imgs = imagesOn(out);
        ASSERT_EQ(imgs.size(), 1u) << c.name;
        EXPECT_EQ(imgs[0].width, c.w) << c.name;
        EXPECT_EQ(imgs[0].height, c.h) << c.name;
        EXPECT_EQ(imgs[0].colorSpace, c.cs) << c.name;
        EXPECT_EQ(imgs[0].filter, c.filter) << c.name;
        EXPECT_EQ(imgs[0].decode, c.decode) << c.name;
        EXPECT_EQ(imgs[0].smask, c.smask) << c.name;
        const auto placed = pdffix::placements(out, 1);
        ASSERT_EQ(placed.size(), 1u) << c.name;
        EXPECT_EQ(placed[0].m, (std::array<double, 6>{100, 0, 0, 80, 50, 60})) << c.name;
    }
}

TEST(EngineImages, NaturalAndProportionalSizes)
{
    QImage at300 = fixtures::picture(600, 300, Qt::red);
    at300.setDotsPerMeterX(11811);
    at300.setDotsPerMeterY(11811);
    const QString png300 = file("at300.png", fixtures::encoded(at300, "png"));
    QByteArray noDensity = fixtures::encoded(fixtures::picture(144, 72, Qt::blue), "jpeg");
    noDensity[int(noDensity.indexOf("JFIF")) + 7] = 0; // density units: none (aspect ratio only)
    const QString jpeg72 = file("plain.jpg", noDensity);
    QImage at150 = fixtures::picture(300, 150, Qt::blue);
    at150.setDotsPerMeterX(5906);
    at150.setDotsPerMeterY(5906);
    const QString jpeg150 = file("at150.jpg", fixtures::encoded(at150, "jpeg"));
    const struct { QString src; double w, h; std::array<double, 6> m; } cases[] = {
        {png300, 0, 0, {144, 0, 0, 72, 10, 20}},       // pixels x 72 / 300 dpi
        {png300, 0, 36, {72, 0, 0, 36, 10, 20}},       // width follows the height
        {png300, 288, 0, {288, 0, 0, 144, 10, 20}},    // height follows the width
        {png300, -100, 50, {-100, 0, 0, 50, 10, 20}},  // mirrored
        {jpeg72, 0, 0, {144, 0, 0, 72, 10, 20}},       // no resolution: 72 dpi
        {jpeg150, 0, 0, {144, 0, 0, 72, 10, 20}},      // JFIF density
    };
    // As stored, and downsampled to 20 dpi (JPEGs decoded at a reduced scale):
    // the same sizes.
    for (const bool downsampled : {false, true}) {
        for (const auto& c : cases) {
            const QString out = dir() + "/natural.pdf";
            PdfEngine e;
            e.SetSaveNewImageFormat(downsampled);
            e.SetResolution(downsampled ? 20 : 0);
            e.CreateNewPDF(out);
            e.Append();
            EXPECT_GE(e.InsertImageEx(10, 20, c.w, c.h, c.src, 1), 0);
            ASSERT_TRUE(e.CloseFile());
            const auto placed = pdffix::placements(out, 1);
            ASSERT_EQ(placed.size(), 1u);
            for (int k = 0; k < 6; ++k)
                EXPECT_NEAR(placed[0].m[size_t(k)], c.m[size_t(k)], 0.01)
                    << c.w << "x" << c.h << " #" << k << (downsampled ? " downsampled" : "");
            if (downsampled) { // 20 dpi, a pixel more where the file's dpi is not whole
                EXPECT_LE(imagesOn(out)[0].width, int(std::ceil(std::abs(c.m[0]) / 72 * 20)) + 1) << c.w << "x" << c.h;
            }
        }
    }
}

TEST(EngineImages, UnreadableImagesDrawNothing)
{
    const QByteArray jpeg = fixtures::encoded(fixtures::picture(8, 8, Qt::red), "jpeg");
    const QString tiff = file("three.tif", fixtures::tiff({{2, 2, 1, 1, {9}}, {2, 2, 1, 1, {9}}, {2, 2, 1, 1, {9}}}));
    const QString out = dir() + "/failures.pdf";
    PdfEngine e;
    EXPECT_LT(e.InsertImageEx(0, 0, 10, 10, file("early.jpg", jpeg), 1), 0); // no document
    e.CreateNewPDF(out);
    EXPECT_LT(e.InsertImageEx(0, 0, 10, 10, file("early.jpg", jpeg), 1), 0); // no page
    e.Append();
    const struct { const char* what; int result; } cases[] = {
        {"missing", e.InsertImageEx(0, 0, 10, 10, dir() + "/missing.jpg", 1)},
        {"text", e.InsertImageEx(0, 0, 10, 10, file("text.png", "hello"), 1)},
        {"cut png", e.InsertImageEx(0, 0, 10, 10, file("cut.png", fixtures::encoded(fixtures::picture(9, 9, Qt::red), "png").left(30)), 1)},
        {"tiff page 4 of 3", e.InsertImageEx(0, 0, 10, 10, tiff, 4)},
        {"jpeg image 2", e.InsertImageEx(0, 0, 10, 10, file("one.jpg", jpeg), 2)},
        {"empty buffer", e.InsertImageFromBuffer(0, 0, 10, 10, QByteArray(), 1)},
        {"null picture", e.InsertPicture(QImage(), 0, 0, 10, 10)},
    };
    for (const auto& c : cases)
        EXPECT_LT(c.result, 0) << c.what;
    EXPECT_EQ(e.InsertImageEx(0, 0, 10, 10, tiff, 4), PdfError::OutOfRange);
    EXPECT_TRUE(e.LastError().text.contains("three.tif")) << e.LastError().text.toStdString();
    EXPECT_EQ(e.InsertImageEx(0, 0, 10, 10, dir() + "/missing.jpg", 1), PdfError::Unreadable);
    ASSERT_TRUE(e.CloseFile());
    EXPECT_TRUE(pdffix::placements(out, 1).empty());
    EXPECT_TRUE(pdffix::qpdfCheck(out));
}

TEST(EngineImages, TheSameSourceIsStoredOnce)
{
    const QByteArray png = fixtures::encoded(fixtures::picture(9, 9, Qt::red), "png");
    const QString path = file("once.png", png);
    const QString out = dir() + "/once.pdf";
    PdfEngine e;
    e.CreateNewPDF(out);
    e.Append();
    const int a = e.InsertImageEx(0, 0, 10, 10, path, 1);
    const int b = e.InsertImageEx(20, 0, 30, 30, path, 1);
    const int c = e.InsertImageFromBuffer(60, 0, 10, 10, png, 1);
    e.Append();
    const int d = e.InsertImageEx(0, 0, 10, 10, path, 1);
    EXPECT_GE(a, 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    EXPECT_EQ(a, d);
    ASSERT_TRUE(e.CloseFile());
    EXPECT_EQ(pdffix::placements(out, 1).size(), 3u);
    EXPECT_EQ(imageObjects(out), 1);
}

TEST(EngineImages, ColoursRenderAsStored)
{
    const struct { const char* what; std::function<int(PdfEngine&)> insert; QRgb expect; } cases[] = {
        {"cmyk jpeg red", [](PdfEngine& e) {
             return e.InsertImageFromBuffer(0, 0, 100, 100, img::encodeJpeg(cmykRaster(8, 8, {0, 255, 255, 0}), 95), 1);
         }, qRgb(237, 28, 36)},
        {"cmyk tiff black", [](PdfEngine& e) {
             return e.InsertImageFromBuffer(0, 0, 100, 100, fixtures::tiff({{4, 4, 4, 5, {0, 0, 0, 255}}}), 1);
         }, qRgb(35, 31, 32)},
        {"rgb png blue", [](PdfEngine& e) {
             return e.InsertImageFromBuffer(0, 0, 100, 100, fixtures::encoded(fixtures::picture(4, 4, Qt::blue), "png"), 1);
         }, qRgb(0, 0, 255)},
        {"picture green", [](PdfEngine& e) { return e.InsertPicture(fixtures::picture(4, 4, Qt::green), 0, 0, 100, 100); },
         qRgb(0, 255, 0)},
    };
    for (const auto& c : cases) {
        PdfEngine e;
        e.CreateNewPDF();
        e.Append();
        e.SetPageWidth(100);
        e.SetPageHeight(100);
        ASSERT_GE(c.insert(e), 0) << c.what;
        const QImage pic = e.RenderPagePicture(1, 20, 20);
        ASSERT_FALSE(pic.isNull()) << c.what;
        const QColor got = pic.pixelColor(10, 10), want(c.expect);
        // CMYK to screen conversions differ between renderers: near is enough.
        EXPECT_NEAR(got.red(), want.red(), 40) << c.what;
        EXPECT_NEAR(got.green(), want.green(), 40) << c.what;
        EXPECT_NEAR(got.blue(), want.blue(), 40) << c.what;
    }
}

TEST(EngineImages, TransparencyIsKeptOrComposedOnWhite)
{
    for (bool keep : {true, false}) {
        const QString out = dir() + "/alpha.pdf";
        PdfEngine e;
        e.SetUseTransparency(keep);
        e.CreateNewPDF(out);
        e.Append();
        e.SetPageWidth(40);
        e.SetPageHeight(40);
        e.SetFillColor(std::vector<double>{1, 0, 0});
        e.Rectangle(0, 0, 40, 40, 3);
        EXPECT_GE(e.InsertImageFromBuffer(0, 0, 40, 40, fixtures::encoded(translucent(), "png"), 1), 0);
        const QImage pic = e.RenderPagePicture(1, 40, 40);
        ASSERT_TRUE(e.CloseFile());
        EXPECT_EQ(imagesOn(out)[0].smask, keep);
        // The transparent left column shows the red below, or white.
        EXPECT_EQ(pic.pixel(2, 20), keep ? qRgb(255, 0, 0) : qRgb(255, 255, 255)) << keep;
        EXPECT_EQ(pic.pixel(30, 20), qRgb(0, 0, 255)) << keep;
    }
}

TEST(EngineImages, NewImageFormatResamplesToTheResolution)
{
    QImage photo(600, 600, QImage::Format_RGB32);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    const QByteArray png = fixtures::encoded(photo, "png");
    const struct { int resolution; double size; int pixels; } cases[] = {
        {72, 144, 144},   // 2 in at 72 dpi
        {100, 72, 100},   // 1 in at 100 dpi
        {0, 144, 600},    // no ceiling: all pixels, still JPEG
        {600, 144, 600},  // never more pixels than the source has
    };
    for (const auto& c : cases) {
        const QString out = dir() + "/resampled.pdf";
        PdfEngine e;
        e.SetSaveNewImageFormat(true);
        e.SetJPEGQuality(80);
        e.SetResolution(c.resolution);
        e.CreateNewPDF(out);
        e.Append();
        EXPECT_GE(e.InsertImageFromBuffer(10, 10, c.size, c.size, png, 1), 0);
        ASSERT_TRUE(e.CloseFile());
        const auto imgs = imagesOn(out);
        ASSERT_EQ(imgs.size(), 1u);
        EXPECT_EQ(imgs[0].width, c.pixels) << c.resolution;
        EXPECT_EQ(imgs[0].filter, "/DCTDecode") << c.resolution;
    }

    // CMYK stays CMYK, an alpha stays a lossless mask.
    const QString out = dir() + "/resampled-kinds.pdf";
    PdfEngine e;
    e.SetSaveNewImageFormat(true);
    e.SetResolution(50);
    e.CreateNewPDF(out);
    e.Append();
    e.InsertImageFromBuffer(0, 0, 72, 72, fixtures::tiff({{200, 200, 4, 5, {0, 0, 0, 255}}}), 1);
    e.InsertImageFromBuffer(100, 0, 72, 72, fixtures::encoded(translucent().scaled(200, 200), "png"), 1);
    ASSERT_TRUE(e.CloseFile());
    const auto imgs = imagesOn(out);
    ASSERT_EQ(imgs.size(), 2u);
    for (const auto& i : imgs) {
        EXPECT_EQ(i.width, 50);
        EXPECT_EQ(i.filter, "/DCTDecode");
    }
    EXPECT_EQ(imgs[0].colorSpace + imgs[1].colorSpace, "/DeviceCMYK/DeviceRGB");
    EXPECT_TRUE(imgs[0].smask || imgs[1].smask);
}

TEST(EngineImages, NewImageFormatKeepsJpegBytesThatNeedNoDownsampling)
{
    QImage photo(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            photo.setPixel(x, y, qRgb(x % 256, y, (x * y) % 256));
    const QByteArray jpeg = fixtures::encoded(photo, "jpg", 90);
    const QString jpegFile = file("camera.jpg", jpeg);
    // Placed 1 in wide: 300 dpi. Turned a quarter and mirrored by the
    // coordinates, the density is the same.
    const struct { int resolution; double width; bool turned; bool kept; int pixels; } cases[] = {
        {300, 72, false, true, 300},  // exactly at the ceiling
        {0, 36, false, true, 300},    // no ceiling
        {400, 72, true, true, 300},   // below the ceiling, turned
        {200, 72, false, false, 200}, // above the ceiling: downsampled and re-encoded
        {200, 72, true, false, 200},
        {40, 72, false, false, 40}, // decoded at a reduced scale first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resolution);
        const QString out = dir() + "/jpeg-rule.pdf";
        PdfEngine e;
        e.SetSaveNewImageFormat(true);
        e.SetJPEGQuality(50);
        e.SetResolution(c.resolution);
        e.CreateNewPDF(out);
        e.Append();
        if (c.turned) {
            e.RotateCoords(90, 300, 100);
            PdfMatrix mirror;
            mirror.SetValues(-1, 0, 0, 1, 0, 0);
            e.SetMatrix(mirror);
        }
        EXPECT_GE(e.InsertImageEx(10, 10, c.width, c.width * 2 / 3, jpegFile, 1), 0);
        EXPECT_GE(e.InsertImageFromBuffer(100, 10, c.width, c.width * 2 / 3, jpeg, 1), 0);
        ASSERT_TRUE(e.CloseFile());
        EXPECT_TRUE(pdffix::qpdfCheck(out));
        QPDF pdf;
        pdf.processFile(out.toLocal8Bit().constData());
        int images = 0;
        for (auto& o : pdf.getAllObjects()) {
            if (!o.isStream() || !o.getDict().getKey("/Subtype").isNameAndEquals("/Image"))
                continue;
            ++images;
            EXPECT_EQ(o.getDict().getKey("/Width").getIntValueAsInt(), c.pixels);
            const auto raw = o.getRawStreamData();
            const QByteArray stored(reinterpret_cast<const char*>(raw->getBuffer()), qsizetype(raw->getSize()));
            EXPECT_EQ(stored == jpeg, c.kept);
        }
        EXPECT_EQ(images, 1) << "the file and the same bytes are one image";
    }
}
