// Media rows of a variable-data run: N A6 cards drawn directly (per card:
// Append, device CMYK, the rows through ElementWriters::standard(), EndPage),
// each variant in a child process, medians of three paired runs beside the
// PyMuPDF peer (bench/vardata_media_peer.py, system python3 with python3-fitz).
//   barcodes  a Code 128 and a QR row per card, data from the record,
//             against the same card without rows; the peer draws the same
//             encoder rectangles (read from a file: it has no encoder)
//   images    one of 50 JPEGs per card chosen by the record, against the
//             peer's insert_image; also the output size
//   text      one plain "Text" row of the record's code: the barcode card's
//             yardstick (processor time per card)
// Peak memory at 10,000 cards is compared with that at 1,000.
//
//   bench_vardata_media [cards]            runs the comparison (default 10000)
//   bench_vardata_media --run <variant> <cards> <folder> <out>   one run (internal)
#include "BenchKit.h"
#include "platform/barcode/BarcodeGenerator.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/functions/PlainContext.h"
#include "vardata/run/ElementWriters.h"
#include "vardata/run/SpotColours.h"
#include "vardata/run/WriterContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>


#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

const double A6W = 297.64, A6H = 419.53;

QString recordData(int i) { return QStringLiteral("TV%1").arg(i, 7, 10, QLatin1Char('0')); }

// The rows of a variant; cell 7 takes the record's fields.
QList<QStringList> rowsOf(const std::string& variant)
{
    if (variant == "barcodes")
        return {{"Code 128", "10", "20", "", "", "60", "15", "[code]", "Helvetica", "8,1,1", "None,0 0 0 1,,100,100,0", ""},
                {"QR Code", "75", "20", "", "", "20", "", "https://example.invalid/[code]", "", "0",
                 "None,0 0 0 1,,100,100,0", ""}};
    if (variant == "images")
        return {{"Image", "10", "10", "", "", "85", "", "[photo]", "Y", "", "None,None,0,100,100,0", ""}};
    if (variant == "text")
        return {{"Text", "10", "-20", "LT", "", "80", "", "[code]", "Helvetica", "12", "0 0 0 1,None,0,100,100,0", ""}};
    return {};
}

int runCards(const std::string& variant, int cards, const QString& folder, const QString& out)
{
    vardata::RunSettingsValues v;
    v.m_var_start = "[";
    v.m_var_end = "]";
    v.pref_unit = "mm";
    v.head = {"code", "photo"};
    v.filedata = {QStringLiteral("x")}; // records present; each card sets its own
    v.template_path = QDir(folder).filePath("template.pdf");
    const vardata::RunSettings settings(v);
    vardata::run::RunState state;
    PdfEngine engine;
    vardata::run::ErrorLog log;
    vardata::run::SpotColours spots;
    vardata::PlainContext substitution(settings);
    vardata::run::PdfFunctionCache cache;
    const auto table = vardata::run::ElementWriters::standard();
    const QList<QStringList> rows = rowsOf(variant);
    engine.CreateNewPDF(out);
    spots.beginDocument();
    for (int c = 1; c <= cards; ++c) {
        engine.Append();
        engine.SetPageWidth(A6W);
        engine.SetPageHeight(A6H);
        engine.SetColorSpace(1);
        state.cv = c;
        state.pw = A6W;
        state.ph = A6H;
        state.var_data = recordData(c) + "\t" + QStringLiteral("photo%1.jpg").arg(c % 50, 2, 10, QLatin1Char('0'));
        for (int r = 0; r < rows.size(); ++r) {
            QStringList cells = rows[r];
            state.cr = r;
            vardata::run::WriterContext ctx(settings, state, engine, cells, log, spots, substitution, cache);
            table.dispatch(ctx);
        }
        engine.EndPage();
    }
    const bool ok = engine.CloseFile();
    if (log.count() > 0)
        std::fprintf(stderr, "%lld error lines\n", static_cast<long long>(log.count()));
    return ok ? 0 : 1;
}

