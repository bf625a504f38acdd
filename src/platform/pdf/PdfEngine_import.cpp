// Pages of plain source files placed as templates in a spooled output: the
// page's objects go from the source file into the output file as they are
// read, held by neither side, each source object copied once per document.
#include "PdfEngine_import_p.h"

#include "PdfAnnotations_p.h"
#include "PdfSpool_p.h"

#include <QFileInfo>

#include <algorithm>
#include <deque>
#include <functional>
#include <iterator>
#include <set>
#include <optional>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace pdfcore {

std::optional<PdfRect> rectOfValue(SourceFile& src, const SValue& value)
{
    const SValue v = src.resolve(value);
    if (v.kind != SValue::Array || v.items.size() != 4)
        return std::nullopt;
    double r[4];
    for (int i = 0; i < 4; ++i) {
        const SValue item = src.resolve(v.items[size_t(i)]);
        if (!item.isNumber() || !std::isfinite(item.number()))
            return std::nullopt;
        r[i] = item.number();
    }
    return PdfRect{std::min(r[0], r[2]), std::min(r[1], r[3]), std::max(r[0], r[2]), std::max(r[1], r[3])};
}

void noteDamagedContent(PdfEngine::Impl& d, int p, const QString& path)
{
    d.note(QString("Page %1 of \"%2\": its content is damaged and is copied as it is")
               .arg(p)
               .arg(QFileInfo(path).fileName()));
}

int normaliseRotation(long long r)
{
    if (r % 90 != 0)
        return 0;
    return int(((r % 360) + 360) % 360);
}

int rotationOfValue(const SValue& r)
{
    if (r.kind == SValue::Int)
        return normaliseRotation(r.integer);
    if (r.kind == SValue::Real && std::isfinite(r.real) && r.real == std::floor(r.real) && std::abs(r.real) < 1e9)
        return normaliseRotation((long long)r.real);
    return 0;
}

namespace {

bool isPageTreeNode(const SValue& v)
{
    if (v.kind != SValue::Dict)
        return false;
    const SValue* type = v.get("/Type");
    return v.get("/Kids") || (type && (type->isName("/Page") || type->isName("/Pages")));
}

std::string nameText(const std::string& key)
{
    SValue n;
    n.kind = SValue::Name;
    n.text = key;
    std::string out;
    writeValue(n, out, {});
    return out;
}

bool unfiltered(const SValue& dict)
{
    const SValue* f = dict.get("/Filter");
    return !f || (f->kind == SValue::Array && f->items.empty());
}

// Whether a content stream (its dictionary and data as stored) can be read:
// filters that content may use, and Flate data (when undone first) that
// inflates.
bool contentReadable(const SValue& dict, const std::string& data)
{
    static const char* const known[] = {"/FlateDecode", "/Fl", "/LZWDecode", "/LZW", "/ASCII85Decode", "/A85",
                                        "/ASCIIHexDecode", "/AHx", "/RunLengthDecode", "/RL"};
    const SValue* f = dict.get("/Filter");
    if (!f)
        return true;
    std::vector<const SValue*> filters;
    if (f->kind == SValue::Array) {
        for (const SValue& item : f->items)
            filters.push_back(&item);
    } else {
        filters.push_back(f);
    }
    for (const SValue* one : filters)
        if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return one->isName(k); }))
            return false;
    if (!filters.empty() && (filters[0]->isName("/FlateDecode") || filters[0]->isName("/Fl")))
        return inflateData(data.data(), data.size(), {});
    return true;
}

// The references of a page's /Contents (value as written) that should name
// content streams; false when the value holds anything else.
bool contentRefs(SourceFile& src, const SValue* contents, std::vector<std::pair<int, int>>& refs)
{
    if (!contents)
        return true;
    if (contents->kind == SValue::Ref) {
        const SObject o = src.object(int(contents->integer), contents->gen);
        if (o.stream) {
            refs.emplace_back(int(contents->integer), contents->gen);
            return true;
        }
        if (o.value.kind != SValue::Array)
            return false;
        return contentRefs(src, &o.value, refs);
    }
    if (contents->kind != SValue::Array)
        return false;
    bool sound = true;
    for (const SValue& item : contents->items) {
        if (item.kind == SValue::Ref && src.object(int(item.integer), item.gen).stream)
            refs.emplace_back(int(item.integer), item.gen);
        else
            sound = false;
    }
    return sound;
}

