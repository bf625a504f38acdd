// Benchmark: the opacity writer on every page of a generated A6 PDF of 2,000
// pages beside a plain QPDF copy (goal: within 1.5 times, one transparency
// state per document), and stepping the viewer's engine calls through every
// page at one resolution beside pdftoppm at the same resolution. Each run is
// a child process so its peak memory is its own.
//
// Usage: bench_opacity_viewer [pages, default 2000] [dpi, default 72]
//        bench_opacity_viewer --opacity|--raw|--step<dpi>|--pdftoppm<dpi> <input> <output>
//        bench_opacity_viewer --generate <pages> <output>
#include "BenchKit.h"
#include "marks/opacity/OpacityWriter.h"
#include "platform/pdf/PdfEngine.h"
#include "viewer/view/ViewGeometry.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using namespace benchkit;

int runOpacity(const std::string& in, const std::string& out)
{
    PdfEngine e;
    page_opacity::OpacityOptions o;
    o.strokeText = "30";
    o.fillText = "60";
    const page_opacity::OpacityResult r = page_opacity::write_pdf(o, e, QString::fromStdString(in), {});
    e.CloseImportFile();
    if (!r.written)
        return 1;
    QFile::remove(QString::fromStdString(out));
    return QFile::rename(r.pdf_out, QString::fromStdString(out)) ? 0 : 1;
}

// The viewer's load, then every page shown as its navigation shows it.
int runStep(const std::string& in, const std::string& out, double dpi)
{
    PdfEngine e;
    e.CreateNewPDF();
    e.SetImportFlags(0x80000000u);
    e.OpenImportFile(QString::fromStdString(in));
    e.ImportPDFFile(1, 1.0, 1.0);
    const int n = e.GetPageCount();
    qint64 pixels = 0;
    for (int p = 1; p <= n; ++p) {
        const QSize px = viewer::renderSize(
            viewer::displayedSize(e.GetInBBox(p, 4), e.GetInBBox(p, 2), e.GetInOrientation(p)), dpi);
        const QImage img = e.RenderPagePicture(p, px.width(), px.height(), 2, nullptr);
        if (img.isNull())
            return 1;
        pixels += qint64(img.width()) * img.height();
    }
    e.CloseFile();
    e.FreePDF();
    e.CloseImportFile();
    QFile f(QString::fromStdString(out));
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray::number(pixels));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--opacity")
            return runOpacity(argv[2], argv[3]);
        if (mode == "--generate") {
            generate(argv[3], std::atoi(argv[2]), 12);
            return 0;
        }
        if (mode == "--raw")
            return runRawCopy(argv[2], argv[3]);
        if (mode.rfind("--step", 0) == 0)
            return runStep(argv[2], argv[3], std::atof(mode.c_str() + 6));
        if (mode.rfind("--pdftoppm", 0) == 0) {
            const std::string root = std::string(argv[3]) + "_page";
            execlp("pdftoppm", "pdftoppm", "-r", mode.c_str() + 10, argv[2], root.c_str(),
                   static_cast<char*>(nullptr));
            return 127;
        }
    }
    QCoreApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    const std::string dpi = argc > 2 ? argv[2] : "72";
    QTemporaryDir dir;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string in = (dir.path() + "/a6.pdf").toStdString();
    generateApart(in, pages, 12);
    const std::string base = dir.path().toStdString() + "/out";
    auto runs = [&](const std::string& mode, const std::string& out) {
        std::vector<Result> r;
        for (int i = 0; i < 3; ++i)
            r.push_back(spawn(self.c_str(), mode.c_str(), in, out));
        return median(r);
    };
    const Result raw = runs("--raw", base + "_raw.pdf");
    const Result opa = runs("--opacity", base + "_opacity.pdf");
    std::printf("%d A6 pages\n", pages);
    std::printf("raw QPDF copy     %7.3f s  %7ld kB peak  %9lld bytes\n", raw.seconds, raw.peakKb,
                static_cast<long long>(raw.bytes));
    std::printf("opacity writer    %7.3f s  %7ld kB peak  %9lld bytes  (%.2f x raw)\n", opa.seconds,
                opa.peakKb, static_cast<long long>(opa.bytes), opa.seconds / raw.seconds);
    const Result step = runs("--step" + dpi, base + "_step.txt");
    const Result ppm = runs("--pdftoppm" + dpi, base + "_ppm");
    std::printf("viewer stepping   %7.3f s  %7ld kB peak  at %s dpi\n", step.seconds, step.peakKb, dpi.c_str());
    std::printf("pdftoppm          %7.3f s  %7ld kB peak  (viewer %.2f x pdftoppm)\n", ppm.seconds,
                ppm.peakKb, step.seconds / ppm.seconds);
    return 0;
}
