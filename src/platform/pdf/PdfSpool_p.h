// Writing a file-bound output document while it is made.
//
// The spool writes objects into a temporary file beside the target, with
// numbers of its own. When a page ends, the streams it brings in that are not
// written yet go to the file at once and leave memory: in the QPDF they
// become placeholders (the integer 0) that keep their number, so whatever
// refers to them still does. What the engine makes only for the file (page
// contents, pictures, pages copied from plain source files) is written
// straight away without a QPDF object at all and referred to by reference()
// stand-ins. Nothing reads a written stream back; rendering takes a snapshot
// (the file so far plus what is still in memory). Streams are immutable once
// written. The page's dictionary is written too, and the spool forgets the
// QPDF object it came from: the caller takes the page out of the QPDF page
// tree and keeps its number in the file instead; readPage() reads it back
// for EditPage.
//
// Objects that change until the document is written (fonts being subset,
// colour spaces, pages with annotations, the catalog) stay in memory;
// finish() writes them with every other object not yet written (non-stream
// objects packed into object streams) and a cross-reference stream. Page
// dictionaries wait in a second temporary file until finish() packs them
// together: a page edited after it was written takes its place there, and
// only its last text reaches the output. commit()
// puts the file into place atomically (see outputTarget()); the temporary
// file is removed when the spool dies uncommitted.
#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <string>
#include <vector>

namespace pdfcore {

// Where an output named `file` is written, by both ways of writing a file
// document: `file` itself, or the file its symbolic links lead to (written
// through the links, which stay; the target need not exist yet). `error`
// says why it cannot be written there ("it is read-only"): the target is a
// folder, or a file the user made read-only (no write permission, whoever
// runs the program).
struct OutputTarget
{
    QString path;
    QString error;
    int code = 0; // the system's error number with `error`
};
OutputTarget outputTarget(const QString& file);
// outputTarget(), and for an existing target also whether its folder takes
// the temporary file it is written through (one made and removed at once;
// "its folder takes no new file"). Nothing else changes on disk.
OutputTarget replaceableTarget(const QString& file);
// Removes the temporary files (".<name>.XXXXXX.part" beside `target`) that
// runs writing `target` left when they were killed; those of runs still
// writing are kept (each holds a lock on its own).
void removeStaleParts(const QString& target);

class SpoolFile;

class Spool
{
public:
    // A spool for `pdf` writing beside `target` (beside the file its links
    // lead to); null (and `error`) when the temporary file cannot be made.
    // Temporary files that killed runs left there are removed first.
    static std::unique_ptr<Spool> open(QPDF& pdf, const QString& target, QString* error);
    ~Spool();
    Spool(const Spool&) = delete;
    Spool& operator=(const Spool&) = delete;

    // Writes the streams the ended page reaches that are not written yet,
    // then the page itself unless it has annotations not written yet
    // (they and the page refer to one another); returns the page's
    // number in the file, 0 when the page stays in memory. Objects in
    // `keepOpen` (and other pages, annotations, /Parent links) are left in
    // memory for finish().
    int writePage(QPDFObjectHandle page, const std::set<QPDFObjGen>& keepOpen);
    // A written page's dictionary read back (references to objects written
    // straight into the file as reference() stand-ins); null when `id` is
    // not a written page.
    QPDFObjectHandle readPage(int id);
    // A written page's dictionary as PDF text, in the file's numbering;
    // empty when `id` is not a written page.
    std::string pageText(int id);
    // Writes everything the document reaches that is not written yet, the
    // cross-reference stream and the trailer. The file is then complete.
    bool finish();
    // Moves the finished file over `target` (atomic rename; through its
    // links). Refused when outputTarget() says it cannot be written there.
    bool commit(const QString& target);
    // The whole document as it stands, as PDF bytes, without writing
    // anything more to the file.
    QByteArray snapshot();
    // Path of the temporary file.
    QString path() const;
    bool failed() const;
    QString error() const;
    // Number of objects written so far (tests).
    size_t written() const;

