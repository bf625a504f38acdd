// Output documents, page handling, import files and broken inputs.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/pdf/PdfEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using pdffix::PageSpec;

namespace {

QString folder() { return testenv::freshFolder("engine-docs"); }

QString makeInput(const QString& dir, const std::vector<PageSpec>& pages, const QString& name = "in.pdf")
{
    const QString path = dir + "/" + name;
    EXPECT_TRUE(pdffix::writePdf(path, pages));
    return path;
}

} // namespace

TEST(EngineDocuments, WritesPagesWithTheirSizesAndBoxes)
{
    const QString out = folder() + "/out.pdf";
    PdfEngine e;
    ASSERT_TRUE(e.CreateNewPDF(out));
    EXPECT_EQ(e.GetPageCount(), 0);
    ASSERT_TRUE(e.Append());
    EXPECT_EQ(e.GetPageCount(), 1);
    e.SetPageWidth(300);
    e.SetPageHeight(200);
    e.SetPageHeight(250); // the last value counts
    e.SetBBox(2, 290, 240, 10, 5); // corners normalised
    ASSERT_TRUE(e.Append());
    e.SetPageWidth(-5); // invalid: 1 pt
    ASSERT_TRUE(e.Append());
    EXPECT_EQ(e.GetPageCount(), 3);
    EXPECT_FALSE(QFile::exists(out)) << "nothing is written before CloseFile";
    ASSERT_TRUE(e.CloseFile());
    EXPECT_TRUE(e.FreePDF());

    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    ASSERT_EQ(pdffix::pageCount(out), 3);
    EXPECT_EQ(pdffix::pageBox(out, 1, "/MediaBox"), (pdffix::Box{0, 0, 300, 250}));
    EXPECT_EQ(pdffix::pageBox(out, 1, "/CropBox"), (pdffix::Box{10, 5, 290, 240}));
    EXPECT_EQ(pdffix::pageBox(out, 2, "/MediaBox"), (pdffix::Box{0, 0, 1, 841.89}));
    EXPECT_EQ(pdffix::pageBox(out, 3, "/MediaBox"), (pdffix::Box{0, 0, 595.28, 841.89}));
}

TEST(EngineDocuments, DocumentWithoutPagesIsStillWritten)
{
    const QString out = folder() + "/empty.pdf";
    PdfEngine e;
    ASSERT_TRUE(e.CreateNewPDF(out));
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    EXPECT_EQ(pdffix::pageCount(out), 0);
}

TEST(EngineDocuments, ReplacesAnExistingFileOnlyWhenClosing)
{
    const QString out = folder() + "/out.pdf";
    {
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    PdfEngine e;
    e.CreateNewPDF(out);
    e.Append();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    f.close();
    // A new document discards the unfinished one unwritten.
    e.CreateNewPDF(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    f.close();
    e.Append();
    e.Append();
    ASSERT_TRUE(e.CloseFile());
    EXPECT_EQ(pdffix::pageCount(out), 2);
}

TEST(EngineDocuments, FailedWriteLeavesNoFileAndNamesIt)
{
    const QString out = folder() + "/missing-folder/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(out);
    e.Append();
    EXPECT_FALSE(e.CloseFile());
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_LT(e.LastError().code, 0);
    EXPECT_TRUE(e.LastError().text.contains(out));
    EXPECT_TRUE(e.FreePDF()); // harmless, keeps the error
    EXPECT_TRUE(e.LastError().text.contains(out));
}

// A write that runs out of room fails with its cause; the earlier file
// stays and no temporary file is left.
TEST(EngineDocuments, WriteOutOfRoomIsReportedWithItsCause)
{
    const QString dir = folder();
    const QString out = dir + "/out.pdf";
    ASSERT_TRUE(pdffix::writeBytes(out, "earlier"));
    PdfEngine e;
    ASSERT_TRUE(e.CreateNewPDF(out));
    QImage noise(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * y) % 253, (x ^ y) % 255));
    e.Append();
    ASSERT_GE(e.InsertPicture(noise, 0, 0, 300, 300), 0);
    bool closed = true;
    {
        testenv::FileSizeLimit limit(16 * 1024);
        closed = e.CloseFile();
    }
    EXPECT_FALSE(closed);
    const QString text = e.LastError().text;
    EXPECT_TRUE(text.contains(out)) << text.toStdString();
    EXPECT_TRUE(text.contains("File too large")) << text.toStdString();
    EXPECT_FALSE(text.contains("canceled")) << text.toStdString();
    EXPECT_EQ(pdffix::readBytes(out), "earlier");
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
}

