// The seed files of one corpus folder below tests/vardata/corpus, and each
// seed's variants (cut short, bytes flipped), for the replayers in CTest
// (TV_TEST_DATA names tests/data).
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace vardatafuzz {

inline std::vector<std::filesystem::path> seeds(const std::string& corpus)
{
    const auto folder = std::filesystem::path(TV_TEST_DATA).parent_path() / "vardata" / "corpus" / corpus;
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file())
            out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Runs `entry` on the seed, on three cuts of it and on two flipped copies.
inline void replay(const std::filesystem::path& seed,
                   const std::function<void(const uint8_t*, size_t)>& entry)
{
    std::ifstream f(seed, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), {});
    auto run = [&](const std::string& b, size_t n) { entry(reinterpret_cast<const uint8_t*>(b.data()), n); };
    run(bytes, bytes.size());
    for (size_t cut : {bytes.size() / 3, bytes.size() / 2, bytes.size() > 3 ? bytes.size() - 3 : 0})
        run(bytes, cut);
    std::string flipped = bytes;
    for (size_t i = 1; i < flipped.size(); i += 7)
        flipped[i] = char(flipped[i] ^ 0x21);
    run(flipped, flipped.size());
    std::string high = bytes;
    for (size_t i = 0; i < high.size(); i += 5)
        high[i] = char(high[i] | 0x80);
    run(high, high.size());
}

} // namespace vardatafuzz
