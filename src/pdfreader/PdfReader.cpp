#include "pdfreader/PdfReader.h"

#include "pdfreader/ReaderText.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_set>

namespace pdfreader {

namespace {

// Limits that keep work bounded on hostile files.
constexpr size_t maxSections = 4096;
constexpr size_t maxTreeNodes = 2000000;
constexpr int maxDepth = 256;
constexpr long long maxDecoded = 256LL << 20;

bool ieq(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool isWs(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == 0; }

// One past the ">>" that closes the "<<" at d (strings and hex strings
// skipped); -1 when it is not closed.
long long matchingClose(const std::string& s, long long d)
{
    int depth = 0;
    const long long n = static_cast<long long>(s.size());
    for (long long i = d; i < n; ++i) {
        const char c = s[i];
        if (c == '(') {
            int p = 0;
            for (; i < n; ++i) {
                if (s[i] == '\\')
                    ++i;
                else if (s[i] == '(')
                    ++p;
                else if (s[i] == ')' && --p == 0)
                    break;
            }
        } else if (c == '<' && i + 1 < n && s[i + 1] == '<') {
            ++depth;
            ++i;
        } else if (c == '>' && i + 1 < n && s[i + 1] == '>') {
            ++i;
            if (--depth == 0)
                return i + 1;
        } else if (c == '<') {
            while (i < n && s[i] != '>')
                ++i;
        }
    }
    return -1;
}

// PNG row filters (one byte per pixel). False for an unknown filter byte.
bool unfilterRow(unsigned char filter, unsigned char* row, const unsigned char* prior, size_t w)
{
    for (size_t i = 0; i < w; ++i) {
        const int a = i > 0 ? row[i - 1] : 0;
        const int b = prior[i];
        const int c = i > 0 ? prior[i - 1] : 0;
        int add = 0;
        switch (filter) {
        case 0: add = 0; break;
        case 1: add = a; break;
        case 2: add = b; break;
        case 3: add = (a + b) / 2; break;
        case 4: {
            const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            add = (pa <= pb && pa <= pc) ? a : pb <= pc ? b : c;
            break;
        }
        default: return false;
        }
        row[i] = static_cast<unsigned char>(row[i] + add);
    }
    return true;
}

std::vector<std::string> fields(const std::string& s)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isWs(s[i]))
            ++i;
        size_t j = i;
        while (j < s.size() && !isWs(s[j]))
            ++j;
        if (j > i)
            out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

std::string stripBrackets(const std::string& v)
{
    std::string t;
    for (char c : v)
        if (c != '[' && c != ']')
            t += c;
    return text::single_space(t);
}

} // namespace

// ---------------------------------------------------------------- basics

void PdfReader::message(const std::string& text)
{
    if (m_sink)
        m_sink(text);
    else
        m_messages.push_back(text);
}

std::string PdfReader::property(const std::string& obj, const std::string& key)
{
    return text::get_property(obj, key);
}

long long PdfReader::indexOf(long long n) const
{
    const auto it = m_first.find(n);
    return it == m_first.end() ? -1 : static_cast<long long>(it->second);
}

void PdfReader::resetIndex()
{
    object_nos.clear();
    object_free.clear();
    object_loc.clear();
    object_ver.clear();
    object_end.clear();
    cobjects.clear();
    cob_nos.clear();
    cob_obj.clear();
    m_first.clear();
    m_packed.clear();
    m_inherited.clear();
    last_obj = 0;
}

void PdfReader::blank()
{
    resetIndex();
    mb.clear();
    cpos = 0;
    xref_start = 0;
    trailer_object.clear();
    current_object.clear();
    root_object.clear();
    pages_object.clear();
    pages.clear();
    page_dim.clear();
    max_wd = max_ht = 0;
    diff_size = false;
    page_objects.clear();
    xobjects.clear();
}

void PdfReader::addEntry(long long n, char type, long long loc, long long ver)
{
    object_nos.push_back(n);
    object_free.push_back(type);
    object_loc.push_back(loc);
    object_ver.push_back(ver);
    object_end.push_back(0);
    m_first.emplace(n, object_nos.size() - 1);
}

// ---------------------------------------------------------------- analysis

bool PdfReader::analyze(std::string file)
{
    blank();
    mb = std::move(file);
    if (mb.compare(0, 4, "%PDF") != 0) {
        message("Not a valid pdfo.");
        return false;
    }
    const long long sx = text::search_rev(mb, "startxref");
    if (sx < 0) {
        message("Not a standard PDF file.");
        return false;
    }
    if (m_progress.stage)
        m_progress.stage(Stage::Index);
    long long p = sx + 9;
    while (p < static_cast<long long>(mb.size()) && isWs(mb[p]))
        ++p;
    xref_start = text::leading_int(mb.substr(p, 20));
    const bool table = xref_start >= 0 && mb.compare(static_cast<size_t>(std::min<long long>(xref_start, mb.size())), 4, "xref") == 0;
    if (!(table ? get_xrefs() : get_xref_stream()))
        return false;
    const auto root = refList(property(trailer_object, "Root"));
    root_object = root.empty() ? std::string() : get_object(root.front());
    if (root_object.empty()) {
        message("Root Object not found. Aborting.");
        return false;
    }
    const auto pg = refList(property(root_object, "Pages"));
    pages_object = pg.empty() ? std::string() : get_object(pg.front());
    if (m_progress.stage)
        m_progress.stage(Stage::Pages);
    get_pages(pages_object);
    return true;
}

// ------------------------------------------------- cross-reference sections

bool PdfReader::get_xrefs() { return readChain(xref_start, true); }

bool PdfReader::get_xref_stream() { return readChain(xref_start, false); }

bool PdfReader::readChain(long long start, bool tablesFirst)
{
    resetIndex();
    trailer_object.clear();
    std::set<long long> seen;
    long long pos = start;
    bool newest = true;
    const long long size = static_cast<long long>(mb.size());
    while (true) {
        if (pos < 0 || pos >= size || seen.count(pos) || seen.size() >= maxSections) {
            if (newest) {
                message("Not a standard PDF file.");
                return false;
            }
            break; // a chain that leaves the file or returns ends here
        }
        seen.insert(pos);
        cpos = pos;
        std::string prev;
        const bool isTable = mb.compare(pos, 4, "xref") == 0;
        if (newest && isTable != tablesFirst && !isTable) {
            message("Not a standard PDF file.");
            return false;
        }
        if (isTable) {
            long long stm = -1;
            const long long sectionStart = static_cast<long long>(object_nos.size());
            if (!readTableSection(pos, newest, prev, stm))
                return false;
            if (stm > 0 && stm < size && !seen.count(stm)) {
                // A hybrid file: the stream's rows fill what the table lacks.
                seen.insert(stm);
                std::string ignored;
                const std::string keep = trailer_object;
                if (!readStreamSection(stm, false, ignored, sectionStart))
                    return false;
                trailer_object = keep;
            }
        } else if (!readStreamSection(pos, newest, prev)) {
            return false;
        }
        newest = false;
        if (prev.empty())
            break;
        pos = text::leading_int(prev);
    }
    readObjectStreams();
    object_end.assign(object_loc.size(), 0);
    return true;
}

bool PdfReader::readTableSection(long long pos, bool newest, std::string& prev, long long& xrefStm)
{
    const long long size = static_cast<long long>(mb.size());
    long long p = pos + 4;
    while (p < size && !std::isdigit(static_cast<unsigned char>(mb[p])))
        ++p;
    const long long t = text::search(mb, "trailer", p);
    const long long tableEnd = t < 0 ? size : t;
    std::string trailer;
    if (t >= 0) {
        long long d = t + 7;
        while (d < size && mb[d] != '<')
            ++d;
        const long long e = d < size ? matchingClose(mb, d) : -1;
        if (e > d)
            trailer = mb.substr(d, e - d);
    }
    if (newest) {
        if (trailer.empty()) {
            message("Not a standard PDF file.");
            return false;
        }
        trailer_object = trailer;
    }
    prev = property(trailer, "Prev");
    const std::string stm = property(trailer, "XRefStm");
    xrefStm = stm.empty() ? -1 : text::leading_int(stm);

    // Lines of the table, blank lines passed over.
    auto nextLine = [&](long long& at, std::vector<std::string>& f) {
        while (at < tableEnd) {
            while (at < tableEnd && (mb[at] == '\r' || mb[at] == '\n'))
                ++at;
            long long e = at;
            while (e < tableEnd && mb[e] != '\r' && mb[e] != '\n')
                ++e;
            f = fields(mb.substr(at, e - at));
            at = e;
            if (!f.empty())
                return true;
        }
        return false;
    };
    bool firstSub = true;
    std::vector<std::string> f;
    while (nextLine(p, f)) {
        if (f.size() < 2)
            break; // not a subsection header: the table ends
        long long j = text::leading_int(f[0]);
        const double count = text::leading_number(f[1]);
        if (j < 0 || count < 0)
            break;
        bool firstEntry = true;
        for (double k = 0; k < count; ++k) {
            std::vector<std::string> e;
            if (!nextLine(p, e) || e.size() < 3)
                return true; // count beyond the rows: keep what was read
            if (firstSub && firstEntry && prev.empty() && e[1] == "65535" && (e[2] == "f" || e[2] == "F"))
                j = 0;
            firstEntry = false;
            const char type = static_cast<char>(std::tolower(static_cast<unsigned char>(e[2][0])));
            // A number met in a newer section (in use or freed) keeps that entry.
            if (indexOf(j) < 0 && (type == 'n' || type == 'f'))
                addEntry(j, type, type == 'n' ? text::leading_int(e[0]) : 0,
                         text::leading_int(e[1]));
            last_obj = std::max(last_obj, j);
            ++j;
        }
        firstSub = false;
    }
    return true;
}

bool PdfReader::readStreamSection(long long pos, bool newest, std::string& prev, long long sectionStart)
{
    const long long end = objectEnd(pos);
    if (end < 0) {
        message("Not a standard PDF file.");
        return false;
    }
    const std::string obj = mb.substr(pos, end - pos - 6);
    if (!ieq(property(obj, "Type"), "/Xref")) {
        message("Not a standard PDF file.");
        return false;
    }
    if (!property(obj, "Encrypt").empty()) {
        message("This is an encrypted file.");
        return false;
    }
    if (newest)
        trailer_object = obj;
    prev = property(obj, "Prev");
    const auto w = fields(stripBrackets(property(obj, "W")));
    if (w.size() < 3) {
        message("Not a standard PDF file.");
        return false;
    }
    long long wd[3];
    for (int i = 0; i < 3; ++i) {
        wd[i] = text::leading_int(w[i]);
        if (wd[i] < 0 || wd[i] > 8) {
            message("Not a standard PDF file.");
            return false;
        }
    }
    const long long width = wd[0] + wd[1] + wd[2];
    if (width == 0) {
        message("Not a standard PDF file.");
        return false;
    }
    // Row numbers: the Index pairs, or 0, 1, 2 ... for every row.
    std::vector<std::pair<long long, long long>> ranges;
    const auto idx = fields(stripBrackets(property(obj, "Index")));
    for (size_t i = 0; i + 1 < idx.size(); i += 2)
        ranges.emplace_back(text::leading_int(idx[i]),
                            text::leading_int(idx[i + 1]));
    const bool numbered = !ranges.empty();

    const std::string parms = property(obj, "DecodeParms");
    const long long predictor = text::leading_int(property(parms, "Predictor"));
    const bool png = predictor >= 10;
    const long long rowWidth = width + (png ? 1 : 0);
    std::string data = streamData(obj);

    std::vector<unsigned char> prior(static_cast<size_t>(width), 0), row(static_cast<size_t>(width));
    size_t range = 0;
    long long inRange = 0, plain = 0;
    const long long rows = static_cast<long long>(data.size()) / rowWidth;
    for (long long l = 0; l < rows; ++l) {
        const unsigned char* r = reinterpret_cast<const unsigned char*>(data.data()) + l * rowWidth;
        std::copy(r + (png ? 1 : 0), r + rowWidth, row.begin());
        if (png) {
            if (!unfilterRow(r[0], row.data(), prior.data(), static_cast<size_t>(width))) {
                message("Error in Row " + std::to_string(l));
                return false;
            }
            prior = row;
        }
        long long n;
        if (numbered) {
            while (range < ranges.size() && inRange >= ranges[range].second) {
                ++range;
                inRange = 0;
            }
            if (range >= ranges.size())
                break; // more rows than numbers
            n = ranges[range].first + inRange++;
        } else {
            n = plain++;
        }
        unsigned long long fv[3] = {0, 0, 0};
        size_t at = 0;
        for (int k = 0; k < 3; ++k)
            for (long long b = 0; b < wd[k]; ++b)
                fv[k] = (fv[k] << 8) | row[at++];
        const unsigned long long type = wd[0] == 0 ? 1 : fv[0];
        if (type > 2 || n < 0)
            continue;
        const long long second = static_cast<long long>(std::min<unsigned long long>(fv[1], 1ULL << 62));
        const char letter = type == 0 ? 'f' : type == 1 ? 'n' : 'c';
        const long long known = indexOf(n);
        if (sectionStart >= 0 && known >= sectionStart && object_free[known] == 'f' && letter != 'f' && n != 0) {
            // A hybrid file's table lists as free what its stream holds.
            object_free[known] = letter;
            object_loc[known] = second;
            object_ver[known] = type == 1 ? static_cast<long long>(std::min<unsigned long long>(fv[2], 65535)) : 0;
            if (letter == 'c' && std::find(cobjects.begin(), cobjects.end(), second) == cobjects.end())
                cobjects.push_back(second);
            continue;
        }
        if (known >= 0)
            n = 0; // a newer section has it
        addEntry(n, letter, second, type == 1 ? static_cast<long long>(std::min<unsigned long long>(fv[2], 65535)) : 0);
        last_obj = std::max(last_obj, n);
        if (letter == 'c' && n != 0 && std::find(cobjects.begin(), cobjects.end(), second) == cobjects.end())
            cobjects.push_back(second);
    }
    return true;
}

void PdfReader::readObjectStreams()
{
    object_end.assign(object_loc.size(), 0);
    for (const long long s : cobjects) {
        const long long i = indexOf(s);
        if (i < 0 || object_free[i] != 'n')
            continue; // its own entry is missing: nothing to open
        const long long pos = object_loc[i];
        const long long end = objectEnd(pos);
        if (end < 0)
            continue;
        const std::string obj = mb.substr(pos, end - pos - 6);
        const long long first = text::leading_int(property(obj, "First"));
        const long long count = text::leading_int(property(obj, "N"));
        const std::string data = streamData(obj);
        const long long size = static_cast<long long>(data.size());
        if (first < 0 || first > size || count < 0) {
            message("Object stream " + std::to_string(s) + " is damaged.");
            continue;
        }
        const auto head = fields(data.substr(0, first));
        const long long pairs = std::min<long long>(count, static_cast<long long>(head.size() / 2));
        if (pairs < count)
            message("Object stream " + std::to_string(s) + " is damaged.");
        for (long long k = 0; k < pairs; ++k) {
            const long long num = text::leading_int(head[2 * k]);
            const long long a = std::clamp<long long>(first + text::leading_int(head[2 * k + 1]), first, size);
            long long b = size;
            if (k + 1 < pairs)
                b = std::clamp<long long>(first + text::leading_int(head[2 * k + 3]), a, size);
            cob_nos.push_back(num);
            cob_obj.push_back(std::to_string(num) + " 0 obj\r" + data.substr(a, b - a) + "\rendobj");
            m_packed.emplace(std::make_pair(s, num), cob_obj.size() - 1);
        }
    }
}

// ---------------------------------------------------------------- objects

long long PdfReader::directLength(const std::string& value)
{
    const auto f = fields(value);
    if (f.size() >= 3 && f[2] == "R") {
        if (m_lengthDepth > 0)
            return -1; // a length naming a length: not followed
        ++m_lengthDepth;
        const std::string o = fetchQuiet(text::leading_int(f[0]));
        --m_lengthDepth;
        if (o.empty())
            return -1;
        return text::leading_int(property(o, "obj"));
    }
    if (f.empty())
        return -1;
    return text::leading_int(f[0]);
}

long long PdfReader::objectEnd(long long pos)
{
    const long long size = static_cast<long long>(mb.size());
    if (pos < 0 || pos >= size)
        return -1;
    const long long e = text::search(mb, "endobj", pos);
    if (e < 0)
        return -1;
    // A stream's data may hold "endobj": its end comes from its Length.
    const long long kw = text::search_in(mb, "stream", pos, e);
    if (kw < 0)
        return e + 6;
    long long d = kw + 6;
    if (d < size && mb[d] == '\r')
        ++d;
    if (d < size && mb[d] == '\n')
        ++d;
    const long long len = directLength(property(mb.substr(pos, kw - pos), "Length"));
    if (len < 0 || d + len <= e || d + len > size)
        return e + 6;
    const long long e2 = text::search(mb, "endobj", d + len);
    return e2 < 0 ? e + 6 : e2 + 6;
}

std::string PdfReader::streamData(const std::string& obj, bool* ok)
{
    const long long kw = text::search(obj, "stream", 0);
    if (ok)
        *ok = kw >= 0;
    if (kw < 0)
        return {};
    const long long size = static_cast<long long>(obj.size());
    long long d = kw + 6;
    while (d < size && (obj[d] == ' ' || obj[d] == '\t'))
        ++d;
    if (d < size && obj[d] == '\r')
        ++d;
    if (d < size && obj[d] == '\n')
        ++d;
    long long len = directLength(property(obj.substr(0, kw), "Length"));
    if (len < 0 || d + len > size) {
        const long long es = text::search_plain(obj, "endstream", d);
        len = (es < 0 ? size : es) - d;
        while (len > 0 && (obj[d + len - 1] == '\n' || obj[d + len - 1] == '\r'))
            --len;
    }
    std::string raw = obj.substr(d, len);
    const std::string filter = property(obj.substr(0, kw), "Filter");
    if (filter.empty())
        return raw;
    std::string out = raw;
    for (const auto& name : fields(stripBrackets(filter))) {
        if (!text::decode(name, out, maxDecoded))
            return {};
    }
    return out;
}

std::string PdfReader::fetchQuiet(long long n)
{
    const long long i = indexOf(n);
    if (n == 0 || i < 0 || object_free[i] == 'f')
        return {};
    if (object_free[i] == 'c') {
        const auto it = m_packed.find({object_loc[i], n});
        return it == m_packed.end() ? std::string() : cob_obj[it->second];
    }
    long long start = object_loc[i];
    const long long size = static_cast<long long>(mb.size());
    while (start >= 0 && start < size && static_cast<unsigned char>(mb[start]) <= 32)
        ++start;
    if (start < 0 || start >= size)
        return {};
    long long end = object_end.size() > static_cast<size_t>(i) ? object_end[i] : 0;
    if (end == 0) {
        end = objectEnd(start);
        if (end < 0)
            return {};
        if (object_end.size() > static_cast<size_t>(i))
            object_end[i] = end;
    }
    return mb.substr(start, end - start);
}

std::string PdfReader::get_object(long long n)
{
    if (n == 0)
        return {};
    const long long i = indexOf(n);
    if (i < 0) {
        message(std::to_string(n) + " Object not found");
        return {};
    }
    if (object_free[i] == 'f') {
        message("Object " + std::to_string(n) + ". This obect is free.");
        return {};
    }
    std::string o = fetchQuiet(n);
    if (o.empty()) {
        message(std::to_string(n) + " Object not found");
        return {};
    }
    current_object = o;
    return o;
}

std::vector<long long> PdfReader::refList(const std::string& value)
{
    std::vector<long long> out;
    const auto f = fields(stripBrackets(value));
    for (size_t i = 0; i + 2 < f.size(); ++i) {
        if (f[i + 2] == "R" && std::isdigit(static_cast<unsigned char>(f[i][0]))
            && std::isdigit(static_cast<unsigned char>(f[i + 1][0]))) {
            out.push_back(text::leading_int(f[i]));
            i += 2;
        }
    }
    return out;
}

std::string PdfReader::resolve(const std::string& value)
{
    if (value.empty() || value[0] == '<' || value[0] == '[')
        return value;
    const auto r = refList(value);
    if (r.size() != 1)
        return value;
    return property(get_object(r.front()), "obj");
}

// ---------------------------------------------------------------- pages

void PdfReader::get_pages(const std::string& root)
{
    pages.clear();
    page_dim.clear();
    max_wd = max_ht = 0;
    diff_size = false;
    m_inherited.clear();

    // Depth first in Kids order; a node that is its own ancestor is refused.
    struct Frame
    {
        std::vector<long long> kids;
        size_t next = 0;
        long long node;
    };
    std::vector<Frame> stack;
    std::vector<long long> list;
    const auto rootKids = refList(resolve(property(root, "Kids")));
    const auto rootRef = fields(root);
    const long long rootNo = rootRef.empty() ? 0 : text::leading_int(rootRef[0]);
    stack.push_back({rootKids, 0, rootNo});
    size_t visits = 0;
    while (!stack.empty() && visits < maxTreeNodes) {
        Frame& top = stack.back();
        if (top.next >= top.kids.size()) {
            stack.pop_back();
            continue;
        }
        const long long k = top.kids[top.next++];
        ++visits;
        bool loop = false;
        for (const auto& f : stack)
            loop = loop || f.node == k;
        if (loop)
            continue;
        const std::string obj = get_object(k);
        if (obj.empty())
            continue; // reported by get_object
        const std::string kidsValue = property(obj, "Kids");
        if (!kidsValue.empty() || ieq(property(obj, "Type"), "/Pages")) {
            if (static_cast<int>(stack.size()) < maxDepth)
                stack.push_back({refList(resolve(kidsValue)), 0, k});
            continue;
        }
        list.push_back(k);
    }

    std::string firstW, firstH;
    const long long last = static_cast<long long>(list.size()) - 1;
    for (const long long p : list) {
        if (const long long k = static_cast<long long>(pages.size()); k % 50 == 0 && m_progress.page)
            m_progress.page(k, last);
        const std::string box = get_dimension(p);
        pages.push_back(std::to_string(p) + " 0 R");
        const auto f = fields(box);
        double v[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < 4 && i < f.size(); ++i)
            v[i] = text::leading_number(f[i]);
        const double w = v[2] - v[0], h = v[3] - v[1];
        const std::string mw = text::format2(w / 72 * 25.4), mh = text::format2(h / 72 * 25.4);
        max_wd = std::max(max_wd, w);
        max_ht = std::max(max_ht, h);
        if (pages.size() == 1) {
            firstW = mw;
            firstH = mh;
        } else if (mw != firstW || mh != firstH) {
            diff_size = true;
        }
        page_dim.push_back(box);
    }
}

std::string PdfReader::get_page_dimension(long long n, const std::string& key)
{
    std::vector<long long> path;
    long long node = n;
    std::string found;
    bool have = false;
    for (int depth = 0; depth < maxDepth; ++depth) {
        const auto memo = m_inherited.find({node, key});
        if (memo != m_inherited.end()) {
            found = memo->second;
            have = true;
            break;
        }
        if (std::find(path.begin(), path.end(), node) != path.end())
            break; // a Parent loop
        path.push_back(node);
        const std::string obj = get_object(node);
        const std::string v = property(obj, key);
        if (!v.empty()) {
            found = v.find(" R") != std::string::npos && v[0] != '[' ? resolve(v) : v;
            have = true;
            break;
        }
        const auto parent = refList(property(obj, "Parent"));
        if (parent.empty())
            break;
        node = parent.front();
    }
    (void)have;
    for (const long long p : path)
        m_inherited[{p, key}] = found;
    return found;
}

std::string PdfReader::get_dimension(long long n)
{
    bool any = false;
    double r[4] = {0, 0, 0, 0};
    for (const char* key : {"CropBox", "BleedBox", "MediaBox"}) {
        const auto f = fields(stripBrackets(get_page_dimension(n, key)));
        if (f.size() < 4)
            continue;
        double b[4];
        for (int i = 0; i < 4; ++i)
            b[i] = text::leading_number(f[i]);
        const double x0 = std::min(b[0], b[2]), x1 = std::max(b[0], b[2]);
        const double y0 = std::min(b[1], b[3]), y1 = std::max(b[1], b[3]);
        if (!any) {
            r[0] = x0, r[1] = y0, r[2] = x1, r[3] = y1;
            any = true;
        } else {
            r[0] = std::max(r[0], x0), r[1] = std::max(r[1], y0);
            r[2] = std::min(r[2], x1), r[3] = std::min(r[3], y1);
        }
    }
    if (!any)
        message("Page object " + std::to_string(n) + " has no page box.");
    const long long rot = text::leading_int(get_page_dimension(n, "Rotate"));
    const long long q = ((rot % 360) + 360) % 360;
    auto s = [](double v) { return text::plain(v); };
    if (q == 90 || q == 270)
        return s(r[1]) + " " + s(r[0]) + " " + s(r[3]) + " " + s(r[2]);
    return s(r[0]) + " " + s(r[1]) + " " + s(r[2]) + " " + s(r[3]);
}

// ------------------------------------------- contents, resources, references

std::string PdfReader::get_contents(const std::string& page)
{
    std::vector<long long> out;
    std::unordered_set<long long> seen;
    // Depth first, so arrays of arrays keep their drawing order.
    std::vector<std::pair<std::vector<long long>, size_t>> stack;
    stack.push_back({refList(property(page, "Contents")), 0});
    size_t visits = 0;
    while (!stack.empty() && visits < maxTreeNodes) {
        auto& top = stack.back();
        if (top.second >= top.first.size()) {
            stack.pop_back();
            continue;
        }
        const long long k = top.first[top.second++];
        ++visits;
        if (!seen.insert(k).second)
            continue; // an array holding itself, or a stream named twice
        const std::string obj = get_object(k);
        if (!property(obj, "Length").empty()) {
            out.push_back(k);
        } else if (!obj.empty() && static_cast<int>(stack.size()) < maxDepth) {
            stack.push_back({refList(property(obj, "obj")), 0});
        }
    }
    std::string s;
    for (const long long k : out) {
        if (!s.empty())
            s += ' ';
        s += std::to_string(k);
        s += " 0 R";
    }
    return s;
}

std::string PdfReader::get_resource(const std::string& page)
{
    std::string node = page;
    std::vector<long long> seen;
    for (int depth = 0; depth < maxDepth; ++depth) {
        const std::string r = property(node, "Resources");
        if (!r.empty()) {
            if (r[0] == '<')
                return "/Resources" + r;
            const auto ref = refList(r);
            return "/Resources" + (ref.empty() ? std::string() : property(get_object(ref.front()), "obj"));
        }
        const auto parent = refList(property(node, "Parent"));
        if (parent.empty() || std::find(seen.begin(), seen.end(), parent.front()) != seen.end())
            return {};
        seen.push_back(parent.front());
        node = get_object(parent.front());
    }
    return {};
}

std::vector<std::string> PdfReader::get_obj_refs(const std::string& obj) const
{
    std::vector<std::string> out;
    const std::string s = text::single_space(obj);
    size_t at = 0;
    while ((at = s.find(" 0 R", at)) != std::string::npos) {
        long long d = static_cast<long long>(at) - 1;
        while (d >= 0 && !std::isdigit(static_cast<unsigned char>(s[d])))
            --d;
        if (d >= 0) {
            long long b = d;
            while (b > 0 && static_cast<unsigned char>(s[b]) >= '0')
                --b;
            out.push_back(s.substr(b, d - b + 1));
        }
        at += 4;
    }
    return out;
}

void PdfReader::get_page_objects(long long page)
{
    page_objects.assign(1, page);
    std::unordered_set<long long> listed{page};
    for (size_t i = 0; i < page_objects.size(); ++i) {
        std::string t = get_object(page_objects[i]);
        for (const char* kw : {"Stream", "stream"}) {
            const long long m = text::search(t, kw, 1);
            if (m > 0)
                t = t.substr(0, m - 1);
        }
        t = text::single_space(t);
        size_t from = 0, at;
        while ((at = t.find(" 0 R", from)) != std::string::npos) {
            long long b = static_cast<long long>(at);
            while (b > static_cast<long long>(from) && std::isdigit(static_cast<unsigned char>(t[b - 1])))
                --b;
            const std::string digits = t.substr(b, at - b);
            const long long m = digits.empty() ? 0 : text::leading_int(digits);
            from = at + 4;
            if (listed.count(m))
                continue;
            if (ieq(property(get_object(m), "Type"), "/Pages"))
                continue;
            listed.insert(m);
            page_objects.push_back(m);
        }
    }
}

std::string PdfReader::get_image_pages(const std::string& image)
{
    auto names = [](const std::string& text, const std::string& ref) {
        const size_t at = text.find(ref);
        return at != std::string::npos && (at == 0 || !std::isdigit(static_cast<unsigned char>(text[at - 1])));
    };
    const std::string r = image + " 0 R";
    std::string out;
    auto add = [&](size_t k) {
        if (!out.empty())
            out += ", ";
        out += std::to_string(k);
    };
    std::vector<std::string> pageX;
    for (const auto& p : pages)
        pageX.push_back(text::get_property_any(get_object(text::leading_int(p)), "XObject"));
    for (size_t k = 0; k < pageX.size(); ++k)
        if (names(pageX[k], r))
            add(k + 1);
    for (const long long x : xobjects) {
        const std::string res = text::get_property_any(get_object(x), "Resources");
        if (!names(text::get_property_any(res, "XObject"), r))
            continue;
        for (size_t k = 0; k < pageX.size(); ++k)
            if (names(pageX[k], std::to_string(x) + " 0 R"))
                add(k + 1);
    }
    return out;
}

} // namespace pdfreader
