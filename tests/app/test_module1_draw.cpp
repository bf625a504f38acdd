#include "app/Module1.h"
#include "app/Module1_draw.h"
#include "app/Module1_strip.h"
#include "app/Module1_tints.h"
#include "TestEnv.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

TEST(ContentText, MoveAndLine)
{
    EXPECT_EQ(Module1::move(12.5, -3), "1 0 0 1 12.500 -3.000 cm ");
    EXPECT_EQ(Module1::move(0, 0), "1 0 0 1 0.000 0.000 cm ");
    EXPECT_EQ(Module1::move(-0.0001, 1e6), "1 0 0 1 0.000 1000000.000 cm ");
    EXPECT_EQ(Module1::linep(10, 0, 10, 20), "10 0 m 10 20 l s ");
    EXPECT_EQ(Module1::linep(12.5, -3.25, 1e7, 0.001), "12.5 -3.25 m 10000000 0.001 l s ");
}

TEST(ContentText, CircleOfFourBezierQuarters)
{
    EXPECT_EQ(Module1::draw_circle(0, 0, 20),
              "1 0 0 1 -10.000 -10.000 cm\r"
              "0 10.000 m\r"
              "0 15.523 4.477 20.000 10.000 20.000 c\r"
              "15.523 20.000 20.000 15.523 20.000 10.000 c\r"
              "20.000 4.477 15.523 0 10.000 0 c\r"
              "4.477 0 0 4.477 0 10.000 c ");
    const QString dot = Module1::draw_circle(5, -5, 0);
    EXPECT_TRUE(dot.startsWith("1 0 0 1 5.000 -5.000 cm\r0 0.000 m\r"));
    EXPECT_TRUE(dot.endsWith("0.000 0 0 0.000 0 0.000 c "));
    EXPECT_EQ(dot.count('\r'), 5);
}

