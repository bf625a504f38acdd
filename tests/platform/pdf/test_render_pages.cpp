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
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <cstdlib>
#include <memory>
#include <vector>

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
// At a resolution the page keeps its scale, as the reference renderer draws
// it: a page 16.45 pt wide is 16 pixels at 72 dpi with a point a pixel, not
// the page squeezed into 16 pixels. A circle shows it (rectangle edges snap
// to whole pixels either way).
TEST(EngineRender, AtAResolutionThePageIsNotStretchedToWholePixels)
{
    const QString src = dir() + "/circle.pdf";
    {
        PdfEngine w;
        ASSERT_TRUE(w.CreateNewPDF(src));
        w.Append();
        w.SetPageWidth(16.45);
        w.SetPageHeight(16.45);
        w.SetFillColor(std::vector<double>{0});
        w.DrawCircle(8.2, 8.2, 6, 3);
        ASSERT_TRUE(w.CloseFile());
    }
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(QFile::encodeName(src).toStdString()));
    ASSERT_TRUE(doc);
    std::unique_ptr<poppler::page> page(doc->create_page(0));
    poppler::page_renderer r;
    r.set_render_hint(poppler::page_renderer::antialiasing, true);
    r.set_paper_color(0xffffffff);
    r.set_image_format(poppler::image::format_gray8);
    const poppler::image at72 = r.render_page(page.get(), 72, 72, 0, 0, 16, 16);
    ASSERT_TRUE(at72.is_valid());
    const QImage ref = QImage(reinterpret_cast<const uchar*>(at72.const_data()), 16, 16, at72.bytes_per_row(),
                              QImage::Format_Grayscale8)
                           .convertToFormat(QImage::Format_RGB32);

    PdfEngine e;
    e.CreateNewPDF();
    ASSERT_GE(e.OpenImportFile(src), 0);
    ASSERT_EQ(e.ImportPDFFile(1), 1);
    const QImage ours = e.RenderPagePicture(1);
    ASSERT_EQ(ours.size(), QSize(16, 16));
    EXPECT_LT(pdffix::meanDifference(ours, ref), 0.01);
    // Stretched to a size on purpose, the page fills it.
    EXPECT_GT(pdffix::meanDifference(e.RenderPagePicture(1, 16, 16), ref), 1.0);

    // Page images at a resolution are drawn the same way.
    const QString out = dir() + "/scale.jpg";
    e.SetJPEGQuality(100);
    ASSERT_TRUE(e.RenderPageToImage(1, out, 72, 0, 0, 0, 2, 0, 1));
    EXPECT_LT(pdffix::meanDifference(QImage(out).convertToFormat(QImage::Format_RGB32), ref), 1.0);
}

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

namespace {

// Poppler's C++ interface rendering a page of `file` at exactly w x h, as
// the engine set it up before: a new renderer for the page, antialiased,
// white paper.
QImage popplerPicture(const QString& file, int page, int w, int h, bool grey)
{
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(QFile::encodeName(file).toStdString()));
    if (!doc)
        return {};
    std::unique_ptr<poppler::page> p(doc->create_page(page - 1));
    if (!p)
        return {};
    const poppler::rectf box = p->page_rect(poppler::crop_box);
    const bool turned = p->orientation() == poppler::page::landscape || p->orientation() == poppler::page::seascape;
    const double pw = turned ? box.height() : box.width(), ph = turned ? box.width() : box.height();
    poppler::page_renderer r;
    r.set_render_hint(poppler::page_renderer::antialiasing, true);
    r.set_render_hint(poppler::page_renderer::text_antialiasing, true);
    r.set_paper_color(0xffffffff);
    r.set_image_format(grey ? poppler::image::format_gray8 : poppler::image::format_rgb24);
    const poppler::image img = r.render_page(p.get(), w * 72.0 / pw, h * 72.0 / ph, 0, 0, w, h);
    if (!img.is_valid())
        return {};
    return QImage(reinterpret_cast<const uchar*>(img.const_data()), img.width(), img.height(), img.bytes_per_row(),
                  grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888)
        .copy();
}

} // namespace

