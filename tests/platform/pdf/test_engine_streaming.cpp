// File documents written while they are made: ended pages go to a temporary
// file beside the output, CloseFile completes it and puts it into place.
// Outputs equal those of a document held whole in memory; failures leave
// neither a temporary file nor a changed earlier output.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "WrittenTwice.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/pdf/PdfEngine_p.h"
#include "platform/pdf/PdfSpool_p.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

using pdffix::PageSpec;

namespace {

QString folder() { return testenv::freshFolder("engine-streaming"); }

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Objects of the XObject resource `name` of a page.
QPDFObjGen xobjectOf(QPDF& pdf, int page, const std::string& name)
{
    auto p = pdf.getAllPages()[size_t(page - 1)];
    return p.getKey("/Resources").getKey("/XObject").getKey(name).getObjGen();
}

// A page drawing that uses what the engine writes: text (subset fonts),
// pictures, a spot colour, transparency, a shading, templates turned and
// placed, lines and fills.
void drawSheet(PdfEngine& e, int n, int tpl)
{
    e.Append();
    e.SetPageWidth(400);
    e.SetPageHeight(300);
    e.SetColorSpace(1);
    e.SetFillColor(std::vector<double>{0, 0.5, 1, 0});
    e.Rectangle(10, 10, 50 + n, 40, 3);
    e.SetLineWidth(0.5 + n % 3);
    e.SetStrokeColor(std::vector<double>{0, 0, 0, 1});
    e.MoveTo(0, 0);
    e.LineTo(400, 300 - n);
    e.StrokePath();
    e.SetFont("Helvetica", 0, 14);
    e.WriteText(20, 260, QString("Sheet %1 of the run").arg(n));
    if (tpl >= 0) {
        e.PlaceTemplateEx(tpl, 150, 100, 100, 50);
        e.PlaceTemplateEx(e.RotateTemplate(tpl, 90), 300, 100, 50, 100);
    }
    QImage pic(8, 8, QImage::Format_RGB32);
    pic.fill(QColor::fromHsv((n * 40) % 360, 200, 220));
    e.InsertPicture(pic, 300, 220, 40, 40);
    ExtGState gs;
    gs.FillAlpha = 0.5;
    e.SetExtGState(e.CreateExtGState(gs));
    e.Rectangle(200, 200, 60, 60, 3);
    const int sep = e.CreateSeparationCS("Gold", 1, -1, PdfEngine::CMYK(0, 51, 204, 25));
    e.SetExtColorSpace(sep);
    const uint8_t full[] = {255};
    e.SetFillColorEx(full, 1);
    e.Rectangle(20, 200, 30, 30, 3);
    e.SaveGraphicState();
    e.Rectangle(60, 200, 30, 30, 10);
    e.ClipPath(1, 10);
    e.ApplyShading(e.CreateAxialShading(60, 200, 90, 200, 1.0, 0xFFFFFF, 0x0000FF, true, true));
    e.RestoreGraphicState();
}

// The same document written with pages streamed and held whole.
struct Twin
{
    QString streamed, held;
};

Twin writeBoth(const QString& dir, const std::function<void(PdfEngine&)>& body)
{
    Twin t{dir + "/streamed.pdf", dir + "/held.pdf"};
    for (bool stream : {true, false}) {
        PdfEngine e;
        e.internals().spoolFiles = stream;
        e.CreateNewPDF(stream ? t.streamed : t.held);
        body(e);
        EXPECT_TRUE(e.CloseFile()) << e.LastError().text.toStdString();
    }
    return t;
}

QString inputFile(const QString& dir)
{
    const QString in = dir + "/in.pdf";
    PageSpec turned;
    turned.rotate = 90;
    PageSpec cropped;
    cropped.crop = pdffix::Box{20, 10, 180, 90};
    EXPECT_TRUE(pdffix::writePdf(in, {PageSpec{}, turned, cropped}));
    return in;
}

} // namespace

