// Appearance streams for annotations that carry none.
#include "PdfAnnotations_p.h"

#include "PdfEngine_p.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Constants.h>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <set>

namespace pdfcore {

namespace {

const std::set<std::string> standardKinds = {
    "/Text",      "/Link",     "/FreeText", "/Line",      "/Square",    "/Circle",
    "/Polygon",   "/PolyLine", "/Highlight", "/Underline", "/Squiggly", "/StrikeOut",
    "/Stamp",     "/Caret",    "/Ink",      "/Popup",     "/FileAttachment", "/Sound",
    "/Movie",     "/Widget",   "/Screen",   "/PrinterMark", "/TrapNet", "/Watermark",
    "/3D",        "/Redact",   "/Projection", "/RichMedia"};

// Kinds that never show on paper by themselves.
const std::set<std::string> notDrawn = {"/Link", "/Popup", "/Sound", "/Movie", "/Screen",
                                        "/RichMedia", "/3D", "/TrapNet", "/Projection"};

struct Pt
{
    double x = 0, y = 0;
};

std::vector<double> numbers(QPDFObjectHandle a)
{
    std::vector<double> v;
    if (!a.isArray())
        return v;
    for (auto& item : a.aitems()) {
        if (!item.isNumber())
            return {};
        const double x = item.getNumericValue();
        if (!std::isfinite(x))
            return {};
        v.push_back(x);
    }
    return v;
}

// A colour array as an operator; empty for none (no array, or an empty one).
QByteArray colourOps(QPDFObjectHandle a, bool stroke)
{
    const auto v = numbers(a);
    QByteArray ops;
    if (v.size() != 1 && v.size() != 3 && v.size() != 4)
        return ops;
    for (double c : v) {
        putNum(ops, std::clamp(c, 0.0, 1.0));
        ops += ' ';
    }
    const char* op = v.size() == 1 ? "g" : v.size() == 3 ? "rg" : "k";
    ops += stroke ? QByteArray(op).toUpper() : QByteArray(op);
    ops += '\n';
    return ops;
}

// Border width (/BS /W, else /Border's third item, else 1) and dash.
double borderWidth(QPDFObjectHandle annot, QByteArray& dashOps)
{
    double w = 1;
    auto bs = annot.getKey("/BS");
    auto border = numbers(annot.getKey("/Border"));
    if (bs.isDictionary()) {
        if (bs.getKey("/W").isNumber())
            w = bs.getKey("/W").getNumericValue();
        if (bs.getKey("/S").isNameAndEquals("/D")) {
            auto dash = numbers(bs.getKey("/D"));
            if (dash.empty())
                dash = {3};
            dashOps = "[";
            for (double v : dash) {
                putNum(dashOps, std::max(0.0, v));
                dashOps += ' ';
            }
            dashOps += "] 0 d\n";
        }
    } else if (border.size() >= 3) {
        w = border[2];
    }
    return std::isfinite(w) && w > 0 ? std::min(w, 1000.0) : 0;
}

void moveTo(QByteArray& ops, Pt p)
{
    putNum(ops, p.x);
    ops += ' ';
    putNum(ops, p.y);
    ops += " m\n";
}

void lineTo(QByteArray& ops, Pt p)
{
    putNum(ops, p.x);
    ops += ' ';
    putNum(ops, p.y);
    ops += " l\n";
}

void ellipse(QByteArray& ops, double l, double b, double r, double t)
{
    const double k = 0.5523, cx = (l + r) / 2, cy = (b + t) / 2, rx = (r - l) / 2, ry = (t - b) / 2;
    auto curve = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
        for (double v : {x1, y1, x2, y2, x3, y3}) {
            putNum(ops, v);
            ops += ' ';
        }
        ops += "c\n";
    };
    moveTo(ops, {r, cy});
    curve(r, cy + k * ry, cx + k * rx, t, cx, t);
    curve(cx - k * rx, t, l, cy + k * ry, l, cy);
    curve(l, cy - k * ry, cx - k * rx, b, cx, b);
    curve(cx + k * rx, b, r, cy - k * ry, r, cy);
    ops += "h\n";
}

// Quadrilaterals of a text markup: upper-left, upper-right, lower-left,
// lower-right; the annotation's rectangle when it gives none.
std::vector<std::array<Pt, 4>> quads(QPDFObjectHandle annot, const QPDFObjectHandle::Rectangle& r)
{
    std::vector<std::array<Pt, 4>> out;
    const auto v = numbers(annot.getKey("/QuadPoints"));
    for (size_t i = 0; i + 8 <= v.size(); i += 8)
        out.push_back({Pt{v[i], v[i + 1]}, Pt{v[i + 2], v[i + 3]}, Pt{v[i + 4], v[i + 5]},
                       Pt{v[i + 6], v[i + 7]}});
    if (out.empty())
        out.push_back({Pt{r.llx, r.ury}, Pt{r.urx, r.ury}, Pt{r.llx, r.lly}, Pt{r.urx, r.lly}});
    return out;
}

using Rect = QPDFObjectHandle::Rectangle;

bool hasArea(const Rect& r) { return r.urx > r.llx && r.ury > r.lly; }

// The annotation's /Rect with its corners in order; no area when it is not
// four numbers.
Rect normalisedRect(QPDFObjectHandle annot)
{
    const auto v = numbers(annot.getKey("/Rect"));
    if (v.size() != 4)
        return {};
    return {std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]), std::max(v[1], v[3])};
}

