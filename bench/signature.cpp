// Benchmark: a generated document of A6 pages (2,000 by default) imposed with
// the "16 Portrait" signature and every mark (cut marks round every cell,
// sheet reference, side registration marks, colour strip, side lay, page
// numbers, section marks with their Form texts, job and plate descriptions on
// a plate), beside a plain QPDF copy of the same pages. Each run is a child
// process so its time and peak memory are its own; median of 3 runs.
//
// Usage: bench_signature [pages, default 2000]
//        bench_signature --sig|--raw <input> <output>
#include "BenchKit.h"
#include "app/Module1.h"
#include "impose/signature/SignatureWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace benchkit;

int runSignature(const std::string& in, const std::string& out)
{
    Module1::pref_unit = "mm";
    Module1::default_font = "Helvetica";
    SignatureOptions o;
    o.pref_unit = "mm";
    o.pdf_in = QString::fromStdString(in);
    o.set_name = "Custom";
    o.sh_wd = "450";
    o.sh_ht = "320";
    o.plate_names = 1;
    o.pl_x = 1030;
    o.pl_y = 790;
    o.pl_o = 20;
    o.pl_g = 10;
    o.rows = "2";
    o.columns = "4";
    o.sec_pages = "16";
    o.custom = "4 13 16 1 5r180 12r180 9r180 8r180\n2 15 14 3 7r180 10r180 11r180 6r180";
    o.h_gap = o.v_gap = "0";
    o.add_blanks = true;
    o.cut_marks = o.inner = true;
    o.bleed = "3";
    o.bleed_length = "3";
    o.bleed_offset = "1";
    o.draw_sheet = o.r_mark = o.top_strip = o.side_lay = o.pageno = true;
    o.r_offset = "3";
    o.sec_width = "3,12,F";
    o.job_desc = "[filename] Plate : [pagefb] [section] [date]";
    o.job_desc_size = "6";
    o.plate_desc = "[filename] [pageof]";
    o.plate_desc_size = "36";
    PdfEngine pdf;
    const impose::SignatureResult r = impose::write_signature(o, pdf);
    pdf.CloseImportFile();
    if (!r.written)
        return 1;
    QFile::remove(QString::fromStdString(out));
    return QFile::rename(r.pdf_out, QString::fromStdString(out)) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--sig")
            return runSignature(argv[2], argv[3]);
        if (mode == "--raw")
            return runRawCopy(argv[2], argv[3]);
    }
    QCoreApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(16, std::atoi(argv[1])) : 2000;
    QTemporaryDir dir;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string in = (dir.path() + "/book.pdf").toStdString();
    generate(in, pages, 12);
    std::vector<Result> raws, sigs;
    for (int i = 0; i < 3; ++i) {
        raws.push_back(spawn(self.c_str(), "--raw", in, (dir.path() + "/raw.pdf").toStdString()));
        sigs.push_back(spawn(self.c_str(), "--sig", in, (dir.path() + "/sig.pdf").toStdString()));
    }
    const Result raw = median(raws);
    std::printf("%d pages, \"16 Portrait\", all marks (median of 3)   time s   peak MB   output bytes\n",
                pages);
    auto line = [&](const char* what, const Result& r) {
        std::printf("  %-34s %8.2f %9.1f %14lld   x%.2f time, x%.2f memory\n", what, r.seconds,
                    r.peakKb / 1024.0, (long long)r.bytes, r.seconds / raw.seconds,
                    double(r.peakKb) / double(raw.peakKb));
    };
    line("raw QPDF copy", raw);
    line("signature", median(sigs));
    return 0;
}
