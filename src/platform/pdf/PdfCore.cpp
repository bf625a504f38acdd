// Building blocks of the engine: matrices, number output, content state,
// resources, page ending and document writing.
#include "PdfEngine_p.h"
#include "PdfSource_p.h"
#include "PdfSpool_p.h"

#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>

#include <zlib.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace pdfcore {

Mat Mat::then(const Mat& m) const
{
    return {a * m.a + b * m.c,       a * m.b + b * m.d,       c * m.a + d * m.c,
            c * m.b + d * m.d,       e * m.a + f * m.c + m.e, e * m.b + f * m.d + m.f};
}

bool Mat::invertible() const
{
    const double det = a * d - b * c;
    const double scale = std::max({std::abs(a), std::abs(b), std::abs(c), std::abs(d), 1e-300});
    return std::isfinite(det) && std::abs(det) > 1e-12 * scale * scale;
}

std::optional<Mat> Mat::inverted() const
{
    if (!invertible())
        return std::nullopt;
    const double det = a * d - b * c;
    Mat r{d / det, -b / det, -c / det, a / det, 0, 0};
    r.e = -(e * r.a + f * r.c);
    r.f = -(e * r.b + f * r.d);
    return r;
}

void Mat::map(double x, double y, double& ox, double& oy) const
{
    ox = a * x + c * y + e;
    oy = b * x + d * y + f;
}

Mat Mat::rotate(double degrees)
{
    // Exact values for quarter turns keep placements free of rounding noise.
    double s = 0, co = 1;
    const double q = std::fmod(degrees, 360.0);
    const double qn = q < 0 ? q + 360 : q;
    if (qn == 0) { s = 0; co = 1; }
    else if (qn == 90) { s = 1; co = 0; }
    else if (qn == 180) { s = 0; co = -1; }
    else if (qn == 270) { s = -1; co = 0; }
    else {
        const double r = degrees * M_PI / 180.0;
        s = std::sin(r);
        co = std::cos(r);
    }
    return {co, s, -s, co, 0, 0};
}

void putNum(QByteArray& out, double v, int decimals)
{
    if (!std::isfinite(v))
        v = 0;
    else if (std::abs(v) > 1e15)
        v = std::copysign(1e15, v);
    // Most numbers: scaled to an integer and written digit by digit, which is
    // much faster than formatting with a precision. Values that lie close to
    // a rounding tie take the exact way below.
    static constexpr double kScale[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    if (decimals >= 0 && decimals <= 6 && std::abs(v) < 1e9) {
        const double scaled = std::abs(v) * kScale[decimals];
        const double whole = std::floor(scaled);
        const double frac = scaled - whole;
        if (std::abs(frac - 0.5) > 1e-6) {
            unsigned long long n = (unsigned long long)whole + (frac > 0.5 ? 1 : 0);
            if (n == 0) {
                out += '0';
                return;
            }
            char buf[32];
            char* end = buf + sizeof buf;
            char* p = end;
            int d = decimals;
            // Trailing zeros of the fraction are not written.
            while (d > 0 && n % 10 == 0) {
                n /= 10;
                --d;
            }
            for (; d > 0; --d) {
                *--p = char('0' + n % 10);
                n /= 10;
            }
            if (p != end)
                *--p = '.';
            do {
                *--p = char('0' + n % 10);
                n /= 10;
            } while (n);
            if (v < 0)
                *--p = '-';
            out.append(p, end - p);
            return;
        }
    }
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) {
        out += '0';
        return;
    }
    int n = int(res.ptr - buf);
    if (std::memchr(buf, '.', size_t(n))) {
        while (n > 0 && buf[n - 1] == '0')
            --n;
        if (n > 0 && buf[n - 1] == '.')
            --n;
    }
    if (n == 0 || (n == 2 && buf[0] == '-' && buf[1] == '0')) {
        out += '0';
        return;
    }
    out.append(buf, n);
}

QByteArray num(double v, int decimals)
{
    QByteArray r;
    putNum(r, v, decimals);
    return r;
}

static double roundTo(double v, int decimals)
{
    static constexpr double kTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    const double p = decimals >= 0 && decimals <= 6 ? kTen[decimals] : std::pow(10.0, decimals);
    return std::round(v * p) / p;
}