// Widens `box` to take in the points of a flat list of coordinates, each
// grown by `margin`; `any` tells whether `box` holds anything yet.
void takeIn(Rect& box, bool& any, const std::vector<double>& v, double margin)
{
    for (size_t i = 0; i + 2 <= v.size(); i += 2) {
        const Rect p{v[i] - margin, v[i + 1] - margin, v[i] + margin, v[i + 1] + margin};
        box = any ? Rect{std::min(box.llx, p.llx), std::min(box.lly, p.lly), std::max(box.urx, p.urx),
                         std::max(box.ury, p.ury)}
                  : p;
        any = true;
    }
}

// Where a markup kind draws, as viewers take it: the normalised /Rect joined
// with the points the kind draws through (/QuadPoints, /InkList, /Vertices,
// /L), strokes grown by their width. A /Rect without area adds nothing.
Rect drawingBox(QPDFObjectHandle annot, const std::string& kind)
{
    Rect box = normalisedRect(annot);
    bool any = hasArea(box);
    QByteArray dash;
    const double w = borderWidth(annot, dash);
    if (kind == "/Highlight" || kind == "/Underline" || kind == "/StrikeOut" || kind == "/Squiggly") {
        const auto v = numbers(annot.getKey("/QuadPoints"));
        takeIn(box, any, std::vector<double>(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 8 * 8)), 0);
    } else if (kind == "/Ink") {
        auto list = annot.getKey("/InkList");
        if (list.isArray())
            for (auto& path : list.aitems())
                takeIn(box, any, numbers(path), w);
    } else if (kind == "/Line" || kind == "/Polygon" || kind == "/PolyLine") {
        takeIn(box, any, numbers(annot.getKey(kind == "/Line" ? "/L" : "/Vertices")), w);
    }
    return box;
}

Pt along(Pt a, Pt b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

double dist(Pt a, Pt b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Text as a Latin-1 PDF string.
QByteArray pdfString(const QString& text)
{
    QByteArray s = "(";
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        const char c = u < 256 ? char(u) : '?';
        if (c == '(' || c == ')' || c == '\\')
            s += '\\';
        s += c;
    }
    return s + ")";
}

// Lines of a free-text annotation broken to fit `width` at `size` (widths
// estimated at half the size per character).
QStringList wrapLines(const QString& text, double width, double size)
{
    QStringList lines;
    const int perLine = std::max(1, int(width / (0.5 * std::max(size, 1.0))));
    for (const QString& para : QString(text).replace("\r\n", "\n").split(QRegularExpression("[\r\n]"))) {
        QString line;
        for (const QString& word : para.split(' ')) {
            if (!line.isEmpty() && line.size() + 1 + word.size() > perLine) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? "" : " ") + word;
        }
        lines << line;
    }
    return lines;
}

