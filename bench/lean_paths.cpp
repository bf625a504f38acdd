// The writers on files of distinct pages written by PyMuPDF (python3-fitz,
// saved with garbage=0) and by QPDF, at two sizes: time against the raw copy
// `qpdf --empty --pages in -- out`, peak memory at the larger size against
// the smaller; combine (the file and a 36-page manual with links on 7 pages)
// beside `mutool merge` and the raw copy of the same two files (output size
// too), rotate beside `qpdf --rotate=+90`, lossless optimise beside
// `qpdf --object-streams=generate --compress-streams=y`. Medians of three
// paired runs, each run a child process (its own time and peak memory).
//
// Usage: bench_lean_paths [small pages (2000)] [large pages (20000)]
//        bench_lean_paths --combine "<a.pdf>|<b.pdf>" <output>
//        bench_lean_paths --rotate|--optimise|--manual <input> <output>
#include "BenchKit.h"
#include "pages/combine/CombineWriter.h"
#include "pages/rotate_flip/RotateWriter.h"
#include "platform/pdf/PdfEngine.h"
#include "viewer/optimize/OptimizeRun.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace benchkit;

int moveInto(bool ok, const QString& written, const std::string& out)
{
    if (!ok)
        return 1;
    QFile::remove(QString::fromStdString(out));
    return QFile::rename(written, QString::fromStdString(out)) ? 0 : 1;
}

// A manual of 36 A5 pages setting text in one embedded TrueType font; pages
// 1, 6, 11 ... (7 of them) carry a link to a page further on.
int writeManual(const std::string& out)
{
    QPDF pdf;
    pdf.emptyPDF();
    QFile ttf("/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf");
    if (!ttf.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray program = ttf.readAll();
    auto file = QPDFObjectHandle::newStream(&pdf, program.toStdString());
    file.getDict().replaceKey("/Length1", QPDFObjectHandle::newInteger(program.size()));
    auto descriptor = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /FontDescriptor /FontName /LiberationSerif /Flags 34 /FontBBox [-543 -303 1278 981] "
        "/ItalicAngle 0 /Ascent 891 /Descent -216 /CapHeight 1341 /StemV 80 >>"));
    descriptor.replaceKey("/FontFile2", file);
    auto font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /TrueType /BaseFont /LiberationSerif /Encoding /WinAnsiEncoding >>"));
    font.replaceKey("/FontDescriptor", descriptor);
    auto res = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Font << >> >>"));
    res.getKey("/Font").replaceKey("/F1", font);
    for (int i = 1; i <= 36; ++i) {
        std::string c = "BT /F1 24 Tf 50 520 Td (Chapter " + std::to_string(i) + ") Tj ET\nBT /F1 10 Tf 12 TL 50 480 Td\n";
        for (int l = 0; l < 30; ++l)
            c += "(Line " + std::to_string(l) + " of the manual's page " + std::to_string(i) + ", set in one font.) '\n";
        c += "ET\n";
        auto page = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 419.53 595.28] >>"));
        page.replaceKey("/Resources", res);
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, c));
        QPDFPageDocumentHelper(pdf).addPage(page, false);
    }
    auto pages = pdf.getAllPages();
    for (int i = 0; i < 36; i += 5) {
        auto link = pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Annot /Subtype /Link /Rect [50 510 250 540] /Border [0 0 0] >>"));
        auto dest = QPDFObjectHandle::newArray();
        dest.appendItem(pages[size_t(std::min(35, i + 3))]);
        dest.appendItem(QPDFObjectHandle::newName("/Fit"));
        link.replaceKey("/Dest", dest);
        link.replaceKey("/P", pages[size_t(i)]);
        pages[size_t(i)].replaceKey("/Annots", QPDFObjectHandle::newArray({link}));
    }
    QPDFWriter w(pdf, out.c_str());
    w.setObjectStreamMode(qpdf_o_generate);
    w.write();
    return 0;
}

int runMode(const std::string& mode, const std::string& in, const std::string& out)
{
    PdfEngine e;
    if (mode == "--combine") {
        const QStringList files = QString::fromStdString(in).split('|');
        const pdf_combine::CombineResult r = pdf_combine::do_combine(files, false, QString(), e);
        return moveInto(r.ok, r.pdf_out, out);
    }
    if (mode == "--rotate") {
        page_rotate::RotateOptions o;
        const pages::WriteResult r = page_rotate::write_rotate(o, e, QString::fromStdString(in));
        e.CloseImportFile();
        return moveInto(r.pdf_out.size() > 0 && QFileInfo::exists(r.pdf_out) && r.pages > 0, r.pdf_out, out);
    }
    if (mode == "--optimise")
        return optimize::optimize_pages(e, QString::fromStdString(in), QString::fromStdString(out), optimize::Options{})
                       .written
                   ? 0
                   : 1;
    if (mode == "--manual")
        return writeManual(out);
    return 2;
}

struct Row
{
    std::string name;
    std::vector<std::string> ours;   // {{OUT}} replaced by the output
    std::vector<std::string> peer;   // empty: none beside the raw copy
    std::string peerName;
};