static Mat rounded(const Mat& m)
{
    return {roundTo(m.a, 6), roundTo(m.b, 6), roundTo(m.c, 6), roundTo(m.d, 6), roundTo(m.e, 4),
            roundTo(m.f, 4)};
}

void putCm(QByteArray& out, const Mat& m)
{
    const Mat r = rounded(m);
    for (double v : {r.a, r.b, r.c, r.d}) {
        putNum(out, v, 6);
        out += ' ';
    }
    putNum(out, r.e);
    out += ' ';
    putNum(out, r.f);
    out += " cm\n";
}

static bool nearlyEqual(const Mat& x, const Mat& y)
{
    return std::abs(x.a - y.a) < 1e-6 && std::abs(x.b - y.b) < 1e-6 && std::abs(x.c - y.c) < 1e-6
           && std::abs(x.d - y.d) < 1e-6 && std::abs(x.e - y.e) < 1e-3
           && std::abs(x.f - y.f) < 1e-3;
}

static void putColour(QByteArray& out, const Colour& col, bool stroke, const std::string& csName)
{
    if (col.kind == Colour::Spot) {
        out += '/';
        out += csName.c_str();
        out += stroke ? " CS " : " cs ";
    }
    for (double v : col.v) {
        putNum(out, v);
        out += ' ';
    }
    switch (col.kind) {
    case Colour::Gray: out += stroke ? "G\n" : "g\n"; break;
    case Colour::RGB: out += stroke ? "RG\n" : "rg\n"; break;
    case Colour::CMYK: out += stroke ? "K\n" : "k\n"; break;
    case Colour::Spot: out += stroke ? "SCN\n" : "scn\n"; break;
    }
}

// Why a write or commit just failed: a short write leaves its cause (a full
// disk, say) in errno only. Callers clear errno before the call.
QString writeError(const QIODevice& dev)
{
    return errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : dev.errorString();
}

// A QPDF pipeline writing into a Qt device.
class DevicePipeline : public Pipeline
{
public:
    explicit DevicePipeline(QIODevice& dev) : Pipeline("qiodevice", nullptr), dev_(dev) {}
    void write(unsigned char const* data, size_t len) override
    {
        if (!ok)
            return;
        errno = 0;
        if (dev_.write(reinterpret_cast<const char*>(data), qint64(len)) != qint64(len)) {
            ok = false;
            error = writeError(dev_);
        }
    }
    void finish() override {}
    bool ok = true;
    QString error; // why the first failed write failed

private:
    QIODevice& dev_;
};

static void configureWriter(QPDFWriter& w, bool forFile)
{
    w.setCompressStreams(true);
    w.setObjectStreamMode(forFile ? qpdf_o_generate : qpdf_o_disable);
    w.setMinimumPDFVersion("1.6");
}

} // namespace pdfcore

using namespace pdfcore;

void PdfEngine::Impl::fail(int code, const QString& text)
{
    lastError.code = code;
    lastError.text = text;
}

void PdfEngine::Impl::note(const QString& text)
{
    fail(0, text);
    if (!notes.contains(text))
        notes << text;
}

pdfcore::ImportFile* PdfEngine::Impl::current()
{
    auto it = imports.find(currentImport);
    return it == imports.end() ? nullptr : &it->second;
}

void PdfEngine::Impl::addOps(const QByteArray& ops)
{
    if (auto* p = page()) {
        p->content += ops;
        ++revision;
    }
}

void PdfEngine::Impl::addOps(const char* ops)
{
    addOps(QByteArray(ops));
}

