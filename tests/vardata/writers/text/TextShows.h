// Reading text back from a page's content as a press operator would check it:
// every text show (TJ, Tj) with its origin and axes in page space, its
// size, the text draw mode and the fill colour in force, and the graphics
// state resources it used. Shared by the text and text effect tests.
#pragma once

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QString>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace vdtest {

struct TextShow
{
    double x = 0, y = 0;   // origin in page space
    double ux = 1, uy = 0; // the text x axis in page space (length = horizontal scale)
    double vx = 0, vy = 1; // the text y axis in page space
    double size = 0;       // Tf size
    int mode = 0;          // Tr
    int glyphs = 0;        // glyphs shown (2-byte codes)
    std::string fillOp;    // "k" for CMYK, "scn" for a spot colour, "" none set
    std::vector<double> fill;
    std::string gs;        // the last ExtGState name set

    // Glyph height in page space: size times the length of the y axis.
    double height() const { return size * std::hypot(vx, vy); }
    double angle() const { return std::atan2(uy, ux) * 180 / M_PI; }
};

class TextShowReader : public QPDFObjectHandle::ParserCallbacks
{
public:
    std::vector<TextShow> shows;

    void handleObject(QPDFObjectHandle obj) override
    {
        if (!obj.isOperator()) {
            ops_.push_back(obj);
            return;
        }
        const std::string op = obj.getOperatorValue();
        auto n = [&](size_t i) {
            return i < ops_.size() && ops_[i].isNumber() ? ops_[i].getNumericValue() : 0.0;
        };
        if (op == "q") {
            stack_.push_back(s_);
        } else if (op == "Q") {
            if (!stack_.empty()) {
                s_ = stack_.back();
                stack_.pop_back();
            }
        } else if (op == "cm" && ops_.size() == 6) {
            s_.ctm = mul({n(0), n(1), n(2), n(3), n(4), n(5)}, s_.ctm);
        } else if (op == "k") {
            s_.fillOp = "k";
            s_.fill = {n(0), n(1), n(2), n(3)};
        } else if (op == "scn") {
            s_.fillOp = "scn";
            s_.fill.clear();
            for (size_t i = 0; i < ops_.size(); ++i)
                s_.fill.push_back(n(i));
        } else if (op == "gs" && !ops_.empty()) {
            s_.gs = ops_[0].getName().substr(1);
        } else if (op == "Tr") {
            s_.mode = int(n(0));
        } else if (op == "Tf") {
            s_.size = n(1);
        } else if (op == "BT") {
            tm_ = {1, 0, 0, 1, 0, 0};
        } else if (op == "Tm" && ops_.size() == 6) {
            tm_ = {n(0), n(1), n(2), n(3), n(4), n(5)};
        } else if (op == "Td") {
            tm_ = mul({1, 0, 0, 1, n(0), n(1)}, tm_);
        } else if (op == "TJ" || op == "Tj") {
            const M m = mul(tm_, s_.ctm);
            TextShow t;
            t.x = m[4];
            t.y = m[5];
            t.ux = m[0];
            t.uy = m[1];
            t.vx = m[2];
            t.vy = m[3];
            t.size = s_.size;
            t.mode = s_.mode;
            t.fillOp = s_.fillOp;
            t.fill = s_.fill;
            t.gs = s_.gs;
            if (!ops_.empty())
                t.glyphs = glyphCount(ops_[0]);
            shows.push_back(t);
        }
        ops_.clear();
    }
    void handleEOF() override {}

private:
    using M = std::array<double, 6>;
    static M mul(const M& a, const M& b)
    {
        return {a[0] * b[0] + a[1] * b[2],        a[0] * b[1] + a[1] * b[3],
                a[2] * b[0] + a[3] * b[2],        a[2] * b[1] + a[3] * b[3],
                a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5]};
    }
    static int glyphCount(QPDFObjectHandle o)
    {
        if (o.isString())
            return int(o.getStringValue().size() / 2);
        int g = 0;
        if (o.isArray())
            for (int i = 0; i < o.getArrayNItems(); ++i)
                g += glyphCount(o.getArrayItem(i));
        return g;
    }
    struct State
    {
        M ctm{1, 0, 0, 1, 0, 0};
        double size = 0;
        int mode = 0;
        std::string fillOp;
        std::vector<double> fill;
        std::string gs;
    };
    State s_;
    std::vector<State> stack_;
    M tm_{1, 0, 0, 1, 0, 0};
    std::vector<QPDFObjectHandle> ops_;
};

