// Benchmark: every page of a generated A6 PDF of 2,000 pages numbered by the
// text-stamping writer, in solid black and with a radial gradient, beside a
// plain QPDF copy of the same pages; then the fonts of the output counted.
//
// Usage: bench_add_text [pages, default 2000]
//        bench_add_text --solid|--radial|--copy|--raw <input> <output>
#include "BenchKit.h"
#include "marks/add_text/AddTextWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <set>

namespace {

using namespace benchkit;

int runStamp(const std::string& in, const std::string& out, bool radial, bool stamped = true)
{
    PdfEngine e;
    add_text::AddTextOptions o;
    o.font_name = "Helvetica";
    o.text_size = "24";
    o.p_y = "10";
    o.text_align = "Centre";
    if (!stamped)
        o.pg_no = "0"; // the writer's page copy alone
    if (radial) {
        o.radial = true;
        o.stops = {{"0 1 1 0", "0"}, {"1 0 0 0", "0.5"}, {"0 0 0 1", "1"}};
    }
    const add_text::Outcome r = add_text::writeDocument(e, QString::fromStdString(in), o);
    e.CloseImportFile();
    if (!r.ok)
        return 1;
    QFile::remove(QString::fromStdString(out));
    return QFile::rename(r.out, QString::fromStdString(out)) ? 0 : 1;
}

// Distinct font objects used by the pages.
void countFonts(const std::string& file)
{
    QPDF pdf;
    pdf.processFile(file.c_str());
    std::set<QPDFObjGen> fonts;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        auto f = page.getObjectHandle().getKey("/Resources").getKey("/Font");
        if (f.isDictionary())
            for (auto& k : f.getKeys())
                fonts.insert(f.getKey(k).getObjGen());
    }
    std::printf("%s: %zu distinct font objects\n", file.c_str(), fonts.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--solid" || mode == "--radial")
            return runStamp(argv[2], argv[3], mode == "--radial");
        if (mode == "--copy")
            return runStamp(argv[2], argv[3], false, false);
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
    std::vector<Result> raws, copies, solids, radials;
    const std::string solid = (dir.path() + "/solid.pdf").toStdString();
    const std::string radial = (dir.path() + "/radial.pdf").toStdString();
    for (int i = 0; i < runs; ++i) {
        raws.push_back(spawn(self.c_str(), "--raw", in, (dir.path() + "/raw.pdf").toStdString()));
        copies.push_back(spawn(self.c_str(), "--copy", in, (dir.path() + "/copy.pdf").toStdString()));
        solids.push_back(spawn(self.c_str(), "--solid", in, solid));
        radials.push_back(spawn(self.c_str(), "--radial", in, radial));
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
    line("writer's page copy, no text", median(copies));
    line("page numbers, solid black", median(solids));
    line("page numbers, radial gradient", median(radials));
    countFonts(solid);
    countFonts(radial);
    return 0;
}
