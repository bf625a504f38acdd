// The private interface the text and image code build on: hooks, resources,
// state flushing and serialisation; bookmarks and fonts carried across pages.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/pdf/PdfEngine_p.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>

#include <gtest/gtest.h>

TEST(EngineInternals, NonTextOperationsEndAnOpenTextObject)
{
    PdfEngine e;
    auto& d = e.internals();
    int ended = 0;
    d.endTextHook = [&] { ++ended; };
    e.CreateNewPDF();
    e.Append();
    const struct { const char* what; std::function<bool()> call; bool ends; } cases[] = {
        {"translate", [&] { return e.TranslateCoords(1, 1); }, false},
        {"colour", [&] { return e.SetFillColor(std::vector<double>{0.5}); }, false},
        {"line width", [&] { return e.SetLineWidth(2); }, false},
        {"path", [&] { return e.MoveTo(0, 0); }, true},
        {"rectangle", [&] { return e.Rectangle(0, 0, 1, 1, 10); }, true},
        {"clip", [&] { return e.ClipPath(0, 10); }, true},
        {"save", [&] { return e.SaveGraphicState(); }, true},
        {"restore", [&] { return e.RestoreGraphicState(); }, true},
    };
    for (const auto& c : cases) {
        const int before = ended;
        c.call();
        EXPECT_EQ(ended > before, c.ends) << c.what;
    }
    const int before = ended;
    e.EndPage();
    EXPECT_GT(ended, before) << "page end";
}

TEST(EngineInternals, ResourcesFlushAndBeforeWriteHooks)
{
    const QString file = testenv::freshFolder("engine-internals") + "/out.pdf";
    PdfEngine e;
    auto& d = e.internals();
    e.CreateNewPDF(file);
    e.Append();
    e.SetPageWidth(100);
    e.SetPageHeight(100);
    QPDF& pdf = *d.out();
    auto gs = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /ExtGState /ca 0.5 >>"));
    const std::string n1 = d.addResource("/ExtGState", gs);
    EXPECT_EQ(d.addResource("/ExtGState", gs), n1);
    EXPECT_FALSE(n1.empty());
    e.TranslateCoords(10, 20);
    e.SetFillColor({1.0, 0.0, 0.0});
    ASSERT_TRUE(d.flushState(PdfEngine::Impl::FlushCtm | PdfEngine::Impl::FlushFill));
    d.addOps("0 0 5 5 re f\n");
    EXPECT_TRUE(d.page()->content.endsWith("1 0 0 1 10 20 cm\n1 0 0 rg\n0 0 5 5 re f\n"))
        << d.page()->content.toStdString();
    int hooks = 0;
    d.doc->beforeWrite.push_back([&] { ++hooks; });
    // The open page as drawn so far serialises and renders.
    const QByteArray bytes = d.serialize();
    EXPECT_EQ(hooks, 1);
    const QImage img = pdffix::renderData(bytes, 1, 72);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.pixel(12, 100 - 22), qRgb(255, 0, 0));
    e.Rectangle(50, 50, 10, 10, 3); // drawing goes on after serialising: page (60, 70)
    ASSERT_TRUE(e.CloseFile());
    EXPECT_EQ(hooks, 2);
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(file, &report)) << report.toStdString();
    EXPECT_EQ(pdffix::render(file, 1, 72).pixel(65, 100 - 75), qRgb(255, 0, 0));
}