// Font size and colour operator of a /DA text ("/Helv 12 Tf 0 0 1 rg").
void readDa(const QString& da, double& size, QByteArray& colour)
{
    const QStringList t = da.simplified().split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == "Tf" && i >= 1 && t[i - 1].toDouble() > 0)
            size = t[i - 1].toDouble();
        const int n = t[i] == "g" ? 1 : t[i] == "rg" ? 3 : t[i] == "k" ? 4 : 0;
        if (n > 0 && i >= n) {
            colour.clear();
            for (int k = i - n; k < i; ++k)
                colour += QByteArray::number(std::clamp(t[k].toDouble(), 0.0, 1.0)) + ' ';
            colour += t[i].toLatin1() + '\n';
        }
    }
}

// The drawing of a markup annotation in page space, or empty for a kind
// without one. `res` gets the resources it needs.
QByteArray markupOps(QPDF& pdf, QPDFObjectHandle annot, const std::string& kind,
                     const QPDFObjectHandle::Rectangle& r, QPDFObjectHandle res)
{
    QByteArray dash;
    const double w = borderWidth(annot, dash);
    const QByteArray stroke = colourOps(annot.getKey("/C"), true);
    const QByteArray fillC = colourOps(annot.getKey("/C"), false);
    const QByteArray interior = colourOps(annot.getKey("/IC"), false);
    QByteArray ops;
    auto gsState = [&](const char* dict) {
        auto gs = QPDFObjectHandle::newDictionary();
        gs.replaceKey("/TvA", pdf.makeIndirectObject(QPDFObjectHandle::parse(dict)));
        res.replaceKey("/ExtGState", gs);
        ops += "/TvA gs\n";
    };
    auto widthOps = [&](double lw) {
        putNum(ops, lw);
        ops += " w\n";
        ops += dash;
    };
    // Paints what was traced: fill with the interior colour, stroke with /C.
    auto paint = [&](bool closed) {
        const bool s = !stroke.isEmpty() && w > 0, f = closed && !interior.isEmpty();
        ops += s && f ? "B\n" : s ? "S\n" : f ? "f\n" : "n\n";
    };

    if (kind == "/Highlight") {
        if (fillC.isEmpty())
            return {};
        gsState("<< /Type /ExtGState /BM /Multiply >>");
        ops += fillC;
        for (const auto& q : quads(annot, r)) {
            moveTo(ops, q[0]);
            lineTo(ops, q[1]);
            lineTo(ops, q[3]);
            lineTo(ops, q[2]);
            ops += "h\n";
        }
        ops += "f\n";
    } else if (kind == "/Underline" || kind == "/StrikeOut" || kind == "/Squiggly") {
        if (stroke.isEmpty())
            return {};
        ops += stroke;
        for (const auto& q : quads(annot, r)) {
            const double h = dist(q[2], q[0]);
            if (h <= 0)
                continue;
            const double lw = std::max(h / 16, 0.5);
            putNum(ops, lw);
            ops += " w\n";
            if (kind == "/StrikeOut") {
                moveTo(ops, along(q[2], q[0], 0.45));
                lineTo(ops, along(q[3], q[1], 0.45));
            } else if (kind == "/Underline") {
                moveTo(ops, along(q[2], q[0], 0.08));
                lineTo(ops, along(q[3], q[1], 0.08));
            } else {
                // Zigzag along the bottom edge, one tooth per quarter height.
                const Pt a = along(q[2], q[0], 0.04), b = along(q[3], q[1], 0.04);
                const Pt a2 = along(q[2], q[0], 0.16), b2 = along(q[3], q[1], 0.16);
                const int teeth = std::clamp(int(dist(a, b) / (h / 4)), 1, 2000);
                moveTo(ops, a);
                for (int i = 1; i <= teeth; ++i)
                    lineTo(ops, i % 2 ? along(a2, b2, double(i) / teeth) : along(a, b, double(i) / teeth));
            }
            ops += "S\n";
        }
    } else if (kind == "/Ink") {
        if (stroke.isEmpty() || w <= 0)
            return {};
        ops += stroke;
        widthOps(w);
        ops += "1 J 1 j\n";
        auto list = annot.getKey("/InkList");
        if (!list.isArray())
            return {};
        for (auto& path : list.aitems()) {
            const auto v = numbers(path);
            for (size_t i = 0; i + 2 <= v.size(); i += 2)
                i == 0 ? moveTo(ops, {v[i], v[i + 1]}) : lineTo(ops, {v[i], v[i + 1]});
            if (v.size() == 2)
                lineTo(ops, {v[0], v[1]});
        }
        ops += "S\n";
    } else if (kind == "/Square" || kind == "/Circle") {
        ops += stroke + interior;
        widthOps(w);
        const double l = r.llx + w / 2, b = r.lly + w / 2, rr = r.urx - w / 2, t = r.ury - w / 2;
        if (rr <= l || t <= b)
            return {};
        if (kind == "/Square") {
            for (double v : {l, b, rr - l, t - b}) {
                putNum(ops, v);
                ops += ' ';
            }
            ops += "re\n";
        } else {
            ellipse(ops, l, b, rr, t);
        }
        paint(true);
    } else if (kind == "/Line" || kind == "/Polygon" || kind == "/PolyLine") {
        const auto v = numbers(annot.getKey(kind == "/Line" ? "/L" : "/Vertices"));
        if (v.size() < 4)
            return {};
        ops += stroke + interior;
        widthOps(w);
        for (size_t i = 0; i + 2 <= v.size(); i += 2)
            i == 0 ? moveTo(ops, {v[i], v[i + 1]}) : lineTo(ops, {v[i], v[i + 1]});
        if (kind == "/Polygon")
            ops += "h\n";
        paint(kind == "/Polygon");
    } else if (kind == "/FreeText") {
        double size = 12;
        QByteArray textColour = "0 g\n";
        auto da = annot.getKey("/DA");
        if (da.isString())
            readDa(QString::fromStdString(da.getUTF8Value()), size, textColour);
        const double bw = annot.getKey("/BS").isDictionary() || annot.hasKey("/Border") ? w : 1;
        if (!interior.isEmpty() || !fillC.isEmpty()) {
            ops += interior.isEmpty() ? fillC : interior;
            for (double v : {r.llx, r.lly, r.urx - r.llx, r.ury - r.lly}) {
                putNum(ops, v);
                ops += ' ';
            }
            ops += "re f\n";
        }
        if (bw > 0) {
            ops += "0 G\n";
            widthOps(bw);
            for (double v : {r.llx + bw / 2, r.lly + bw / 2, r.urx - r.llx - bw, r.ury - r.lly - bw}) {
                putNum(ops, v);
                ops += ' ';
            }
            ops += "re S\n";
        }
        auto contents = annot.getKey("/Contents");
        const QString text = contents.isString() ? QString::fromStdString(contents.getUTF8Value()) : QString();
        if (!text.isEmpty()) {
            auto font = QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
                                                "/Encoding /WinAnsiEncoding >>");
            auto fonts = QPDFObjectHandle::newDictionary();
            fonts.replaceKey("/TvHelv", pdf.makeIndirectObject(font));
            res.replaceKey("/Font", fonts);
            const double pad = bw + 2;
            ops += "q\n";
            for (double v : {r.llx, r.lly, r.urx - r.llx, r.ury - r.lly}) {
                putNum(ops, v);
                ops += ' ';
            }
            ops += "re W n\nBT\n" + textColour + "/TvHelv ";
            putNum(ops, size);
            ops += " Tf\n";
            double y = r.ury - pad - size;
            for (const QString& line : wrapLines(text, r.urx - r.llx - 2 * pad, size)) {
                ops += "1 0 0 1 ";
                putNum(ops, r.llx + pad);
                ops += ' ';
                putNum(ops, y);
                ops += " Tm " + pdfString(line) + " Tj\n";
                y -= size * 1.2;
            }
            ops += "ET\nQ\n";
        }
    } else if (kind == "/Text") {
        // A note icon: a sheet with ruled lines in the annotation's colour.
        const double s = std::min({20.0, r.urx - r.llx, r.ury - r.lly});
        if (s <= 0)
            return {};
        const double l = r.llx, t = r.ury, b = t - s;
        ops += fillC.isEmpty() ? QByteArray("1 1 0 rg\n") : fillC;
        ops += "0 G\n";
        putNum(ops, s / 20);
        ops += " w\n";
        for (double v : {l + s * 0.05, b + s * 0.05, s * 0.9, s * 0.9}) {
            putNum(ops, v);
            ops += ' ';
        }
        ops += "re B\n";
        for (double f : {0.7, 0.5, 0.3}) {
            moveTo(ops, {l + s * 0.2, b + s * f});
            lineTo(ops, {l + s * 0.8, b + s * f});
        }
        ops += "S\n";
    } else {
        return {};
    }
    return "q\n" + ops + "Q\n";
}

