// Reading a PDF file object by object, to copy pages out of it without
// holding its objects: the cross-reference data and the page list are read
// at open; every other object is parsed when asked and not kept. Only the
// last object stream unpacked stays in memory.
//
// Plain files only: anything the full reader (QPDF) would have to repair or
// decrypt makes open() return null, and callers use QPDF for that file.
// Cross-reference rows are read as viewers read them: ended by any white
// space, a free row of any generation.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pdfcore {

// The file is damaged where it was read (a bad object, a bad stream length,
// an unsupported filter for decodedStream()).
struct SourceError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// A parsed value. References stay references; SourceFile::resolve() reads
// the object a reference names.
struct SValue
{
    enum Kind : uint8_t { Null, Bool, Int, Real, Name, String, Array, Dict, Ref };
    Kind kind = Null;
    bool boolean = false;
    long long integer = 0;         // Int; Ref: object number
    int gen = 0;                   // Ref: generation
    double real = 0;               // Real (Int values are read through number())
    // Name: decoded (#xx undone), with its slash: "/Type".
    // String: the token exactly as written, delimiters included: "(a\)b)" or "<4142>".
    // Real: the token as written ("-.5").
    std::string text;
    std::vector<SValue> items;     // Array: its items; Dict: the values
    std::vector<std::string> keys; // Dict: the keys (decoded, with slash), parallel to items

    // Dict entry, or null when absent (a Null value counts as absent).
    const SValue* get(std::string_view key) const;
    bool isNumber() const { return kind == Int || kind == Real; }
    double number() const { return kind == Int ? double(integer) : real; }
    bool isName(std::string_view n) const { return kind == Name && text == n; }
};

// An object as read: for a stream, `value` is its dictionary and the data's
// place in the file is given.
struct SObject
{
    SValue value;
    bool stream = false;
    long long dataOffset = 0; // first byte of the stream data
    long long dataLength = 0; // as stored (before any filter is undone)
};

class SourceFile
{
public:
    // Null, with a short reason in `why`, when the file cannot be read this
    // way: not a file, no "%PDF-" header at offset 0, encrypted (/Encrypt in
    // the trailer), cross-reference data that does not parse cleanly, a
    // /Root or page tree that is not plain (see pageCount()), or no pages.
    static std::unique_ptr<SourceFile> open(const QString& path, QString* why = nullptr);
    ~SourceFile();
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    // Pages in document order. The tree is plain: every node an indirect
    // dictionary reached once; inner nodes /Type /Pages with a /Kids array of
    // references; leaves /Type /Page without /Kids; at most 256 levels.
    int pageCount() const;
    // Page i (0-based): object number and generation of its dictionary.
    std::pair<int, int> pageRef(int i) const;
    // The page's own dictionary.
    SObject page(int i);
    // Index of the page whose dictionary is object (obj, gen); -1 when it
    // is no page.
    int pageIndex(int obj, int gen) const;
    // The page's value for `key`, references resolved (one level). For
    // /Resources, /MediaBox, /CropBox and /Rotate a missing key is taken
    // from the nearest ancestor that has it. Null when none has it.
    SValue pageAttribute(int i, std::string_view key);
    // The value of /Resources, /MediaBox, /CropBox or /Rotate that page i
    // inherits from its nearest ancestor having it, as written there
    // (references not resolved); Null when none has it. The page's own
    // dictionary is not read.
    // `node` (when given) gets an index of the ancestor it came from.
    SValue inherited(int i, std::string_view key, int* node = nullptr) const;

    // Object (obj, gen): a Null value when free, missing, or of another
    // generation. Throws SourceError when the file is damaged there.
    SObject object(int obj, int gen);
    // `v` itself, or what the reference names (references to references
    // followed, at most 32 deep; Null beyond).
    SValue resolve(const SValue& v);
    // The stream's data as stored, handed to `sink` in pieces of at most
    // 1 MiB. Throws SourceError when it does not end where /Length says.
    void readStream(const SObject& s, const std::function<void(const char*, size_t)>& sink);
    // The stream's data with its filter undone: none, or /FlateDecode
    // without /DecodeParms. Throws SourceError for any other filter.
    std::string decodedStream(const SObject& s);
    // The trailer dictionary (the newest one of the file).
    const SValue& trailer() const;
    // Highest object number in the cross-reference data, plus one.
    int objectCount() const;

private:
    SourceFile();
    struct Impl;
    std::unique_ptr<Impl> d;
};

// A value parsed from PDF text (a written object's body). Throws SourceError
// when it does not parse.
SValue parseValue(const std::string& text);

// The value as PDF text; references written through `ref(obj, gen)`, which
// returns the text to put in their place (e.g. "12 0 R" or "null"; a
// dictionary entry whose reference gives "null" is left out, as absent).
void writeValue(const SValue& v, std::string& out, const std::function<std::string(int, int)>& ref);

} // namespace pdfcore
