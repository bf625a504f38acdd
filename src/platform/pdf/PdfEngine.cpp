// Documents, pages, imports and templates.
#include "PdfEngine.h"

#include "PdfAnnotations_p.h"
#include "PdfEngine_import_p.h"
#include "PdfEngine_p.h"
#include "PdfSpool_p.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Concatenate.hh>
#include <qpdf/Pl_Discard.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace pdfcore;

namespace {

std::optional<PdfRect> rectOf(QPDFObjectHandle o)
{
    if (!o.isArray() || o.getArrayNItems() != 4)
        return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        auto item = o.getArrayItem(i);
        if (!item.isNumber())
            return std::nullopt;
        v[i] = item.getNumericValue();
        if (!std::isfinite(v[i]))
            return std::nullopt;
    }
    return PdfRect{std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]),
                   std::max(v[1], v[3])};
}

QPDFObjectHandle rectArray(double l, double b, double r, double t)
{
    auto a = QPDFObjectHandle::newArray();
    for (double v : {l, b, r, t})
        a.appendItem(QPDFObjectHandle::newReal(num(v).toStdString()));
    return a;
}

int rotationOf(QPDFPageObjectHelper& ph)
{
    auto r = ph.getAttribute("/Rotate", false);
    if (r.isInteger())
        return normaliseRotation(r.getIntValue());
    if (r.isReal()) {
        const double v = r.getNumericValue();
        if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e9)
            return normaliseRotation((long long)v);
    }
    return 0;
}

PdfRect mediaBoxOf(QPDFPageObjectHelper& ph)
{
    auto m = rectOf(ph.getAttribute("/MediaBox", false));
    return m && m->width() > 0 && m->height() > 0 ? *m : PdfRect{0, 0, 612, 792};
}

// The visible box (see visibleBox); none without a usable media box.
std::optional<PdfRect> visibleBoxOf(QPDFPageObjectHelper& ph)
{
    return visibleBox(rectOf(ph.getAttribute("/CropBox", false)),
                      rectOf(ph.getAttribute("/MediaBox", false)));
}

// What a page points to that cannot be copied safely; the page is refused.
struct Uncopyable : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Deepest chain of references followed when copying what a page points to.
constexpr int kMaxReferenceDepth = 2000;

bool isPageTreeNode(QPDFObjectHandle o)
{
    if (!o.isDictionary())
        return false;
    auto type = o.getKey("/Type");
    return type.isNameAndEquals("/Page") || type.isNameAndEquals("/Pages") || o.hasKey("/Kids");
}

// Refuses an object whose copy would be absurd: a page-tree node itself, or a
// chain of references too deep to follow. Page-tree nodes met further down
// are left out of copies (they become null), so the walk stops there too.
void checkCopyable(QPDFObjectHandle root)
{
    if (isPageTreeNode(root))
        throw Uncopyable("it refers to the page tree where it should not");
    std::set<QPDFObjGen> seen;
    std::vector<std::pair<QPDFObjectHandle, int>> todo{{root, 0}};
    while (!todo.empty()) {
        auto [o, depth] = todo.back();
        todo.pop_back();
        if (o.isIndirect()) {
            if (!seen.insert(o.getObjGen()).second || isPageTreeNode(o))
                continue;
            if (++depth > kMaxReferenceDepth)
                throw Uncopyable("its references are nested too deeply");
        }
        if (o.isStream())
            o = o.getDict();
        if (o.isDictionary()) {
            for (auto const& key : o.getKeys())
                todo.emplace_back(o.getKey(key), depth);
        } else if (o.isArray()) {
            for (auto& item : o.aitems())
                todo.emplace_back(item, depth);
        }
    }
}

// Copies a foreign object; direct containers are copied item by item.
QPDFObjectHandle copyForeign(QPDF& out, QPDFObjectHandle o)
{
    if (o.isIndirect()) {
        checkCopyable(o);
        return out.copyForeignObject(o);
    }
    if (o.isDictionary()) {
        auto r = QPDFObjectHandle::newDictionary();
        for (auto const& key : o.getKeys())
            r.replaceKey(key, copyForeign(out, o.getKey(key)));
        return r;
    }
    if (o.isArray()) {
        auto r = QPDFObjectHandle::newArray();
        for (int i = 0; i < o.getArrayNItems(); ++i)
            r.appendItem(copyForeign(out, o.getArrayItem(i)));
        return r;
    }
    return o.shallowCopy();
}

// Whether a page's content can be read: /Contents (when given) a stream or
// an array of streams, each of which decodes.
bool contentReadable(QPDFObjectHandle page)
{
    if (!page.hasKey("/Contents"))
        return true;
    QPDFObjectHandle c = page.getKey("/Contents");
    std::vector<QPDFObjectHandle> streams;
    bool sound = true;
    if (c.isStream()) {
        streams.push_back(c);
    } else if (c.isArray()) {
        for (auto& item : c.aitems()) {
            if (item.isStream())
                streams.push_back(item);
            else
                sound = false;
        }
    } else {
        sound = false;
    }
    for (auto& stream : streams) {
        Pl_Discard discard;
        try {
            sound = stream.pipeStreamData(&discard, 0, qpdf_dl_generalized, true) && sound;
        } catch (std::exception&) {
            sound = false;
        }
    }
    return sound;
}

// Content of a form XObject made of several content streams of a source file
// (kept open while needed) plus extra operators.
class ConcatProvider : public QPDFObjectHandle::StreamDataProvider
{
public:
    ConcatProvider(std::shared_ptr<QPDF> source, std::vector<QPDFObjectHandle> streams, std::string extra)
        : source_(std::move(source)), streams_(std::move(streams)), extra_(std::move(extra))
    {
    }
    void provideStreamData(QPDFObjGen const&, Pipeline* pipeline) override
    {
        Pl_Concatenate concat("concatenate", pipeline);
        static const unsigned char nl = '\n';
        for (auto& s : streams_) {
            s.pipeStreamData(&concat, 0, qpdf_dl_all, true);
            concat.write(&nl, 1);
        }
        if (!extra_.empty())
            concat.write(reinterpret_cast<const unsigned char*>(extra_.data()), extra_.size());
        concat.manualFinish();
    }

private:
    std::shared_ptr<QPDF> source_;
    std::vector<QPDFObjectHandle> streams_;
    std::string extra_;
};

// One content stream of a source file as stored (its filters kept), read
// when the output is written.
class RawProvider : public QPDFObjectHandle::StreamDataProvider
{
public:
    RawProvider(std::shared_ptr<QPDF> source, QPDFObjectHandle stream)
        : source_(std::move(source)), stream_(std::move(stream))
    {
    }
    void provideStreamData(QPDFObjGen const&, Pipeline* pipeline) override
    {
        stream_.pipeStreamData(pipeline, 0, qpdf_dl_none);
    }

private:
    std::shared_ptr<QPDF> source_;
    QPDFObjectHandle stream_;
};