// Copies source objects into the spool, numbering each on first mention.
class Copier
{
public:
    Copier(SourceFile& src, Spool& spool, CopiedObjects& ids) : src_(src), spool_(spool), ids_(ids)
    {
        ref_ = [this](int obj, int gen) { return ref(obj, gen); };
    }

    // The value as text in the output's numbering; what it refers to is
    // written by run().
    std::string text(const SValue& v)
    {
        std::string out;
        writeValue(v, out, ref_);
        return out;
    }

    // The entries of a stream dictionary without /Length (and without the
    // filter when `dropFilter`).
    std::string entries(const SValue& dict, bool dropFilter)
    {
        std::string out;
        for (size_t i = 0; i < dict.keys.size(); ++i) {
            const std::string& k = dict.keys[i];
            if (k == "/Length" || (dropFilter && (k == "/Filter" || k == "/DecodeParms")) || dict.items[i].kind == SValue::Null)
                continue;
            out += nameText(k);
            out += ' ';
            writeValue(dict.items[i], out, ref_);
            out += ' ';
        }
        return out;
    }

    void run()
    {
        // In the order they were numbered: numbers and places in the file
        // rise together (the cross-reference stream packs small).
        while (!todo_.empty()) {
            Pending next = std::move(todo_.front());
            todo_.pop_front();
            const auto [obj, gen, id] = next.key;
            SObject& o = next.object;
            if (!o.stream) {
                spool_.putObject(id, text(o.value));
            } else {
                std::string data;
                src_.readStream(o, [&data](const char* p, size_t n) { data.append(p, n); });
                if (watched_.count({obj, gen}) && !contentReadable(o.value, data))
                    ids_.damaged.insert({obj, gen});
                // An appearance drawn as a form XObject says it is one.
                std::string head;
                if (forms_.count({obj, gen})) {
                    if (!o.value.get("/Type"))
                        head += "/Type /XObject ";
                    if (!o.value.get("/Subtype"))
                        head += "/Subtype /Form ";
                }
                writeStream(id, o.value, std::move(data), head);
            }
        }
    }

    // Streams written as form XObjects (annotation appearances).
    void markForm(int obj, int gen) { forms_.insert({obj, gen}); }

    // Object (obj, gen) is written as number `id` by the caller.
    void claim(int obj, int gen, int id)
    {
        ids_(obj, gen) = id;
        added_.emplace_back(obj, gen);
    }
    bool copied(int obj, int gen) { return ids_(obj, gen) != 0; }

    // Page `index` of the source is copied as number `id`: references to
    // the page lead there from now on.
    void claimPage(int index, int id)
    {
        if (ids_.pageId(index))
            return;
        ids_.setPageId(index, id);
        pages_.push_back(index);
    }

    // Content streams to check as they are copied (CopiedObjects::damaged).
    void watch(const std::vector<std::pair<int, int>>& streams) { watched_.insert(streams.begin(), streams.end()); }

    // Writes stream `id`; data without a filter is deflated.
    void writeStream(int id, const SValue& dict, std::string data, const std::string& head = {})
    {
        const bool plain = unfiltered(dict);
        std::string e = head + entries(dict, plain);
        if (plain) {
            const QByteArray packed = deflateContent(QByteArray::fromRawData(data.data(), qsizetype(data.size())));
            if (!packed.isEmpty() || data.empty()) {
                data = packed.toStdString();
                e += "/Filter /FlateDecode";
            }
        }
        spool_.putStreamHead(id, e, (long long)data.size());
        spool_.putData(data.data(), data.size());
        spool_.putStreamEnd();
    }

