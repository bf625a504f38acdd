// Whole-file imports, page edits and annotated pages on the lean path: pages
// copied straight from the source file into the spooled output, QPDF's page
// tree left at the one page being edited, each source object written once.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/pdf/PdfEngine_p.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <QFile>
#include <QImage>

#include <qpdf/QPDFWriter.hh>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace {

constexpr int kPages = 8;

// A manual: every page sets text in one embedded font (shared resources),
// the odd pages carry a link to the next page and the last one a link to
// the first (half the pages linked), page 2 a printable square with its
// appearance stream (green).
QString writeManual(const QString& path)
{
    QPDF pdf;
    pdf.emptyPDF();
    QFile ttf("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");
    EXPECT_TRUE(ttf.open(QIODevice::ReadOnly));
    const QByteArray program = ttf.readAll();
    auto fontFile = QPDFObjectHandle::newStream(&pdf, program.toStdString());
    fontFile.getDict().replaceKey("/Length1", QPDFObjectHandle::newInteger(program.size()));
    auto descriptor = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /FontDescriptor /FontName /LiberationSans /Flags 32 /FontBBox [-544 -303 1302 980] "
        "/ItalicAngle 0 /Ascent 905 /Descent -212 /CapHeight 1409 /StemV 80 >>"));
    descriptor.replaceKey("/FontFile2", fontFile);
    auto font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /TrueType /BaseFont /LiberationSans /Encoding /WinAnsiEncoding "
        "/FirstChar 32 /LastChar 32 /Widths [278] >>"));
    font.replaceKey("/FontDescriptor", descriptor);
    auto res = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Font << >> >>"));
    res.getKey("/Font").replaceKey("/F1", font);
    std::vector<QPDFObjectHandle> pages;
    for (int i = 1; i <= kPages; ++i) {
        auto page = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 200 100] >>"));
        page.replaceKey("/Resources", res);
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(
                                         &pdf, "BT /F1 24 Tf 10 60 Td (Page " + std::to_string(i) + ") Tj ET\n"));
        QPDFPageDocumentHelper(pdf).addPage(page, false);
        pages.push_back(pdf.getAllPages().back());
    }
    for (int i = 0; i < kPages; ++i) {
        auto annots = QPDFObjectHandle::newArray();
        if (i % 2 == 0 || i == kPages - 1) {
            auto link = pdf.makeIndirectObject(QPDFObjectHandle::parse(
                "<< /Type /Annot /Subtype /Link /Rect [0 0 50 20] /Border [0 0 0] >>"));
            auto dest = QPDFObjectHandle::newArray();
            dest.appendItem(pages[size_t(i == kPages - 1 ? 0 : i + 1)]);
            dest.appendItem(QPDFObjectHandle::newName("/Fit"));
            link.replaceKey("/Dest", dest);
            link.replaceKey("/P", pages[size_t(i)]);
            annots.appendItem(link);
        }
        if (i == 1) {
            auto square = pdf.makeIndirectObject(QPDFObjectHandle::parse(
                "<< /Type /Annot /Subtype /Square /F 4 /Rect [120 20 180 80] /C [0 1 0] >>"));
            auto ap = QPDFObjectHandle::newStream(&pdf, "0 1 0 rg 0 0 30 30 re f\n");
            ap.getDict().replaceKey("/BBox", QPDFObjectHandle::parse("[0 0 30 30]"));
            auto apDict = QPDFObjectHandle::newDictionary();
            apDict.replaceKey("/N", ap);
            square.replaceKey("/AP", apDict);
            annots.appendItem(square);
        }
        if (annots.getArrayNItems() > 0)
            pages[size_t(i)].replaceKey("/Annots", annots);
    }
    const QByteArray name = QFile::encodeName(path);
    QPDFWriter w(pdf, name.constData());
    w.setObjectStreamMode(qpdf_o_generate);
    w.write();
    return path;
}

// Distinct font programs written (objects reached as /FontFile2).
int fontPrograms(QPDF& pdf)
{
    std::set<QPDFObjGen> programs;
    for (auto& o : pdf.getAllObjects())
        if (o.isDictionary() && o.getKey("/FontFile2").isStream())
            programs.insert(o.getKey("/FontFile2").getObjGen());
    return int(programs.size());
}

// For every link of the output: its page's index and the index of the page
// it leads to (-1: a page not in the file).
std::vector<std::pair<int, int>> links(QPDF& pdf)
{
    std::vector<std::pair<int, int>> out;
    auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
    auto indexOf = [&](QPDFObjectHandle p) {
        for (size_t k = 0; k < pages.size(); ++k)
            if (p.isIndirect() && pages[k].getObjectHandle().getObjGen() == p.getObjGen())
                return int(k);
        return -1;
    };
    for (size_t k = 0; k < pages.size(); ++k)
        for (auto& a : pages[k].getAnnotations("/Link"))
            out.emplace_back(int(k), indexOf(a.getObjectHandle().getKey("/Dest").getArrayItem(0)));
    return out;
}

