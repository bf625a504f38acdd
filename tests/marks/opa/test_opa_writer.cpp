// The marked copy: numbering, table and trailer bytes, page objects, CNC
// marks, OPA dots, bar codes and their list, the catalog, refusals, and the
// pages as a press operator sees them (QPDF, Poppler).
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "app/Module1_filters.h"
#include "app/Module1_rawpdf.h"
#include "marks/opa/OpaMarker.h"
#include "marks/opa/OpaWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "RawPdf.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>

#include <regex>
#include <string>
#include <vector>

namespace {

std::string rawPdf(const std::vector<std::string>& bodies) { return rawpdf::build(bodies, "/Info 1 0 R"); }

std::string stream(const std::string& data) { return rawpdf::stream("", data); }

// Catalog 1, tree 2, page 3 (box given), content 4, font 5.
std::string onePage(const std::string& box, const std::string& extra = "")
{
    return rawPdf({"<</Type /Catalog /Pages 2 0 R>>", "<</Type /Pages /Kids [3 0 R] /Count 1>>",
                   "<</Type /Page /Parent 2 0 R /MediaBox [" + box + "] /Contents 4 0 R /Resources <</Font <</F1 5 0 R>>>>" + extra + ">>",
                   stream("0 0 1 rg 10 10 50 50 re f"), "<</Type /Font /Subtype /Type1 /BaseFont /Helvetica>>"});
}

opa::Options cncDefaults()
{
    opa::Options o;
    o.opa = 1;
    o.sideMargin = "5", o.topMargin = "12.5", o.opaDia = "5", o.white = "12.5";
    return o;
}

opa::Options opaDefaults()
{
    opa::Options o;
    o.opa = 0;
    o.sideMargin = "3", o.topMargin = "13.5", o.opaDia = "4", o.white = "2";
    o.sheetWidth = "320", o.sheetHeight = "475";
    opa::computeBarRows(o.barBox, o.sheetWidth, o.sideMargin, o.topMargin, o.opaDia);
    return o;
}

std::string fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

struct Marked
{
    bool ok = false;
    QString in, out;
    std::string bytes;
    std::vector<std::string> messages;
    std::vector<QString> questions;
    bool answer = true;

    Marked(const std::string& name, const std::string& pdf, const opa::Options& opt, bool yes = true)
        : answer(yes)
    {
        const QString dir = testenv::freshFolder(QString::fromStdString("opa_" + name));
        in = dir + "/" + QString::fromStdString(name) + ".pdf";
        QFile f(in);
        f.open(QIODevice::WriteOnly);
        f.write(pdf.data(), qint64(pdf.size()));
        f.close();
        run(pdf, opt);
    }

    void run(const std::string& pdf, const opa::Options& opt)
    {
        Module1::pref_unit = "mm";
        Module1::filters = {"FlateDecode", "ASCIIHexDecode", "ASCII85Decode"};
        pdfreader::PdfReader reader;
        opa::Marker marker(reader, [this](const std::string& m) { messages.push_back(m); });
        reader.mb = pdf;
        if (!marker.analyze())
            return;
        opa::WriteHooks hooks;
        hooks.message = [this](const QString& m) { messages.push_back(m.toStdString()); };
        hooks.confirm = [this](const QString& q) { return questions.push_back(q), answer; };
        ok = opa::write_pdf(marker, opt, in, out, hooks);
        if (!out.isEmpty())
            bytes = fileBytes(out);
    }

    // Object n's text from the written file (through "endobj").
    std::string object(long long n) const
    {
        std::string head = std::to_string(n) + " 0 obj";
        head.insert(head.begin(), '\r');
        const size_t b = bytes.find(head);
        if (b == std::string::npos)
            return {};
        return bytes.substr(b + 1, bytes.find("endobj", b) + 6 - b - 1);
    }
    std::string content(long long n) const
    {
        const std::string o = object(n);
        const auto parts = Module1::get_stream(QByteArray::fromStdString(o));
        return Module1::inflate(parts.value("stream")).toStdString();
    }
    std::vector<std::string> lines(long long n) const
    {
        std::vector<std::string> out;
        std::string c = content(n), l;
        for (char ch : c)
            if (ch == '\r')
                out.push_back(l), l.clear();
            else
                l += ch;
        return out;
    }
};

} // namespace

