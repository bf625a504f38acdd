// The combine writers: page order of combining, padding, interleaving,
// combining with the last file, inserting and replacing; refusals that write
// nothing; an output named like an open input.
#include "PagesFixture.h"
#include "pages/combine/CombineWriter.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

using pdf_combine::CombineHooks;
using pdf_combine::CombineResult;

class CombineWriterTest : public PagesTest
{
protected:
    PdfEngine& engine() { return *Module1::pdfo; }
    // A document whose pages are 100 + base + k points wide: pages of several
    // inputs tell themselves apart in one output.
    QString doc(const QString& name, int count, int base)
    {
        std::vector<pdffix::PageSpec> pages;
        for (int k = 1; k <= count; ++k)
            pages.push_back(sized(100.0 + base + k, 150));
        return write(name, pages);
    }
    // Output pages as base + page numbers (blank pages of the engine's size give their width - 100).
    static QList<int> widths(const QString& file)
    {
        QList<int> out;
        for (int p = 1; p <= pdffix::pageCount(file); ++p)
            out << int(pdffix::pageBox(file, p, "/MediaBox")->at(2) - 100 + 0.5);
        return out;
    }
};

TEST_F(CombineWriterTest, CombinesInListOrderAndPadsEachFile)
{
    const QString a = doc("a.pdf", 5, 0), b = doc("b.pdf", 8, 20);
    QStringList captions;
    QList<int> taken;
    CombineHooks hooks;
    hooks.caption = [&](const QString& c) { captions << c; };
    hooks.rowTaken = [&](int row) { taken << row; };
    CombineResult r = pdf_combine::do_combine({a, b}, true, "4", engine(), hooks);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath("a_Combined.pdf"));
    // Blanks take the size of the file's last page.
    EXPECT_EQ(widths(r.pdf_out), (QList<int>{1, 2, 3, 4, 5, 5, 5, 5, 21, 22, 23, 24, 25, 26, 27, 28}));
    EXPECT_EQ(captions, (QStringList{"Reading PDF", "Combining PDFs", "Combine PDF"}));
    EXPECT_EQ(taken, (QList<int>{0, 1}));
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));

    for (const char* m : {"0", "", "x", "-4"}) {
        r = pdf_combine::do_combine({a, b, a}, true, m, engine());
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(pdffix::pageCount(r.pdf_out), 18) << m;
    }
}

TEST_F(CombineWriterTest, PaddingBlanksFollowTheLastPageAsDisplayed)
{
    pdffix::PageSpec last = sized(300, 400);
    last.rotate = 90;
    last.crop = pdffix::Box{0, 0, 200, 250};
    const QString a = write("a.pdf", {sized(100, 100), last});
    const CombineResult r = pdf_combine::do_combine({a}, true, "3", engine());
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 3);
    EXPECT_EQ(*pdffix::pageBox(r.pdf_out, 3, "/MediaBox"), (pdffix::Box{0, 0, 250, 200}));
    EXPECT_EQ(pdffix::pageRotate(r.pdf_out, 2), 90);
}

