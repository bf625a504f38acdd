// Optimising written documents (Ghostscript or lossless rewrite) and
// flattening annotations and forms; outputs checked with QPDF and Poppler.
#include "../image/ImageFixtures.h"
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "platform/image/ImageProbe.h"
#include "platform/image/Raster.h"
#include "platform/pdf/PdfEngine.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <set>

#include <gtest/gtest.h>

namespace {

QString dir()
{
    static const QString d = testenv::freshFolder("engine-optimize");
    return d;
}

QPDFObjectHandle page(QPDF& pdf, const char* content, const char* resources)
{
    QPDFObjectHandle p = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        std::string("<< /Type /Page /MediaBox [0 0 200 100] /Resources ") + resources + " >>"));
    p.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(p), false);
    return p;
}

void write(QPDF& pdf, const QString& path)
{
    const QByteArray file = path.toLocal8Bit(); // the writer keeps the pointer
    QPDFWriter w(pdf, file.constData());
    w.write();
}

// Red text in a standard font and a green block.
QString textAndColour()
{
    const QString path = dir() + "/text.pdf";
    QPDF pdf;
    pdf.emptyPDF();
    page(pdf, "0 0.6 0 rg 120 10 70 80 re f 1 0 0 rg BT /F1 30 Tf 10 40 Td (Hello) Tj ET",
         "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >>");
    write(pdf, path);
    return path;
}

// A square annotation with an appearance, a link, and a text field whose
// widget has no appearance yet.
QString annotated()
{
    const QString path = dir() + "/annots.pdf";
    QPDF pdf;
    pdf.emptyPDF();
    QPDFObjectHandle p = page(pdf, "", "<< >>");
    QPDFObjectHandle ap = QPDFObjectHandle::newStream(&pdf, "0 0 1 rg 0 0 40 40 re f");
    ap.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    ap.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    ap.getDict().replaceKey("/BBox", QPDFObjectHandle::parse("[0 0 40 40]"));
    QPDFObjectHandle square = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Annot /Subtype /Square /Rect [10 50 50 90] /F 4 >>"));
    square.replaceKey("/AP", QPDFObjectHandle::parse("<< >>"));
    square.getKey("/AP").replaceKey("/N", ap);
    QPDFObjectHandle link = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Annot /Subtype /Link /Rect [60 50 100 90] /Border [0 0 0] "
        "/A << /S /URI /URI (https://example.invalid/) >> >>"));
    QPDFObjectHandle field = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /V (WWWWWW) /F 4 /Rect [110 10 190 40] "
        "/DA (/Helv 18 Tf 0 g) >>"));
    field.replaceKey("/P", p);
    p.replaceKey("/Annots", QPDFObjectHandle::newArray({square, link, field}));
    pdf.getRoot().replaceKey("/AcroForm", QPDFObjectHandle::parse(
        "<< /DR << /Font << /Helv << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >> "
        "/DA (/Helv 0 Tf 0 g) /NeedAppearances true >>"));
    pdf.getRoot().getKey("/AcroForm").replaceKey("/Fields", QPDFObjectHandle::newArray({field}));
    write(pdf, path);
    return path;
}

std::vector<std::string> annotationKinds(const QString& file)
{
    QPDF pdf;
    pdf.processFile(file.toLocal8Bit().constData());
    std::vector<std::string> kinds;
    auto annots = QPDFPageDocumentHelper(pdf).getAllPages().at(0).getObjectHandle().getKey("/Annots");
    if (annots.isArray())
        for (auto& a : annots.aitems())
            kinds.push_back(a.getKey("/Subtype").getName());
    return kinds;
}

// A font anywhere in what the document reaches, direct or indirect.
bool fontIn(QPDFObjectHandle o, std::set<QPDFObjGen>& seen)
{
    if (o.isIndirect() && !seen.insert(o.getObjGen()).second)
        return false;
    if (o.isStream())
        o = o.getDict();
    if (o.isDictionary()) {
        if (o.getKey("/Type").isNameAndEquals("/Font") || o.hasKey("/FontFile") || o.hasKey("/FontFile2")
            || o.hasKey("/FontFile3"))
            return true;
        for (auto& [key, value] : o.ditems())
            if (key != "/Parent" && fontIn(value, seen))
                return true;
    } else if (o.isArray()) {
        for (auto& item : o.aitems())
            if (fontIn(item, seen))
                return true;
    }
    return false;
}