TEST(OpaWriter, NumbersObjectsTableAndTrailerByteExact)
{
    for (const char* colour : {"Black", "Scodix"}) {
        SCOPED_TRACE(colour);
        opa::Options o = cncDefaults();
        o.opaColor = colour;
        const bool sc = o.opaColor == "Scodix";
        Marked m(std::string("num") + colour, onePage("0 0 200 100"), o);
        ASSERT_TRUE(m.ok) << (m.messages.empty() ? "" : m.messages.back());
        EXPECT_TRUE(QFileInfo(m.out).fileName() == QString("num%1_cnc.pdf").arg(colour));
        const std::string& b = m.bytes;
        EXPECT_EQ(b.rfind("%PDF-1.4\r1 0 obj\n", 0), 0u);
        const int size = sc ? 11 : 10;
        const size_t x = b.find("xref\r0 " + std::to_string(size) + "\n");
        ASSERT_NE(x, std::string::npos);
        // Table: 20-byte entries; 4 (dropped content) and 6 (reserved) free.
        const size_t t0 = b.find('\n', x) + 1;
        const std::string table = b.substr(t0, 20 * size_t(size));
        EXPECT_EQ(table.substr(0, 20), "0000000000 65535 f \r");
        for (int j : {4, 6})
            EXPECT_EQ(table.substr(20 * size_t(j), 20), "0000000000 00000 f \r") << j;
        for (int j : {1, 2, 3, 5, 7, 8, 9}) {
            const std::string e = table.substr(20 * size_t(j), 20);
            const size_t off = std::stoul(e.substr(0, 10));
            EXPECT_EQ(e.substr(10), " 00000 n \r") << j;
            EXPECT_EQ(b.compare(off, std::to_string(j).size() + 6, std::to_string(j) + " 0 obj"), 0) << j;
        }
        // The input's /Info kept; it has no /ID, so both halves are this
        // file's own: the digest of everything before the trailer.
        const size_t t = t0 + 20 * size_t(size);
        const std::string id = QCryptographicHash::hash(QByteArray::fromStdString(b.substr(0, t)),
                                                        QCryptographicHash::Md5).toHex().toStdString();
        EXPECT_EQ(b.substr(t), "trailer\r<</Size " + std::to_string(size) + " /Root 1 0 R /Info 1 0 R /ID [<" + id
                                   + "><" + id + ">]>>\rstartxref\r" + std::to_string(x) + "\r%%EOF");
        EXPECT_EQ(m.object(sc ? 8 : 7), std::to_string(sc ? 8 : 7) + " 0 obj\r<</Type /Pages /Count 1 /Kids [\r"
                                            + std::to_string(sc ? 9 : 8) + " 0 R]>>\rendobj");
        if (sc) {
            EXPECT_EQ(m.object(7), "7 0 obj\r[/Separation/Scodix/DeviceCMYK<</C0[0.0 0.0 0.0 0.0]/C1[0.0 0.0 0.0 1.0]"
                                   "/FunctionType 2/N 1.0/Domain[0 1]/Range[0.0 1.0 0.0 1.0 0.0 1.0 0.0 1.0]>>]\rendobj");
        }
        EXPECT_EQ(m.object(1).substr(0, 33), "1 0 obj\n<</Type /Catalog /Pages " + std::to_string(sc ? 8 : 7));
        QString report;
        EXPECT_TRUE(pdffix::qpdfCheck(m.out, &report)) << report.toStdString();
        EXPECT_EQ(pdffix::pageCount(m.out), 1);
    }
}