std::string PdfEngine::Impl::addResource(const char* category, QPDFObjectHandle obj)
{
    auto* p = page();
    if (!p || !obj.isInitialized())
        return {};
    const std::string cat = category;
    // Indirect objects and stand-ins for objects of the spooled file are
    // named once per page.
    const int fileId = Spool::referenced(obj);
    const bool indirect = obj.isIndirect() || fileId > 0;
    const QPDFObjGen og = obj.isIndirect() ? obj.getObjGen() : QPDFObjGen(-fileId, 0);
    if (indirect) {
        auto it = p->resourceNames.find({cat, og});
        if (it != p->resourceNames.end())
            return it->second;
    }
    QPDFObjectHandle sub = p->resources.getKey(cat);
    if (!sub.isDictionary()) {
        sub = QPDFObjectHandle::newDictionary();
        p->resources.replaceKey(cat, sub);
    }
    const char* prefix = cat == "/Font"         ? "TvF"
                         : cat == "/XObject"    ? "TvX"
                         : cat == "/ExtGState"  ? "TvGS"
                         : cat == "/ColorSpace" ? "TvCS"
                         : cat == "/Shading"    ? "TvSh"
                         : cat == "/Pattern"    ? "TvP"
                                                : "TvR";
    std::string name;
    do {
        name = prefix + std::to_string(p->nextResource++);
    } while (sub.hasKey("/" + name));
    sub.replaceKey("/" + name, obj);
    p->resourcesChanged = true;
    if (indirect) {
        p->resourceNames[{cat, og}] = name;
        // Fonts are subset and colour spaces may gain colorants until the
        // document is written.
        if (obj.isIndirect() && (cat == "/Font" || cat == "/ColorSpace"))
            doc->keepOpen.insert(og);
    }
    return name;
}

bool PdfEngine::Impl::flushState(unsigned parts)
{
    auto* p = page();
    if (!p)
        return false;
    // Written straight into the page's content (nothing is written before a refusal).
    QByteArray& ops = p->content;
    const qsizetype before = ops.size();
    if (parts & FlushCtm) {
        if (!p->gs.ctm.invertible())
            return false;
        if (!nearlyEqual(p->gs.ctm, p->em.ctm)) {
            const auto inv = p->em.ctm.inverted();
            if (!inv)
                return false;
            const Mat m = rounded(p->gs.ctm.then(*inv));
            if (!m.invertible())
                return false;
            putCm(ops, m);
            p->em.ctm = m.then(p->em.ctm);
        }
    }
    auto colour = [&](const Colour& want, Colour& have, bool stroke) {
        if (want == have)
            return;
        std::string cs;
        if (want.kind == Colour::Spot) {
            if (!doc || want.cs < 0 || want.cs >= int(doc->colourSpaces.size()))
                return;
            cs = addResource("/ColorSpace", doc->colourSpaces[size_t(want.cs)].obj);
        }
        putColour(ops, want, stroke, cs);
        have = want;
    };
    if (parts & FlushFill)
        colour(p->gs.fill, p->em.fill, false);
    if (parts & FlushStroke)
        colour(p->gs.stroke, p->em.stroke, true);
    if (parts & FlushLine) {
        if (p->gs.lineWidth != p->em.lineWidth) {
            putNum(ops, p->gs.lineWidth);
            ops += " w\n";
            p->em.lineWidth = p->gs.lineWidth;
        }
        if (p->gs.dash != p->em.dash || p->gs.dashPhase != p->em.dashPhase) {
            ops += '[';
            for (size_t i = 0; i < p->gs.dash.size(); ++i) {
                if (i)
                    ops += ' ';
                putNum(ops, p->gs.dash[i]);
            }
            ops += "] ";
            putNum(ops, p->gs.dash.empty() ? 0 : p->gs.dashPhase);
            ops += " d\n";
            p->em.dash = p->gs.dash;
            p->em.dashPhase = p->gs.dashPhase;
        }
    }
    if (ops.size() != before)
        ++revision;
    return true;
}

void PdfEngine::Impl::endTextObject()
{
    if (endTextHook && page())
        endTextHook();
}

bool PdfEngine::Impl::ensureDrawable()
{
    if (!page())
        return false;
    endTextObject();
    return true;
}

void PdfEngine::Impl::dropPath()
{
    if (auto* p = page()) {
        p->path.clear();
        p->haveCurrentPoint = false;
    }
}

// Content of the open page as it stands, closed (saved states ended).
static QByteArray closedContent(const PageState& p)
{
    QByteArray c = p.content;
    for (size_t i = 0; i < p.stack.size(); ++i)
        c += "Q\n";
    return c;
}

