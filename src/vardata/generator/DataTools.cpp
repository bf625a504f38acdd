#include "vardata/generator/DataTools.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace datatools {

std::string headingQuestion(std::string_view firstLine)
{
    return std::string(firstLine) + "\rAre these field names ?";
}

bool takeHeading(LineReader& in, const Question& ask, std::string& heading)
{
    std::string first;
    const bool any = in.next(first);
    if (ask(headingQuestion(first))) {
        heading = std::move(first);
        return true;
    }
    heading.clear();
    if (any)
        in.pushBack(std::move(first));
    return false;
}

std::size_t combineRows(const std::vector<LineReader*>& inputs, LineWriter& out, char separator)
{
    std::size_t written = 0;
    std::string row, line;
    for (bool any = true; any;) {
        any = false;
        row.clear();
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            if (i > 0)
                row += separator;
            if (inputs[i]->next(line)) {
                row += line;
                any = true;
            }
        }
        if (!isBlank(row)) {
            out.line(row);
            ++written;
        }
    }
    return written;
}

bool appendTexts(const std::vector<std::istream*>& inputs, std::ostream& out)
{
    std::array<char, 1 << 16> buf;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (i > 0)
            out.write(kLineEnd.data(), std::streamsize(kLineEnd.size()));
        std::istream& in = *inputs[i];
        while (in.good()) {
            in.read(buf.data(), std::streamsize(buf.size()));
            out.write(buf.data(), in.gcount());
        }
        if (in.bad())
            return false;
    }
    return true;
}

long long collate(LineReader& in, LineWriter& out, const CollateOptions& o)
{
    if (o.cards < 1 || o.pages < 1)
        throw std::logic_error("collate: cards and pages must be at least 1");
    const long long full = o.cards * o.pages;
    std::vector<std::string> set; // strings kept from set to set, so their room is reused
    long long shortPages = 0;
    while (!in.atEnd()) {
        long long r = 0;
        for (; r < full; ++r) {
            if (std::size_t(r) == set.size())
                set.emplace_back();
            if (!in.next(set[std::size_t(r)]))
                break;
        }
        const bool last = in.atEnd();
        const long long pages = last ? (r + o.cards - 1) / o.cards : o.pages;
        if (last && pages < o.pages)
            shortPages = pages;
        static const std::string empty;
        auto cell = [&](long long j, long long k) -> const std::string& {
            const long long n = (j - 1) * pages + k;
            return n <= r ? set[std::size_t(n - 1)] : empty;
        };
        for (long long k = 1; k <= pages; ++k) {
            if (o.pageWise) {
                out.beginLine();
                for (long long j = 1; j <= o.cards; ++j) {
                    if (j > 1)
                        out.put("\t");
                    out.put(cell(j, k));
                }
            } else {
                for (long long j = 1; j <= o.cards; ++j)
                    out.line(cell(j, k));
            }
        }
    }
    return shortPages;
}

std::string shortSetWarning(long long pages)
{
    return "\rWarning : Last set has only " + std::to_string(pages) + " pages.";
}

Shape lineToTab(LineReader& in, LineWriter& out, long long perRow)
{
    Shape s;
    std::string line, row;
    long long fields = 0;
    auto flush = [&] {
        out.line(row);
        ++s.rows;
        s.columns = std::max(s.columns, std::size_t(fields));
        row.clear();
        fields = 0;
    };
    while (in.next(line)) {
        if (perRow == 0 && isBlank(line)) {
            flush();
            continue;
        }
        if (fields > 0)
            row += '\t';
        row += line;
        if (++fields == perRow)
            flush();
    }
    if (fields > 0)
        flush();
    return s;
}

Shape numberToTab(LineReader& in, LineWriter& out)
{
    Shape s;
    std::string line, row;
    while (in.next(line)) {
        row = line;
        std::size_t fields = 1;
        for (std::size_t at = 0; at < line.size(); ++fields) {
            const std::size_t n = characterLength(line, at);
            row += '\t';
            row.append(line, at, n);
            at += n;
        }
        out.line(row);
        ++s.rows;
        s.columns = std::max(s.columns, fields);
    }
    return s;
}

Sets tabToLine(LineReader& in, std::ostream& out, bool blanks, bool separator)
{
    Sets s;
    std::string line;
    auto end = [&out] { out.write(kLineEnd.data(), std::streamsize(kLineEnd.size())); };
    while (in.next(line)) {
        if (s.sets++ > 0) {
            end();
            if (separator)
                end();
        }
        std::size_t written = 0;
        for (std::size_t from = 0;;) {
            const std::size_t tab = line.find('\t', from);
            const std::string_view field =
                std::string_view(line).substr(from, tab == std::string::npos ? std::string::npos : tab - from);
            if (blanks || !isBlank(field)) {
                if (written++ > 0)
                    end();
                out.write(field.data(), std::streamsize(field.size()));
            }
            if (tab == std::string::npos)
                break;
            from = tab + 1;
        }
        s.maxLines = std::max(s.maxLines, written);
    }
    return s;
}

std::string baseName(std::string_view fileName) { return std::string(fileName.substr(0, fileName.find('.'))); }

std::string_view firstField(std::string_view record) { return record.substr(0, record.find('\t')); }

std::string splitNumberPart(std::size_t k, std::string_view firstRecord, bool includeStart)
{
    if (includeStart)
        return std::string(firstField(firstRecord));
    std::string n = std::to_string(k);
    return n.size() < 3 ? std::string(3 - n.size(), '0') + n : n;
}

std::string quoted(std::string_view text)
{
    std::string q(1, '"');
    q += text;
    q += '"';
    return q;
}

std::string startNameProblem(std::string_view field)
{
    if (field.empty())
        return "the first field is empty";
    for (std::string_view bad : {"/", "\\", ":", ".."})
        if (field.find(bad) != std::string_view::npos)
            return quoted(field) + " holds " + quoted(bad);
    if (field.find('\0') != std::string_view::npos)
        return quoted(field) + " holds a NUL character";
    return {};
}

} // namespace datatools
