// Benchmark: the manual imposition writer laying 500 sheets of 8 placements
// (2 x 4 landscape A6 on SRA3, every page of a generated 2,000-page PDF placed
// twice) beside a plain QPDF copy of the same pages. Each run is a child
// process so its peak memory is its own.
//
// Usage: bench_manual
//        bench_manual --manual|--raw <input> <output>
#include "BenchKit.h"
#include "app/Module1.h"
#include "impose/manual/ManualWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace benchkit;

int g_sheets = 500;

int runManual(const std::string& in, const std::string& out)
{
    Module1::pref_unit = "mm";
    namespace mi = impose::manual;
    mi::ManualJob job;
    job.pdf_in = QString::fromStdString(in);
    job.sh_wd = 320;
    job.sh_ht = 450;
    job.sheet_count = g_sheets;
    for (int i = 0; i < g_sheets * 8; ++i) {
        const int slot = i % 8;
        job.rows.append({QString::number(i / 2 + 1), "148", "105", QString::number(i / 8 + 1), "",
                         QString::number(10 + (slot % 2) * 150), QString::number(15 + (slot / 2 + 1) * 105),
                         "1"});
    }
    PdfEngine e;
    const mi::ManualResult r = mi::write_manual(job, e);
    if (!r.written || r.sheets != g_sheets) {
        std::fprintf(stderr, "%s\n", qPrintable(r.message));
        return 1;
    }
    QFile::remove(QString::fromStdString(out));
    return QFile::rename(r.pdf_out, QString::fromStdString(out)) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--manual")
            return runManual(argv[2], argv[3]);
        if (mode == "--raw")
            return runRawCopy(argv[2], argv[3]);
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string in = (dir.path() + "/a6_2000.pdf").toStdString();
    generateApart(in, 2000, 12, true);
    std::vector<Result> raws, manuals;
    for (int i = 0; i < 5; ++i) {
        raws.push_back(spawn(self.c_str(), "--raw", in, (dir.path() + "/raw.pdf").toStdString()));
        manuals.push_back(spawn(self.c_str(), "--manual", in, (dir.path() + "/manual.pdf").toStdString()));
    }
    const Result raw = median(raws), manual = median(manuals);
    std::printf("%-40s %8s %10s %14s\n", "median of 5 runs", "time s", "peak MB", "output bytes");
    std::printf("%-40s %8.2f %10.1f %14lld\n", "raw QPDF copy, 2000 pages", raw.seconds,
                raw.peakKb / 1024.0, (long long)raw.bytes);
    std::printf("%-40s %8.2f %10.1f %14lld   x%.2f time, x%.2f memory\n",
                "manual, 500 sheets x 8 placements", manual.seconds, manual.peakKb / 1024.0,
                (long long)manual.bytes, manual.seconds / raw.seconds,
                double(manual.peakKb) / double(raw.peakKb));
    return 0;
}
