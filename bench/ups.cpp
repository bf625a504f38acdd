// Benchmark: the multiple-copies writer imposing a generated A6 PDF of
// distinct pages 9-up on SRA3 (3 x 3 portrait copies a sheet, cut marks round
// the grid; then also a job line naming the sheet, which makes every sheet's
// content its own), beside a plain QPDF copy of the same pages written with
// the same settings, at a tenth of the pages and at all of them (2,000 and
// 20,000 by default). Each run is a child process so its peak memory is its
// own; the peak at the larger count against the smaller one shows whether
// memory stays flat in the page count. "held" runs keep the whole output in
// memory until it is written, as the engine did before it wrote finished
// pages as it went.
//
// The qpdf program's own page copy (qpdf --empty --pages) runs beside them.
//
// Usage: bench_ups [pages, default 20000] [runs, default 3]
//        bench_ups --generate|--ups|--ups-job|--ups-job-held|--raw|--qpdf <pages|input> <output>
#include "BenchKit.h"
#include "app/Module1.h"
#include "impose/multiple_copies/UpsWriter.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/pdf/PdfEngine_p.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace benchkit;

int runUps(const std::string& in, const std::string& out, bool jobLine, bool held = false)
{
    Module1::pref_unit = "mm";
    Module1::default_font = "Helvetica";
    UpsOptions opt;
    opt.pref_unit = "mm";
    opt.sh_wd = opt.prt_wd = "320";
    opt.sh_ht = opt.prt_ht = "450";
    opt.auto_rotate = false;
    opt.duplex = false;
    opt.cut_marks = true;
    opt.bleed = "0";
    opt.bleed_length = "3";
    opt.bleed_offset = "2";
    opt.cut_mark_color = "0 0 0 1";
    opt.job_color_picker_text = "None";
    opt.job_desc = jobLine ? "[filename] [pageof]" : "";
    opt.job_desc_size = "8";
    opt.rows = opt.columns = "3";
    opt.xg = opt.yg = "0";
    PdfEngine e;
    e.internals().spoolFiles = !held;
    const impose::UpsResult r = impose::write_ups(opt, e, QString::fromStdString(in));
    e.CloseImportFile();
    if (!r.imposed || r.total != 9) {
        std::fprintf(stderr, "%s (%d copies)\n", qPrintable(r.message), r.total);
        return 1;
    }
    QFile::remove(QString::fromStdString(out));
    return QFile::rename(r.pdf_out, QString::fromStdString(out)) ? 0 : 1;
}

} // namespace

using namespace benchkit;

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--ups" || mode == "--ups-job" || mode == "--ups-job-held")
            return runUps(argv[2], argv[3], mode != "--ups", mode == "--ups-job-held");
        if (mode == "--raw")
            return runRawCopy(argv[2], argv[3]);
        if (mode == "--qpdf") { // the qpdf program itself, run directly
            execlp("qpdf", "qpdf", "--empty", "--pages", argv[2], "--", argv[3], static_cast<char*>(nullptr));
            return 127;
        }
        if (mode == "--generate") {
            generate(argv[3], std::max(1, std::atoi(argv[2])), 12);
            return 0;
        }
    }
    QCoreApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(10, std::atoi(argv[1])) : 20000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    QTemporaryDir dir;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    std::printf("%-34s %8s %10s %14s   against the raw copy\n", qPrintable(QString("median of %1 runs").arg(runs)), "time s", "peak MB",
                "output bytes");
    long upsPeak[2] = {0, 0}, jobPeak[2] = {0, 0}, heldPeak[2] = {0, 0}, rawPeak[2] = {0, 0};
    int k = 0;
    for (int n : {pages / 10, pages}) {
        const std::string in = (dir.path() + "/a6_" + QString::number(n) + ".pdf").toStdString();
        generateApart(in, n, 12);
        std::vector<Result> raws, clis, upss, jobs, helds;
        for (int i = 0; i < runs; ++i) {
            raws.push_back(spawn(self.c_str(), "--raw", in, (dir.path() + "/raw.pdf").toStdString()));
            clis.push_back(spawn(self.c_str(), "--qpdf", in, (dir.path() + "/cli.pdf").toStdString()));
            upss.push_back(spawn(self.c_str(), "--ups", in, (dir.path() + "/ups.pdf").toStdString()));
            jobs.push_back(spawn(self.c_str(), "--ups-job", in, (dir.path() + "/job.pdf").toStdString()));
            helds.push_back(spawn(self.c_str(), "--ups-job-held", in, (dir.path() + "/held.pdf").toStdString()));
        }
        const Result raw = median(raws), cli = median(clis), ups = median(upss), job = median(jobs),
                     held = median(helds);
        auto line = [&](const char* what, const Result& r) {
            std::printf("%5d pages: %-22s %8.2f %10.1f %14lld   x%.2f time, x%.2f memory\n", n, what,
                        r.seconds, r.peakKb / 1024.0, (long long)r.bytes, r.seconds / raw.seconds,
                        double(r.peakKb) / double(raw.peakKb));
        };
        line("raw QPDF copy", raw);
        line("qpdf --empty --pages", cli);
        line("9-up, cut marks", ups);
        line("9-up, marks, job line", job);
        line("same, held in memory", held);
        std::printf("%5d pages: against qpdf --empty --pages: 9-up x%.2f time, with job line x%.2f time\n", n,
                    ups.seconds / cli.seconds, job.seconds / cli.seconds);
        rawPeak[k] = raw.peakKb;
        upsPeak[k] = ups.peakKb;
        jobPeak[k] = job.peakKb;
        heldPeak[k++] = held.peakKb;
    }
    std::printf("peak memory, %d pages against %d: 9-up x%.2f, with job line x%.2f, held in memory x%.2f, raw copy "
                "x%.2f\n",
                pages, pages / 10, double(upsPeak[1]) / double(upsPeak[0]), double(jobPeak[1]) / double(jobPeak[0]),
                double(heldPeak[1]) / double(heldPeak[0]), double(rawPeak[1]) / double(rawPeak[0]));
    return 0;
}
