#include "PdfFixtures.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <functional>

#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <memory>

namespace pdffix {

namespace {

QPDFObjectHandle boxArray(const Box& b)
{
    auto a = QPDFObjectHandle::newArray();
    for (double v : b)
        a.appendItem(QPDFObjectHandle::newReal(v, 4));
    return a;
}

std::string f(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

// Parses PDF object text in which "{form:W H:ops}" stands for a form XObject
// of W x H points drawing ops (made indirect).
QPDFObjectHandle parseWithForms(QPDF& pdf, std::string text)
{
    for (size_t at; (at = text.find("{form:")) != std::string::npos;) {
        const size_t mid = text.find(':', at + 6), end = text.find('}', mid);
        double w = 0, h = 0;
        std::sscanf(text.substr(at + 6, mid - at - 6).c_str(), "%lf %lf", &w, &h);
        auto form = QPDFObjectHandle::newStream(&pdf, text.substr(mid + 1, end - mid - 1));
        form.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        form.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        form.getDict().replaceKey("/BBox", boxArray({0, 0, w, h}));
        const std::string ref = std::to_string(form.getObjectID()) + " 0 R";
        text.replace(at, end - at + 1, ref);
    }
    return QPDFObjectHandle::parse(&pdf, text);
}

bool buildAndWrite(const QString& path, const std::vector<PageSpec>& pages,
                   const std::string* userPassword, const DocSpec& doc = {})
{
    try {
        QPDF pdf;
        pdf.emptyPDF();
        auto root = pdf.getRoot().getKey("/Pages");
        auto kids = QPDFObjectHandle::newArray();
        auto fields = QPDFObjectHandle::newArray();
        for (const PageSpec& s : pages) {
            const Box media = s.media.value_or(Box{0, 0, s.w, s.h});
            auto page = QPDFObjectHandle::newDictionary();
            page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
            page.replaceKey("/MediaBox", boxArray(media));
            if (s.crop)
                page.replaceKey("/CropBox", boxArray(*s.crop));
            page.replaceKey("/Resources", s.resources.isEmpty()
                                              ? QPDFObjectHandle::newDictionary()
                                              : parseWithForms(pdf, s.resources.toStdString()));
            const QByteArray content = s.content.isEmpty() ? markerContent(media) : s.content;
            page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content.toStdString()));
            page = pdf.makeIndirectObject(page);
            if (!s.annots.empty()) {
                auto annots = QPDFObjectHandle::newArray();
                for (const QByteArray& text : s.annots) {
                    auto a = parseWithForms(pdf, text.toStdString());
                    a.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
                    a.replaceKey("/P", page);
                    a = pdf.makeIndirectObject(a);
                    annots.appendItem(a);
                    if (a.hasKey("/FT"))
                        fields.appendItem(a);
                }
                page.replaceKey("/Annots", annots);
            }
            if (s.rotateOnParent) {
                auto node = QPDFObjectHandle::newDictionary();
                node.replaceKey("/Type", QPDFObjectHandle::newName("/Pages"));
                node.replaceKey("/Rotate", QPDFObjectHandle::newInteger(s.rotate));
                node.replaceKey("/Count", QPDFObjectHandle::newInteger(1));
                auto nk = QPDFObjectHandle::newArray();
                nk.appendItem(page);
                node.replaceKey("/Kids", nk);
                node.replaceKey("/Parent", root);
                node = pdf.makeIndirectObject(node);
                page.replaceKey("/Parent", node);
                kids.appendItem(node);
            } else {
                if (s.rotate != 0)
                    page.replaceKey("/Rotate", QPDFObjectHandle::newInteger(s.rotate));
                page.replaceKey("/Parent", root);
                kids.appendItem(page);
            }
        }
        root.replaceKey("/Kids", kids);
        root.replaceKey("/Count", QPDFObjectHandle::newInteger(int(pages.size())));
        if (fields.getArrayNItems() > 0) {
            auto form = QPDFObjectHandle::parse(
                "<< /DA (/Helv 0 Tf 0 g) /DR << /Font << /Helv << /Type /Font /Subtype /Type1 "
                "/BaseFont /Helvetica /Encoding /WinAnsiEncoding >> >> >> >>");
            form.replaceKey("/Fields", fields);
            if (doc.needAppearances)
                form.replaceKey("/NeedAppearances", QPDFObjectHandle::newBool(true));
            pdf.getRoot().replaceKey("/AcroForm", pdf.makeIndirectObject(form));
        }
        const QByteArray name = QFile::encodeName(path); // the writer keeps the pointer
        QPDFWriter w(pdf, name.constData());
        if (userPassword)
            w.setR6EncryptionParameters(userPassword->c_str(), "owner-secret", true, true, true,
                                        true, true, true, qpdf_r3p_full, true);
        w.write();
        return true;
    } catch (std::exception&) {
        return false;
    }
}

} // namespace

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

std::array<double, 6> concat(const std::array<double, 6>& x, const std::array<double, 6>& y)
{
    return {x[0] * y[0] + x[1] * y[2],        x[0] * y[1] + x[1] * y[3],
            x[2] * y[0] + x[3] * y[2],        x[2] * y[1] + x[3] * y[3],
            x[4] * y[0] + x[5] * y[2] + y[4], x[4] * y[1] + x[5] * y[3] + y[5]};
}