TEST(OpaWriter, CncMarksOnUprightAndLandscapeA4)
{
    Marked up("cncUp", onePage("0 0 595.276 841.89"), cncDefaults());
    ASSERT_TRUE(up.ok);
    EXPECT_EQ(up.object(8), "8 0 obj\r<</Type /Page /Parent 7 0 R /MediaBox [0 0 595.276 841.890] /Resources "
                            "<</XObject <</P3 3 0 R >>>> /Contents [9 0 R ]>>\rendobj");
    EXPECT_EQ(up.lines(9), (std::vector<std::string>{
                               "/P3 Do", "0 0 0 1 K", "28.35 35.43 m", "14.17 35.43 l", "14.17 49.61 l S",
                               "28.35 806.46 m", "14.17 806.46 l", "14.17 792.29 l S", "566.926 35.43 m",
                               "581.106 35.43 l", "581.106 49.61 l S", "566.926 806.46 m", "581.106 806.46 l",
                               "581.106 792.28 l S"}));
    Marked land("cncLand", onePage("0 0 841.89 595.276"), cncDefaults());
    ASSERT_TRUE(land.ok);
    const auto l = land.lines(9);
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[2], "49.61 35.43 m");
    EXPECT_EQ(l[3], "35.43 35.43 l");
    EXPECT_EQ(l[4], "35.43 49.61 l S");
    EXPECT_EQ(l[7], "35.43 566.936 l S");
    EXPECT_EQ(l[13], "806.46 566.926 l S");
    // Off-origin box: same page and marks.
    Marked off("cncOff", onePage("10 20 605.276 861.89"), cncDefaults());
    EXPECT_EQ(off.lines(9), up.lines(9));
}

TEST(OpaWriter, CncColourIsWrittenAsFourNumbers)
{
    opa::Options o = cncDefaults();
    o.opaValue = "  0  .5 0 1 /Evil ";
    Marked m("cncColour", onePage("0 0 200 200"), o);
    ASSERT_TRUE(m.ok);
    EXPECT_EQ(m.lines(9)[1], "0 0.5 0 1 K");
}

TEST(OpaWriter, OpaDotsDiscsAndColour)
{
    opa::Options o = opaDefaults();
    Marked m("dots", onePage("0 0 595.28 841.89"), o);
    ASSERT_TRUE(m.ok);
    const auto l = m.lines(9);
    ASSERT_GE(l.size(), 2u + 4 * 6 + 1 + 4 * 6);
    EXPECT_EQ(l[1], "0 0 0 0 k");
    EXPECT_EQ(l[2], "q 1 0 0 1 14.170 43.940 cm  1 0 0 1 -11.340 -11.340 cm");
    EXPECT_EQ(l[26], "0 0 0 1 k");
    EXPECT_EQ(std::vector<std::string>(l.begin() + 27, l.begin() + 33),
              (std::vector<std::string>{"q 1 0 0 1 14.170 43.940 cm  1 0 0 1 -5.670 -5.670 cm", "0 5.670 m",
                                        "0 8.802 2.538 11.340 5.670 11.340 c", "8.802 11.340 11.340 8.802 11.340 5.670 c",
                                        "11.340 2.538 8.802 0 5.670 0 c", "2.538 0 0 2.538 0 5.670 c  f Q"}));
    EXPECT_EQ(l[33].substr(0, 27), "q 1 0 0 1 581.110 43.940 cm");
    o.white = "0";
    o.opaColor = "Scodix";
    Marked s("dotsScodix", onePage("0 0 595.28 841.89"), o);
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.lines(10)[1], "/OPA cs 1  scn");
    EXPECT_TRUE(pdffix::qpdfCheck(s.out));
}

