// Hand-made PDF files for the reader tests: objects at known offsets, classic
// tables written line by line, and cross-reference / object streams with
// chosen rows, predictors and headers.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mini {

inline std::string deflate(const std::string& in)
{
    uLongf n = compressBound(uLong(in.size()));
    std::string out(n, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(in.data()), uLong(in.size()), 9);
    out.resize(n);
    return out;
}

inline std::string bytes(std::initializer_list<int> v)
{
    std::string s;
    for (int b : v)
        s += char(b);
    return s;
}

// A file being built: the header, then objects, whose offsets are kept.
struct Doc
{
    std::string data = "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n";
    std::map<long long, long long> at; // number -> offset

    long long obj(long long n, const std::string& body, int gen = 0)
    {
        at[n] = (long long)data.size();
        data += std::to_string(n) + " " + std::to_string(gen) + " obj\n" + body + "\nendobj\n";
        return at[n];
    }
    long long stream(long long n, const std::string& dict, const std::string& raw)
    {
        return obj(n, "<< " + dict + " /Length " + std::to_string(raw.size()) + " >>\nstream\n" + raw + "\nendstream");
    }
    // A classic section: the lines given (headers and entries), the trailer
    // dictionary; returns its offset. "{n}" in an entry stands for the offset
    // of object n.
    long long table(const std::vector<std::string>& lines, const std::string& trailer, const char* eol = "\n")
    {
        const long long x = (long long)data.size();
        data += std::string("xref") + eol;
        for (std::string l : lines) {
            const auto b = l.find('{');
            if (b != std::string::npos) {
                const auto e = l.find('}', b);
                const long long n = std::stoll(l.substr(b + 1, e - b - 1));
                char off[16];
                std::snprintf(off, sizeof off, "%010lld", at[n]);
                l.replace(b, e - b + 1, off);
            }
            data += l + eol;
        }
        data += std::string("trailer") + eol + trailer + eol;
        return x;
    }
    // Table over every object so far (numbers 0..max, missing ones free).
    long long fullTable(const std::string& trailerExtra)
    {
        const long long high = at.empty() ? 0 : at.rbegin()->first;
        std::vector<std::string> lines{"0 " + std::to_string(high + 1), "0000000000 65535 f "};
        for (long long k = 1; k <= high; ++k)
            lines.push_back(at.count(k) ? std::string(1, '{').append(std::to_string(k)).append("} 00000 n ")
                                         : std::string("0000000000 00000 f "));
        return table(lines, "<< /Size " + std::to_string(high + 1) + " " + trailerExtra + " >>");
    }
    std::string finish(long long xref)
    {
        return data + "startxref\n" + std::to_string(xref) + "\n%%EOF\n";
    }
};

// One row of a cross-reference stream with widths w.
inline std::string row(int type, long long second, long long third, const std::vector<int>& w = {1, 2, 1})
{
    std::string r;
    const long long v[3] = {type, second, third};
    for (int k = 0; k < 3; ++k)
        for (int b = w[k] - 1; b >= 0; --b)
            r += char((v[k] >> (8 * b)) & 0xff);
    return r;
}

// Rows encoded with a PNG filter byte (2 = Up) per row.
inline std::string pngUp(const std::vector<std::string>& rows)
{
    std::string out, prior(rows.empty() ? 0 : rows[0].size(), '\0');
    for (const auto& r : rows) {
        out += char(2);
        for (size_t i = 0; i < r.size(); ++i)
            out += char(uint8_t(r[i]) - uint8_t(prior[i]));
        prior = r;
    }
    return out;
}

// A small classic file: catalogue 1, pages 2, page 3 with the given page
// dictionary extras, contents 4.
inline std::string simple(const std::string& pageExtra = "/MediaBox [0 0 612 792]")
{
    Doc d;
    d.obj(1, "<< /Type /Catalog /Pages 2 0 R >>");
    d.obj(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    d.obj(3, "<< /Type /Page /Parent 2 0 R " + pageExtra + " /Contents 4 0 R >>");
    d.stream(4, "", "0 0 m 10 10 l S");
    return d.finish(d.fullTable("/Root 1 0 R"));
}

} // namespace mini
