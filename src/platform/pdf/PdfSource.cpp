// Lean PDF source reader: cross-reference data and the page list in memory,
// every other object parsed from the file when asked.
#include "PdfSource_p.h"

#include <QFile>

#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <tuple>

namespace pdfcore {

namespace {

constexpr int kMaxNesting = 500;
constexpr int kMaxTreeDepth = 256;
constexpr long long kChunk = 8192;
constexpr size_t kObjStmLimit = size_t(256) << 20;
constexpr size_t kDecodeLimit = size_t(1) << 30;

[[noreturn]] void fail(const char* what) { throw SourceError(what); }

// Byte classes: 1 white space, 2 delimiter, 0 regular.
struct Classes
{
    uint8_t c[256] = {};
    constexpr Classes()
    {
        for (unsigned char w : {' ', '\n', '\r', '\t', '\f', '\0'})
            c[w] = 1;
        for (unsigned char d : {'(', ')', '<', '>', '[', ']', '{', '}', '/', '%'})
            c[d] = 2;
    }
};
constexpr Classes kClass;

bool isSpace(int c) { return c >= 0 && kClass.c[c] == 1; }
bool isRegular(int c) { return c >= 0 && kClass.c[c] == 0; }
int hexVal(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Bytes by absolute position, from a window of the file (refilled with
// pread) or from memory.
struct Reader
{
    const char* data = nullptr;
    long long base = 0, len = 0;
    long long end = 0; // first position past the data
    int fd = -1;
    std::string* buf = nullptr;

    int at(long long p)
    {
        if (p >= base && p < base + len) [[likely]]
            return static_cast<unsigned char>(data[p - base]);
        return refill(p);
    }
    // The bytes from `p` to the end of the window (refilled if needed);
    // null at the end of the data.
    const char* span(long long p, long long& n)
    {
        if (!(p >= base && p < base + len) && refill(p) < 0)
            return nullptr;
        n = base + len - p;
        return data + (p - base);
    }
    [[gnu::noinline]] int refill(long long p)
    {
        if (fd < 0 || p < 0 || p >= end)
            return -1;
        const long long want = std::min(kChunk, end - p);
        buf->resize(size_t(want));
        long long got = 0;
        while (got < want) {
            const ssize_t n = ::pread(fd, buf->data() + got, size_t(want - got), off_t(p + got));
            if (n <= 0)
                break;
            got += n;
        }
        data = buf->data();
        base = p;
        len = got;
        if (got <= 0)
            return -1;
        return static_cast<unsigned char>(data[0]);
    }
};

struct Token
{
    enum Type : uint8_t {
        End, Int, Real, Name, String, ArrayOpen, ArrayClose, DictOpen, DictClose, Keyword
    };
    Type type = End;
    long long integer = 0;
    std::string text;
};

class Lexer
{
public:
    explicit Lexer(Reader& r, long long pos) : r_(r), pos_(pos) {}
    long long pos() const { return pos_; }
    void setPos(long long p) { pos_ = p; }

    void skipSpace()
    {
        for (;;) {
            const int c = r_.at(pos_);
            if (c < 0)
                return;
            if (isSpace(c)) {
                long long n = 0;
                const char* s = r_.span(pos_, n);
                long long k = 1;
                while (k < n && kClass.c[static_cast<unsigned char>(s[k])] == 1)
                    ++k;
                pos_ += k;
            } else if (c == '%') {
                while (true) {
                    const int d = r_.at(pos_);
                    if (d < 0 || d == '\n' || d == '\r')
                        break;
                    ++pos_;
                }
            } else {
                return;
            }
        }
    }

    // Next token; throws on bytes that cannot start one.
    void next(Token& t)
    {
        skipSpace();
        t.text.clear();
        const int c = r_.at(pos_);
        if (c < 0) {
            t.type = Token::End;
            return;
        }
        switch (c) {
        case '[': ++pos_; t.type = Token::ArrayOpen; return;
        case ']': ++pos_; t.type = Token::ArrayClose; return;
        case '<':
            if (r_.at(pos_ + 1) == '<') {
                pos_ += 2;
                t.type = Token::DictOpen;
                return;
            }
            hexString(t);
            return;
        case '>':
            if (r_.at(pos_ + 1) == '>') {
                pos_ += 2;
                t.type = Token::DictClose;
                return;
            }
            fail("unexpected '>'");
        case '(': literalString(t); return;
        case '/': name(t); return;
        case ')': case '{': case '}': fail("unexpected delimiter");
        default: break;
        }
        regular(t.text);
        classify(t);
    }

private:
    // Appends the run of regular bytes at the position (up to a '#' when
    // `hash` is set).
    void regular(std::string& out, bool hash = false)
    {
        for (;;) {
            long long n = 0;
            const char* s = r_.span(pos_, n);
            if (!s)
                return;
            long long k = 0;
            while (k < n && kClass.c[static_cast<unsigned char>(s[k])] == 0 && !(hash && s[k] == '#'))
                ++k;
            out.append(s, size_t(k));
            pos_ += k;
            if (k < n)
                return;
        }
    }

    void classify(Token& t)
    {
        const std::string& s = t.text;
        size_t i = 0;
        if (!s.empty() && (s[0] == '+' || s[0] == '-'))
            i = 1;
        size_t digits = 0, dots = 0;
        bool other = false;
        for (size_t k = i; k < s.size(); ++k) {
            if (s[k] >= '0' && s[k] <= '9')
                ++digits;
            else if (s[k] == '.')
                ++dots;
            else
                other = true;
        }
        if (!other && digits > 0 && dots == 0) {
            const char* b = s.data() + (s[0] == '+' ? 1 : 0);
            long long v = 0;
            auto [p, ec] = std::from_chars(b, s.data() + s.size(), v);
            if (ec == std::errc() && p == s.data() + s.size()) {
                t.type = Token::Int;
                t.integer = v;
                return;
            }
            t.type = Token::Real; // too large for an integer
            return;
        }
        if (!other && digits > 0 && dots == 1) {
            t.type = Token::Real;
            return;
        }
        t.type = Token::Keyword;
    }

    void name(Token& t)
    {
        t.type = Token::Name;
        t.text.push_back('/');
        ++pos_;
        while (true) {
            regular(t.text, true);
            const int d = r_.at(pos_);
            if (d != '#')
                break;
            {
                const int h1 = hexVal(r_.at(pos_ + 1));
                const int h2 = h1 < 0 ? -1 : hexVal(r_.at(pos_ + 2));
                if (h1 >= 0 && h2 >= 0) {
                    t.text.push_back(char(h1 * 16 + h2));
                    pos_ += 3;
                    continue;
                }
            }
            t.text.push_back(char(d));
            ++pos_;
        }
    }

    void literalString(Token& t)
    {
        t.type = Token::String;
        int depth = 0;
        while (true) {
            const int d = r_.at(pos_);
            if (d < 0)
                fail("unterminated string");
            t.text.push_back(char(d));
            ++pos_;
            if (d == '\\') {
                const int e = r_.at(pos_);
                if (e < 0)
                    fail("unterminated string");
                t.text.push_back(char(e));
                ++pos_;
            } else if (d == '(') {
                ++depth;
            } else if (d == ')') {
                if (--depth == 0)
                    return;
            }
        }
    }

    void hexString(Token& t)
    {
        t.type = Token::String;
        t.text.push_back('<');
        ++pos_;
        while (true) {
            const int d = r_.at(pos_);
            if (d < 0)
                fail("unterminated hex string");
            ++pos_;
            t.text.push_back(char(d));
            if (d == '>')
                return;
            if (hexVal(d) < 0 && !isSpace(d))
                fail("bad hex string");
        }
    }

    Reader& r_;
    long long pos_;
};

class Parser
{
public:
    explicit Parser(Lexer& lx) : lx_(lx) {}

    // One value; the first token may already be in `tok_` when `have` is set.
    void value(SValue& out, int depth = 0)
    {
        lx_.next(tok_);
        fromToken(out, depth);
    }
    Token& token() { return tok_; }

    // When set, the /Kids array of the top dictionary goes here as
    // references (the dictionary keeps an empty array), so that a page-tree
    // node with many kids costs no value tree.
    std::vector<std::pair<int, int>>* kids = nullptr;
    bool directKid = false;

private:
    void fromToken(SValue& out, int depth)
    {
        out = SValue();
        switch (tok_.type) {
        case Token::End: fail("unexpected end of data");
        case Token::Int: {
            const long long v = tok_.integer;
            const long long save = lx_.pos();
            if (v >= 0) {
                Token& t = look_;
                lx_.next(t);
                if (t.type == Token::Int && t.integer >= 0 && t.integer <= 65535) {
                    const long long g = t.integer;
                    lx_.next(t);
                    if (t.type == Token::Keyword && t.text == "R") {
                        if (v > std::numeric_limits<int>::max())
                            fail("object number too large");
                        out.kind = SValue::Ref;
                        out.integer = v;
                        out.gen = int(g);
                        return;
                    }
                }
                lx_.setPos(save);
            }
            out.kind = SValue::Int;
            out.integer = v;
            return;
        }
        case Token::Real:
            out.kind = SValue::Real;
            out.real = std::strtod(tok_.text.c_str(), nullptr);
            out.text.swap(tok_.text);
            return;
        case Token::Name:
            out.kind = SValue::Name;
            out.text.swap(tok_.text);
            return;
        case Token::String:
            out.kind = SValue::String;
            out.text.swap(tok_.text);
            return;
        case Token::ArrayOpen:
            if (depth >= kMaxNesting)
                fail("nesting too deep");
            out.kind = SValue::Array;
            while (true) {
                lx_.next(tok_);
                if (tok_.type == Token::ArrayClose)
                    return;
                out.items.emplace_back();
                fromToken(out.items.back(), depth + 1);
            }
        case Token::DictOpen:
            if (depth >= kMaxNesting)
                fail("nesting too deep");
            out.kind = SValue::Dict;
            while (true) {
                lx_.next(tok_);
                if (tok_.type == Token::DictClose)
                    break;
                if (tok_.type != Token::Name)
                    fail("dictionary key is not a name");
                out.keys.emplace_back();
                out.keys.back().swap(tok_.text);
                lx_.next(tok_);
                if (tok_.type == Token::DictClose) { // key without value
                    out.items.emplace_back();
                    break;
                }
                out.items.emplace_back();
                if (kids && depth == 0 && tok_.type == Token::ArrayOpen && out.keys.back() == "/Kids")
                    kidList(out.items.back(), depth + 1);
                else
                    fromToken(out.items.back(), depth + 1);
            }
            dedupe(out);
            return;
        case Token::Keyword:
            if (tok_.text == "true" || tok_.text == "false") {
                out.kind = SValue::Bool;
                out.boolean = tok_.text[0] == 't';
                return;
            }
            if (tok_.text == "null")
                return;
            fail("unexpected keyword");
        default: fail("unexpected token");
        }
    }

    void kidList(SValue& placeholder, int depth)
    {
        placeholder.kind = SValue::Array;
        kids->clear();
        directKid = false;
        SValue item;
        while (true) {
            lx_.next(tok_);
            if (tok_.type == Token::ArrayClose)
                return;
            fromToken(item, depth + 1);
            if (item.kind == SValue::Ref)
                kids->emplace_back(int(item.integer), item.gen);
            else
                directKid = true;
        }
    }

    // The last of equal keys wins.
    static void dedupe(SValue& d)
    {
        const size_t n = d.keys.size();
        if (n < 2)
            return;
        if (n <= 16) {
            bool dup = false;
            for (size_t i = 1; i < n && !dup; ++i)
                for (size_t j = 0; j < i && !dup; ++j)
                    dup = d.keys[i] == d.keys[j];
            if (!dup)
                return;
        }
        std::vector<uint32_t> order(n);
        for (size_t i = 0; i < n; ++i)
            order[i] = uint32_t(i);
        std::stable_sort(order.begin(), order.end(),
                         [&](uint32_t a, uint32_t b) { return d.keys[a] < d.keys[b]; });
        std::vector<bool> drop;
        for (size_t i = 0; i + 1 < n; ++i)
            if (d.keys[order[i]] == d.keys[order[i + 1]]) {
                drop.resize(n);
                drop[order[i]] = true;
            }
        if (drop.empty())
            return;
        size_t w = 0;
        for (size_t i = 0; i < n; ++i)
            if (!drop[i]) {
                if (w != i) {
                    d.keys[w].swap(d.keys[i]);
                    d.items[w] = std::move(d.items[i]);
                }
                ++w;
            }
        d.keys.resize(w);
        d.items.resize(w);
    }

    Lexer& lx_;
    Token tok_, look_;
};

// Reads an integer token; -1 when the next token is not a non-negative integer.
long long readUInt(Lexer& lx, Token& t)
{
    lx.next(t);
    return t.type == Token::Int && t.integer >= 0 ? t.integer : -1;
}

bool inflateAll(const char* in, size_t inLen, std::string& out, size_t limit)
{
    out.clear();
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
    zs.avail_in = uInt(std::min<size_t>(inLen, std::numeric_limits<uInt>::max()));
    int rc = Z_OK;
    char chunk[65536];
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        const size_t n = sizeof chunk - zs.avail_out;
        if (out.size() + n > limit) {
            inflateEnd(&zs);
            return false;
        }
        out.append(chunk, n);
        if (rc == Z_BUF_ERROR && zs.avail_in == 0)
            break; // truncated data: keep what came out, as most readers do
    }
    inflateEnd(&zs);
    return rc == Z_STREAM_END || rc == Z_BUF_ERROR;
}

// Undoes PNG predictors (10-15) on rows of `columns` bytes.
bool unpredictPng(std::string& data, size_t columns)
{
    const size_t row = columns + 1;
    const size_t rows = data.size() / row;
    std::string out(rows * columns, '\0');
    std::string prev(columns, '\0');
    for (size_t r = 0; r < rows; ++r) {
        const unsigned char* in = reinterpret_cast<const unsigned char*>(data.data() + r * row);
        unsigned char* o = reinterpret_cast<unsigned char*>(out.data() + r * columns);
        const unsigned char* up = reinterpret_cast<const unsigned char*>(prev.data());
        const int type = in[0];
        for (size_t i = 0; i < columns; ++i) {
            const int x = in[i + 1];
            const int a = i > 0 ? o[i - 1] : 0;
            const int b = up[i];
            const int c = i > 0 ? up[i - 1] : 0;
            int v;
            switch (type) {
            case 0: v = x; break;
            case 1: v = x + a; break;
            case 2: v = x + b; break;
            case 3: v = x + (a + b) / 2; break;
            case 4: {
                const int p = a + b - c;
                const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                v = x + ((pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c));
                break;
            }
            default: return false;
            }
            o[i] = static_cast<unsigned char>(v);
        }
        std::memcpy(prev.data(), o, columns);
    }
    data.swap(out);
    return true;
}

void appendInt(std::string& out, long long v)
{
    char b[24];
    auto [p, ec] = std::to_chars(b, b + sizeof b, v);
    (void)ec;
    out.append(b, p);
}

} // namespace

const SValue* SValue::get(std::string_view key) const
{
    if (kind != Dict)
        return nullptr;
    for (size_t i = keys.size(); i-- > 0;)
        if (keys[i] == key)
            return items[i].kind == Null ? nullptr : &items[i];
    return nullptr;
}

// ---------------------------------------------------------------- the file

struct SourceFile::Impl
{
    // 8 bytes a row: long files' tables stay small.
    struct XEntry
    {
        uint64_t a : 40 = 0;   // type 2: offset; type 3: object stream number
        uint64_t b : 22 = 0;   // type 2: generation; type 3: index (its place is looked up beyond)
        uint64_t type : 2 = 0; // 0 unset, 1 free, 2 in use, 3 in an object stream
        long long where() const { return (long long)a; }
    };
    static constexpr long long kMaxWhere = (1LL << 40) - 1;
    static constexpr long long kMaxIndex = (1LL << 22) - 1;
    struct PageRec
    {
        int obj, gen, node;
    };
    struct Node
    {
        int parent = -1;
        SValue attrs[4]; // /Resources /MediaBox /CropBox /Rotate, own values
    };
    static constexpr const char* kInherited[4] = {"/Resources", "/MediaBox", "/CropBox", "/Rotate"};

