// Benchmark: a box with a radial gradient and three repeats drawn on every
// page of a generated A6 PDF of 2,000 pages, beside a plain QPDF copy of the
// same pages; then the shadings and graphics states of the output counted.
//
// Usage: bench_shapes [pages, default 2000]
//        bench_shapes --shapes|--copy|--raw <input> <output>
//        bench_shapes --generate <output> (the input alone)
#include "BenchKit.h"
#include "marks/shapes/ShapesWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <set>

namespace {

using namespace benchkit;

int runShapes(const std::string& in, const std::string& out, bool drawn)
{
    PdfEngine e;
    shapes::ShapesOptions o;
    o.lbc = 1;
    o.ali = "LB";
    o.p_x1 = "5";
    o.p_y1 = "5";
    o.p_x2 = "20";
    o.p_y2 = "15";
    o.r_n = "3";
    o.r_x = "24";
    o.r_y = "0";
    o.fill_col = "Gradient";
    o.stroke_col = "0 0 0 1";
    o.ang_rad = "1.02";
    o.gradient = "linear@0%radial@1%ang_menu@0%ang_rad@1.02%gradient_box@0 0 0 0*0.00$1 0 0 0*0.50$"
                 "0 1 0 0*1%text_col@Gradient%stroke_col@0 0 0 1%stroke_width@0.5%"
                 "fill_opacity@80%stroke_opacity@100";
    if (!drawn)
        o.pages = "0"; // the writer's page copy alone
    const shapes::Outcome r = shapes::writeDocument(e, QString::fromStdString(in), o);
    e.CloseImportFile();
    if (!r.ok)
        return 1;
    QFile::remove(QString::fromStdString(out));
    return QFile::rename(r.out, QString::fromStdString(out)) ? 0 : 1;
}

// Distinct shading and graphics-state objects used by the pages.
void countShared(const std::string& file)
{
    QPDF pdf;
    pdf.processFile(file.c_str());
    std::set<QPDFObjGen> shadings, states;
    size_t uses = 0;
    std::function<void(QPDFObjectHandle)> walk = [&](QPDFObjectHandle res) {
        if (!res.isDictionary())
            return;
        for (auto [key, set] : {std::pair{"/Shading", &shadings}, std::pair{"/ExtGState", &states}}) {
            auto d = res.getKey(key);
            if (d.isDictionary())
                for (auto& k : d.getKeys()) {
                    ++uses;
                    set->insert(d.getKey(k).getObjGen());
                }
        }
        auto x = res.getKey("/XObject");
        if (x.isDictionary())
            for (auto& k : x.getKeys()) {
                auto s = x.getKey(k);
                if (s.isStream() && s.getDict().getKey("/Subtype").isNameAndEquals("/Form"))
                    walk(s.getDict().getKey("/Resources"));
            }
    };
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages())
        walk(page.getObjectHandle().getKey("/Resources"));
    std::printf("output: %zu resource entries, %zu distinct shadings, %zu distinct graphics states\n",
                uses, shadings.size(), states.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--shapes" || mode == "--copy")
            return runShapes(argv[2], argv[3], mode == "--shapes");
        if (mode == "--raw")
            return runRawCopy(argv[2], argv[3]);
    }
    if (argc == 3 && std::string(argv[1]) == "--generate") {
        generate(argv[2], 2000, 12);
        return 0;
    }
    QCoreApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    QTemporaryDir dir;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string in = (dir.path() + "/a6.pdf").toStdString();
    generateApart(in, pages, 12);
    const int runs = 3;
    std::vector<Result> raws, shaped, copied;
    const std::string out = (dir.path() + "/shapes.pdf").toStdString();
    for (int i = 0; i < runs; ++i) {
        raws.push_back(spawn(self.c_str(), "--raw", in, (dir.path() + "/raw.pdf").toStdString()));
        shaped.push_back(spawn(self.c_str(), "--shapes", in, out));
        copied.push_back(spawn(self.c_str(), "--copy", in, (dir.path() + "/copy.pdf").toStdString()));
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
    line("writer's page copy, no shape", median(copied));
    line("radial box x4 on every page", median(shaped));
    countShared(out);
    return 0;
}