    // Forgets the numbers given since the copier was made (the objects
    // already written stay in the file, unused).
    void rollback()
    {
        for (auto [obj, gen] : added_)
            ids_(obj, gen) = 0;
        for (int index : pages_)
            ids_.setPageId(index, 0);
        added_.clear();
        pages_.clear();
        todo_.clear();
    }

private:
    // Objects are keyed by number and generation. A reference to nothing
    // (a free or missing object, a generation the file does not hold) is
    // null, and so is one to a page-tree node reached from a page's
    // resources: it is left out.
    std::string ref(int obj, int gen)
    {
        if (obj <= 0 || obj >= src_.objectCount() || gen < 0)
            return "null";
        // A page: its copy in this document, else nothing.
        if (const int index = src_.pageIndex(obj, gen); index >= 0) {
            const int page = ids_.pageId(index);
            return page ? std::to_string(page) + " 0 R" : std::string("null");
        }
        int& id = ids_(obj, gen);
        if (!id) {
            SObject o = src_.object(obj, gen);
            if (o.value.kind == SValue::Null || isPageTreeNode(o.value))
                return "null";
            id = spool_.reserve(o.stream);
            added_.emplace_back(obj, gen);
            todo_.push_back({{obj, gen, id}, std::move(o)});
        }
        return std::to_string(id) + " 0 R";
    }

    SourceFile& src_;
    Spool& spool_;
    CopiedObjects& ids_;
    std::function<std::string(int, int)> ref_;
    std::vector<std::pair<int, int>> added_;
    struct Pending
    {
        std::tuple<int, int, int> key; // number, generation, number in the file
        SObject object;
    };
    std::deque<Pending> todo_; // objects numbered, parsed, not written yet
    std::set<std::pair<int, int>> watched_;
    std::set<std::pair<int, int>> forms_;
    std::vector<int> pages_; // page numbers claimed since the copier was made
};

} // namespace