namespace {

std::unique_ptr<QPDF> open(const QString& file)
{
    auto pdf = std::make_unique<QPDF>();
    pdf->setSuppressWarnings(true);
    pdf->processFile(QFile::encodeName(file).constData());
    return pdf;
}

QPDFObjectHandle pageOf(QPDF& pdf, int page)
{
    auto const& pages = pdf.getAllPages();
    if (page < 1 || page > int(pages.size()))
        return QPDFObjectHandle::newNull();
    return pages[size_t(page - 1)];
}

using M = std::array<double, 6>;

class PlacementCollector : public QPDFObjectHandle::ParserCallbacks
{
public:
    std::vector<Placement> found;
    void handleObject(QPDFObjectHandle obj) override
    {
        if (!obj.isOperator()) {
            operands_.push_back(obj);
            return;
        }
        const std::string op = obj.getOperatorValue();
        if (op == "q") {
            stack_.push_back(ctm_);
        } else if (op == "Q") {
            if (!stack_.empty()) {
                ctm_ = stack_.back();
                stack_.pop_back();
            }
        } else if (op == "cm" && operands_.size() == 6) {
            M m;
            for (size_t i = 0; i < 6; ++i)
                m[i] = operands_[i].getNumericValue();
            ctm_ = concat(m, ctm_);
        } else if (op == "Do" && operands_.size() == 1 && operands_[0].isName()) {
            found.push_back({operands_[0].getName().substr(1), ctm_});
        }
        operands_.clear();
    }
    void handleEOF() override {}

private:
    M ctm_{1, 0, 0, 1, 0, 0};
    std::vector<M> stack_;
    std::vector<QPDFObjectHandle> operands_;
};

// Follows the graphics state of a content stream: the matrix, line width,
// stroke colour, path and text matrix.
class StateFollower : public QPDFObjectHandle::ParserCallbacks
{
public:
    std::vector<Stroke> strokes;
    std::vector<std::array<double, 2>> origins;
    void handleObject(QPDFObjectHandle obj) override
    {
        if (!obj.isOperator()) {
            operands_.push_back(obj);
            return;
        }
        const std::string op = obj.getOperatorValue();
        auto n = [&](size_t i) { return i < operands_.size() && operands_[i].isNumber() ? operands_[i].getNumericValue() : 0.0; };
        if (op == "q") {
            stack_.push_back(s_);
        } else if (op == "Q") {
            if (!stack_.empty()) {
                s_ = stack_.back();
                stack_.pop_back();
            }
        } else if (op == "cm" && operands_.size() == 6) {
            s_.ctm = concat({n(0), n(1), n(2), n(3), n(4), n(5)}, s_.ctm);
        } else if (op == "w") {
            s_.width = n(0) * std::sqrt(std::abs(s_.ctm[0] * s_.ctm[3] - s_.ctm[1] * s_.ctm[2]));
        } else if (op == "G" || op == "RG" || op == "K" || op == "SC" || op == "SCN") {
            s_.colour.clear();
            for (size_t i = 0; i < operands_.size(); ++i)
                if (operands_[i].isNumber())
                    s_.colour.push_back(n(i));
        } else if (op == "m" || op == "l") {
            const double x = n(0), y = n(1);
            const double px = s_.ctm[0] * x + s_.ctm[2] * y + s_.ctm[4];
            const double py = s_.ctm[1] * x + s_.ctm[3] * y + s_.ctm[5];
            if (op == "l")
                path_.lines.push_back({round2(lastX_), round2(lastY_), round2(px), round2(py)});
            lastX_ = px;
            lastY_ = py;
        } else if (op == "S" || op == "s" || op == "B" || op == "b" || op == "B*" || op == "b*") {
            path_.width = s_.width;
            path_.colour = s_.colour;
            strokes.push_back(path_);
            path_ = {};
        } else if (op == "n" || op == "f" || op == "F" || op == "f*") {
            path_ = {};
        } else if (op == "BT") {
            tm_ = tlm_ = {1, 0, 0, 1, 0, 0};
        } else if (op == "Tm" && operands_.size() == 6) {
            tm_ = tlm_ = {n(0), n(1), n(2), n(3), n(4), n(5)};
        } else if (op == "Td" || op == "TD") {
            tlm_ = concat({1, 0, 0, 1, n(0), n(1)}, tlm_);
            tm_ = tlm_;
        } else if (op == "Tj" || op == "TJ" || op == "'" || op == "\"") {
            const M at = concat(tm_, s_.ctm);
            origins.push_back({round2(at[4]), round2(at[5])});
        }
        operands_.clear();
    }
    void handleEOF() override {}

private:
    static double round2(double v) { return std::round(v * 100) / 100; }
    struct State
    {
        M ctm{1, 0, 0, 1, 0, 0};
        double width = 1;
        std::vector<double> colour{0};
    };
    State s_;
    std::vector<State> stack_;
    Stroke path_;
    double lastX_ = 0, lastY_ = 0;
    M tm_{1, 0, 0, 1, 0, 0}, tlm_{1, 0, 0, 1, 0, 0};
    std::vector<QPDFObjectHandle> operands_;
};

QImage toQImage(const poppler::image& img)
{
    if (!img.is_valid())
        return {};
    QImage out(img.width(), img.height(), QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        std::memcpy(out.scanLine(y), img.const_data() + size_t(y) * size_t(img.bytes_per_row()),
                    size_t(img.width()) * 4);
    return out.convertToFormat(QImage::Format_RGB32);
}

QImage renderDoc(poppler::document* doc, int page, double dpi)
{
    std::unique_ptr<poppler::document> holder(doc);
    if (!doc || doc->is_locked() || page < 1 || page > doc->pages())
        return {};
    std::unique_ptr<poppler::page> p(doc->create_page(page - 1));
    if (!p)
        return {};
    poppler::page_renderer r;
    r.set_render_hint(poppler::page_renderer::antialiasing, true);
    r.set_paper_color(0xffffffff);
    r.set_image_format(poppler::image::format_argb32);
    return toQImage(r.render_page(p.get(), dpi, dpi));
}

} // namespace

QByteArray markerContent(const Box& m)
{
    const double w = m[2] - m[0], h = m[3] - m[1];
    std::string s;
    // Red block: top-left quarter width, top third height.
    s += "1 0 0 rg " + f(m[0]) + " " + f(m[1] + h * 2 / 3) + " " + f(w / 4) + " " + f(h / 3)
         + " re f\n";
    // Blue bar along the bottom, right half.
    s += "0 0 1 rg " + f(m[0] + w / 2) + " " + f(m[1]) + " " + f(w / 2) + " " + f(h / 5)
         + " re f\n";
    return QByteArray::fromStdString(s);
}

bool writePdf(const QString& path, const std::vector<PageSpec>& pages)
{
    return buildAndWrite(path, pages, nullptr);
}

bool writePdf(const QString& path, const std::vector<PageSpec>& pages, const DocSpec& doc)
{
    return buildAndWrite(path, pages, nullptr, doc);
}

PageSpec initialStatePage(double w, double h)
{
    PageSpec p;
    p.w = w;
    p.h = h;
    p.resources = "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
                  "/Encoding /WinAnsiEncoding >> >> >>";
    p.content = QByteArray::fromStdString("0 0 " + f(w / 2) + " " + f(h / 2) + " re f\n" + "BT /F1 40 Tf "
                                          + f(w / 2 + 4) + " " + f(h / 2 + 4) + " Td (Tt) Tj ET\n"
                                          + f(w / 2) + " " + f(h / 4) + " m " + f(w) + " " + f(h / 4)
                                          + " l S\n");
    return p;
}

PageSpec croppedTurnedPage()
{
    PageSpec p;
    p.crop = Box{10, 10, 150, 90};
    p.rotate = 90;
    return p;
}

PageSpec turnedOnParentPage()
{
    PageSpec p;
    p.rotate = 270;
    p.rotateOnParent = true;
    return p;
}

PageSpec whitePage(double w, double h)
{
    PageSpec p;
    p.w = w;
    p.h = h;
    p.content = QByteArray::fromStdString("1 g 0 0 " + f(w) + " " + f(h) + " re f\n");
    return p;
}

std::vector<Box> formBoxes()
{
    return {{20, 130, 280, 180}, {20, 60, 70, 110}, {90, 60, 140, 110}, {160, 60, 210, 110},
            {20, 5, 280, 45}};
}

PageSpec formPage()
{
    PageSpec p = whitePage(300, 200);
    const auto b = formBoxes();
    auto rect = [](const Box& r) {
        return "/Rect [" + f(r[0]) + " " + f(r[1]) + " " + f(r[2]) + " " + f(r[3]) + "]";
    };
    const std::string tick = "{form:50 50:0 g 5 5 40 40 re f}";
    p.annots = {
        QByteArray::fromStdString("<< /Subtype /Widget /FT /Tx /T (name) /V (HELLO) /F 4 "
                                  "/DA (/Helv 30 Tf 0 0 1 rg) " + rect(b[0]) + " >>"),
        QByteArray::fromStdString("<< /Subtype /Widget /FT /Btn /T (tick1) /V /Yes /F 4 "
                                  "/DA (/ZaDb 0 Tf 0 g) " + rect(b[1]) + " >>"),
        QByteArray::fromStdString("<< /Subtype /Widget /FT /Btn /T (tick2) /V /Yes /AS /Off /F 4 "
                                  "/AP << /N << /Yes " + tick + " /Off {form:50 50:} >> >> " + rect(b[2])
                                  + " >>"),
        QByteArray::fromStdString("<< /Subtype /Widget /FT /Btn /T (tick3) /V /Off /F 4 " + rect(b[3])
                                  + " >>"),
        QByteArray::fromStdString("<< /Subtype /Widget /FT /Ch /Ff 131072 /T (choice) /V (Option B) "
                                  "/Opt [(Option A) (Option B)] /F 4 /DA (/Helv 24 Tf 0 0 1 rg) "
                                  + rect(b[4]) + " >>"),
    };
    return p;
}

std::vector<std::string> markupKinds()
{
    return {"Highlight", "Underline", "StrikeOut", "Squiggly", "Ink",      "Square",        "Circle",
            "Line",      "Polygon",   "PolyLine",  "FreeText", "Text",     "Square-noview", "Square-hidden", "Square-noprint"};
}

std::vector<Box> markupCells()
{
    std::vector<Box> cells;
    for (size_t i = 0; i < markupKinds().size(); ++i) {
        const double l = double(i % 8) * 75 + 5, b = i < 8 ? 105 : 5;
        cells.push_back({l, b, l + 65, b + 90});
    }
    return cells;
}

PageSpec markupPage()
{
    PageSpec p = whitePage(600, 200);
    const auto kinds = markupKinds();
    const auto cells = markupCells();
    for (size_t i = 0; i < kinds.size(); ++i) {
        const Box& c = cells[i];
        const std::string l = f(c[0]), b = f(c[1]), r = f(c[2]), t = f(c[3]);
        const std::string rect = "/Rect [" + l + " " + b + " " + r + " " + t + "]";
        const std::string quads = "/QuadPoints [" + l + " " + t + " " + r + " " + t + " " + l + " " + b + " "
                                  + r + " " + b + "]";
        std::string kind = kinds[i], flags = "/F 4", extra;
        if (kind == "Square-noview")
            kind = "Square", flags = "/F 36", extra = "/IC [1 0 0]";
        else if (kind == "Square-hidden")
            kind = "Square", flags = "/F 6", extra = "/IC [1 0 0]";
        else if (kind == "Square-noprint")
            kind = "Square", flags = "/F 0", extra = "/IC [1 0 0]";
        else if (kind == "Highlight" || kind == "Underline" || kind == "StrikeOut" || kind == "Squiggly")
            extra = quads;
        else if (kind == "Ink")
            extra = "/BS << /W 4 >> /InkList [[" + l + " " + b + " " + r + " " + t + "] [" + l + " " + t + " "
                    + r + " " + b + "]]";
        else if (kind == "Square" || kind == "Circle")
            extra = "/IC [1 0 0] /BS << /W 2 >>";
        else if (kind == "Line")
            extra = "/BS << /W 6 >> /L [" + l + " " + b + " " + r + " " + t + "]";
        else if (kind == "Polygon")
            extra = "/IC [1 0 0] /Vertices [" + l + " " + b + " " + r + " " + b + " " + f((c[0] + c[2]) / 2) + " "
                    + t + "]";
        else if (kind == "PolyLine")
            extra = "/BS << /W 6 >> /Vertices [" + l + " " + b + " " + f((c[0] + c[2]) / 2) + " " + t + " " + r
                    + " " + b + "]";
        else if (kind == "FreeText")
            extra = "/DA (/Helv 14 Tf 0 0 0 rg) /Contents (Note to the printer)";
        p.annots.push_back(QByteArray::fromStdString("<< /Subtype /" + kind + " " + rect + " /C [1 0 0] "
                                                     + flags + " " + extra + " >>"));
    }
    return p;
}

QByteArray shiftXrefOffsets(const QByteArray& pdf)
{
    QByteArray out = pdf;
    const qsizetype xref = out.lastIndexOf("\nxref");
    const qsizetype trailer = out.indexOf("trailer", xref);
    if (xref < 0 || trailer < 0)
        return out;
    for (qsizetype at = xref; (at = out.indexOf(" 00000 n", at)) > 0 && at < trailer; at += 8) {
        const qlonglong offset = out.mid(at - 10, 10).toLongLong();
        out.replace(at - 10, 10, QByteArray::number(offset + 7).rightJustified(10, '0'));
    }
    return out;
}

bool writeBrokenXrefPdf(const QString& path, const std::vector<PageSpec>& pages)
{
    if (!writePdf(path, pages))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray broken = shiftXrefOffsets(file.readAll());
    file.seek(0);
    return file.write(broken) == broken.size();
}

bool writeEncryptedPdf(const QString& path, const std::vector<PageSpec>& pages,
                       const std::string& userPassword)
{
    return buildAndWrite(path, pages, &userPassword);
}

bool qpdfCheck(const QString& file, QString* report)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("qpdf", {"--check", file});
    if (!p.waitForFinished(120000)) {
        if (report)
            *report = "qpdf did not finish";
        return false;
    }
    const QString out = QString::fromUtf8(p.readAll());
    if (report)
        *report = out;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
           && !out.contains("WARNING", Qt::CaseInsensitive);
}