TEST(TintFunctions, BlendFunctionTexts)
{
    const struct { QList<double> values; const char* text; } cases[] = {
        {{1, 0.5, 0, 0.2}, "{0 index 1 index 0.5 mul 0 3 index 0.2 mul 5 4 roll pop}"},
        {{1, 0, 0, 0, 0, 1, 0, 0}, "{1 index 0 add 0 2 index add 0 0 add 0 0 add 6 4 roll pop pop}"},
        {{}, "{4 4 roll}"},
        {{0.000001, 0.123456789, 0, 0},
         "{0 index 0.000001 mul 1 index 0.123456789 mul 0 0 5 4 roll pop}"},
    };
    for (const auto& c : cases) {
        QString text = "old content";
        Module1::CreateBlendFunction(text, c.values);
        EXPECT_EQ(text.toStdString(), c.text);
    }
    QString ops;
    Module1::AddOperator(ops, 0, 7);
    Module1::AddOperator(ops, 1, 2);
    Module1::AddOperator(ops, 0.25, 3);
    EXPECT_EQ(ops, "0 2 index 3 index 0.25 mul ");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A minimal classic TIFF header whose first image has `samples` samples per
// pixel (no tag at all for 0).
QByteArray tiff(int samples, bool little)
{
    auto u16 = [&](int v) {
        QByteArray b;
        b += char(little ? v & 255 : v >> 8);
        b += char(little ? v >> 8 : v & 255);
        return b;
    };
    auto u32 = [&](int v) { return little ? u16(v & 0xFFFF) + u16(v >> 16) : u16(v >> 16) + u16(v & 0xFFFF); };
    QByteArray t = little ? QByteArray("II*\0", 4) : QByteArray("MM\0*", 4);
    t += u32(8);
    const int n = samples ? 2 : 1;
    t += u16(n);
    t += u16(256) + u16(3) + u32(1) + u16(1) + u16(0); // ImageWidth
    if (samples)
        t += u16(277) + u16(3) + u32(1) + u16(samples) + u16(0);
    t += u32(0);
    return t;
}

TEST(ImageColourSpace, ComponentCountsOfJpegAndTiff)
{
    const QString dir = testenv::freshFolder("images");
    QImage gray(8, 8, QImage::Format_Grayscale8);
    gray.fill(128);
    ASSERT_TRUE(gray.save(dir + "/gray.jpg", "JPEG"));
    QImage rgb(8, 8, QImage::Format_RGB32);
    rgb.fill(Qt::red);
    ASSERT_TRUE(rgb.save(dir + "/rgb.JPEG", "JPEG"));
    ASSERT_TRUE(rgb.save(dir + "/rgb.jpe", "JPEG"));
    ASSERT_TRUE(rgb.save(dir + "/rgb.png", "PNG"));
    QFile::copy(dir + "/rgb.JPEG", dir + "/cut.jpg");
    QFile cut(dir + "/cut.jpg");
    ASSERT_TRUE(cut.resize(30)); // the frame header is gone
    ASSERT_TRUE(writeFile(dir + "/junk.jpg", "not a picture at all"));
    for (int s : {0, 1, 2, 3, 4}) {
        ASSERT_TRUE(writeFile(dir + QString("/s%1le.tif").arg(s), tiff(s, true)));
        ASSERT_TRUE(writeFile(dir + QString("/s%1be.TIFF").arg(s), tiff(s, false)));
    }

    const struct { const char* file; int space; } cases[] = {
        {"gray.jpg", 2},  {"rgb.JPEG", 0},   {"rgb.jpe", 0},    {"rgb.png", 0},
        {"cut.jpg", 0},   {"junk.jpg", 0},   {"missing.jpg", 0}, {"s0le.tif", 2},
        {"s1le.tif", 2},  {"s2le.tif", 4},   {"s3le.tif", 0},   {"s4le.tif", 1},
        {"s1be.TIFF", 2}, {"s2be.TIFF", 4},  {"s4be.TIFF", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::GetColorSpace(dir + "/" + c.file), c.space) << c.file;

    // a CMYK JPEG from another producer
    if (!QStandardPaths::findExecutable("gs").isEmpty()) {
        QProcess gs;
        gs.setWorkingDirectory(dir);
        gs.start("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=jpegcmyk", "-r10",
                        "-sOutputFile=cmyk.jpg", "-c", "showpage"});
        ASSERT_TRUE(gs.waitForFinished(60000));
        EXPECT_EQ(Module1::GetColorSpace(dir + "/cmyk.jpg"), 1);
    }
}

// DRAWING ON THE ENGINE

struct EngineDrawing : ::testing::Test
{
    void SetUp() override
    {
        Module1::reset();
        file = testenv::freshFolder("strip") + "/out.pdf";
        Module1::pdfo = std::make_shared<PdfEngine>();
    }
    void TearDown() override { Module1::reset(); }

    // A new w x h page; false when the engine cannot draw yet.
    bool page(double w, double h)
    {
        PdfEngine& e = *Module1::pdfo;
        return e.CreateNewPDF(file) && e.Append() && e.SetPageWidth(w) && e.SetPageHeight(h);
    }

    // The page rendered at 72 dpi: one pixel per point, y downwards.
    QImage render()
    {
        if (!Module1::pdfo->CloseFile())
            return {};
        std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(file.toStdString()));
        if (!doc || doc->pages() < 1)
            return {};
        std::unique_ptr<poppler::page> p(doc->create_page(0));
        poppler::page_renderer r;
        const poppler::image img = r.render_page(p.get(), 72, 72);
        return QImage(reinterpret_cast<const uchar*>(img.const_data()), img.width(), img.height(),
                      img.bytes_per_row(), QImage::Format_ARGB32)
            .copy();
    }

    QString file;
};

bool white(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }

// The darkest grey level around (x, y): thin lines cover parts of pixels.
int darkest(const QImage& img, int x, int y)
{
    int d = 255;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            d = std::min(d, qGray(img.pixel(x + dx, y + dy)));
    return d;
}

