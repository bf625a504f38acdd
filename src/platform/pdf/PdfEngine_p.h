// Private state of PdfEngine, shared by the engine's own source files
// (core, text, images). Keep this interface stable: the text and image code
// build on it.
//
// Model: one output document (a QPDF) with at most one open page. Drawing
// calls change a logical graphics state (GState); operators reach the page's
// content lazily: flushState() writes the cm, colours, line width and dash
// that differ from what was last written, just before something is painted.
// PageState::em holds what is in force in the content (em.ctm: the user space
// operators are written in); text inside a clipping text object may keep em.ctm
// and put gs.ctm x em.ctm^-1 into its Tm instead of flushing a cm.
//
// Shared objects: rectangles (page boxes, form /BBox) are shared indirect
// arrays and pages drawn alike share one content stream. Never modify a box
// array or a page's content stream in place; replace the key instead.
//
// Per-document hooks (OutDoc::beforeWrite, OutDoc::optimizer) die with the
// document; compare Impl::docSerial to know when to register them again.
#pragma once

#include "PdfEngine.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <QByteArray>
#include <QString>

#include <cmath>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace pdfcore {

// Affine matrix in PDF order: (x, y) -> (a x + c y + e, b x + d y + f).
struct Mat
{
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    // this applied first, then m (PDF "this m mul").
    Mat then(const Mat& m) const;
    std::optional<Mat> inverted() const;
    bool invertible() const;
    void map(double x, double y, double& ox, double& oy) const;
    bool operator==(const Mat&) const = default;
    static Mat translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Mat scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Mat rotate(double degrees); // counter-clockwise
};

// Numbers as written into content streams: at most 4 decimals, no trailing
// zeros, never exponent notation; beyond 1e15 the largest such value with the
// sign, non-finite values 0. Matrix entries a..d get 6 decimals.
void putNum(QByteArray& out, double v, int decimals = 4);
QByteArray num(double v, int decimals = 4);
// "a b c d e f cm\n"
void putCm(QByteArray& out, const Mat& m);

// Deflated bytes (zlib stream); empty when compression failed.
QByteArray deflateContent(const QByteArray& data);
// Inflates a zlib stream, handing what comes out to `sink` (may be empty) as
// it comes, up to any damage. True unless the data is damaged (data cut
// short counts as sound: readers show what came before).
bool inflateData(const char* data, size_t size, const std::function<void(const char*, size_t)>& sink);

// True when text is a brace-enclosed PostScript calculator program taking
// `in` operands and leaving `out` results.
bool validCalculator(const QString& text, int in, int out);
// True when every value is finite.
inline bool allFinite(std::initializer_list<double> vs)
{
    for (double v : vs)
        if (!std::isfinite(v))
            return false;
    return true;
}

// A colour as set: device grey/RGB/CMYK, or tints of a Separation/DeviceN space.
struct Colour
{
    enum Kind { Gray, RGB, CMYK, Spot };
    Kind kind = Gray;
    int cs = -1; // colour-space handle for Spot
    std::vector<double> v{0.0};
    bool operator==(const Colour&) const = default;
};

// The logical graphics state, pushed by SaveGraphicState.
struct GState
{
    Mat ctm;                  // current user space -> page default space
    Colour fill, stroke;      // black
    int deviceSpace = 0;      // SetColorSpace code: 0 RGB, 1 CMYK, 2 grey
    int spotCs = -1;          // SetExtColorSpace, -1 none
    double lineWidth = 1;
    std::vector<double> dash; // empty: solid
    double dashPhase = 0;
    int extGState = -1;       // last ExtGState handle applied in this state
    // Text state (used by the text code).
    int font = -1;            // font handle selected by SetFont
    double fontSize = 0;
    uint32_t fontStyle = 0;   // underline/strike-out bits of the SetFont style
    int textDrawMode = 0;
};

// What the content stream has in force at the current q level.
struct Emitted
{
    Mat ctm;
    Colour fill, stroke;
    double lineWidth = 1;
    std::vector<double> dash;
    double dashPhase = 0;
};

// A path segment in page default space.
struct PathSeg
{
    enum Op { Move, Line, Curve, Close };
    Op op = Move;
    double p[6] = {0, 0, 0, 0, 0, 0};
};