TEST(OpaWriter, BarCodesAndTheirListOverPagesAndSelection)
{
    // Three pages of the sheet size; page 2 left out by the selection.
    const std::string box = "0 0 907.09 1346.46";
    std::vector<std::string> bodies{"<</Type /Catalog /Pages 2 0 R>>", "<</Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3>>"};
    for (int i = 0; i < 3; ++i)
        bodies.push_back("<</Type /Page /Parent 2 0 R /MediaBox [" + box + "]>>");
    opa::Options o = opaDefaults();
    o.barCode = true;
    o.batchString = "B-";
    o.batchNo = "0100";
    o.exPagesText = "1,3";
    o.selected = {"1", "3"};
    Marked m("bars", rawPdf(bodies), o);
    ASSERT_TRUE(m.ok) << (m.messages.empty() ? "" : m.messages.back());
    EXPECT_TRUE(m.questions.empty());
    QFile csv(QFileInfo(m.in).absolutePath() + "/bars_csv.csv");
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), QByteArray("ScodixPage,ScodixBarcode\n1,B-100\n3,B-102"));
    csv.close();
    EXPECT_EQ(m.lines(13), std::vector<std::string>{"/P4 Do"}); // unmarked page 2
    const auto l = m.lines(15);
    const auto w = std::find(l.begin(), l.end(), "0.472 w");
    ASSERT_NE(w, l.end()); // B-102: 90 modules over 42.52 points
    EXPECT_EQ(*(w - 1), "0 1 -1 0 0 0 cm");
    EXPECT_EQ(*(w + 1), "0 0 m 0 11.34 l s ");
    EXPECT_EQ(opa::code128Modules("B-102").size(), 90);
    EXPECT_EQ(opa::code128Modules("0").size(), 46);
    EXPECT_EQ(opa::code128Modules("0").mid(22, 11), QString("10011100110")); // checksum 17
    EXPECT_TRUE(pdffix::qpdfCheck(m.out));

    // A batch number keeps its fraction from page to page.
    o.batchString = "B";
    o.batchNo = "1.5";
    o.exPagesText.clear();
    o.selected.clear();
    Marked f("fraction", rawPdf(bodies), o);
    ASSERT_TRUE(f.ok);
    QFile list(QFileInfo(f.in).absolutePath() + "/fraction_csv.csv");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), QByteArray("ScodixPage,ScodixBarcode\n1,B1.5\n2,B2.5\n3,B3.5"));
}

// Title, author and the document's identity survive marking: /Info as it
// was, the first /ID half kept (hex or literal, as written), a new second one.
TEST(OpaWriter, DocumentInformationAndIdentifierSurvive)
{
    struct Case
    {
        const char* name;
        std::string id;    // the input's /ID entry
        std::string first; // the first half QPDF reads back; empty: the new half
    };
    const Case cases[] = {
        {"hex", "/ID [<0123456789ABCDEF0123456789abcdef> <00000000000000000000000000000000>]",
         std::string("\x01\x23\x45\x67\x89\xab\xcd\xef\x01\x23\x45\x67\x89\xab\xcd\xef", 16)},
        {"literal", "/ID[(a\\)b(c)d)(old)]", "a)b(c)d"},
        {"none", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pdf = rawpdf::build(
            {"<</Type /Catalog /Pages 2 0 R>>", "<</Type /Pages /Kids [3 0 R] /Count 1>>",
             "<</Type /Page /Parent 2 0 R /MediaBox [0 0 200 100]>>",
             "<</Title (Spring catalogue) /Author (Studio) /Producer (Writer 7)>>"},
            " /Info 4 0 R " + c.id);
        Marked m(std::string("info_") + c.name, pdf, cncDefaults());
        ASSERT_TRUE(m.ok) << (m.messages.empty() ? "" : m.messages.back());
        QString report;
        EXPECT_TRUE(pdffix::qpdfCheck(m.out, &report)) << report.toStdString();
        QPDF q;
        q.processFile(QFile::encodeName(m.out).constData());
        auto info = q.getTrailer().getKey("/Info");
        ASSERT_TRUE(info.isDictionary());
        EXPECT_EQ(info.getKey("/Title").getUTF8Value(), "Spring catalogue");
        EXPECT_EQ(info.getKey("/Author").getUTF8Value(), "Studio");
        auto id = q.getTrailer().getKey("/ID");
        ASSERT_TRUE(id.isArray());
        ASSERT_EQ(id.getArrayNItems(), 2);
        const std::string second = id.getArrayItem(1).getStringValue();
        EXPECT_EQ(second.size(), 16u);
        EXPECT_NE(second, std::string(16, '\0'));
        EXPECT_EQ(id.getArrayItem(0).getStringValue(), c.first.empty() ? second : c.first);
    }
}

TEST(OpaWriter, RefusalsLeaveEarlierOutputs)
{
    opa::Options o = opaDefaults();
    o.barCode = true;
    Marked first("refuse", onePage("0 0 907 1346.46"), o); // 319.97 wide: asked
    ASSERT_EQ(first.questions.size(), 1u);
    EXPECT_EQ(first.questions[0], QString("PDF page size is 319.97x475\rSpecified size is 320x475\rProceed ?"));
    ASSERT_TRUE(first.ok);
    const std::string earlier = first.bytes;
    for (const char* batch : {"A,B", "=SUM", "\"x", "é"}) {
        o.batchString = QString::fromUtf8(batch);
        Marked again("refuse", onePage("0 0 907 1346.46"), o);
        EXPECT_FALSE(again.ok) << batch;
        EXPECT_EQ(fileBytes(first.out), earlier) << batch;
    }
    o.batchString = "B-";
    Marked no("refuse", onePage("0 0 907 1346.46"), o, false);
    EXPECT_FALSE(no.ok);
    EXPECT_EQ(fileBytes(first.out), earlier);
    // An output name taken by a folder cannot be replaced.
    const QString dir = testenv::freshFolder("opa_blocked");
    QDir(dir).mkdir("x_cnc.pdf");
    Marked blocked("x", onePage("0 0 100 100"), cncDefaults());
    (void)blocked;
    QFile f(dir + "/x.pdf");
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray::fromStdString(onePage("0 0 100 100")));
    f.close();
    Marked b2("blocked", onePage("0 0 100 100"), cncDefaults());
    b2.in = dir + "/x.pdf";
    b2.messages.clear();
    b2.run(onePage("0 0 100 100"), cncDefaults());
    EXPECT_FALSE(b2.ok);
    ASSERT_FALSE(b2.messages.empty());
    EXPECT_EQ(b2.messages.back().rfind("Unable to delete existing x_cnc.pdf\rI/O Error Code : ", 0), 0u);
}