namespace {

// An annotation as /Annots lists it, and its dictionary.
struct Annotation
{
    SValue item;
    SValue dict;
};

std::vector<Annotation> annotationsOf(SourceFile& src, const SObject& page)
{
    std::vector<Annotation> out;
    const SValue* annots = page.value.get("/Annots");
    if (!annots)
        return out;
    const SValue a = src.resolve(*annots);
    if (a.kind != SValue::Array)
        return out;
    for (const SValue& item : a.items)
        out.push_back({item, src.resolve(item)});
    return out;
}

int annotationFlags(const SValue& a)
{
    const SValue* f = a.get("/F");
    return f && f->kind == SValue::Int ? int(f->integer) : 0;
}

std::string kindOf(const SValue& a)
{
    const SValue* k = a.get("/Subtype");
    return k && k->kind == SValue::Name ? k->text : std::string();
}

// Printed and drawn by a viewer (see printsOnPaper()).
bool drawnOnPaper(const SValue& a)
{
    constexpr int kInvisible = 1, kHidden = 2, kPrint = 4;
    const std::string kind = kindOf(a);
    const int flags = annotationFlags(a);
    const int forbidden = kHidden | (isStandardKind(kind) ? 0 : kInvisible);
    return (flags & kPrint) && !(flags & forbidden) && !isNeverDrawnKind(kind);
}

// The normal appearance stream shown (by /AS from a dictionary of states);
// {0, 0} when none.
std::pair<int, int> normalAppearance(SourceFile& src, const SValue& a)
{
    const SValue ap = a.get("/AP") ? src.resolve(*a.get("/AP")) : SValue();
    const SValue* n = ap.get("/N");
    if (!n)
        return {0, 0};
    const SValue* chosen = n;
    SValue states;
    if (n->kind == SValue::Ref) {
        const SObject o = src.object(int(n->integer), n->gen);
        if (o.stream)
            return {int(n->integer), n->gen};
        states = o.value;
    } else {
        states = *n;
    }
    const SValue* as = a.get("/AS");
    if (states.kind != SValue::Dict || !as || as->kind != SValue::Name)
        return {0, 0};
    chosen = states.get(as->text);
    if (!chosen || chosen->kind != SValue::Ref || !src.object(int(chosen->integer), chosen->gen).stream)
        return {0, 0};
    return {int(chosen->integer), chosen->gen};
}

bool needsAppearances(SourceFile& src)
{
    const SValue* root = src.trailer().get("/Root");
    const SValue catalog = root ? src.resolve(*root) : SValue();
    const SValue form = catalog.get("/AcroForm") ? src.resolve(*catalog.get("/AcroForm")) : SValue();
    const SValue na = form.get("/NeedAppearances") ? src.resolve(*form.get("/NeedAppearances")) : SValue();
    return na.kind == SValue::Bool && na.boolean;
}

// Whether the annotations can be copied straight from the file: nothing
// for the full reader to make (appearances of fields and markup that lack
// them) or to tie into the document (a page copy's form fields).
bool leanAnnotations(SourceFile& src, const std::vector<Annotation>& annots, bool pageCopy, int rotation)
{
    constexpr int kNoRotate = 16;
    std::optional<bool> stale; // NeedAppearances, read on first need
    for (const Annotation& a : annots) {
        if (a.dict.kind != SValue::Dict)
            continue;
        const std::string kind = kindOf(a.dict);
        if (kind == "/Widget" && pageCopy)
            return false;
        if (!drawnOnPaper(a.dict))
            continue;
        if (rotation != 0 && (annotationFlags(a.dict) & kNoRotate))
            return false;
        if (kind == "/Widget") {
            if (!stale)
                stale = needsAppearances(src);
            const SValue ap = a.dict.get("/AP") ? src.resolve(*a.dict.get("/AP")) : SValue();
            if (*stale || !ap.get("/N"))
                return false;
        } else if (normalAppearance(src, a.dict).first == 0) {
            return false;
        }
    }
    return true;
}

// A link to a page of the file that this document holds no copy of.
bool deadLink(SourceFile& src, const SValue& a, const CopiedObjects& copied)
{
    if (kindOf(a) != "/Link")
        return false;
    const SValue* dest = a.get("/Dest");
    SValue action = a.get("/A") ? src.resolve(*a.get("/A")) : SValue();
    if (action.kind == SValue::Dict && action.get("/S") && action.get("/S")->isName("/GoTo"))
        dest = action.get("/D");
    const SValue d = dest ? src.resolve(*dest) : SValue();
    if (d.kind != SValue::Array || d.items.empty() || d.items[0].kind != SValue::Ref)
        return false;
    const SValue& target = d.items[0];
    if (const int index = src.pageIndex(int(target.integer), target.gen); index >= 0)
        return copied.pageId(index) == 0;
    return isPageTreeNode(src.resolve(target));
}

// The matrix QPDF's getPageContentForAppearance() draws an appearance with:
// its box (through its /Matrix) fitted to /Rect. None when it draws nothing.
std::optional<Mat> appearancePlacement(SourceFile& src, const SValue& annot, const SValue& apDict)
{
    const auto rect = rectOfValue(src, annot.get("/Rect") ? *annot.get("/Rect") : SValue());
    const auto bbox = rectOfValue(src, apDict.get("/BBox") ? *apDict.get("/BBox") : SValue());
    if (!rect || !bbox)
        return std::nullopt;
    Mat m;
    const SValue mv = apDict.get("/Matrix") ? src.resolve(*apDict.get("/Matrix")) : SValue();
    if (mv.kind == SValue::Array && mv.items.size() == 6) {
        double v[6];
        bool numbers = true;
        for (int i = 0; i < 6; ++i) {
            const SValue x = src.resolve(mv.items[size_t(i)]);
            numbers = numbers && x.isNumber();
            v[i] = x.number();
        }
        if (numbers)
            m = {v[0], v[1], v[2], v[3], v[4], v[5]};
    }
    double lx = 0, ly = 0, hx = 0, hy = 0;
    bool first = true;
    for (auto [x, y] : {std::pair{bbox->Left, bbox->Bottom}, std::pair{bbox->Right, bbox->Bottom},
                        std::pair{bbox->Left, bbox->Top}, std::pair{bbox->Right, bbox->Top}}) {
        double tx = 0, ty = 0;
        m.map(x, y, tx, ty);
        lx = first ? tx : std::min(lx, tx);
        ly = first ? ty : std::min(ly, ty);
        hx = first ? tx : std::max(hx, tx);
        hy = first ? ty : std::max(hy, ty);
        first = false;
    }
    if (hx == lx || hy == ly)
        return std::nullopt;
    const double sx = rect->width() / (hx - lx), sy = rect->height() / (hy - ly);
    return Mat{sx, 0, 0, sy, rect->Left - lx * sx, rect->Bottom - ly * sy};
}

int refuseTreeReference(PdfEngine::Impl& d, const ImportFile& imp, int p)
{
    d.fail(PdfError::Damaged, QString("Page %1 of \"%2\" cannot be copied: it refers to the page tree where it should not")
                                  .arg(p)
                                  .arg(QFileInfo(imp.path).fileName()));
    return PdfError::Damaged;
}

// A page's own value as written, else the inherited one.
SValue attributeOf(SourceFile& src, const SObject& page, int i, const char* key)
{
    const SValue* own = page.value.get(key);
    return own ? *own : src.inherited(i, key);
}

} // namespace