TEST_F(CombineWriterTest, InterleavesRepeatingShorterFilesAfterYes)
{
    const QString a = doc("a.pdf", 3, 0), b = doc("b.pdf", 5, 20);
    QStringList asked;
    CombineHooks hooks;
    hooks.confirm = [&](const QString& q) {
        asked << q;
        return true;
    };
    CombineResult r = pdf_combine::do_int({a, b}, engine(), hooks);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(asked, QStringList{"Uneven page count. Repeat pages ?"});
    EXPECT_EQ(widths(r.pdf_out), (QList<int>{1, 21, 2, 22, 3, 23, 1, 24, 2, 25}));

    // Three files of 3, 5 and 4 pages: asked for the second and the third.
    const QString c = doc("c.pdf", 4, 40);
    asked.clear();
    r = pdf_combine::do_int({a, b, c}, engine(), hooks);
    EXPECT_EQ(asked.size(), 2);

    // "No": nothing written, an earlier output kept.
    hooks.confirm = [](const QString&) { return false; };
    const QByteArray before = [&] {
        QFile f(r.pdf_out);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    r = pdf_combine::do_int({a, b}, engine(), hooks);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_TRUE(r.pdf_out.isEmpty());
    QFile f(QDir(dir).filePath("a_Combined.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(engine().GetInPageCount(), 0); // every import closed
}

TEST_F(CombineWriterTest, InterleavingEvenFilesAsksNothing)
{
    const QString a = doc("a.pdf", 2, 0), b = doc("b.pdf", 2, 20), c = doc("c.pdf", 2, 40);
    const CombineResult r = pdf_combine::do_int({a, b, c}, engine()); // no confirm hook: any question fails
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(widths(r.pdf_out), (QList<int>{1, 21, 41, 2, 22, 42}));
}

TEST_F(CombineWriterTest, EachFileWithTheLast)
{
    const QString a = doc("a.pdf", 2, 0), b = doc("b.pdf", 1, 20), c = doc("c.pdf", 3, 40),
                  l = doc("l.pdf", 2, 60);
    QList<int> taken;
    CombineHooks hooks;
    hooks.rowTaken = [&](int row) { taken << row; };
    CombineResult r = pdf_combine::do_last_pdf({a, b, c, l}, engine(), hooks);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.outputs, 3);
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath("c_Combined.pdf"));
    EXPECT_EQ(taken, (QList<int>{0, 1, 2}));
    EXPECT_EQ(widths(QDir(dir).filePath("a_Combined.pdf")), (QList<int>{1, 2, 61, 62}));
    EXPECT_EQ(widths(QDir(dir).filePath("b_Combined.pdf")), (QList<int>{21, 61, 62}));
    EXPECT_EQ(widths(QDir(dir).filePath("c_Combined.pdf")), (QList<int>{41, 42, 43, 61, 62}));

    r = pdf_combine::do_last_pdf({a}, engine());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Atleast two files should be selected.");
}

struct PlaceCase
{
    const char* name;
    bool insert;
    const char* field;
    QList<int> expected; // first document's pages as 1..20, second's as 31..33; empty: refused
};

class InsertReplace : public CombineWriterTest, public ::testing::WithParamInterface<PlaceCase>
{};

TEST_P(InsertReplace, PagesAroundTheSecondFile)
{
    const PlaceCase& c = GetParam();
    const QString first = doc("first.pdf", 20, 0), second = doc("second.pdf", 3, 30);
    const CombineResult r =
        pdf_combine::do_insert_replace({first, second}, c.insert, c.field, engine());
    const QString out = QDir(dir).filePath(c.insert ? "first_Inserted.pdf" : "first_Replaced.pdf");
    if (c.expected.isEmpty()) {
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.startsWith("Please give the page")) << r.message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
        return;
    }
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.pdf_out, out);
    EXPECT_EQ(widths(out), c.expected);
}

static QList<int> span(int from, int to)
{
    QList<int> out;
    for (int p = from; p <= to; ++p)
        out << p;
    return out;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, InsertReplace, ::testing::Values(
    PlaceCase{"InsertAfterFive", true, "5", span(1, 5) + span(31, 33) + span(6, 20)},
    PlaceCase{"InsertAfterZero", true, "0", span(31, 33) + span(1, 20)},
    PlaceCase{"InsertEmptyGoesFirst", true, "", span(31, 33) + span(1, 20)},
    PlaceCase{"InsertAfterLast", true, "20", span(1, 20) + span(31, 33)},
    PlaceCase{"InsertPastTheEnd", true, "21", {}},
    PlaceCase{"InsertNegative", true, "-3", {}},
    PlaceCase{"ReplaceOne", false, "5", span(1, 4) + span(31, 33) + span(6, 20)},
    PlaceCase{"ReplaceRange", false, "10-15", span(1, 9) + span(31, 33) + span(16, 20)},
    PlaceCase{"ReplaceLast", false, "20", span(1, 19) + span(31, 33)},
    PlaceCase{"ReplaceWhole", false, "1-20", span(31, 33)},
    PlaceCase{"ReplaceBackwards", false, "15-10", {}},
    PlaceCase{"ReplaceOpenEnd", false, "5-", {}},
    PlaceCase{"ReplaceEmpty", false, "", {}},
    PlaceCase{"ReplaceLeadingDash", false, "-3", {}},
    PlaceCase{"ReplacePastTheEnd", false, "18-25", {}},
    PlaceCase{"ReplaceZero", false, "0", {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CombineWriterTest, TooFewRowsOrUnreadableInputsWriteNothing)
{
    const QString a = doc("a.pdf", 2, 0);
    CombineResult r = pdf_combine::do_insert_replace({a}, true, "1", engine());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Two files should be selected.");
    r = pdf_combine::do_combine({}, false, "", engine());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.pdf_out.isEmpty());

    const QString bad = makeFile(dir, "bad.pdf", "%PDF-1.4\nrubbish");
    const QString missing = QDir(dir).filePath("missing.pdf");
    r = pdf_combine::do_combine({a, bad}, false, "", engine());
    EXPECT_EQ(r.message, "Unable to open bad.pdf: it is damaged, empty or not a PDF file.");
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("a_Combined.pdf")));
    r = pdf_combine::do_int({a, missing}, engine());
    EXPECT_EQ(r.message, "Unable to open missing.pdf: it cannot be read.");
    r = pdf_combine::do_insert_replace({a, bad}, false, "1", engine());
    EXPECT_EQ(r.message, "Unable to open bad.pdf: it is damaged, empty or not a PDF file.");
    // Combining with the last file checks them all before writing the first output.
    r = pdf_combine::do_last_pdf({a, a, bad}, engine());
    EXPECT_EQ(r.message, "Unable to open bad.pdf: it is damaged, empty or not a PDF file.");
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("a_Combined.pdf")));
    EXPECT_EQ(engine().GetInPageCount(), 0);

    ASSERT_TRUE(QDir(dir).mkdir("a_Inserted.pdf"));
    r = pdf_combine::do_insert_replace({a, a}, true, "1", engine());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Unable to write a_Inserted.pdf.");
}

