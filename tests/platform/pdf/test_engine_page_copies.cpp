// Page copies and templates copy exactly what the source holds: objects by
// number and generation, page-tree kids that are pages, numbers every reader
// reads; a refused copy adds nothing. Each case runs on both ways of
// copying: straight from the source file into a spooled file, and through
// the full reader into a document held in memory.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/pdf/PdfEngine_p.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <QFile>

#include <gtest/gtest.h>

#include <tuple>

namespace {

enum class Way { Spooled, Held };
enum class Copy { Template, PageCopy };

const char* nameOf(Way w) { return w == Way::Spooled ? "Spooled" : "Held"; }
const char* nameOf(Copy c) { return c == Copy::Template ? "Template" : "PageCopy"; }

// Page `p` of `in` copied one way into `out`; the engine's result.
int copyInto(PdfEngine& e, Way way, Copy copy, const QString& in, const QString& out, int p = 1)
{
    e.internals().spoolFiles = way == Way::Spooled;
    EXPECT_GE(e.OpenImportFile(in), 0);
    EXPECT_TRUE(e.CreateNewPDF(out));
    int r = 0;
    if (copy == Copy::Template) {
        e.Append();
        e.SetPageWidth(200);
        e.SetPageHeight(100);
        r = e.ImportPage(p);
        if (r >= 0)
            e.PlaceTemplateEx(r, 0, 0, 0, 0);
    } else {
        r = e.ImportPDFPage(p);
    }
    return r;
}

class Copies : public ::testing::TestWithParam<std::tuple<Way, Copy>>
{
protected:
    QString dir = testenv::freshFolder("page_copies");
    QString in = dir + "/in.pdf", out = dir + "/out.pdf";
};

// "5 0 R" (no such generation: null) before "5 1 R" (a form drawing a blue
// square): the square is drawn, as in the file itself. The content still
// names the missing form, which readers report in the file and the copy.
TEST_P(Copies, AnObjectIsItsNumberAndItsGeneration)
{
    const auto [way, copy] = GetParam();
    ASSERT_TRUE(pdffix::writeBytes(in, pdffix::staleGenerationPdf()));
    const QRgb blue = qRgb(0, 0, 255);
    ASSERT_EQ(pdffix::pixelAt(pdffix::renderBroken(in, 1), 0.25, 0.75), blue); // the file itself

    PdfEngine e;
    ASSERT_GE(copyInto(e, way, copy, in, out), 0);
    ASSERT_TRUE(e.CloseFile());
    EXPECT_TRUE(pdffix::qpdfCheck(out));
    const QImage copied = pdffix::renderBroken(out, 1);
    EXPECT_EQ(pdffix::pixelAt(copied, 0.25, 0.75), blue);
    EXPECT_EQ(pdffix::pixelAt(copied, 0.75, 0.25), qRgb(255, 255, 255));
}

// A kid of the page tree that is an array, or null (another generation, an
// object that does not parse), is refused with a message naming the page;
// the document is left as it was.
TEST_P(Copies, AKidThatIsNoPageIsRefused)
{
    const auto [way, copy] = GetParam();
    for (const char* name : {"PageIsAnArray", "KidOfAnotherGeneration", "SecondPageUnparseable"}) {
        SCOPED_TRACE(name);
        const int page = std::string(name) == "SecondPageUnparseable" ? 2 : 1;
        ASSERT_TRUE(pdffix::writeBytes(in, pdffix::craftedPdf(name)));
        PdfEngine e;
        const int before = copy == Copy::Template ? 1 : 0;
        EXPECT_LT(copyInto(e, way, copy, in, out, page), 0);
        EXPECT_EQ(e.LastError().text, QString("Page %1 of \"in.pdf\" cannot be copied: it is not a page").arg(page));
        EXPECT_EQ(e.GetPageCount(), before);
        if (page == 2) { // the sound page next to it is copied
            e.ReOpenImportFile(0);
            EXPECT_GE(copy == Copy::Template ? e.ImportPage(1) : e.ImportPDFPage(1), 0);
        }
        e.FreePDF();
    }
}

// Numbers beyond what readers take (a 5,000-digit integer, a fraction of
// 5,000 digits) are written as the nearest value they take; the full reader
// cannot read such a page at all, and the page is refused.
TEST_P(Copies, NumbersAreWrittenSoEveryReaderReadsThem)
{
    const auto [way, copy] = GetParam();
    const QByteArray huge(5000, '9'), longFraction = "0." + QByteArray(5000, '1');
    ASSERT_TRUE(pdffix::writeBytes(
        in, pdffix::rawPdf(pdffix::onePageObjects("/MediaBox [0 0 200 100] /Resources << /Properties << /P [1 "
                                                  + huge + " -" + huge + " " + longFraction + " 2.5 -.5] >> >>"))));
    PdfEngine e;
    const int copied = copyInto(e, way, copy, in, out);
    if (way == Way::Held) {
        EXPECT_LT(copied, 0);
        EXPECT_EQ(e.LastError().text, "Page 1 of \"in.pdf\" cannot be copied: it is not a page");
        return;
    }
    ASSERT_GE(copied, 0) << e.LastError().text.toStdString();
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    QPDF q;
    q.processFile(QFile::encodeName(out).constData());
    QPDFObjectHandle page = q.getAllPages()[0];
    QPDFObjectHandle res = page.getKey("/Resources");
    if (copy == Copy::Template) // the form that shows the page holds its resources
        res = res.getKey("/XObject").getDictAsMap().begin()->second.getDict().getKey("/Resources");
    QPDFObjectHandle p = res.getKey("/Properties").getKey("/P");
    ASSERT_TRUE(p.isArray());
    ASSERT_EQ(p.getArrayNItems(), 6);
    EXPECT_EQ(p.getArrayItem(0).getNumericValue(), 1);
    EXPECT_DOUBLE_EQ(p.getArrayItem(1).getNumericValue(), 3.403e38);
    EXPECT_DOUBLE_EQ(p.getArrayItem(2).getNumericValue(), -3.403e38);
    EXPECT_NEAR(p.getArrayItem(3).getNumericValue(), 0.1111111111, 1e-10);
    EXPECT_EQ(p.getArrayItem(4).getNumericValue(), 2.5);
    EXPECT_EQ(p.getArrayItem(5).getNumericValue(), -0.5);
}

// A page whose own content cannot be read (bad Flate data, an unknown
// filter, no stream in its contents) is copied as it is, with a note naming
// it; a sound page gets none.
TEST_P(Copies, DamagedContentIsCopiedAndNamed)
{
    const auto [way, copy] = GetParam();
    for (const char* name : {"ContentNotDecodable", "ContentOfAnUnknownFilter", "ContentArrayWithoutStreams", ""}) {
        SCOPED_TRACE(name);
        const bool sound = *name == 0;
        ASSERT_TRUE(pdffix::writeBytes(
            in, sound ? pdffix::rawPdf(pdffix::onePageObjects("/MediaBox [0 0 200 100]")) : pdffix::craftedPdf(name)));
        PdfEngine e;
        ASSERT_GE(copyInto(e, way, copy, in, out), 0) << e.LastError().text.toStdString();
        ASSERT_TRUE(e.CloseFile());
        EXPECT_EQ(pdffix::pageCount(out), 1);
        EXPECT_EQ(e.TakeNotes(), sound ? QStringList()
                                       : QStringList{"Page 1 of \"in.pdf\": its content is damaged and is copied as it is"});
    }
}

// A copy that fails part way adds nothing: the page count stays, and the
// closed file holds the pages the engine reported.
TEST(FailedCopies, AddNothing)
{
    const QString dir = testenv::freshFolder("failed_copies");
    const QString in = dir + "/in.pdf", second = dir + "/second.pdf", out = dir + "/out.pdf";
    // Contents that are no stream: the page is copied as it is, but cannot be
    // scaled by the full reader.
    auto o = pdffix::onePageObjects("");
    o[2] = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 42 >>";
    ASSERT_TRUE(pdffix::writeBytes(in, pdffix::rawPdf(o)));
    ASSERT_TRUE(pdffix::writeBytes(second, pdffix::craftedPdf("SecondPageUnparseable")));
    PdfEngine e;
    e.internals().spoolFiles = false;
    ASSERT_TRUE(e.CreateNewPDF(out));
    const int first = e.OpenImportFile(in);
    EXPECT_EQ(e.ImportPDFPage(1), 1);
    EXPECT_LT(e.ImportPDFPage(1, 2, 2), 0);
    EXPECT_FALSE(e.LastError().text.isEmpty());
    EXPECT_EQ(e.GetPageCount(), 1);
    // A whole file whose second page is refused: its first page goes again.
    e.OpenImportFile(second);
    EXPECT_LT(e.ImportPDFFile(2), 0);
    EXPECT_EQ(e.LastError().text, "Page 2 of \"second.pdf\" cannot be copied: it is not a page");
    EXPECT_EQ(e.GetPageCount(), 1);
    e.ReOpenImportFile(first);
    EXPECT_EQ(e.ImportPDFPage(1), 2);
    ASSERT_TRUE(e.CloseFile());
    EXPECT_EQ(pdffix::pageCount(out), 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, Copies,
                         ::testing::Combine(::testing::Values(Way::Spooled, Way::Held),
                                            ::testing::Values(Copy::Template, Copy::PageCopy)),
                         [](const auto& info) {
                             return std::string(nameOf(std::get<0>(info.param))) + nameOf(std::get<1>(info.param));
                         });

} // namespace
