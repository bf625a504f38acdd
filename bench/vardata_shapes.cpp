// Benchmark: variable-data cards with shape, line and tick rows, drawn
// through the run's standard writer table, beside a PyMuPDF script drawing
// the same cards (vardata_shapes_peer.py, system python3 with python3-fitz).
// Every card is an A6 page of its own.
//
// Variants:
//   plain     a rounded rectangle, fill and outline
//   gradient  the same box filled with a three-stop linear gradient
//   lines     a dashed line as long as a record field's text plus 20 mm,
//             an "X" tick and a tick painted with a radial gradient
//
// Usage: bench_vardata_shapes [cards, default 10000] [peer script]
//        bench_vardata_shapes --cards <variant>:<cards> <output>
#include "BenchKit.h"
#include "marks/shared/GradientStyle.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/functions/SeededRandom.h"
#include "vardata/run/ElementWriters.h"
#include "vardata/run/RunSubstitution.h"
#include "vardata/run/SpotColours.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

namespace {

using namespace benchkit;
using namespace vardata;

QString gradientSpec(bool linear, const char* angRad, const QList<gradient::Stop>& stops)
{
    gradient::StyleValues v;
    v.linear = linear;
    v.radial = !linear;
    v.angMenuRow = 0;
    v.angRad = QString::fromLatin1(angRad);
    v.stops = stops;
    v.strokeCol = QStringLiteral("0 0 0 1");
    v.strokeWidth = QStringLiteral("0.5");
    v.fillOpacity = QStringLiteral("100");
    v.strokeOpacity = QStringLiteral("100");
    v.overPrint = false;
    return gradient::get_gradient(v);
}

QList<QStringList> rowsOf(const std::string& variant)
{
    // Type, X, Y, Align, Angle, two parameters, Text, Font, Size, Colour, If.
    const QList<gradient::Stop> three{{"0 0 1 0", "0.00"}, {"0 1 0 0", "0.50"}, {"1 0 0 0", "1"}};
    if (variant == "plain")
        return {{"Rectangle", "10", "10", "LB", "0", "50", "30", "", "", "12,3",
                 "0 0 1 0,0 0 0 1,0.5,100,100,0", ""}};
    if (variant == "gradient")
        return {{"Rectangle", "10", "10", "LB", "0", "50", "30", "", "", "12,3",
                 gradientSpec(true, "0", three), ""}};
    return {{"Line", "10", "20", "LB", "0", "20", "3 2", "[name]", "Helvetica*Normal", "12",
             "None,0 0 0 1,0.5,100,100,0", ""},
            {"Tick", "70", "20", "LB", "0", "8", "8", "X", "", "", "None,1 0 0 0,1,100,100,0", ""},
            {"Tick", "70", "40", "LB", "0", "15", "15", "R", "", "12,2",
             gradientSpec(false, "1.02", {{"0 0 0 0", "0.00"}, {"1 0 0 0", "1"}}), ""}};
}

int runCards(const std::string& variant, int cards, const std::string& out)
{
    RunSettingsValues v;
    v.m_var_start = QStringLiteral("[");
    v.m_var_end = QStringLiteral("]");
    v.pref_unit = QStringLiteral("mm");
    v.head = QStringList{QStringLiteral("name"), QStringLiteral("no")};
    for (int i = 1; i <= cards; ++i)
        v.filedata
            << QStringLiteral("Customer %1\t%2").arg(QString::number(i * 7919 % 100000), QString::number(i));
    const RunSettings settings(std::move(v));
    run::RunState state;
    SeededRandom random(1);
    run::RunSubstitution substitution(settings, state, random);
    run::ErrorLog log;
    run::SpotColours spots;
    run::PdfFunctionCache cache;
    const run::ElementWriters table = run::ElementWriters::standard();
    const QList<QStringList> rows = rowsOf(variant);
    PdfEngine e;
    e.CreateNewPDF(QString::fromStdString(out));
    for (int card = 1; card <= cards; ++card) {
        state.cv = card;
        state.var_data = settings->filedata[card - 1];
        e.Append();
        e.SetPageWidth(A6W);
        e.SetPageHeight(A6H);
        e.SetColorSpace(1);
        state.pw = A6W;
        state.ph = A6H;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            QStringList row = rows[r];
            state.cr = r;
            run::WriterContext ctx(settings, state, e, row, log, spots, substitution, cache);
            table.dispatch(ctx);
        }
        e.EndPage();
    }
    const bool ok = e.CloseFile() && log.count() == 0;
    for (const QString& l : log.lines())
        std::fprintf(stderr, "%s\n", qPrintable(l));
    return ok ? 0 : 1;
}