TEST(EngineDocuments, InMemoryDocumentIsNeverWritten)
{
    const QString dir = folder();
    PdfEngine e;
    ASSERT_TRUE(e.CreateNewPDF());
    e.Append();
    EXPECT_EQ(e.GetPageCount(), 1);
    EXPECT_TRUE(e.CloseFile());
    EXPECT_EQ(e.GetPageCount(), 0);
    EXPECT_TRUE(QDir(dir).entryList(QDir::Files).isEmpty());
}

TEST(EngineDocuments, EditDeleteAndOrientation)
{
    const QString out = folder() + "/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(out);
    for (double w : {100.0, 200.0, 300.0}) {
        e.Append();
        e.SetPageWidth(w);
        e.SetPageHeight(50);
        e.Rectangle(0, 0, 10, 10, 3);
    }
    EXPECT_FALSE(e.EditPage(4));
    EXPECT_FALSE(e.DeletePage(0));
    ASSERT_TRUE(e.EditPage(1));
    e.SetOrientation(90);
    EXPECT_TRUE(e.EndPage());
    EXPECT_FALSE(e.Rectangle(0, 0, 10, 10, 3)) << "drawing after EndPage is dropped";
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    EXPECT_EQ(pdffix::pageRotate(out, 1), 90);
    EXPECT_EQ(pdffix::pageBox(out, 3, "/MediaBox"), (pdffix::Box{0, 0, 300, 50}));

    const struct { int in, stored; } turns[] = {{90, 90}, {450, 90}, {-90, 270}, {360, 0}, {181, 180}};
    for (const auto& t : turns) {
        PdfEngine f;
        f.CreateNewPDF(out);
        f.Append();
        f.Append();
        f.Append();
        ASSERT_TRUE(f.DeletePage(2));
        EXPECT_EQ(f.GetPageCount(), 2);
        ASSERT_TRUE(f.EditPage(2));
        f.SetOrientation(t.in);
        f.CloseFile();
        EXPECT_EQ(pdffix::pageRotate(out, 2), t.stored) << t.in;
        EXPECT_EQ(pdffix::pageCount(out), 2);
    }
}

TEST(EngineDocuments, EditedPageKeepsOldContentIsolated)
{
    const QString dir = folder();
    // The old content leaves a cm and a colour set, unbalanced by a q.
    PageSpec spec;
    spec.w = 100;
    spec.h = 100;
    spec.content = "q 2 0 0 2 0 0 cm 0 1 0 rg 0 0 10 10 re f\n";
    const QString in = makeInput(dir, {spec});
    const QString out = dir + "/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(out);
    e.OpenImportFile(in);
    ASSERT_EQ(e.ImportPDFFile(1), 1);
    ASSERT_TRUE(e.EditPage(1));
    e.Rectangle(50, 50, 50, 50, 3); // default black, default coordinates
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    const QImage img = pdffix::render(out, 1, 36);
    EXPECT_EQ(pdffix::pixelAt(img, 0.75, 0.25), qRgb(0, 0, 0)); // our square, unscaled
    EXPECT_EQ(pdffix::pixelAt(img, 0.1, 0.9), qRgb(0, 255, 0)); // old content kept
    EXPECT_EQ(pdffix::pixelAt(img, 0.3, 0.3), qRgb(255, 255, 255));
}

TEST(EngineDocuments, CopiesPagesWithBoxesAndRotation)
{
    const QString dir = folder();
    PageSpec a;
    a.w = 300;
    a.h = 200;
    a.crop = pdffix::Box{10, 10, 290, 190};
    PageSpec b;
    b.rotate = 90;
    b.rotateOnParent = true;
    const QString in = makeInput(dir, {a, b});
    const QString out = dir + "/out.pdf";
    PdfEngine e;
    e.CreateNewPDF(out);
    e.Append(); // our own page first
    ASSERT_GE(e.OpenImportFile(in), 0);
    EXPECT_EQ(e.ImportPDFPage(2), 2);
    EXPECT_EQ(e.ImportPDFFile(0), 2); // at the start
    EXPECT_EQ(e.GetPageCount(), 4);
    ASSERT_TRUE(e.CloseFile());
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << report.toStdString();
    ASSERT_EQ(pdffix::pageCount(out), 4);
    EXPECT_EQ(pdffix::pageBox(out, 1, "/CropBox"), (pdffix::Box{10, 10, 290, 190}));
    EXPECT_EQ(pdffix::pageRotate(out, 2), 90);
    EXPECT_EQ(pdffix::pageBox(out, 3, "/MediaBox"), (pdffix::Box{0, 0, 595.28, 841.89}));
    EXPECT_EQ(pdffix::pageRotate(out, 4), 90);
    EXPECT_EQ(pdffix::meanDifference(pdffix::render(out, 1), pdffix::render(in, 1)), 0);
}