bool runQpdf(const QStringList& args)
{
    QProcess p;
    p.start("qpdf", args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

std::vector<int> unreachableObjects(const QString& file)
{
    try {
        auto pdf = open(file);
        std::set<QPDFObjGen> reached;
        std::vector<QPDFObjectHandle> todo{pdf->getTrailer()};
        while (!todo.empty()) {
            QPDFObjectHandle o = todo.back();
            todo.pop_back();
            if (o.isIndirect() && !reached.insert(o.getObjGen()).second)
                continue;
            if (o.isStream())
                o = o.getDict();
            if (o.isDictionary()) {
                for (auto const& [key, value] : o.getDictAsMap())
                    todo.push_back(value);
            } else if (o.isArray()) {
                for (auto const& item : o.aitems())
                    todo.push_back(item);
            }
        }
        std::vector<int> out;
        for (auto const& [og, entry] : pdf->getXRefTable()) {
            if (reached.count(og))
                continue;
            QPDFObjectHandle o = pdf->getObject(og);
            if (o.isStream()
                && (o.getDict().getKey("/Type").isNameAndEquals("/ObjStm")
                    || o.getDict().getKey("/Type").isNameAndEquals("/XRef")))
                continue;
            out.push_back(og.getObj());
        }
        return out;
    } catch (std::exception&) {
        return {-1};
    }
}

int pageCount(const QString& file)
{
    try {
        return int(open(file)->getAllPages().size());
    } catch (std::exception&) {
        return -1;
    }
}

std::optional<Box> pageBox(const QString& file, int page, const char* key)
{
    try {
        auto pdf = open(file);
        auto p = pageOf(*pdf, page);
        if (p.isNull())
            return std::nullopt;
        QPDFPageObjectHelper ph(p);
        auto a = ph.getAttribute(key, false);
        if (!a.isArray() || a.getArrayNItems() != 4)
            return std::nullopt;
        Box b;
        for (int i = 0; i < 4; ++i)
            b[size_t(i)] = a.getArrayItem(i).getNumericValue();
        return b;
    } catch (std::exception&) {
        return std::nullopt;
    }
}

int pageRotate(const QString& file, int page)
{
    try {
        auto pdf = open(file);
        auto p = pageOf(*pdf, page);
        if (p.isNull())
            return 0;
        QPDFPageObjectHelper ph(p);
        auto r = ph.getAttribute("/Rotate", false);
        return r.isInteger() ? r.getIntValueAsInt() : 0;
    } catch (std::exception&) {
        return 0;
    }
}

QByteArray pageContent(const QString& file, int page)
{
    try {
        auto pdf = open(file);
        auto p = pageOf(*pdf, page);
        if (p.isNull())
            return {};
        Pl_Buffer buf("content");
        QPDFPageObjectHelper(p).pipeContents(&buf);
        auto b = buf.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(b->getBuffer()), qsizetype(b->getSize()));
    } catch (std::exception&) {
        return {};
    }
}

std::vector<Placement> placements(const QString& file, int page)
{
    try {
        auto pdf = open(file);
        auto p = pageOf(*pdf, page);
        if (p.isNull())
            return {};
        PlacementCollector c;
        QPDFPageObjectHelper(p).parseContents(&c);
        return c.found;
    } catch (std::exception&) {
        return {};
    }
}

static StateFollower followPage(const QString& file, int page)
{
    StateFollower c;
    try {
        auto pdf = open(file);
        auto p = pageOf(*pdf, page);
        if (!p.isNull())
            QPDFPageObjectHelper(p).parseContents(&c);
    } catch (std::exception&) {
    }
    return c;
}

std::vector<Stroke> strokes(const QString& file, int page)
{
    return followPage(file, page).strokes;
}

std::vector<std::array<double, 2>> textOrigins(const QString& file, int page)
{
    return followPage(file, page).origins;
}

int formXObjectCount(const QString& file)
{
    try {
        auto pdf = open(file);
        int n = 0;
        for (auto& obj : pdf->getAllObjects())
            if (obj.isStream() && obj.getDict().getKey("/Subtype").isNameAndEquals("/Form"))
                ++n;
        return n;
    } catch (std::exception&) {
        return -1;
    }
}

namespace {

// Value of an object with references replaced by digests of their targets.
class Digester
{
public:
    QByteArray digest(QPDFObjectHandle o)
    {
        const QPDFObjGen og = o.getObjGen();
        if (auto it = done_.find(og); it != done_.end())
            return it->second;
        done_[og] = "(cycle)";
        std::string text;
        value(o, text, true);
        const QByteArray d = QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha1).toHex();
        done_[og] = d;
        return d;
    }

private:
    void value(QPDFObjectHandle o, std::string& out, bool top)
    {
        if (!top && o.isIndirect()) {
            out += '@';
            out += digest(o).toStdString();
            return;
        }
        if (o.isStream()) {
            QPDFObjectHandle dict = o.getDict().shallowCopy();
            for (const char* k : {"/Length", "/Filter", "/DecodeParms"})
                dict.removeKey(k);
            value(dict, out, false);
            std::shared_ptr<Buffer> data;
            try {
                data = o.getStreamData(qpdf_dl_generalized);
            } catch (std::exception&) {
                data = o.getRawStreamData();
            }
            out += "stream:";
            out += QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(data->getBuffer()),
                                                       qsizetype(data->getSize())),
                                            QCryptographicHash::Sha1)
                       .toHex()
                       .toStdString();
        } else if (o.isDictionary()) {
            out += "<<";
            for (auto const& key : o.getKeys()) {
                if (key == "/Parent")
                    continue;
                out += key + " ";
                value(o.getKey(key), out, false);
                out += " ";
            }
            out += ">>";
        } else if (o.isArray()) {
            out += "[";
            for (int i = 0; i < o.getArrayNItems(); ++i) {
                value(o.getArrayItem(i), out, false);
                out += " ";
            }
            out += "]";
        } else if (o.isNumber()) {
            out += f(o.getNumericValue());
        } else {
            out += o.unparse();
        }
    }
    std::map<QPDFObjGen, QByteArray> done_;
};

} // namespace

