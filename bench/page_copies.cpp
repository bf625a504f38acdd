// Benchmark: the duplicate and scale writers on a generated A6 PDF of 2,000
// pages: every page five times (whole run and page-wise) and every page
// scaled to A4 with bands, beside a plain QPDF copy of the same pages. Each
// run is a child process so its peak memory is its own.
//
// Usage: bench_page_copies [pages, default 2000]
//        bench_page_copies --duplicate|--pagewise|--scale|--raw <input> <output>
#include "BenchKit.h"
#include "app/Module1.h"
#include "pages/duplicate/DuplicateWriter.h"
#include "pages/scale/ScaleWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace benchkit;

int keep(const pages::WriteResult& r, const std::string& out)
{
    if (!r.written)
        return 1;
    QFile::remove(QString::fromStdString(out));
    return QFile::rename(r.pdf_out, QString::fromStdString(out)) ? 0 : 1;
}

int runDuplicate(const std::string& in, const std::string& out, bool pageWise)
{
    PdfEngine e;
    page_duplicate::DuplicateOptions opt;
    opt.times = QStringLiteral("5");
    opt.page_wise = pageWise;
    return keep(page_duplicate::write_duplicate(opt, e, QString::fromStdString(in)), out);
}

int runScale(const std::string& in, const std::string& out)
{
    Module1::pref_unit = QStringLiteral("pt");
    PdfEngine e;
    page_scale::ScaleOptions opt;
    opt.s_width = QStringLiteral("595.28");
    opt.s_height = QStringLiteral("841.89");
    opt.exact = true;
    opt.fillRow = QStringLiteral("Gray 20");
    opt.fill_col = QStringLiteral("0 0 0 .2");
    return keep(page_scale::write_scale(opt, e, QString::fromStdString(in)), out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--duplicate" || mode == "--pagewise")
            return runDuplicate(argv[2], argv[3], mode == "--pagewise");
        if (mode == "--scale")
            return runScale(argv[2], argv[3]);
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
    std::vector<Result> raws, wholes, pageWises, scales;
    for (int i = 0; i < runs; ++i) {
        raws.push_back(spawn(self.c_str(), "--raw", in, (dir.path() + "/raw.pdf").toStdString()));
        wholes.push_back(spawn(self.c_str(), "--duplicate", in, (dir.path() + "/dup.pdf").toStdString()));
        pageWises.push_back(spawn(self.c_str(), "--pagewise", in, (dir.path() + "/pw.pdf").toStdString()));
        scales.push_back(spawn(self.c_str(), "--scale", in, (dir.path() + "/scale.pdf").toStdString()));
    }
    const Result raw = median(raws);
    std::printf("%d pages (input %.1f MB), median of %d runs   %8s %10s %10s   against the raw copy\n",
                pages, QFileInfo(QString::fromStdString(in)).size() / 1048576.0, runs, "time s",
                "peak MB", "out MB");
    auto line = [&](const char* what, const Result& r) {
        std::printf("%-36s %8.2f %10.1f %10.2f   x%.2f time, x%.2f memory\n", what, r.seconds,
                    r.peakKb / 1024.0, r.bytes / 1048576.0, r.seconds / raw.seconds,
                    double(r.peakKb) / double(raw.peakKb));
    };
    line("raw QPDF copy", raw);
    line("duplicate x5, whole run (10,000 p)", median(wholes));
    line("duplicate x5, page-wise (10,000 p)", median(pageWises));
    line("scale to A4, exact with bands", median(scales));
    return 0;
}