QPDF& opened(QPDF& pdf, const QString& file)
{
    pdf.processFile(QFile::encodeName(file).constData());
    return pdf;
}

// The whole-page copies of a form written by an office suite (fields with
// appearance streams whose resources the page shares, NeedAppearances set):
// the file is written and its fields still work.
TEST(LeanPaths, WholePageCopiesOfAnOfficeFormKeepTheirFields)
{
    const QString dir = testenv::freshFolder("lean_office_form");
    const QString in = dir + "/form.pdf";
    ASSERT_TRUE(pdffix::writeOfficeFormPdf(in));
    const std::vector<std::pair<const char*, std::function<bool(PdfEngine&)>>> runs = {
        {"page copy", [](PdfEngine& e) { return e.ImportPDFPage(1) > 0; }},
        {"whole file", [](PdfEngine& e) { return e.ImportPDFFile(1, 1, 1) == 1; }},
        {"turned", [](PdfEngine& e) {
             return e.ImportPDFFile(1, 1, 1) == 1 && e.EditPage(1) && e.SetOrientation(90) && e.EndPage();
         }},
        {"copied twice", [](PdfEngine& e) { return e.ImportPDFPage(1) > 0 && e.ImportPDFFile(1, 1, 1) == 1; }},
    };
    for (auto const& [what, run] : runs) {
        SCOPED_TRACE(what);
        const QString out = dir + "/out.pdf";
        PdfEngine e;
        ASSERT_GE(e.OpenImportFile(in), 0);
        ASSERT_TRUE(e.CreateNewPDF(out));
        ASSERT_TRUE(run(e));
        ASSERT_TRUE(e.CloseFile()) << e.LastError().text.toStdString();
        QString report;
        EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
        QPDF pdf;
        QPDFAcroFormDocumentHelper form(opened(pdf, out));
        const auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
        EXPECT_EQ(form.getFormFields().size(), 2 * pages.size());
        for (auto& page : pages) {
            auto widgets = form.getWidgetAnnotationsForPage(page);
            ASSERT_EQ(widgets.size(), 2u);
            for (auto& w : widgets)
                EXPECT_TRUE(w.getAppearanceStream("/N").isStream()) << form.getFieldForAnnotation(w).getFullyQualifiedName();
        }
        EXPECT_TRUE(pdffix::renderErrors(out, 72).isEmpty());
    }
}

// The whole file copied (as combine and rotate copy it), then each page
// turned: every page goes straight into the file, QPDF's page tree never
// holds more than the page being edited, the font program is written once,
// the links keep leading to the pages they led to.
TEST(LeanPaths, WholeFileImportAndEditsStayLean)
{
    const QString dir = testenv::freshFolder("lean_whole_file");
    const QString in = writeManual(dir + "/manual.pdf"), out = dir + "/out.pdf";
    PdfEngine e;
    ASSERT_GE(e.OpenImportFile(in), 0);
    ASSERT_TRUE(e.CreateNewPDF(out));
    ASSERT_EQ(e.ImportPDFFile(1, 1, 1), kPages);
    ASSERT_EQ(e.ImportPDFFile(kPages + 1, 1, 1), kPages); // twice, as combining a file with itself
    EXPECT_EQ(e.internals().out()->getAllPages().size(), 0u);
    for (int p = 1; p <= 2 * kPages; ++p) {
        ASSERT_TRUE(e.EditPage(p));
        EXPECT_LE(e.internals().out()->getAllPages().size(), 1u);
        ASSERT_TRUE(e.SetOrientation(90));
        ASSERT_TRUE(e.EndPage());
        EXPECT_EQ(e.internals().out()->getAllPages().size(), 0u) << p;
    }
    ASSERT_TRUE(e.DeletePage(2 * kPages));
    EXPECT_EQ(e.internals().out()->getAllPages().size(), 0u);
    ASSERT_TRUE(e.CloseFile()) << e.LastError().text.toStdString();
    QString report;
    ASSERT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    QPDF pdf;
    opened(pdf, out);
    ASSERT_EQ(pdffix::pageCount(out), 2 * kPages - 1);
    for (int p = 1; p <= 2 * kPages - 1; ++p)
        EXPECT_EQ(pdffix::pageRotate(out, p), 90) << p;
    EXPECT_EQ(fontPrograms(pdf), 1);
    // Both copies' links lead to the first copy of their target.
    std::vector<std::pair<int, int>> want;
    for (int copy = 0; copy < 2; ++copy)
        for (int i = 0; i < kPages; ++i)
            if (i % 2 == 0 || i == kPages - 1)
                want.emplace_back(copy * kPages + i, i == kPages - 1 ? 0 : i + 1);
    want.pop_back(); // the last page was deleted
    EXPECT_EQ(links(pdf), want);
    EXPECT_TRUE(pdffix::renderErrors(out, 36).isEmpty());
}