TEST_F(EngineDrawing, MissingEngineIsTheCallersError)
{
    Module1::pdfo.reset();
    EXPECT_THROW(Module1::cmyk_strip(100, 50, 0, 10), std::logic_error);
    EXPECT_THROW(Module1::page_rotate(90, 10, 10), std::logic_error);
}

TEST_F(EngineDrawing, StripPatchesRunOutFromTheMark)
{
    if (!page(600, 100))
        GTEST_SKIP() << "the engine cannot draw yet";
    PdfEngine& e = *Module1::pdfo;
    e.SetColorSpace(0);
    // reach 300 - 235 = 65: four patches a side (25.51 + 3 x 11.34 = 59.53 fits,
    // 70.87 does not)
    Module1::cmyk_strip(300, 50, 0, 235);
    EXPECT_EQ(e.GetColorSpace(), 0);
    const QImage img = render();
    ASSERT_FALSE(img.isNull());
    const int y = 50;
    // right side: patch k spans 314.17 + 11.34 k .. + 11.34
    for (int k = 0; k < 5; ++k) {
        const int x = int(314.17 + 11.34 * k + 5.67);
        const QRgb c = img.pixel(x, y);
        if (k == 4) {
            EXPECT_TRUE(white(c)) << "no fifth patch";
            continue;
        }
        EXPECT_FALSE(white(c)) << "patch " << k;
        // the mirror patch on the left has the same colour
        const int xl = int(300 - 25.51 - 11.34 * k + 5.67);
        EXPECT_LE(std::abs(qRed(img.pixel(xl, y)) - qRed(c)), 8) << "patch " << k;
        EXPECT_LE(std::abs(qGreen(img.pixel(xl, y)) - qGreen(c)), 8) << "patch " << k;
    }
    const QRgb cyan = img.pixel(int(314.17 + 5.67), y);
    EXPECT_LT(qRed(cyan), 100);
    EXPECT_GT(qBlue(cyan), 150);
    const QRgb magenta = img.pixel(int(314.17 + 11.34 + 5.67), y);
    EXPECT_LT(qGreen(magenta), 100);
    EXPECT_GT(qRed(magenta), 150);
    // the mark: circle and cross in registration black
    EXPECT_LT(darkest(img, 300, y), 235);
    EXPECT_TRUE(white(img.pixel(300, 20)));
}

TEST_F(EngineDrawing, ShortReachDrawsTheMarkAlone)
{
    if (!page(200, 100))
        GTEST_SKIP() << "the engine cannot draw yet";
    Module1::cmyk_strip(100, 50, 0, 100 - 25.5);
    const QImage img = render();
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(white(img.pixel(int(100 + 14.17 + 5.67), 50)));
    EXPECT_TRUE(white(img.pixel(int(100 - 25.51 + 5.67), 50)));
    EXPECT_LT(darkest(img, 100, 50), 235);
}

TEST_F(EngineDrawing, PageRotateTurnsTheNextPlacement)
{
    const struct { int angle; double mx, my; } cases[] = {
        // where a marker at the page's own lower-left corner lands (PDF coordinates)
        {90, 45, 5}, {180, 95, 45}, {270, 5, 95}, {0, 5, 5}, {45, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        file = testenv::freshFolder("rotate") + "/out.pdf";
        if (!page(100, 100))
            GTEST_SKIP() << "the engine cannot draw yet";
        PdfEngine& e = *Module1::pdfo;
        e.SaveGraphicState();
        Module1::page_rotate(c.angle, 100, 50);
        e.SetFillColor(std::vector<double>{0, 0, 0, 1});
        e.Rectangle(0, 0, 10, 10, 3);
        e.RestoreGraphicState();
        const QImage img = render();
        ASSERT_FALSE(img.isNull());
        EXPECT_FALSE(white(img.pixel(int(c.mx), 100 - int(c.my))));
    }
}

} // namespace
