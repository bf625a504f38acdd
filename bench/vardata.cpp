// The variable-data run beside a PyMuPDF script doing the same merge
// (vardata_peer.py): 10,000 records from a generated CSV onto BenchKit's A6
// template, three text fields and a Code 128 on every card. Medians of three
// child runs; time ratio against the peer, peak memory at 10,000 records
// against 1,000, and qpdf --check on the output. Element rows whose writers
// are not part of the program yet are listed as left out (they are logged,
// not drawn), and the peer then also runs without them for a like ratio.
//
//   bench_vardata                                  runs the comparison
//   bench_vardata run <template> <data> <out>      one run (internal)
//   bench_vardata peer|peer_template <template> <data> <out>
#include "BenchKit.h"
#include "platform/barcode/BarcodeGenerator.h"
#include "platform/ui/JobStatus.h"
#include "vardata/data/CsvLine.h"
#include "vardata/run/RunJob.h"
#include "vardata/run/RunStatus.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

const std::string kDir = "/tmp/tv_bench_vardata";

std::string peerScript() { return std::string(TV_BENCH_DIR) + "/vardata_peer.py"; }

// Code 128 of a card's code as "x width" pairs in points (0.75 pt a module
// width unit of the encoder's vector).
std::string bars(const QString& code)
{
    BarcodeGenerator g;
    g.Symbology = 20;
    g.Encode(code);
    std::string out;
    for (const ZintVectorRect& r : g.Vector.Rectangles)
        out += std::to_string(r.X * 0.75) + " " + std::to_string(r.Width * 0.75) + " ";
    return out;
}

// The records for the run, and the same with the peer's "bars" column.
void generateData(const std::string& path, const std::string& peerPath, int records)
{
    std::ofstream f(path, std::ios::binary), p(peerPath, std::ios::binary);
    f << "name,street,city,code\n";
    p << "name,street,city,code,bars\n";
    for (int i = 1; i <= records; ++i) {
        const QString code = QStringLiteral("TV%1").arg(i * 7919 % 1000000, 6, 10, QLatin1Char('0'));
        const std::string fields = "\"Card holder " + std::to_string(i) + "\"," + std::to_string((i * 37) % 900 + 1)
            + " Press Street,\"Lot " + std::to_string(i % 97) + ", Print Town\"," + code.toStdString();
        f << fields << "\n";
        p << fields << "," << bars(code) << "\n";
    }
}

QStringList row(const char* type, const char* x, const char* y, const char* text, const char* size)
{
    QStringList r(12);
    r[0] = type;
    r[1] = x;
    r[2] = y;
    r[7] = text;
    r[8] = "Helvetica";
    r[9] = size;
    r[10] = "0 0 0 1";
    return r;
}

int runProject(const std::string& tpl, const std::string& data, const std::string& out)
{
    using namespace vardata;
    RunSettingsValues v;
    v.pref_unit = "mm";
    v.m_var_start = "[";
    v.m_var_end = "]";
    v.m_num_start = v.m_skip = v.m_multiples = "1";
    v.m_pg_no = "1";
    v.m_use_as_template = v.m_place_template = true;
    v.m_start = "TL";
    v.m_colrow = "Row Wise";
    v.m_cols = v.m_rows = "1";
    v.m_reg_mark = "None";
    v.m_rm_stroke = 1;
    v.template_path = QString::fromStdString(tpl);
    v.data_file = QString::fromStdString(data);
    QFile f(v.data_file);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    QTextStream in(&f);
    for (const QString& h : csv_to_tsv(in.readLine(), QLatin1Char('"')).split(QLatin1Char('\t')))
        v.head << h.trimmed();
    while (!in.atEnd())
        v.filedata << csv_to_tsv(in.readLine(), QLatin1Char('"'));
    v.m_pg_qty = QString::number(v.filedata.size());
    SnapshotTables t;
    t.elementRows = {row("Text", "10", "-20", "[name]", "14"), row("Text", "10", "-27", "[street]", "10"),
                     row("Text", "10", "-32", "[city]", "10"), row("Code 128", "10", "30", "[code]", "12")};
    run::RunInput input;
    input.settings = load_memory(std::move(v), t);
    ui::JobStatus status;
    status.begin();
    run::runVariableData(input, status);
    const run::RunStatus r = run::readRunStatus(status);
    if (r.job_status != QLatin1String("END")) {
        std::fprintf(stderr, "run: %s\n", r.m_message.toStdString().c_str());
        return 1;
    }
    // The output is named after the template and the data file.
    std::filesystem::rename(r.pdf_out.toStdString(), out);
    return 0;
}