std::vector<QByteArray> pageDigests(const QString& file)
{
    try {
        auto pdf = open(file);
        Digester d;
        std::vector<QByteArray> out;
        for (auto& page : pdf->getAllPages())
            out.push_back(d.digest(page));
        return out;
    } catch (std::exception&) {
        return {};
    }
}

namespace {

// Runs `render` with Poppler's error callback captured; a rendering Poppler
// complains about fails the test (outputs must open in every reader without
// a warning).
QImage checkedRendering(const QString& what, const std::function<QImage()>& render)
{
    static QStringList* said = nullptr;
    QStringList errors;
    said = &errors;
    poppler::set_debug_error_function(
        [](const std::string& text, void*) {
            if (said)
                said->append(QString::fromStdString(text));
        },
        nullptr);
    QImage img = render();
    poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
    said = nullptr;
    if (!errors.isEmpty())
        ADD_FAILURE() << "Poppler reports errors in " << what.toStdString() << ": "
                      << errors.join("; ").toStdString();
    return img;
}

} // namespace

QStringList popplerErrors(const QString& file)
{
    QStringList said;
    poppler::set_debug_error_function(
        [](const std::string& text, void* to) { static_cast<QStringList*>(to)->append(QString::fromStdString(text)); },
        &said);
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(QFile::encodeName(file).toStdString()));
    if (!doc || doc->is_locked()) {
        said << QStringLiteral("cannot open %1").arg(file);
    } else {
        for (int i = 0; i < doc->pages(); ++i) {
            std::unique_ptr<poppler::page> p(doc->create_page(i));
            if (!p) {
                said << QStringLiteral("no page %1").arg(i + 1);
                continue;
            }
            const poppler::rectf r = p->page_rect();
            const double side = std::max({r.width(), r.height(), 1.0});
            const double dpi = std::min(72.0, 72.0 * 40 / side);
            poppler::page_renderer renderer;
            (void)renderer.render_page(p.get(), dpi, dpi);
        }
    }
    poppler::set_debug_error_function([](const std::string& text, void*) { std::fprintf(stderr, "poppler: %s\n", text.c_str()); },
                                      nullptr);
    return said;
}

