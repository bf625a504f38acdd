// Graphics state, colours and colour spaces, extended graphics states,
// paths, clipping and shadings.
#include "PdfEngine.h"

#include "PdfEngine_p.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

using namespace pdfcore;

namespace {

double clamp01(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

const char* deviceName(int space)
{
    switch (space) {
    case 1: return "/DeviceCMYK";
    case 2: return "/DeviceGray";
    default: return "/DeviceRGB";
    }
}

// A PDF name object's text for a colour name. QPDF takes "#xx" in it as an
// escape, so a "#" of the name is written as "#23"; NUL cannot be in a name.
std::string pdfName(const QString& n)
{
    std::string s(1, '/');
    for (char c : n.toUtf8()) {
        if (c == '#')
            s += "#23";
        else if (c != '\0')
            s += c;
    }
    return s;
}

int componentsOf(int space) { return space == 1 ? 4 : space == 2 ? 1 : 3; }

Colour::Kind kindOf(int space)
{
    return space == 1 ? Colour::CMYK : space == 2 ? Colour::Gray : Colour::RGB;
}

// A packed value read in a device space (bytes 0-255).
std::vector<double> unpack(uint32_t v, int space)
{
    std::vector<double> r;
    for (int i = 0; i < componentsOf(space); ++i)
        r.push_back(double((v >> (8 * i)) & 0xFF) / 255.0);
    return r;
}

QPDFObjectHandle realArray(const std::vector<double>& vs)
{
    auto a = QPDFObjectHandle::newArray();
    for (double v : vs)
        a.appendItem(QPDFObjectHandle::newReal(num(v).toStdString()));
    return a;
}

std::string keyOf(const std::vector<double>& vs)
{
    QByteArray k;
    for (double v : vs) {
        putNum(k, v);
        k += ',';
    }
    return k.toStdString();
}

// Linear interpolation function from c0 to c1.
QPDFObjectHandle blendFunction(const std::vector<double>& c0, const std::vector<double>& c1)
{
    auto f = QPDFObjectHandle::newDictionary();
    f.replaceKey("/FunctionType", QPDFObjectHandle::newInteger(2));
    f.replaceKey("/Domain", realArray({0, 1}));
    f.replaceKey("/C0", realArray(c0));
    f.replaceKey("/C1", realArray(c1));
    f.replaceKey("/N", QPDFObjectHandle::newInteger(1));
    return f;
}

} // namespace

// ------------------------------------------------------------ calculator check

namespace pdfcore {

// True when text is a brace-enclosed PostScript calculator program that
// takes `in` operands and leaves `out` results.
bool validCalculator(const QString& text, int in, int out)
{
    std::vector<QString> toks;
    QString cur;
    auto flush = [&] {
        if (!cur.isEmpty())
            toks.push_back(cur);
        cur.clear();
    };
    for (QChar ch : text) {
        if (ch == '{' || ch == '}') {
            flush();
            toks.push_back(QString(ch));
        } else if (ch.isSpace()) {
            flush();
        } else {
            cur += ch;
        }
    }
    flush();
    if (toks.size() < 2)
        return false;
    // Procedures are checked recursively; real tint programs nest a few levels.
    constexpr size_t maxNesting = 64;
    std::vector<int> match(toks.size(), -1);
    std::vector<int> open;
    for (int i = 0; i < int(toks.size()); ++i) {
        if (toks[size_t(i)] == "{") {
            open.push_back(i);
            if (open.size() > maxNesting)
                return false;
        } else if (toks[size_t(i)] == "}") {
            if (open.empty())
                return false;
            match[size_t(open.back())] = i;
            open.pop_back();
        }
    }
    if (!open.empty() || toks.front() != "{" || match[0] != int(toks.size()) - 1)
        return false;

    struct Op { int pop, push; };
    static const std::map<QString, Op> ops = {
        {"abs", {1, 1}},   {"add", {2, 1}},     {"atan", {2, 1}},  {"ceiling", {1, 1}},
        {"cos", {1, 1}},   {"cvi", {1, 1}},     {"cvr", {1, 1}},   {"div", {2, 1}},
        {"exp", {2, 1}},   {"floor", {1, 1}},   {"idiv", {2, 1}},  {"ln", {1, 1}},
        {"log", {1, 1}},   {"mod", {2, 1}},     {"mul", {2, 1}},   {"neg", {1, 1}},
        {"round", {1, 1}}, {"sin", {1, 1}},     {"sqrt", {1, 1}},  {"sub", {2, 1}},
        {"truncate", {1, 1}}, {"and", {2, 1}},  {"bitshift", {2, 1}}, {"eq", {2, 1}},
        {"false", {0, 1}}, {"ge", {2, 1}},      {"gt", {2, 1}},    {"le", {2, 1}},
        {"lt", {2, 1}},    {"ne", {2, 1}},      {"not", {1, 1}},   {"or", {2, 1}},
        {"true", {0, 1}},  {"xor", {2, 1}},     {"dup", {1, 2}},   {"exch", {2, 2}},
        {"pop", {1, 0}},
    };
    std::function<bool(int, int, int&)> sim = [&](int b, int e, int& depth) -> bool {
        // Integer literals just pushed (for index, roll and copy).
        long long last = 0, prev = 0;
        bool haveLast = false, havePrev = false;
        int i = b;
        while (i < e) {
            const QString& t = toks[size_t(i)];
            if (t == "{") {
                const int endA = match[size_t(i)];
                int next = endA + 1;
                if (depth < 1)
                    return false;
                depth -= 1; // the condition
                if (next < e && toks[size_t(next)] == "{") {
                    const int endB = match[size_t(next)];
                    if (endB + 1 >= e || toks[size_t(endB + 1)] != "ifelse")
                        return false;
                    int dA = depth, dB = depth;
                    if (!sim(i + 1, endA, dA) || !sim(next + 1, endB, dB) || dA != dB)
                        return false;
                    depth = dA;
                    i = endB + 2;
                } else {
                    if (next >= e || toks[size_t(next)] != "if")
                        return false;
                    int dA = depth;
                    if (!sim(i + 1, endA, dA) || dA != depth)
                        return false;
                    i = next + 1;
                }
                haveLast = havePrev = false;
                continue;
            }
            if (t == "}")
                return false;
            bool isNum = false;
            const double v = t.toDouble(&isNum);
            if (isNum && std::isfinite(v)) {
                ++depth;
                prev = last;
                havePrev = haveLast;
                haveLast = v == std::floor(v) && std::abs(v) < 1e9;
                last = haveLast ? (long long)v : 0;
                ++i;
                continue;
            }
            if (t == "index") {
                if (depth < 1)
                    return false;
                depth -= 1;
                if (haveLast && (last < 0 || depth < last + 1))
                    return false;
                depth += 1;
            } else if (t == "roll") {
                if (depth < 2)
                    return false;
                depth -= 2;
                if (havePrev && (prev < 0 || depth < prev))
                    return false;
            } else if (t == "copy") {
                if (!haveLast || last < 0 || depth < 1)
                    return false;
                depth -= 1;
                if (depth < last)
                    return false;
                depth += int(last);
            } else {
                auto it = ops.find(t);
                if (it == ops.end() || depth < it->second.pop)
                    return false;
                depth += it->second.push - it->second.pop;
            }
            haveLast = havePrev = false;
            ++i;
        }
        return true;
    };
    int depth = in;
    return sim(1, int(toks.size()) - 1, depth) && depth == out;
}

} // namespace pdfcore

// ------------------------------------------------------------ graphics state

bool PdfEngine::SaveGraphicState()
{
    if (!d->ensureDrawable()) {
        d->fail(PdfError::NoObject, "SaveGraphicState: no open page");
        return false;
    }
    auto* p = d->page();
    p->stack.emplace_back(p->gs, p->em);
    d->addOps("q\n");
    return true;
}

bool PdfEngine::RestoreGraphicState()
{
    auto* p = d->page();
    if (!p || p->stack.empty()) {
        d->fail(PdfError::NoObject, "RestoreGraphicState: nothing saved");
        return false;
    }
    d->endTextObject();
    p->gs = p->stack.back().first;
    p->em = p->stack.back().second;
    p->stack.pop_back();
    d->addOps("Q\n");
    return true;
}

static bool concat(PdfEngine::Impl& d, const Mat& m, const char* what)
{
    auto* gs = d.gs();
    if (!gs || !allFinite({m.a, m.b, m.c, m.d, m.e, m.f})) {
        d.fail(PdfError::NoObject, QString("%1: no open page or bad value").arg(what));
        return false;
    }
    gs->ctm = m.then(gs->ctm);
    return true;
}

bool PdfEngine::TranslateCoords(double x, double y)
{
    return concat(*d, Mat::translate(x, y), "TranslateCoords");
}

bool PdfEngine::RotateCoords(double angle, double x, double y)
{
    if (!std::isfinite(angle))
        return false;
    return concat(*d, Mat::rotate(angle).then(Mat::translate(x, y)), "RotateCoords");
}

bool PdfEngine::SetMatrix(const PdfMatrix& m)
{
    return concat(*d, Mat{m.a, m.b, m.c, m.d, m.x, m.y}, "SetMatrix");
}

bool PdfEngine::SetLineWidth(double w)
{
    auto* gs = d->gs();
    if (!gs || !std::isfinite(w))
        return false;
    gs->lineWidth = std::max(0.0, w);
    return true;
}

// A number of a dash array as QStringView::toDouble reads it; plain decimals
// ("-"? digits, then "." and digits or nothing) are read directly, the rest by Qt.
static double dashLength(QStringView text, bool* ok)
{
    char buf[32];
    const qsizetype n = text.size();
    qsizetype i = 0, digits = 0;
    if (n < qsizetype(sizeof buf)) {
        auto take = [&](bool (*accept)(char16_t)) {
            const qsizetype from = i;
            while (i < n && accept(text[i].unicode())) {
                buf[i] = char(text[i].unicode());
                ++i;
            }
            return i - from;
        };
        auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
        if (i < n && text[i] == u'-')
            buf[i++] = '-';
        digits = take(isDigit);
        if (digits > 0 && i < n && text[i] == u'.') {
            buf[i++] = '.';
            if (take(isDigit) == 0)
                digits = 0;
        }
    }
    if (digits > 0 && i == n) {
        double v = 0;
        const auto [end, error] = std::from_chars(buf, buf + n, v);
        if (error == std::errc() && end == buf + n) {
            *ok = true;
            return v;
        }
    }
    return text.toDouble(ok);
}

bool PdfEngine::SetLineDashPattern(const QString& dash, double phase)
{
    auto* gs = d->gs();
    if (!gs)
        return false;
    std::vector<double> lengths;
    bool solid = false;
    // Numbers between runs of white space and commas.
    auto separator = [](QChar c) { return c == u',' || c.isSpace(); };
    const qsizetype n = dash.size();
    for (qsizetype i = 0; i < n;) {
        if (separator(dash[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n && !separator(dash[end]))
            ++end;
        bool ok = false;
        const double v = dashLength(QStringView(dash).sliced(i, end - i), &ok);
        if (!ok || !std::isfinite(v) || v < 0)
            solid = true;
        lengths.push_back(v);
        i = end;
    }
    if (solid || std::all_of(lengths.begin(), lengths.end(), [](double v) { return v == 0; }))
        lengths.clear();
    gs->dash = lengths;
    gs->dashPhase = std::isfinite(phase) ? phase : 0;
    return true;
}

bool PdfEngine::SetGStateFlags(uint32_t flags, bool reset)
{
    d->gstateFlags = reset ? flags : (d->gstateFlags | flags);
    return true;
}

// ------------------------------------------------------------ colours

bool PdfEngine::SetColorSpace(int code)
{
    auto* gs = d->gs();
    if (!gs || code < 0 || code > 2) {
        d->fail(PdfError::NoObject, QString("SetColorSpace %1 ignored").arg(code));
        return false;
    }
    gs->deviceSpace = code;
    gs->spotCs = -1;
    return true;
}

int PdfEngine::GetColorSpace() const
{
    auto* gs = d->gs();
    return gs ? gs->deviceSpace : 0;
}

static bool setColour(PdfEngine::Impl& d, const std::vector<double>& values, bool stroke)
{
    auto* gs = d.gs();
    if (!gs)
        return false;
    Colour c;
    int space = values.size() == 1 ? 2 : values.size() == 3 ? 0 : values.size() == 4 ? 1 : gs->deviceSpace;
    c.kind = kindOf(space);
    c.v.assign(size_t(componentsOf(space)), 0.0);
    for (size_t i = 0; i < c.v.size() && i < values.size(); ++i)
        c.v[i] = clamp01(values[i]);
    (stroke ? gs->stroke : gs->fill) = c;
    return true;
}

bool PdfEngine::SetFillColor(const std::vector<double>& values) { return setColour(*d, values, false); }
bool PdfEngine::SetStrokeColor(const std::vector<double>& values) { return setColour(*d, values, true); }

static bool setPacked(PdfEngine::Impl& d, uint32_t packed, bool stroke)
{
    auto* gs = d.gs();
    if (!gs)
        return false;
    Colour c;
    c.kind = kindOf(gs->deviceSpace);
    c.v = unpack(packed, gs->deviceSpace);
    (stroke ? gs->stroke : gs->fill) = c;
    return true;
}

bool PdfEngine::SetFillColor(uint32_t packed) { return setPacked(*d, packed, false); }
bool PdfEngine::SetStrokeColor(uint32_t packed) { return setPacked(*d, packed, true); }

uint32_t PdfEngine::CMYK(int c, int m, int y, int k)
{
    auto cl = [](int v) { return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    return cl(c) | cl(m) << 8 | cl(y) << 16 | cl(k) << 24;
}

static int registerColourSpace(PdfEngine::Impl& d, const std::string& key, QPDFObjectHandle arr,
                               int components, bool deviceN, const QStringList& names)
{
    OutDoc& doc = *d.doc;
    if (auto it = doc.colourSpaceByKey.find(key); it != doc.colourSpaceByKey.end())
        return it->second;
    ColourSpaceDef def;
    def.obj = doc.pdf->makeIndirectObject(arr);
    def.components = components;
    def.deviceN = deviceN;
    def.names = names;
    doc.colourSpaces.push_back(def);
    const int h = int(doc.colourSpaces.size()) - 1;
    doc.colourSpaceByKey[key] = h;
    return h;
}

int PdfEngine::CreateSeparationCS(const QString& name, int alt, int, uint32_t value)
{
    if (!d->doc) {
        d->fail(PdfError::NoObject, "CreateSeparationCS: no document");
        return PdfError::NoObject;
    }
    if (pdfName(name) == "/") {
        d->fail(PdfError::Refused, "CreateSeparationCS: empty colour name");
        return PdfError::Refused;
    }
    if (alt < 0 || alt > 2)
        alt = 1;
    try {
        const auto c1 = unpack(value, alt);
        // Tint 0 is no ink: white in the alternate space.
        const std::vector<double> c0(c1.size(), alt == 1 ? 0.0 : 1.0);
        auto arr = QPDFObjectHandle::newArray();
        arr.appendItem(QPDFObjectHandle::newName("/Separation"));
        arr.appendItem(QPDFObjectHandle::newName(pdfName(name)));
        arr.appendItem(QPDFObjectHandle::newName(deviceName(alt)));
        arr.appendItem(blendFunction(c0, c1));
        const std::string key = "sep|" + name.toUtf8().toStdString() + "|" + std::to_string(alt)
                                + "|" + keyOf(c1);
        return registerColourSpace(*d, key, arr, 1, false, {name});
    } catch (std::exception& e) {
        d->fail(PdfError::Refused, QString("CreateSeparationCS: %1").arg(e.what()));
        return PdfError::Refused;
    }
}

int PdfEngine::CreateDeviceNColorSpace(const QStringList& names, const QString& psFunc, int alt,
                                       int)
{
    if (!d->doc) {
        d->fail(PdfError::NoObject, "CreateDeviceNColorSpace: no document");
        return PdfError::NoObject;
    }
    if (alt < 0 || alt > 2)
        alt = 1;
    std::set<std::string> seen;
    for (const QString& n : names) {
        const std::string written = pdfName(n);
        if (written == "/" || !seen.insert(written).second) {
            d->fail(PdfError::Refused, QString("DeviceN colour names refused: %1").arg(names.join(", ")));
            return PdfError::Refused;
        }
    }
    if (names.isEmpty() || !validCalculator(psFunc, int(names.size()), componentsOf(alt))) {
        d->fail(PdfError::Refused, QString("DeviceN function refused: %1").arg(psFunc));
        return PdfError::Refused;
    }
    try {
        QPDF& pdf = *d->doc->pdf;
        auto fn = QPDFObjectHandle::newStream(&pdf, psFunc.toUtf8().toStdString());
        auto fd = fn.getDict();
        fd.replaceKey("/FunctionType", QPDFObjectHandle::newInteger(4));
        std::vector<double> domain, range;
        for (int i = 0; i < names.size(); ++i)
            domain.insert(domain.end(), {0, 1});
        for (int i = 0; i < componentsOf(alt); ++i)
            range.insert(range.end(), {0, 1});
        fd.replaceKey("/Domain", realArray(domain));
        fd.replaceKey("/Range", realArray(range));
        auto nameArr = QPDFObjectHandle::newArray();
        std::string key = "dn|";
        for (const QString& n : names) {
            nameArr.appendItem(QPDFObjectHandle::newName(pdfName(n)));
            key += n.toUtf8().constData();
            key += '\x1f';
        }
        key += '|';
        key += std::to_string(alt);
        key += '|';
        key += psFunc.toUtf8().constData();
        if (auto it = d->doc->colourSpaceByKey.find(key); it != d->doc->colourSpaceByKey.end())
            return it->second;
        auto arr = QPDFObjectHandle::newArray();
        arr.appendItem(QPDFObjectHandle::newName("/DeviceN"));
        arr.appendItem(nameArr);
        arr.appendItem(QPDFObjectHandle::newName(deviceName(alt)));
        arr.appendItem(fn);
        return registerColourSpace(*d, key, arr, int(names.size()), true, names);
    } catch (std::exception& e) {
        d->fail(PdfError::Refused, QString("CreateDeviceNColorSpace: %1").arg(e.what()));
        return PdfError::Refused;
    }
}

bool PdfEngine::AddDeviceNSeparations(int dn, const QStringList& names, const std::vector<int>& seps)
{
    if (!d->doc || dn < 0 || dn >= int(d->doc->colourSpaces.size())
        || !d->doc->colourSpaces[size_t(dn)].deviceN) {
        d->fail(PdfError::NoObject, QString("AddDeviceNSeparations: no DeviceN space %1").arg(dn));
        return false;
    }
    auto& spaces = d->doc->colourSpaces;
    try {
        QPDFObjectHandle arr = spaces[size_t(dn)].obj;
        QPDFObjectHandle attrs = arr.getArrayNItems() > 4 ? arr.getArrayItem(4)
                                                          : QPDFObjectHandle::newDictionary();
        QPDFObjectHandle colorants = attrs.getKey("/Colorants");
        if (!colorants.isDictionary())
            colorants = QPDFObjectHandle::newDictionary();
        bool any = false;
        for (int i = 0; i < names.size() && i < int(seps.size()); ++i) {
            const int s = seps[size_t(i)];
            if (names[i].isEmpty() || s < 0 || s >= int(spaces.size()) || spaces[size_t(s)].deviceN)
                continue;
            colorants.replaceKey(pdfName(names[i]), spaces[size_t(s)].obj);
            any = true;
        }
        attrs.replaceKey("/Colorants", colorants);
        if (arr.getArrayNItems() > 4)
            arr.setArrayItem(4, attrs);
        else
            arr.appendItem(attrs);
        return any;
    } catch (std::exception& e) {
        d->fail(PdfError::NoObject, QString("AddDeviceNSeparations: %1").arg(e.what()));
        return false;
    }
}

bool PdfEngine::SetExtColorSpace(int cs)
{
    auto* gs = d->gs();
    if (!gs || cs < 0 || cs >= int(d->doc->colourSpaces.size())) {
        d->fail(PdfError::NoObject, QString("SetExtColorSpace: no colour space %1").arg(cs));
        return false;
    }
    gs->spotCs = cs;
    return true;
}

static bool setTints(PdfEngine::Impl& d, const uint8_t* bytes, int count, bool stroke)
{
    auto* gs = d.gs();
    if (!gs || !bytes || count <= 0)
        return false;
    Colour c;
    int n = 0;
    if (gs->spotCs >= 0 && gs->spotCs < int(d.doc->colourSpaces.size())) {
        c.kind = Colour::Spot;
        c.cs = gs->spotCs;
        n = d.doc->colourSpaces[size_t(gs->spotCs)].components;
    } else {
        c.kind = kindOf(gs->deviceSpace);
        n = componentsOf(gs->deviceSpace);
    }
    c.v.assign(size_t(n), 0.0);
    for (int i = 0; i < n && i < count; ++i)
        c.v[size_t(i)] = bytes[i] / 255.0;
    (stroke ? gs->stroke : gs->fill) = c;
    return true;
}

bool PdfEngine::SetFillColorEx(const uint8_t* bytes, int count) { return setTints(*d, bytes, count, false); }
bool PdfEngine::SetStrokeColorEx(const uint8_t* bytes, int count) { return setTints(*d, bytes, count, true); }

// ------------------------------------------------------------ extended graphics states

int PdfEngine::CreateExtGState(const ExtGState& rec)
{
    if (!d->doc) {
        d->fail(PdfError::NoObject, "CreateExtGState: no document");
        return PdfError::NoObject;
    }
    OutDoc& doc = *d->doc;
    const auto record = std::make_tuple(rec.FillAlpha, rec.StrokeAlpha, rec.OverPrintFill, rec.OverPrintStroke,
                                        rec.OverPrintMode, rec.RenderingIntent);
    const bool byRecord = !std::isnan(rec.FillAlpha) && !std::isnan(rec.StrokeAlpha);
    if (byRecord)
        if (auto it = doc.extGStateByRecord.find(record); it != doc.extGStateByRecord.end())
            return it->second;
    try {
        // The key first: most calls ask for a state made before.
        static const char* intents[] = {"/AbsoluteColorimetric", "/Perceptual",
                                        "/RelativeColorimetric", "/Saturation"};
        const bool alphas[2] = {rec.FillAlpha != ExtGState::Unset, rec.StrokeAlpha != ExtGState::Unset};
        const QByteArray alphaText[2] = {alphas[0] ? num(clamp01(rec.FillAlpha)) : QByteArray(),
                                         alphas[1] ? num(clamp01(rec.StrokeAlpha)) : QByteArray()};
        const bool intent = rec.RenderingIntent >= 0 && rec.RenderingIntent <= 3;
        std::string key;
        if (alphas[0])
            key += "/ca" + alphaText[0].toStdString();
        if (alphas[1])
            key += "/CA" + alphaText[1].toStdString();
        if (rec.OverPrintFill >= 0)
            key += rec.OverPrintFill ? "/op1" : "/op0";
        if (rec.OverPrintStroke >= 0)
            key += rec.OverPrintStroke ? "/OP1" : "/OP0";
        if (rec.OverPrintMode >= 0)
            key += rec.OverPrintMode ? "/OPM1" : "/OPM0";
        if (intent)
            key += "/RI" + std::to_string(rec.RenderingIntent);
        if (auto it = doc.extGStateByKey.find(key); it != doc.extGStateByKey.end()) {
            if (byRecord)
                doc.extGStateByRecord.emplace(record, it->second);
            return it->second;
        }
        auto dict = QPDFObjectHandle::newDictionary();
        dict.replaceKey("/Type", QPDFObjectHandle::newName("/ExtGState"));
        if (alphas[0])
            dict.replaceKey("/ca", QPDFObjectHandle::newReal(alphaText[0].toStdString()));
        if (alphas[1])
            dict.replaceKey("/CA", QPDFObjectHandle::newReal(alphaText[1].toStdString()));
        if (rec.OverPrintFill >= 0)
            dict.replaceKey("/op", QPDFObjectHandle::newBool(rec.OverPrintFill != 0));
        if (rec.OverPrintStroke >= 0)
            dict.replaceKey("/OP", QPDFObjectHandle::newBool(rec.OverPrintStroke != 0));
        if (rec.OverPrintMode >= 0)
            dict.replaceKey("/OPM", QPDFObjectHandle::newInteger(rec.OverPrintMode ? 1 : 0));
        if (intent)
            dict.replaceKey("/RI", QPDFObjectHandle::newName(intents[rec.RenderingIntent]));
        doc.extGStates.push_back(doc.pdf->makeIndirectObject(dict));
        const int h = int(doc.extGStates.size()) - 1;
        doc.extGStateByKey[key] = h;
        if (byRecord)
            doc.extGStateByRecord.emplace(record, h);
        return h;
    } catch (std::exception& e) {
        d->fail(PdfError::NoObject, QString("CreateExtGState: %1").arg(e.what()));
        return PdfError::NoObject;
    }
}

bool PdfEngine::SetExtGState(int h)
{
    auto* gs = d->gs();
    if (!gs || h < 0 || h >= int(d->doc->extGStates.size())) {
        d->fail(PdfError::NoObject, QString("SetExtGState: no state %1").arg(h));
        return false;
    }
    const std::string name = d->addResource("/ExtGState", d->doc->extGStates[size_t(h)]);
    if (auto* p = d->page()) {
        p->content += '/';
        p->content.append(name.data(), qsizetype(name.size()));
        p->content += " gs\n";
        ++d->revision;
    }
    gs->extGState = h;
    return true;
}

// ------------------------------------------------------------ paths

namespace {

enum class Join { Move, Line, None };

void addSeg(PageState& p, PathSeg::Op op, std::initializer_list<double> pts)
{
    PathSeg s;
    s.op = op;
    int i = 0;
    for (double v : pts)
        s.p[i++] = v;
    p.path.push_back(s);
    if (op == PathSeg::Move) {
        p.startX = s.p[0];
        p.startY = s.p[1];
    }
    if (op == PathSeg::Close) {
        p.curX = p.startX;
        p.curY = p.startY;
    } else {
        p.curX = s.p[i - 2];
        p.curY = s.p[i - 1];
    }
    p.haveCurrentPoint = true;
}

struct PathBuilder
{
    PageState& p;
    void move(double x, double y)
    {
        double px, py;
        p.gs.ctm.map(x, y, px, py);
        addSeg(p, PathSeg::Move, {px, py});
    }
    void line(double x, double y)
    {
        if (!p.haveCurrentPoint)
            return move(x, y);
        double px, py;
        p.gs.ctm.map(x, y, px, py);
        addSeg(p, PathSeg::Line, {px, py});
    }
    void curve(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        if (!p.haveCurrentPoint)
            move(x1, y1);
        double a, b, c, d, e, f;
        p.gs.ctm.map(x1, y1, a, b);
        p.gs.ctm.map(x2, y2, c, d);
        p.gs.ctm.map(x3, y3, e, f);
        addSeg(p, PathSeg::Curve, {a, b, c, d, e, f});
    }
    void close()
    {
        if (!p.path.empty() && p.path.back().op != PathSeg::Close)
            addSeg(p, PathSeg::Close, {});
    }
    // Elliptic arc from a0 over sweep degrees (counter-clockwise when positive).
    void arc(double cx, double cy, double rx, double ry, double a0, double sweep, Join join)
    {
        const double r0 = a0 * M_PI / 180;
        const double sx = cx + rx * std::cos(r0), sy = cy + ry * std::sin(r0);
        if (join == Join::Move || (join == Join::Line && !p.haveCurrentPoint))
            move(sx, sy);
        else if (join == Join::Line)
            line(sx, sy);
        const int n = std::max(1, int(std::ceil(std::abs(sweep) / 90.0 - 1e-9)));
        const double step = sweep / n * M_PI / 180;
        const double k = 4.0 / 3.0 * std::tan(step / 4);
        double t1 = r0;
        for (int i = 0; i < n; ++i) {
            const double t2 = r0 + step * (i + 1);
            const double c1 = std::cos(t1), s1 = std::sin(t1), c2 = std::cos(t2), s2 = std::sin(t2);
            curve(cx + rx * (c1 - k * s1), cy + ry * (s1 + k * c1), cx + rx * (c2 + k * s2),
                  cy + ry * (s2 - k * c2), cx + rx * c2, cy + ry * s2);
            t1 = t2;
        }
    }
};

// Sweep from a0 to a1, counter-clockwise, in (0, 360].
double sweepOf(double a0, double a1)
{
    double s = std::fmod(a1 - a0, 360.0);
    if (s <= 0)
        s += 360;
    if (a1 - a0 >= 360)
        s = 360;
    return s;
}

void putPoint(QByteArray& ops, const Mat& inv, double x, double y)
{
    double u, v;
    inv.map(x, y, u, v);
    putNum(ops, u);
    ops += ' ';
    putNum(ops, v);
    ops += ' ';
}

} // namespace

// Writes the current path in the user space now in force.
static void writePath(PageState& p, QByteArray& ops)
{
    const Mat inv = p.em.ctm.inverted().value_or(Mat{});
    for (const PathSeg& s : p.path) {
        switch (s.op) {
        case PathSeg::Move:
            putPoint(ops, inv, s.p[0], s.p[1]);
            ops += "m\n";
            break;
        case PathSeg::Line:
            putPoint(ops, inv, s.p[0], s.p[1]);
            ops += "l\n";
            break;
        case PathSeg::Curve:
            putPoint(ops, inv, s.p[0], s.p[1]);
            putPoint(ops, inv, s.p[2], s.p[3]);
            putPoint(ops, inv, s.p[4], s.p[5]);
            ops += "c\n";
            break;
        case PathSeg::Close: ops += "h\n"; break;
        }
    }
}

// Paints the current path with a fill mode; 10 and unknown modes keep it.
static bool paintPath(PdfEngine::Impl& d, int mode, int clipMode = -1)
{
    auto* p = d.page();
    if (!p)
        return false;
    const bool clip = clipMode >= 0;
    const char* paint = mode == 3 ? "f*" : mode == 4 ? "S" : mode == 5 ? "B*" : nullptr;
    if (!paint && !clip)
        return true;
    if (p->path.empty()) {
        return false;
    }
    unsigned parts = PdfEngine::Impl::FlushCtm;
    if (mode == 3 || mode == 5)
        parts |= PdfEngine::Impl::FlushFill;
    if (mode == 4 || mode == 5)
        parts |= PdfEngine::Impl::FlushStroke | PdfEngine::Impl::FlushLine;
    if (!d.flushState(parts)) {
        d.dropPath();
        return false;
    }
    QByteArray& ops = p->content;
    writePath(*p, ops);
    if (clip)
        ops += clipMode == 1 ? "W " : "W* ";
    ops += paint ? paint : "n";
    ops += '\n';
    ++d.revision;
    d.dropPath();
    return true;
}

static PageState* pathPage(PdfEngine::Impl& d, std::initializer_list<double> vs)
{
    if (!allFinite(vs) || !d.ensureDrawable())
        return nullptr;
    return d.page();
}

bool PdfEngine::MoveTo(double x, double y)
{
    auto* p = pathPage(*d, {x, y});
    if (!p)
        return false;
    PathBuilder{*p}.move(x, y);
    return true;
}

bool PdfEngine::LineTo(double x, double y)
{
    auto* p = pathPage(*d, {x, y});
    if (!p)
        return false;
    PathBuilder{*p}.line(x, y);
    return true;
}

// Current point in user space (origin when there is none).
static void currentUser(PageState& p, double& x, double& y)
{
    x = y = 0;
    if (!p.haveCurrentPoint)
        return;
    if (auto inv = p.gs.ctm.inverted())
        inv->map(p.curX, p.curY, x, y);
}

bool PdfEngine::Bezier_1_3(double x1, double y1, double x3, double y3)
{
    auto* p = pathPage(*d, {x1, y1, x3, y3});
    if (!p)
        return false;
    PathBuilder{*p}.curve(x1, y1, x3, y3, x3, y3);
    return true;
}

bool PdfEngine::Bezier_2_3(double x2, double y2, double x3, double y3)
{
    auto* p = pathPage(*d, {x2, y2, x3, y3});
    if (!p)
        return false;
    double x0, y0;
    currentUser(*p, x0, y0);
    PathBuilder{*p}.curve(x0, y0, x2, y2, x3, y3);
    return true;
}

bool PdfEngine::Bezier_1_2_3(double x1, double y1, double x2, double y2, double x3, double y3)
{
    auto* p = pathPage(*d, {x1, y1, x2, y2, x3, y3});
    if (!p)
        return false;
    PathBuilder{*p}.curve(x1, y1, x2, y2, x3, y3);
    return true;
}

bool PdfEngine::DrawArcEx(double cx, double cy, double w, double h, double a0, double a1)
{
    auto* p = pathPage(*d, {cx, cy, w, h, a0, a1});
    if (!p)
        return false;
    PathBuilder{*p}.arc(cx, cy, std::abs(w) / 2, std::abs(h) / 2, a0, sweepOf(a0, a1), Join::Line);
    return true;
}

bool PdfEngine::Rectangle(double x, double y, double w, double h, int mode)
{
    auto* p = pathPage(*d, {x, y, w, h});
    if (!p)
        return false;
    PathBuilder b{*p};
    b.move(x, y);
    b.line(x + w, y);
    b.line(x + w, y + h);
    b.line(x, y + h);
    b.close();
    return paintPath(*d, mode);
}

bool PdfEngine::RoundRect(double x, double y, double w, double h, double r, int mode)
{
    auto* p = pathPage(*d, {x, y, w, h, r});
    if (!p)
        return false;
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    r = std::min(r, std::min(w, h) / 2);
    if (r <= 0)
        return Rectangle(x, y, w, h, mode);
    PathBuilder b{*p};
    b.move(x + r, y);
    b.line(x + w - r, y);
    b.arc(x + w - r, y + r, r, r, -90, 90, Join::None);
    b.line(x + w, y + h - r);
    b.arc(x + w - r, y + h - r, r, r, 0, 90, Join::None);
    b.line(x + r, y + h);
    b.arc(x + r, y + h - r, r, r, 90, 90, Join::None);
    b.line(x, y + r);
    b.arc(x + r, y + r, r, r, 180, 90, Join::None);
    b.close();
    return paintPath(*d, mode);
}

bool PdfEngine::DrawCircle(double x, double y, double r, int mode)
{
    auto* p = pathPage(*d, {x, y, r});
    if (!p)
        return false;
    r = std::abs(r);
    PathBuilder b{*p};
    b.arc(x, y, r, r, 0, 360, Join::Move);
    b.close();
    return paintPath(*d, mode);
}

bool PdfEngine::DrawChord(double x, double y, double w, double h, double a0, double a1, int mode)
{
    auto* p = pathPage(*d, {x, y, w, h, a0, a1});
    if (!p)
        return false;
    PathBuilder b{*p};
    b.arc(x, y, std::abs(w) / 2, std::abs(h) / 2, a0, sweepOf(a0, a1), Join::Move);
    b.close();
    return paintPath(*d, mode);
}

bool PdfEngine::Triangle(double x1, double y1, double x2, double y2, double x3, double y3, int mode)
{
    auto* p = pathPage(*d, {x1, y1, x2, y2, x3, y3});
    if (!p)
        return false;
    PathBuilder b{*p};
    b.move(x1, y1);
    b.line(x2, y2);
    b.line(x3, y3);
    b.close();
    return paintPath(*d, mode);
}

bool PdfEngine::ClosePath(int mode)
{
    auto* p = pathPage(*d, {});
    if (!p)
        return false;
    PathBuilder{*p}.close();
    return paintPath(*d, mode);
}

bool PdfEngine::StrokePath()
{
    auto* p = pathPage(*d, {});
    if (!p || p->path.empty())
        return false;
    return paintPath(*d, 4);
}

bool PdfEngine::ClipPath(int clipMode, int fillMode)
{
    auto* p = pathPage(*d, {});
    if (!p || p->path.empty())
        return false;
    return paintPath(*d, fillMode, clipMode == 1 ? 1 : 0);
}

// ------------------------------------------------------------ shadings

static int createShading(PdfEngine::Impl& d, int type, const std::vector<double>& coords,
                         uint32_t sColor, uint32_t eColor, bool e1, bool e2, bool empty)
{
    if (!d.doc) {
        d.fail(PdfError::NoObject, "Shading: no document");
        return PdfError::NoObject;
    }
    for (double v : coords)
        if (!std::isfinite(v)) {
            d.fail(PdfError::NoObject, "Shading: bad coordinates");
            return PdfError::NoObject;
        }
    try {
        auto* gs = d.gs();
        const int space = gs ? gs->deviceSpace : 0;
        const Mat creation = gs ? gs->ctm : Mat{};
        OutDoc& doc = *d.doc;
        // A shading asked for again with the same values: found before its key is written.
        std::vector<double> asked{double(type), double(space), double(sColor), double(eColor), double(e1),
                                  double(e2), creation.a, creation.b, creation.c, creation.d, creation.e, creation.f};
        asked.insert(asked.end(), coords.begin(), coords.end());
        const bool byInput = std::all_of(asked.begin(), asked.end(), [](double v) { return std::isfinite(v); });
        if (byInput)
            if (auto it = doc.shadingHandleByInput.find(asked); it != doc.shadingHandleByInput.end())
                return it->second;
        const auto c0 = unpack(sColor, space), c1 = unpack(eColor, space);
        QByteArray key = QByteArray::number(type) + '|' + QByteArray::number(space) + '|';
        auto putKey = [&key](std::initializer_list<const std::vector<double>*> parts) {
            for (const std::vector<double>* part : parts) {
                for (double v : *part) {
                    putNum(key, v);
                    key += ',';
                }
                key += '|';
            }
        };
        putKey({&coords, &c0, &c1});
        key += e1 ? '1' : '0';
        key += e2 ? '1' : '0';
        const std::string objKey = key.toStdString();
        key += '|';
        const std::vector<double> placed{creation.a, creation.b, creation.c, creation.d, creation.e, creation.f};
        putKey({&placed});
        key.chop(1);
        const std::string handleKey = key.toStdString();
        if (auto it = doc.shadingHandleByKey.find(handleKey); it != doc.shadingHandleByKey.end()) {
            if (byInput)
                doc.shadingHandleByInput.emplace(std::move(asked), it->second);
            return it->second;
        }
        QPDFObjectHandle obj;
        if (auto it = doc.shadingByKey.find(objKey); it != doc.shadingByKey.end()) {
            obj = it->second;
        } else {
            auto sh = QPDFObjectHandle::newDictionary();
            sh.replaceKey("/ShadingType", QPDFObjectHandle::newInteger(type));
            sh.replaceKey("/ColorSpace", QPDFObjectHandle::newName(deviceName(space)));
            sh.replaceKey("/Coords", realArray(coords));
            sh.replaceKey("/Function", blendFunction(c0, c1));
            auto ext = QPDFObjectHandle::newArray();
            ext.appendItem(QPDFObjectHandle::newBool(e1));
            ext.appendItem(QPDFObjectHandle::newBool(e2));
            sh.replaceKey("/Extend", ext);
            obj = doc.pdf->makeIndirectObject(sh);
            doc.shadingByKey[objKey] = obj;
        }
        doc.shadings.push_back(ShadingDef{obj, creation, empty});
        const int h = int(doc.shadings.size()) - 1;
        doc.shadingHandleByKey[handleKey] = h;
        if (byInput)
            doc.shadingHandleByInput.emplace(std::move(asked), h);
        return h;
    } catch (std::exception& e) {
        d.fail(PdfError::NoObject, QString("Shading: %1").arg(e.what()));
        return PdfError::NoObject;
    }
}

int PdfEngine::CreateAxialShading(double sX, double sY, double eX, double eY, double,
                                  uint32_t sColor, uint32_t eColor, bool extend1, bool extend2)
{
    const bool empty = sX == eX && sY == eY;
    return createShading(*d, 2, {sX, sY, eX, eY}, sColor, eColor, extend1, extend2, empty);
}

int PdfEngine::CreateRadialShading(double sX, double sY, double r1, double eX, double eY, double r2,
                                   double, uint32_t sColor, uint32_t eColor, bool extend1,
                                   bool extend2)
{
    r1 = std::isfinite(r1) ? std::max(0.0, r1) : r1;
    r2 = std::isfinite(r2) ? std::max(0.0, r2) : r2;
    const bool empty = r1 == 0 && r2 == 0 && !extend1 && !extend2;
    return createShading(*d, 3, {sX, sY, r1, eX, eY, r2}, sColor, eColor, extend1, extend2, empty);
}

bool PdfEngine::ApplyShading(int h)
{
    if (!d->doc || h < 0 || h >= int(d->doc->shadings.size())) {
        d->fail(PdfError::NoObject, QString("ApplyShading: no shading %1").arg(h));
        return false;
    }
    if (!d->ensureDrawable())
        return false;
    const ShadingDef& sh = d->doc->shadings[size_t(h)];
    if (sh.empty)
        return true;
    auto* p = d->page();
    const auto inv = p->em.ctm.inverted();
    if (!inv || !sh.creation.invertible())
        return false;
    const std::string name = d->addResource("/Shading", sh.obj);
    QByteArray ops = "q\n";
    putCm(ops, sh.creation.then(*inv));
    ops += '/';
    ops += name.c_str();
    ops += " sh\nQ\n";
    d->addOps(ops);
    return true;
}