// Deflates page content with one reused zlib state per thread: a fresh state
// per page costs more than compressing the few hundred bytes of a page.
QByteArray pdfcore::deflateContent(const QByteArray& data)
{
    struct Deflater
    {
        z_stream zs{};
        bool ok = deflateInit(&zs, 6) == Z_OK;
        ~Deflater()
        {
            if (ok)
                deflateEnd(&zs);
        }
    };
    thread_local Deflater d;
    if (!d.ok || deflateReset(&d.zs) != Z_OK)
        return CompressZLib(data, 6);
    QByteArray out(qsizetype(deflateBound(&d.zs, uLong(data.size()))), Qt::Uninitialized);
    d.zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    d.zs.avail_in = uInt(data.size());
    d.zs.next_out = reinterpret_cast<Bytef*>(out.data());
    d.zs.avail_out = uInt(out.size());
    if (deflate(&d.zs, Z_FINISH) != Z_STREAM_END)
        return CompressZLib(data, 6);
    out.resize(qsizetype(d.zs.total_out));
    return out;
}

bool pdfcore::inflateData(const char* data, size_t size, const std::function<void(const char*, size_t)>& sink)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    zs.avail_in = uInt(std::min<size_t>(size, std::numeric_limits<uInt>::max()));
    char buf[65536];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        const size_t got = sizeof buf - zs.avail_out;
        if (got > 0 && sink)
            sink(buf, got);
        if (rc == Z_OK && got == 0 && zs.avail_in == 0)
            break; // cut short
    }
    inflateEnd(&zs);
    return rc == Z_OK || rc == Z_STREAM_END || rc == Z_BUF_ERROR;
}

// A content stream; with a spool, written to it at once and referred to
// by a stand-in (it never changes once the page has ended).
static QPDFObjectHandle contentStream(QPDF& pdf, const QByteArray& data, Spool* spool = nullptr)
{
    if (spool) {
        const int id = spool->reserve(true, true);
        spool->putDeflated(id, {}, data);
        return Spool::reference(id);
    }
    const QByteArray z = deflateContent(data);
    QPDFObjectHandle s = QPDFObjectHandle::newStream(&pdf);
    if (z.isEmpty() && !data.isEmpty()) {
        s.replaceStreamData(data.toStdString(), QPDFObjectHandle::newNull(),
                            QPDFObjectHandle::newNull());
    } else {
        s.replaceStreamData(z.toStdString(), QPDFObjectHandle::newName("/FlateDecode"),
                            QPDFObjectHandle::newNull());
    }
    return s;
}

// A content stream for a page; sheets drawn alike share one.
static QPDFObjectHandle pageContentStream(OutDoc& doc, const QByteArray& content, Spool* spool)
{
    if (content.size() > 8192)
        return contentStream(*doc.pdf, content, spool);
    for (auto& [bytes, stream] : doc.recentContents)
        if (bytes == content && (Spool::referenced(stream) > 0) == (spool != nullptr))
            return stream;
    auto stream = contentStream(*doc.pdf, content, spool);
    if (doc.recentContents.size() >= 8)
        doc.recentContents.erase(doc.recentContents.begin());
    doc.recentContents.emplace_back(content, stream);
    return stream;
}

// Puts the page's content (as far as drawn) into its dictionary; with a
// spool (the page has ended), new content streams are written to it.
static void storePage(OutDoc& doc, PageState& p, const QByteArray& content, Spool* spool = nullptr)
{
    QPDF& pdf = *doc.pdf;
    // An edited page keeps its own resources (shared ones stay shared) until something is added.
    if (!p.edited || p.resourcesChanged)
        p.dict.replaceKey("/Resources", p.resources);
    if (p.edited && content.isEmpty() && !p.dict.hasKey("/TvOldContents")) {
        // Nothing drawn on the edited page (its orientation set, say): its content stays as it is.
    } else if (p.edited) {
        QPDFObjectHandle old = p.dict.getKey("/Contents");
        if (p.dict.hasKey("/TvOldContents"))
            old = p.dict.getKey("/TvOldContents");
        else
            p.dict.replaceKey("/TvOldContents", old);
        QPDFObjectHandle arr = QPDFObjectHandle::newArray();
        arr.appendItem(contentStream(pdf, "q\n", spool));
        if (old.isArray()) {
            for (auto& item : old.aitems())
                arr.appendItem(item);
        } else if (old.isStream() || old.isIndirect() || Spool::referenced(old) > 0) {
            arr.appendItem(old); // a stream, or one already written
        }
        arr.appendItem(contentStream(pdf, "\nQ\n" + content, spool));
        p.dict.replaceKey("/Contents", arr);
    } else if (!content.isEmpty()) {
        p.dict.replaceKey("/Contents", pageContentStream(doc, content, spool));
    }
}