QImage render(const QString& file, int page, double dpi)
{
    return checkedRendering(file, [&] {
        return renderDoc(poppler::document::load_from_file(QFile::encodeName(file).toStdString()), page, dpi);
    });
}

QImage renderBroken(const QString& file, int page, double dpi)
{
    poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
    QImage img = renderDoc(poppler::document::load_from_file(QFile::encodeName(file).toStdString()), page, dpi);
    poppler::set_debug_error_function([](const std::string& text, void*) { std::fprintf(stderr, "poppler: %s\n", text.c_str()); },
                                      nullptr);
    return img;
}

QImage renderData(const QByteArray& pdf, int page, double dpi)
{
    return checkedRendering("PDF data", [&] {
        return renderDoc(poppler::document::load_from_raw_data(pdf.constData(), int(pdf.size())), page, dpi);
    });
}

QStringList renderErrors(const QString& file, double dpi)
{
    static QStringList* said = nullptr;
    QStringList errors;
    said = &errors;
    poppler::set_debug_error_function(
        [](const std::string& text, void*) {
            if (said)
                said->append(QString::fromStdString(text));
        },
        nullptr);
    std::unique_ptr<poppler::document> doc(poppler::document::load_from_file(QFile::encodeName(file).toStdString()));
    if (!doc || doc->is_locked()) {
        errors << QStringLiteral("not a readable PDF");
    } else {
        for (int i = 0; i < doc->pages(); ++i) {
            std::unique_ptr<poppler::page> p(doc->create_page(i));
            poppler::page_renderer r;
            r.set_image_format(poppler::image::format_argb32);
            if (!p || !r.render_page(p.get(), dpi, dpi).is_valid())
                errors << QStringLiteral("page %1 not rendered").arg(i + 1);
        }
    }
    doc.reset();
    poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
    said = nullptr;
    return errors;
}

