// The rewriter's fuzz entry replayed over the reader's seed corpus, the
// rewriter's own seeds (inputs the fuzzer once broke it with), and cut and
// bit-flipped variants of each (sanitizer builds run the same).
#include "../MarksFuzzEntry.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

std::string slurp(const std::filesystem::path& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::vector<std::filesystem::path> seeds()
{
    const auto tests = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    std::vector<std::filesystem::path> out;
    for (const auto& dir : {tests / "pdfreader" / "corpus", tests / "marks" / "corpus"})
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.is_regular_file() && e.path().extension() != ".py")
                out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

void runBytes(const std::string& bytes, size_t size)
{
    marksfuzz::run(reinterpret_cast<const uint8_t*>(bytes.data()), size);
}

} // namespace

TEST(OpaFuzzSeeds, EverySeedAndVariantEndsAndLeavesOnlyTheCopies)
{
    const auto all = seeds();
    ASSERT_GE(all.size(), 15u);
    for (const auto& s : all) {
        SCOPED_TRACE(s.filename().string());
        const std::string bytes = slurp(s);
        runBytes(bytes, bytes.size());
        for (size_t cut : {bytes.size() / 3, bytes.size() / 2, bytes.size() > 7 ? bytes.size() - 7 : 0})
            runBytes(bytes, cut);
        std::string flipped = bytes;
        for (size_t i = 9; i < flipped.size(); i += 37)
            flipped[i] = char(flipped[i] ^ 0x5a);
        runBytes(flipped, flipped.size());
        // One bit in each stretch of the file, one run per flip.
        for (size_t i = 0; i < bytes.size(); i += std::max<size_t>(bytes.size() / 24, 1)) {
            std::string one = bytes;
            one[i] = char(one[i] ^ (1 << (i % 8)));
            runBytes(one, one.size());
        }
    }
    // Runs replace their copies: the folder holds the three fixed names at most.
    const QStringList left = QDir(marksfuzz::folder()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString& f : left)
        EXPECT_TRUE(f == "fuzz_cnc.pdf" || f == "fuzz_opa.pdf" || f == "fuzz_csv.csv") << f.toStdString();
    EXPECT_LE(left.size(), 3);
    marksfuzz::remove();
}