pdfcore::PageState* PdfEngine::Impl::page()
{
    if (doc && doc->deferred) {
        const DeferredEdit e = std::move(*doc->deferred);
        doc->deferred.reset();
        doc->pageIndex = 0;
        if (openEdit(e.n) && e.rotate >= 0)
            doc->page->dict.replaceKey("/Rotate", QPDFObjectHandle::newInteger(e.rotate));
    }
    return doc && doc->page ? &*doc->page : nullptr;
}

// A deferred edit ends: the page's text written again with its new
// orientation (nothing else changed).
static void endDeferred(PdfEngine::Impl& d)
{
    const DeferredEdit e = std::move(*d.doc->deferred);
    d.doc->deferred.reset();
    d.doc->pageIndex = 0;
    ++d.revision;
    if (e.rotate < 0 || !d.doc->spool)
        return;
    try {
        SValue dict = parseValue(e.text);
        if (dict.kind != SValue::Dict)
            throw SourceError("not a dictionary");
        SValue r;
        r.kind = SValue::Int;
        r.integer = e.rotate;
        bool set = false;
        for (size_t k = 0; k < dict.keys.size(); ++k)
            if (dict.keys[k] == "/Rotate") {
                dict.items[k] = r;
                set = true;
            }
        if (!set) {
            dict.keys.push_back("/Rotate");
            dict.items.push_back(r);
        }
        std::string text;
        writeValue(dict, text, [](int obj, int gen) { return std::to_string(obj) + " " + std::to_string(gen) + " R"; });
        d.doc->spool->putObject(e.id, std::move(text), true);
    } catch (std::exception& ex) {
        d.fail(PdfError::NoObject, QString("Page %1 could not be stored: %2").arg(e.n).arg(ex.what()));
    }
}

void PdfEngine::Impl::endPage()
{
    if (doc && doc->deferred) {
        endDeferred(*this);
        return;
    }
    auto* p = page();
    if (!p)
        return;
    endTextObject();
    // States still saved are closed: the font of the outermost one carries on.
    const GState& outer = p->stack.empty() ? p->gs : p->stack.front().first;
    font = outer.font;
    fontSize = outer.fontSize;
    fontStyle = outer.fontStyle;
    try {
        storePage(*doc, *p, closedContent(*p), ensureSpool());
        p->dict.removeKey("/TvOldContents");
        spoolPage(p->dict);
    } catch (std::exception& e) {
        fail(PdfError::NoObject, QString("Page %1 could not be stored: %2").arg(doc->pageIndex).arg(e.what()));
    }
    doc->page.reset();
    doc->pageIndex = 0;
    ++revision;
}

QPDFObjectHandle PdfEngine::Impl::treePage(int n)
{
    if (!doc || n < 1 || n > pageTotal() || doc->order[size_t(n - 1)] != 0)
        return {};
    size_t k = 0;
    for (int i = 0; i < n - 1; ++i)
        if (doc->order[size_t(i)] == 0)
            ++k;
    auto const& pages = doc->pdf->getAllPages();
    return k < pages.size() ? pages[k] : QPDFObjectHandle();
}