int runOne(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    const std::string mode = argv[1];
    if (mode == "run")
        return runProject(argv[2], argv[3], argv[4]);
    if (mode == "peer" || mode == "peer_template") {
        const std::string script = peerScript();
        const char* which = mode == "peer" ? "full" : "template";
        execl("/usr/bin/python3", "python3", script.c_str(), argv[2], argv[3], argv[4], which,
              static_cast<char*>(nullptr));
        return 127;
    }
    return 2;
}

// The element types the run logged as not available yet.
std::set<std::string> leftOut(const std::string& log)
{
    std::set<std::string> types;
    std::ifstream f(log);
    static const QRegularExpression line(QStringLiteral("^Card \\d+ Line \\d+ : (.*) rows are not available yet$"));
    for (std::string l; std::getline(f, l);) {
        const auto m = line.match(QString::fromStdString(l));
        if (m.hasMatch())
            types.insert(m.captured(1).toStdString());
    }
    return types;
}

benchkit::Result measure(const char* self, const char* mode, const std::string& tpl, const std::string& data,
                         const std::string& out)
{
    std::vector<benchkit::Result> runs;
    for (int i = 0; i < 3; ++i) {
        std::filesystem::remove(out);
        const pid_t pid = fork();
        QElapsedTimer timer;
        timer.start();
        if (pid == 0) {
            execl(self, self, mode, tpl.c_str(), data.c_str(), out.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage ru{};
        wait4(pid, &status, 0, &ru);
        benchkit::Result r;
        r.seconds = timer.nsecsElapsed() / 1e9;
        r.peakKb = ru.ru_maxrss;
        r.bytes = QFileInfo(QString::fromStdString(out)).size();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::fprintf(stderr, "%s run failed\n", mode);
        runs.push_back(r);
    }
    return benchkit::median(runs);
}

bool qpdfCheck(const std::string& file)
{
    const std::string command = "qpdf --check '" + file + "' > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        return runOne(argc, argv);
    std::filesystem::remove_all(kDir);
    std::filesystem::create_directories(kDir);
    const std::string tpl = kDir + "/card.pdf";
    benchkit::generateApart(tpl, 1, 12);

    long peak[2] = {0, 0};
    bool sound = true;
    std::set<std::string> omitted;
    const int sizes[] = {1000, 10000};
    for (int s = 0; s < 2; ++s) {
        const std::string data = kDir + "/records_" + std::to_string(sizes[s]) + ".csv";
        const std::string peerData = kDir + "/peer_records_" + std::to_string(sizes[s]) + ".csv";
        generateData(data, peerData, sizes[s]);
        const std::string ours = kDir + "/ours.pdf", theirs = kDir + "/peer.pdf", like = kDir + "/peer_like.pdf";
        const benchkit::Result o = measure(argv[0], "run", tpl, data, ours);
        const benchkit::Result p = measure(argv[0], "peer", tpl, peerData, theirs);
        omitted = leftOut(kDir + "/error.txt");
        const bool checked = qpdfCheck(ours);
        sound = sound && checked;
        peak[s] = o.peakKb;
        std::printf("%6d records: run %.3f s %ld KB %lld bytes | peer %.3f s %ld KB | time ratio %.2f | "
                    "qpdf --check %s\n",
                    sizes[s], o.seconds, o.peakKb, static_cast<long long>(o.bytes), p.seconds, p.peakKb,
                    o.seconds / p.seconds, checked ? "clean" : "FAILED");
        if (!omitted.empty()) {
            const benchkit::Result l = measure(argv[0], "peer_template", tpl, peerData, like);
            std::printf("%6d records: peer with the same rows left out %.3f s %ld KB | time ratio %.2f\n",
                        sizes[s], l.seconds, l.peakKb, o.seconds / l.seconds);
        }
    }
    std::printf("peak memory 10,000 / 1,000 records: %.2f\n", double(peak[1]) / double(peak[0]));
    std::string rows;
    for (const std::string& t : omitted)
        rows += (rows.empty() ? "" : ", ") + t;
    std::printf("rows left out (writers not part of the program yet): %s\n", rows.empty() ? "none" : rows.c_str());
    std::filesystem::remove_all(kDir);
    return sound ? 0 : 1;
}