// An output that runs out of room (the file size limit stands in for a full
// disk) in its last bytes: the earlier output stays whole.
TEST(OpaWriter, AFullDiskKeepsTheEarlierOutput)
{
    Marked m("full", onePage("0 0 100 100"), cncDefaults());
    ASSERT_TRUE(m.ok);
    const std::string earlier = m.bytes;
    ASSERT_GT(earlier.size(), 200u);
    m.messages.clear();
    {
        testenv::FileSizeLimit limit(200);
        m.run(onePage("0 0 100 100"), cncDefaults());
    }
    EXPECT_FALSE(m.ok);
    ASSERT_FALSE(m.messages.empty());
    EXPECT_EQ(m.messages.back(), "Unable to delete existing full_cnc.pdf\rI/O Error Code : 2");
    EXPECT_EQ(fileBytes(m.out), earlier);
    EXPECT_EQ(QDir(QFileInfo(m.in).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"full.pdf", "full_cnc.pdf"}));
}

TEST(OpaWriter, CatalogAnnotationsAndDestinationsFollowTheNewPages)
{
    const std::string pdf = rawPdf({
        "<</Type /Catalog /Pages 2 0 R\n/Outlines 6 0 R /OpenAction [3 0 R /Fit] /PageMode /UseOutlines>>",
        "<</Type /Pages /Kids [3 0 R] /Count 1>>",
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Annots [5 0 R] /Contents 4 0 R>>",
        stream("0 0 1 rg 10 10 50 50 re f"),
        "<</Type /Annot /Subtype /Link /Rect [10 10 60 60] /P 3 0 R /Dest [3 0 R /XYZ 0 200 0]>>",
        "<</Type /Outlines /Count 0>>",
    });
    Marked m("catalog", pdf, cncDefaults());
    ASSERT_TRUE(m.ok);
    EXPECT_EQ(m.object(1), "1 0 obj\n<</Type /Catalog /Pages 8 0 R/OpenAction [9 0 R /Fit] /PageMode /UseOutlines>>\nendobj");
    EXPECT_NE(m.object(9).find("/Annots [5 0 R]"), std::string::npos);
    EXPECT_NE(m.object(5).find("/P 9 0 R"), std::string::npos);
    EXPECT_NE(m.object(5).find("/Dest [9 0 R /XYZ"), std::string::npos);
    EXPECT_NE(m.object(5).find("/Rect [10 10 60 60]"), std::string::npos);
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(m.out, &report)) << report.toStdString();
}