QPDFObjectHandle PdfEngine::Impl::insertPage(int n, QPDFObjectHandle page)
{
    QPDF& pdf = *doc->pdf;
    auto& order = doc->order;
    n = std::clamp(n, 1, pageTotal() + 1);
    // Before the first page of the tree that comes after position n - 1.
    size_t k = pdf.getAllPages().size();
    if (n <= pageTotal() && k > 0) {
        k = 0;
        for (int i = 0; i < n - 1; ++i)
            if (order[size_t(i)] == 0)
                ++k;
    }
    auto const& pages = pdf.getAllPages();
    if (k < pages.size())
        pdf.addPageAt(page, true, pages[k]);
    else
        pdf.addPage(page, false);
    order.insert(order.begin() + (n - 1), 0);
    return pdf.getAllPages()[k];
}

void PdfEngine::Impl::erasePage(int n)
{
    if (!doc || n < 1 || n > pageTotal())
        return;
    if (auto page = treePage(n); page.isInitialized())
        doc->pdf->removePage(page);
    doc->order.erase(doc->order.begin() + (n - 1));
}

QPDFObjectHandle PdfEngine::Impl::newPageObject(QPDFObjectHandle dict)
{
    QPDF& pdf = *doc->pdf;
    if (doc->spareObjects.empty())
        return pdf.makeIndirectObject(dict);
    const QPDFObjGen og = doc->spareObjects.back();
    doc->spareObjects.pop_back();
    pdf.replaceObject(og, dict);
    return pdf.getObject(og);
}

void PdfEngine::Impl::withWholePageTree(const std::function<void()>& write)
{
    const bool anyWritten = std::any_of(doc->order.begin(), doc->order.end(), [](int id) { return id != 0; });
    if (!anyWritten || !doc->spool) {
        write();
        return;
    }
    // The whole list of kids as one piece of text: a stand-in per written
    // page would cost more than the pages left memory for.
    QPDFObjectHandle root = doc->pdf->getRoot().getKey("/Pages");
    const QPDFObjectHandle kids = root.getKey("/Kids"), count = root.getKey("/Count");
    auto const& pages = doc->pdf->getAllPages();
    std::string text;
    size_t k = 0;
    for (int id : doc->order) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(id != 0 ? id : doc->spool->refer(pages.at(k++)));
        text += " 0 R";
    }
    auto all = QPDFObjectHandle::newArray();
    all.appendItem(QPDFObjectHandle::newOperator(text));
    root.replaceKey("/Kids", all);
    root.replaceKey("/Count", QPDFObjectHandle::newInteger((long long)doc->order.size()));
    auto restore = [&] {
        root.replaceKey("/Kids", kids);
        root.replaceKey("/Count", count);
    };
    try {
        write();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

Spool* PdfEngine::Impl::ensureSpool()
{
    if (!doc || doc->file.isEmpty() || doc->spoolRefused || !spoolFiles)
        return nullptr;
    if (!doc->spool) {
        QString why;
        doc->spool = Spool::open(*doc->pdf, doc->file, &why);
        if (!doc->spool) {
            // Kept in memory and written whole by CloseFile, which reports
            // the folder's trouble then.
            doc->spoolRefused = true;
            return nullptr;
        }
    }
    return doc->spool.get();
}

void PdfEngine::Impl::spoolPage(QPDFObjectHandle pageDict)
{
    auto* spool = ensureSpool();
    if (!spool || doc->pageIndex < 1 || doc->pageIndex > pageTotal())
        return;
    const int id = spool->writePage(pageDict, doc->keepOpen);
    if (id <= 0)
        return;
    // Written: out of the tree, its QPDF object kept for the next page.
    const QPDFObjGen og = pageDict.getObjGen();
    doc->pdf->removePage(pageDict);
    doc->pdf->replaceObject(og, QPDFObjectHandle::newNull());
    doc->spareObjects.push_back(og);
    doc->order[size_t(doc->pageIndex - 1)] = id;
}

QPDFObjectHandle PdfEngine::Impl::sharedBox(double l, double b, double r, double t)
{
    QByteArray key;
    for (double v : {l, b, r, t}) {
        putNum(key, v);
        key += ' ';
    }
    auto& slot = doc->boxes[key.toStdString()];
    if (!slot.isInitialized()) {
        auto a = QPDFObjectHandle::newArray();
        for (double v : {l, b, r, t})
            a.appendItem(QPDFObjectHandle::newReal(num(v).toStdString()));
        slot = doc->pdf->makeIndirectObject(a);
    }
    return slot;
}

void PdfEngine::Impl::releaseDoc()
{
    if (doc && doc->page)
        endTextObject();
    doc.reset();
    ++revision;
}

QByteArray PdfEngine::Impl::serialize()
{
    if (!doc)
        return {};
    try {
        endTextObject();
        if (auto* p = page())
            storePage(*doc, *p, closedContent(*p));
        for (auto& hook : doc->beforeWrite)
            hook();
        if (doc->spool) {
            // Written pages are no longer in memory: the file so far plus the rest.
            QByteArray bytes;
            withWholePageTree([&] { bytes = doc->spool->snapshot(); });
            if (bytes.isEmpty())
                fail(PdfError::NoObject, QString("The document could not be serialised: %1").arg(doc->spool->error()));
            return bytes;
        }
        QPDFWriter w(*doc->pdf);
        w.setOutputMemory();
        configureWriter(w, false);
        w.write();
        auto buf = w.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(buf->getBuffer()), qsizetype(buf->getSize()));
    } catch (std::exception& e) {
        fail(PdfError::NoObject, QString("The document could not be serialised: %1").arg(e.what()));
        return {};
    }
}