    int fd = -1;
    long long size = 0;
    std::vector<XEntry> xref;
    std::vector<PageRec> pages;
    // The pages sorted by object, `node` holding the page's index (made on first need).
    std::vector<PageRec> pagesByRef;
    int pagesSorted = -1; // pages in the order of their numbers: 1 yes, 0 no, -1 not known yet
    std::vector<Node> nodes;
    SValue trailer;

    std::string window;
    Reader file;
    int depth = 0; // nested object() calls (indirect /Length)

    // Last object stream unpacked.
    int stmNum = 0;
    std::string stmData;
    std::vector<std::pair<int, long long>> stmIndex; // object number, absolute offset in stmData

    ~Impl()
    {
        if (fd >= 0)
            ::close(fd);
    }

    void initReader()
    {
        file.fd = fd;
        file.end = size;
        file.buf = &window;
        file.len = 0;
    }

    // "N G obj" at `offset`; returns the position after "obj".
    long long header(long long offset, int obj, int gen)
    {
        Lexer lx(file, offset);
        Token t;
        const long long n = readUInt(lx, t);
        const long long g = readUInt(lx, t);
        lx.next(t);
        if (n != obj || g != gen || t.type != Token::Keyword || t.text != "obj")
            fail("object not found at its offset");
        return lx.pos();
    }