// Sets a newly made normal appearance with its box in page space.
void setAppearance(QPDF& pdf, QPDFAnnotationObjectHelper& a, const QByteArray& ops,
                   const QPDFObjectHandle::Rectangle& r, QPDFObjectHandle res)
{
    auto stream = QPDFObjectHandle::newStream(&pdf, ops.toStdString());
    auto dict = stream.getDict();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    dict.replaceKey("/BBox", QPDFObjectHandle::newFromRectangle(r));
    dict.replaceKey("/Resources", res);
    auto oh = a.getObjectHandle();
    auto ap = oh.getKey("/AP");
    if (!ap.isDictionary()) {
        ap = QPDFObjectHandle::newDictionary();
        oh.replaceKey("/AP", ap);
    }
    ap.replaceKey("/N", stream);
    oh.removeKey("/AS");
}

// What a field's widget shows around its value when it brings no appearance:
// the box filled with /MK /BG, then framed in /MK /BC (width from /BS or
// /Border; dashed, or only underlined, as /BS /S says). Empty when /MK gives
// neither colour.
QByteArray widgetFrame(QPDFObjectHandle annot, const Rect& box)
{
    auto mk = annot.getKey("/MK");
    if (!mk.isDictionary() || !hasArea(box))
        return {};
    QByteArray ops;
    const QByteArray background = colourOps(mk.getKey("/BG"), false);
    if (!background.isEmpty()) {
        ops += background;
        for (double v : {box.llx, box.lly, box.urx - box.llx, box.ury - box.lly}) {
            putNum(ops, v);
            ops += ' ';
        }
        ops += "re f\n";
    }
    QByteArray dash;
    const double w = std::min(borderWidth(annot, dash), std::min(box.urx - box.llx, box.ury - box.lly) / 2);
    const QByteArray border = colourOps(mk.getKey("/BC"), true);
    if (!border.isEmpty() && w > 0) {
        ops += border;
        putNum(ops, w);
        ops += " w\n" + dash;
        auto bs = annot.getKey("/BS");
        if (bs.isDictionary() && bs.getKey("/S").isNameAndEquals("/U")) {
            moveTo(ops, {box.llx, box.lly + w / 2});
            lineTo(ops, {box.urx, box.lly + w / 2});
            ops += "S\n";
        } else {
            for (double v : {box.llx + w / 2, box.lly + w / 2, box.urx - box.llx - w, box.ury - box.lly - w}) {
                putNum(ops, v);
                ops += ' ';
            }
            ops += "re S\n";
        }
    }
    return ops.isEmpty() ? ops : "q\n" + ops + "Q\n";
}