TEST(EngineStreaming, StreamedDocumentsEqualDocumentsHeldWhole)
{
    const QString dir = folder();
    const QString in = inputFile(dir);
    const Twin t = writeBoth(dir, [&](PdfEngine& e) {
        e.OpenImportFile(in);
        for (int n = 1; n <= 12; ++n)
            drawSheet(e, n, e.ImportPage(1 + n % 3));
        // Copied pages and an edited early page.
        e.ImportPDFPage(2);
        e.ImportPDFFile(0);
        e.EditPage(2);
        e.SetFillColor(std::vector<double>{1, 0, 0});
        e.Rectangle(0, 0, 20, 20, 3);
        e.SetOrientation(180);
        e.EndPage();
        e.DeletePage(5);
        e.Append(); // left empty
    });
    EXPECT_TRUE(pdffix::sameOutput(t.streamed, t.held, 2));
    EXPECT_EQ(pdffix::pageCount(t.streamed), 12 + 1 + 3 - 1 + 1);
    EXPECT_EQ(pdffix::pageRotate(t.streamed, 2), 180);
    // About as large as the document written whole (the deleted page's
    // content was written before it went, and stays in the file unused).
    EXPECT_LE(QFileInfo(t.streamed).size(), QFileInfo(t.held).size() * 102 / 100 + 512);
}

TEST(EngineStreaming, EndedPagesGoToATemporaryFileBesideTheOutput)
{
    const QString dir = folder();
    const QString in = inputFile(dir);
    const QString out = dir + "/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(out);
    e.OpenImportFile(in);
    drawSheet(e, 1, e.ImportPage(1));
    EXPECT_EQ(entries(dir), QStringList{"in.pdf"}) << "nothing is written before a page ends";
    e.Append();
    auto* spool = e.internals().doc->spool.get();
    ASSERT_TRUE(spool);
    // The temporary file may be unnamed until it is asked for.
    const QFileInfo part(spool->path());
    EXPECT_EQ(part.absolutePath(), QFileInfo(dir).absoluteFilePath());
    const QStringList during = entries(dir);
    ASSERT_EQ(during.size(), 2);
    EXPECT_TRUE(during[0].startsWith(".out.pdf.") && during[0].endsWith(".part")) << during[0].toStdString();
    // The first page's content, picture and both templates are written.
    EXPECT_GE(spool->written(), 4u);
    // What is written still renders: it is read back from the file.
    const QImage streamed = e.RenderPagePicture(1, 200, 150);
    ASSERT_TRUE(e.CloseFile());
    EXPECT_EQ(entries(dir), (QStringList{"in.pdf", "out.pdf"}));

    PdfEngine held;
    held.CreateNewPDF();
    held.OpenImportFile(in);
    drawSheet(held, 1, held.ImportPage(1));
    held.Append();
    EXPECT_EQ(pdffix::meanDifference(streamed, held.RenderPagePicture(1, 200, 150)), 0.0);
}

TEST(EngineStreaming, TemplateOnTheFirstAndLastOfAThousandSheetsIsWrittenOnce)
{
    const QString dir = folder();
    const QString in = inputFile(dir);
    const QString out = dir + "/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(out);
    e.OpenImportFile(in);
    const int t = e.ImportPage(3);
    size_t afterFirst = 0;
    for (int n = 1; n <= 1000; ++n) {
        e.Append();
        e.SetPageWidth(300);
        e.SetPageHeight(200);
        if (n == 1 || n == 1000)
            e.PlaceTemplateEx(t, 10, 10, 0, 0);
        e.Rectangle(5, 5, 10 + n % 50, 10, 3);
        if (n == 2)
            afterFirst = e.internals().doc->spool->written();
    }
    EXPECT_GE(afterFirst, 2u) << "the first sheet's content and the template left memory when it ended";
    e.CloseImportFile();
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    EXPECT_EQ(pdffix::pageCount(out), 1000);
    EXPECT_EQ(pdffix::formXObjectCount(out), 1);
    QPDF pdf;
    pdf.processFile(QFile::encodeName(out).constData());
    const auto placed1 = pdffix::placements(out, 1), placed1000 = pdffix::placements(out, 1000);
    ASSERT_EQ(placed1.size(), 1u);
    ASSERT_EQ(placed1000.size(), 1u);
    EXPECT_EQ(xobjectOf(pdf, 1, placed1[0].name), xobjectOf(pdf, 1000, placed1000[0].name));
    EXPECT_EQ(placed1[0].m, placed1000[0].m);
    EXPECT_LT(pdffix::meanDifference(pdffix::render(out, 1), pdffix::render(out, 1000)), 0.5);
}

