// Benchmark: the height-wise gang writer imposing a generated PDF of mixed page
// sizes in duplex on SRA3 (cut marks, job line and plate description with the
// sheet count), beside a plain QPDF copy of the same pages written with the
// same settings, at 200 and at 2,000 pages. Each run is a child process so its
// peak memory is its own.
//
// Usage: bench_gang [pages, default 2000]
//        bench_gang --gang|--raw <input> <output>
//        bench_gang --generate <pages> <output>
#include "BenchKit.h"
#include "app/Module1.h"
#include "impose/gang/GangWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace benchkit;

int runGang(const std::string& in, const std::string& out)
{
    Module1::pref_unit = "mm";
    Module1::default_font = "Helvetica";
    GangOptions opt;
    opt.pref_unit = "mm";
    opt.sh_wd = opt.prt_wd = "320";
    opt.sh_ht = opt.prt_ht = "450";
    opt.xg = opt.yg = "3";
    opt.duplex = true;
    opt.cut_marks = true;
    opt.bleed = "0";
    opt.bleed_length = "3";
    opt.bleed_offset = "2";
    opt.job_desc = "[filename] [page]";
    opt.plate_desc = "[pageof]";
    PdfEngine e;
    const impose::UpsResult r =
        impose::write_gang(opt, impose::GangAxis::Rows, e, QString::fromStdString(in));
    e.CloseImportFile();
    if (!r.imposed) {
        std::fprintf(stderr, "%s\n", qPrintable(r.message));
        return 1;
    }
    std::fprintf(stderr, "%d sheets\n", r.sheets);
    QFile::remove(QString::fromStdString(out));
    return QFile::rename(r.pdf_out, QString::fromStdString(out)) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--gang")
            return runGang(argv[2], argv[3]);
        if (mode == "--raw")
            return runRawCopy(argv[2], argv[3]);
        if (mode == "--generate") {
            generate(argv[3], std::max(2, std::atoi(argv[2]) / 2 * 2), 12, false, true);
            return 0;
        }
    }
    QCoreApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(20, std::atoi(argv[1]) / 2 * 2) : 2000;
    QTemporaryDir dir;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const int runs = 3;
    std::printf("%-38s %8s %10s %14s   against the raw copy\n", "median of 3 runs", "time s",
                "peak MB", "output bytes");
    for (int n : {pages / 10 / 2 * 2, pages}) {
        const std::string in = (dir.path() + "/mixed_" + QString::number(n) + ".pdf").toStdString();
        generateApart(in, n, 12, false, true);
        std::vector<Result> raws, gangs;
        for (int i = 0; i < runs; ++i) {
            raws.push_back(spawn(self.c_str(), "--raw", in, (dir.path() + "/raw.pdf").toStdString()));
            gangs.push_back(spawn(self.c_str(), "--gang", in, (dir.path() + "/gang.pdf").toStdString()));
        }
        const Result raw = median(raws), gang = median(gangs);
        auto line = [&](const char* what, const Result& r) {
            std::printf("%5d pages: %-26s %8.2f %10.1f %14lld   x%.2f time, x%.2f memory\n", n, what,
                        r.seconds, r.peakKb / 1024.0, (long long)r.bytes, r.seconds / raw.seconds,
                        double(r.peakKb) / double(raw.peakKb));
        };
        line("raw QPDF copy", raw);
        line("gang, height-wise, duplex", gang);
    }
    return 0;
}