    // The object whose header starts at `offset`; an indirect /Length is
    // read only when `resolveLength` (not while the table is being read).
    SObject parseAt(long long offset, int obj, int gen, bool resolveLength, Parser* kidsFrom = nullptr)
    {
        SObject o;
        Lexer lx(file, header(offset, obj, gen));
        Parser p(lx);
        if (kidsFrom) {
            p.kids = kidsFrom->kids;
            p.value(o.value);
            kidsFrom->directKid = p.directKid;
        } else {
            p.value(o.value);
        }
        lx.skipSpace();
        long long kw = lx.pos();
        bool isStream = !isRegular(file.at(kw + 6));
        for (int i = 0; i < 6 && isStream; ++i)
            isStream = file.at(kw + i) == "stream"[i];
        if (isStream) {
            lx.setPos(kw + 6);
            if (o.value.kind != SValue::Dict)
                fail("stream without dictionary");
            long long pos = lx.pos();
            const int c = file.at(pos);
            if (c == '\r')
                pos += file.at(pos + 1) == '\n' ? 2 : 1;
            else if (c == '\n')
                pos += 1;
            o.stream = true;
            o.dataOffset = pos;
            const SValue* len = o.value.get("/Length");
            long long n = -1;
            if (len && len->kind == SValue::Int) {
                n = len->integer;
            } else if (len && len->kind == SValue::Ref && resolveLength) {
                if (depth > 8)
                    fail("stream length nested too deep");
                ++depth;
                SObject l;
                try {
                    l = object(int(len->integer), len->gen);
                } catch (...) {
                    --depth;
                    throw;
                }
                --depth;
                if (l.value.kind == SValue::Int && !l.stream)
                    n = l.value.integer;
            }
            if (n < 0 || n > size || pos > size - n)
                fail("bad stream length");
            o.dataLength = n;
        }
        return o;
    }

