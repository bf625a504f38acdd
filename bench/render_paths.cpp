// The rendering writers and the lossless optimiser beside the program doing
// the same work, each run in a child process (time and peak memory of its
// own), three paired runs, medians: page images to JPEG (quality 90) at 200
// and 72 dpi against pdftoppm -jpeg, colour separation against pdftoppm -r 72,
// image bleed against pdftoppm -jpeg -r 200, lossless optimise against
// qpdf --object-streams=generate --compress-streams=y.
// Usage: bench_render_paths [pages to render (200)] [pages to optimise (2000)]
#include "BenchKit.h"
#include "pages/page_order/PageWriter.h"
#include "pages/resize/ResizeOptions.h"
#include "pages/resize/ResizeWriter.h"
#include "platform/pdf/PdfEngine.h"
#include "viewer/optimize/OptimizeRun.h"
#include "viewer/page_images/PageImageWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cctype>
#include <cstring>

namespace {

// Runs a writer of this program (`mode`), in a child.
int runMode(const char* mode, const QString& in, const QString& out)
{
    PdfEngine e;
    if (std::strncmp(mode, "images", 6) == 0) {
        page_images::Options opt;
        QDir().mkpath(out);
        opt.folder = out;
        opt.dpi = std::atoi(mode + 6);
        opt.pixFmt = 2;
        opt.pages = [](int n) {
            QString s = ",";
            for (int i = 1; i <= n; ++i)
                s += QString::number(i) + ",";
            return s;
        };
        e.SetJPEGQuality(90);
        return page_images::write_pdf(e, in, opt, {}).written > 0 ? 0 : 1;
    }
    if (std::strcmp(mode, "separation") == 0)
        return page_order::separate_bw_color(e, in, false, {}).done ? 0 : 1;
    if (std::strcmp(mode, "bleed") == 0) {
        page_resize::ResizeOptions o;
        o.leftm = o.rightm = o.topm = o.bottomm = QStringLiteral("3");
        return page_resize::write_bleed_jpeg(o, e, in, {}).written ? 0 : 1;
    }
    if (std::strcmp(mode, "optimise") == 0)
        return optimize::optimize_pages(e, in, out, optimize::Options{}).written ? 0 : 1;
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && argv[1][0] != '-' && !std::isdigit(static_cast<unsigned char>(argv[1][0]))) {
        QCoreApplication app(argc, argv);
        return runMode(argv[1], QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);
    const int renderPages = argc > 1 ? std::atoi(argv[1]) : 200;
    const int optimisePages = argc > 2 ? std::atoi(argv[2]) : 2000;
    QTemporaryDir tmp;
    const QString small = tmp.path() + "/render.pdf", large = tmp.path() + "/large.pdf";
    benchkit::generateApart(small.toStdString(), renderPages, 20);
    benchkit::generateApart(large.toStdString(), optimisePages, 20);
    struct Job
    {
        const char* what;
        const char* mode;
        QString in;
        QStringList peer; // "OUT" is replaced by the peer's output
    };
    const Job jobs[] = {
        {"page images 200 dpi", "images200", small, {"pdftoppm", "-jpeg", "-jpegopt", "quality=90", "-r", "200", small, "OUT"}},
        {"page images 72 dpi", "images72", small, {"pdftoppm", "-jpeg", "-jpegopt", "quality=90", "-r", "72", small, "OUT"}},
        {"separation", "separation", small, {"pdftoppm", "-r", "72", small, "OUT"}},
        {"image bleed", "bleed", small, {"pdftoppm", "-jpeg", "-r", "200", small, "OUT"}},
        {"lossless optimise", "optimise", large,
         {"qpdf", "--object-streams=generate", "--compress-streams=y", large, "OUT"}},
    };
    for (const Job& j : jobs) {
        std::vector<benchkit::Result> mine, theirs;
        for (int run = 0; run < 3; ++run) {
            const QString dir = tmp.path() + QString("/%1_%2").arg(j.mode).arg(run);
            QDir().mkpath(dir);
            const QString out = dir + (std::strcmp(j.mode, "optimise") == 0 ? "/mine.pdf" : "/mine");
            mine.push_back(benchkit::spawn(argv[0], j.mode, j.in.toStdString(), out.toStdString()));
            QStringList peer = j.peer;
            const QString peerOut = dir + (std::strcmp(j.mode, "optimise") == 0 ? "/theirs.pdf" : "/p");
            peer.replaceInStrings("OUT", peerOut);
            std::vector<std::string> args;
            for (const QString& a : peer)
                args.push_back(a.toStdString());
            theirs.push_back(benchkit::runCommand(args, peerOut.toStdString()));
        }
        const benchkit::Result a = benchkit::median(mine), b = benchkit::median(theirs);
        std::printf("%-20s %4d pages: %.2f s vs %.2f s (ratio %.2f), peak %ld vs %ld MiB",
                    j.what, std::strcmp(j.mode, "optimise") == 0 ? optimisePages : renderPages, a.seconds,
                    b.seconds, b.seconds > 0 ? a.seconds / b.seconds : 0.0, a.peakKb / 1024, b.peakKb / 1024);
        if (std::strcmp(j.mode, "optimise") == 0)
            std::printf(", size %lld vs %lld bytes", (long long)a.bytes, (long long)b.bytes);
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
