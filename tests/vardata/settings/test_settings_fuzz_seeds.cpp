// The settings readers' fuzz entry replayed over the seed corpus (records
// written by the program, older records, and inputs the fuzzer once broke a
// rule with) and over cut and bit-flipped variants of each.
#include "SettingsFuzzEntry.h"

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
    const auto dir = std::filesystem::path(TV_TEST_DATA).parent_path() / "vardata" / "settings" / "corpus";
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file())
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::string runBytes(const std::string& bytes, size_t size)
{
    return settingsfuzz::run(reinterpret_cast<const uint8_t*>(bytes.data()), size);
}

} // namespace

TEST(SettingsFuzzSeeds, EverySeedAndVariantKeepsTheReadersRules)
{
    const auto all = seeds();
    ASSERT_GE(all.size(), 6u);
    for (const auto& s : all) {
        SCOPED_TRACE(s.filename().string());
        const std::string bytes = slurp(s);
        EXPECT_EQ(runBytes(bytes, bytes.size()), "");
        for (size_t cut : {bytes.size() / 3, bytes.size() / 2, bytes.size() > 7 ? bytes.size() - 7 : 0})
            EXPECT_EQ(runBytes(bytes, cut), "") << "cut at " << cut;
        for (size_t i = 0; i < bytes.size(); i += std::max<size_t>(bytes.size() / 24, 1)) {
            std::string one = bytes;
            one[i] = char(one[i] ^ (1 << (i % 8)));
            EXPECT_EQ(runBytes(one, one.size()), "") << "bit flipped at " << i;
        }
    }
}
