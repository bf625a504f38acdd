// Single-copy imposition of a generated 2,000-page PDF, one page per sheet,
// beside a raw copy of the same pages with QPDF, with time and peak memory of
// each. Usage: bench_single_copy [pages] [folder]
#include "app/Module1.h"
#include "impose/single_copy/SingleCopyWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Peak resident memory since the last reset, in MiB (Linux).
double peakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A4 pages, each with its own text-free drawing and a shared image-free font-free resource set.
void makeInput(const std::string& path, int pages)
{
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper doc(pdf);
    for (int i = 1; i <= pages; ++i) {
        std::string content = "q 0.2 0.4 0.6 rg 36 36 523 770 re f Q\n";
        for (int k = 0; k < 20; ++k)
            content += "0 0 0 RG " + std::to_string(40 + k * 25) + " " + std::to_string(100 + i % 600) +
                       " m " + std::to_string(60 + k * 25) + " 700 l S\n";
        auto page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 595.28 841.89] /Resources << >> >>");
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
        doc.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
    }
    QPDFWriter w(pdf, path.c_str());
    w.setObjectStreamMode(qpdf_o_generate);
    w.write();
}

void rawCopy(const std::string& in, const std::string& out)
{
    QPDF src;
    src.processFile(in.c_str());
    QPDF dst;
    dst.emptyPDF();
    QPDFPageDocumentHelper to(dst);
    for (auto& page : QPDFPageDocumentHelper(src).getAllPages())
        to.addPage(page, false);
    QPDFWriter w(dst, out.c_str());
    w.write();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    QTemporaryDir tmp;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tmp.path();
    QDir().mkpath(folder);
    const QString input = folder + "/bench.pdf";

    QElapsedTimer t;
    t.start();
    makeInput(input.toStdString(), pages);
    std::printf("input: %d pages, %.1f MB, made in %.2f s\n", pages,
                QFile(input).size() / 1e6, t.elapsed() / 1000.0);

    resetPeak();
    t.restart();
    rawCopy(input.toStdString(), (folder + "/copy.pdf").toStdString());
    const double copySeconds = t.elapsed() / 1000.0, copyPeak = peakMiB();

    Module1::pref_unit = "pt";
    Module1::default_font = "Helvetica";
    SingleCopyOptions opt;
    opt.sh_wd = opt.prt_wd = "595.28";
    opt.sh_ht = opt.prt_ht = "841.89";
    opt.auto_rotate = false;
    opt.cut_marks = false;
    opt.duplex = false;
    opt.cut_stack = false;
    opt.repeat_text = "Repeat On";
    opt.job_color_picker_text = "None";
    PdfEngine engine;
    resetPeak();
    t.restart();
    const impose::SingleCopyResult r = impose::write_single_copy(opt, engine, input);
    engine.CloseImportFile();
    const double imposeSeconds = t.elapsed() / 1000.0, imposePeak = peakMiB();
    if (!r.imposed) {
        std::printf("imposing failed: %s\n", qPrintable(r.message));
        return 1;
    }
    std::printf("raw QPDF page copy : %7.2f s, peak %7.1f MiB\n", copySeconds, copyPeak);
    std::printf("single copy 1-up   : %7.2f s, peak %7.1f MiB, %d sheets, %.1f MB\n", imposeSeconds,
                imposePeak, r.sides, QFile(r.pdf_out).size() / 1e6);
    return 0;
}
