// Template PDFs on the window's own engines: the preview's document (pages,
// displayed sizes, pictures), the first-page size that "Template" reads, and
// damaged files refused with a message naming them. The shared engine is
// never touched.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/preview/TemplateDocument.h"
#include "viewer/view/ViewGeometry.h"

#include <QDir>

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace pv = vardata::preview;

namespace {

pdffix::PageSpec page(double w, double h, int rotate = 0)
{
    pdffix::PageSpec p;
    p.w = w;
    p.h = h;
    p.rotate = rotate;
    return p;
}

class TemplateDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override { dir = testenv::freshFolder("vd_template"); }
    void TearDown() override { Module1::reset(); }
    QString write(const QString& name, const std::vector<pdffix::PageSpec>& pages)
    {
        const QString p = QDir(dir).filePath(name);
        EXPECT_TRUE(pdffix::writePdf(p, pages));
        return p;
    }
    QString dir;
};

} // namespace

TEST_F(TemplateDocumentTest, PagesAreShownAsDisplayed)
{
    pdffix::PageSpec cropped = page(600, 800);
    cropped.crop = pdffix::Box{-50, 100, 700, 900}; // reaches past the media box
    const QString file = write("t.pdf", {page(595.28, 841.89), page(595.28, 841.89, 90), cropped});
    pv::TemplateDocument doc;
    EXPECT_FALSE(doc.isOpen());
    EXPECT_EQ(doc.open(file), "");
    EXPECT_TRUE(doc.isOpen());
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(viewer::renderSize(doc.pageSize(1), 150), QSize(1240, 1753));
    EXPECT_EQ(viewer::renderSize(doc.pageSize(2), 150), QSize(1753, 1240));
    EXPECT_EQ(doc.pageSize(3), QSizeF(600, 700));
    EXPECT_TRUE(doc.pageSize(4).isEmpty());
    EXPECT_TRUE(doc.pageSize(0).isEmpty());

    // The picture is the page as printed: the marker's red corner top left.
    const QImage turned = doc.render(2, QSize(80, 60));
    ASSERT_EQ(turned.size(), QSize(80, 60));
    const QImage upright = doc.render(1, QSize(60, 85));
    EXPECT_EQ(upright.size(), QSize(60, 85));
    EXPECT_GT(qRed(upright.pixel(3, 3)), 200);
    EXPECT_LT(qGreen(upright.pixel(3, 3)), 60);
    EXPECT_TRUE(doc.render(9, QSize(10, 10)).isNull());

    doc.close();
    EXPECT_FALSE(doc.isOpen());
    EXPECT_EQ(doc.pageCount(), 0);
    doc.close();
}

TEST_F(TemplateDocumentTest, ItsOwnEngineLeavesTheSharedOneAlone)
{
    Module1::pdfo = std::make_shared<PdfEngine>();
    ASSERT_TRUE(Module1::pdfo->CreateNewPDF());
    for (int i = 0; i < 3; ++i)
        Module1::pdfo->Append();
    const QString file = write("twelve.pdf", std::vector<pdffix::PageSpec>(12, page(200, 100)));
    pv::TemplateDocument doc;
    ASSERT_EQ(doc.open(file), "");
    EXPECT_EQ(doc.pageCount(), 12);
    EXPECT_EQ(pv::readFirstPageSize(file).points, QSizeF(200, 100));
    EXPECT_EQ(Module1::pdfo->GetPageCount(), 3);
    // A second template replaces the first.
    ASSERT_EQ(doc.open(write("one.pdf", {page(300, 100)})), "");
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pageSize(1), QSizeF(300, 100));
}

TEST_F(TemplateDocumentTest, FirstPageSize)
{
    pdffix::PageSpec thinCrop = page(400, 300);
    thinCrop.crop = pdffix::Box{0, 0, 0.5, 300};
    const struct
    {
        const char* name;
        pdffix::PageSpec first;
        QSizeF points;
    } cases[] = {{"a4.pdf", page(595.28, 841.89), {595.28, 841.89}},
                 {"turned.pdf", page(595.28, 841.89, 270), {841.89, 595.28}},
                 {"upside.pdf", page(595.28, 841.89, 180), {595.28, 841.89}},
                 {"thin.pdf", thinCrop, {400, 300}}};
    for (const auto& c : cases) {
        const pv::PageRead r = pv::readFirstPageSize(write(c.name, {c.first, page(10, 10)}));
        EXPECT_EQ(r.problem, "") << c.name;
        EXPECT_NEAR(r.points.width(), c.points.width(), 1e-6) << c.name;
        EXPECT_NEAR(r.points.height(), c.points.height(), 1e-6) << c.name;
    }
    const pv::PageRead missing = pv::readFirstPageSize(QDir(dir).filePath("gone.pdf"));
    EXPECT_EQ(missing.problem, "Unable to open gone.pdf: it cannot be read.");
    EXPECT_TRUE(missing.points.isEmpty());
}

class DamagedTemplate : public ::testing::TestWithParam<pdffix::CraftedPdf>
{
};

// Either a document with pages, or a message naming the file and nothing held.
TEST_P(DamagedTemplate, RefusedWithAMessageOrReadSoundly)
{
    const pdffix::CraftedPdf& c = GetParam();
    pdffix::HangGuard guard(120, c.name);
    const QString in = testenv::freshFolder(QString::fromStdString("vd_damaged_" + c.name)) + "/in.pdf";
    ASSERT_TRUE(pdffix::writeBytes(in, c.bytes));
    pv::TemplateDocument doc;
    const QString problem = doc.open(in);
    if (!problem.isEmpty()) {
        EXPECT_TRUE(problem.startsWith("Unable to open in.pdf: ")) << problem.toStdString();
        EXPECT_FALSE(doc.isOpen());
        EXPECT_EQ(doc.pageCount(), 0);
    } else {
        ASSERT_GT(doc.pageCount(), 0);
        const QSize px = viewer::renderSize(doc.pageSize(1), 18);
        if (!px.isEmpty()) {
            const QImage picture = doc.render(1, px);
            EXPECT_TRUE(picture.isNull() || picture.size() == px);
        }
    }
    const pv::PageRead first = pv::readFirstPageSize(in);
    EXPECT_EQ(first.problem.isEmpty(), !first.points.isEmpty()) << first.problem.toStdString();
    if (!first.problem.isEmpty()) {
        EXPECT_TRUE(first.problem.contains("in.pdf")) << first.problem.toStdString();
    }
    EXPECT_EQ(pdffix::readBytes(in), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedTemplate, ::testing::ValuesIn(pdffix::craftedPdfs()),
                         [](const auto& info) { return info.param.name; });