    // Objects copied straight from another file get numbers of their own,
    // and reach the document's dictionaries through reference(id).
    // `later`: a stream for putDeflated(), written some time after others.
    int reserve(bool stream, bool later = false) { return newId(later ? kLater : stream ? kStream : kObject); }
    // A number for a page dictionary copied into the file. Pages take
    // numbers of their own, so those that every page refers to (shared
    // resources) stay short.
    int reservePage() { return newId(kPage); }
    // A non-stream object's text, packed into an object stream; a page
    // dictionary (`page`) can be read back by readPage().
    void putObject(int id, std::string body, bool page = false);
    // A stream: the entries of its dictionary (without /Length), then
    // exactly `length` bytes of data through putData(), then putStreamEnd().
    void putStreamHead(int id, const std::string& entries, long long length);
    void putData(const char* data, size_t size);
    void putStreamEnd();
    // A stream whose data is deflated on a worker thread while the caller
    // goes on; streams so handed on are written in the order given, a few
    // behind (so the file comes out the same every run), and all of them
    // before anything reads the file.
    void putDeflated(int id, std::string entries, QByteArray data);
    // Writes `o`, an object of another QPDF (a scratch one), and what it
    // refers to under numbers of their own; returns o's number. Nothing of
    // the document is touched.
    int writeDetached(QPDFObjectHandle o);
    // Number in the file of a document object, written by finish() at the
    // latest.
    int refer(QPDFObjectHandle o);
    // Document object `o` is written as number `id` (reserved, or a
    // written page's: a page read back and written again keeps its number,
    // so what leads to it still does).
    void bind(QPDFObjectHandle o, int id);
    // A direct stand-in for object `id` of the file, to put in the
    // document's dictionaries; written as a reference to it.
    static QPDFObjectHandle reference(int id);
    // The object number a stand-in made by reference() names; 0 otherwise.
    static int referenced(QPDFObjectHandle o);

private:
    Spool(QPDF& pdf, std::shared_ptr<SpoolFile> file);
    Spool(const Spool& from, std::shared_ptr<SpoolFile> file); // a dry run on a copy
    // Where object `id` is, packed in 8 bytes (tables of a long run stay
    // small): at a file offset, in an object stream (its number and the
    // place in it), queued for the next object stream, held (a page), or
    // nowhere yet.
    class Loc
    {
    public:
        long long offset() const { return state() == kAt ? (long long)(bits_ & kValue) : -1; }
        // A page dictionary held for finish(): its place in the held pages' file.
        long long held() const { return state() == kHeld ? (long long)(bits_ & kValue) : -1; }
        // In an object stream: its number; -1 queued; 0 neither.
        int stream() const { return state() == kIn ? int(bits_ & kValue) : state() == kQueued ? -1 : 0; }
        unsigned index() const { return unsigned(bits_ >> 48) & 0xff; }
        bool written() const { return state() != kNowhere; }
        bool assigned() const { return bits_ & kAssigned; }
        bool page() const { return bits_ & kPage; }
        void setOffset(long long o) { set(kAt, (unsigned long long)o, 0); }
        void setQueued() { set(kQueued, 0, 0); }
        void setHeld(long long at) { set(kHeld, (unsigned long long)at, 0); }
        void setStream(int number, unsigned index) { set(kIn, (unsigned long long)number, index); }
        void setAssigned() { bits_ |= kAssigned; }
        void setPage(bool p) { bits_ = p ? bits_ | kPage : bits_ & ~kPage; }

    private:
        enum State : unsigned { kNowhere, kAt, kIn, kQueued, kHeld };
        static constexpr unsigned long long kValue = (1ULL << 48) - 1;
        static constexpr unsigned long long kAssigned = 1ULL << 59, kPage = 1ULL << 60;
        unsigned state() const { return unsigned(bits_ >> 56) & 7; }
        void set(State st, unsigned long long value, unsigned index)
        {
            bits_ = (bits_ & (kAssigned | kPage)) | (value & kValue) | ((unsigned long long)(index & 0xff) << 48)
                    | ((unsigned long long)st << 56);
        }
        unsigned long long bits_ = 0;
    };
    // Locations by number, in chunks (growing never copies them).
    class LocTable
    {
    public:
        Loc& at(int id)
        {
            const size_t c = size_t(id) >> kShift;
            while (chunks_.size() <= c)
                chunks_.push_back(std::make_unique<Loc[]>(size_t(1) << kShift));
            return chunks_[c][size_t(id) & ((size_t(1) << kShift) - 1)];
        }
        const Loc* find(int id) const
        {
            const size_t c = size_t(id) >> kShift;
            return id >= 0 && c < chunks_.size() ? &chunks_[c][size_t(id) & ((size_t(1) << kShift) - 1)] : nullptr;
        }
        LocTable() = default;
        LocTable(const LocTable& o)
        {
            for (auto const& c : o.chunks_) {
                chunks_.push_back(std::make_unique<Loc[]>(size_t(1) << kShift));
                std::copy(c.get(), c.get() + (size_t(1) << kShift), chunks_.back().get());
            }
        }
        LocTable& operator=(const LocTable&) = delete;

