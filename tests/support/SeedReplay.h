// Replaying a fuzz target's entry over its seed corpus in the tests: every
// seed whole, cut at three places, and with one bit flipped in each of about
// two dozen stretches. `run` gives the rule that broke, or "" when all held.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace seedreplay {

using Entry = std::function<std::string(const uint8_t* data, size_t size)>;

// The seed files of a corpus folder below tests/ (for example
// "vardata/settings/corpus"), in name order.
inline std::vector<std::filesystem::path> seeds(const std::string& corpus)
{
    const auto dir = std::filesystem::path(TV_TEST_DATA).parent_path() / corpus;
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file())
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

inline void replay(const std::string& corpus, size_t atLeast, const Entry& run)
{
    const auto all = seeds(corpus);
    ASSERT_GE(all.size(), atLeast);
    const auto runBytes = [&run](const std::string& bytes, size_t size) {
        return run(reinterpret_cast<const uint8_t*>(bytes.data()), size);
    };
    for (const auto& s : all) {
        SCOPED_TRACE(s.filename().string());
        std::ifstream f(s, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(f)), {});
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

} // namespace seedreplay
