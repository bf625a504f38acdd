// The program's own PDF object reader: one file held whole in memory, read
// through its cross-reference tables or streams (newest section first), with
// objects by number, the page list with effective boxes, page contents,
// resources and references. It never writes the file and uses no PDF library.
//
// Every owner (analyser, registration-mark rewriter) keeps its own instance.
// The interface holds no Qt types. Problems go to the message sink (the
// owner shows them in a message box) and the operation returns an empty
// object, an empty text or false.
//
// Bounded on any input: every scan stops at the buffer's end, chains and
// tree walks refuse what they have already met, no recursion, decoded
// streams are capped.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pdfreader {

class PdfReader
{
public:
    using MessageSink = std::function<void(const std::string&)>;

    PdfReader() = default;
    // Messages go to `sink`; without one they are collected in messages().
    void setMessageSink(MessageSink sink) { m_sink = std::move(sink); }
    const std::vector<std::string>& messages() const { return m_messages; }

    // Where analyze stands, for an owner that shows it: `stage` as each stage
    // begins (reading the index, listing the pages), `page` while the page
    // boxes are read, at page index 0 and every 50 pages, of `last` (the last
    // page index).
    enum class Stage { Index, Pages };
    struct Progress
    {
        std::function<void(Stage)> stage;
        std::function<void(long long page, long long last)> page;
    };
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // The whole reading order of an owner: checks "%PDF", finds the last
    // "startxref", reads the index (tables or streams), fetches the catalogue
    // and the page-tree root and lists the pages. False after a message.
    bool analyze(std::string file);
    // Empties all state (mb included).
    void blank();

    // The index from classic tables along "Prev" (a "Prev" or "XRefStm"
    // naming a cross-reference stream is read as one). False after a message.
    bool get_xrefs();
    // The index from cross-reference streams along "Prev", then the objects
    // of the object streams named. False after a message.
    bool get_xref_stream();

    // Object n from its first byte through "endobj"; empty for 0, missing or
    // free (with a message for the last two).
    std::string get_object(long long n);

    // Pages in document order from the page-tree root's text.
    void get_pages(const std::string& root);
    // "x0 y0 x1 y1": the rectangle common to the crop, bleed and media boxes
    // present, exchanged to "y0 x0 y1 x1" for a quarter turn.
    std::string get_dimension(long long n);
    // The key's value on node n or its nearest ancestor ("" when none has it);
    // a reference is replaced by the referenced object's value.
    std::string get_page_dimension(long long n, const std::string& key);

    // "5 0 R 6 0 R": the page's content streams in drawing order.
    std::string get_contents(const std::string& page);
    // "/Resources<<...>>" from the page or its nearest ancestor; "" when none.
    std::string get_resource(const std::string& page);
    // Every " 0 R" reference of the text as its separator and number (" 12").
    std::vector<std::string> get_obj_refs(const std::string& obj) const;

    // The page and everything it reaches, page-tree nodes left out.
    void get_page_objects(long long page);
    // Pages (from 1) naming the image in their XObjects, directly or through
    // a form of `xobjects`, joined by ", ".
    std::string get_image_pages(const std::string& image);

    // Value of a key in object text ("" when absent); "obj" gives the value
    // after the object's header.
    static std::string property(const std::string& obj, const std::string& key);

    // ---- State, as its owners read it ----
    std::string mb;                  // the whole file
    long long cpos = 0;
    long long xref_start = 0;
    std::string trailer_object;
    std::vector<long long> object_nos;
    std::vector<char> object_free;   // 'n', 'f' or 'c'
    std::vector<long long> object_loc;
    std::vector<long long> object_ver;
    std::vector<long long> object_end;
    long long last_obj = 0;
    std::vector<long long> cobjects;
    std::vector<long long> cob_nos;
    std::vector<std::string> cob_obj;
    std::string current_object;
    std::string root_object, pages_object;

    std::vector<std::string> pages;    // "12 0 R"
    std::vector<std::string> page_dim; // "x0 y0 x1 y1"
    double max_wd = 0, max_ht = 0;
    bool diff_size = false;

    std::vector<long long> page_objects;
    std::vector<long long> xobjects;

    // Index position of object n, or -1.
    long long indexOf(long long n) const;

private:
    struct Span
    {
        long long begin = -1, end = -1; // end one past "endobj"
    };

    void message(const std::string& text);
    void resetIndex();
    void addEntry(long long n, char type, long long loc, long long ver);
    bool readChain(long long start, bool tablesFirst);
    bool readTableSection(long long pos, bool newest, std::string& prev, long long& xrefStm);
    // `sectionStart`: for the stream of a hybrid file, the first index entry
    // of its table section (whose free entries the stream's rows replace).
    bool readStreamSection(long long pos, bool newest, std::string& prev, long long sectionStart = -1);
    void readObjectStreams();
    // Where the object at `pos` ends: past the "endobj" behind its stream
    // data when it has a stream, else past the first "endobj"; -1 when none.
    long long objectEnd(long long pos);
    long long directLength(const std::string& lengthValue);
    std::string streamData(const std::string& obj, bool* ok = nullptr);
    std::string fetchQuiet(long long n);
    std::vector<long long> refList(const std::string& value);
    std::string resolve(const std::string& value);

    MessageSink m_sink;
    Progress m_progress;
    std::vector<std::string> m_messages;
    std::unordered_map<long long, size_t> m_first;             // number -> index
    std::map<std::pair<long long, long long>, size_t> m_packed; // (stream, number) -> cob
    std::map<std::pair<long long, std::string>, std::string> m_inherited;
    int m_lengthDepth = 0;
};

} // namespace pdfreader