TEST(EngineInternals, OptimiserRunsBeforeTheRenameAndItsFailureWritesNothing)
{
    const QString dir = testenv::freshFolder("engine-optimise");
    const struct { const char* what; bool succeed; bool validPdf; bool written; } cases[] = {
        {"optimiser copies", true, true, true},
        {"optimiser fails", false, true, false},
        {"optimiser writes garbage", true, false, false},
    };
    for (const auto& c : cases) {
        const QString file = dir + "/out.pdf";
        QFile::remove(file);
        PdfEngine e;
        e.CreateNewPDF(file);
        e.Append();
        QString seenIn;
        e.internals().doc->optimizer = [&](const QString& in, const QString& out) {
            seenIn = in;
            QFile::remove(out);
            if (c.validPdf)
                QFile::copy(in, out);
            else {
                QFile f(out);
                f.open(QIODevice::WriteOnly);
                f.write("garbage");
            }
            return c.succeed;
        };
        EXPECT_EQ(e.CloseFile(), c.written) << c.what;
        EXPECT_EQ(QFile::exists(file), c.written) << c.what;
        EXPECT_FALSE(seenIn.isEmpty()) << c.what;
        if (c.written) {
            EXPECT_EQ(pdffix::pageCount(file), 1);
        }
    }
}

TEST(EngineInternals, SelectedFontCarriesToTheNextPage)
{
    PdfEngine e;
    auto& d = e.internals();
    e.CreateNewPDF();
    e.Append();
    d.gs()->font = 3;
    d.gs()->fontSize = 12;
    d.gs()->textDrawMode = 7;
    e.SaveGraphicState();
    d.gs()->font = 4;
    e.RestoreGraphicState();
    EXPECT_EQ(d.gs()->font, 3);
    e.Append();
    EXPECT_EQ(d.gs()->font, 3);
    EXPECT_EQ(d.gs()->fontSize, 12);
    EXPECT_EQ(d.gs()->textDrawMode, 0);
}

TEST(EngineInternals, WholeFileImportCarriesBookmarks)
{
    const QString dir = testenv::freshFolder("engine-outlines");
    auto marked = [&](const QString& name, const char* first, const char* second) {
    const QString in = dir + "/in.pdf";
    EXPECT_TRUE(pdffix::writePdf(in, {pdffix::PageSpec{}, pdffix::PageSpec{}}));
    {
        QPDF pdf;
        pdf.processFile(QFile::encodeName(in).constData());
        auto pages = pdf.getAllPages();
        auto root = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
        auto a = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        auto b = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        a.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(first));
        b.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(second));
        for (auto [item, page] : {std::pair{a, pages[0]}, std::pair{b, pages[1]}}) {
            auto dest = QPDFObjectHandle::newArray();
            dest.appendItem(page);
            dest.appendItem(QPDFObjectHandle::newName("/Fit"));
            item.replaceKey("/Dest", dest);
            item.replaceKey("/Parent", root);
        }
        a.replaceKey("/Next", b);
        b.replaceKey("/Prev", a);
        root.replaceKey("/First", a);
        root.replaceKey("/Last", b);
        root.replaceKey("/Count", QPDFObjectHandle::newInteger(2));
        pdf.getRoot().replaceKey("/Outlines", root);
        const QByteArray file = QFile::encodeName(dir + "/" + name); // the writer keeps the pointer
        QPDFWriter w(pdf, file.constData());
        w.write();
    }
    return dir + "/" + name;
    };
    const QString out = dir + "/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(out);
    e.OpenImportFile(marked("a.pdf", "One", "Two"));
    EXPECT_EQ(e.ImportPDFFile(1), 2);
    EXPECT_EQ(e.ImportPDFFile(3), 2); // the same file again adds no bookmarks
    e.OpenImportFile(marked("b.pdf", "Three", "Four"));
    EXPECT_EQ(e.ImportPDFFile(0), 2); // another file's items are appended
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    QPDF pdf;
    pdf.processFile(QFile::encodeName(out).constData());
    auto outlines = pdf.getRoot().getKey("/Outlines");
    ASSERT_TRUE(outlines.isDictionary());
    std::vector<std::string> titles;
    for (auto item = outlines.getKey("/First"); item.isDictionary(); item = item.getKey("/Next")) {
        titles.push_back(item.getKey("/Title").getUTF8Value());
        auto target = item.getKey("/Dest").getArrayItem(0);
        EXPECT_TRUE(target.isPageObject()) << titles.back();
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"One", "Two", "Three", "Four"}));
    EXPECT_EQ(outlines.getKey("/Count").getIntValue(), 4);
}
