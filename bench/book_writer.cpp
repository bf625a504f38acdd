// Benchmark: a generated book of A6 pages (2,000 by default) imposed in
// sections of 16 with cut marks, creep and a spine bleed, as horizontal and as
// vertical spreads, beside a plain QPDF copy of the same pages. Each run is a
// child process so its time and peak memory are its own; median of 3 runs.
//
// Usage: bench_book_writer [pages, default 2000]
//        bench_book_writer --hor|--ver|--raw <input> <output>
#include "BenchKit.h"
#include "app/Module1.h"
#include "impose/book/BookWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace benchkit;

int runBook(const std::string& in, const std::string& out, bool vertical)
{
    Module1::pref_unit = "mm";
    Module1::default_font = "Helvetica";
    CentrePinOptions o;
    o.pdf_in = QString::fromStdString(in);
    o.hor = !vertical;
    o.sec_pages = "16";
    o.min_pages = "4";
    o.cut_marks = true;
    o.cut_color = "0 0 0 1";
    o.bleed = "3";
    o.centre_bleed = true;
    o.thick = "0.1";
    o.desc = "[filename]";
    o.add_blanks = true;
    PdfEngine pdf;
    const book::BookRun r = vertical ? book::write_pdf_ver(o, pdf) : book::write_pdf_hor(o, pdf);
    pdf.CloseImportFile();
    if (!r.ok)
        return 1;
    QFile::remove(QString::fromStdString(out));
    return QFile::rename(r.pdf_out, QString::fromStdString(out)) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--hor" || mode == "--ver")
            return runBook(argv[2], argv[3], mode == "--ver");
        if (mode == "--raw")
            return runRawCopy(argv[2], argv[3]);
    }
    QCoreApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(16, std::atoi(argv[1])) : 2000;
    QTemporaryDir dir;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string in = (dir.path() + "/book.pdf").toStdString();
    generate(in, pages, 12);
    std::vector<Result> raws, hors, vers;
    for (int i = 0; i < 3; ++i) {
        raws.push_back(spawn(self.c_str(), "--raw", in, (dir.path() + "/raw.pdf").toStdString()));
        hors.push_back(spawn(self.c_str(), "--hor", in, (dir.path() + "/hor.pdf").toStdString()));
        vers.push_back(spawn(self.c_str(), "--ver", in, (dir.path() + "/ver.pdf").toStdString()));
    }
    const Result raw = median(raws);
    std::printf("%d pages, sections of 16 (median of 3)   time s   peak MB   output bytes\n", pages);
    auto line = [&](const char* what, const Result& r) {
        std::printf("  %-34s %8.2f %9.1f %14lld   x%.2f time, x%.2f memory\n", what, r.seconds,
                    r.peakKb / 1024.0, (long long)r.bytes, r.seconds / raw.seconds,
                    double(r.peakKb) / double(raw.peakKb));
    };
    line("raw QPDF copy", raw);
    line("horizontal book", median(hors));
    line("vertical book", median(vers));
    return 0;
}