// A text or choice field without an appearance gets one holding its frame
// and the empty marked span that QPDF's field filling puts the value in (it
// keeps what stands outside the span), as QPDF would start one: the box at
// the origin.
void startFieldAppearance(QPDF& pdf, QPDFAnnotationObjectHelper& a, const Rect& r)
{
    const Rect box{0, 0, r.urx - r.llx, r.ury - r.lly};
    setAppearance(pdf, a, widgetFrame(a.getObjectHandle(), box) + "/Tx BMC\nEMC\n", box,
                  QPDFObjectHandle::parse("<< /ProcSet [ /PDF /Text ] >>"));
}

// A check box without appearances: its frame, and a tick when it is on.
void makeButtonAppearance(QPDF& pdf, QPDFAnnotationObjectHelper& a, QPDFFormFieldObjectHelper& f,
                          const Rect& r)
{
    const QByteArray frame = widgetFrame(a.getObjectHandle(), r);
    auto v = f.getValue();
    if (!v.isName() || v.getName() == "/Off") {
        setAppearance(pdf, a, frame, r, QPDFObjectHandle::newDictionary());
        return;
    }
    QByteArray ops = frame + "q\n0 G\n", colour;
    double size = 0;
    readDa(QString::fromStdString(f.getDefaultAppearance()), size, colour);
    if (!colour.isEmpty())
        ops += colour.replace(" g\n", " G\n").replace(" rg\n", " RG\n").replace(" k\n", " K\n");
    const double w = r.urx - r.llx, h = r.ury - r.lly;
    putNum(ops, std::max(0.5, std::min(w, h) / 10));
    ops += " w 1 J 1 j\n";
    moveTo(ops, {r.llx + 0.2 * w, r.lly + 0.5 * h});
    lineTo(ops, {r.llx + 0.4 * w, r.lly + 0.25 * h});
    lineTo(ops, {r.llx + 0.8 * w, r.lly + 0.8 * h});
    ops += "S\nQ\n";
    setAppearance(pdf, a, ops, r, QPDFObjectHandle::newDictionary());
}

