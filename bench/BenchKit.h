// Shared pieces of the benchmark programs: a generated A6 input, a plain QPDF
// copy of its pages as the yardstick, and child processes whose time and peak
// memory are measured on their own.
#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QString>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace benchkit {

inline const double A6W = 297.64, A6H = 419.53;     // 105 x 148 mm
inline const double SRA3W = 907.09, SRA3H = 1275.59; // 320 x 450 mm

// Pages carry `lines` lines of text that differ from page to page, a box and a stroke.
// A6 pages, portrait, or landscape with `landscape`; with `mixed`, pairs of
// pages (1-2, 3-4, ...) take turns among five sizes from a business card to A5.
inline void generate(const std::string& path, int pages, int lines, bool landscape = false,
                     bool mixed = false)
{
    static const char* sizes[] = {"[0 0 297.64 419.53]", "[0 0 419.53 595.28]", "[0 0 252 144]",
                                  "[0 0 283.46 595.28]", "[0 0 595.28 419.53]"};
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
        page.replaceKey("/MediaBox",
                        QPDFObjectHandle::parse(mixed       ? sizes[((i - 1) / 2) % 5]
                                                : landscape ? "[0 0 419.53 297.64]"
                                                            : "[0 0 297.64 419.53]"));
        page.replaceKey("/Resources", res);
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, c));
        pdf.addPage(pdf.makeIndirectObject(page), false);
    }
    QPDFWriter w(pdf, path.c_str());
    w.setCompressStreams(true);
    w.setObjectStreamMode(qpdf_o_generate);
    w.write();
}

// generate() in a child process, so the parent's peak memory stays its own.
inline void generateApart(const std::string& path, int pages, int lines, bool landscape = false, bool mixed = false)
{
    const pid_t pid = fork();
    if (pid == 0) {
        generate(path, pages, lines, landscape, mixed);
        _exit(0);
    }
    waitpid(pid, nullptr, 0);
}

inline int runRawCopy(const std::string& in, const std::string& out)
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
    double cpu = 0; // user + system seconds of the child
    long peakKb = 0;
    qint64 bytes = 0;
};

// A program of the machine (or another benchmark) run as a child: its time,
// peak memory and the size of `out`.
inline Result runCommand(const std::vector<std::string>& args, const std::string& out)
{
    std::vector<std::string> held = args;
    std::vector<char*> argv;
    for (std::string& s : held)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    Result r;
    r.seconds = timer.nsecsElapsed() / 1e9;
    r.cpu = double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec)
            + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
    r.peakKb = ru.ru_maxrss;
    r.bytes = QFileInfo(QString::fromStdString(out)).size();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "%s failed\n", argv[0]);
    return r;
}

// This benchmark's own program in `mode`, as a child.
inline Result spawn(const char* self, const char* mode, const std::string& in, const std::string& out)
{
    return runCommand({self, mode, in, out}, out);
}

inline Result median(std::vector<Result> v)
{
    std::sort(v.begin(), v.end(), [](const Result& a, const Result& b) { return a.seconds < b.seconds; });
    return v[v.size() / 2];
}

// The median run by processor time (for ratios on a busy machine).
inline Result medianCpu(std::vector<Result> v)
{
    std::sort(v.begin(), v.end(), [](const Result& a, const Result& b) { return a.cpu < b.cpu; });
    return v[v.size() / 2];
}

} // namespace benchkit