QPDFObjectHandle matrixArray(const Mat& m)
{
    auto a = QPDFObjectHandle::newArray();
    for (double v : {m.a, m.b, m.c, m.d, m.e, m.f})
        a.appendItem(QPDFObjectHandle::newReal(num(v, 6).toStdString()));
    return a;
}

QString fileIdentity(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(QFileInfo(path).canonicalFilePath())
        .arg(qulonglong(st.st_dev))
        .arg(qulonglong(st.st_ino))
        .arg(qlonglong(st.st_size))
        .arg(qlonglong(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec);
}

QPDFObjectHandle newPageDict(PdfEngine::Impl& d, double w, double h)
{
    auto page = QPDFObjectHandle::newDictionary();
    page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    page.replaceKey("/MediaBox", d.sharedBox(0, 0, w, h));
    page.replaceKey("/Resources", QPDFObjectHandle::newDictionary());
    return d.newPageObject(page);
}

// Removes link annotations whose destination page was not copied (QPDF nulls it).
void dropDeadLinks(QPDFObjectHandle page)
{
    auto annots = page.getKey("/Annots");
    if (!annots.isArray())
        return;
    auto dead = [](QPDFObjectHandle a) {
        if (!a.isDictionary() || !a.getKey("/Subtype").isNameAndEquals("/Link"))
            return false;
        auto dest = a.getKey("/Dest");
        auto action = a.getKey("/A");
        if (action.isDictionary() && action.getKey("/S").isNameAndEquals("/GoTo"))
            dest = action.getKey("/D");
        return dest.isArray() && dest.getArrayNItems() > 0 && dest.getArrayItem(0).isNull();
    };
    auto kept = QPDFObjectHandle::newArray();
    bool changed = false;
    for (int i = 0; i < annots.getArrayNItems(); ++i) {
        auto a = annots.getArrayItem(i);
        if (dead(a))
            changed = true;
        else
            kept.appendItem(a);
    }
    if (changed)
        page.replaceKey("/Annots", kept);
}

// Gives the appearance streams of a copied page's annotations data of their
// own. Copying annotations makes appearance streams that read their data
// from earlier copies in the same document when written; a spooled document
// writes and drops streams as pages end, so no stream may depend on another.
void selfContainedAppearances(QPDF& out, QPDFObjectHandle page)
{
    auto annots = page.getKey("/Annots");
    if (!annots.isArray())
        return;
    auto own = [&out](QPDFObjectHandle s) {
        QPDFObjectHandle dict = s.getDict().shallowCopy();
        QPDFObjectHandle fresh;
        try {
            auto data = s.getStreamData(qpdf_dl_generalized);
            fresh = QPDFObjectHandle::newStream(&out, std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
            dict.removeKey("/Filter");
            dict.removeKey("/DecodeParms");
        } catch (std::exception&) {
            auto data = s.getRawStreamData();
            fresh = QPDFObjectHandle::newStream(&out, std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
            fresh.replaceStreamData(std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()),
                                    dict.getKey("/Filter"), dict.getKey("/DecodeParms"));
        }
        dict.removeKey("/Length");
        for (auto const& key : dict.getKeys())
            if (key != "/Filter" && key != "/DecodeParms")
                fresh.getDict().replaceKey(key, dict.getKey(key));
        return fresh;
    };
    for (auto& a : annots.aitems()) {
        auto ap = a.isDictionary() ? a.getKey("/AP") : QPDFObjectHandle();
        if (!ap.isDictionary())
            continue;
        auto apCopy = ap.isIndirect() ? out.makeIndirectObject(ap.shallowCopy()) : ap;
        for (const char* kind : {"/N", "/R", "/D"}) {
            auto v = apCopy.getKey(kind);
            if (v.isStream()) {
                apCopy.replaceKey(kind, own(v));
            } else if (v.isDictionary()) {
                auto states = v.shallowCopy();
                for (auto const& key : states.getKeys())
                    if (states.getKey(key).isStream())
                        states.replaceKey(key, own(states.getKey(key)));
                apCopy.replaceKey(kind, states);
            }
        }
        a.replaceKey("/AP", apCopy);
    }
}

// Carries the source's bookmarks (their page references resolve to the copied
// pages): the whole outline when the output has none, else its top-level items
// appended to the output's.
// A spooled document gathers the top-level items in `tops` instead, linked
// when the file is written.
void copyOutlines(QPDF& src, QPDF& out, std::vector<OutlineTop>* tops = nullptr)
{
    auto from = src.getRoot().getKey("/Outlines");
    if (!from.isDictionary() || !from.getKey("/First").isDictionary())
        return;
    if (tops) {
        std::set<QPDFObjGen> present, seen;
        for (auto const& t : *tops)
            if (t.item.isInitialized())
                present.insert(t.item.getObjGen());
        for (auto item = from.getKey("/First"); item.isDictionary() && seen.insert(item.getObjGen()).second;
             item = item.getKey("/Next")) {
            auto copy = copyForeign(out, item);
            if (present.insert(copy.getObjGen()).second)
                tops->push_back({0, {}, copy});
        }
        return;
    }
    auto root = out.getRoot();
    auto to = root.getKey("/Outlines");
    if (!to.isDictionary() || !to.getKey("/First").isDictionary()) {
        root.replaceKey("/Outlines", copyForeign(out, from.isIndirect() ? from : out.makeIndirectObject(from)));
        if (!root.hasKey("/PageMode"))
            root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
        return;
    }
    // Items already in the output (the same file imported again) are not linked twice.
    std::set<QPDFObjGen> present;
    for (auto item = to.getKey("/First"); item.isDictionary() && present.insert(item.getObjGen()).second;
         item = item.getKey("/Next")) {
    }
    auto last = to.getKey("/Last");
    int added = 0;
    std::set<QPDFObjGen> seen;
    for (auto item = from.getKey("/First"); item.isDictionary() && seen.insert(item.getObjGen()).second;
         item = item.getKey("/Next")) {
        auto copy = copyForeign(out, item);
        if (present.count(copy.getObjGen()))
            continue;
        copy.replaceKey("/Parent", to);
        copy.removeKey("/Next");
        if (last.isDictionary()) {
            last.replaceKey("/Next", copy);
            copy.replaceKey("/Prev", last);
        } else {
            to.replaceKey("/First", copy);
            copy.removeKey("/Prev");
        }
        last = copy;
        ++added;
    }
    to.replaceKey("/Last", last);
    auto count = to.getKey("/Count");
    to.replaceKey("/Count", QPDFObjectHandle::newInteger((count.isInteger() ? std::abs(count.getIntValue()) : 0) + added));
}

} // namespace

Mat pdfcore::uprightMatrix(const PdfRect& b, int r)
{
    switch (r) {
    case 90: return {0, -1, 1, 0, -b.Bottom, b.Right};
    case 180: return {-1, 0, 0, -1, b.Right, b.Top};
    case 270: return {0, 1, -1, 0, b.Top, -b.Left};
    default: return {1, 0, 0, 1, -b.Left, -b.Bottom};
    }
}

QPDFObjectHandle pdfcore::templateObject(const Template& t)
{
    return t.xobj.isInitialized() ? t.xobj : Spool::reference(t.fileId);
}

namespace {

// Engines alive now. An engine kept until the program ends (in a static)
// would release its documents after the libraries' own statics are gone
// (QPDF's destructor needs one it makes on first use); at exit, before
// those go, every live engine lets its documents and imports go.
struct LiveEngines
{
    std::mutex lock;
    std::set<PdfEngine*> engines;
};

void releaseAtExit();

LiveEngines& liveEngines()
{
    static LiveEngines* live = [] {
        {
            // Makes QPDF's statics for destroyed objects before the exit
            // handler is registered, so they outlive it.
            QPDF warmUp;
            warmUp.emptyPDF();
            (void)warmUp.getAllPages();
        }
        auto* l = new LiveEngines; // never destroyed: engines may end after it
        std::atexit(releaseAtExit);
        return l;
    }();
    return *live;
}

void releaseAtExit()
{
    LiveEngines& live = liveEngines();
    std::lock_guard<std::mutex> hold(live.lock);
    for (PdfEngine* e : live.engines) {
        PdfEngine::Impl& d = e->internals();
        d.releaseDoc();
        d.imports.clear();
        d.media.reset();
    }
}

} // namespace

PdfEngine::PdfEngine() : d(std::make_unique<Impl>())
{
    LiveEngines& live = liveEngines();
    std::lock_guard<std::mutex> hold(live.lock);
    live.engines.insert(this);
}

PdfEngine::~PdfEngine()
{
    {
        LiveEngines& live = liveEngines();
        std::lock_guard<std::mutex> hold(live.lock);
        live.engines.erase(this);
    }
    d->releaseDoc();
    d->imports.clear();
}
PdfEngine::Error PdfEngine::LastError() const { return d->lastError; }
QStringList PdfEngine::TakeNotes() { return std::exchange(d->notes, {}); }

// ---------------------------------------------------------------- documents

static bool startDocument(PdfEngine::Impl& d, const QString& file)
{
    d.releaseDoc();
    try {
        OutDoc doc;
        doc.pdf = std::make_unique<QPDF>();
        doc.pdf->emptyPDF();
        doc.file = file;
        doc.serial = ++d.docSerial;
        d.doc.emplace(std::move(doc));
        ++d.revision;
        return true;
    } catch (std::exception& e) {
        d.fail(PdfError::NoObject, QString("Cannot start a document: %1").arg(e.what()));
        return false;
    }
}

bool PdfEngine::CreateNewPDF(const QString& file)
{
    if (file.isEmpty()) {
        d->releaseDoc();
        d->fail(PdfError::NoObject, "No output file given");
        return false;
    }
    return startDocument(*d, file);
}

bool PdfEngine::CreateNewPDF() { return startDocument(*d, QString()); }

bool PdfEngine::Append()
{
    if (!d->doc) {
        d->fail(PdfError::NoObject, "Append: no document");
        return false;
    }
    d->endPage();
    try {
        PageState ps;
        ps.dict = d->insertPage(d->pageTotal() + 1, newPageDict(*d, 595.28, 841.89));
        ps.resources = ps.dict.getKey("/Resources");
        ps.gs.font = d->font;
        ps.gs.fontSize = d->fontSize;
        ps.gs.fontStyle = d->fontStyle;
        d->doc->page.emplace(std::move(ps));
        d->doc->pageIndex = d->pageTotal();
        ++d->revision;
        return true;
    } catch (std::exception& e) {
        d->fail(PdfError::NoObject, QString("Append: %1").arg(e.what()));
        return false;
    }
}

bool PdfEngine::EndPage()
{
    if (!(d->doc && d->doc->deferred) && !d->page()) {
        d->fail(PdfError::NoObject, "EndPage: no open page");
        return false;
    }
    d->endPage();
    return true;
}

bool PdfEngine::EditPage(int n)
{
    if (!d->doc) {
        d->fail(PdfError::NoObject, "EditPage: no document");
        return false;
    }
    try {
        if (n < 1 || n > d->pageTotal()) {
            d->fail(PdfError::OutOfRange, QString("EditPage: no page %1").arg(n));
            return false;
        }
        d->endPage();
        // A written page is read back when something needs it.
        if (d->doc->order[size_t(n - 1)] != 0 && d->doc->spool) {
            std::string text = d->doc->spool->pageText(d->doc->order[size_t(n - 1)]);
            if (text.empty()) {
                d->fail(PdfError::NoObject, QString("EditPage: page %1 cannot be read back").arg(n));
                return false;
            }
            d->doc->deferred = DeferredEdit{n, d->doc->order[size_t(n - 1)], std::move(text), -1};
            d->doc->pageIndex = n;
            ++d->revision;
            return true;
        }
        return d->openEdit(n);
    } catch (std::exception& e) {
        d->fail(PdfError::NoObject, QString("EditPage %1: %2").arg(n).arg(e.what()));
        return false;
    }
}

bool PdfEngine::Impl::openEdit(int n)
{
    PdfEngine::Impl* d = this;
    try {
        PageState ps;
        ps.dict = d->treePage(n);
        if (!ps.dict.isInitialized()) {
            // Written already: read back into memory, written again when it ends.
            const int id = d->doc->order[size_t(n - 1)];
            const QPDFObjectHandle dict = d->doc->spool ? d->doc->spool->readPage(id) : QPDFObjectHandle();
            if (!dict.isInitialized()) {
                d->fail(PdfError::NoObject, QString("EditPage: page %1 cannot be read back").arg(n));
                return false;
            }
            d->erasePage(n);
            ps.dict = d->insertPage(n, d->newPageObject(dict));
            // Written again under its number: links and bookmarks lead there.
            d->doc->spool->bind(ps.dict, id);
            ps.writtenId = id;
        }
        ps.edited = true;
        QPDFPageObjectHelper ph(ps.dict);
        auto res = ph.getAttribute("/Resources", false);
        // Private copies: the dictionaries may be shared with other pages.
        ps.resources = res.isDictionary() ? res.shallowCopy() : QPDFObjectHandle::newDictionary();
        for (auto const& key : ps.resources.getKeys()) {
            auto sub = ps.resources.getKey(key);
            if (sub.isDictionary())
                ps.resources.replaceKey(key, sub.shallowCopy());
        }
        const PdfRect media = mediaBoxOf(ph);
        ps.gs.ctm = Mat::translate(media.Left, media.Bottom);
        ps.gs.font = d->font;
        ps.gs.fontSize = d->fontSize;
        ps.gs.fontStyle = d->fontStyle;
        d->doc->page.emplace(std::move(ps));
        d->doc->pageIndex = n;
        ++d->revision;
        return true;
    } catch (std::exception& e) {
        d->fail(PdfError::NoObject, QString("EditPage %1: %2").arg(n).arg(e.what()));
        return false;
    }
}

static bool setMediaSide(PdfEngine::Impl& d, double v, bool width)
{
    auto* p = d.page();
    if (!p) {
        d.fail(PdfError::NoObject, "No open page to size");
        return false;
    }
    if (!std::isfinite(v) || v <= 0)
        v = 1;
    auto box = rectOf(p->dict.getKey("/MediaBox")).value_or(PdfRect{0, 0, 595.28, 841.89});
    if (width)
        box.Right = box.Left + v;
    else
        box.Top = box.Bottom + v;
    p->dict.replaceKey("/MediaBox", d.sharedBox(box.Left, box.Bottom, box.Right, box.Top));
    ++d.revision;
    return true;
}

bool PdfEngine::SetPageWidth(double w) { return setMediaSide(*d, w, true); }
bool PdfEngine::SetPageHeight(double h) { return setMediaSide(*d, h, false); }

bool PdfEngine::SetBBox(int box, double l, double b, double r, double t)
{
    static const char* keys[] = {"/ArtBox", "/BleedBox", "/CropBox", "/TrimBox", "/MediaBox"};
    auto* p = d->page();
    if (!p || box < 0 || box > 4 || !allFinite({l, b, r, t})) {
        d->fail(PdfError::NoObject, "SetBBox: no open page or bad box");
        return false;
    }
    p->dict.replaceKey(keys[box], d->sharedBox(std::min(l, r), std::min(b, t), std::max(l, r),
                                               std::max(b, t)));
    ++d->revision;
    return true;
}

bool PdfEngine::SetOrientation(int deg)
{
    const long long q = std::llround(double(deg) / 90.0);
    const int r = int(((q % 4) + 4) % 4) * 90;
    if (d->doc && d->doc->deferred) {
        d->doc->deferred->rotate = r;
        ++d->revision;
        return true;
    }
    auto* p = d->page();
    if (!p) {
        d->fail(PdfError::NoObject, "SetOrientation: no open page");
        return false;
    }
    p->dict.replaceKey("/Rotate", QPDFObjectHandle::newInteger(r));
    ++d->revision;
    return true;
}

int PdfEngine::GetPageCount() const
{
    if (!d->doc)
        return 0;
    return d->pageTotal();
}

bool PdfEngine::DeletePage(int n)
{
    if (!d->doc) {
        d->fail(PdfError::NoObject, "DeletePage: no document");
        return false;
    }
    try {
        if (n < 1 || n > d->pageTotal()) {
            d->fail(PdfError::OutOfRange, QString("DeletePage: no page %1").arg(n));
            return false;
        }
        d->endPage();
        d->erasePage(n);
        ++d->revision;
        return true;
    } catch (std::exception& e) {
        d->fail(PdfError::NoObject, QString("DeletePage %1: %2").arg(n).arg(e.what()));
        return false;
    }
}

bool PdfEngine::CloseFile()
{
    if (!d->doc) {
        d->fail(PdfError::NoObject, "CloseFile: no document");
        return false;
    }
    d->endPage();
    bool ok = true;
    if (!d->doc->file.isEmpty())
        ok = d->writeTo(d->doc->file);
    d->releaseDoc();
    return ok;
}

bool PdfEngine::FreePDF()
{
    // Harmless without a document: keeps the error of a failed CloseFile.
    d->releaseDoc();
    return true;
}

PdfEngine::Error PdfEngine::CheckOutput(const QString& file)
{
    const pdfcore::OutputTarget t = pdfcore::replaceableTarget(file);
    return {t.error.isEmpty() ? 0 : t.code, t.error};
}

// ---------------------------------------------------------------- imports

// Opens `file` with the full reader; 0, or the error (failed with a message).
static int openFull(PdfEngine::Impl& d, const QString& file, const QString& pw, std::shared_ptr<QPDF>& out)
{
    auto pdf = std::make_shared<QPDF>();
    try {
        pdf->setSuppressWarnings(true);
        pdf->processFile(QFile::encodeName(file).constData(), pw.toUtf8().constData());
        // QPDF rebuilds a damaged cross-reference table as it opens; the file
        // is taken when its page tree can still be read and gives pages.
        size_t pages = 0;
        bool readable = true;
        try {
            pages = pdf->getAllPages().size();
        } catch (std::exception&) {
            readable = false;
        }
        const bool repaired = pdf->anyWarnings();
        if (!readable || (repaired && pages == 0)) {
            d.fail(PdfError::Damaged, QString("\"%1\" is damaged: its pages cannot be read").arg(file));
            return PdfError::Damaged;
        }
        if (repaired)
            d.note(QString("\"%1\" was damaged and has been repaired").arg(file));
    } catch (QPDFExc& e) {
        if (e.getErrorCode() == qpdf_e_password) {
            d.fail(PdfError::Password, QString("\"%1\" needs a password").arg(file));
            return PdfError::Password;
        }
        d.fail(PdfError::Damaged, QString("\"%1\" is not a readable PDF").arg(file));
        return PdfError::Damaged;
    } catch (std::exception&) {
        d.fail(PdfError::Damaged, QString("\"%1\" is not a readable PDF").arg(file));
        return PdfError::Damaged;
    }
    out = std::move(pdf);
    return 0;
}

// The full reader of an import read object by object so far, opened now.
static bool ensureFull(PdfEngine::Impl& d, ImportFile& imp)
{
    return imp.pdf || openFull(d, imp.path, QString(), imp.pdf) == 0;
}

int PdfEngine::OpenImportFile(const QString& file, int, const QString& pw)
{
    d->currentImport = -1;
    const QString identity = fileIdentity(file);
    if (file.isEmpty() || identity.isEmpty() || !QFileInfo(file).isFile()) {
        d->fail(PdfError::Unreadable, QString("Cannot open \"%1\"").arg(file));
        return PdfError::Unreadable;
    }
    for (auto& [h, imp] : d->imports) {
        if (imp.identity == identity) {
            d->currentImport = h;
            return h;
        }
    }
    // Plain files are read object by object; the full reader takes the rest
    // (and a plain file's pages when they need more than copying).
    std::shared_ptr<SourceFile> lean = SourceFile::open(file);
    std::shared_ptr<QPDF> pdf;
    if (!lean) {
        if (const int error = openFull(*d, file, pw, pdf))
            return error;
    }
    const int h = d->nextImportHandle++;
    auto [it, added] = d->sourceIds.emplace(identity, int(d->sourceIds.size()));
    d->imports[h] = ImportFile{pdf, lean, file, identity, it->second, {}, {}};
    d->currentImport = h;
    return h;
}

bool PdfEngine::ReOpenImportFile(int handle)
{
    if (!d->imports.count(handle)) {
        d->fail(PdfError::NoObject, QString("No import file %1").arg(handle));
        return false;
    }
    d->currentImport = handle;
    return true;
}

// A file document no longer holds a closed import's parsed objects: what it
// copied reads its data from the file, or from the spool once written.
static void dropImport(PdfEngine::Impl& d, int handle)
{
    auto it = d.imports.find(handle);
    if (it == d.imports.end())
        return;
    if (d.doc && !d.doc->file.isEmpty()) {
        auto& sources = d.doc->sources;
        sources.erase(std::remove(sources.begin(), sources.end(), it->second.pdf), sources.end());
    }
    d.imports.erase(it);
}

bool PdfEngine::CloseImportFile()
{
    dropImport(*d, d->currentImport);
    d->currentImport = -1;
    return true;
}

bool PdfEngine::CloseImportFileEx(int handle)
{
    dropImport(*d, handle);
    if (d->currentImport == handle)
        d->currentImport = -1;
    return true;
}

int PdfEngine::GetInPageCount() const
{
    auto* imp = d->current();
    if (!imp)
        return 0;
    if (imp->lean)
        return imp->lean->pageCount();
    try {
        return int(imp->pdf->getAllPages().size());
    } catch (std::exception&) {
        return 0;
    }
}

// False (failed with a message naming the page) for a kid of the page tree
// that is no dictionary: an array, or null where the object is missing or
// unreadable. No reader takes it for a page.
static bool isPageObject(PdfEngine::Impl& d, QPDFObjectHandle page, int p, const QString& path)
{
    if (page.isDictionary())
        return true;
    d.fail(PdfError::Damaged,
           QString("Page %1 of \"%2\" cannot be copied: it is not a page").arg(p).arg(QFileInfo(path).fileName()));
    return false;
}

static QPDFObjectHandle importPageObject(PdfEngine::Impl& d, int p, const char* what)
{
    auto* imp = d.current();
    if (!imp) {
        d.fail(PdfError::NoObject, QString("%1: no import file").arg(what));
        return {};
    }
    // (A file read object by object knows its pages without the full reader.)
    const int count = imp->lean ? imp->lean->pageCount() : int(imp->pdf->getAllPages().size());
    if (p < 1 || p > count) {
        d.fail(PdfError::OutOfRange, QString("%1: \"%2\" has no page %3").arg(what, imp->path).arg(p));
        return {};
    }
    if (!ensureFull(d, *imp))
        return {};
    auto const& pages = imp->pdf->getAllPages();
    if (p > int(pages.size())) {
        d.fail(PdfError::Damaged, QString("%1: \"%2\" has no page %3").arg(what, imp->path).arg(p));
        return {};
    }
    if (!isPageObject(d, pages[size_t(p - 1)], p, imp->path))
        return {};
    return pages[size_t(p - 1)];
}

std::optional<PdfRect> PdfEngine::GetInBBox(int p, int box) const
{
    static const char* keys[] = {"/ArtBox", "/BleedBox", "/CropBox", "/TrimBox", "/MediaBox"};
    if (box < 0 || box > 4)
        return std::nullopt;
    if (auto* imp = d->current(); imp && imp->lean && p >= 1 && p <= imp->lean->pageCount()) {
        try {
            return rectOfValue(*imp->lean, imp->lean->pageAttribute(p - 1, keys[box]));
        } catch (SourceError&) {
            // read by the full reader below
        }
    }
    try {
        auto page = importPageObject(*d, p, "GetInBBox");
        if (!page.isInitialized())
            return std::nullopt;
        QPDFPageObjectHelper ph(page);
        const bool inherited = box == 2 || box == 4;
        return rectOf(inherited ? ph.getAttribute(keys[box], false) : page.getKey(keys[box]));
    } catch (std::exception&) {
        return std::nullopt;
    }
}

int PdfEngine::GetInOrientation(int p) const
{
    if (auto* imp = d->current(); imp && imp->lean && p >= 1 && p <= imp->lean->pageCount()) {
        try {
            return rotationOfValue(imp->lean->pageAttribute(p - 1, "/Rotate"));
        } catch (SourceError&) {
            // read by the full reader below
        }
    }
    try {
        auto page = importPageObject(*d, p, "GetInOrientation");
        if (!page.isInitialized())
            return 0;
        QPDFPageObjectHelper ph(page);
        return rotationOf(ph);
    } catch (std::exception&) {
        return 0;
    }
}

bool PdfEngine::SetImportFlags(uint32_t flags)
{
    d->importFlags = flags;
    return true;
}

bool PdfEngine::SetImportFlags2(uint32_t flags)
{
    d->importFlags2 = flags;
    return true;
}

bool PdfEngine::SetUseGlobalImpFiles(bool on)
{
    d->globalImports = on;
    return true;
}

static int refuseUncopyable(PdfEngine::Impl& d, int p, const Uncopyable& e)
{
    const QString file = d.current() ? QFileInfo(d.current()->path).fileName() : QString();
    d.fail(PdfError::Damaged,
           QString("Page %1 of \"%2\" cannot be copied: %3").arg(p).arg(file, e.what()));
    return PdfError::Damaged;
}

// Makes the missing annotation appearances of import page p (once per
// opening) and notes the printable annotations that still cannot be drawn.
static void prepareAppearances(PdfEngine::Impl& d, ImportFile& imp, QPDFObjectHandle page, int p)
{
    if (!page.getKey("/Annots").isArray() || !imp.pagesWithAppearances.insert(page.getObjGen()).second)
        return;
    QPDFPageObjectHelper ph(page);
    QStringList kinds = makeAppearances(*imp.pdf, ph, imp.form);
    kinds.removeDuplicates();
    if (!kinds.isEmpty())
        d.note(QString("Page %1 of \"%2\": %3 annotation cannot be drawn")
                   .arg(p)
                   .arg(QFileInfo(imp.path).fileName(), kinds.join(", ")));
}

static void keepSource(OutDoc& doc, const std::shared_ptr<QPDF>& pdf)
{
    for (auto& s : doc.sources)
        if (s == pdf)
            return;
    doc.sources.push_back(pdf);
}

// Page p of `imp` (read by the full reader) as a template of the open
// document, not yet registered; none (failed with a message) when the page
// has no media box. Throws Uncopyable and QPDF's errors.
static std::optional<Template> templateFromFull(PdfEngine::Impl& d, ImportFile& imp, QPDFObjectHandle src, int p)
{
    QPDF& out = *d.doc->pdf;
    prepareAppearances(d, imp, src, p);
    QPDFPageObjectHelper ph(src);
    const auto visible = visibleBoxOf(ph);
    if (!visible) {
        d.fail(PdfError::Damaged, QString("Page %1 of \"%2\" has no media box")
                                       .arg(p)
                                       .arg(QFileInfo(imp.path).fileName()));
        return std::nullopt;
    }
    const PdfRect box = *visible;
    const int rot = rotationOf(ph);

    auto res = ph.getAttribute("/Resources", false);
    QPDFObjectHandle outRes = res.isDictionary() ? copyForeign(out, res)
                                                 : QPDFObjectHandle::newDictionary();

    std::vector<QPDFObjectHandle> streams;
    auto contents = src.getKey("/Contents");
    if (contents.isStream()) {
        streams.push_back(contents);
    } else if (contents.isArray()) {
        for (int i = 0; i < contents.getArrayNItems(); ++i)
            if (contents.getArrayItem(i).isStream())
                streams.push_back(contents.getArrayItem(i));
    }
    for (auto& s : streams)
        checkCopyable(s);
    if (!contentReadable(src))
        noteDamagedContent(d, p, imp.path);

    // Printable annotations with an appearance are drawn after the content.
    std::string extra;
    std::vector<std::pair<std::string, QPDFObjectHandle>> appearances;
    int n = 0;
    for (auto& annot : ph.getAnnotations()) {
        const std::string name = "/TvAnnot" + std::to_string(++n);
        std::string ops = annot.getPageContentForAppearance(name, rot, an_print,
                                                            forbiddenPrintFlags(annot));
        if (ops.empty())
            continue;
        appearances.emplace_back(name, annot.getAppearanceStream("/N"));
        extra += ops;
    }

    QPDFObjectHandle form;
    if (streams.size() == 1 && appearances.empty()) {
        // The page's only content stream is the form's content: its data
        // is passed through unchanged when written. A stream of our own
        // reading the source (rather than a copy of the source's) leaves
        // nothing of it behind once written.
        QPDFObjectHandle srcDict = streams[0].getDict();
        form = QPDFObjectHandle::newStream(&out);
        form.replaceStreamData(std::make_shared<RawProvider>(imp.pdf, streams[0]),
                               copyForeign(out, srcDict.getKey("/Filter")),
                               copyForeign(out, srcDict.getKey("/DecodeParms")));
    } else {
        form = QPDFObjectHandle::newStream(&out);
        form.replaceStreamData(std::make_shared<ConcatProvider>(imp.pdf, streams, extra),
                               QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    }
    if (!appearances.empty()) {
        outRes = outRes.shallowCopy();
        auto xo = outRes.getKey("/XObject");
        xo = xo.isDictionary() ? xo.shallowCopy() : QPDFObjectHandle::newDictionary();
        for (auto& [name, ap] : appearances)
            xo.replaceKey(name, copyForeign(out, ap));
        outRes.replaceKey("/XObject", xo);
    }
    auto dict = form.getDict();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    dict.replaceKey("/BBox", d.sharedBox(box.Left, box.Bottom, box.Right, box.Top));
    const Mat upright = uprightMatrix(box, rot);
    if (upright == Mat{})
        dict.removeKey("/Matrix");
    else
        dict.replaceKey("/Matrix", matrixArray(upright));
    dict.replaceKey("/Resources", outRes);
    auto group = src.getKey("/Group");
    if (group.isDictionary())
        dict.replaceKey("/Group", copyForeign(out, group));
    else
        dict.removeKey("/Group");

    Template t;
    t.xobj = form;
    t.storedW = box.width();
    t.storedH = box.height();
    const bool quarter = rot == 90 || rot == 270;
    t.natW = quarter ? t.storedH : t.storedW;
    t.natH = quarter ? t.storedW : t.storedH;
    t.pageRotation = rot;
    t.turn = rot;
    keepSource(*d.doc, imp.pdf);
    return t;
}

int PdfEngine::ImportPage(int p)
{
    if (!d->doc) {
        d->fail(PdfError::NoObject, "ImportPage: no document");
        return PdfError::NoObject;
    }
    try {
        auto* imp = d->current();
        OutDoc& doc = *d->doc;
        if (imp) {
            if (const int known = doc.templateByPage.find(imp->sourceId, p); known >= 0)
                return known;
            if (imp->lean && p >= 1 && p <= imp->lean->pageCount()) {
                try {
                    const int r = importPageDirect(*d, *imp, p);
                    if (r != kNeedsFullReader)
                        return r;
                } catch (SourceError&) {
                    // damaged there: the full reader repairs what it can
                }
            }
        }
        auto src = importPageObject(*d, p, "ImportPage");
        if (!src.isInitialized())
            return d->lastError.code;
        const auto t = templateFromFull(*d, *imp, src, p);
        if (!t)
            return d->lastError.code;
        doc.templates.push_back(*t);
        const int handle = int(doc.templates.size()) - 1;
        doc.templateByPage.set(imp->sourceId, p, handle);
        ++d->revision;
        return handle;
    } catch (Uncopyable& e) {
        return refuseUncopyable(*d, p, e);
    } catch (std::exception& e) {
        d->fail(PdfError::Damaged, QString("ImportPage %1: %2").arg(p).arg(e.what()));
        return PdfError::Damaged;
    }
}

// The form of template t as the document's dictionaries refer to it; a page
// copied straight from its source is written on first use (by the full
// reader when its file turns out damaged there). Null (failed with a
// message) when it cannot be made.
static QPDFObjectHandle useTemplate(PdfEngine::Impl& d, int handle)
{
    Template& t = d.doc->templates[size_t(handle)];
    if (t.pending) {
        std::shared_ptr<PendingPage> pending = std::move(t.pending);
        try {
            t.fileId = writeDirect(d, *pending);
        } catch (SourceError&) {
            // The open import of the file reads it, else a reader of its own.
            ImportFile own;
            own.path = pending->path;
            own.sourceId = pending->sourceId;
            ImportFile* open = nullptr;
            for (auto& [h, imp] : d.imports)
                if (imp.sourceId == pending->sourceId)
                    open = &imp;
            ImportFile& full = open ? *open : own;
            try {
                if (!ensureFull(d, full))
                    return {};
                auto const& pages = full.pdf->getAllPages();
                if (pending->page > int(pages.size())) {
                    d.fail(PdfError::Damaged, QString("\"%1\" has no page %2").arg(full.path).arg(pending->page));
                    return {};
                }
                if (!isPageObject(d, pages[size_t(pending->page - 1)], pending->page, full.path))
                    return {};
                const auto made = templateFromFull(d, full, pages[size_t(pending->page - 1)], pending->page);
                if (!made)
                    return {};
                d.doc->templates[size_t(handle)].xobj = made->xobj;
            } catch (Uncopyable& e) {
                refuseUncopyable(d, pending->page, e);
                return {};
            }
        }
    }
    return templateObject(d.doc->templates[size_t(handle)]);
}

int PdfEngine::RotateTemplate(int t, int angle, bool)
{
    if (!d->doc || t < 0 || t >= int(d->doc->templates.size())) {
        d->fail(PdfError::NoObject, QString("RotateTemplate: no template %1").arg(t));
        return PdfError::NoObject;
    }
    OutDoc& doc = *d->doc;
    const int base = doc.templates[size_t(t)].base >= 0 ? doc.templates[size_t(t)].base : t;
    const Template b = doc.templates[size_t(base)];
    const int turn = normaliseRotation((long long)angle - angle % 90);
    if (turn == b.pageRotation)
        return base;
    if (auto it = doc.turned.find({base, turn}); it != doc.turned.end())
        return it->second;
    try {
        // Turn the upright page clockwise by the difference of rotations.
        const int delta = ((turn - b.pageRotation) % 360 + 360) % 360;
        Mat m;
        switch (delta) {
        case 90: m = {0, -1, 1, 0, 0, b.natW}; break;
        case 180: m = {-1, 0, 0, -1, b.natW, b.natH}; break;
        default: m = {0, 1, -1, 0, b.natH, 0}; break;
        }
        Template r = b;
        const bool quarter = delta == 90 || delta == 270;
        r.natW = quarter ? b.natH : b.natW;
        r.natH = quarter ? b.natW : b.natH;
        r.base = base;
        r.turn = turn;
        QPDF& out = *doc.pdf;
        QByteArray ops = "q\n";
        putCm(ops, m);
        ops += "/T Do\nQ\n";
        auto form = QPDFObjectHandle::newStream(&out, ops.toStdString());
        auto dict = form.getDict();
        dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        dict.replaceKey("/BBox", d->sharedBox(0, 0, r.natW, r.natH));
        auto xo = QPDFObjectHandle::newDictionary();
        const QPDFObjectHandle shown = useTemplate(*d, base);
        if (!shown.isInitialized())
            return PdfError::Damaged;
        xo.replaceKey("/T", shown);
        auto res = QPDFObjectHandle::newDictionary();
        res.replaceKey("/XObject", xo);
        dict.replaceKey("/Resources", res);
        r.xobj = form;
        r.fileId = 0;
        r.pending.reset();
        doc.templates.push_back(r);
        const int handle = int(doc.templates.size()) - 1;
        doc.turned[{base, turn}] = handle;
        return handle;
    } catch (std::exception& e) {
        d->fail(PdfError::NoObject, QString("RotateTemplate: %1").arg(e.what()));
        return PdfError::NoObject;
    }
}

static const Template* templateOf(const PdfEngine::Impl& d, int t)
{
    if (!d.doc || t < 0 || t >= int(d.doc->templates.size()))
        return nullptr;
    return &d.doc->templates[size_t(t)];
}

double PdfEngine::GetTemplWidth(int t) const
{
    auto* tp = templateOf(*d, t);
    return tp ? tp->storedW : 0;
}

double PdfEngine::GetTemplHeight(int t) const
{
    auto* tp = templateOf(*d, t);
    return tp ? tp->storedH : 0;
}

// Operators bringing the graphics state back to a page's initial state, so a
// placed page draws as it does alone whatever the sheet set before. Device
// independent parameters only; the font has no initial value to return to.
// An ExtGState set by the caller (opacity, overprint) is kept on purpose: it
// applies to everything painted next, placed pages included.
static QByteArray initialStateOps()
{
    return "0 g 0 G 1 w 0 J 0 j 10 M [] 0 d 0 Tc 0 Tw 100 Tz 0 TL 0 Ts 0 Tr "
           "/RelativeColorimetric ri 1 i\n";
}

bool PdfEngine::PlaceTemplateEx(int t, double x, double y, double w, double h)
{
    auto* tp = templateOf(*d, t);
    if (!tp || !allFinite({x, y, w, h})) {
        d->fail(PdfError::NoObject, QString("PlaceTemplateEx: no template %1").arg(t));
        return false;
    }
    if (!d->ensureDrawable())
        return false;
    if (tp->natW <= 0 || tp->natH <= 0)
        return false;
    if (w == 0 && h == 0) {
        w = tp->natW;
        h = tp->natH;
    } else if (w == 0) {
        w = std::abs(h) * tp->natW / tp->natH;
    } else if (h == 0) {
        h = std::abs(w) * tp->natH / tp->natW;
    }
    auto* p = d->page();
    const Mat place{w / tp->natW, 0, 0, h / tp->natH, x, y};
    const auto inv = p->em.ctm.inverted();
    const Mat full = place.then(p->gs.ctm);
    if (!inv || !full.invertible())
        return false;
    const QPDFObjectHandle form = useTemplate(*d, t);
    if (!form.isInitialized())
        return false;
    const std::string name = d->addResource("/XObject", form);
    QByteArray ops = "q\n";
    putCm(ops, full.then(*inv));
    ops += initialStateOps();
    ops += '/';
    ops += name.c_str();
    ops += " Do\nQ\n";
    d->addOps(ops);
    return true;
}

static int copyPageInto(PdfEngine::Impl& d, int p, int position, double sx, double sy, int id = 0)
{
    auto src = importPageObject(d, p, "ImportPDFPage");
    if (!src.isInitialized())
        return d.lastError.code;
    auto* imp = d.current();
    // Everything the page points to, except its place in the page tree.
    for (auto const& key : src.getKeys())
        if (key != "/Parent")
            checkCopyable(src.getKey(key));
    prepareAppearances(d, *imp, src, p);
    QPDF& out = *d.doc->pdf;
    const int count = d.pageTotal();
    if (position < 1 || position > count)
        position = count + 1;
    // Every import is a page of its own: QPDF hands out the same copy of a
    // source page each time, so the copy is kept as copied and the page
    // gets a dictionary of its own (scaling or editing one import must not
    // change another).
    imp->pdf->pushInheritedAttributesToPage();
    QPDFObjectHandle copied = out.copyForeignObject(src);
    QPDFObjectHandle page = d.insertPage(position, out.makeIndirectObject(copied.shallowCopy()));
    ++d.revision;
    keepSource(*d.doc, imp->pdf);
    // In a spooled document, pages copied straight from the file may link here.
    if (Spool* spool = d.doc->spool.get(); spool && imp->lean) {
        CopiedObjects& ids = d.doc->copiedIds[imp->sourceId];
        if (id)
            spool->bind(page, id);
        else if (!ids.pageId(p - 1))
            ids.setPageId(p - 1, spool->refer(page));
    }
    try {
        if (src.getKey("/Annots").isArray()) {
            QPDFAcroFormDocumentHelper outAf(out);
            QPDFAcroFormDocumentHelper srcAf(*imp->pdf);
            outAf.fixCopiedAnnotations(page, src, srcAf);
            dropDeadLinks(page);
            selfContainedAppearances(out, page);
        }
        if (std::isfinite(sx) && std::isfinite(sy) && sx > 0 && sy > 0 && (sx != 1 || sy != 1)) {
            QPDFPageObjectHelper ph(page);
            QByteArray pre = "q\n";
            putCm(pre, Mat::scale(sx, sy));
            ph.addPageContents(QPDFObjectHandle::newStream(&out, pre.toStdString()), true);
            ph.addPageContents(QPDFObjectHandle::newStream(&out, "\nQ\n"), false);
            for (const char* key : {"/MediaBox", "/CropBox", "/BleedBox", "/TrimBox", "/ArtBox"}) {
                if (auto r = rectOf(page.getKey(key)))
                    page.replaceKey(key, rectArray(r->Left * sx, r->Bottom * sy, r->Right * sx, r->Top * sy));
            }
        }
    } catch (...) {
        // A failed copy adds no page.
        d.erasePage(position);
        throw;
    }
    if (!contentReadable(src))
        noteDamagedContent(d, p, imp->path);
    return position;
}

int PdfEngine::ImportPDFPage(int p, double sx, double sy)
{
    if (!d->doc) {
        d->fail(PdfError::NoObject, "ImportPDFPage: no document");
        return PdfError::NoObject;
    }
    try {
        // Pages of plain files go straight into a spooled document.
        if (auto* imp = d->current(); imp && imp->lean && p >= 1 && p <= imp->lean->pageCount()) {
            try {
                const int checked = checkPageDirect(*d, *imp, p);
                if (checked != kNeedsFullReader) {
                    if (checked < 0)
                        return checked; // the open page stays open
                    d->endPage();
                    return copyPageDirect(*d, *imp, p, 0, sx, sy);
                }
            } catch (SourceError&) {
                // damaged there: the full reader repairs what it can
            }
        }
        // A page that cannot be copied leaves the open page open.
        if (!importPageObject(*d, p, "ImportPDFPage").isInitialized())
            return d->lastError.code;
        d->endPage();
        return copyPageInto(*d, p, 0, sx, sy);
    } catch (Uncopyable& e) {
        return refuseUncopyable(*d, p, e);
    } catch (std::exception& e) {
        d->fail(PdfError::Damaged, QString("ImportPDFPage %1: %2").arg(p).arg(e.what()));
        return PdfError::Damaged;
    }
}

// ImportPDFFile of a file read object by object into a spooled document:
// pages copied straight into the file, those that need the full reader
// through it.
static int importFileDirect(PdfEngine::Impl& d, ImportFile& imp, int dest, double sx, double sy)
{
    d.endPage();
    OutDoc& doc = *d.doc;
    Spool& spool = *doc.spool;
    const int pages = imp.lean->pageCount();
    const int first = std::clamp(dest, 1, d.pageTotal() + 1);
    int copied = 0;
    // Numbers for the pages not copied before, so that links to pages
    // further on lead to them.
    std::vector<int> reserved(size_t(pages), 0);
    {
        CopiedObjects& ids = doc.copiedIds[imp.sourceId];
        for (int i = 0; i < pages; ++i)
            if (!ids.pageId(i)) {
                reserved[size_t(i)] = spool.reservePage();
                ids.setPageId(i, reserved[size_t(i)]);
            }
    }
    // A failed copy adds nothing: the pages copied before it go again.
    auto undo = [&] {
        for (; copied > 0; --copied)
            d.erasePage(first);
        CopiedObjects& ids = doc.copiedIds[imp.sourceId];
        for (int i = 0; i < pages; ++i)
            if (reserved[size_t(i)] && ids.pageId(i) == reserved[size_t(i)])
                ids.setPageId(i, 0);
    };
    try {
        for (int p = 1; p <= pages; ++p) {
            const int id = reserved[size_t(p - 1)];
            int r = kNeedsFullReader;
            try {
                r = checkPageDirect(d, imp, p);
                if (r == 0)
                    r = copyPageDirect(d, imp, p, first + copied, sx, sy, id);
            } catch (SourceError&) {
                r = kNeedsFullReader; // damaged there: the full reader repairs what it can
            }
            if (r == kNeedsFullReader)
                r = copyPageInto(d, p, first + copied, sx, sy, id);
            if (r < 0) {
                undo();
                return r;
            }
            ++copied;
        }
    } catch (Uncopyable& e) {
        undo();
        return refuseUncopyable(d, copied + 1, e);
    } catch (std::exception& e) {
        undo();
        d.fail(PdfError::Damaged, QString("ImportPDFFile: %1").arg(e.what()));
        return PdfError::Damaged;
    }
    // Bookmarks and document information that cannot be read are left
    // behind; the pages are copied.
    try {
        copyOutlinesDirect(d, imp);
    } catch (std::exception&) {
    }
    try {
        QPDF& out = *doc.pdf;
        if (!out.getTrailer().getKey("/Info").isDictionary())
            if (const auto info = infoDirect(*imp.lean))
                out.getTrailer().replaceKey("/Info", QPDFObjectHandle::parse(*info));
    } catch (std::exception&) {
    }
    return copied;
}

int PdfEngine::ImportPDFFile(int dest, double sx, double sy)
{
    if (!d->doc) {
        d->fail(PdfError::NoObject, "ImportPDFFile: no document");
        return PdfError::NoObject;
    }
    auto* imp = d->current();
    if (!imp) {
        d->fail(PdfError::NoObject, "ImportPDFFile: no import file");
        return PdfError::NoObject;
    }
    if (imp->lean && d->ensureSpool())
        return importFileDirect(*d, *imp, dest, sx, sy);
    if (!ensureFull(*d, *imp))
        return d->lastError.code;
    d->endPage();
    try {
        QPDF& out = *d->doc->pdf;
        const int count = d->pageTotal();
        const int pages = int(imp->pdf->getAllPages().size());
        const int first = std::clamp(dest, 1, count + 1);
        int pos = first;
        int copied = 0;
        // A failed copy adds nothing: the pages copied before it go again.
        auto undo = [&] {
            for (; copied > 0; --copied)
                d->erasePage(first);
        };
        for (int p = 1; p <= pages; ++p) {
            int r = 0;
            try {
                r = copyPageInto(*d, p, pos, sx, sy);
            } catch (Uncopyable& e) {
                undo();
                return refuseUncopyable(*d, p, e);
            } catch (...) {
                undo();
                throw;
            }
            if (r < 0) {
                undo();
                return r;
            }
            ++pos;
            ++copied;
        }
        // Bookmarks and document information that point where they should
        // not are left behind; the pages are copied.
        try {
            copyOutlines(*imp->pdf, out, d->doc->spool ? &d->doc->outlineTops : nullptr);
        } catch (Uncopyable&) {
        }
        try {
            // Document information when the output has none yet.
            auto info = imp->pdf->getTrailer().getKey("/Info");
            if (info.isDictionary() && !out.getTrailer().getKey("/Info").isDictionary())
                out.getTrailer().replaceKey("/Info", copyForeign(out, info));
        } catch (Uncopyable&) {
        }
        return copied;
    } catch (std::exception& e) {
        d->fail(PdfError::Damaged, QString("ImportPDFFile: %1").arg(e.what()));
        return PdfError::Damaged;
    }
}

// ---------------------------------------------------------------- file names and zlib

static int lastDotInName(const QString& file)
{
    const int slash = std::max(file.lastIndexOf('/'), file.lastIndexOf('\\'));
    const int dot = file.lastIndexOf('.');
    return dot > slash ? dot : -1;
}

QString PdfEngine::NameExtension(const QString& file)
{
    const int dot = lastDotInName(file);
    return dot < 0 ? QString() : file.mid(dot + 1);
}

QString PdfEngine::NameWithoutExtension(const QString& file)
{
    const int dot = lastDotInName(file);
    return dot < 0 ? file : file.left(dot);
}

QByteArray CompressZLib(const QByteArray& bytes, int level)
{
    level = std::clamp(level, 0, 9);
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.constData()), uLong(bytes.size()), level)
        != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

QByteArray DecompressZLib(const QByteArray& bytes, qsizetype expected)
{
    QByteArray out;
    out.reserve(expected > 0 ? expected : std::max<qsizetype>(bytes.size() * 4, 1024));
    inflateData(bytes.constData(), size_t(bytes.size()),
                [&out](const char* p, size_t n) { out.append(p, qsizetype(n)); });
    return out;
}