TEST(OpaWriter, AnnotationRectanglesFollowTheTurnedAndMovedPage)
{
    // A 300 x 200 page cropped to 20 10 280 190 and turned 90: the new page
    // is 180 x 260; a link at 30 20 50 40 lands at 10 230 30 250.
    const std::string pdf = rawPdf({
        "<</Type /Catalog /Pages 2 0 R>>",
        "<</Type /Pages /Kids [3 0 R] /Count 1>>",
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /CropBox [20 10 280 190] /Rotate 90 /Annots [4 0 R]>>",
        "<</Type /Annot /Subtype /Link /Rect [30 20 50 40] /Border [0 0 0]>>",
    });
    Marked m("annotTurn", pdf, cncDefaults());
    ASSERT_TRUE(m.ok);
    EXPECT_NE(m.object(4).find("/Rect [10 230 30 250]"), std::string::npos) << m.object(4);
    EXPECT_TRUE(pdffix::qpdfCheck(m.out));
}

TEST(OpaWriter, RotatedCroppedPageLooksTheSameUnderItsMarks)
{
    const QString dir = testenv::freshFolder("opa_render");
    pdffix::PageSpec p;
    p.w = 400, p.h = 300;
    p.crop = pdffix::Box{20, 10, 380, 290};
    p.rotate = 90;
    ASSERT_TRUE(pdffix::writePdf(dir + "/in.pdf", {p, pdffix::PageSpec{}}));
    QFile f(dir + "/in.pdf");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string pdf = f.readAll().toStdString();
    opa::Options o = cncDefaults();
    o.sideMargin = o.topMargin = o.white = "0.5", o.opaDia = "1"; // small marks near the corners
    Marked m("render", pdf, o);
    ASSERT_TRUE(m.ok) << (m.messages.empty() ? "" : m.messages.back());
    EXPECT_TRUE(pdffix::qpdfCheck(m.out));
    ASSERT_EQ(pdffix::pageCount(m.out), 2);
    const auto box = pdffix::pageBox(m.out, 1, "/MediaBox");
    ASSERT_TRUE(box);
    EXPECT_NEAR((*box)[2], 280, 0.01);
    EXPECT_NEAR((*box)[3], 360, 0.01);
    for (int page = 1; page <= 2; ++page)
        EXPECT_LT(pdffix::meanDifference(pdffix::render(dir + "/in.pdf", page, 36), pdffix::render(m.out, page, 36)), 4.0)
            << page;
}

TEST(OpaWriter, ObjectStreamsComeOutPlainWithoutTheirContainers)
{
    const QString dir = testenv::freshFolder("opa_objstm");
    pdffix::PageSpec a, b;
    b.w = 300, b.h = 400, b.rotate = 270;
    ASSERT_TRUE(pdffix::writePdf(dir + "/plain.pdf", {a, b}));
    QProcess qpdf;
    qpdf.start("qpdf", {"--object-streams=generate", dir + "/plain.pdf", dir + "/packed.pdf"});
    ASSERT_TRUE(qpdf.waitForFinished());
    QFile f(dir + "/packed.pdf");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string pdf = f.readAll().toStdString();
    ASSERT_NE(pdf.find("/ObjStm"), std::string::npos);
    Marked m("objstm", pdf, cncDefaults());
    ASSERT_TRUE(m.ok) << (m.messages.empty() ? "" : m.messages.back());
    EXPECT_EQ(m.bytes.find("/ObjStm"), std::string::npos);
    EXPECT_EQ(m.bytes.find("/XRef"), std::string::npos);
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(m.out, &report)) << report.toStdString();
    ASSERT_EQ(pdffix::pageCount(m.out), 2);
    const auto box = pdffix::pageBox(m.out, 2, "/MediaBox");
    ASSERT_TRUE(box);
    EXPECT_EQ(*box, (pdffix::Box{0, 0, 400, 300}));
    EXPECT_LT(pdffix::meanDifference(pdffix::render(dir + "/plain.pdf", 2, 36), pdffix::render(m.out, 2, 36)), 4.0);
}