bool hasFonts(const QString& file)
{
    QPDF pdf;
    pdf.processFile(file.toLocal8Bit().constData());
    std::set<QPDFObjGen> seen;
    return fontIn(pdf.getTrailer(), seen);
}

int largestImageWidth(const QString& file)
{
    QPDF pdf;
    pdf.processFile(file.toLocal8Bit().constData());
    int w = 0;
    for (auto& o : pdf.getAllObjects())
        if (o.isStream() && o.getDict().getKey("/Subtype").isNameAndEquals("/Image")
            && o.getDict().getKey("/Width").isInteger())
            w = std::max(w, o.getDict().getKey("/Width").getIntValueAsInt());
    return w;
}

bool inked(const QImage& img, QRect area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

bool darkPixels(const QImage& img, QRect area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                return true;
    return false;
}

// Copies `input` into a new document at `out`, adds a 600 x 600 photo placed
// 2 in wide (300 dpi), optimises with the flags and writes.
bool optimise(const QString& input, const QString& out, uint32_t flags, const OptimizeParams& params)
{
    QImage photo(600, 600, QImage::Format_RGB32);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 600; ++x)
            photo.setPixel(x, y, qRgb(x % 256, 255 - y % 256, (x * y) % 256));
    PdfEngine e;
    e.OpenImportFile(input);
    e.CreateNewPDF(out);
    e.ImportPDFFile(1);
    e.Append();
    e.SetPageWidth(200);
    e.SetPageHeight(200);
    e.InsertImageFromBuffer(28, 28, 144, 144, fixtures::encoded(photo, "png"), 1);
    e.Optimize(flags, params);
    const bool ok = e.CloseFile();
    e.FreePDF();
    e.CloseImportFile();
    return ok;
}

} // namespace

TEST(EngineOptimize, FlagsShowInTheOutput)
{
    const QString input = textAndColour();
    const QByteArray before = fixtures::readFile(input);
    const QImage inputPicture = pdffix::render(input, 1, 36);
    ASSERT_FALSE(img::IsGray(inputPicture, 0));

    OptimizeParams lowRes;
    lowRes.MinColorRes = lowRes.ResColorImages = 72;
    lowRes.JPEGQuality = lowRes.JP2KQuality = 80;
    const struct { const char* what; uint32_t flags; bool grey, outlines, resampled; } cases[] = {
        {"clean-up", 0, false, false, false},
        {"grey", 0x20000, true, false, false},
        {"outlines", 0x400000, false, true, false},
        {"resample", 0x388, false, false, true},
        {"resample, one bit", 8, false, false, true},
        {"all", 0x420388, true, true, true},
    };
    for (const auto& c : cases) {
        const QString out = dir() + "/text_Optimized.pdf";
        ASSERT_TRUE(optimise(input, out, c.flags, lowRes)) << c.what;
        QString report;
        EXPECT_TRUE(pdffix::qpdfCheck(out, &report)) << c.what << report.toStdString();
        ASSERT_EQ(pdffix::pageCount(out), 2) << c.what;
        EXPECT_EQ(pdffix::pageBox(out, 1, "/MediaBox"), (pdffix::Box{0, 0, 200, 100})) << c.what;

        const QImage picture = pdffix::render(out, 1, 36);
        EXPECT_EQ(img::IsGray(picture, 0), c.grey) << c.what;
        EXPECT_EQ(img::IsGray(pdffix::render(out, 2, 36), 0), c.grey) << c.what;
        EXPECT_TRUE(inked(picture, QRect(5, 15, 40, 20))) << c.what << ": the text is still drawn";
        if (!c.grey) {
            EXPECT_LT(pdffix::meanDifference(picture, inputPicture), 3.0) << c.what;
        }
        EXPECT_EQ(hasFonts(out), !c.outlines) << c.what;
        const int width = largestImageWidth(out);
        if (c.resampled) {
            EXPECT_NEAR(width, 144, 2) << c.what; // 2 in at 72 dpi
        } else {
            EXPECT_EQ(width, 600) << c.what;
        }
    }
    EXPECT_EQ(fixtures::readFile(input), before) << "the input is never changed";
}

