// Benchmark: a book of A5 pages (2,000 by default) imposed in sections of 16
// with a 4-page odd section, cut marks, creep and a spine bleed. Reports the
// time and the peak memory of the run.
//
// Usage: bench_book_writer [pages]
#include "app/Module1.h"
#include "impose/book/BookWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <string>

namespace {

void generate(const std::string& path, int pages)
{
    QPDF pdf;
    pdf.emptyPDF();
    for (int i = 1; i <= pages; ++i) {
        const std::string content = "0 0 1 rg 20 20 380 555 re f BT /F1 24 Tf 60 300 Td (Page "
            + std::to_string(i) + ") Tj ET";
        auto font = QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
        auto page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 420 595] >>");
        auto res = QPDFObjectHandle::newDictionary();
        auto fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey("/F1", font);
        res.replaceKey("/Font", fonts);
        page.replaceKey("/Resources", res);
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
        pdf.addPage(pdf.makeIndirectObject(page), false);
    }
    QPDFWriter w(pdf, path.c_str());
    w.write();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(4, std::atoi(argv[1])) : 2000;
    QTemporaryDir dir;
    const QString in = dir.filePath("book.pdf");
    generate(in.toStdString(), pages);

    Module1::pref_unit = "mm";
    Module1::default_font = "Helvetica";
    CentrePinOptions o;
    o.pdf_in = in;
    o.sec_pages = "16";
    o.min_pages = "4";
    o.cut_marks = true;
    o.cut_color = "0 0 0 1";
    o.bleed = "3";
    o.centre_bleed = true;
    o.thick = "0.1";
    o.desc = "[filename]";
    PdfEngine pdf;
    QElapsedTimer t;
    t.start();
    const book::BookRun r = book::write_pdf_hor(o, pdf);
    const qint64 ms = t.elapsed();
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("%d pages -> %s: %s, %lld ms, %.1f MB output, peak %.1f MB\n", pages,
                r.sec_details.toStdString().c_str(), r.ok ? "written" : "FAILED", (long long)ms,
                QFileInfo(r.pdf_out).size() / 1048576.0, ru.ru_maxrss / 1024.0);
    return r.ok ? 0 : 1;
}
