// Benchmark: a 2,000-page A6 PDF, every page imported once and placed 9 times
// on its own SRA3 sheet, against a plain QPDF copy of all pages written with
// the same settings. Each run is a child process so its peak memory is its own.
//
// Usage: bench_engine_nup [pages] [text lines per page, default 12]
//        bench_engine_nup --generate|--engine|--raw <pages|input> <output>
#include "platform/pdf/PdfEngine.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <string>

namespace {

const double A6W = 297.64, A6H = 419.53;     // 105 x 148 mm
const double SRA3W = 907.09, SRA3H = 1275.59; // 320 x 450 mm

// Pages carry `lines` lines of text that differ from page to page, a box and a stroke.
void generate(const std::string& path, int pages, int lines)
{
    static const char* words[] = {"offset", "proof", "bleed", "sheet", "ink", "plate", "fold",
                                  "trim", "grain", "coated", "matt", "gloss", "spot", "press",
                                  "quire", "signature", "gutter", "margin", "register", "varnish"};
    QPDF pdf;
    pdf.emptyPDF();
    auto font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    auto res = QPDFObjectHandle::parse("<< /Font << >> >>");
    res.getKey("/Font").replaceKey("/F1", font);
    res = pdf.makeIndirectObject(res);
    for (int i = 1; i <= pages; ++i) {
        std::string c = "q 0 0 0 1 k BT /F1 36 Tf 40 300 Td (Page " + std::to_string(i) + ") Tj ET\n";
        if (lines > 0) {
            c += "BT /F1 9 Tf 11 TL 20 280 Td\n";
            for (int l = 0; l < lines; ++l) {
                c += "(";
                for (int w = 0; w < 7; ++w)
                    c += std::string(words[(i * 7 + l * 13 + w * 3 + i / (w + 1)) % 20]) + " ";
                c += std::to_string(i * 100 + l) + ") '\n";
            }
            c += "ET\n";
        }
        // A shape that differs per page.
        const double a = (i * 37) % 200, b = (i * 53) % 250;
        c += "0.2 0.6 0 0 k " + std::to_string(30 + a / 2) + " " + std::to_string(40 + b / 2)
             + " 80 60 re f\n";
        c += "0 0 0 1 K 2 w 20 20 m " + std::to_string(100 + a) + " " + std::to_string(200 + b)
             + " l S Q\n";
        auto page = QPDFObjectHandle::newDictionary();
        page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
        page.replaceKey("/MediaBox", QPDFObjectHandle::parse("[0 0 297.64 419.53]"));
        page.replaceKey("/Resources", res);
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, c));
        pdf.addPage(pdf.makeIndirectObject(page), false);
    }
    QPDFWriter w(pdf, path.c_str());
    w.setCompressStreams(true);
    w.setObjectStreamMode(qpdf_o_generate);
    w.write();
}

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

int runRawCopy(const std::string& in, const std::string& out)
{
    QPDF src;
    src.processFile(in.c_str());
    QPDF dst;
    dst.emptyPDF();
    QPDFPageDocumentHelper to(dst);
    for (auto& page : QPDFPageDocumentHelper(src).getAllPages())
        to.addPage(page, false);
    QPDFWriter w(dst, out.c_str());
    w.setCompressStreams(true);
    w.setObjectStreamMode(qpdf_o_generate);
    w.setMinimumPDFVersion("1.6");
    w.write();
    return 0;
}

struct Result
{
    double seconds = 0;
    long peakKb = 0;
    qint64 bytes = 0;
};

Result spawn(const char* self, const char* mode, const std::string& in, const std::string& out)
{
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(self, self, mode, in.c_str(), out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    Result r;
    r.seconds = timer.nsecsElapsed() / 1e9;
    r.peakKb = ru.ru_maxrss;
    r.bytes = QFileInfo(QString::fromStdString(out)).size();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "%s run failed\n", mode);
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--engine")
            return runEngine(argv[2], argv[3]);
        if (mode == "--raw")
            return runRawCopy(argv[2], argv[3]);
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
    const pid_t pid = fork();
    if (pid == 0) {
        generate(in, pages, lines);
        _exit(0);
    }
    waitpid(pid, nullptr, 0);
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
    auto median = [](std::vector<Result> v) {
        std::sort(v.begin(), v.end(), [](const Result& a, const Result& b) { return a.seconds < b.seconds; });
        return v[v.size() / 2];
    };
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