static bool opensAsPdf(const QString& file)
{
    try {
        QPDF check;
        check.setSuppressWarnings(true);
        check.processFile(QFile::encodeName(file).constData());
        return check.getRoot().isDictionary();
    } catch (std::exception&) {
        return false;
    }
}

// Writes the whole document with QPDF into `dev`; `why` gets the cause of a
// failed write.
static bool writeWhole(QPDF& pdf, QIODevice& dev, QString& why)
{
    DevicePipeline pipe(dev);
    QPDFWriter w(pdf);
    w.setOutputPipeline(&pipe);
    configureWriter(w, true);
    w.write();
    why = pipe.error;
    return pipe.ok;
}

// The bookmarks' top-level items of a spooled document linked to one
// another, after those the outline root lists already.
static void linkOutlines(OutDoc& doc)
{
    if (doc.outlineTops.empty() || !doc.spool)
        return;
    QPDF& out = *doc.pdf;
    Spool& spool = *doc.spool;
    QPDFObjectHandle root = out.getRoot();
    QPDFObjectHandle outlines = root.getKey("/Outlines");
    QPDFObjectHandle last;
    long long count = 0;
    if (!outlines.isDictionary()) {
        outlines = out.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
        root.replaceKey("/Outlines", outlines);
        if (!root.hasKey("/PageMode"))
            root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
    } else {
        if (outlines.getKey("/Last").isDictionary())
            last = outlines.getKey("/Last");
        if (outlines.getKey("/Count").isInteger())
            count = std::abs(outlines.getKey("/Count").getIntValue());
    }
    const auto& tops = doc.outlineTops;
    std::vector<int> ids;
    for (auto const& t : tops)
        ids.push_back(t.item.isInitialized() ? spool.refer(t.item) : t.id);
    const int parent = spool.refer(outlines);
    const int before = last.isInitialized() ? spool.refer(last) : 0;
    for (size_t k = 0; k < tops.size(); ++k) {
        const int prev = k > 0 ? ids[k - 1] : before;
        const int next = k + 1 < tops.size() ? ids[k + 1] : 0;
        if (tops[k].item.isInitialized()) {
            QPDFObjectHandle item = tops[k].item;
            item.replaceKey("/Parent", outlines);
            for (auto [key, id] : {std::pair{"/Prev", prev}, std::pair{"/Next", next}}) {
                if (id)
                    item.replaceKey(key, Spool::reference(id));
                else
                    item.removeKey(key);
            }
            continue;
        }
        std::string text = "<< " + tops[k].entries + "/Parent " + std::to_string(parent) + " 0 R";
        if (prev)
            text += " /Prev " + std::to_string(prev) + " 0 R";
        if (next)
            text += " /Next " + std::to_string(next) + " 0 R";
        spool.putObject(ids[k], text + " >>");
    }
    if (last.isInitialized())
        last.replaceKey("/Next", Spool::reference(ids.front()));
    else
        outlines.replaceKey("/First", Spool::reference(ids.front()));
    outlines.replaceKey("/Last", Spool::reference(ids.back()));
    outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(count + (long long)tops.size()));
    doc.outlineTops.clear();
}

