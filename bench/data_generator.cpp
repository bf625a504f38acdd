// Benchmark: the data generators and the table import.
//   1. 1,000,000 numbered records with prefix and suffix beside
//      `seq -f 'A-%06g/X' 1000000` (aim: within 3x);
//   2. 10,000 scratch-card sets of 60 cards;
//   3. a 1,000,000-row table converted to a data file beside
//      `mariadb --batch` on the same local server (aim: within 1.5x).
// Each case runs in a child process so its time and peak memory are its own;
// the peak memory at a tenth of the records shows whether it stays flat.
//
// Usage: bench_data_generator
#include "LocalMariaDb.h"
#include "app/App.h"
#include "platform/sql/SqlClient.h"
#include "vardata/generator/NumberData.h"
#include "vardata/generator/ScratchData.h"
#include "vardata/sql/TableToTsv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const char* const kUser = "bench";
const char* const kPassword = "Bench-Pa55";

const char* const kInitSql = R"SQL(
CREATE DATABASE press;
CREATE USER 'bench'@'%' IDENTIFIED BY 'Bench-Pa55';
GRANT ALL ON press.* TO 'bench'@'%';
CREATE TABLE press.d (n INT);
INSERT INTO press.d VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9);
CREATE TABLE press.big (id INT, name VARCHAR(40), qty INT, price DECIMAL(8,2));
INSERT INTO press.big
  SELECT s, CONCAT('Customer ', s), s % 500, s / 7
  FROM (SELECT a.n + 10 * b.n + 100 * c.n + 1000 * d.n + 10000 * e.n + 100000 * f.n + 1 AS s
        FROM press.d a, press.d b, press.d c, press.d d, press.d e, press.d f) t;
CREATE TABLE press.small (id INT, name VARCHAR(40), qty INT, price DECIMAL(8,2));
INSERT INTO press.small SELECT * FROM press.big WHERE id <= 100000;
)SQL";

struct Run
{
    double seconds = 0;
    double peakMb = 0;
    qint64 bytes = 0;
};

// `work` in a child process (its stdout into `out` when `redirect`).
Run measure(const QString& out, const std::function<int()>& work, bool redirect = false)
{
    std::fflush(stdout);
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid == 0) {
        if (redirect) {
            const int fd = ::open(out.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fd, 1);
            ::close(fd);
        }
        _exit(work());
    }
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    Run r;
    r.seconds = double(t.nsecsElapsed()) / 1e9;
    r.peakMb = double(ru.ru_maxrss) / 1024;
    r.bytes = QFileInfo(out).size();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "run for %s failed\n", qPrintable(out));
    return r;
}

Run median(const std::function<Run()>& once)
{
    std::vector<Run> runs{once(), once(), once()};
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
    return runs[1];
}

int runProgram(const QString& program, const QStringList& args)
{
    std::vector<QByteArray> bytes{program.toLocal8Bit()};
    for (const QString& a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    return 127;
}

void report(const char* what, const Run& r)
{
    std::printf("%-52s %8.3f s %8.1f MB peak %11lld bytes\n", what, r.seconds, r.peakMb, (long long)r.bytes);
}

int numbered(const QString& out, int count)
{
    generator::NumberOptions o;
    o.start_num = "1";
    o.no_digits = "6";
    o.num_count = QString::number(count);
    o.num_prefix = "A-";
    o.num_suffix = "/X";
    Randomizer rnd;
    return generator::writeNumberData(o, out, rnd).written ? 0 : 1;
}

int convert(int port, const QString& table, const QString& out)
{
    SqlClient db;
    if (!db.Connect("127.0.0.1", port, kUser, kPassword, "press"))
        return 1;
    return vardata::writeTableTsv(db, table, db.ListColumns(table), out).written ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString folder = dir.path();
    auto file = [&folder](const char* name) { return QDir(folder).filePath(name); };

    std::printf("1. numbered records\n");
    const Run ours = median([&] { return measure(file("numbers.txt"), [&] { return numbered(file("numbers.txt"), 1000000); }); });
    const Run tenth = measure(file("numbers_tenth.txt"), [&] { return numbered(file("numbers_tenth.txt"), 100000); });
    const Run seq = median([&] {
        return measure(file("seq.txt"), [] { return runProgram("seq", {"-f", "A-%06g/X", "1000000"}); }, true);
    });
    report("generate_data, 1,000,000 records", ours);
    report("generate_data, 100,000 records", tenth);
    report("seq -f 'A-%06g/X' 1000000", seq);
    std::printf("  ratio to seq %.2f (aim 3 or less); memory 1,000,000 / 100,000 records %.2f\n\n",
                ours.seconds / seq.seconds, ours.peakMb / tenth.peakMb);

    std::printf("2. scratch cards\n");
    {
        QFile sets(file("sets.txt"));
        sets.open(QIODevice::WriteOnly);
        sets.write("Sets\t10000\nONE\t10\nTWO\t20\nTHREE\t30\n");
    }
    const Run scratch = median([&] {
        return measure(file("scratch.txt"), [&] {
            Randomizer rnd;
            const generator::ScratchSets s = generator::readScratchSets(file("sets.txt"));
            return generator::writeScratchData(s, file("scratch.txt"), rnd).written ? 0 : 1;
        });
    });
    report("generate_scratch, 10,000 sets of 60", scratch);
    std::printf("\n3. SQL to TSV\n");

    testdb::LocalMariaDb server(kInitSql, [](int port) {
        SqlClient probe;
        return probe.Connect("127.0.0.1", port, kUser, kPassword, "press");
    });
    const QString client = testdb::LocalMariaDb::clientProgram();
    if (!server.ready() || client.isEmpty()) {
        std::printf("  left out: %s\n", qPrintable(server.skipReason().isEmpty() ? server.setupError()
                                                                                    : server.skipReason()));
        return 0;
    }
    const int port = server.port();
    const Run table = median([&] { return measure(file("big.txt"), [&] { return convert(port, "big", file("big.txt")); }); });
    const Run small = measure(file("small.txt"), [&] { return convert(port, "small", file("small.txt")); });
    const Run batch = median([&] {
        return measure(file("batch.txt"), [&] {
            return runProgram(client, {"--no-defaults", "--batch", "-h", "127.0.0.1", "-P", QString::number(port),
                                       "-u", kUser, QString("-p") + kPassword, "press", "-e", "SELECT * FROM big"});
        }, true);
    });
    report("SQL to TSV, 1,000,000 rows", table);
    report("SQL to TSV, 100,000 rows", small);
    report("mariadb --batch, 1,000,000 rows", batch);
    std::printf("  ratio to mariadb --batch %.2f (aim 1.5 or less); memory 1,000,000 / 100,000 rows %.2f\n",
                table.seconds / batch.seconds, table.peakMb / small.peakMb);
    return 0;
}
