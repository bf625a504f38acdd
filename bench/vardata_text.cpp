// Benchmark: variable-data text rows on 10,000 A6 cards, drawn as the run
// draws a card (Append a page, the rows through the standard table, EndPage),
// beside a PyMuPDF peer (vardata_text_peer.py, system python3) that writes
// the same text with insert_text. One "Text" row "[name] [$number]" plain,
// with "Random" fill and with a three-stop gradient, and the text effects: a
// "Text Para" row of three lines with two codes and a "Text Circle" row;
// medians of three paired runs; peak memory at 10,000 cards against 1,000;
// the output's fonts.
//
// Usage: bench_vardata_text [cards, default 10000]
//        bench_vardata_text --<variant> <cards> <output>
#include "BenchKit.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/functions/SeededRandom.h"
#include "vardata/run/ElementWriters.h"
#include "vardata/run/RunSubstitution.h"
#include "vardata/run/SpotColours.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <set>

namespace {

using namespace benchkit;

const char* kGradient = "linear@1%radial@0%ang_menu@0%ang_rad@0%gradient_box@0 1 1 0*0$0 0 1 0*0.50$1 1 0 0*1%"
                        "text_col@Gradient%stroke_col@None%stroke_width@0%fill_opacity@100%"
                        "stroke_opacity@100%over_print@0,None,0,100,100,0";

// The element rows of each variant (12 cells each).
QList<QStringList> rowsOf(const std::string& variant)
{
    auto text = [](const QString& colour) {
        return QStringList{"Text", "10", "-20", "LT", "", "80", "", "[name] [$number]", "Helvetica", "12", colour, ""};
    };
    if (variant == "--random")
        return {text("Random,None,0,100,100,0")};
    if (variant == "--gradient")
        return {text(QString::fromLatin1(kGradient))};
    if (variant == "--para")
        return {{"Text Para", "10", "-10", "", "", "80", "", "Dear [name]|\\FS(14)your number is [$number]|"
                 "\\FT(,Bold,0)Thank you", "Helvetica", "10,L", "0 0 0 1,None,0,100,100,0", ""}};
    if (variant == "--circle")
        return {{"Text Circle", "", "", "C", "", "30", "C", "[name] [$number]", "Helvetica", "12",
                 "0 0 0 1,None,0,100,100,0", ""}};
    return {text("0 0 0 1,None,0,100,100,0")};
}

QString nameOf(int i)
{
    static const char* first[] = {"Anna", "Bruno", "Clara", "David", "Elena", "Felix", "Greta", "Hugo"};
    static const char* last[] = {"Berg", "Costa", "Dahl", "Engel", "Falk", "Gross", "Hahn", "Iversen", "Jung"};
    return QString::fromLatin1(first[i % 8]) + ' ' + QString::fromLatin1(last[(i / 8) % 9]);
}

int runCards(const std::string& variant, int cards, const std::string& out)
{
    vardata::RunSettingsValues v;
    v.m_var_start = "[";
    v.m_var_end = "]";
    v.pref_unit = "mm";
    v.head = QStringList{"name"};
    v.filedata = QStringList{"x"}; // records are loaded; each card's record is set below
    v.data_file = "names.txt";
    const vardata::RunSettings settings(v);
    vardata::run::RunState state;
    vardata::SeededRandom random(1);
    vardata::run::RunSubstitution substitution(settings, state, random);
    vardata::run::ErrorLog log;
    vardata::run::SpotColours spots;
    vardata::run::PdfFunctionCache cache;
    const vardata::run::ElementWriters table = vardata::run::ElementWriters::standard();
    const QList<QStringList> rows = rowsOf(variant);
    PdfEngine e;
    if (!e.CreateNewPDF(QString::fromStdString(out)))
        return 1;
    spots.beginDocument();
    state.pw = A6W;
    state.ph = A6H;
    for (int c = 1; c <= cards; ++c) {
        e.Append();
        e.SetPageWidth(A6W);
        e.SetPageHeight(A6H);
        e.SetColorSpace(1);
        spots.create_spot(e);
        state.cv = c;
        state.page_no = c;
        state.var_data = nameOf(c);
        state.vars.clear();
        for (qsizetype r = 0; r < rows.size(); ++r) {
            QStringList cells = rows[r];
            state.cr = r;
            vardata::run::WriterContext ctx(settings, state, e, cells, log, spots, substitution, cache);
            table.dispatch(ctx);
        }
        e.EndPage();
    }
    const bool ok = e.CloseFile();
    return ok && log.count() == 0 ? 0 : 1;
}

// One child process (argv[0] is the program): wall and processor time and
// peak memory. Processor time is what the ratios use: it does not grow when
// other work shares the machine.
using Run = benchkit::Result;

Run child(const std::vector<std::string>& args) { return benchkit::runCommand(args, std::string()); }

Run medianRun(std::vector<Run> v) { return benchkit::medianCpu(std::move(v)); }

// Distinct font objects used by the pages.
size_t fontCount(const std::string& file)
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
    return fonts.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && argv[1][0] == '-')
        return runCards(argv[1], std::atoi(argv[2]), argv[3]);
    QCoreApplication app(argc, argv);
    const int cards = argc > 1 ? std::max(10, std::atoi(argv[1])) : 10000;
    QTemporaryDir dir;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    // The script beside this source (__FILE__ may be relative to the build folder).
    const QString source = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral(__FILE__));
    const std::string script = (QFileInfo(source).absolutePath() + "/vardata_text_peer.py").toStdString();
    const std::vector<std::string> variants = {"--plain", "--random", "--gradient", "--para", "--circle"};
    std::map<std::string, std::vector<Run>> results, small;
    std::vector<Run> peers;
    auto out = [&](const std::string& name) { return (dir.path() + "/").toStdString() + name + ".pdf"; };
    const std::string n = std::to_string(cards), tenth = std::to_string(cards / 10);
    for (int i = 0; i < 3; ++i) {
        peers.push_back(child({"/usr/bin/python3", script, n, out("peer")}));
        for (const std::string& v : variants) {
            results[v].push_back(child({self, v, n, out(v.substr(2))}));
            small[v].push_back(child({self, v, tenth, out(v.substr(2) + "_small")}));
        }
    }
    const Run peer = medianRun(peers);
    const Run plain = medianRun(results["--plain"]);
    std::printf("%d A6 cards, one row each, median of 3 runs (ratios by processor time)\n", cards);
    std::printf("%-22s %8s %8s %9s %8s %8s %8s %11s\n", "", "wall s", "cpu s", "ms/card", "peak MB", "x peer",
                "x plain", "mem 10x/1x");
    std::printf("%-22s %8.2f %8.2f %9.3f %8.1f\n", "PyMuPDF insert_text", peer.seconds, peer.cpu,
                peer.cpu * 1000 / cards, peer.peakKb / 1024.0);
    for (const std::string& v : variants) {
        const Run r = medianRun(results[v]);
        const Run sm = medianRun(small[v]);
        std::printf("%-22s %8.2f %8.2f %9.3f %8.1f %8.2f %8.2f %11.2f\n", v.c_str() + 2, r.seconds, r.cpu,
                    r.cpu * 1000 / cards, r.peakKb / 1024.0, r.cpu / peer.cpu, r.cpu / plain.cpu,
                    double(r.peakKb) / double(sm.peakKb));
    }
    for (const std::string& v : variants)
        std::printf("%s: %zu font object(s)\n", v.c_str() + 2, fontCount(out(v.substr(2))));
    return 0;
}