// The open (appended or edited) page.
struct PageState
{
    QPDFObjectHandle dict;      // the page dictionary, already in the page tree
    QPDFObjectHandle resources; // direct dictionary of this page's resources
    QByteArray content;         // operators written so far
    bool edited = false;        // EditPage: old content kept before ours
    int writtenId = 0;          // EditPage of a written page: its number in the file, kept
    bool resourcesChanged = false; // addResource() added to `resources`
    GState gs;
    Emitted em;
    std::vector<std::pair<GState, Emitted>> stack; // one entry per open q
    std::vector<PathSeg> path;
    bool haveCurrentPoint = false;
    double curX = 0, curY = 0, startX = 0, startY = 0; // page space
    std::map<std::pair<std::string, QPDFObjGen>, std::string> resourceNames;
    int nextResource = 1;
};

class SourceFile;

// A page of a plain source file, copied straight into the spooled file when
// its template is first used.
struct PendingPage
{
    std::shared_ptr<SourceFile> source;
    QString path;
    int sourceId = 0;
    int page = 0; // 1-based
    PdfRect box;  // visible box
    int rotation = 0;
};

// Numbers in the spooled file of the objects copied from one source file.
// An object is its number and its generation: "5 0 R" and "5 1 R" are two
// objects (at most one of them is in the file; the other reads as null).
struct CopiedObjects
{
    std::vector<int> generationZero;               // by object number; 0: not copied
    std::map<std::pair<int, int>, int> otherGenerations; // (number, generation)
    std::set<std::pair<int, int>> damaged; // content streams copied that cannot be read
    // By source page index: the number in the spooled file of the page's
    // first whole copy (what links and bookmarks to it lead to); 0 none.
    std::vector<int> pageIds;
    int pageId(int index) const { return index >= 0 && size_t(index) < pageIds.size() ? pageIds[size_t(index)] : 0; }
    void setPageId(int index, int id)
    {
        if (pageIds.size() <= size_t(index))
            pageIds.resize(size_t(index) + 1, 0);
        pageIds[size_t(index)] = id;
    }
    // The slot of (obj, gen): 0 until the object is given a number.
    int& operator()(int obj, int gen)
    {
        if (gen != 0)
            return otherGenerations[{obj, gen}];
        if (generationZero.size() <= size_t(obj))
            generationZero.resize(size_t(obj) + 1, 0);
        return generationZero[size_t(obj)];
    }
};

// A top-level bookmark of a spooled document: copied straight from a source
// (its number and its entries but /Parent, /Prev and /Next), or a QPDF
// object. Linked to one another and to the outline root when written.
struct OutlineTop
{
    int id = 0;
    std::string entries;
    QPDFObjectHandle item;
};

struct Template
{
    QPDFObjectHandle xobj;  // the form XObject in the output (unset: fileId)
    int fileId = 0;         // a form copied straight into the spooled file: its number there
    std::shared_ptr<PendingPage> pending; // not copied yet
    double storedW = 0, storedH = 0; // box as stored (before /Rotate)
    double natW = 0, natH = 0;       // natural extent when placed
    int pageRotation = 0;   // the page's own /Rotate (0, 90, 180, 270)
    int base = -1;          // for turned templates: the template they draw
    int turn = 0;           // /Rotate shown by this template
};

struct ColourSpaceDef
{
    QPDFObjectHandle obj;   // indirect [/Separation ...] or [/DeviceN ...]
    int components = 1;
    bool deviceN = false;
    QStringList names;
};

class Spool;

// The form XObject of a template, as the document's dictionaries refer to it.
QPDFObjectHandle templateObject(const Template& t);
// /Matrix bringing box b, shown with clockwise /Rotate r, upright to (0, 0).
Mat uprightMatrix(const PdfRect& b, int r);

struct ShadingDef
{
    QPDFObjectHandle obj;   // indirect shading dictionary
    Mat creation;           // user space in force at creation
    bool empty = false;     // zero-length axis: paints nothing
};

// EditPage of a page written already: the page is read back into the
// document only when something is drawn on it or asks for it; an
// orientation alone is written into its text when it ends.
struct DeferredEdit
{
    int n = 0;        // its position
    int id = 0;       // its number in the file
    std::string text; // its dictionary as written
    int rotate = -1;  // set by SetOrientation
};