// QPDF fills a field's appearance through a filter applied when the stream is
// read; copies into other documents take the raw data. The filled data
// becomes the stream's own.
void settleFieldAppearance(QPDF& pdf, QPDFAnnotationObjectHelper& a)
{
    auto ap = a.getAppearanceStream("/N");
    if (!ap.isStream())
        return;
    // The filter works once: the data is read once.
    auto buf = ap.getStreamData(qpdf_dl_all);
    const std::string data(reinterpret_cast<const char*>(buf->getBuffer()), buf->getSize());
    auto fresh = QPDFObjectHandle::newStream(&pdf, data);
    auto dict = ap.getDict().shallowCopy();
    for (const char* key : {"/Filter", "/DecodeParms", "/Length"})
        dict.removeKey(key);
    for (auto const& key : dict.getKeys())
        fresh.getDict().replaceKey(key, dict.getKey(key));
    auto n = a.getAppearanceDictionary().getKey("/N");
    if (n.isStream())
        a.getAppearanceDictionary().replaceKey("/N", fresh);
    else if (n.isDictionary() && !a.getAppearanceState().empty())
        n.replaceKey(a.getAppearanceState(), fresh);
}

bool hasNormalAppearance(QPDFAnnotationObjectHelper& a)
{
    return a.getAppearanceStream("/N").isStream();
}

// A button whose state names no appearance shows nothing, as meant.
bool showsNothingByState(QPDFAnnotationObjectHelper& a)
{
    auto n = a.getAppearanceDictionary().getKey("/N");
    return n.isDictionary();
}

} // namespace

