// Rendering PDF bytes: visible box, rotation, exact size, white paper.
#include "platform/pdf/PdfRenderer.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <gtest/gtest.h>

namespace {

struct PageSpec
{
    const char* media = "[0 0 200 100]";
    const char* crop = nullptr;
    int rotate = 0;
    const char* content = "";
};

QByteArray pdfOf(const std::vector<PageSpec>& pages)
{
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper helper(pdf);
    for (const auto& p : pages) {
        std::string dict = std::string("<< /Type /Page /MediaBox ") + p.media + " /Resources << >>";
        if (p.crop)
            dict += std::string(" /CropBox ") + p.crop;
        if (p.rotate)
            dict += " /Rotate " + std::to_string(p.rotate);
        dict += " >>";
        QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(dict));
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, p.content));
        helper.addPage(QPDFPageObjectHelper(page), false);
    }
    QPDFWriter w(pdf);
    w.setOutputMemory();
    w.write();
    auto buf = w.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(buf->getBuffer()), qsizetype(buf->getSize()));
}

// Red fills the left half of a 200 x 100 page.
const char* const kLeftRed = "1 0 0 rg 0 0 100 100 re f";

bool allWhite(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

TEST(PdfRenderer, BlankPaperIsExactlyWhite)
{
    PdfRenderer r;
    ASSERT_TRUE(r.load(pdfOf({{}})));
    for (QSize s : {QSize(1, 1), QSize(200, 100), QSize(37, 91)}) {
        const QImage img = r.render(0, s.width(), s.height());
        ASSERT_EQ(img.size(), s);
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        EXPECT_TRUE(allWhite(img)) << s.width() << "x" << s.height();
    }
}

TEST(PdfRenderer, VisibleBoxRotationAndStretch)
{
    const struct {
        const char* what;
        PageSpec page;
        QSizeF displayed;
        QSize pixels;
        QPoint red, white; // sample points
    } cases[] = {
        {"plain", {"[0 0 200 100]", nullptr, 0, kLeftRed}, {200, 100}, {40, 20}, {10, 10}, {30, 10}},
        {"stretched", {"[0 0 200 100]", nullptr, 0, kLeftRed}, {200, 100}, {40, 80}, {10, 40}, {30, 40}},
        // The crop box shows the left quarter only: all red.
        {"crop", {"[0 0 200 100]", "[0 0 50 100]", 0, kLeftRed}, {50, 100}, {10, 20}, {9, 19}, {-1, -1}},
        // Turned clockwise: the page's left edge is at the top.
        {"rotate 90", {"[0 0 200 100]", nullptr, 90, kLeftRed}, {100, 200}, {20, 40}, {10, 10}, {10, 30}},
        {"rotate 270", {"[0 0 200 100]", nullptr, -90, kLeftRed}, {100, 200}, {20, 40}, {10, 30}, {10, 10}},
        {"rotate 180", {"[0 0 200 100]", nullptr, 180, kLeftRed}, {200, 100}, {40, 20}, {30, 10}, {10, 10}},
        // A media box that does not start at the origin.
        {"offset media", {"[100 0 300 100]", nullptr, 0, "1 0 0 rg 100 0 100 100 re f"}, {200, 100}, {40, 20},
         {10, 10}, {30, 10}},
    };
    for (const auto& c : cases) {
        PdfRenderer r;
        ASSERT_TRUE(r.load(pdfOf({c.page}))) << c.what;
        EXPECT_NEAR(r.displayedSize(0).width(), c.displayed.width(), 1e-6) << c.what;
        EXPECT_NEAR(r.displayedSize(0).height(), c.displayed.height(), 1e-6) << c.what;
        const QImage img = r.render(0, c.pixels.width(), c.pixels.height());
        ASSERT_EQ(img.size(), c.pixels) << c.what;
        EXPECT_EQ(img.pixel(c.red), qRgb(255, 0, 0)) << c.what;
        if (c.white.x() >= 0) {
            EXPECT_EQ(img.pixel(c.white), qRgb(255, 255, 255)) << c.what;
        }
    }
}

TEST(PdfRenderer, RefusesWhatItCannotRender)
{
    PdfRenderer r;
    EXPECT_FALSE(r.load("not a pdf at all"));
    EXPECT_FALSE(r.load(QByteArray()));
    EXPECT_EQ(r.pageCount(), 0);
    EXPECT_TRUE(r.render(0, 10, 10).isNull());

    ASSERT_TRUE(r.load(pdfOf({{}, {}})));
    EXPECT_EQ(r.pageCount(), 2);
    EXPECT_TRUE(r.render(2, 10, 10).isNull());
    EXPECT_TRUE(r.render(-1, 10, 10).isNull());
    EXPECT_TRUE(r.render(1, 0, 10).isNull());
    EXPECT_TRUE(r.render(1, PdfRenderer::maxSide + 1, 10).isNull());
    EXPECT_FALSE(r.render(1, 10, 10).isNull());
}