int importPageDirect(PdfEngine::Impl& d, ImportFile& imp, int p)
{
    if (!imp.lean || !d.ensureSpool())
        return kNeedsFullReader;
    SourceFile& src = *imp.lean;
    const int i = p - 1;
    const SObject page = src.page(i);
    const int rotation = rotationOfValue(src.resolve(attributeOf(src, page, i, "/Rotate")));
    if (!leanAnnotations(src, annotationsOf(src, page), false, rotation)) // drawn through the full reader
        return kNeedsFullReader;
    const auto visible = visibleBox(rectOfValue(src, attributeOf(src, page, i, "/CropBox")),
                                    rectOfValue(src, attributeOf(src, page, i, "/MediaBox")));
    if (!visible) {
        d.fail(PdfError::Damaged,
               QString("Page %1 of \"%2\" has no media box").arg(p).arg(QFileInfo(imp.path).fileName()));
        return PdfError::Damaged;
    }
    for (const char* key : {"/Resources", "/Group"}) {
        if (isPageTreeNode(src.resolve(attributeOf(src, page, i, key))))
            return refuseTreeReference(d, imp, p);
    }
    auto pending = std::make_shared<PendingPage>();
    pending->source = imp.lean;
    pending->path = imp.path;
    pending->sourceId = imp.sourceId;
    pending->page = p;
    pending->box = *visible;
    pending->rotation = rotation;

    Template t;
    t.pending = pending;
    t.storedW = visible->width();
    t.storedH = visible->height();
    const bool quarter = pending->rotation == 90 || pending->rotation == 270;
    t.natW = quarter ? t.storedH : t.storedW;
    t.natH = quarter ? t.storedW : t.storedH;
    t.pageRotation = pending->rotation;
    t.turn = pending->rotation;
    OutDoc& doc = *d.doc;
    doc.templates.push_back(t);
    const int handle = int(doc.templates.size()) - 1;
    doc.templateByPage.set(imp.sourceId, p, handle);
    ++d.revision;
    return handle;
}

