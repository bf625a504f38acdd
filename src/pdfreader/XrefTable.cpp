#include "pdfreader/XrefTable.h"

#include <cstdio>
#include <iterator>

namespace pdfreader {

void classic_xref(const std::map<long long, XrefEntry>& written, const std::function<void(const std::string&)>& put)
{
    std::string out;
    char line[48];
    auto entry = [&](long long k) {
        const auto it = written.find(k);
        if (it == written.end())
            out += "0000000000 00000 f \r";
        else {
            std::snprintf(line, sizeof line, "%010lld %05lld n \r", it->second.offset, it->second.generation);
            out += line;
        }
        if (out.size() > (1u << 20)) {
            put(out);
            out.clear();
        }
    };
    const long long high = written.empty() ? 0 : written.rbegin()->first;
    if (high < 2 * static_cast<long long>(written.size()) + 1024) {
        out += "xref\r0 " + std::to_string(high + 1) + "\n0000000000 65535 f \r";
        for (long long k = 1; k <= high; ++k)
            entry(k);
    } else {
        out += "xref\r0 1\n0000000000 65535 f \r";
        for (auto it = written.begin(); it != written.end();) {
            auto end = it;
            long long last = it->first;
            while (std::next(end) != written.end() && std::next(end)->first == last + 1)
                ++end, ++last;
            out += std::to_string(it->first) + " " + std::to_string(last - it->first + 1) + "\r";
            for (long long k = it->first; k <= last; ++k)
                entry(k);
            it = std::next(end);
        }
    }
    put(out);
}

} // namespace pdfreader