inline std::vector<TextShow> textShows(const QString& file, int page = 1)
{
    TextShowReader r;
    try {
        QPDF pdf;
        pdf.processFile(file.toStdString().c_str());
        auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
        if (page >= 1 && size_t(page) <= pages.size())
            pages[size_t(page - 1)].parseContents(&r);
    } catch (std::exception&) {
    }
    return r.shows;
}

// The page's /ExtGState resources: name and its /ca, /CA, /op, /OP, /OPM
// values (-1 when a key is missing).
struct GsValues
{
    std::string name;
    double ca = -1, CA = -1;
    int op = -1, OP = -1, OPM = -1;
};

// Calls `each(name, object)` for every entry of a page's resource category
// (`key` "/ExtGState", "/Shading", ...).
template <class Each>
void forResources(const QString& file, int page, const char* key, Each each)
{
    try {
        QPDF pdf;
        pdf.processFile(file.toStdString().c_str());
        auto pages = QPDFPageDocumentHelper(pdf).getAllPages();
        if (page < 1 || size_t(page) > pages.size())
            return;
        auto dict = pages[size_t(page - 1)].getObjectHandle().getKey("/Resources").getKey(key);
        if (dict.isDictionary())
            for (const std::string& k : dict.getKeys())
                each(k.substr(1), dict.getKey(k));
    } catch (std::exception&) {
    }
}

inline std::vector<GsValues> extGStates(const QString& file, int page = 1)
{
    std::vector<GsValues> out;
    forResources(file, page, "/ExtGState", [&](const std::string& name, QPDFObjectHandle d) {
        auto num = [&](const char* key) { return d.getKey(key).isNumber() ? d.getKey(key).getNumericValue() : -1.0; };
        auto flag = [&](const char* key) {
            auto o = d.getKey(key);
            return o.isBool() ? int(o.getBoolValue()) : o.isNumber() ? int(o.getNumericValue()) : -1;
        };
        out.push_back({name, num("/ca"), num("/CA"), flag("/op"), flag("/OP"), flag("/OPM")});
    });
    return out;
}

} // namespace vdtest

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <memory>

namespace vdtest {

// The words Poppler reads on a page, boxes in page space (y up).
struct Word
{
    QString text;
    double left = 0, bottom = 0, right = 0, top = 0;
};

inline std::vector<Word> words(const QString& file, int page = 1)
{
    std::vector<Word> out;
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(file.toStdString()));
    if (!doc || page < 1 || page > doc->pages())
        return out;
    std::unique_ptr<poppler::page> p(doc->create_page(page - 1));
    if (!p)
        return out;
    const double h = p->page_rect().height();
    for (const poppler::text_box& b : p->text_list()) {
        const poppler::rectf r = b.bbox();
        const poppler::byte_array u = b.text().to_utf8();
        out.push_back({QString::fromUtf8(u.data(), qsizetype(u.size())), r.left(), h - r.bottom(), r.right(),
                       h - r.top()});
    }
    return out;
}

} // namespace vdtest

namespace vdtest {

// The shadings a page paints (its /Shading resources): type (2 axial, 3
// radial), /Coords and /Extend.
struct ShadingValues
{
    int type = 0;
    std::vector<double> coords;
    std::vector<bool> extend;
};

inline std::vector<ShadingValues> pageShadings(const QString& file, int page = 1)
{
    std::vector<ShadingValues> out;
    forResources(file, page, "/Shading", [&](const std::string&, QPDFObjectHandle d) {
        ShadingValues v;
        v.type = d.getKey("/ShadingType").getIntValueAsInt();
        auto c = d.getKey("/Coords");
        for (int i = 0; i < c.getArrayNItems(); ++i)
            v.coords.push_back(c.getArrayItem(i).getNumericValue());
        auto e = d.getKey("/Extend");
        for (int i = 0; e.isArray() && i < e.getArrayNItems(); ++i)
            v.extend.push_back(e.getArrayItem(i).getBoolValue());
        out.push_back(v);
    });
    return out;
}

} // namespace vdtest