int writeDirect(PdfEngine::Impl& d, const PendingPage& pending)
{
    Spool* spool = d.ensureSpool();
    if (!spool)
        throw SourceError("no spool");
    SourceFile& src = *pending.source;
    const int i = pending.page - 1;
    const SObject page = src.page(i);
    std::vector<std::pair<int, int>> refs;
    bool damaged = !contentRefs(src, page.value.get("/Contents"), refs);
    std::vector<SObject> streams;
    for (auto [obj, gen] : refs)
        streams.push_back(src.object(obj, gen));
    // A shared resource dictionary stays shared.
    const SValue res = attributeOf(src, page, i, "/Resources");
    const SValue* group = page.value.get("/Group");
    const PdfRect& box = pending.box;

    Copier copy(src, *spool, d.doc->copiedIds[pending.sourceId]);
    const std::string boxRef =
        std::to_string(spool->refer(d.sharedBox(box.Left, box.Bottom, box.Right, box.Top))) + " 0 R";
    auto upright = [&] {
        const Mat up = uprightMatrix(box, pending.rotation);
        std::string m;
        if (!(up == Mat{})) {
            m += " /Matrix [";
            for (double v : {up.a, up.b, up.c, up.d, up.e, up.f}) {
                m += ' ';
                m += num(v, 6).toStdString();
            }
            m += " ]";
        }
        return m;
    };
    try {
        // Printable appearances, drawn over the page as the full reader draws them.
        std::string drawn, shown;
        int n = 0;
        for (const Annotation& a : annotationsOf(src, page)) {
            if (a.dict.kind != SValue::Dict || !drawnOnPaper(a.dict))
                continue;
            const auto [obj, gen] = normalAppearance(src, a.dict);
            if (obj == 0)
                continue;
            const auto placed = appearancePlacement(src, a.dict, src.object(obj, gen).value);
            if (!placed)
                continue;
            const std::string name = "/TvAnnot" + std::to_string(++n);
            SValue ref;
            ref.kind = SValue::Ref;
            ref.integer = obj;
            ref.gen = gen;
            copy.markForm(obj, gen);
            shown += name + ' ' + copy.text(ref) + ' ';
            QByteArray ops = "q\n";
            putCm(ops, *placed);
            drawn += ops.toStdString() + name + " Do\nQ\n";
        }
        // With appearances the page is a form inside the one they are drawn in.
        std::string e = "/Type /XObject /Subtype /Form /BBox " + boxRef;
        if (drawn.empty())
            e += upright();
        e += " /Resources ";
        e += src.resolve(res).kind == SValue::Dict ? copy.text(res) : std::string("<< >>");
        if (group && src.resolve(*group).kind == SValue::Dict)
            e += " /Group " + copy.text(*group);
        e += ' ';

        const int form = spool->reserve(true);
        if (streams.size() == 1) {
            // The page's only content stream, its data and filters as stored.
            const SValue& sd = streams[0].value;
            SValue filters;
            filters.kind = SValue::Dict;
            for (const char* k : {"/Filter", "/DecodeParms"})
                if (const SValue* v = sd.get(k)) {
                    filters.keys.push_back(k);
                    filters.items.push_back(*v);
                }
            std::string data;
            src.readStream(streams[0], [&data](const char* p, size_t n) { data.append(p, n); });
            damaged = damaged || !contentReadable(sd, data);
            copy.writeStream(form, filters, std::move(data), e);
        } else {
            std::string data;
            for (auto const& s : streams) {
                data += src.decodedStream(s);
                data += '\n';
            }
            copy.writeStream(form, SValue{}, std::move(data), e);
        }
        int shownForm = form;
        if (!drawn.empty()) {
            shownForm = spool->reserve(true);
            const std::string outer = "/Type /XObject /Subtype /Form /BBox " + boxRef + upright()
                                      + " /Resources << /XObject << /TvPage " + std::to_string(form) + " 0 R " + shown
                                      + ">> >> ";
            copy.writeStream(shownForm, SValue{}, "/TvPage Do\n" + drawn, outer);
        }
        copy.run();
        if (damaged)
            noteDamagedContent(d, pending.page, pending.path);
        return shownForm;
    } catch (...) {
        copy.rollback();
        throw;
    }
}

namespace {

const char* const kInheritedKeys[] = {"/Resources", "/MediaBox", "/CropBox", "/Rotate"};

} // namespace

int checkPageDirect(PdfEngine::Impl& d, ImportFile& imp, int p)
{
    if (!imp.lean || !d.ensureSpool())
        return kNeedsFullReader;
    SourceFile& src = *imp.lean;
    const int i = p - 1;
    const SObject page = src.page(i);
    if (!leanAnnotations(src, annotationsOf(src, page), true, 0)) // copied with their fields by the full reader
        return kNeedsFullReader;
    // Everything the page points to, except its place in the page tree.
    bool tree = false;
    for (size_t k = 0; k < page.value.keys.size() && !tree; ++k)
        tree = page.value.keys[k] != "/Parent" && isPageTreeNode(src.resolve(page.value.items[k]));
    for (const char* key : kInheritedKeys)
        tree = tree || isPageTreeNode(src.resolve(src.inherited(i, key)));
    if (tree)
        return refuseTreeReference(d, imp, p);
    return 0;
}