TEST(EngineImports, BoxesAndOrientationOfImportPages)
{
    const QString dir = folder();
    std::vector<PageSpec> pages(7);
    pages[0].crop = pdffix::Box{20, 10, 5, 90}; // unnormalised
    pages[1].rotate = -90;
    pages[2].rotate = 450;
    pages[3].rotate = 45;
    pages[4].rotate = 180;
    pages[4].rotateOnParent = true;
    pages[5].rotate = 270;
    pages[6].media = pdffix::Box{-10, -20, 90, 80};
    const QString in = makeInput(dir, pages);
    PdfEngine e;
    ASSERT_GE(e.OpenImportFile(in), 0);
    EXPECT_EQ(e.GetInPageCount(), 7);
    const int expected[] = {0, 270, 90, 0, 180, 270, 0};
    for (int p = 1; p <= 7; ++p)
        EXPECT_EQ(e.GetInOrientation(p), expected[p - 1]) << p;
    auto crop = e.GetInBBox(1, 2);
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->Left, 5);
    EXPECT_EQ(crop->Right, 20);
    EXPECT_FALSE(e.GetInBBox(2, 2)) << "a missing crop box is not defaulted";
    EXPECT_FALSE(e.GetInBBox(2, 0));
    EXPECT_FALSE(e.GetInBBox(2, 7));
    auto media = e.GetInBBox(7, 4);
    ASSERT_TRUE(media);
    EXPECT_EQ(media->Left, -10);
    EXPECT_EQ(media->Top, 80);
    EXPECT_FALSE(e.GetInBBox(8, 4));
    EXPECT_EQ(e.GetInOrientation(0), 0);
}

TEST(EngineImports, SameFileGivesSameHandleAndCloseIsHarmless)
{
    const QString dir = folder();
    const QString a = makeInput(dir, {PageSpec{}}, "a.pdf");
    const QString b = makeInput(dir, {PageSpec{}, PageSpec{}}, "b.pdf");
    PdfEngine e;
    const int ha = e.OpenImportFile(a);
    const int hb = e.OpenImportFile(b);
    ASSERT_GE(ha, 0);
    ASSERT_GE(hb, 0);
    EXPECT_NE(ha, hb);
    EXPECT_EQ(e.OpenImportFile(a), ha);
    EXPECT_EQ(e.GetInPageCount(), 1);
    EXPECT_TRUE(e.ReOpenImportFile(hb));
    EXPECT_EQ(e.GetInPageCount(), 2);
    EXPECT_FALSE(e.ReOpenImportFile(99));
    EXPECT_EQ(e.GetInPageCount(), 2);
    EXPECT_TRUE(e.CloseImportFileEx(hb));
    EXPECT_EQ(e.GetInPageCount(), 0);
    EXPECT_TRUE(e.CloseImportFileEx(hb));
    EXPECT_FALSE(e.ReOpenImportFile(hb));
    EXPECT_TRUE(e.ReOpenImportFile(ha));
    EXPECT_TRUE(e.CloseImportFile());
    EXPECT_TRUE(e.CloseImportFile());
    EXPECT_EQ(e.GetInPageCount(), 0);
}

