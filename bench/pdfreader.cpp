// Benchmark: the program's own PDF object reader reading a generated A6 PDF
// of 2,000 pages (cross-reference stream, object streams), with every page's
// contents and resources as the mark rewriter asks for them, and making its
// standard copy, beside a plain QPDF copy of the same pages. Each run is a
// child process so its peak memory is its own.
//
// Usage: bench_pdfreader [pages, default 2000]
//        bench_pdfreader --read|--std|--raw <input> <output>
#include "BenchKit.h"
#include "pdfreader/PdfReader.h"
#include "pdfreader/StandardWriter.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>

namespace {

using namespace benchkit;

bool readWhole(const std::string& in, pdfreader::PdfReader& r)
{
    std::ifstream f(in, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), {});
    if (!r.analyze(std::move(bytes)))
        return false;
    for (const std::string& p : r.pages) {
        const std::string page = r.get_object(std::stoll(p));
        r.get_contents(page);
        r.get_resource(page);
    }
    return r.messages().empty();
}

int runRead(const std::string& in, const std::string& out)
{
    pdfreader::PdfReader r;
    if (!readWhole(in, r))
        return 1;
    std::ofstream(out) << r.pages.size() << "\n";
    return 0;
}

int runStd(const std::string& in, const std::string& out)
{
    pdfreader::PdfReader r;
    if (!readWhole(in, r))
        return 1;
    std::string written;
    if (!pdfreader::write_pdf(r, in, &written))
        return 1;
    return std::rename(written.c_str(), out.c_str()) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--read")
            return runRead(argv[2], argv[3]);
        if (mode == "--std")
            return runStd(argv[2], argv[3]);
        if (mode == "--raw")
            return runRawCopy(argv[2], argv[3]);
    }
    QCoreApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    QTemporaryDir dir;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string in = (dir.path() + "/a6.pdf").toStdString();
    generateApart(in, pages, 12);
    const int runs = 3;
    std::vector<Result> raws, reads, stds;
    for (int i = 0; i < runs; ++i) {
        raws.push_back(spawn(self.c_str(), "--raw", in, (dir.path() + "/raw.pdf").toStdString()));
        reads.push_back(spawn(self.c_str(), "--read", in, (dir.path() + "/read.txt").toStdString()));
        stds.push_back(spawn(self.c_str(), "--std", in, (dir.path() + "/std.pdf").toStdString()));
    }
    const Result raw = median(raws);
    std::printf("%d pages, median of %d runs   %8s %10s %10s   against the raw copy\n", pages, runs,
                "time s", "peak MB", "output MB");
    auto line = [&](const char* what, const Result& r) {
        std::printf("%-32s %8.2f %10.1f %10.1f   x%.2f time, x%.2f memory\n", what, r.seconds,
                    r.peakKb / 1024.0, r.bytes / 1048576.0, r.seconds / raw.seconds,
                    double(r.peakKb) / double(raw.peakKb));
    };
    line("raw QPDF copy", raw);
    line("read, contents, resources", median(reads));
    line("read and standard copy", median(stds));
    return 0;
}