// Every page shape real files carry (text in the initial state, markup and
// form fields without appearances, an office form with a shared font, crop
// boxes and turns), imported, rendered by the engine one after another, and
// the same pages of the document it wrote rendered alone by Poppler's C++
// interface: the same pixels, in colour and in grey (page images).
TEST(EngineRender, PagesRenderAsPopplerAloneDoes)
{
    const QString folder = testenv::freshFolder("render-as-poppler");
    const QString shapes = folder + "/shapes.pdf", office = folder + "/office.pdf", out = folder + "/out.pdf";
    ASSERT_TRUE(pdffix::writePdf(shapes,
                                 {pdffix::initialStatePage(), pdffix::markupPage(), pdffix::croppedTurnedPage(),
                                  pdffix::formPage(), pdffix::turnedOnParentPage(), pdffix::wrongRectPage(),
                                  pdffix::borderedFieldsPage(),
                                  pdffix::initialStatePage(300, 150)},
                                 pdffix::DocSpec{.needAppearances = true}));
    ASSERT_TRUE(pdffix::writeOfficeFormPdf(office));

    PdfEngine e;
    ASSERT_TRUE(e.CreateNewPDF(out));
    for (const QString& in : {shapes, office, shapes}) {
        ASSERT_GE(e.OpenImportFile(in), 0);
        ASSERT_GT(e.ImportPDFFile(e.GetPageCount() + 1), 0);
    }
    const int n = e.GetPageCount();
    ASSERT_EQ(n, 17);
    struct Shot
    {
        int page, w, h;
        bool grey;
        QImage picture;
    };
    std::vector<Shot> shots;
    for (int p = 1; p <= n; ++p)
        for (const bool grey : {false, true}) {
            const QSize size = e.RenderPagePicture(p).size();
            ASSERT_FALSE(size.isEmpty()) << p;
            // Odd sizes: rows padded, scale not a whole number.
            const int w = size.width() * 3 / 2 + 1, h = size.height() * 3 / 2 + 1;
            const QString jpeg = folder + QStringLiteral("/p%1.jpg").arg(p);
            if (grey) {
                ASSERT_TRUE(e.RenderPageToImage(p, jpeg, 0, w, h, 0, 1, 0, 1)) << p;
            }
            QImage picture = grey ? QImage() : e.RenderPagePicture(p, w, h).convertToFormat(QImage::Format_RGB888);
            shots.push_back({p, w, h, grey, picture});
        }
    ASSERT_TRUE(e.CloseFile());
    for (const Shot& s : shots) {
        const QImage ref = popplerPicture(out, s.page, s.w, s.h, s.grey);
        ASSERT_EQ(ref.size(), QSize(s.w, s.h)) << s.page;
        if (s.grey) {
            // The page image went through JPEG: compare its decoded pixels loosely.
            const img::Raster r = img::decodeRaster(fixtures::readFile(folder + QStringLiteral("/p%1.jpg").arg(s.page)), 0);
            ASSERT_EQ(r.components, 1);
            ASSERT_EQ(QSize(r.width, r.height), ref.size());
            double diff = 0;
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x)
                    diff += std::abs(int(static_cast<unsigned char>(r.pixels[size_t(y * r.width + x)]))
                                     - int(ref.constScanLine(y)[x]));
            EXPECT_LT(diff / (r.width * r.height), 2.0) << s.page;
            continue;
        }
        EXPECT_EQ(s.picture, ref) << "page " << s.page << " differs in "
                                  << pdffix::meanDifference(s.picture, ref);
    }
}

// A page image replaces the file whole: through a symbolic link (the link
// stays), keeping the earlier file's permissions, leaving nothing beside it;
// a read-only file is refused and kept.
TEST(EngineRender, APageImageReplacesTheEarlierFileLikeASafeSave)
{
    PdfEngine e;
    e.CreateNewPDF();
    leftRedPage(e);
    const QString folder = testenv::freshFolder("render-replace");
    fixtures::writeFile(folder, "shared.jpg", "earlier");
    ASSERT_TRUE(QFile::setPermissions(folder + "/shared.jpg", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link(folder + "/shared.jpg", folder + "/link.jpg"));
    ASSERT_TRUE(e.RenderPageToImage(1, folder + "/link.jpg", 36, 0, 0, 0, 2, 0, 1));
    EXPECT_TRUE(QFileInfo(folder + "/link.jpg").isSymLink());
    EXPECT_EQ(img::probeJpeg(fixtures::readFile(folder + "/shared.jpg")).width, 100);
    EXPECT_EQ(QFile::permissions(folder + "/shared.jpg") & 0x7077, // owner, group, others
              int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), (QStringList{"link.jpg", "shared.jpg"}));

    fixtures::writeFile(folder, "locked.jpg", "earlier");
    ASSERT_TRUE(QFile::setPermissions(folder + "/locked.jpg", QFile::ReadOwner | QFile::ReadUser));
    if (!QFileInfo(folder + "/locked.jpg").isWritable()) { // the superuser writes anywhere
        EXPECT_FALSE(e.RenderPageToImage(1, folder + "/locked.jpg", 36, 0, 0, 0, 2, 0, 1));
        EXPECT_EQ(fixtures::readFile(folder + "/locked.jpg"), "earlier");
    }
}

// Documents of Poppler's C++ interface opened and closed between two
// renderings (as the tests' own checks do) leave the engine's renderer whole.
TEST(EngineRender, RendersAfterOtherPopplerDocumentsClose)
{
    const QString file = testenv::freshFolder("render-interleaved") + "/marker.pdf";
    ASSERT_TRUE(pdffix::writePdf(file, {pdffix::initialStatePage()}));
    PdfEngine e;
    e.CreateNewPDF();
    ASSERT_GE(e.OpenImportFile(file), 0);
    ASSERT_EQ(e.ImportPDFFile(1), 1);
    const QImage first = e.RenderPagePicture(1, 100, 50);
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(pdffix::render(file, 1).isNull());
    EXPECT_EQ(e.RenderPagePicture(1, 100, 50), first);
    e.Append(); // a new document to load after the others closed
    EXPECT_FALSE(pdffix::render(file, 1).isNull());
    EXPECT_EQ(e.RenderPagePicture(1, 100, 50), first);
}
