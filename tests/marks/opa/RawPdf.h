// Small hand-made PDFs with a classic table for the rewriter's tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace rawpdf {

// Objects 1..n from their texts (without header), catalog 1.
inline std::string build(const std::vector<std::string>& bodies, const std::string& trailerExtra = "")
{
    std::string out = "%PDF-1.4\n";
    std::vector<size_t> offs;
    for (size_t i = 0; i < bodies.size(); ++i) {
        offs.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + bodies[i] + "\nendobj\n";
    }
    const size_t x = out.size();
    out += "xref\n0 " + std::to_string(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t o : offs) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%010zu 00000 n \n", o);
        out += buf;
    }
    out += "trailer\n<</Size " + std::to_string(bodies.size() + 1) + "/Root 1 0 R" + trailerExtra + ">>\nstartxref\n"
        + std::to_string(x) + "\n%%EOF\n";
    return out;
}

inline std::string stream(const std::string& dict, const std::string& data)
{
    return "<<" + dict + " /Length " + std::to_string(data.size()) + ">>\nstream\n" + data + "\nendstream";
}

} // namespace rawpdf
