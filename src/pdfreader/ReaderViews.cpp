#include "pdfreader/ReaderViews.h"

#include "pdfreader/PdfReader.h"
#include "pdfreader/ReaderText.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace pdfreader {

void do_read(PdfReader& r, ReadFields& f)
{
    if (f.set_pos.empty())
        return;
    const long long size = static_cast<long long>(r.mb.size());
    const long long p = text::leading_int(f.set_pos);
    const double count = text::leading_number(f.nchar);
    long long n = text::leading_int(f.nchar);
    if (count == 0) {
        std::string s = f.search;
        std::transform(s.begin(), s.end(), s.begin(), ::tolower);
        if (s == "startxref") {
            n = size - p - 1;
            f.set_pos = std::to_string(size - 1);
        } else {
            const long long e = text::search(r.mb, "endobj", std::max(0LL, p));
            const long long stop = e < 0 ? size : e + 6;
            n = stop - p;
            f.set_pos = std::to_string(stop);
        }
        f.nchar = std::to_string(std::max(0LL, n));
    }
    if (p < 0 || p >= size || n <= 0) {
        r.current_object.clear();
        f.content.clear();
        return;
    }
    r.current_object = r.mb.substr(p, std::min(n, size - p));
    f.content = r.current_object;
}

namespace {

double inUnit(double pt, const std::string& unit)
{
    double v = 0;
    if (unit == "in")
        v = pt / 72;
    else if (unit == "mm")
        v = pt / 72 * 25.4;
    else if (unit == "cm")
        v = pt / 72 * 2.54;
    else if (unit == "pt")
        v = pt;
    return std::round(v * 100) / 100;
}

std::string size(double w, double h, const std::string& unit)
{
    return text::format2(inUnit(w, unit)) + " x " + text::format2(inUnit(h, unit)) + " " + unit;
}

void measure(const std::string& dim, double& w, double& h)
{
    std::istringstream in(dim);
    double v[4] = {0, 0, 0, 0};
    for (double& x : v)
        in >> x;
    w = v[2] - v[0];
    h = v[3] - v[1];
}

} // namespace

PageTable display_pages(const PdfReader& r, const std::string& unit)
{
    PageTable t;
    double w = 0, h = 0;
    if (r.diff_size) {
        t.display = "Max. Size : " + size(r.max_wd, r.max_ht, unit);
    } else {
        if (!r.page_dim.empty())
            measure(r.page_dim.front(), w, h);
        t.display = "Page size : " + size(w, h, unit);
    }
    t.display += "     Pages : " + std::to_string(r.pages.size());
    t.content = t.display + "\r\r";
    for (size_t i = 0; i < r.pages.size(); ++i) {
        t.content += std::to_string(i + 1) + "\t" + r.pages[i];
        if (r.diff_size && i < r.page_dim.size()) {
            measure(r.page_dim[i], w, h);
            t.content += "\t\t" + size(w, h, unit);
        }
        t.content += "\r";
    }
    return t;
}

} // namespace pdfreader