TEST(EngineImports, BrokenInputsGiveNegativeCodesAndLaterCallsAreHarmless)
{
    const QString dir = folder();
    std::vector<PageSpec> pages(3);
    const QString good = makeInput(dir, pages, "good.pdf");
    QFile gf(good);
    ASSERT_TRUE(gf.open(QIODevice::ReadOnly));
    const QByteArray bytes = gf.readAll();

    auto write = [&](const QString& name, const QByteArray& data) {
        const QString p = dir + "/" + name;
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return p;
    };
    // A catalog without a page tree.
    QByteArray noTree = bytes;
    noTree.replace("/Pages", "/Pagez");

    const QString encrypted = dir + "/locked.pdf";
    ASSERT_TRUE(pdffix::writeEncryptedPdf(encrypted, pages, "user-secret"));

    const struct { const char* what; QString path; int code; } cases[] = {
        {"truncated", write("truncated.pdf", bytes.left(bytes.size() * 2 / 3)), PdfError::Damaged},
        {"no page tree", write("notree.pdf", noTree), PdfError::Damaged},
        {"text file", write("notes.pdf", "just some text\nnot a pdf\n"), PdfError::Damaged},
        {"empty file", write("empty.pdf", ""), PdfError::Damaged},
        {"user password", encrypted, PdfError::Password},
        {"missing", dir + "/nothing-here.pdf", PdfError::Unreadable},
        {"folder", dir, PdfError::Unreadable},
    };
    const QString out = dir + "/out.pdf";
    for (const auto& c : cases) {
        PdfEngine e;
        e.CreateNewPDF(out);
        ASSERT_GE(e.OpenImportFile(good), 0);
        EXPECT_EQ(e.OpenImportFile(c.path), c.code) << c.what;
        EXPECT_TRUE(e.LastError().text.contains(QFileInfo(c.path).fileName())) << c.what;
        // No import is current now.
        EXPECT_EQ(e.GetInPageCount(), 0) << c.what;
        EXPECT_LT(e.ImportPage(1), 0) << c.what;
        EXPECT_FALSE(e.GetInBBox(1, 4)) << c.what;
        EXPECT_EQ(e.GetInOrientation(1), 0) << c.what;
        EXPECT_LT(e.ImportPDFPage(1), 0) << c.what;
        EXPECT_LT(e.ImportPDFFile(1), 0) << c.what;
        e.Append();
        EXPECT_FALSE(e.PlaceTemplateEx(0, 0, 0, 10, 10)) << c.what;
        EXPECT_TRUE(e.CloseImportFile());
        EXPECT_TRUE(e.CloseFile()) << c.what;
        QString report;
        EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << c.what << report.toStdString();
    }
}

TEST(EngineImports, WrongAndRightPasswords)
{
    const QString dir = folder();
    const QString locked = dir + "/locked.pdf";
    ASSERT_TRUE(pdffix::writeEncryptedPdf(locked, {PageSpec{}}, "user-secret"));
    PdfEngine e;
    EXPECT_EQ(e.OpenImportFile(locked, 0, "wrong"), PdfError::Password);
    EXPECT_GE(e.OpenImportFile(locked, 0, "user-secret"), 0);
    EXPECT_EQ(e.GetInPageCount(), 1);
}

TEST(EngineImports, ImportOfTheOutputFileItselfStaysReadable)
{
    const QString dir = folder();
    const QString path = makeInput(dir, {PageSpec{}, PageSpec{}});
    PdfEngine e;
    ASSERT_GE(e.OpenImportFile(path), 0);
    e.CreateNewPDF(path);
    e.Append();
    const int t = e.ImportPage(2);
    ASSERT_GE(t, 0);
    e.PlaceTemplateEx(t, 0, 0, 0, 0);
    ASSERT_TRUE(e.CloseFile());
    // The open import still reads the old file.
    EXPECT_EQ(e.GetInPageCount(), 2);
    EXPECT_EQ(pdffix::pageCount(path), 1);
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(path, &report)) << report.toStdString();
}

TEST(EngineHelpers, FileNameParts)
{
    const struct { const char* in; const char* ext; const char* stem; } cases[] = {
        {"a.pdf", "pdf", "a"},
        {"a.pdf.pdf", "pdf", "a.pdf"},
        {"/x/y/Job.PDF", "PDF", "/x/y/Job"},
        {"/x.dir/noext", "", "/x.dir/noext"},
        {"name.", "", "name"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PdfEngine::NameExtension(c.in).toStdString(), c.ext) << c.in;
        EXPECT_EQ(PdfEngine::NameWithoutExtension(c.in).toStdString(), c.stem) << c.in;
    }
}

TEST(EngineHelpers, ZlibRoundTripAndDamagedInput)
{
    QByteArray data;
    for (int i = 0; i < 20000; ++i)
        data += char('a' + (i * 7) % 26);
    const QByteArray z = CompressZLib(data, 9);
    ASSERT_GE(z.size(), 2);
    EXPECT_EQ(uchar(z[0]), 0x78) << "zlib header";
    EXPECT_LT(z.size(), data.size());
    EXPECT_EQ(DecompressZLib(z), data);
    EXPECT_EQ(DecompressZLib(z, data.size()), data);
    EXPECT_EQ(DecompressZLib(CompressZLib(QByteArray())), QByteArray());
    // Truncated: what was decoded before the damage, a prefix of the data.
    const QByteArray part = DecompressZLib(z.left(z.size() / 2));
    EXPECT_TRUE(data.startsWith(part));
    EXPECT_TRUE(DecompressZLib("not zlib at all").isEmpty());
}