// The template made for each page of each source: 4 bytes a page (long
// runs import tens of thousands).
class TemplatesByPage
{
public:
    // The template of page p (1-based) of source `source`; -1 none yet.
    int find(int source, int p) const
    {
        const auto it = bySource_.find(source);
        return it != bySource_.end() && p >= 1 && size_t(p) <= it->second.size() ? it->second[size_t(p) - 1] - 1 : -1;
    }
    void set(int source, int p, int handle)
    {
        if (p < 1)
            return;
        std::vector<int>& v = bySource_[source];
        if (v.size() < size_t(p))
            v.resize(size_t(p), 0);
        v[size_t(p) - 1] = handle + 1;
    }

private:
    std::map<int, std::vector<int>> bySource_; // handle + 1 by page - 1; 0 none
};

// The output document.
struct OutDoc
{
    std::unique_ptr<QPDF> pdf;
    QString file;            // empty: in memory, never written
    quint64 serial = 0;      // distinct per document of this instance
    std::optional<PageState> page;
    std::optional<DeferredEdit> deferred; // an edited page not read back yet (no `page` then)
    int pageIndex = 0;       // 1-based index of the open page
    std::deque<Template> templates; // grows without copying (long runs)
    TemplatesByPage templateByPage;
    std::map<std::pair<int, int>, int> turned;             // (template, turn)
    std::vector<ColourSpaceDef> colourSpaces;
    std::map<std::string, int> colourSpaceByKey;
    std::vector<QPDFObjectHandle> extGStates;
    std::map<std::string, int> extGStateByKey;
    // The same, by the fields asked for (skips writing the key).
    std::map<std::tuple<double, double, int, int, int, int>, int> extGStateByRecord;
    std::vector<ShadingDef> shadings;
    std::map<std::string, QPDFObjectHandle> shadingByKey;
    std::map<std::string, int> shadingHandleByKey;
    std::map<std::vector<double>, int> shadingHandleByInput; // the same, by the values asked for
    std::vector<std::shared_ptr<QPDF>> sources; // import files objects were copied from
    std::map<std::string, QPDFObjectHandle> boxes; // shared indirect rectangles by value
    // Content streams of the last pages, reused by pages drawn alike.
    std::vector<std::pair<QByteArray, QPDFObjectHandle>> recentContents;
    // Run before the document is serialised (CloseFile and serialize()); the
    // text code subsets and writes its fonts here. Must be repeatable.
    std::vector<std::function<void()>> beforeWrite;
    // Set by Optimize: turns the written file `in` into `out`; false = failure.
    std::function<bool(const QString& in, const QString& out)> optimizer;
    // File documents: ended pages' streams written to a temporary file.
    std::shared_ptr<Spool> spool;
    bool spoolRefused = false; // no temporary file could be made
    // Objects that change until the document is written (fonts being
    // subset, colour spaces): never written before CloseFile.
    std::set<QPDFObjGen> keepOpen;
    // The pages in order: 0 for a page of the QPDF page tree (the k-th 0 is
    // the tree's k-th page), else the number in the spooled file of a page
    // written and taken out of the tree.
    std::vector<int> order;
    // QPDF objects of pages taken out of the tree, reused for new pages.
    std::vector<QPDFObjGen> spareObjects;
    // Objects copied straight from source files into the spooled file: by
    // source id, each source object's number in the file.
    std::map<int, CopiedObjects> copiedIds;
    // Dictionaries and arrays pages inherit, written once as objects of
    // their own when pages are copied whole: (source id, node, key) -> number.
    std::map<std::tuple<int, int, int>, int> inheritedIds;
    // Spooled documents: the bookmarks' top-level items, in order.
    std::vector<OutlineTop> outlineTops;
};

// An open import file.
struct ImportFile
{
    std::shared_ptr<QPDF> pdf;  // opened when first needed if `lean` reads the file
    std::shared_ptr<SourceFile> lean; // plain files: read object by object
    QString path;
    QString identity; // path, inode, size and modification time
    int sourceId = 0; // same for every opening of the same file
    std::set<QPDFObjGen> pagesWithAppearances; // missing appearances made
    std::shared_ptr<QPDFAcroFormDocumentHelper> form; // read on first need
};

} // namespace pdfcore

// Extension state of the text and image code, defined in their own files.
struct PdfFontState;
struct PdfMediaState;

