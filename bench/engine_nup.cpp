// Benchmark: a 2,000-page A6 PDF, every page imported once and placed 9 times
// on its own SRA3 sheet, against a plain QPDF copy of all pages written with
// the same settings. Each run is a child process so its peak memory is its own.
//
// Usage: bench_engine_nup [pages] [text lines per page, default 12]
//        bench_engine_nup --generate|--engine|--raw <pages|input> <output>
//        bench_engine_nup --drawn|--drawn-held <sheets> <output>   (no import; /usr/bin/time it;
//                                                      held: the whole output in memory until written)
#include "BenchKit.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/pdf/PdfEngine_p.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <string>

namespace {

using namespace benchkit;

int runEngine(const std::string& in, const std::string& out)
{
    PdfEngine e;
    e.CreateNewPDF(QString::fromStdString(out));
    if (e.OpenImportFile(QString::fromStdString(in)) < 0)
        return 1;
    const int n = e.GetInPageCount();
    for (int p = 1; p <= n; ++p) {
        e.Append();
        e.SetPageWidth(SRA3W);
        e.SetPageHeight(SRA3H);
        const int t = e.ImportPage(p);
        for (int i = 0; i < 9; ++i)
            e.PlaceTemplateEx(t, 6 + (i % 3) * A6W, 8 + (i / 3) * A6H, A6W, A6H);
    }
    return e.CloseFile() ? 0 : 1;
}

// The same number of sheets drawn without an import: what the output side
// alone costs (a job line, a box and a picture per sheet).
int runDrawn(int sheets, const std::string& out, bool held)
{
    PdfEngine e;
    e.internals().spoolFiles = !held;
    e.CreateNewPDF(QString::fromStdString(out));
    for (int p = 1; p <= sheets; ++p) {
        e.Append();
        e.SetPageWidth(SRA3W);
        e.SetPageHeight(SRA3H);
        e.SetFont("Helvetica", 0, 9);
        e.WriteText(20, 20, QString("Sheet %1 of %2").arg(p).arg(sheets));
        e.Rectangle(30, 40, 100 + p % 50, 60, 4);
        QImage pic(16, 16, QImage::Format_RGB32);
        pic.fill(QColor::fromRgb(p % 256, (p / 256) % 256, 128));
        e.InsertPicture(pic, 200, 200, 50, 50);
    }
    return e.CloseFile() ? 0 : 1;
}

} // namespace

using namespace benchkit;

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--engine")
            return runEngine(argv[2], argv[3]);
        if (mode == "--raw")
            return runRawCopy(argv[2], argv[3]);
        if (mode == "--drawn" || mode == "--drawn-held") // sheets drawn, no import: <sheets> <output>
            return runDrawn(std::max(1, std::atoi(argv[2])), argv[3], mode == "--drawn-held");
        if (mode == "--generate") {
            generate(argv[3], std::max(1, std::atoi(argv[2])), 12);
            return 0;
        }
    }
    QCoreApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    const int lines = argc > 2 ? std::max(0, std::atoi(argv[2])) : 12;
    QTemporaryDir dir;
    const std::string in = (dir.path() + "/a6.pdf").toStdString();
    generateApart(in, pages, lines);
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    std::printf("input: %d A6 pages, %d text lines each, %lld bytes\n", pages, lines,
                (long long)QFileInfo(QString::fromStdString(in)).size());
    // Alternating runs; the median time of each counts.
    const int runs = 5;
    std::vector<Result> raws, engs;
    for (int i = 0; i < runs; ++i) {
        raws.push_back(spawn(self.c_str(), "--raw", in, (dir.path() + "/raw.pdf").toStdString()));
        engs.push_back(spawn(self.c_str(), "--engine", in, (dir.path() + "/nup.pdf").toStdString()));
    }
    const Result raw = median(raws), eng = median(engs);
    std::printf("median of %d runs each\n%-22s %10s %12s %14s\n", runs, "", "time s", "peak MB",
                "output bytes");
    std::printf("%-22s %10.2f %12.1f %14lld\n", "raw QPDF page copy", raw.seconds,
                raw.peakKb / 1024.0, (long long)raw.bytes);
    std::printf("%-22s %10.2f %12.1f %14lld\n", "engine 9-up on SRA3", eng.seconds,
                eng.peakKb / 1024.0, (long long)eng.bytes);
    std::printf("%-22s %10.2f %12.2f %14.2f\n", "ratio engine/raw", eng.seconds / raw.seconds,
                double(eng.peakKb) / double(raw.peakKb), double(eng.bytes) / double(raw.bytes));
    return 0;
}
