#include "pdfreader/StandardWriter.h"

#include "pdfreader/PdfReader.h"
#include "pdfreader/ReaderText.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace pdfreader {

namespace {

bool ieq(const std::string& a, const char* b)
{
    std::string x = a, y = b;
    std::transform(x.begin(), x.end(), x.begin(), ::tolower);
    std::transform(y.begin(), y.end(), y.begin(), ::tolower);
    return x == y;
}

std::string tenDigits(long long v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%010lld", v);
    return buf;
}

std::string fiveDigits(long long v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%05lld", std::clamp(v, 0LL, 65535LL));
    return buf;
}

} // namespace

std::string std_pdf_name(const std::string& pdfIn)
{
    namespace fs = std::filesystem;
    const fs::path in(pdfIn);
    std::string name = in.filename().string();
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    const size_t at = lower.find(".pdf");
    if (at != std::string::npos)
        name = name.substr(0, at);
    return (in.parent_path() / (name + "_std.pdf")).string();
}

std::string standard_copy(PdfReader& r)
{
    std::string out = r.mb.substr(0, 8) + "\r";
    struct Written
    {
        long long offset, generation;
    };
    std::map<long long, Written> written;
    for (size_t i = 0; i < r.object_nos.size(); ++i) {
        const long long n = r.object_nos[i];
        if (r.object_free[i] == 'f' || n == 0 || written.count(n))
            continue;
        const std::string obj = r.get_object(n);
        if (obj.empty())
            continue;
        // Object and cross-reference streams are replaced by what they hold.
        const std::string type = PdfReader::property(obj, "Type");
        if (ieq(type, "/ObjStm") || ieq(type, "/XRef"))
            continue;
        written[n] = {static_cast<long long>(out.size()), r.object_free[i] == 'c' ? 0 : r.object_ver[i]};
        out += obj;
        out += '\r';
    }
    const long long xref = static_cast<long long>(out.size());
    const long long high = written.empty() ? 0 : written.rbegin()->first;
    auto entry = [&](long long k) {
        const auto it = written.find(k);
        if (it == written.end())
            out += "0000000000 00000 f \r";
        else
            out += tenDigits(it->second.offset) + " " + fiveDigits(it->second.generation) + " n \r";
    };
    if (high < 2 * static_cast<long long>(written.size()) + 1024) {
        // One subsection from 0 through the highest number, gaps free.
        out += "xref\r0 " + std::to_string(high + 1) + "\n";
        out += "0000000000 65535 f \r";
        for (long long k = 1; k <= high; ++k)
            entry(k);
    } else {
        // Numbers far apart: one subsection per run, so the table stays as
        // small as the objects written.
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
    // The root reference: what follows "/Root" up to the next "/" or ">".
    std::string root;
    const size_t at = r.trailer_object.find("/Root");
    if (at != std::string::npos) {
        const size_t from = at + 5;
        const size_t to = r.trailer_object.find_first_of("/>", from);
        root = text::single_space(r.trailer_object.substr(from, to == std::string::npos ? std::string::npos : to - from));
    }
    out += "trailer\r<</Size " + std::to_string(high + 1) + " /Root " + root + ">>\r";
    out += "startxref\r" + std::to_string(xref) + "\r%%EOF";
    return out;
}

bool write_pdf(PdfReader& reader, const std::string& pdfIn, std::string* pdfOut, std::string* error)
{
    namespace fs = std::filesystem;
    const std::string target = std_pdf_name(pdfIn);
    if (pdfOut)
        *pdfOut = target;
    const std::string bytes = standard_copy(reader);
    const std::string temp = target + ".part";
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        const bool opened = f.is_open();
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        f.close();
        if (!f) {
            std::error_code ec;
            if (opened)
                fs::remove(temp, ec);
            if (error)
                *error = "Unable to write " + fs::path(target).filename().string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        if (error)
            *error = "Unable to write " + fs::path(target).filename().string();
        return false;
    }
    return true;
}

} // namespace pdfreader