    private:
        static constexpr int kShift = 14;
        std::vector<std::unique_ptr<Loc[]>> chunks_;
    };
    bool isWritten(QPDFObjGen og) const;
    // Writes the deflated streams until at most `keep` wait.
    void drain(size_t keep);
    struct Packer;
    std::unique_ptr<Packer> packer_;
    // Number of the object in the file, given on first use.
    int outId(QPDFObjectHandle o);
    enum Kind { kObject, kStream, kLater, kPage };
    int newId(int kind);
    int newId(bool stream) = delete;
    int knownId(QPDFObjGen og) const; // 0 when none given yet
    void remember(QPDFObjGen og, int id); // what knownId() gives
    // The object's value as PDF text, references renumbered (by `ref` for
    // objects of another QPDF).
    void unparse(QPDFObjectHandle o, std::string& out, bool top,
                 const std::function<int(QPDFObjectHandle)>* ref = nullptr);
    // Writes a stream as number `id` (a document stream when `ref` is null:
    // it then leaves memory).
    void writeStream(QPDFObjectHandle s, int id, const std::function<int(QPDFObjectHandle)>* ref = nullptr);
    void queueObject(QPDFObjectHandle o);
    // Queues object `id`'s text for the next object stream.
    void enqueue(int id, std::string body);
    // Objects per object stream: as many as a one-byte index in the
    // cross-reference rows holds (fewer streams, each packing more alike text).
    static constexpr size_t kPerStream = 255;
    // A page dictionary's text held until finish() (packed at once when
    // there is no file to hold it in).
    void holdPage(int id, std::string body);
    std::string readHeld(long long at);
    // Queues the held page dictionaries for object streams, by number.
    void packHeld();
    void flushObjectStream();
    void writeXref();
    Loc& loc(int id);
    // Text of a written non-stream object, in the file's numbering.
    std::string readBack(int id);
    // A value read back, references put back to the document's objects.
    QPDFObjectHandle renumbered(QPDFObjectHandle o, int depth = 0);
    // The document object of written object `id` (see readPage()).
    // Objects as deep as a page's resources' entries come back (what an
    // edit reads and adds to); deeper ones stay stand-ins.
    QPDFObjectHandle adopt(int id, int depth);
    static constexpr int kAdoptDepth = 3;

    QPDF& pdf_;
    std::shared_ptr<SpoolFile> file_;
    std::shared_ptr<SpoolFile> held_; // page dictionaries until finish(); made on first use
    LocTable locs_; // by number in the file
    std::vector<int> ids_;                // QPDF object number (generation 0) -> number in the file
    std::map<QPDFObjGen, int> otherIds_;  // other generations
    int lastId_ = 0;
    // Numbers are given in runs per kind (streams, streams written later,
    // pages, other objects), so neighbouring cross-reference rows look alike
    // and compress well. A kind's runs grow from 4 numbers to 256: a small
    // file leaves few numbers unused.
    struct Run
    {
        int next = 0, end = 0, size = 4;
    };
    Run runs_[4];
    std::set<QPDFObjGen> roots_; // objects left for finish() that written ones refer to
    std::set<QPDFObjGen> settled_;  // non-stream objects whose streams are all written
    std::unordered_map<int, QPDFObjGen> byOut_; // number in the file -> QPDF object
    struct ObjStm
    {
        long long offset = 0, length = 0; // of the packed data
        int first = 0;
    };
    std::map<int, ObjStm> objStreams_;
    std::vector<std::pair<int, std::string>> batch_; // queued for the next object stream
    int unpackedStream_ = 0;  // the object stream last read back, unpacked
    QByteArray unpacked_;
    bool finished_ = false;
    bool dry_ = false; // snapshot: leaves the QPDF as it is
};

} // namespace pdfcore
