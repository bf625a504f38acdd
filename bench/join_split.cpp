// Benchmark: the join writer joining a generated A6 PDF of 2,000 pages two-up
// (side by side, "2"), and the page window splitting it into files of 10
// pages each (200 files), beside a plain QPDF copy of the same pages. Each run
// is a child process so its peak memory is its own.
//
// Usage: bench_join_split [pages, default 2000]
//        bench_join_split --join|--split|--raw <input> <output>
#include "BenchKit.h"
#include "app/Module1.h"
#include "pages/join/JoinWriter.h"
#include "pages/page_order/SplitFiles.h"
#include "platform/pdf/PdfEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace benchkit;

int runJoin(const std::string& in, const std::string& out)
{
    Module1::pdfo = std::make_shared<PdfEngine>();
    Module1::pref_unit = QStringLiteral("mm");
    page_join::JoinOptions opt;
    opt.jpages = QStringLiteral("2");
    const page_join::JoinResult r = page_join::write_join(opt, *Module1::pdfo, QString::fromStdString(in));
    Module1::pdfo->CloseImportFile();
    if (!r.written)
        return 1;
    QFile::remove(QString::fromStdString(out));
    return QFile::rename(r.pdf_out, QString::fromStdString(out)) ? 0 : 1;
}

// `out`: a fresh folder; the input is linked into it and split there.
int runSplit(const std::string& in, const std::string& out)
{
    const QString folder = QString::fromStdString(out);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString linked = QDir(folder).filePath(QStringLiteral("a6.pdf"));
    if (!QFile::link(QString::fromStdString(in), linked))
        return 1;
    PdfEngine e;
    const bool ok = page_order::split_into_files(QStringLiteral("10"), e, linked, {});
    e.CloseImportFile();
    return ok ? 0 : 1;
}

qint64 folderBytes(const QString& folder)
{
    qint64 n = 0;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        it.next();
        if (!it.fileInfo().isSymLink())
            n += it.fileInfo().size();
    }
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--join")
            return runJoin(argv[2], argv[3]);
        if (mode == "--split")
            return runSplit(argv[2], argv[3]);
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
    std::vector<Result> raws, joins, splits;
    const QString splitDir = dir.path() + "/split";
    for (int i = 0; i < runs; ++i) {
        raws.push_back(spawn(self.c_str(), "--raw", in, (dir.path() + "/raw.pdf").toStdString()));
        joins.push_back(spawn(self.c_str(), "--join", in, (dir.path() + "/joined.pdf").toStdString()));
        splits.push_back(spawn(self.c_str(), "--split", in, splitDir.toStdString()));
        splits.back().bytes = folderBytes(splitDir);
    }
    const Result raw = median(raws);
    std::printf("%d pages, median of %d runs   %8s %10s %10s   against the raw copy\n", pages, runs,
                "time s", "peak MB", "output MB");
    auto line = [&](const char* what, const Result& r) {
        std::printf("%-32s %8.2f %10.1f %10.1f   x%.2f time, x%.2f memory\n", what, r.seconds,
                    r.peakKb / 1024.0, r.bytes / 1048576.0, r.seconds / raw.seconds,
                    double(r.peakKb) / double(raw.peakKb));
    };
    line("raw QPDF copy", raw);
    line("join two-up", median(joins));
    line("split into runs of 10", median(splits));
    return 0;
}