    // `kidsFrom`: a parser whose kids list gets the /Kids of the object.
    SObject object(int obj, int gen, Parser* kidsFrom = nullptr)
    {
        SObject o;
        if (obj <= 0 || size_t(obj) >= xref.size())
            return o;
        const XEntry& e = xref[size_t(obj)];
        if (e.type == 2) {
            if (int(e.b) != gen)
                return o;
            return parseAt(e.where(), obj, gen, true, kidsFrom);
        }
        if (e.type == 3) {
            if (gen != 0)
                return o;
            loadObjStm(int(e.where()));
            size_t i = size_t(e.b);
            if (i >= stmIndex.size() || stmIndex[i].first != obj) {
                i = 0;
                while (i < stmIndex.size() && stmIndex[i].first != obj)
                    ++i;
                if (i == stmIndex.size())
                    fail("object missing from its object stream");
            }
            Reader mem;
            mem.data = stmData.data();
            mem.len = mem.end = (long long)stmData.size();
            Lexer lx(mem, stmIndex[i].second);
            Parser p(lx);
            if (kidsFrom) {
                p.kids = kidsFrom->kids;
                p.value(o.value);
                kidsFrom->directKid = p.directKid;
            } else {
                p.value(o.value);
            }
            return o;
        }
        return o;
    }

    // Object streams unpacked before the last one, newest last: pages and
    // the resources they share often lie in different streams.
    struct Unpacked
    {
        int num = 0;
        std::string data;
        std::vector<std::pair<int, long long>> index;
    };
    std::vector<Unpacked> unpacked;
    static constexpr size_t kUnpackedKept = 8;

    // The last page dictionary read (pages are asked for several times in a row).
    int lastPage = -1;
    SObject lastPageObject;

    // Page i's dictionary, read once for calls in a row.
    const SObject& page(int i)
    {
        if (i < 0 || size_t(i) >= pages.size())
            throw SourceError("no such page");
        if (lastPage != i) {
            lastPage = -1;
            lastPageObject = object(pages[size_t(i)].obj, pages[size_t(i)].gen);
            lastPage = i;
        }
        return lastPageObject;
    }

    void loadObjStm(int num)
    {
        if (num == stmNum && num > 0)
            return;
        if (stmNum > 0) {
            if (unpacked.size() >= kUnpackedKept)
                unpacked.erase(unpacked.begin());
            unpacked.push_back({stmNum, std::move(stmData), std::move(stmIndex)});
            stmNum = 0;
            stmData.clear();
            stmIndex.clear();
        }
        for (auto it = unpacked.begin(); it != unpacked.end(); ++it) {
            if (it->num == num) {
                stmData = std::move(it->data);
                stmIndex = std::move(it->index);
                unpacked.erase(it);
                stmNum = num;
                return;
            }
        }
        if (num <= 0 || size_t(num) >= xref.size() || xref[size_t(num)].type != 2)
            fail("bad object stream");
        stmNum = 0;
        SObject s = object(num, int(xref[size_t(num)].b));
        stmNum = 0;
        stmIndex.clear();
        if (!s.stream || !s.value.get("/Type") || !s.value.get("/Type")->isName("/ObjStm"))
            fail("not an object stream");
        const SValue* n = s.value.get("/N");
        const SValue* first = s.value.get("/First");
        if (!n || n->kind != SValue::Int || !first || first->kind != SValue::Int || n->integer < 0
            || first->integer < 0)
            fail("bad object stream");
        decode(s, stmData, kObjStmLimit);
        const long long dataSize = (long long)stmData.size();
        if (first->integer > dataSize || n->integer > dataSize / 4 + 1)
            fail("bad object stream");
        Reader mem;
        mem.data = stmData.data();
        mem.len = mem.end = first->integer;
        Lexer lx(mem, 0);
        Token t;
        stmIndex.reserve(size_t(n->integer));
        for (long long i = 0; i < n->integer; ++i) {
            const long long on = readUInt(lx, t);
            const long long off = readUInt(lx, t);
            if (on <= 0 || on > std::numeric_limits<int>::max() || off < 0 || off > dataSize - first->integer)
                fail("bad object stream index");
            stmIndex.emplace_back(int(on), first->integer + off);
        }
        stmNum = num;
    }

    void readRaw(const SObject& s, std::string& out)
    {
        checkEnd(s);
        out.resize(size_t(s.dataLength));
        long long got = 0;
        while (got < s.dataLength) {
            const ssize_t r = ::pread(fd, out.data() + got, size_t(s.dataLength - got), off_t(s.dataOffset + got));
            if (r <= 0)
                fail("read error");
            got += r;
        }
    }

    void checkEnd(const SObject& s)
    {
        if (!s.stream || s.dataOffset < 0 || s.dataLength < 0 || s.dataOffset > size
            || s.dataLength > size - s.dataOffset)
            fail("not a stream");
        long long p = s.dataOffset + s.dataLength;
        while (isSpace(file.at(p)))
            ++p;
        static const char kEnd[] = "endstream";
        for (int i = 0; i < 9; ++i)
            if (file.at(p + i) != kEnd[i])
                fail("stream does not end where its length says");
    }

    void decode(const SObject& s, std::string& out, size_t limit)
    {
        const SValue* f = s.value.get("/Filter");
        if (f && f->kind == SValue::Array && f->items.size() == 1)
            f = &f->items[0];
        if (f && f->kind == SValue::Array && f->items.empty())
            f = nullptr;
        const SValue* parms = s.value.get("/DecodeParms");
        if (parms && parms->kind == SValue::Array && parms->items.size() == 1)
            parms = &parms->items[0];
        const bool emptyParms = !parms || (parms->kind == SValue::Dict && parms->keys.empty())
            || (parms->kind == SValue::Array && parms->items.empty()) || parms->kind == SValue::Null;
        if (!f) {
            readRaw(s, out);
            if (out.size() > limit)
                fail("stream too large");
            return;
        }
        if (!f->isName("/FlateDecode") || !emptyParms)
            fail("unsupported filter");
        std::string raw;
        readRaw(s, raw);
        if (!inflateAll(raw.data(), raw.size(), out, limit))
            fail("bad compressed data");
    }

