// Rendering one page to JPEG: the engine's RenderPageToImage against
// pdftoppm -jpeg for the same page, resolution and quality. Prints both
// times and their ratio (engine / pdftoppm; at most 1 is the goal).
#include "platform/pdf/PdfEngine.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

// An A4 page with a photo, a few hundred shapes and lines of text.
bool writeSample(const QString& path)
{
    QImage photo(1200, 900, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb((x * 7 + y) % 256, (x ^ y) % 256, (x * y / 97) % 256));
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    photo.save(&buf, "JPEG", 90);

    std::string content = "q 400 0 0 300 97 480 cm /Im Do Q\n";
    for (int i = 0; i < 300; ++i)
        content += std::to_string((i * 37) % 100 / 100.0) + " " + std::to_string((i * 53) % 100 / 100.0) + " 0.5 rg "
                   + std::to_string(40 + (i * 13) % 480) + " " + std::to_string(60 + (i * 29) % 380) + " 30 20 re f\n";
    content += "0 g BT /F1 11 Tf 50 800 Td 14 TL\n";
    for (int i = 0; i < 20; ++i)
        content += "(Sample line of text number " + std::to_string(i) + " for the page image benchmark.) '\n";
    content += "ET\n";

    try {
        QPDF pdf;
        pdf.emptyPDF();
        QPDFObjectHandle image = QPDFObjectHandle::newStream(&pdf);
        image.replaceStreamData(jpeg.toStdString(), QPDFObjectHandle::newName("/DCTDecode"),
                                QPDFObjectHandle::newNull());
        image.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        image.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
        image.getDict().replaceKey("/Width", QPDFObjectHandle::newInteger(photo.width()));
        image.getDict().replaceKey("/Height", QPDFObjectHandle::newInteger(photo.height()));
        image.getDict().replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceRGB"));
        image.getDict().replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
        QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 595.28 841.89] /Resources << /Font << /F1 << /Type /Font "
            "/Subtype /Type1 /BaseFont /Helvetica >> >> >> >>"));
        page.getKey("/Resources").replaceKey("/XObject", QPDFObjectHandle::parse("<< >>"));
        page.getKey("/Resources").getKey("/XObject").replaceKey("/Im", image);
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
        QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(page), false);
        const QByteArray file = path.toLocal8Bit(); // the writer keeps the pointer
        QPDFWriter w(pdf, file.constData());
        w.write();
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sample: %s\n", e.what());
        return false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int dpi = argc > 1 ? std::atoi(argv[1]) : 150;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 10;
    const int quality = 90;

    QTemporaryDir tmp;
    const QString sample = tmp.path() + "/sample.pdf";
    if (!writeSample(sample))
        return 1;
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) {
        std::fprintf(stderr, "pdftoppm is not installed\n");
        return 1;
    }

    // Each run does the whole job: open the file, take the page, render, encode, write.
    QElapsedTimer t;
    qint64 engineMs = 0, popplerMs = 0;
    for (int i = 0; i < runs; ++i) {
        t.start();
        PdfEngine e;
        e.SetJPEGQuality(quality);
        e.CreateNewPDF();
        e.OpenImportFile(sample);
        e.ImportPDFPage(1);
        const bool ok = e.RenderPageToImage(1, tmp.path() + "/engine.jpg", dpi, 0, 0, 0, 2, 0, 1);
        e.FreePDF();
        e.CloseImportFile();
        engineMs += t.elapsed();
        if (!ok) {
            std::fprintf(stderr, "engine: %s\n", qPrintable(e.LastError().text));
            return 1;
        }

        t.start();
        QProcess p;
        p.start(pdftoppm, {"-jpeg", "-jpegopt", QStringLiteral("quality=%1").arg(quality), "-r", QString::number(dpi),
                           "-f", "1", "-l", "1", "-singlefile", sample, tmp.path() + "/poppler"});
        p.waitForFinished(-1);
        popplerMs += t.elapsed();
        if (p.exitCode() != 0) {
            std::fprintf(stderr, "pdftoppm failed\n");
            return 1;
        }
    }
    const double engine = double(engineMs) / runs, poppler = double(popplerMs) / runs;
    std::printf("A4 page at %d dpi, JPEG quality %d, %d runs\n", dpi, quality, runs);
    std::printf("engine RenderPageToImage: %.1f ms\n", engine);
    std::printf("pdftoppm -jpeg:           %.1f ms\n", poppler);
    std::printf("ratio engine/pdftoppm:    %.2f\n", poppler > 0 ? engine / poppler : 0.0);
    return 0;
}
