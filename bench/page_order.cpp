// Benchmark: the page window's writers on a generated A6 PDF of 2,000 pages:
// the reverse order (every page copied) and the black-and-white and colour
// separation (every page rendered at 72 dpi once), beside a plain QPDF copy
// of the same pages and pdftoppm rendering every page at 72 dpi. Each run is
// a child process so its peak memory is its own.
//
// Usage: bench_page_order [pages, default 2000]
//        bench_page_order --reverse|--separate|--raw|--pdftoppm <input> <output>
#include "BenchKit.h"
#include "app/Module1.h"
#include "pages/page_order/PageWriter.h"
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

int runReverse(const std::string& in, const std::string& out)
{
    PdfEngine e;
    const page_order::SelectResult r =
        page_order::write_selection('r', {}, e, QString::fromStdString(in));
    e.CloseImportFile();
    if (!r.written)
        return 1;
    QFile::remove(QString::fromStdString(out));
    return QFile::rename(r.pdf_out, QString::fromStdString(out)) ? 0 : 1;
}

int runSeparate(const std::string& in, const std::string& out)
{
    PdfEngine e;
    const page_order::SeparationResult r =
        page_order::separate_bw_color(e, QString::fromStdString(in), false);
    e.CloseImportFile();
    if (!r.done)
        return 1;
    QFile::remove(QString::fromStdString(out));
    return QFile::rename(r.color, QString::fromStdString(out)) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--reverse")
            return runReverse(argv[2], argv[3]);
        if (mode == "--separate")
            return runSeparate(argv[2], argv[3]);
        if (mode == "--raw")
            return runRawCopy(argv[2], argv[3]);
        if (mode == "--pdftoppm") {
            const std::string root = std::string(argv[3]) + "_page";
            execlp("pdftoppm", "pdftoppm", "-r", "72", argv[2], root.c_str(),
                   static_cast<char*>(nullptr));
            return 127;
        }
    }
    QCoreApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    QTemporaryDir dir;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string in = (dir.path() + "/a6.pdf").toStdString();
    generateApart(in, pages, 12);
    const int runs = 3;
    std::vector<Result> raws, reverses, separations, renders;
    for (int i = 0; i < runs; ++i) {
        raws.push_back(spawn(self.c_str(), "--raw", in, (dir.path() + "/raw.pdf").toStdString()));
        reverses.push_back(spawn(self.c_str(), "--reverse", in, (dir.path() + "/rev.pdf").toStdString()));
        separations.push_back(spawn(self.c_str(), "--separate", in, (dir.path() + "/sep.pdf").toStdString()));
        const QString ppm = dir.path() + "/ppm";
        QDir(ppm).removeRecursively();
        QDir().mkpath(ppm);
        renders.push_back(spawn(self.c_str(), "--pdftoppm", in, (ppm + "/r").toStdString()));
    }
    const Result raw = median(raws);
    std::printf("%d pages, median of %d runs   %8s %10s   against the raw copy\n", pages, runs,
                "time s", "peak MB");
    auto line = [&](const char* what, const Result& r) {
        std::printf("%-32s %8.2f %10.1f   x%.2f time, x%.2f memory\n", what, r.seconds,
                    r.peakKb / 1024.0, r.seconds / raw.seconds, double(r.peakKb) / double(raw.peakKb));
    };
    line("raw QPDF copy", raw);
    line("reverse order", median(reverses));
    line("black-and-white separation", median(separations));
    line("pdftoppm -r 72 (ppm files)", median(renders));
    return 0;
}