    // ------------------------------------------------ cross-reference data

    long long startXref()
    {
        const long long tail = std::min<long long>(size, 2048);
        std::string t(size_t(tail), '\0');
        if (::pread(fd, t.data(), size_t(tail), off_t(size - tail)) != tail)
            return -1;
        const size_t at = t.rfind("startxref");
        if (at == std::string::npos)
            return -1;
        Reader r;
        r.data = t.data();
        r.len = r.end = tail;
        Lexer lx(r, (long long)at + 9);
        Token tok;
        return readUInt(lx, tok);
    }

    size_t cap() const { return size_t(size / 2 + 1024); }

    // Room for the /Size the newest section gives, so the table does not
    // grow by doubling.
    void reserveFor(const SValue& dict)
    {
        const SValue* sz = dict.get("/Size");
        if (xref.capacity() == 0 && sz && sz->kind == SValue::Int && sz->integer > 0
            && sz->integer <= (long long)cap())
            xref.reserve(size_t(sz->integer));
    }

    bool setEntry(long long obj, uint8_t type, long long a, long long b)
    {
        if (obj < 0 || size_t(obj) >= cap())
            return false;
        if (size_t(obj) >= xref.size())
            xref.resize(size_t(obj) + 1);
        XEntry& e = xref[size_t(obj)];
        if (e.type != 0)
            return true; // a newer section has it
        e.type = type & 3;
        e.a = uint64_t(std::clamp(a, 0LL, kMaxWhere));
        e.b = uint64_t(std::clamp(b, 0LL, kMaxIndex));
        return true;
    }

    // One section at `offset`; sets `prev` (or -1) and, for a hybrid
    // file, reads its stream first.
    bool readSection(long long offset, long long& prev, QString& why, int& sections)
    {
        if (++sections > 4096) {
            why = "too many cross-reference sections";
            return false;
        }
        if (offset < 0 || offset >= size) {
            why = "cross-reference offset past the end of the file";
            return false;
        }
        Lexer lx(file, offset);
        lx.skipSpace();
        const long long start = lx.pos();
        Token t;
        lx.next(t);
        if (t.type == Token::Keyword && t.text == "xref")
            return readTable(lx, prev, why, sections);
        lx.setPos(start);
        return readStreamSection(start, prev, why);
    }

    bool readTable(Lexer& lx, long long& prev, QString& why, int& sections)
    {
        struct Sub
        {
            long long first, count, pos;
        };
        std::vector<Sub> subs;
        Token t;
        for (;;) {
            lx.skipSpace();
            const long long at = lx.pos();
            lx.next(t);
            if (t.type == Token::Keyword && t.text == "trailer")
                break;
            if (t.type != Token::Int || t.integer < 0) {
                why = "bad cross-reference table";
                return false;
            }
            const long long first = t.integer;
            const long long count = readUInt(lx, t);
            if (count < 0 || first > (long long)cap() || count > (long long)cap() - first) {
                why = "bad cross-reference subsection";
                return false;
            }
            (void)at;
            // Rows: offset, generation, f or n.
            lx.skipSpace();
            subs.push_back({first, count, lx.pos()});
            // Rows are read as tokens, so any white space ends them (CR
            // alone, LF alone, a space). A free row's generation is not a
            // reference's: the head of the free list often carries 65536.
            for (long long i = 0; i < count; ++i) {
                const long long off = readUInt(lx, t);
                const long long gen = readUInt(lx, t);
                lx.next(t);
                const bool used = t.type == Token::Keyword && t.text == "n";
                const bool free = t.type == Token::Keyword && t.text == "f";
                if (off < 0 || gen < 0 || !(used || free) || (used && gen > 65535)) {
                    why = "bad cross-reference row";
                    return false;
                }
            }
        }
        Parser p(lx);
        SValue tr;
        p.value(tr);
        if (tr.kind != SValue::Dict) {
            why = "bad trailer";
            return false;
        }
        reserveFor(tr);
        if (trailer.kind == SValue::Null)
            trailer = tr;
        if (const SValue* stm = tr.get("/XRefStm")) {
            long long ignored = -1;
            if (stm->kind != SValue::Int || !readSection(stm->integer, ignored, why, sections))
                return false;
        }
        for (const Sub& s : subs) {
            lx.setPos(s.pos);
            for (long long i = 0; i < s.count; ++i) {
                const long long off = readUInt(lx, t);
                const long long gen = readUInt(lx, t);
                lx.next(t);
                const bool used = t.text == "n";
                if (used && (off == 0 && s.first + i == 0))
                    continue;
                if (!setEntry(s.first + i, used ? 2 : 1, used ? off : 0, used ? gen : 0)) {
                    why = "too many objects";
                    return false;
                }
            }
        }
        const SValue* pv = tr.get("/Prev");
        prev = pv && pv->kind == SValue::Int ? pv->integer : -1;
        if (pv && pv->kind != SValue::Int) {
            why = "bad /Prev";
            return false;
        }
        return true;
    }

