// Rendering pages of the output document: pictures and JPEG page images.
#include "../image/ImageFixtures.h"
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/image/ImageProbe.h"
#include "platform/image/Raster.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QString dir()
{
    static const QString d = testenv::freshFolder("engine-render");
    return d;
}

// A 200 x 100 page: red on the left half.
void leftRedPage(PdfEngine& e)
{
    e.Append();
    e.SetPageWidth(200);
    e.SetPageHeight(100);
    e.SetFillColor(std::vector<double>{1, 0, 0});
    e.Rectangle(0, 0, 100, 100, 3);
}

} // namespace

TEST(EngineRender, PagePictureShowsWhatIsDrawnSoFar)
{
    PdfEngine e;
    e.CreateNewPDF();
    leftRedPage(e);
    QImage pic = e.RenderPagePicture(1, 40, 20);
    ASSERT_EQ(pic.size(), QSize(40, 20));
    EXPECT_EQ(pic.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(pic.pixel(30, 10), qRgb(255, 255, 255)); // white paper, exactly

    // More drawing on the open page shows at the next rendering.
    e.SetFillColor(std::vector<double>{0, 0, 1});
    e.Rectangle(100, 0, 100, 100, 3);
    pic = e.RenderPagePicture(1, 40, 20);
    EXPECT_EQ(pic.pixel(30, 10), qRgb(0, 0, 255));

    // Page only: 72 dpi, the page's size in points.
    EXPECT_EQ(e.RenderPagePicture(1).size(), QSize(200, 100));
    // Stretched to any size.
    EXPECT_EQ(e.RenderPagePicture(1, 7, 90).size(), QSize(7, 90));
}

TEST(EngineRender, ImportedPageRendersAsPoppler)
{
    const QString src = dir() + "/marker.pdf";
    pdffix::PageSpec wide, turned;
    wide.w = 300;
    wide.h = 200;
    turned.w = 100;
    turned.h = 150;
    turned.rotate = 90;
    ASSERT_TRUE(pdffix::writePdf(src, {wide, turned}));
    PdfEngine e;
    e.CreateNewPDF();
    ASSERT_GE(e.OpenImportFile(src), 0);
    ASSERT_EQ(e.ImportPDFFile(1), 2);
    for (int p : {1, 2}) {
        const QImage ref = pdffix::render(src, p, 36);
        const QImage ours = e.RenderPagePicture(p, ref.width(), ref.height());
        ASSERT_EQ(ours.size(), ref.size()) << p;
        EXPECT_LT(pdffix::meanDifference(ours, ref), 1.0) << p;
    }
    EXPECT_EQ(e.RenderPagePicture(2).size(), QSize(150, 100)); // turned page
}

TEST(EngineRender, NothingToRenderGivesANullPicture)
{
    PdfEngine e;
    EXPECT_TRUE(e.RenderPagePicture(1, 10, 10).isNull());
    EXPECT_FALSE(e.RenderPageToImage(1, dir() + "/none.jpg", 72, 0, 0, 0, 2, 0, 1));
    e.CreateNewPDF();
    EXPECT_TRUE(e.RenderPagePicture(1).isNull());
    leftRedPage(e);
    EXPECT_TRUE(e.RenderPagePicture(2, 10, 10).isNull());
    EXPECT_TRUE(e.RenderPagePicture(0, 10, 10).isNull());
    EXPECT_TRUE(e.RenderPagePicture(1, 0, 10).isNull());
    EXPECT_FALSE(e.RenderPagePicture(1, 10, 10).isNull());
}

TEST(EngineRender, PageImagesInEachPixelFormat)
{
    PdfEngine e;
    e.CreateNewPDF();
    leftRedPage(e);
    const struct { int pixFmt; int components; std::vector<int> red, white; } cases[] = {
        {1, 1, {76}, {255}},
        {2, 3, {255, 0, 0}, {255, 255, 255}},
        {9, 4, {0, 255, 255, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const QString out = dir() + QStringLiteral("/page-%1.jpg").arg(c.pixFmt);
        ASSERT_TRUE(e.RenderPageToImage(1, out, 36, 0, 0, 0, c.pixFmt, 0, 1)) << c.pixFmt;
        const QByteArray jpeg = fixtures::readFile(out);
        const img::JpegInfo info = img::probeJpeg(jpeg);
        EXPECT_EQ(info.components, c.components);
        EXPECT_EQ(info.width, 100); // 200 pt at 36 dpi
        EXPECT_EQ(info.height, 50);
        const img::Raster r = img::decodeRaster(jpeg, 0);
        ASSERT_EQ(r.components, c.components);
        const auto at = [&](int x, int y, int k) {
            return static_cast<unsigned char>(r.pixels[(y * r.width + x) * r.components + k]);
        };
        for (int k = 0; k < c.components; ++k) {
            EXPECT_NEAR(at(20, 25, k), c.red[size_t(k)], 6) << c.pixFmt << " red " << k;
            EXPECT_NEAR(at(80, 25, k), c.white[size_t(k)], 6) << c.pixFmt << " white " << k;
        }
    }
    // Exact size, replacing the file.
    const QString out = dir() + "/exact.jpg";
    QFile(out).open(QIODevice::WriteOnly);
    ASSERT_TRUE(e.RenderPageToImage(1, out, 0, 33, 44, 0, 2, 0, 1));
    EXPECT_EQ(img::probeJpeg(fixtures::readFile(out)).width, 33);
    EXPECT_EQ(img::probeJpeg(fixtures::readFile(out)).height, 44);
}

// A page image that does not fit (the file size limit stands in for a full
// disk) fails and leaves the earlier file.
TEST(EngineRender, AFullDiskKeepsTheEarlierPageImage)
{
    PdfEngine e;
    e.CreateNewPDF();
    leftRedPage(e);
    const QString out = testenv::freshFolder("render-full") + "/page.jpg";
    fixtures::writeFile(QFileInfo(out).path(), "page.jpg", "earlier");
    bool written = true;
    {
        testenv::FileSizeLimit limit(100);
        written = e.RenderPageToImage(1, out, 36, 0, 0, 0, 2, 0, 1);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(fixtures::readFile(out), "earlier");
    EXPECT_EQ(QDir(QFileInfo(out).path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.jpg"});
}

TEST(EngineRender, PageImageRefusals)
{
    PdfEngine e;
    e.CreateNewPDF();
    leftRedPage(e);
    const QString out = dir() + "/refused.jpg";
    const struct { const char* what; int dpi, w, h, pixFmt, format; } cases[] = {
        {"png format", 72, 0, 0, 2, 2},
        {"unknown pixel format", 72, 0, 0, 5, 1},
        {"too large", 10000, 0, 0, 2, 1}, // 200 pt at 10000 dpi: 27778 px
        {"no resolution", 0, 0, 0, 2, 1},
        {"wide", 72, 20001, 10, 2, 1},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(e.RenderPageToImage(1, out, c.dpi, c.w, c.h, 0, c.pixFmt, 0, c.format)) << c.what;
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_FALSE(e.RenderPageToImage(1, dir() + "/no/such/folder/x.jpg", 36, 0, 0, 0, 2, 0, 1));
    EXPECT_FALSE(e.RenderPageToImage(3, out, 36, 0, 0, 0, 2, 0, 1));
}