// Pictures placed at 36 and at 150 dpi, one page each, through the engine:
// PNG, grey and colour JPEG, CMYK JPEG, PNG with transparency.
QString images()
{
    const QString path = dir() + "/images.pdf";
    PdfEngine e;
    e.CreateNewPDF(path);
    e.SetUseTransparency(true);
    for (int kind = 0; kind < 5; ++kind)
    for (int dpi : {36, 150}) {
        QImage photo(2 * dpi, 2 * dpi, kind == 4 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, x < photo.width() / 2 ? qRgba(200, 30, 30, 200) : qRgba(30, 30, 200, 200));
        QByteArray bytes = fixtures::encoded(photo, kind == 0 || kind == 4 ? "png" : "jpeg");
        if (kind == 1)
            bytes = fixtures::encoded(photo.convertToFormat(QImage::Format_Grayscale8), "jpeg");
        if (kind == 3) {
            img::Raster r;
            r.width = photo.width();
            r.height = photo.height();
            r.components = 4;
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x)
                    r.pixels += x < r.width / 2 ? QByteArray("\x00\xd0\xd0\x10", 4) : QByteArray("\xd0\xd0\x00\x10", 4);
            bytes = img::encodeJpeg(r, 90);
        }
        e.Append();
        e.SetPageWidth(288);
        e.SetPageHeight(288);
        e.InsertImageFromBuffer(72, 72, 144, 144, bytes, 1);
    }
    e.CloseFile();
    return path;
}

// Every option on a file of pictures gives a file Poppler and MuPDF read
// without a word of complaint, every picture still drawn.
TEST(EngineOptimize, EveryOptionRendersWithoutError)
{
    const QString input = images();
    ASSERT_TRUE(pdffix::renderErrors(input).isEmpty());
    for (int res : {72, 36, 150, 300}) {
        OptimizeParams lowRes;
        lowRes.MinColorRes = lowRes.ResColorImages = res;
        lowRes.JPEGQuality = lowRes.JP2KQuality = 90;
        for (uint32_t flags : {0u, 0x20000u, 0x400000u, 0x388u, 0x420388u}) {
            if (res != 72 && !(flags & 0x388))
                continue;
            SCOPED_TRACE(QString("%1 dpi, flags %2").arg(res).arg(flags, 0, 16).toStdString());
            const QString out = dir() + "/images_Optimized.pdf";
            PdfEngine e;
            e.OpenImportFile(input);
            e.CreateNewPDF(out);
            e.ImportPDFFile(1);
            e.Optimize(flags, lowRes);
            ASSERT_TRUE(e.CloseFile());
            EXPECT_EQ(pdffix::renderErrors(out), QStringList());
            EXPECT_EQ(pdffix::mupdfErrors(out).join('\n').toStdString(), "");
            for (int p = 1; p <= pdffix::pageCount(out); ++p) {
                const QImage page = pdffix::render(out, p, 18);
                EXPECT_NE(pdffix::pixelAt(page, 0.4, 0.5), qRgb(255, 255, 255)) << "page " << p;
                EXPECT_EQ(pdffix::pixelAt(page, 0.1, 0.1), qRgb(255, 255, 255)) << "page " << p;
            }
        }
    }
}