    bool readStreamSection(long long offset, long long& prev, QString& why)
    {
        Lexer lx(file, offset);
        Token t;
        const long long num = readUInt(lx, t);
        const long long gen = readUInt(lx, t);
        if (num <= 0 || num > std::numeric_limits<int>::max() || gen < 0 || gen > 65535) {
            why = "no cross-reference data at the offset given";
            return false;
        }
        SObject s;
        try {
            s = parseAt(offset, int(num), int(gen), false);
        } catch (const SourceError& e) {
            why = QString("bad cross-reference stream: %1").arg(e.what());
            return false;
        }
        const SValue& d = s.value;
        const SValue* type = d.get("/Type");
        const SValue* w = d.get("/W");
        const SValue* sz = d.get("/Size");
        if (!s.stream || !type || !type->isName("/XRef") || !w || w->kind != SValue::Array
            || w->items.size() != 3 || !sz || sz->kind != SValue::Int || sz->integer < 0) {
            why = "bad cross-reference stream";
            return false;
        }
        int wid[3];
        int rowWidth = 0;
        for (int i = 0; i < 3; ++i) {
            const SValue& x = w->items[size_t(i)];
            if (x.kind != SValue::Int || x.integer < 0 || x.integer > 8) {
                why = "bad /W";
                return false;
            }
            wid[i] = int(x.integer);
            rowWidth += wid[i];
        }
        if (rowWidth == 0 || sz->integer > (long long)cap()) {
            why = "bad cross-reference stream sizes";
            return false;
        }
        reserveFor(d);
        std::vector<std::pair<long long, long long>> ranges;
        long long rows = 0;
        if (const SValue* idx = d.get("/Index")) {
            if (idx->kind != SValue::Array || idx->items.size() % 2) {
                why = "bad /Index";
                return false;
            }
            for (size_t i = 0; i < idx->items.size(); i += 2) {
                const SValue& a = idx->items[i];
                const SValue& b = idx->items[i + 1];
                if (a.kind != SValue::Int || b.kind != SValue::Int || a.integer < 0 || b.integer < 0
                    || a.integer > (long long)cap() || b.integer > (long long)cap() - a.integer
                    || rows > (long long)cap()) {
                    why = "bad /Index";
                    return false;
                }
                ranges.emplace_back(a.integer, b.integer);
                rows += b.integer;
            }
            if (rows > (long long)cap()) {
                why = "bad /Index";
                return false;
            }
        } else {
            ranges.emplace_back(0, sz->integer);
            rows = sz->integer;
        }
        // Data: Flate (with a PNG predictor or none) or stored.
        std::string data;
        try {
            const SValue* f = d.get("/Filter");
            if (f && f->kind == SValue::Array && f->items.size() == 1)
                f = &f->items[0];
            const SValue* parms = d.get("/DecodeParms");
            if (parms && parms->kind == SValue::Array && parms->items.size() == 1)
                parms = &parms->items[0];
            long long predictor = 1, columns = 1;
            if (parms && parms->kind == SValue::Dict) {
                const SValue* pr = parms->get("/Predictor");
                const SValue* co = parms->get("/Columns");
                const SValue* colors = parms->get("/Colors");
                const SValue* bpc = parms->get("/BitsPerComponent");
                if ((pr && pr->kind != SValue::Int) || (co && co->kind != SValue::Int)
                    || (colors && !(colors->kind == SValue::Int && colors->integer == 1))
                    || (bpc && !(bpc->kind == SValue::Int && bpc->integer == 8))) {
                    why = "unsupported cross-reference stream parameters";
                    return false;
                }
                if (pr)
                    predictor = pr->integer;
                if (co)
                    columns = co->integer;
            } else if (parms && parms->kind != SValue::Null) {
                why = "unsupported cross-reference stream parameters";
                return false;
            }
            if (!(predictor == 1 || (predictor >= 10 && predictor <= 15)) || columns < 1 || columns > 64) {
                why = "unsupported predictor";
                return false;
            }
            const size_t want = size_t(rows) * size_t(rowWidth);
            const size_t limit = predictor == 1 ? want : (want / size_t(columns) + 1) * size_t(columns + 1);
            if (!f) {
                readRaw(s, data);
            } else if (f->isName("/FlateDecode")) {
                std::string raw;
                readRaw(s, raw);
                inflateAll(raw.data(), raw.size(), data, limit + 65536);
            } else {
                why = "unsupported cross-reference stream filter";
                return false;
            }
            if (predictor >= 10 && !unpredictPng(data, size_t(columns))) {
                why = "bad predictor data";
                return false;
            }
            if (data.size() < want) {
                why = "cross-reference stream too short";
                return false;
            }
        } catch (const SourceError& e) {
            why = QString("bad cross-reference stream: %1").arg(e.what());
            return false;
        }
        const unsigned char* p = reinterpret_cast<const unsigned char*>(data.data());
        auto field = [&](int width, long long dflt) {
            if (width == 0)
                return dflt;
            unsigned long long v = 0;
            for (int i = 0; i < width; ++i)
                v = (v << 8) | *p++;
            return v > (unsigned long long)std::numeric_limits<long long>::max() ? -1LL : (long long)v;
        };
        for (auto [first, count] : ranges)
            for (long long i = 0; i < count; ++i) {
                const long long ty = field(wid[0], 1);
                const long long f2 = field(wid[1], 0);
                const long long f3 = field(wid[2], 0);
                bool ok = true;
                if (ty == 0)
                    ok = setEntry(first + i, 1, 0, 0);
                else if (ty == 1)
                    ok = f2 >= 0 && f3 >= 0 && f3 <= 65535 && setEntry(first + i, 2, f2, f3);
                else if (ty == 2)
                    ok = f2 > 0 && f2 <= std::numeric_limits<int>::max() && f3 >= 0
                        && f3 <= std::numeric_limits<int>::max() && setEntry(first + i, 3, f2, f3);
                if (!ok) {
                    why = "bad cross-reference stream entry";
                    return false;
                }
            }
        const SValue* pv = d.get("/Prev");
        if (pv && pv->kind != SValue::Int) {
            why = "bad /Prev";
            return false;
        }
        prev = pv ? pv->integer : -1;
        if (trailer.kind == SValue::Null)
            trailer = d;
        return true;
    }

    bool readXref(QString& why)
    {
        long long off = startXref();
        if (off < 0) {
            why = "no startxref";
            return false;
        }
        std::vector<long long> seen;
        int sections = 0;
        while (off >= 0) {
            if (std::find(seen.begin(), seen.end(), off) != seen.end()) {
                why = "cross-reference sections form a loop";
                return false;
            }
            seen.push_back(off);
            long long prev = -1;
            try {
                if (!readSection(off, prev, why, sections))
                    return false;
            } catch (const SourceError& e) {
                why = QString("bad cross-reference data: %1").arg(e.what());
                return false;
            }
            off = prev;
        }
        for (const XEntry& e : xref) {
            if (e.type == 2 && e.where() >= size) {
                why = "object offset past the end of the file";
                return false;
            }
            if (e.type == 3 && (size_t(e.where()) >= xref.size() || xref[size_t(e.where())].type != 2)) {
                why = "object in a missing object stream";
                return false;
            }
        }
        if (xref.size() > size_t(std::numeric_limits<int>::max())) {
            why = "too many objects";
            return false;
        }
        return true;
    }

    // ------------------------------------------------ page tree