std::vector<std::string> replaced(std::vector<std::string> args, const std::string& out)
{
    for (auto& a : args)
        if (a == "{{OUT}}")
            a = out;
    return args;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && argv[1][0] == '-' && argv[1][1] == '-')
        return runMode(argv[1], argv[2], argv[3]);
    QCoreApplication app(argc, argv);
    const int small = argc > 1 ? std::max(10, std::atoi(argv[1])) : 2000;
    const int large = argc > 2 ? std::max(10, std::atoi(argv[2])) : 20000;
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString();
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string here = QCoreApplication::applicationDirPath().toStdString();
    const std::string manual = d + "/manual.pdf";
    runCommand({self, "--manual", "-", manual}, manual);
    struct Input
    {
        std::string producer;
        int pages;
        std::string path;
    };
    std::vector<Input> inputs;
    for (int n : {small, large}) {
        const std::string fitz = d + "/fitz" + std::to_string(n) + ".pdf";
        runCommand({"/usr/bin/python3", std::string(TV_BENCH_DIR) + "/lean_paths_peer.py", std::to_string(n), fitz}, fitz);
        inputs.push_back({"PyMuPDF", n, fitz});
        const std::string qpdf = d + "/qpdf" + std::to_string(n) + ".pdf";
        generateApart(qpdf, n, 12);
        inputs.push_back({"QPDF", n, qpdf});
    }
    // time s, peak KiB by (producer, writer, pages)
    std::map<std::tuple<std::string, std::string, int>, Result> mine;
    std::printf("medians of 3 paired runs; ratio = ours / peer (time), memory in MiB\n");
    for (const Input& in : inputs) {
        const std::string out = d + "/out.pdf", peerOut = d + "/peer.pdf";
        const std::string both = in.path + "|" + manual;
        const std::vector<Row> rows = {
            {"9-up", {here + "/bench_engine_nup", "--engine", in.path, "{{OUT}}"}, {}, ""},
            {"book", {here + "/bench_book_writer", "--hor", in.path, "{{OUT}}"}, {}, ""},
            {"join 2-up", {here + "/bench_join_split", "--join", in.path, "{{OUT}}"}, {}, ""},
            {"reverse order", {here + "/bench_page_order", "--reverse", in.path, "{{OUT}}"}, {}, ""},
            {"rotate", {self, "--rotate", in.path, "{{OUT}}"}, {"qpdf", "--rotate=+90", in.path, "{{OUT}}"}, "qpdf --rotate"},
            {"optimise", {self, "--optimise", in.path, "{{OUT}}"},
             {"qpdf", "--object-streams=generate", "--compress-streams=y", in.path, "{{OUT}}"}, "qpdf --object-streams"},
            {"combine +manual", {self, "--combine", both, "{{OUT}}"}, {"mutool", "merge", "-o", "{{OUT}}", in.path, manual},
             "mutool merge"},
        };
        std::printf("\n%s input, %d pages, %lld bytes\n", in.producer.c_str(), in.pages,
                    (long long)QFileInfo(QString::fromStdString(in.path)).size());
        std::printf("%-16s %8s %8s %8s | %8s %8s | %-22s %8s %8s\n", "writer", "time s", "MiB", "bytes/1k", "raw s",
                    "vs raw", "peer", "peer s", "vs peer");
        for (const Row& row : rows) {
            std::vector<Result> ours, raws, peers;
            const bool combine = row.name == "combine +manual";
            std::vector<std::string> raw = {"qpdf", "--empty", "--pages", in.path};
            if (combine)
                raw.push_back(manual);
            raw.insert(raw.end(), {"--", "{{OUT}}"});
            for (int run = 0; run < 3; ++run) {
                raws.push_back(runCommand(replaced(raw, peerOut), peerOut));
                ours.push_back(runCommand(replaced(row.ours, out), out));
                if (!row.peer.empty())
                    peers.push_back(runCommand(replaced(row.peer, peerOut), peerOut));
            }
            const Result o = median(ours), r = median(raws);
            mine[{in.producer, row.name, in.pages}] = o;
            std::printf("%-16s %8.2f %8.1f %8lld | %8.2f %8.2f |", row.name.c_str(), o.seconds, o.peakKb / 1024.0,
                        (long long)(o.bytes / 1000), r.seconds, o.seconds / r.seconds);
            if (!peers.empty()) {
                const Result p = median(peers);
                std::printf(" %-22s %8.2f %8.2f  (MiB %.1f vs %.1f, bytes %lld vs %lld)", row.peerName.c_str(), p.seconds,
                            o.seconds / p.seconds, o.peakKb / 1024.0, p.peakKb / 1024.0, (long long)o.bytes,
                            (long long)p.bytes);
            }
            if (combine)
                std::printf(" raw MiB %.1f, raw bytes %lld", r.peakKb / 1024.0, (long long)r.bytes);
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    std::printf("\npeak memory %d pages / %d pages\n", large, small);
    for (const char* producer : {"PyMuPDF", "QPDF"})
        for (const char* w : {"9-up", "book", "join 2-up", "reverse order", "rotate", "optimise", "combine +manual"}) {
            const Result a = mine[{producer, w, small}], b = mine[{producer, w, large}];
            std::printf("%-8s %-16s %6.2f\n", producer, w, a.peakKb > 0 ? double(b.peakKb) / double(a.peakKb) : 0.0);
        }
    return 0;
}
