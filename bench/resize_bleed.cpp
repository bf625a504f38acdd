// Benchmark: the resize module's bleed writers. The vector bleed on a
// generated A6 PDF of 2,000 pages beside a plain QPDF copy of the same pages;
// the image bleed (each page rendered at 200 dpi in CMYK, eight strips cut)
// on 50 of those pages beside pdftoppm -r 200 on the same 50 pages. Each run
// is a child process so its peak memory is its own.
//
// Usage: bench_resize_bleed [pages, default 2000] [image pages, default 50]
//        bench_resize_bleed --vector|--image|--raw|--pdftoppm <input> <output>
//        bench_resize_bleed --generate <pages> <output>
#include "BenchKit.h"
#include "pages/resize/ResizeWriter.h"
#include "platform/image/Image.h"
#include "platform/pdf/PdfEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace benchkit;

int runBleed(bool image, const std::string& in, const std::string& out)
{
    img::initialize();
    PdfEngine e;
    page_resize::ResizeOptions o;
    o.topm = o.bottomm = o.leftm = o.rightm = QStringLiteral("3");
    const QString input = QString::fromStdString(in);
    const page_resize::ResizeResult r = image ? page_resize::write_bleed_jpeg(o, e, input)
                                              : page_resize::write_bleed_pdf(o, e, input);
    e.CloseImportFile();
    if (!r.written)
        return 1;
    QFile::remove(QString::fromStdString(out));
    return QFile::rename(r.pdf_out, QString::fromStdString(out)) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--vector" || mode == "--image")
            return runBleed(mode == "--image", argv[2], argv[3]);
        if (mode == "--raw")
            return runRawCopy(argv[2], argv[3]);
        if (mode == "--generate") {
            generate(argv[3], std::max(1, std::atoi(argv[2])), 12);
            return 0;
        }
        if (mode == "--pdftoppm") {
            const std::string root = std::string(argv[3]) + "_page";
            execlp("pdftoppm", "pdftoppm", "-r", "200", argv[2], root.c_str(),
                   static_cast<char*>(nullptr));
            return 127;
        }
    }
    QCoreApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    const int imagePages = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
    QTemporaryDir dir;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string in = (dir.path() + "/a6.pdf").toStdString();
    const std::string small = (dir.path() + "/a6_small.pdf").toStdString();
    generateApart(in, pages, 12);
    generateApart(small, imagePages, 12);
    const int runs = 3;
    std::vector<Result> raws, vectors, images, renders;
    for (int i = 0; i < runs; ++i) {
        raws.push_back(spawn(self.c_str(), "--raw", in, (dir.path() + "/raw.pdf").toStdString()));
        vectors.push_back(spawn(self.c_str(), "--vector", in, (dir.path() + "/vec.pdf").toStdString()));
        images.push_back(spawn(self.c_str(), "--image", small, (dir.path() + "/img.pdf").toStdString()));
        const QString ppm = dir.path() + "/ppm";
        QDir(ppm).removeRecursively();
        QDir().mkpath(ppm);
        renders.push_back(spawn(self.c_str(), "--pdftoppm", small, (ppm + "/r").toStdString()));
    }
    const Result raw = median(raws), render = median(renders);
    std::printf("median of %d runs                       %8s %10s %10s\n", runs, "time s", "peak MB",
                "out MB");
    auto line = [](const char* what, const Result& r, const Result& base, const char* against) {
        std::printf("%-40s %8.2f %10.1f %10.1f   x%.2f time, x%.2f memory %s\n", what, r.seconds,
                    r.peakKb / 1024.0, r.bytes / 1048576.0, r.seconds / base.seconds,
                    double(r.peakKb) / double(base.peakKb), against);
    };
    std::printf("%d pages:\n", pages);
    line("  raw QPDF copy", raw, raw, "");
    line("  vector bleed, 3 mm", median(vectors), raw, "of the raw copy");
    std::printf("%d pages:\n", imagePages);
    line("  pdftoppm -r 200 (ppm files)", render, render, "");
    line("  image bleed, 3 mm, 200 dpi CMYK", median(images), render, "of pdftoppm");
    return 0;
}
