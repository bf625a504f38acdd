// Benchmark: the combine writers beside qpdf's own page assembly.
//   - combining 50 generated files of 40 A6 pages (2,000 pages) into one,
//     against `qpdf --empty --pages <files> -- out`;
//   - interleaving two generated files of 1,000 pages, against
//     `qpdf --empty --collate --pages a b -- out`.
// Each run is a child process so its time and peak memory are its own.
//
// Usage: bench_combine
//        bench_combine --combine|--interleave|--qpdf-combine|--qpdf-collate <folder> <output>
#include "BenchKit.h"
#include "pages/combine/CombineWriter.h"
#include "platform/pdf/PdfEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace benchkit;

QStringList inputsOf(const std::string& folder)
{
    QStringList out;
    const QDir d(QString::fromStdString(folder));
    for (const QString& n : d.entryList({QStringLiteral("in*.pdf")}, QDir::Files, QDir::Name))
        out << d.filePath(n);
    return out;
}

int keep(const pdf_combine::CombineResult& r, const std::string& out)
{
    if (!r.ok)
        return 1;
    QFile::remove(QString::fromStdString(out));
    return QFile::rename(r.pdf_out, QString::fromStdString(out)) ? 0 : 1;
}

int runQpdf(bool collate, const std::string& folder, const std::string& out)
{
    std::vector<std::string> args = {"qpdf", "--empty"};
    if (collate)
        args.push_back("--collate");
    args.push_back("--pages");
    for (const QString& f : inputsOf(folder))
        args.push_back(f.toStdString());
    args.push_back("--");
    args.push_back(out);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp("qpdf", argv.data());
    return 127;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4) {
        const std::string mode = argv[1];
        if (mode == "--combine") {
            PdfEngine e;
            return keep(pdf_combine::do_combine(inputsOf(argv[2]), false, QString(), e), argv[3]);
        }
        if (mode == "--interleave") {
            PdfEngine e;
            return keep(pdf_combine::do_int(inputsOf(argv[2]), e), argv[3]);
        }
        if (mode == "--qpdf-combine")
            return runQpdf(false, argv[2], argv[3]);
        if (mode == "--qpdf-collate")
            return runQpdf(true, argv[2], argv[3]);
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const QString many = dir.path() + "/many", two = dir.path() + "/two";
    QDir().mkpath(many);
    QDir().mkpath(two);
    const pid_t pid = fork();
    if (pid == 0) {
        for (int i = 0; i < 50; ++i)
            generate(QString("%1/in%2.pdf").arg(many).arg(i, 2, 10, QChar('0')).toStdString(), 40, 12);
        generate((two + "/in1.pdf").toStdString(), 1000, 12);
        generate((two + "/in2.pdf").toStdString(), 1000, 12, true);
        _exit(0);
    }
    waitpid(pid, nullptr, 0);
    const int runs = 3;
    std::vector<Result> combines, qcombines, interleaves, qcollates;
    for (int i = 0; i < runs; ++i) {
        combines.push_back(spawn(self.c_str(), "--combine", many.toStdString(), (dir.path() + "/c.pdf").toStdString()));
        qcombines.push_back(spawn(self.c_str(), "--qpdf-combine", many.toStdString(), (dir.path() + "/qc.pdf").toStdString()));
        interleaves.push_back(spawn(self.c_str(), "--interleave", two.toStdString(), (dir.path() + "/i.pdf").toStdString()));
        qcollates.push_back(spawn(self.c_str(), "--qpdf-collate", two.toStdString(), (dir.path() + "/qi.pdf").toStdString()));
    }
    std::printf("median of %d runs                          %8s %10s %10s\n", runs, "time s", "peak MB", "out KB");
    auto line = [](const char* what, const Result& r) {
        std::printf("%-42s %8.2f %10.1f %10.0f\n", what, r.seconds, r.peakKb / 1024.0, r.bytes / 1024.0);
    };
    line("combine 50 x 40 pages", median(combines));
    line("qpdf --empty --pages (same files)", median(qcombines));
    line("interleave 2 x 1,000 pages", median(interleaves));
    line("qpdf --empty --collate --pages", median(qcollates));
    auto pages = [&](const char* name) {
        QPDF pdf;
        pdf.processFile((dir.path() + name).toStdString().c_str());
        return int(pdf.getAllPages().size());
    };
    std::printf("pages: combined %d (qpdf %d), interleaved %d (qpdf %d)\n", pages("/c.pdf"),
                pages("/qc.pdf"), pages("/i.pdf"), pages("/qi.pdf"));
    return 0;
}