// The lossless clean-up is the document's one write: the pages as without
// it, objects packed, no larger than qpdf's own clean-up of the same pages.
TEST(EngineOptimize, LosslessCleanUpUsesObjectStreams)
{
    const QString out = dir() + "/clean.pdf";
    const QString input = textAndColour();
    ASSERT_TRUE(optimise(input, out, 0, OptimizeParams{}));
    EXPECT_TRUE(fixtures::readFile(out).contains("/ObjStm"));
    EXPECT_EQ(largestImageWidth(out), 600);
    EXPECT_EQ(pdffix::renderErrors(out), QStringList());

    const QString plain = dir() + "/plain.pdf", theirs = dir() + "/qpdf.pdf";
    {
        PdfEngine e;
        e.OpenImportFile(out);
        e.CreateNewPDF(plain);
        e.SetUseGlobalImpFiles(false);
        for (int p = 1; p <= e.GetInPageCount(); ++p)
            e.ImportPDFPage(p);
        ASSERT_TRUE(e.CloseFile());
    }
    QProcess qpdf;
    qpdf.start("qpdf", {"--object-streams=generate", "--compress-streams=y", plain, theirs});
    ASSERT_TRUE(qpdf.waitForFinished(60000) && qpdf.exitCode() == 0);
    EXPECT_EQ(pdffix::pageDigests(out), pdffix::pageDigests(theirs));
    // The file's numbers are given in runs per kind of object: a file this
    // small (two pages) carries a few unused cross-reference rows.
    EXPECT_LE(QFileInfo(out).size(), QFileInfo(theirs).size() + 64);
}

TEST(EngineOptimize, OutputNamesAreTakenLiterally)
{
    const QString out = dir() + "/100%d %s_Optimized.pdf";
    ASSERT_TRUE(optimise(textAndColour(), out, 0x20000, OptimizeParams{}));
    EXPECT_TRUE(QFile::exists(out));
    EXPECT_EQ(pdffix::pageCount(out), 2);
}

TEST(EngineOptimize, NothingToOptimiseOrFlatten)
{
    PdfEngine e;
    EXPECT_FALSE(e.Optimize(0x20000, OptimizeParams{}));
    EXPECT_FALSE(e.FlattenAnnots(0));
    EXPECT_FALSE(e.FlattenForm());
}

TEST(EngineFlatten, AnnotationsThenForm)
{
    const QString input = annotated();
    const struct { const char* what; bool annots, form; std::vector<std::string> left; bool square, text; } cases[] = {
        {"nothing", false, false, {"/Square", "/Link", "/Widget"}, false, false},
        {"annotations", true, false, {"/Link", "/Widget"}, true, false},
        {"form", false, true, {"/Square", "/Link"}, false, true},
        {"both", true, true, {"/Link"}, true, true},
    };
    for (const auto& c : cases) {
        const QString out = dir() + "/flat.pdf";
        PdfEngine e;
        e.OpenImportFile(input);
        e.CreateNewPDF(out);
        ASSERT_EQ(e.ImportPDFFile(1), 1);
        if (c.annots) {
            EXPECT_TRUE(e.FlattenAnnots(0));
        }
        if (c.form) {
            EXPECT_TRUE(e.FlattenForm());
        }
        ASSERT_TRUE(e.CloseFile()) << c.what;
        EXPECT_TRUE(pdffix::qpdfCheck(out)) << c.what;
        EXPECT_EQ(annotationKinds(out), c.left) << c.what;

        // Rendered without annotations, only what went into the content shows.
        QPDF pdf;
        pdf.processFile(out.toLocal8Bit().constData());
        auto pageObj = QPDFPageDocumentHelper(pdf).getAllPages().at(0).getObjectHandle();
        pageObj.removeKey("/Annots");
        pdf.getRoot().removeKey("/AcroForm");
        QPDFWriter w(pdf);
        w.setOutputMemory();
        w.write();
        auto buf = w.getBufferSharedPointer();
        const QImage pic = pdffix::renderData(
            QByteArray(reinterpret_cast<const char*>(buf->getBuffer()), qsizetype(buf->getSize())), 1, 72);
        EXPECT_EQ(pic.pixel(30, 30) == qRgb(0, 0, 255), c.square) << c.what;
        EXPECT_EQ(darkPixels(pic, QRect(112, 62, 76, 26)), c.text) << c.what;
        QPDF check;
        check.processFile(out.toLocal8Bit().constData());
        EXPECT_EQ(check.getRoot().hasKey("/AcroForm"), !c.form) << c.what;
    }
}