struct PdfEngine::Impl
{
    PdfEngine::Error lastError;
    void fail(int code, const QString& text);
    QStringList notes;
    void note(const QString& text); // a LastError() with code 0, kept for TakeNotes()

    // Output document, if any.
    std::optional<pdfcore::OutDoc> doc;
    quint64 docSerial = 0;  // increments with every CreateNewPDF
    quint64 revision = 0;   // increments with every change of the output
    QPDF* out() { return doc ? doc->pdf.get() : nullptr; }
    // The open page; a deferred edit is read back first.
    pdfcore::PageState* page();
    // Opens output page n (in range) for editing, read back when written.
    bool openEdit(int n);
    pdfcore::GState* gs() { auto* p = page(); return p ? &p->gs : nullptr; }

    // Imports (handles are keys).
    std::map<int, pdfcore::ImportFile> imports;
    int currentImport = -1;
    int nextImportHandle = 0;
    std::map<QString, int> sourceIds; // file identity -> source id
    pdfcore::ImportFile* current();

    // Font selected outside a page, and carried from one page to the next
    // (Append keeps the selected font). The text code sets these when no page
    // is open; endPage() stores the font of the page's outermost state here.
    int font = -1;
    double fontSize = 0;
    uint32_t fontStyle = 0; // underline and strike-out bits

    // Settings that survive documents.
    uint32_t importFlags = 0, importFlags2 = 0, gstateFlags = 0;
    bool globalImports = false;
    // File documents write ended pages as they go; off, they are held in
    // memory and written whole by CloseFile (tests compare the two).
    bool spoolFiles = true;

    // Extension slots for the text and image code (create on first use).
    std::shared_ptr<PdfFontState> fonts;
    std::shared_ptr<PdfMediaState> media;

    // --- Content building (all no-ops without an open page) ---
    // Appends raw operators to the open page.
    void addOps(const QByteArray& ops);
    void addOps(const char* ops);
    // Registers obj (indirect) on the open page under category
    // ("/Font", "/XObject", "/ExtGState", "/ColorSpace", "/Shading", "/Pattern").
    // Returns the name without the slash; the same object gets the same name.
    std::string addResource(const char* category, QPDFObjectHandle obj);
    enum FlushPart : unsigned { FlushCtm = 1, FlushFill = 2, FlushStroke = 4, FlushLine = 8,
                                FlushAll = 15 };
    // Writes the pending parts of the state. False when nothing may be drawn
    // (no open page, or a singular coordinate system with FlushCtm).
    bool flushState(unsigned parts);
    // Ends an open text object; every non-text operation calls it first.
    // The text code sets endTextHook (it writes ET and clears its own flag).
    void endTextObject();
    std::function<void()> endTextHook;

    // --- The document's pages (OutDoc::order) ---
    int pageTotal() const { return doc ? int(doc->order.size()) : 0; }
    // Page n (1-based) of the QPDF page tree; null when it is written.
    QPDFObjectHandle treePage(int n);
    // Puts `page` at position n (1..pageTotal() + 1); a page of another
    // QPDF is copied. Returns the page in the tree.
    QPDFObjectHandle insertPage(int n, QPDFObjectHandle page);
    // Takes page n out of the document.
    void erasePage(int n);
    // A new indirect page dictionary, on a spare object when there is one.
    QPDFObjectHandle newPageObject(QPDFObjectHandle dict);
    // Runs `write` with the QPDF page tree listing every page, written ones
    // included (for the spool's writing).
    void withWholePageTree(const std::function<void()>& write);

    // --- Document and page plumbing ---
    void releaseDoc();
    void endPage();       // stores the open page's content; none open after
    // File documents: writes what the ended page alone needs to the spool.
    void spoolPage(QPDFObjectHandle page);
    // The spool of a file document, made on first use; null for documents
    // held in memory or when no temporary file can be made.
    pdfcore::Spool* ensureSpool();
    bool ensureDrawable(); // endTextObject() and an open page
    // Whole output document (open page as drawn so far) as PDF bytes.
    QByteArray serialize();
    bool writeTo(const QString& file);
    void dropPath();
    // An indirect rectangle array shared by everything with the same values.
    QPDFObjectHandle sharedBox(double l, double b, double r, double t);
};
