// Collating a data file for cut and stack (COLLATE DATA) beside an awk
// one-liner giving the same order: 100,000 and 1,000,000 records, 8 cards a
// page, 500 pages a set, three runs each in child processes; medians of time
// and peak memory. A short last set is checked against awk on its own.
//
//   bench_data_tools            runs the comparison
//   bench_data_tools collate|awk <in> <out> <cards> <pages>   one run (internal)
#include "BenchKit.h"
#include "vardata/generator/DataToolsFiles.h"


#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char* const kAwk =
    "{ s[n++] = $0; if (n == C * P) { out(P); n = 0 } } "
    "END { if (n > 0) out(int((n + C - 1) / C)) } "
    "function out(p,  k, j, i) { for (k = 1; k <= p; k++) for (j = 1; j <= C; j++) "
    "{ i = (j - 1) * p + k; print (i <= n ? s[i - 1] : \"\") } }";

using Run = benchkit::Result;
using benchkit::median;

Run spawn(const char* self, const char* mode, const std::string& in, const std::string& out, int cards, int pages)
{
    return benchkit::runCommand({self, mode, in, out, std::to_string(cards), std::to_string(pages)}, out);
}

void generate(const std::string& path, int records)
{
    std::ofstream f(path, std::ios::binary);
    for (int i = 1; i <= records; ++i)
        f << i << "\tCard holder " << i << "\t" << (i * 7919) % 100000 << " Press Street\tLot "
          << (i % 97) << (i < records ? "\n" : "");
}

std::string slurp(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// awk ends its output with a line end; the tool does not.
bool sameOrder(const std::string& tool, const std::string& awk)
{
    return tool + "\n" == awk || (tool.empty() && awk.empty());
}

int runOne(int argc, char** argv)
{
    if (argc < 6)
        return 2;
    const std::string mode = argv[1];
    const int cards = std::atoi(argv[4]), pages = std::atoi(argv[5]);
    if (mode == "collate") {
        const std::string message = datatools::collateFile(argv[2], argv[3], {cards, pages, false},
                                                           [](const std::string&) { return false; });
        return message.rfind("Data file ", 0) == 0 ? 0 : 1;
    }
    if (mode == "awk") {
        const int fd = open(argv[3], O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || dup2(fd, 1) < 0)
            return 1;
        const std::string c = "C=" + std::string(argv[4]), p = "P=" + std::string(argv[5]);
        execlp("awk", "awk", "-v", c.c_str(), "-v", p.c_str(), kAwk, argv[2], static_cast<char*>(nullptr));
        return 127;
    }
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        return runOne(argc, argv);
    const std::string dir = "/tmp/tv_bench_data_tools";
    std::filesystem::create_directories(dir);

    // The order of a short last set, checked against awk.
    generate(dir + "/check.txt", 10007);
    spawn(argv[0], "collate", dir + "/check.txt", dir + "/check_tool.txt", 3, 7);
    spawn(argv[0], "awk", dir + "/check.txt", dir + "/check_awk.txt", 3, 7);
    const bool checkSame = sameOrder(slurp(dir + "/check_tool.txt"), slurp(dir + "/check_awk.txt"));
    std::printf("short last set (10,007 records, 3 x 7): %s\n", checkSame ? "same order as awk" : "DIFFERS");

    bool allSame = checkSame;
    long toolPeak[2] = {0, 0};
    const int sizes[] = {100000, 1000000};
    for (int s = 0; s < 2; ++s) {
        const std::string in = dir + "/records_" + std::to_string(sizes[s]) + ".txt";
        generate(in, sizes[s]);
        std::vector<Run> tool, awk;
        for (int i = 0; i < 3; ++i) {
            tool.push_back(spawn(argv[0], "collate", in, dir + "/tool.txt", 8, 500));
            awk.push_back(spawn(argv[0], "awk", in, dir + "/awk.txt", 8, 500));
        }
        const bool same = sameOrder(slurp(dir + "/tool.txt"), slurp(dir + "/awk.txt"));
        allSame = allSame && same;
        const Run t = median(tool), a = median(awk);
        toolPeak[s] = t.peakKb;
        std::printf("%8d records, 8 x 500: collate %.3f s %ld KB | awk %.3f s %ld KB | time ratio %.2f | %s\n",
                    sizes[s], t.seconds, t.peakKb, a.seconds, a.peakKb, t.seconds / a.seconds,
                    same ? "same order" : "ORDER DIFFERS");
    }
    std::printf("peak memory 1,000,000 / 100,000 records: %.2f\n", double(toolPeak[1]) / double(toolPeak[0]));
    std::filesystem::remove_all(dir);
    return allSame ? 0 : 1;
}