bool mutoolInstalled() { return !QStandardPaths::findExecutable("mutool").isEmpty(); }

QStringList mupdfErrors(const QString& file)
{
    QStringList errors;
    if (!mutoolInstalled())
        return errors;
    QProcess mutool;
    mutool.start("mutool", {"draw", "-r", "18", "-F", "pnm", "-o", "/dev/null", file});
    if (!mutool.waitForFinished(120000))
        return {QStringLiteral("mutool did not finish")};
    const QString said = QString::fromLocal8Bit(mutool.readAllStandardError() + mutool.readAllStandardOutput());
    for (const QString& line : said.split('\n', Qt::SkipEmptyParts))
        if ((line.startsWith("error") || line.startsWith("warning")) && !line.contains("ICC support is not available"))
            errors << line.trimmed();
    if (errors.isEmpty() && mutool.exitCode() != 0)
        errors << QStringLiteral("mutool exit code %1").arg(mutool.exitCode());
    return errors;
}

double meanDifference(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                   + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

QRgb pixelAt(const QImage& img, double fx, double fy)
{
    if (img.isNull())
        return 0;
    const int x = std::clamp(int(fx * img.width()), 0, img.width() - 1);
    const int y = std::clamp(int(fy * img.height()), 0, img.height() - 1);
    return img.pixel(x, y);
}

QByteArray streamObject(const QByteArray& dictEntries, const QByteArray& data)
{
    return "<< " + dictEntries + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n"
           + data + "\nendstream";
}

QByteArray rawPdf(const std::vector<QByteArray>& objects, int xrefShift)
{
    QByteArray out = "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n";
    std::vector<qsizetype> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += QByteArray::number(qulonglong(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(qulonglong(objects.size() + 1)) + "\n";
    out += "0000000000 65535 f \n";
    for (qsizetype at : offsets)
        out += QByteArray::number(qlonglong(at + xrefShift)).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(qulonglong(objects.size() + 1))
           + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(qlonglong(xref)) + "\n%%EOF\n";
    return out;
}

QByteArray withGeneration(QByteArray pdf, int obj, int gen)
{
    const QByteArray header = "\n" + QByteArray::number(obj) + " 0 obj\n";
    const qsizetype at = pdf.indexOf(header);
    if (at < 0)
        return pdf;
    pdf.replace(at, header.size(), "\n" + QByteArray::number(obj) + " " + QByteArray::number(gen) + " obj\n");
    // Rows of the cross-reference table are 20 bytes, object 0 first.
    const qsizetype table = pdf.indexOf("\n", pdf.lastIndexOf("\nxref\n") + 6) + 1;
    const qsizetype row = table + 20 * obj + 11;
    pdf.replace(row, 5, QByteArray::number(gen).rightJustified(5, '0'));
    return pdf;
}

QByteArray staleGenerationPdf()
{
    const QByteArray square = streamObject("/Type /XObject /Subtype /Form /BBox [0 0 100 50]",
                                           "0 0 1 rg 0 0 100 50 re f");
    std::vector<QByteArray> o{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R "
        "/Resources << /XObject << /Old 5 0 R /Sq 5 1 R >> >> >>",
        streamObject("", "/Old Do /Sq Do"),
        square,
    };
    return withGeneration(rawPdf(o), 5, 1);
}

std::vector<QByteArray> onePageObjects(const QByteArray& pageExtra, const std::vector<QByteArray>& more)
{
    std::vector<QByteArray> o{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /Contents 4 0 R " + pageExtra + " >>",
        streamObject("", markerContent({0, 0, 200, 100})),
    };
    o.insert(o.end(), more.begin(), more.end());
    return o;
}

std::vector<CraftedPdf> craftedPdfs()
{
    const QByteArray media = "/MediaBox [0 0 200 100]";
    auto page = [&](const QByteArray& extra, const std::vector<QByteArray>& more = {}) {
        return rawPdf(onePageObjects(extra, more));
    };
    std::vector<CraftedPdf> c;
    // What the page points to.
    c.push_back({"ResourcesAreThePageTree", page(media + " /Resources 2 0 R")});
    c.push_back({"GroupIsThePageTree", page(media + " /Resources << >> /Group 2 0 R")});
    c.push_back({"ResourceEntryIsThePageTree",
                 page(media + " /Resources << /XObject << /X 2 0 R >> /Font << /F 3 0 R >> "
                              "/ExtGState 2 0 R >>")});
    c.push_back({"ResourcesReferToThemselves",
                 page(media + " /Resources 5 0 R",
                      {"<< /XObject << /Me 5 0 R >> /ExtGState << /G 5 0 R >> /Parent 2 0 R >>"})});
    c.push_back({"FormDrawsItself",
                 rawPdf(onePageObjects(media + " /Resources << /XObject << /F 5 0 R >> >>",
                                       {streamObject("/Type /XObject /Subtype /Form /BBox [0 0 10 10] "
                                                     "/Resources << /XObject << /F 5 0 R >> >>",
                                                     "/F Do")}))});
    c.push_back({"StaleGenerationBeforeTheObject", staleGenerationPdf()});
    c.push_back({"ResourceChainOfTwentyThousand", [&] {
                     std::vector<QByteArray> more;
                     const int n = 20000;
                     for (int i = 0; i < n; ++i)
                         more.push_back(i + 1 < n ? "<< /Next " + QByteArray::number(i + 6) + " 0 R >>"
                                                  : QByteArray("<< >>"));
                     return rawPdf(onePageObjects(media + " /Resources << /Properties << /P 5 0 R >> >>", more));
                 }()});
    // The page tree.
    {
        auto o = onePageObjects(media);
        o[1] = "<< /Type /Pages /Kids [3 0 R 2 0 R] /Count 2 >>";
        c.push_back({"PageTreeCycle", rawPdf(o)});
        o[1] = "<< /Type /Pages /Kids [5 0 R] /Count 1 >>";
        o[2] = "<< /Type /Page /Parent 5 0 R /Contents 4 0 R >>";
        o.push_back("<< /Type /Pages /Kids [3 0 R] /Parent 6 0 R /Count 1 >>");
        o.push_back("<< /Type /Pages /Kids [5 0 R] /Parent 5 0 R /Count 1 /MediaBox 6 0 R >>");
        c.push_back({"InheritanceLoopWithoutMediaBox", rawPdf(o)});
    }
    {
        auto o = onePageObjects(media);
        o[1] = "<< /Type /Pages /Kids [3 0 R] /Count 1000 >>";
        c.push_back({"CountTooHigh", rawPdf(o)});
        o[1] = "<< /Type /Pages /Kids [3 0 R 3 0 R] /Count 0 >>";
        c.push_back({"CountZeroPageListedTwice", rawPdf(o)});
    }
    {
        auto o = onePageObjects(media);
        o[2] = "[/Type /Page /Parent 2 0 R " + media + " /Contents 4 0 R]";
        c.push_back({"PageIsAnArray", rawPdf(o)});
        o = onePageObjects(media);
        o[1] = "<< /Type /Pages /Kids [3 8 R] /Count 1 >>";
        c.push_back({"KidOfAnotherGeneration", rawPdf(o)});
        o[1] = "<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 >>";
        o.push_back("} /Type /Page /Parent 2 0 R " + media + " >>");
        c.push_back({"SecondPageUnparseable", rawPdf(o)});
    }
    {
        // 10,000 nested page-tree nodes: node k (object 4 + k) holds node k + 1.
        const int levels = 10000;
        std::vector<QByteArray> o{"<< /Type /Catalog /Pages 5 0 R >>", "", "", ""};
        o[1] = "<< /Type /Page /Parent " + QByteArray::number(4 + levels) + " 0 R " + media
               + " /Contents 3 0 R >>";
        o[2] = streamObject("", markerContent({0, 0, 200, 100}));
        o[3] = "<< >>";
        for (int k = 1; k <= levels; ++k) {
            const QByteArray kid = k < levels ? QByteArray::number(5 + k) : QByteArray("2");
            const QByteArray parent = k > 1 ? " /Parent " + QByteArray::number(3 + k) + " 0 R" : QByteArray();
            o.push_back("<< /Type /Pages /Kids [" + kid + " 0 R] /Count 1" + parent + " >>");
        }
        c.push_back({"TenThousandLevelPageTree", rawPdf(o)});
    }
    // Values.
    c.push_back({"Rotate45", page(media + " /Rotate 45")});
    c.push_back({"Rotate1e300", page(media + " /Rotate 1e300")});
    c.push_back({"RotateHugeInteger", page(media + " /Rotate 99999999999999999999")});
    c.push_back({"Page200000pt", page("/MediaBox [0 0 200000 200000]")});
    c.push_back({"ZeroMediaBox", page("/MediaBox [0 0 0 0]")});
    c.push_back({"InvertedMediaBox", page("/MediaBox [200 100 0 0]")});
    c.push_back({"ZeroCropBox", page(media + " /CropBox [50 50 50 50]")});
    c.push_back({"InvertedCropBox", page(media + " /CropBox [150 80 10 20]")});
    c.push_back({"MissingMediaBox", page("")});
    c.push_back({"MediaBoxOfNames", page("/MediaBox [/a /b /c /d]")});
    c.push_back({"MediaBoxHuge", page("/MediaBox [0 0 1e300 1e300]")});
    c.push_back({"MediaBoxOf5000Digits", page("/MediaBox [0 0 " + QByteArray(5000, '7') + " 100]")});
    c.push_back({"MediaBoxNested10000Deep", page("/MediaBox " + QByteArray(10000, '[') + QByteArray(10000, ']'))});
    c.push_back({"ResourceOf5000Digits",
                 page(media + " /Resources << /Properties << /P [1 " + QByteArray(5000, '9') + " 0."
                      + QByteArray(5000, '1') + "] >> >>")});
    // Broken bytes.
    {
        auto o = onePageObjects(media);
        o[3] = "<< /Length 5000 >>\nstream\n0 0 1 rg 0 0 50 50 re f\nendstream";
        c.push_back({"StreamLongerThanTheFile", rawPdf(o)});
        const QByteArray whole = rawPdf(onePageObjects(media));
        c.push_back({"FileCutInTheContent", whole.left(whole.indexOf("stream\n") + 20)});
        o[3] = "<< /Length 40 /Filter /FlateDecode >>\nstream\nnot deflated at all, not at all, no\nendstream";
        c.push_back({"ContentNotDecodable", rawPdf(o)});
        o[3] = streamObject("/Filter /NoSuchDecode", markerContent({0, 0, 200, 100}));
        c.push_back({"ContentOfAnUnknownFilter", rawPdf(o)});
        o = onePageObjects(media);
        o[2] = "<< /Type /Page /Parent 2 0 R " + media + " /Contents [4 0 R 5 0 R 42] >>";
        o.push_back("<< /Type /XObject >>");
        c.push_back({"ContentArrayWithoutStreams", rawPdf(o)});
    }
    c.push_back({"XrefOffsetsShifted", rawPdf(onePageObjects(media), 7)});
    c.push_back({"XrefOffsetsBeyondTheFile", rawPdf(onePageObjects(media), 1000000)});
    {
        QByteArray b = rawPdf(onePageObjects(media));
        b.replace(b.lastIndexOf("startxref\n") + 10, 3, "999");
        c.push_back({"StartxrefWrong", b});
    }
    return c;
}

QByteArray craftedPdf(const std::string& name)
{
    for (const auto& c : craftedPdfs())
        if (c.name == name)
            return c.bytes;
    return {};
}

WriterOutcome checkCraftedRun(const CraftedPdf& c, const std::string& writer,
                              const std::function<QString(const QString& in)>& outputOf,
                              const std::function<WriterOutcome(const QString& in)>& run)
{
    const std::string what = c.name + " / " + writer;
    SCOPED_TRACE(what);
    HangGuard guard(120, what);
    const QString dir = testenv::freshFolder(QString::fromStdString(c.name + "_" + writer));
    const QString in = dir + "/in.pdf";
    EXPECT_TRUE(writeBytes(in, c.bytes));
    const QString out = outputOf(in);
    const QByteArray earlier = "%PDF-1.4 an earlier output\n";
    EXPECT_TRUE(writeBytes(out, earlier));

    const WriterOutcome r = run(in);
    if (r.written) {
        // Page copies carry the input's stream data as it is: an output is
        // held to the checks its input passes, and gives no error of Poppler's
        // that its input does not give.
        QString report;
        if (qpdfCheck(in)) {
            EXPECT_TRUE(qpdfCheck(out, &report)) << report.toStdString();
        }
        // (Errors compared without the file offsets they name.)
        const auto errorsOf = [](const QString& file) {
            QStringList errors = popplerErrors(file);
            for (QString& e : errors)
                e.remove(QRegularExpression("\\(-?[0-9]+\\)"));
            return errors;
        };
        const QStringList inputErrors = errorsOf(in);
        for (const QString& e : errorsOf(out))
            EXPECT_TRUE(inputErrors.contains(e)) << e.toStdString();
        const int pages = pageCount(out);
        EXPECT_GE(pages, 1);
        if (r.pages >= 0) {
            EXPECT_EQ(pages, r.pages);
        }
        for (int p = 1; p <= pages; ++p) {
            const auto media = pageBox(out, p, "/MediaBox");
            // (A page copied whole keeps the box it has, or has none.)
            const bool onePoint = media && std::abs(std::abs(media->at(2) - media->at(0)) - 1) < 0.01
                                  && std::abs(std::abs(media->at(3) - media->at(1)) - 1) < 0.01;
            EXPECT_FALSE(onePoint) << "page " << p;
        }
    } else {
        EXPECT_FALSE(r.message.isEmpty());
        EXPECT_EQ(readBytes(out), earlier);
    }
    const QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(files.size(), 2) << files.join(", ").toStdString();
    EXPECT_EQ(readBytes(in), c.bytes);
    return r;
}

void PrintTo(const CraftedPdf& c, std::ostream* os)
{
    *os << c.name << " (" << c.bytes.size() << " bytes)";
}

struct HangGuard::State
{
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread t;
};

HangGuard::HangGuard(int seconds, std::string what) : s(std::make_unique<State>())
{
    s->t = std::thread([st = s.get(), seconds, what = std::move(what)] {
        std::unique_lock lock(st->m);
        if (!st->cv.wait_for(lock, std::chrono::seconds(seconds), [st] { return st->done; })) {
            std::fprintf(stderr, "Still running after %d s: %s\n", seconds, what.c_str());
            std::fflush(stderr);
            std::_Exit(3);
        }
    });
}

HangGuard::~HangGuard()
{
    {
        std::lock_guard lock(s->m);
        s->done = true;
    }
    s->cv.notify_all();
    s->t.join();
}

} // namespace pdffix