    bool readPages(QString& why)
    {
        const SValue* root = trailer.get("/Root");
        if (!root || root->kind != SValue::Ref) {
            why = "no /Root";
            return false;
        }
        SObject cat = object(int(root->integer), root->gen);
        const SValue* top = cat.value.get("/Pages");
        if (cat.stream || cat.value.kind != SValue::Dict || !top || top->kind != SValue::Ref) {
            why = "bad catalog";
            return false;
        }
        std::vector<bool> seen(xref.size());
        struct Frame
        {
            int node;
            std::vector<std::pair<int, int>> kids;
            size_t next = 0;
        };
        std::vector<Frame> stack;
        std::vector<std::pair<int, int>> kidRefs;
        Reader none;
        Lexer noLexer(none, 0);
        Parser kidsParser(noLexer); // carries the kids list only
        kidsParser.kids = &kidRefs;
        auto visit = [&](int obj, int gen, int parent) -> bool {
            if (obj <= 0 || size_t(obj) >= seen.size() || seen[size_t(obj)]) {
                why = "page tree node missing or reached twice";
                return false;
            }
            seen[size_t(obj)] = true;
            const XEntry& e = xref[size_t(obj)];
            if (e.type != 2 && e.type != 3) {
                why = "page tree node missing";
                return false;
            }
            kidRefs.clear();
            SObject n = object(obj, gen, &kidsParser);
            const SValue* type = n.value.get("/Type");
            if (n.stream || n.value.kind != SValue::Dict || !type) {
                why = "page tree node is not a typed dictionary";
                return false;
            }
            const SValue* kids = n.value.get("/Kids");
            if (type->isName("/Page") && !kids && parent >= 0) {
                if (pages.size() >= size_t(std::numeric_limits<int>::max()))
                    return false;
                pages.push_back({obj, gen, parent});
                return true;
            }
            if (!type->isName("/Pages") || !kids || kids->kind != SValue::Array) {
                why = "bad page tree node";
                return false;
            }
            if (stack.size() >= size_t(kMaxTreeDepth)) {
                why = "page tree too deep";
                return false;
            }
            Node node;
            node.parent = parent;
            for (int k = 0; k < 4; ++k)
                if (const SValue* v = n.value.get(kInherited[k]))
                    node.attrs[k] = *v;
            nodes.push_back(std::move(node));
            Frame f{int(nodes.size() - 1), {}, 0};
            if (kidsParser.directKid) {
                why = "direct kid in the page tree";
                return false;
            }
            f.kids = kidRefs;
            stack.push_back(std::move(f));
            return true;
        };
        try {
            if (!visit(int(top->integer), top->gen, -1))
                return false;
            while (!stack.empty()) {
                Frame& f = stack.back();
                if (f.next == f.kids.size()) {
                    stack.pop_back();
                    continue;
                }
                const auto [o, g] = f.kids[f.next++];
                if (!visit(o, g, f.node))
                    return false;
            }
        } catch (const SourceError& e) {
            why = QString("bad page tree: %1").arg(e.what());
            return false;
        }
        if (pages.empty()) {
            why = "no pages";
            return false;
        }
        pages.shrink_to_fit();
        nodes.shrink_to_fit();
        return true;
    }
};

SourceFile::SourceFile() : d(std::make_unique<Impl>()) {}
SourceFile::~SourceFile() = default;

std::unique_ptr<SourceFile> SourceFile::open(const QString& path, QString* why)
{
    QString reason;
    auto refuse = [&](const QString& r) {
        if (why)
            *why = r;
        return std::unique_ptr<SourceFile>();
    };
    std::unique_ptr<SourceFile> f(new SourceFile());
    Impl& d = *f->d;
    d.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (d.fd < 0)
        return refuse("cannot open the file");
    struct stat st{};
    if (::fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return refuse("not a file");
    d.size = st.st_size;
    d.initReader();
    char head[5];
    if (d.size < 16 || ::pread(d.fd, head, 5, 0) != 5 || std::memcmp(head, "%PDF-", 5) != 0)
        return refuse("no %PDF- header");
    try {
        if (!d.readXref(reason))
            return refuse(reason);
        if (d.trailer.get("/Encrypt"))
            return refuse("encrypted");
        if (!d.readPages(reason))
            return refuse(reason);
    } catch (const SourceError& e) {
        return refuse(QString("damaged: %1").arg(e.what()));
    }
    return f;
}

int SourceFile::pageCount() const { return int(d->pages.size()); }

std::pair<int, int> SourceFile::pageRef(int i) const
{
    if (i < 0 || size_t(i) >= d->pages.size())
        return {0, 0};
    return {d->pages[size_t(i)].obj, d->pages[size_t(i)].gen};
}

SObject SourceFile::page(int i)
{
    return d->page(i);
}

int SourceFile::pageIndex(int obj, int gen) const
{
    auto& byRef = d->pagesByRef;
    auto before = [](const Impl::PageRec& a, const Impl::PageRec& b) { return std::tie(a.obj, a.gen) < std::tie(b.obj, b.gen); };
    // Pages usually come in the order of their numbers: no sorted copy then.
    if (d->pagesSorted < 0)
        d->pagesSorted = std::is_sorted(d->pages.begin(), d->pages.end(), before) ? 1 : 0;
    if (d->pagesSorted == 1) {
        const Impl::PageRec key{obj, gen, 0};
        auto it = std::lower_bound(d->pages.begin(), d->pages.end(), key, before);
        return it != d->pages.end() && it->obj == obj && it->gen == gen ? int(it - d->pages.begin()) : -1;
    }
    if (byRef.size() != d->pages.size()) {
        byRef.clear();
        byRef.reserve(d->pages.size());
        for (size_t i = 0; i < d->pages.size(); ++i)
            byRef.push_back({d->pages[i].obj, d->pages[i].gen, int(i)});
        std::sort(byRef.begin(), byRef.end(), [](const Impl::PageRec& a, const Impl::PageRec& b) {
            return std::tie(a.obj, a.gen) < std::tie(b.obj, b.gen);
        });
    }
    const Impl::PageRec key{obj, gen, 0};
    auto it = std::lower_bound(byRef.begin(), byRef.end(), key, [](const Impl::PageRec& a, const Impl::PageRec& b) {
        return std::tie(a.obj, a.gen) < std::tie(b.obj, b.gen);
    });
    return it != byRef.end() && it->obj == obj && it->gen == gen ? it->node : -1;
}

SValue SourceFile::pageAttribute(int i, std::string_view key)
{
    const SObject& p = d->page(i);
    if (const SValue* v = p.value.get(key))
        return resolve(*v);
    int k = 0;
    while (k < 4 && key != Impl::kInherited[k])
        ++k;
    if (k == 4)
        return {};
    for (int n = d->pages[size_t(i)].node; n >= 0; n = d->nodes[size_t(n)].parent)
        if (d->nodes[size_t(n)].attrs[k].kind != SValue::Null)
            return resolve(d->nodes[size_t(n)].attrs[k]);
    return {};
}

SValue SourceFile::inherited(int i, std::string_view key, int* node) const
{
    int k = 0;
    while (k < 4 && key != Impl::kInherited[k])
        ++k;
    if (k == 4 || i < 0 || i >= pageCount())
        return {};
    for (int n = d->pages[size_t(i)].node; n >= 0; n = d->nodes[size_t(n)].parent) {
        if (d->nodes[size_t(n)].attrs[k].kind != SValue::Null) {
            if (node)
                *node = n;
            return d->nodes[size_t(n)].attrs[k];
        }
    }
    return {};
}

SObject SourceFile::object(int obj, int gen) { return d->object(obj, gen); }

SValue SourceFile::resolve(const SValue& v)
{
    if (v.kind != SValue::Ref)
        return v;
    SValue cur = v;
    for (int i = 0; i < 32 && cur.kind == SValue::Ref; ++i) {
        SObject o = object(int(cur.integer), cur.gen);
        cur = std::move(o.value);
    }
    return cur.kind == SValue::Ref ? SValue() : cur;
}

void SourceFile::readStream(const SObject& s, const std::function<void(const char*, size_t)>& sink)
{
    d->checkEnd(s);
    std::string buf;
    const long long piece = 1 << 20;
    buf.resize(size_t(std::min(piece, std::max(1LL, s.dataLength))));
    long long done = 0;
    while (done < s.dataLength) {
        const long long want = std::min(piece, s.dataLength - done);
        long long got = 0;
        while (got < want) {
            const ssize_t r = ::pread(d->fd, buf.data() + got, size_t(want - got), off_t(s.dataOffset + done + got));
            if (r <= 0)
                fail("read error");
            got += r;
        }
        sink(buf.data(), size_t(want));
        done += want;
    }
}

std::string SourceFile::decodedStream(const SObject& s)
{
    std::string out;
    d->decode(s, out, kDecodeLimit);
    return out;
}

const SValue& SourceFile::trailer() const { return d->trailer; }

int SourceFile::objectCount() const { return int(d->xref.size()); }

SValue parseValue(const std::string& text)
{
    Reader mem;
    mem.data = text.data();
    mem.len = mem.end = (long long)text.size();
    Lexer lx(mem, 0);
    Parser p(lx);
    SValue v;
    p.value(v);
    return v;
}

// ---------------------------------------------------------------- writing

namespace {
void writeName(const std::string& n, std::string& out)
{
    static const char hex[] = "0123456789ABCDEF";
    out.push_back('/');
    for (size_t i = n.empty() || n[0] != '/' ? 0 : 1; i < n.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(n[i]);
        if (c == 0)
            continue; // no name may hold it
        if (c <= 32 || c >= 127 || std::strchr("()<>[]{}/%#", c)) {
            out.push_back('#');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        } else {
            out.push_back(char(c));
        }
    }
}

// Reals readers accept: at most this large (PDF's architectural limit) and
// written in at most this many characters.
constexpr double kMaxReal = 3.403e38;
constexpr size_t kMaxNumberText = 32;

// PDF's number syntax: a sign, digits with at most one point, one digit at least.
bool plainNumber(const std::string& t)
{
    size_t i = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            digit = true;
        else if (t[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// A real as written when readers take it so; else the nearest value they
// take (a 5,000-digit number becomes the largest real, a long fraction its
// first ten significant digits, a malformed one the value read from it).
void writeReal(const SValue& v, std::string& out)
{
    const bool asWritten = v.text.size() <= kMaxNumberText && plainNumber(v.text) && std::isfinite(v.real)
                           && std::abs(v.real) <= kMaxReal;
    if (asWritten) {
        out += v.text;
        // An integer too large for readers' integers is written as a real.
        if (v.text.find_first_of(".eE") == std::string::npos)
            out += '.';
        return;
    }
    double r = std::isnan(v.real) ? 0.0 : std::clamp(v.real, -kMaxReal, kMaxReal);
    if (r == 0)
        r = 0; // no "-0"
    const double magnitude = std::abs(r);
    const int decimals = magnitude >= 1e10 || magnitude == 0 ? 0 : std::min(16, 9 - int(std::floor(std::log10(magnitude))));
    char b[64];
    auto [p, ec] = std::to_chars(b, b + sizeof b, r, std::chars_format::fixed, std::max(decimals, 0));
    std::string t(b, ec == std::errc() ? p : b);
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0')
            t.pop_back();
    }
    if (t.find('.') == std::string::npos)
        t += '.';
    out += t;
}

} // namespace

void writeValue(const SValue& v, std::string& out, const std::function<std::string(int, int)>& ref)
{
    switch (v.kind) {
    case SValue::Null: out += "null"; return;
    case SValue::Bool: out += v.boolean ? "true" : "false"; return;
    case SValue::Int: appendInt(out, v.integer); return;
    case SValue::Real: writeReal(v, out); return;
    case SValue::Name: writeName(v.text, out); return;
    case SValue::String: out += v.text.empty() ? std::string("()") : v.text; return;
    case SValue::Ref: out += ref(int(v.integer), v.gen); return;
    case SValue::Array:
        out += "[ ";
        for (const SValue& i : v.items) {
            writeValue(i, out, ref);
            out.push_back(' ');
        }
        out += "]";
        return;
    case SValue::Dict:
        out += "<< ";
        for (size_t i = 0; i < v.keys.size() && i < v.items.size(); ++i) {
            const SValue& item = v.items[i];
            if (item.kind == SValue::Null)
                continue;
            // An entry that refers to nothing is as absent.
            const std::string target = item.kind == SValue::Ref ? ref(int(item.integer), item.gen) : std::string();
            if (target == "null")
                continue;
            writeName(v.keys[i], out);
            out.push_back(' ');
            if (item.kind == SValue::Ref)
                out += target;
            else
                writeValue(item, out, ref);
            out.push_back(' ');
        }
        out += ">>";
        return;
    }
}

} // namespace pdfcore