TEST_F(CombineWriterTest, AnOutputNamedLikeAnOpenInputIsReplacedWhole)
{
    // The second file is the output of an earlier insert: it is read while
    // the new output replaces it.
    const QString a = doc("a.pdf", 3, 0);
    const QString earlier = doc("a_Inserted.pdf", 2, 50);
    const CombineResult r = pdf_combine::do_insert_replace({a, earlier}, true, "1", engine());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.pdf_out, earlier);
    EXPECT_EQ(widths(earlier), (QList<int>{1, 51, 52, 2, 3}));
    EXPECT_TRUE(pdffix::qpdfCheck(earlier));
    // Interleaving with its own earlier output: every input open while writing.
    const QString combined = doc("a_Combined.pdf", 3, 70);
    const CombineResult i = pdf_combine::do_int({a, combined}, engine());
    ASSERT_TRUE(i.ok);
    EXPECT_EQ(widths(combined), (QList<int>{1, 71, 2, 72, 3, 73}));
}

TEST_F(CombineWriterTest, CopiedPagesKeepTheirAnnotations)
{
    // A page with a square annotation that has its own appearance.
    const QString a = doc("plain.pdf", 1, 0);
    const QString marked = QDir(dir).filePath("marked.pdf");
    {
        QPDF pdf;
        pdf.processFile(QFile::encodeName(doc("src.pdf", 2, 40)).constData());
        auto ap = QPDFObjectHandle::newStream(&pdf, "1 0 0 RG 0 0 20 20 re S");
        ap.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        ap.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        ap.getDict().replaceKey("/BBox", QPDFObjectHandle::parse("[0 0 20 20]"));
        auto annot = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Annot /Subtype /Square /Rect [10 10 30 30] /F 4 >>"));
        annot.replaceKey("/AP", QPDFObjectHandle::parse("<< >>"));
        annot.getKey("/AP").replaceKey("/N", ap);
        auto page = pdf.getAllPages()[1];
        auto annots = QPDFObjectHandle::newArray();
        annots.appendItem(annot);
        page.replaceKey("/Annots", annots);
        const QByteArray file = QFile::encodeName(marked); // the writer keeps the pointer
        QPDFWriter w(pdf, file.constData());
        w.write();
    }
    const CombineResult r = pdf_combine::do_combine({a, marked}, false, "", engine());
    ASSERT_TRUE(r.ok);
    QPDF out;
    out.processFile(QFile::encodeName(r.pdf_out).constData());
    auto pages = out.getAllPages();
    ASSERT_EQ(pages.size(), 3u);
    auto annots = pages[2].getKey("/Annots");
    ASSERT_TRUE(annots.isArray());
    ASSERT_EQ(annots.getArrayNItems(), 1);
    EXPECT_EQ(annots.getArrayItem(0).getKey("/Subtype").getName(), "/Square");
    EXPECT_TRUE(annots.getArrayItem(0).getKey("/AP").getKey("/N").isStream());
    EXPECT_FALSE(pages[1].getKey("/Annots").isArray());
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));
}