TEST(EngineStreaming, EditPageOnAnEarlyPageOfALongDocument)
{
    const QString dir = folder();
    const QString out = dir + "/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(out);
    for (int n = 1; n <= 600; ++n) {
        e.Append();
        e.SetPageWidth(200);
        e.SetPageHeight(100);
        e.SetFillColor(std::vector<double>{0, 0, 1});
        e.Rectangle(0, 0, 100, 100, 3); // left half blue
        if (n == 400) {
            // Ended pages left memory: only the open page is in the QPDF tree.
            EXPECT_NE(e.internals().doc->order[2], 0) << "page 3 was written when it ended";
            EXPECT_EQ(e.internals().doc->pdf->getAllPages().size(), 1u);
            ASSERT_TRUE(e.EditPage(3));
            e.SetFillColor(std::vector<double>{1, 0, 0});
            e.Rectangle(150, 0, 50, 100, 3); // right quarter red, drawn on top
            e.SetOrientation(180);
            // A page ended just before: still waiting to be packed.
            ASSERT_TRUE(e.EditPage(399));
            e.SetFillColor(std::vector<double>{1, 0, 0});
            e.Rectangle(150, 0, 50, 100, 3);
            e.EndPage();
        }
    }
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    EXPECT_EQ(pdffix::pageCount(out), 600);
    EXPECT_EQ(pdffix::pageRotate(out, 3), 180);
    EXPECT_EQ(pdffix::pageRotate(out, 4), 0);
    // Turned half a turn: the old blue half shows on the right, the red
    // quarter on the far left, the rest white.
    const QImage img = pdffix::render(out, 3, 36);
    EXPECT_EQ(pdffix::pixelAt(img, 0.75, 0.5), qRgb(0, 0, 255));
    EXPECT_EQ(pdffix::pixelAt(img, 0.1, 0.5), qRgb(255, 0, 0));
    EXPECT_EQ(pdffix::pixelAt(img, 0.4, 0.5), qRgb(255, 255, 255));
    EXPECT_EQ(pdffix::pixelAt(pdffix::render(out, 2, 36), 0.9, 0.5), qRgb(255, 255, 255));
    const QImage late = pdffix::render(out, 399, 36);
    EXPECT_EQ(pdffix::pixelAt(late, 0.25, 0.5), qRgb(0, 0, 255));
    EXPECT_EQ(pdffix::pixelAt(late, 0.9, 0.5), qRgb(255, 0, 0));
}