TEST(OpaWriter, TableKeepsTheGenerationsObjectsCarry)
{
    std::string pdf = rawPdf({"<</Type /Catalog /Pages 2 0 R>>", "<</Type /Pages /Kids [3 0 R] /Count 1>>",
                              "<</Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Resources <</Font <</F1 4 1 R>>>>>>",
                              "<</Type /Font /Subtype /Type1 /BaseFont /Helvetica>>"});
    // Object 4 is generation 1 in its header and in the table.
    const size_t h = pdf.find("4 0 obj");
    pdf.replace(h, 7, "4 1 obj");
    const size_t t = pdf.rfind(" 00000 n ");
    pdf.replace(t, 9, " 00001 n ");
    Marked m("gen", pdf, cncDefaults());
    ASSERT_TRUE(m.ok);
    EXPECT_NE(m.bytes.find(" 00001 n \r"), std::string::npos);
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(m.out, &report)) << report.toStdString();
}

TEST(OpaWriter, FarObjectNumbersKeepTheTableSmall)
{
    // One object numbered far above the rest: the copy keeps it under its
    // number without listing millions of free entries before it.
    for (const char* far : {"7000000", "2000000000"}) {
        SCOPED_TRACE(far);
        std::string pdf = onePage("0 0 200 100");
        const size_t x = pdf.find("xref\n");
        const std::string obj = std::string(far) + " 0 obj\n(far)\nendobj\n";
        pdf.insert(x, obj);
        char entry[64];
        std::snprintf(entry, sizeof entry, "%s 1\n%010zu 00000 n \n", far, x);
        pdf.insert(pdf.find("trailer\n"), entry);
        const size_t size = pdf.find("/Size ") + 6;
        pdf.replace(size, 1, std::to_string(std::stoll(far) + 1));
        const size_t sx = pdf.find("startxref\n") + 10;
        pdf.replace(sx, pdf.find('\n', sx) - sx, std::to_string(x + obj.size()));
        Marked m(std::string("far") + far, pdf, cncDefaults());
        ASSERT_TRUE(m.ok) << (m.messages.empty() ? "" : m.messages.back());
        EXPECT_LT(m.bytes.size(), 20000u);
        EXPECT_EQ(m.object(std::stoll(far)), std::string(far) + " 0 obj\n(far)\nendobj");
        QString report;
        EXPECT_TRUE(pdffix::qpdfCheck(m.out, &report)) << report.toStdString();
        EXPECT_EQ(pdffix::pageCount(m.out), 1);
    }
}

TEST(OpaWriter, DamagedFilesAreRefusedOrWrittenWholeNeverHalf)
{
    // Seeds cut short and with bytes changed; a run either refuses (no
    // output file) or writes a file that ends the table with "%%EOF".
    const std::string seed = rawPdf({
        "<</Type /Catalog /Pages 2 0 R>>",
        "<</Type /Pages /Kids [3 0 R 6 0 R] /Count 2>>",
        "<</Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Rotate 90 /Contents [4 0 R 4 0 R] /Resources <</Font <</F1 5 0 R>>>>>>",
        stream("0 0 1 rg 10 10 50 50 re f"),
        "<</Type /Font /Subtype /Type1 /BaseFont /Helvetica>>",
        "<</Type /Page /Parent 2 0 R /CropBox [5 5 90 90] /MediaBox [0 0 100 100] /Contents 4 0 R>>",
    });
    unsigned state = 12345;
    auto next = [&state] { return state = state * 1103515245u + 12345u, (state >> 8); };
    const char repl[] = {'0', '9', ' ', '[', ']', '<', '>', '/', 'R', '\n', '\0'};
    int written = 0, refused = 0;
    for (int round = 0; round < 120; ++round) {
        std::string pdf = seed;
        if (round % 3 == 0)
            pdf.resize(next() % pdf.size());
        else
            for (int k = 0; k < 1 + round % 4; ++k)
                pdf[next() % pdf.size()] = repl[next() % sizeof repl];
        SCOPED_TRACE(round);
        Marked m("damaged" + std::to_string(round), pdf, cncDefaults());
        const QString out = QFileInfo(m.in).absolutePath() + "/damaged" + QString::number(round) + "_cnc.pdf";
        if (m.ok) {
            ++written;
            EXPECT_EQ(m.bytes.substr(m.bytes.size() - 5), "%%EOF");
        } else {
            ++refused;
            EXPECT_FALSE(QFileInfo::exists(out));
        }
    }
    EXPECT_GT(written, 10);
    EXPECT_GT(refused, 10);
}
