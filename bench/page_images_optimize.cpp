// Page images and the optimiser on generated files: 200 A6 pages to JPEG at
// 200 dpi through the page image writer against pdftoppm -jpeg, and a
// lossless optimise of 2,000 pages against a plain QPDF copy. Prints times
// and ratios (aims: at most 1.1 and 1.5).
#include "BenchKit.h"
#include "platform/pdf/PdfEngine.h"
#include "viewer/optimize/OptimizeRun.h"
#include "viewer/page_images/PageImageWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int imagePages = argc > 1 ? std::atoi(argv[1]) : 200;
    const int optimisePages = argc > 2 ? std::atoi(argv[2]) : 2000;
    QTemporaryDir tmp;
    const QString small = tmp.path() + "/images.pdf", large = tmp.path() + "/large.pdf";
    benchkit::generate(small.toStdString(), imagePages, 20);
    benchkit::generate(large.toStdString(), optimisePages, 20);
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) {
        std::fprintf(stderr, "pdftoppm is not installed\n");
        return 1;
    }

    QElapsedTimer t;
    QDir().mkpath(tmp.path() + "/engine");
    QDir().mkpath(tmp.path() + "/poppler");
    PdfEngine e;
    page_images::Options opt;
    opt.folder = tmp.path() + "/engine";
    opt.dpi = 200;
    opt.pixFmt = 2;
    opt.pages = [](int n) {
        QString s = ",";
        for (int i = 1; i <= n; ++i)
            s += QString::number(i) + ",";
        return s;
    };
    t.start();
    const page_images::Result r = page_images::write_pdf(e, small, opt, {});
    e.CloseImportFile();
    const double writerMs = double(t.elapsed());
    t.start();
    QProcess p;
    p.start(pdftoppm, {"-jpeg", "-r", "200", small, tmp.path() + "/poppler/p"});
    p.waitForFinished(-1);
    const double popplerMs = double(t.elapsed());
    std::printf("%d A6 pages to JPEG at 200 dpi (%d written)\n", imagePages, r.written);
    std::printf("page image writer: %.0f ms\npdftoppm -jpeg:    %.0f ms\nratio:             %.2f\n", writerMs,
                popplerMs, popplerMs > 0 ? writerMs / popplerMs : 0.0);

    t.start();
    const bool ok = optimize::optimize_pages(e, large, tmp.path() + "/large_Optimized.pdf", optimize::Options{}).written;
    e.CloseImportFile();
    const double optMs = double(t.elapsed());
    t.start();
    benchkit::runRawCopy(large.toStdString(), (tmp.path() + "/copy.pdf").toStdString());
    const double copyMs = double(t.elapsed());
    std::printf("%d pages optimised without options (%s)\n", optimisePages, ok ? "written" : "FAILED");
    std::printf("optimiser:  %.0f ms\nQPDF copy:  %.0f ms\nratio:      %.2f\n", optMs, copyMs,
                copyMs > 0 ? optMs / copyMs : 0.0);
    return ok && r.written == imagePages ? 0 : 1;
}
