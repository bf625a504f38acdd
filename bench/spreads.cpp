// Spreads cut back into single pages: a generated book of 1,000 landscape
// spreads (2,000 pages) beside a raw QPDF copy of the same pages, each run in
// a child process of its own for its time and peak memory (median of three).
// Usage: bench_spreads [spreads] [folder]
#include "BenchKit.h"

#include "app/Module1.h"
#include "impose/spreads/SpreadsWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int runSpreads(const std::string& in)
{
    PdfEngine engine;
    spreads::SpreadsOptions o;
    o.pdf_in = QString::fromStdString(in);
    const spreads::SpreadsResult r = spreads::split_spreads(o, engine);
    engine.CloseImportFile();
    if (!r.written)
        std::fprintf(stderr, "%s\n", qPrintable(r.message));
    return r.written ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "raw") == 0)
        return benchkit::runRawCopy(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "spreads") == 0)
        return runSpreads(argv[2]);

    const int spreads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    QTemporaryDir tmp;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tmp.path();
    QDir().mkpath(folder);
    const std::string in = (folder + "/book.pdf").toStdString();
    benchkit::generate(in, spreads, 20, true);
    const std::string copy = (folder + "/copy.pdf").toStdString();
    const std::string out = (folder + "/book_perfect.pdf").toStdString();

    std::vector<benchkit::Result> raw, cut;
    for (int i = 0; i < 3; ++i) {
        raw.push_back(benchkit::spawn(argv[0], "raw", in, copy));
        cut.push_back(benchkit::spawn(argv[0], "spreads", in, out));
    }
    const benchkit::Result r = benchkit::median(raw), c = benchkit::median(cut);
    std::printf("input: %d spreads, %.1f MB\n", spreads, QFileInfo(QString::fromStdString(in)).size() / 1e6);
    std::printf("raw QPDF page copy  : %6.2f s, peak %7.1f MiB, %.1f MB\n", r.seconds,
                r.peakKb / 1024.0, r.bytes / 1e6);
    std::printf("spreads to %5d pages: %6.2f s, peak %7.1f MiB, %.1f MB\n", 2 * spreads,
                c.seconds, c.peakKb / 1024.0, c.bytes / 1e6);
    return 0;
}