bool PdfEngine::Impl::writeTo(const QString& file)
{
    if (!doc)
        return false;
    try {
        // Both ways of writing follow the output's links and refuse a file
        // the user made read-only; the temporary files of killed runs go.
        const OutputTarget target = outputTarget(file);
        if (!target.error.isEmpty()) {
            fail(PdfError::Unreadable, QString("Cannot write \"%1\": %2").arg(file, target.error));
            return false;
        }
        removeStaleParts(target.path);
        for (auto& hook : doc->beforeWrite)
            hook();
        // A spooled document completes its temporary file.
        std::shared_ptr<Spool> spool = doc->spool;
        linkOutlines(*doc);
        bool finished = true;
        if (spool)
            withWholePageTree([&] { finished = spool->finish(); });
        if (!finished) {
            fail(PdfError::Unreadable, QString("Cannot write \"%1\": %2").arg(file, spool->error()));
            return false;
        }
        if (!doc->optimizer) {
            if (spool) {
                if (!spool->commit(file)) {
                    fail(PdfError::Unreadable, QString("Cannot write \"%1\": %2").arg(file, spool->error()));
                    return false;
                }
                return true;
            }
            QSaveFile out(target.path);
            if (!out.open(QIODevice::WriteOnly)) {
                fail(PdfError::Unreadable, QString("Cannot write \"%1\": %2").arg(file, out.errorString()));
                return false;
            }
            // The cause, before cancelling overwrites it.
            QString why;
            const bool whole = writeWhole(*doc->pdf, out, why);
            errno = 0;
            // A save file's commit does not fail for a last piece that did
            // not fit: flushing does.
            if (!whole || !out.flush() || !out.commit()) {
                if (whole)
                    why = writeError(out);
                out.cancelWriting();
                fail(PdfError::Unreadable, QString("Cannot write \"%1\": %2").arg(file, why));
                return false;
            }
            return true;
        }
        // Optimised: the optimiser turns the complete file (the spool's, or
        // a temporary one beside the target) into a second one, which is
        // checked and put into place.
        const QString dir = QFileInfo(target.path).absolutePath();
        QTemporaryFile in(dir + "/.tv_optimize_in_XXXXXX.pdf");
        QTemporaryFile outTmp(dir + "/.tv_optimize_out_XXXXXX.pdf");
        if ((!spool && !in.open()) || !outTmp.open()) {
            fail(PdfError::Unreadable, QString("Cannot write in the folder of \"%1\"").arg(file));
            return false;
        }
        QString why;
        const bool whole = spool || writeWhole(*doc->pdf, in, why);
        errno = 0;
        if (!spool && (!whole || !in.flush())) {
            if (whole)
                why = writeError(in);
            fail(PdfError::Unreadable, QString("Cannot write \"%1\": %2").arg(file, why));
            return false;
        }
        outTmp.close();
        in.close();
        const QString complete = spool ? spool->path() : in.fileName();
        if (!doc->optimizer(complete, outTmp.fileName()) || !opensAsPdf(outTmp.fileName())) {
            fail(PdfError::Damaged, QString("Optimising \"%1\" failed").arg(file));
            return false;
        }
        // Into place like an unoptimised file, so it gets the same permissions
        // (the temporary files are private to the user).
        QFile optimised(outTmp.fileName());
        QSaveFile out(target.path);
        errno = 0;
        bool copied = optimised.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
        while (copied && !optimised.atEnd()) {
            const QByteArray chunk = optimised.read(1 << 20);
            copied = !chunk.isEmpty() && out.write(chunk) == chunk.size();
        }
        if (!copied || !out.flush() || !out.commit()) {
            const QString why = writeError(out);
            out.cancelWriting();
            fail(PdfError::Unreadable, QString("Cannot write \"%1\": %2").arg(file, why));
            return false;
        }
        return true;
    } catch (std::exception& e) {
        fail(PdfError::Damaged, QString("Cannot write \"%1\": %2").arg(file, e.what()));
        return false;
    }
}
