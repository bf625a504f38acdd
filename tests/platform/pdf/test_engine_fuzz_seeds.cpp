// The engine's fuzz entry (import -> spool -> close) replayed over its own
// seeds (inputs the fuzzer once broke it with), the reader's seed corpus and
// the crafted damaged files.
#include "EngineFuzzEntry.h"
#include "PdfFixtures.h"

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

std::string replay(const std::string& bytes)
{
    return enginefuzz::run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

TEST(EngineFuzzSeeds, EverySeedWritesWhatWasReported)
{
    const auto tests = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    std::vector<std::filesystem::path> seeds;
    for (const auto& dir : {tests / "platform" / "pdf" / "corpus", tests / "pdfreader" / "corpus"})
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.is_regular_file() && e.path().extension() != ".py")
                seeds.push_back(e.path());
    std::sort(seeds.begin(), seeds.end());
    ASSERT_GE(seeds.size(), 14u);
    for (const auto& s : seeds) {
        SCOPED_TRACE(s.filename().string());
        EXPECT_EQ(replay(slurp(s)), "");
    }
    for (const auto& c : pdffix::craftedPdfs()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(replay(c.bytes.toStdString()), "");
    }
    std::filesystem::remove_all(enginefuzz::folder().toStdString());
}