int copyPageDirect(PdfEngine::Impl& d, ImportFile& imp, int p, int position, double sx, double sy, int id)
{
    Spool& spool = *d.ensureSpool();
    SourceFile& src = *imp.lean;
    const int i = p - 1;
    const SValue dict = src.page(i).value;
    OutDoc& doc = *d.doc;
    const int parent = spool.refer(doc.pdf->getRoot().getKey("/Pages"));
    const bool scaled = std::isfinite(sx) && std::isfinite(sy) && sx > 0 && sy > 0 && (sx != 1 || sy != 1);
    CopiedObjects& copied = doc.copiedIds[imp.sourceId];
    Copier copy(src, spool, copied);
    std::vector<std::pair<int, int>> refs;
    bool damaged = !contentRefs(src, dict.get("/Contents"), refs);
    copy.watch(refs);
    if (!id)
        id = spool.reservePage();
    copy.claimPage(i, id);
    try {
        std::string text = "<<";
        auto entry = [&](const std::string& key, const std::string& value) {
            if (value == "null") // refers to nothing: as absent
                return;
            text += ' ';
            text += nameText(key);
            text += ' ';
            text += value;
        };
        // A box of a scaled page, scaled; empty when not.
        auto scaledBox = [&](const std::string& key, const SValue& value) {
            std::string out;
            if (!scaled
                || (key != "/MediaBox" && key != "/CropBox" && key != "/BleedBox" && key != "/TrimBox" && key != "/ArtBox"))
                return out;
            if (const auto r = rectOfValue(src, value)) {
                out += '[';
                for (double v : {r->Left * sx, r->Bottom * sy, r->Right * sx, r->Top * sy}) {
                    out += ' ';
                    out += num(v).toStdString();
                }
                out += " ]";
            }
            return out;
        };
        std::string contents;
        for (size_t k = 0; k < dict.keys.size(); ++k) {
            const std::string& key = dict.keys[k];
            const SValue& value = dict.items[k];
            if (key == "/Parent" || value.kind == SValue::Null)
                continue;
            if (key == "/Annots") {
                // Links to pages this document does not hold are left out.
                std::string list = "[";
                for (const Annotation& a : annotationsOf(src, src.page(i)))
                    if (a.dict.kind == SValue::Dict && !deadLink(src, a.dict, copied))
                        list += ' ' + copy.text(a.item);
                entry(key, list + " ]");
                continue;
            }
            if (scaled && key == "/Contents") {
                const SValue c = src.resolve(value);
                contents = copy.text(c.kind == SValue::Array ? c : value);
                if (c.kind == SValue::Array) // its items, without the brackets
                    contents = contents.substr(1, contents.size() - 2);
                continue;
            }
            const std::string box = scaledBox(key, value);
            entry(key, box.empty() ? copy.text(value) : box);
        }
        // Inherited values go on the page (its new parent has none); a
        // dictionary or array becomes one object shared by the pages.
        std::vector<std::tuple<std::tuple<int, int, int>, int, std::string>> shared;
        for (int k = 0; k < 4; ++k) {
            const char* key = kInheritedKeys[k];
            if (dict.get(key))
                continue;
            int node = -1;
            const SValue v = src.inherited(i, key, &node);
            if (v.kind == SValue::Null)
                continue;
            if (const std::string box = scaledBox(key, v); !box.empty()) {
                entry(key, box);
            } else if (v.kind == SValue::Dict || v.kind == SValue::Array) {
                const auto id = std::make_tuple(imp.sourceId, node, k);
                auto it = doc.inheritedIds.find(id);
                int n = it != doc.inheritedIds.end() ? it->second : 0;
                if (!n) {
                    n = spool.reserve(false);
                    shared.emplace_back(id, n, copy.text(v));
                }
                entry(key, std::to_string(n) + " 0 R");
            } else {
                entry(key, copy.text(v));
            }
        }
        if (scaled) {
            // The page drawn scaled: its content between a cm and a Q of its own.
            QByteArray pre = "q\n";
            putCm(pre, Mat::scale(sx, sy));
            const int first = spool.reserve(true, true), last = spool.reserve(true, true);
            spool.putDeflated(first, {}, pre);
            spool.putDeflated(last, {}, "\nQ\n");
            entry("/Contents", "[ " + std::to_string(first) + " 0 R " + contents + " " + std::to_string(last) + " 0 R ]");
        }
        text += " /Parent " + std::to_string(parent) + " 0 R >>";
        copy.run();
        for (auto const& r : refs)
            damaged = damaged || copied.damaged.count(r);
        for (auto& [id, n, body] : shared) {
            spool.putObject(n, std::move(body));
            doc.inheritedIds[id] = n;
        }
        spool.putObject(id, std::move(text), true);
        const int count = d.pageTotal();
        if (position < 1 || position > count)
            position = count + 1;
        doc.order.insert(doc.order.begin() + (position - 1), id);
        ++d.revision;
        if (damaged)
            noteDamagedContent(d, p, imp.path);
        return position;
    } catch (...) {
        copy.rollback();
        throw;
    }
}