// Ways a run ends without an output: the earlier output stays as it was and
// no temporary file is left.
TEST(EngineStreaming, FailedRunsLeaveNoTemporaryFileAndTheEarlierOutput)
{
    const struct
    {
        const char* what;
        std::function<void(std::unique_ptr<PdfEngine>&)> end;
    } cases[] = {
        {"FreePDF", [](auto& e) { e->FreePDF(); }},
        {"engine destroyed", [](auto& e) { e.reset(); }},
        {"new document", [](auto& e) { e->CreateNewPDF(); }},
        {"output folder gone",
         [](auto& e) {
             // The rename cannot happen: CloseFile fails and cleans up.
             const QString target = e->internals().doc->file;
             e->internals().doc->file = QFileInfo(target).absolutePath() + "/missing/out.pdf";
             EXPECT_FALSE(e->CloseFile());
             EXPECT_FALSE(e->LastError().text.isEmpty());
             e->internals().doc.reset();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString dir = folder();
        const QString out = dir + "/out.pdf";
        ASSERT_TRUE(pdffix::writePdf(out, {PageSpec{}}));
        const QByteArray earlier = bytesOf(out);
        auto e = std::make_unique<PdfEngine>();
        e->CreateNewPDF(out);
        for (int n = 1; n <= 20; ++n)
            drawSheet(*e, n, -1);
        ASSERT_TRUE(e->internals().doc->spool);
        e->internals().doc->spool->path(); // names the temporary file
        ASSERT_EQ(entries(dir).size(), 2u) << "the run writes beside the output";
        c.end(e);
        EXPECT_EQ(entries(dir), QStringList{"out.pdf"});
        EXPECT_EQ(bytesOf(out), earlier);
    }
}

// A write that fails (the file size limit stands in for a full disk): in a
// child process, so the limit binds nothing else.
TEST(EngineStreaming, AFailedWriteLeavesNoTemporaryFileAndTheEarlierOutput)
{
    const QString dir = folder();
    const QString out = dir + "/out.pdf";
    ASSERT_TRUE(pdffix::writePdf(out, {PageSpec{}}));
    const QByteArray earlier = bytesOf(out);
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{20000, 20000};
        setrlimit(RLIMIT_FSIZE, &lim);
        PdfEngine e;
        e.CreateNewPDF(out);
        for (int n = 1; n <= 200; ++n)
            drawSheet(e, n, -1);
        const bool closed = e.CloseFile();
        const bool named = e.LastError().text.contains("out.pdf");
        _exit(!closed && named ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "CloseFile must fail and name the file";
    EXPECT_EQ(entries(dir), QStringList{"out.pdf"});
    EXPECT_EQ(bytesOf(out), earlier);
}

// A small document whose last bytes do not fit (the file size limit stands in
// for a full disk), streamed or held whole: the failure is reported and the
// earlier output stays.
TEST(EngineStreaming, AFullDiskInTheLastBytesFailsTheWrite)
{
    for (bool stream : {true, false}) {
        SCOPED_TRACE(stream ? "streamed" : "held");
        const QString dir = folder();
        const QString out = dir + "/out.pdf";
        ASSERT_TRUE(pdffix::writeBytes(out, "earlier"));
        PdfEngine e;
        e.internals().spoolFiles = stream;
        ASSERT_TRUE(e.CreateNewPDF(out));
        drawSheet(e, 1, -1);
        bool closed = true;
        {
            testenv::FileSizeLimit limit(200);
            closed = e.CloseFile();
        }
        EXPECT_FALSE(closed);
        EXPECT_TRUE(e.LastError().text.contains("File too large")) << e.LastError().text.toStdString();
        EXPECT_EQ(bytesOf(out), "earlier");
        EXPECT_EQ(entries(dir), QStringList{"out.pdf"});
    }
}

TEST(EngineStreaming, InMemoryDocumentsAndClosedImportsStayUsable)
{
    const QString dir = folder();
    const QString in = inputFile(dir);
    // In memory: nothing is written anywhere.
    PdfEngine m;
    m.CreateNewPDF();
    m.OpenImportFile(in);
    for (int n = 1; n <= 3; ++n)
        drawSheet(m, n, m.ImportPage(1));
    m.Append();
    EXPECT_FALSE(m.internals().doc->spool);
    EXPECT_EQ(entries(dir), QStringList{"in.pdf"});
    // A file document keeps what it copied from an import closed before the
    // template is placed again.
    const Twin t = writeBoth(dir, [&](PdfEngine& e) {
        const int h = e.OpenImportFile(in);
        const int tpl = e.ImportPage(2);
        const int later = e.ImportPage(3); // placed only after the import is closed
        drawSheet(e, 1, tpl);
        e.CloseImportFileEx(h);
        drawSheet(e, 2, tpl);
        drawSheet(e, 3, later);
        e.Append();
    });
    EXPECT_TRUE(pdffix::sameOutput(t.streamed, t.held, 2));
}

namespace {

// Two pages sharing a font and inheriting resources and a media box from
// their parent; the first draws with two content streams, the second is
// turned. `secondContent` is page 2's content stream object.
QByteArray sharedResourcesPdf(const QByteArray& secondContent)
{
    return pdffix::rawPdf({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /MediaBox [0 0 200 100] /Resources 5 0 R >>",
        "<< /Type /Page /Parent 2 0 R /Contents [6 0 R 7 0 R] >>",
        "<< /Type /Page /Parent 2 0 R /Contents 8 0 R /Rotate 90 >>",
        "<< /Font << /F1 9 0 R >> >>",
        pdffix::streamObject("", "1 0 0 rg 0 0 100 100 re f"),
        pdffix::streamObject("", "BT /F1 20 Tf 110 40 Td (Hi) Tj ET"),
        secondContent,
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    });
}

int fontObjects(const QString& file)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(file).constData());
    int n = 0;
    for (auto& o : pdf.getAllObjects())
        if (o.isDictionary() && o.getKey("/Type").isNameAndEquals("/Font"))
            ++n;
    return n;
}

void placeEveryPage(PdfEngine& e, const QString& in)
{
    e.OpenImportFile(in);
    for (int sheet = 1; sheet <= 3; ++sheet) {
        e.Append();
        e.SetPageWidth(500);
        e.SetPageHeight(300);
        for (int p = 1; p <= e.GetInPageCount(); ++p) {
            const int t = e.ImportPage(p);
            e.PlaceTemplateEx(t, 10 + 220 * (p - 1), 10, 0, 0);
            e.PlaceTemplateEx(e.RotateTemplate(t, 90), 10 + 220 * (p - 1), 120, 0, 0);
        }
    }
}

// Every page of `in` placed on sheets, streamed and held: the outputs equal,
// and whether the streamed run needed the full reader is `fullReader`.
void placedLikeHeld(const QString& dir, const QString& in, bool fullReader)
{
    SCOPED_TRACE(in.toStdString());
    bool used = !fullReader;
    const Twin t = writeBoth(dir, [&](PdfEngine& e) {
        placeEveryPage(e, in);
        if (e.internals().doc->spool)
            used = !e.internals().doc->sources.empty();
    });
    EXPECT_EQ(used, fullReader);
    EXPECT_TRUE(pdffix::sameOutput(t.streamed, t.held, 1));
}

} // namespace

// Plain source files are copied object by object into the output file: the
// full reader never holds them, shared objects are copied once, and the
// output equals what the full reader makes.
TEST(EngineStreaming, PlainSourcesAreCopiedStraightIntoTheOutput)
{
    const QString dir = folder();
    const QString shared = dir + "/shared.pdf";
    ASSERT_TRUE(pdffix::writeBytes(shared, sharedResourcesPdf(pdffix::streamObject("", "0 0 1 rg 0 0 50 50 re f BT /F1 12 Tf 60 10 Td (Yo) Tj ET"))));
    const QString made = inputFile(dir); // written by QPDF: object streams, a crop box, /Rotate
    PageSpec initial = pdffix::initialStatePage();
    initial.rotateOnParent = true;
    initial.rotate = 270;
    const QString others = dir + "/others.pdf";
    ASSERT_TRUE(pdffix::writePdf(others, {initial, PageSpec{}}));
    for (const QString& in : {shared, made, others})
        placedLikeHeld(dir, in, false);
    const Twin t = writeBoth(dir, [&](PdfEngine& e) { placeEveryPage(e, shared); });
    EXPECT_EQ(fontObjects(t.streamed), 1);
    EXPECT_EQ(fontObjects(t.held), 1);
}

// Whole pages of plain files are copied the same way, their inherited
// values put on them, scaled when asked, and can be edited afterwards.
TEST(EngineStreaming, PlainSourcePagesAreCopiedWholeStraightIntoTheOutput)
{
    const QString dir = folder();
    const QString shared = dir + "/shared.pdf";
    ASSERT_TRUE(pdffix::writeBytes(shared, sharedResourcesPdf(pdffix::streamObject("", "0 0 1 rg 0 0 50 50 re f"))));
    bool fullReaderUsed = true;
    const Twin t = writeBoth(dir, [&](PdfEngine& e) {
        e.OpenImportFile(shared);
        e.ImportPDFPage(1, 0.5, 2); // two content streams, scaled
        e.ImportPDFPage(2);         // turned
        e.ImportPDFPage(1);
        for (int n = 1; n <= 3; ++n)
            e.ImportPDFPage(1 + n % 2);
        if (e.internals().doc->spool)
            fullReaderUsed = !e.internals().doc->sources.empty();
        e.EditPage(2);
        e.SetFillColor(std::vector<double>{1, 0, 0});
        e.Rectangle(0, 0, 20, 20, 3);
        e.EndPage();
        e.DeletePage(4);
    });
    EXPECT_FALSE(fullReaderUsed);
    EXPECT_TRUE(pdffix::sameOutput(t.streamed, t.held, 1));
    EXPECT_EQ(pdffix::pageCount(t.streamed), 5);
    EXPECT_EQ(pdffix::pageRotate(t.streamed, 2), 90);
    EXPECT_EQ(pdffix::pageBox(t.streamed, 1, "/MediaBox"), (pdffix::Box{0, 0, 100, 200}));
    // The same source page imported again is not scaled like the first import.
    EXPECT_EQ(pdffix::pageBox(t.streamed, 3, "/MediaBox"), (pdffix::Box{0, 0, 200, 100}));
    EXPECT_EQ(pdffix::pageBox(t.held, 3, "/MediaBox"), (pdffix::Box{0, 0, 200, 100}));
    EXPECT_TRUE(pdffix::sameOutput(t.streamed, t.held, 2));
}

// What the object-by-object reading cannot do goes to the full reader: a
// page with annotations, a stream whose length is wrong. Both kinds of
// pages mix in one output.
TEST(EngineStreaming, PagesThePlainReadingCannotCopyGoToTheFullReader)
{
    const QString dir = folder();
    const QString wrongLength = dir + "/length.pdf";
    ASSERT_TRUE(pdffix::writeBytes(wrongLength, sharedResourcesPdf("<< /Length 5 >>\nstream\n0 0 1 rg 0 0 50 50 re f\nendstream")));
    const QString marked = dir + "/marked.pdf";
    ASSERT_TRUE(pdffix::writePdf(marked, {PageSpec{}, pdffix::markupPage()}));
    for (const QString& in : {wrongLength, marked})
        placedLikeHeld(dir, in, true);
}

// Page contents are deflated on a worker thread and written in the order
// given: the file is the same every run, and what is still being deflated
// is complete when the document is read before it is closed.
TEST(EngineStreaming, ContentsDeflatedAsideAreWrittenInOrder)
{
    const QString dir = folder();
    QByteArray files[2];
    for (int run = 0; run < 2; ++run) {
        const QString out = dir + QString("/run%1.pdf").arg(run);
        PdfEngine e;
        e.CreateNewPDF(out);
        for (int n = 1; n <= 300; ++n) {
            e.Append();
            e.SetPageWidth(200);
            e.SetPageHeight(100);
            e.SetFillColor(std::vector<double>{0, 0, 1});
            e.Rectangle(0, 0, n % 200, 100, 3); // a blue band as wide as the page number
            if (n == 150) {
                const QImage mid = e.RenderPagePicture(149, 200, 100);
                EXPECT_EQ(pdffix::pixelAt(mid, 0.5, 0.5), qRgb(0, 0, 255));
                EXPECT_EQ(pdffix::pixelAt(mid, 0.9, 0.5), qRgb(255, 255, 255));
            }
        }
        ASSERT_TRUE(e.CloseFile());
        files[run] = bytesOf(out);
        // The file identifier is drawn at random.
        const qsizetype id = files[run].indexOf("/ID [ <");
        ASSERT_GT(id, 0);
        files[run].remove(id, files[run].indexOf(']', id) - id);
    }
    EXPECT_EQ(files[0], files[1]);
    const QString out = dir + "/run0.pdf";
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    EXPECT_EQ(pdffix::pageCount(out), 300);
    for (int n : {1, 64, 150, 299}) {
        const QImage img = pdffix::render(out, n, 36);
        EXPECT_EQ(pdffix::pixelAt(img, (n % 200) / 200.0 - 0.01, 0.5), qRgb(0, 0, 255)) << n;
        EXPECT_EQ(pdffix::pixelAt(img, (n % 200) / 200.0 + 0.02, 0.5), qRgb(255, 255, 255)) << n;
    }
}

// Files as other programs write them (Ghostscript: indirect lengths, embedded
// font subsets, an image; Poppler's pdfunite: pages of two files joined) are
// read object by object and come out as the full reader makes them.
TEST(EngineStreaming, FilesOfOtherProgramsAreCopiedStraightIntoTheOutput)
{
    const QString dir = folder();
    const QString ps = dir + "/in.ps", made = dir + "/gs.pdf", joined = dir + "/joined.pdf";
    ASSERT_TRUE(pdffix::writeBytes(ps, "%!PS\n"
                                       "<< /PageSize [300 200] >> setpagedevice\n"
                                       "/Helvetica findfont 24 scalefont setfont\n"
                                       "1 0 0 setrgbcolor 20 20 moveto (Sheet 1) show\n"
                                       "0 0 1 setrgbcolor 10 100 120 60 rectfill\n"
                                       "gsave 200 100 translate 60 60 scale 4 4 8 [4 0 0 4 0 0]\n"
                                       "{<00ff00ff ff00ff00 00ff00ff ff00ff00>} image grestore\n"
                                       "showpage\n"
                                       "<< /PageSize [200 300] >> setpagedevice\n"
                                       "/Times-Roman findfont 30 scalefont setfont\n"
                                       "0 0.5 0 setrgbcolor 20 200 moveto (Page 2) show\n"
                                       "showpage\n"));
    auto run = [](const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    ASSERT_TRUE(run("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pdfwrite", "-sOutputFile=" + made, ps}));
    ASSERT_TRUE(run("pdfunite", {made, inputFile(dir), joined}));
    for (const QString& in : {made, joined}) {
        placedLikeHeld(dir, in, false);
        const Twin t = writeBoth(dir, [&](PdfEngine& e) {
            e.OpenImportFile(in);
            for (int p = 1; p <= e.GetInPageCount(); ++p)
                e.ImportPDFPage(p);
        });
        EXPECT_TRUE(pdffix::sameOutput(t.streamed, t.held, 1));
    }
}