bool qpdfCheck(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), file});
    p.waitForFinished(-1);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--cards") {
        const std::string job = argv[2]; // variant:cards
        const size_t colon = job.find(':');
        return runCards(job.substr(0, colon), std::atoi(job.c_str() + colon + 1), argv[3]);
    }
    QCoreApplication app(argc, argv);
    const int cards = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;
    const QString here =
        QFileInfo(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(__FILE__)))
            .absolutePath();
    const std::string peer = argc > 2 ? argv[2] : (here + "/vardata_shapes_peer.py").toStdString();
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    QTemporaryDir dir;
    const int runs = 3;
    const std::string tenth = std::to_string(cards / 10);
    std::map<std::string, Result> ours, theirs, small, oursCpu;
    std::map<std::string, std::vector<Result>> a, b, c;
    // Rounds of every variant in turn, so a change of load touches all alike.
    for (int i = 0; i < runs; ++i)
        for (const char* variant : {"plain", "gradient", "lines"}) {
            const std::string out = (dir.path() + "/" + variant + ".pdf").toStdString();
            const std::string peerOut = (dir.path() + "/" + variant + "_peer.pdf").toStdString();
            const std::string smallOut = (dir.path() + "/" + variant + "_small.pdf").toStdString();
            const std::string job = std::string(variant) + ":" + std::to_string(cards);
            const std::string smallJob = std::string(variant) + ":" + tenth;
            a[variant].push_back(spawn(self.c_str(), "--cards", job, out));
            b[variant].push_back(spawn("/usr/bin/python3", peer.c_str(), job, peerOut));
            c[variant].push_back(spawn(self.c_str(), "--cards", smallJob, smallOut));
        }
    for (const char* variant : {"plain", "gradient", "lines"}) {
        ours[variant] = median(a[variant]);
        oursCpu[variant] = medianCpu(a[variant]);
        theirs[variant] = median(b[variant]);
        small[variant] = median(c[variant]);
    }
    std::printf("%d cards, A6, median of %d paired runs\n", cards, runs);
    std::printf("%-10s %9s %9s %7s %9s %9s %12s %9s %6s\n", "variant", "ours s", "peer s", "ratio", "peak MB",
                "peer MB", "bytes/card", "mem x", "check");
    for (const char* variant : {"plain", "gradient", "lines"}) {
        const Result& o = ours[variant];
        const Result& p = theirs[variant];
        const Result& s = small[variant];
        const bool checked = qpdfCheck(dir.path() + "/" + variant + ".pdf");
        std::printf("%-10s %9.2f %9.2f %7.2f %9.1f %9.1f %12.0f %9.2f %6s\n", variant, o.seconds, p.seconds,
                    o.seconds / p.seconds, o.peakKb / 1024.0, p.peakKb / 1024.0,
                    double(o.bytes - s.bytes) / (cards - cards / 10), double(o.peakKb) / double(s.peakKb),
                    checked ? "ok" : "FAIL");
    }
    std::printf("per card against the plain rounded rectangle, by processor time: gradient x%.2f, lines x%.2f "
                "(%.3f, %.3f, %.3f ms)\n",
                oursCpu["gradient"].cpu / oursCpu["plain"].cpu, oursCpu["lines"].cpu / oursCpu["plain"].cpu,
                oursCpu["plain"].cpu * 1000 / cards, oursCpu["gradient"].cpu * 1000 / cards,
                oursCpu["lines"].cpu * 1000 / cards);
    std::printf("(bytes/card: output growth from %s to %d cards; mem x: peak memory at %d cards over %s)\n",
                tenth.c_str(), cards, cards, tenth.c_str());
    return 0;
}