// 50 photo-like JPEGs of 1200 x 800 (gradients with noise).
void makePhotos(const QString& folder)
{
    QRandomGenerator rnd(7);
    for (int i = 0; i < 50; ++i) {
        QImage img(1200, 800, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient g(0, 0, 1200, 800);
        g.setColorAt(0, QColor::fromHsv((i * 37) % 360, 160, 230));
        g.setColorAt(1, QColor::fromHsv((i * 37 + 120) % 360, 200, 90));
        p.fillRect(img.rect(), g);
        for (int k = 0; k < 400; ++k) {
            p.setPen(QColor(int(rnd.bounded(256)), int(rnd.bounded(256)), int(rnd.bounded(256))));
            p.drawLine(int(rnd.bounded(1200)), int(rnd.bounded(800)), int(rnd.bounded(1200)), int(rnd.bounded(800)));
        }
        p.end();
        img.save(QDir(folder).filePath(QStringLiteral("photo%1.jpg").arg(i, 2, 10, QLatin1Char('0'))), "JPEG", 85);
    }
}

// The encoder's rectangles of every card, as the peer draws them: per card a
// line "x y w h;..." for the Code 128 (bars only, as the writer scales them)
// and one for the QR code, in points on the card.
void writeRectangles(const QString& file, int cards)
{
    std::ofstream out(file.toStdString());
    const double mm = 72 / 25.4;
    for (int c = 1; c <= cards; ++c) {
        const QString data = recordData(c);
        for (int symbology : {20, 58}) {
            BarcodeGenerator g;
            g.Symbology = symbology;
            g.Encode(symbology == 20 ? data : "https://example.invalid/" + data, 0, 0, 0);
            const auto& rs = g.Vector.Rectangles;
            const bool linear = symbology == 20;
            const double w = (linear ? 60 : 20) * mm, h = linear ? 15 * mm : w;
            const double x0 = (linear ? 10 : 75) * mm, y0 = 20 * mm;
            const double sx = linear ? w / (rs.back().X - rs.front().X + rs.back().Width) : w / g.Vector.Width;
            const double sy = linear ? h / 100 : sx;
            for (const auto& r : rs)
                out << x0 + (r.X - rs.front().X) * sx << ' ' << A6H - (y0 + h - r.Y * sy) << ' ' << r.Width * sx << ' '
                    << r.Height * sy << ';';
            if (linear)
                out << '|' << data.toStdString();
            out << '\n';
        }
    }
}

using Run = benchkit::Result;
using benchkit::median;

Run spawn(const std::vector<std::string>& args, const QString& out)
{
    return benchkit::runCommand(args, out.toStdString());
}

bool qpdfCheck(const QString& file)
{
    QProcess p;
    p.start("qpdf", {"--check", file});
    p.waitForFinished(600000);
    return p.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 6 && std::string(argv[1]) == "--run") {
        QCoreApplication app(argc, argv);
        return runCards(argv[2], std::atoi(argv[3]), QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
    }
    QCoreApplication app(argc, argv);
    const int cards = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;
    QTemporaryDir dir;
    const QString folder = dir.path();
    makePhotos(folder);
    const QString rects = dir.filePath("rects.txt");
    writeRectangles(rects, cards);
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string peer = QFileInfo(QStringLiteral(__FILE__)).dir().filePath("vardata_media_peer.py").toStdString();
    auto ours = [&](const char* variant, int n) {
        const QString out = dir.filePath(QStringLiteral("%1_%2.pdf").arg(variant).arg(n));
        return spawn({self, "--run", variant, std::to_string(n), folder.toStdString(), out.toStdString()}, out);
    };
    auto theirs = [&](const char* variant, int n) {
        const QString out = dir.filePath(QStringLiteral("peer_%1_%2.pdf").arg(variant).arg(n));
        return spawn({"/usr/bin/python3", peer, variant, std::to_string(n), folder.toStdString(), rects.toStdString(),
                      out.toStdString()},
                     out);
    };
    std::vector<Run> empty, bars, peerBars, images, peerImages, bars1k, images1k, text;
    for (int i = 0; i < 3; ++i) {
        empty.push_back(ours("empty", cards));
        bars.push_back(ours("barcodes", cards));
        text.push_back(ours("text", cards));
        peerBars.push_back(theirs("barcodes", cards));
        images.push_back(ours("images", cards));
        peerImages.push_back(theirs("images", cards));
        bars1k.push_back(ours("barcodes", cards / 10));
        images1k.push_back(ours("images", cards / 10));
    }
    const Run e = median(empty), b = median(bars), pb = median(peerBars), im = median(images), pi = median(peerImages);
    const Run b1 = median(bars1k), i1 = median(images1k);
    const Run bc = benchkit::medianCpu(bars), tc = benchkit::medianCpu(text);
    std::printf("%d A6 cards, median of 3 paired runs      time s   peak MB    out MB\n", cards);
    auto line = [](const char* what, const Run& r) {
        std::printf("%-40s %8.2f %9.1f %9.2f\n", what, r.seconds, r.peakKb / 1024.0, r.bytes / 1048576.0);
    };
    line("empty cards", e);
    line("Code 128 + QR rows", b);
    line("one plain Text row", median(text));
    line("peer: the same rectangles and text", pb);
    line("one of 50 JPEGs per card", im);
    line("peer: insert_image", pi);
    std::printf("barcodes: x%.2f the peer, %.2f ms per card over the empty card; memory %d vs %d cards x%.2f\n",
                b.seconds / pb.seconds, (b.seconds - e.seconds) * 1000 / cards, cards, cards / 10,
                double(b.peakKb) / double(b1.peakKb));
    std::printf("barcodes: x%.2f the plain Text card per card by processor time (%.3f against %.3f ms)\n",
                bc.cpu / tc.cpu, bc.cpu * 1000 / cards, tc.cpu * 1000 / cards);
    std::printf("images: x%.2f the peer's time, x%.2f its output size; memory %d vs %d cards x%.2f\n",
                im.seconds / pi.seconds, double(im.bytes) / double(pi.bytes), cards, cards / 10,
                double(im.peakKb) / double(i1.peakKb));
    std::printf("qpdf --check: barcodes %s, images %s\n",
                qpdfCheck(dir.filePath(QStringLiteral("barcodes_%1.pdf").arg(cards))) ? "passes" : "FAILS",
                qpdfCheck(dir.filePath(QStringLiteral("images_%1.pdf").arg(cards))) ? "passes" : "FAILS");
    return 0;
}