bool isStandardKind(const std::string& kind) { return standardKinds.count(kind) > 0; }
bool isNeverDrawnKind(const std::string& kind) { return notDrawn.count(kind) > 0; }

int forbiddenPrintFlags(QPDFAnnotationObjectHelper& a)
{
    return an_hidden | (isStandardKind(a.getSubtype()) ? 0 : an_invisible);
}

bool printsOnPaper(QPDFAnnotationObjectHelper& a)
{
    const int flags = a.getFlags();
    return (flags & an_print) && !(flags & forbiddenPrintFlags(a));
}

QStringList makeAppearances(QPDF& pdf, QPDFPageObjectHelper& page,
                            std::shared_ptr<QPDFAcroFormDocumentHelper>& form)
{
    QStringList undrawable;
    auto annots = page.getAnnotations();
    if (annots.empty())
        return undrawable;
    for (auto& a : annots) {
        const std::string kind = a.getSubtype();
        if (!printsOnPaper(a) || isNeverDrawnKind(kind))
            continue;
        try {
            if (kind == "/Widget") {
                const auto r = normalisedRect(a.getObjectHandle());
                if (!hasArea(r))
                    continue; // nothing to draw (invisible signatures and the like)
                if (!form)
                    form = std::make_shared<QPDFAcroFormDocumentHelper>(pdf);
                QPDFFormFieldObjectHelper f = form->getFieldForAnnotation(a);
                const std::string type = f.isNull() ? std::string() : f.getFieldType();
                const bool stale = form->getNeedAppearances() || !hasNormalAppearance(a);
                if (stale && (type == "/Tx" || type == "/Ch")) {
                    if (!hasNormalAppearance(a))
                        startFieldAppearance(pdf, a, r);
                    f.generateAppearance(a);
                    settleFieldAppearance(pdf, a);
                }
                else if (type == "/Btn" && (f.isCheckbox() || f.isRadioButton())) {
                    auto states = a.getAppearanceDictionary().getKey("/N");
                    // A radio button without appearances names no state of its
                    // own to tell whether it is the one chosen.
                    if (!a.getAppearanceDictionary().isDictionary() && f.isCheckbox())
                        makeButtonAppearance(pdf, a, f, r);
                    else if (form->getNeedAppearances() && states.isDictionary()) {
                        // The state shown follows the field's value.
                        auto v = f.getValue();
                        const bool on = v.isName() && v.getName() != "/Off" && states.hasKey(v.getName());
                        a.getObjectHandle().replaceKey("/AS", on ? v : QPDFObjectHandle::newName("/Off"));
                    }
                }
                if (!hasNormalAppearance(a) && !showsNothingByState(a) && type != "/Sig")
                    undrawable << QString::fromStdString(kind).mid(1);
                continue;
            }
            if (hasNormalAppearance(a))
                continue;
            auto oh = a.getObjectHandle();
            // The appearance covers the whole drawing, which may reach beyond
            // /Rect; /Rect follows, as the box the appearance is fitted to.
            const Rect box = drawingBox(oh, kind);
            if (!hasArea(box))
                continue;
            auto res = QPDFObjectHandle::newDictionary();
            const QByteArray ops = markupOps(pdf, oh, kind, normalisedRect(oh), res);
            if (ops.isEmpty()) {
                undrawable << QString::fromStdString(kind).mid(1);
                continue;
            }
            setAppearance(pdf, a, ops, box, res);
            if (numbers(oh.getKey("/Rect")) != std::vector<double>{box.llx, box.lly, box.urx, box.ury})
                oh.replaceKey("/Rect", QPDFObjectHandle::newFromRectangle(box));
        } catch (std::exception&) {
            undrawable << QString::fromStdString(kind).mid(1);
        }
    }
    return undrawable;
}

} // namespace pdfcore