// A written page edited again: turned only, turned before something is
// drawn on it, or drawn on before it is turned. Each keeps its text, shows
// what was drawn and takes the last turn.
TEST(LeanPaths, EditsOfWrittenPagesKeepTurnAndDrawingInAnyOrder)
{
    const QString dir = testenv::freshFolder("lean_edit_orders");
    const QString in = writeManual(dir + "/manual.pdf"), out = dir + "/out.pdf";
    auto square = [](PdfEngine& e) { return e.SetFillColor(std::vector<double>{1, 0, 0}) && e.Rectangle(150, 20, 30, 30, 3); };
    const std::vector<std::function<bool(PdfEngine&)>> edits = {
        [](PdfEngine& e) { return e.SetOrientation(90); },
        [&](PdfEngine& e) { return e.SetOrientation(270) && square(e) && e.SetOrientation(180); },
        [&](PdfEngine& e) { return square(e) && e.SetOrientation(90); },
    };
    PdfEngine e;
    ASSERT_GE(e.OpenImportFile(in), 0);
    ASSERT_TRUE(e.CreateNewPDF(out));
    ASSERT_EQ(e.ImportPDFFile(1, 1, 1), kPages);
    for (size_t k = 0; k < edits.size(); ++k) {
        ASSERT_TRUE(e.EditPage(int(k) + 1));
        ASSERT_TRUE(edits[k](e)) << k;
        ASSERT_TRUE(e.EndPage());
    }
    ASSERT_TRUE(e.CloseFile()) << e.LastError().text.toStdString();
    QString report;
    ASSERT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    const int turns[] = {90, 180, 90};
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(pdffix::pageRotate(out, p), turns[p - 1]);
        const QByteArray content = pdffix::pageContent(out, p);
        EXPECT_TRUE(content.contains("(Page " + QByteArray::number(p) + ") Tj"));
        EXPECT_EQ(content.contains("1 0 0 rg\n150 20 m"), p > 1);
    }
    EXPECT_EQ(pdffix::pageRotate(out, 4), 0);
    EXPECT_TRUE(pdffix::renderErrors(out, 36).isEmpty());
}

// Pages copied one by one in reverse order: a link to a page copied before
// is kept and leads to its copy, one to a page not copied is left out, as
// the full reader leaves it out.
TEST(LeanPaths, PageCopiesKeepLinksToPagesTheDocumentHolds)
{
    const QString dir = testenv::freshFolder("lean_page_copies");
    const QString in = writeManual(dir + "/manual.pdf"), out = dir + "/out.pdf";
    PdfEngine e;
    ASSERT_GE(e.OpenImportFile(in), 0);
    ASSERT_TRUE(e.CreateNewPDF(out));
    for (int p = kPages; p >= 1; --p)
        ASSERT_GT(e.ImportPDFPage(p), 0);
    EXPECT_EQ(e.internals().out()->getAllPages().size(), 0u);
    ASSERT_TRUE(e.CloseFile());
    QPDF pdf;
    opened(pdf, out);
    EXPECT_EQ(fontPrograms(pdf), 1);
    // Output page k is input page kPages - k; links lead forward in the input.
    std::vector<std::pair<int, int>> want;
    for (int i = 0; i < kPages - 1; i += 2)
        want.emplace_back(kPages - 1 - i, kPages - 2 - i);
    // The last input page's link to the first is left out: the first
    // comes after it.
    std::sort(want.begin(), want.end());
    EXPECT_EQ(links(pdf), want);
}

// Every page placed as a template (as the imposition writers place them):
// the page with a printable square shows it, drawn from its appearance, and
// the font program is written once for all pages.
TEST(LeanPaths, TemplatesDrawAppearancesStraightFromTheFile)
{
    const QString dir = testenv::freshFolder("lean_templates");
    const QString in = writeManual(dir + "/manual.pdf"), out = dir + "/out.pdf";
    PdfEngine e;
    ASSERT_GE(e.OpenImportFile(in), 0);
    ASSERT_TRUE(e.CreateNewPDF(out));
    for (int p = 1; p <= kPages; ++p) {
        e.Append();
        e.SetPageWidth(400);
        e.SetPageHeight(100);
        const int t = e.ImportPage(p);
        ASSERT_GE(t, 0);
        EXPECT_FALSE(e.internals().doc->templates[size_t(t)].xobj.isInitialized()) << "page " << p << " went to QPDF";
        e.PlaceTemplateEx(t, 0, 0, 200, 100);
        e.PlaceTemplateEx(t, 200, 0, 200, 100);
    }
    ASSERT_TRUE(e.CloseFile());
    QString report;
    ASSERT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    QPDF pdf;
    opened(pdf, out);
    EXPECT_EQ(fontPrograms(pdf), 1);
    const QImage second = pdffix::render(out, 2, 72), first = pdffix::render(out, 1, 72);
    EXPECT_EQ(pdffix::pixelAt(second, 0.375, 0.5), qRgb(0, 255, 0));
    EXPECT_EQ(pdffix::pixelAt(second, 0.875, 0.5), qRgb(0, 255, 0));
    EXPECT_EQ(pdffix::pixelAt(first, 0.375, 0.5), qRgb(255, 255, 255));
    EXPECT_TRUE(pdffix::renderErrors(out, 36).isEmpty());
}

} // namespace