void copyOutlinesDirect(PdfEngine::Impl& d, ImportFile& imp)
{
    Spool& spool = *d.ensureSpool();
    SourceFile& src = *imp.lean;
    const SValue* root = src.trailer().get("/Root");
    const SValue catalog = root ? src.resolve(*root) : SValue();
    const SValue outlines = catalog.get("/Outlines") ? src.resolve(*catalog.get("/Outlines")) : SValue();
    const SValue* first = outlines.get("/First");
    if (!first || first->kind != SValue::Ref)
        return;
    OutDoc& doc = *d.doc;
    Copier copy(src, spool, doc.copiedIds[imp.sourceId]);
    std::vector<OutlineTop> tops;
    try {
        std::set<std::pair<int, int>> seen;
        for (SValue item = *first; item.kind == SValue::Ref && seen.insert({int(item.integer), item.gen}).second;) {
            const int obj = int(item.integer), gen = item.gen;
            const SValue dict = src.resolve(item);
            if (dict.kind != SValue::Dict)
                break;
            const SValue* next = dict.get("/Next");
            // Items already in the document (the same file again) are not listed twice.
            if (!copy.copied(obj, gen)) {
                OutlineTop top;
                top.id = spool.reserve(false);
                copy.claim(obj, gen, top.id);
                for (size_t k = 0; k < dict.keys.size(); ++k) {
                    const std::string& key = dict.keys[k];
                    if (key == "/Parent" || key == "/Prev" || key == "/Next" || dict.items[k].kind == SValue::Null)
                        continue;
                    const std::string value = copy.text(dict.items[k]);
                    if (value != "null")
                        top.entries += nameText(key) + ' ' + value + ' ';
                }
                tops.push_back(std::move(top));
            }
            item = next ? *next : SValue();
        }
        copy.run();
    } catch (...) {
        copy.rollback();
        throw;
    }
    for (auto& t : tops)
        doc.outlineTops.push_back(std::move(t));
}

std::optional<std::string> infoDirect(SourceFile& src)
{
    const SValue* info = src.trailer().get("/Info");
    const SValue dict = info ? src.resolve(*info) : SValue();
    if (dict.kind != SValue::Dict)
        return std::nullopt;
    // Written whole: what it refers to put in place (strings, mostly).
    int depth = 0;
    std::function<std::string(int, int)> inline_ = [&](int obj, int gen) -> std::string {
        const SObject o = src.object(obj, gen);
        if (o.stream || depth > 8 || isPageTreeNode(o.value))
            return "null";
        ++depth;
        std::string out;
        writeValue(o.value, out, inline_);
        --depth;
        return out;
    };
    std::string out;
    writeValue(dict, out, inline_);
    return out;
}

} // namespace pdfcore
