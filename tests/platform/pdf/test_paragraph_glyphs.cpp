// Formatted paragraphs glyph by glyph: every glyph id, its origin on the page
// and size, and every decoration bar, read back from the content stream and
// held against a listing kept in tests/data/paragraph_glyphs. The paragraphs
// mix fonts, sizes, spacing, scaling, rise and decorations, and are full of
// kerning pairs (AV, To, Wa, Ty), so any change in how runs are measured,
// broken into lines, justified or shaped moves a glyph.
#include "platform/pdf/PdfEngine.h"

#include "PdfFixtures.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <array>
#include <cmath>
#include <map>

namespace {

using M = std::array<double, 6>;
using pdffix::concat;

// Widths of a Type0 font's CIDs (codes are glyph ids), thousandths of the size.
struct Widths
{
    double dflt = 1000;
    std::map<int, double> w;
    double of(int cid) const
    {
        auto it = w.find(cid);
        return it == w.end() ? dflt : it->second;
    }
};

Widths widthsOf(QPDFObjectHandle font)
{
    Widths out;
    QPDFObjectHandle cid = font.getKey("/DescendantFonts").getArrayItem(0);
    if (cid.getKey("/DW").isNumber())
        out.dflt = cid.getKey("/DW").getNumericValue();
    QPDFObjectHandle w = cid.getKey("/W");
    for (int i = 0; w.isArray() && i + 1 < w.getArrayNItems();) {
        const int first = w.getArrayItem(i).getIntValueAsInt();
        QPDFObjectHandle next = w.getArrayItem(i + 1);
        if (next.isArray()) {
            for (int k = 0; k < next.getArrayNItems(); ++k)
                out.w[first + k] = next.getArrayItem(k).getNumericValue();
            i += 2;
        } else {
            const int last = next.getIntValueAsInt();
            for (int c = first; c <= last; ++c)
                out.w[c] = w.getArrayItem(i + 2).getNumericValue();
            i += 3;
        }
    }
    return out;
}

QString f3(double v)
{
    const double r = std::round(v * 1000) / 1000;
    return QString::number(r == 0 ? 0.0 : r, 'f', 3);
}

// One line per glyph ("g gid x y size", x and y its origin on the page) and
// per filled rectangle ("r x y w h"), in drawing order.
class GlyphReader : public QPDFObjectHandle::ParserCallbacks
{
public:
    explicit GlyphReader(QPDFObjectHandle fonts) : fonts_(fonts) {}
    QStringList lines;

    void handleObject(QPDFObjectHandle obj) override
    {
        if (!obj.isOperator()) {
            ops_.push_back(obj);
            return;
        }
        const std::string op = obj.getOperatorValue();
        auto n = [&](size_t i) { return i < ops_.size() && ops_[i].isNumber() ? ops_[i].getNumericValue() : 0.0; };
        if (op == "q") {
            stack_.push_back(ctm_);
        } else if (op == "Q" && !stack_.empty()) {
            ctm_ = stack_.back();
            stack_.pop_back();
        } else if (op == "cm") {
            ctm_ = concat({n(0), n(1), n(2), n(3), n(4), n(5)}, ctm_);
        } else if (op == "BT") {
            tm_ = {1, 0, 0, 1, 0, 0};
        } else if (op == "Tm") {
            tm_ = {n(0), n(1), n(2), n(3), n(4), n(5)};
        } else if (op == "Tf" && ops_.size() == 2) {
            font_ = &widths(ops_[0].getName());
            size_ = n(1);
        } else if (op == "Tc") {
            tc_ = n(0);
        } else if (op == "Tz") {
            th_ = n(0) / 100;
        } else if (op == "Ts") {
            rise_ = n(0);
        } else if (op == "TJ" && !ops_.empty()) {
            QPDFObjectHandle a = ops_[0];
            for (int i = 0; i < a.getArrayNItems(); ++i) {
                QPDFObjectHandle item = a.getArrayItem(i);
                if (item.isNumber())
                    move(-item.getNumericValue() / 1000 * size_ * th_);
                else if (item.isString())
                    show(item.getStringValue());
            }
        } else if (op == "re") {
            const M at = concat({1, 0, 0, 1, n(0), n(1)}, ctm_);
            lines << QStringLiteral("r %1 %2 %3 %4").arg(f3(at[4]), f3(at[5]), f3(n(2)), f3(n(3)));
        }
        ops_.clear();
    }
    void handleEOF() override {}

private:
    const Widths& widths(const std::string& name)
    {
        auto it = cache_.find(name);
        if (it == cache_.end())
            it = cache_.emplace(name, widthsOf(fonts_.getKey(name))).first;
        return it->second;
    }
    void move(double tx) { tm_ = concat({1, 0, 0, 1, tx, 0}, tm_); }
    void show(const std::string& codes)
    {
        for (size_t i = 0; i + 1 < codes.size(); i += 2) {
            const int gid = (uint8_t(codes[i]) << 8) | uint8_t(codes[i + 1]);
            const M at = concat(concat({1, 0, 0, 1, 0, rise_}, tm_), ctm_);
            lines << QStringLiteral("g %1 %2 %3 %4").arg(gid).arg(f3(at[4]), f3(at[5]), f3(size_));
            move(((font_ ? font_->of(gid) : 0) / 1000 * size_ + tc_) * th_);
        }
    }

    QPDFObjectHandle fonts_;
    std::map<std::string, Widths> cache_;
    const Widths* font_ = nullptr;
    double size_ = 0, tc_ = 0, th_ = 1, rise_ = 0;
    M ctm_{1, 0, 0, 1, 0, 0}, tm_{1, 0, 0, 1, 0, 0};
    std::vector<M> stack_;
    std::vector<QPDFObjectHandle> ops_;
};

QStringList glyphListing(const QString& file)
{
    QPDF q;
    q.processFile(file.toLocal8Bit().constData());
    QStringList out;
    int page = 0;
    for (QPDFPageObjectHelper& p : QPDFPageDocumentHelper(q).getAllPages()) {
        out << QStringLiteral("page %1").arg(++page);
        GlyphReader reader(p.getObjectHandle().getKey("/Resources").getKey("/Font"));
        p.parseContents(&reader);
        out << reader.lines;
    }
    return out;
}

struct Para
{
    double x, y, w;
    int align;
    const char* text; // UTF-8
};

// Each row one paragraph on a page of its own, Helvetica 11 in force.
const Para kParagraphs[] = {
    // Wrapped at blanks, every command on the way.
    {20, 480, 170, 0,
     "AVATAR Wave To Yolk, \\FT[Times: 734003200]\\FS[14]Tyre WAVY Ta\\FT[Helvetica: 0]\\FS[11] "
     "\\CS[0.8]LTA P.V.\\CS[0] \\TR[85]Fly away\\TR[100] \\TL[3]up\\TL[0] \\ul#under line\\us# "
     "\\st#gone\\us# \\FT[Helvetica: 32]dbl Wa\\FT[Helvetica: 0] \\FC[0 100 0 0]Vy\\FC[100] end"},
    // Justified, the last line of each paragraph left.
    {30, 470, 200, 3,
     "\\LD[15]We wave To AVA, \\FS[13]Yves\\FS[11] and \\FT[Times: 1]Tatiana\\FT[Helvetica: 0] "
     "wait. Pay a Ward V.A.T. today, not tomorrow; \\CS[0.5]Try\\CS[0] \\TR[120]Wyatt\\TR[100] "
     "away.\nLast line AV To\n\\FT[Arial: 0]Arial kerns AV To Wa Ty Yo too, spread over two lines."},
    // Centred and right, hard breaks, alignment changing on the way.
    {40, 470, 150, 1, "\\ce#AV To\r\nWa \\FS[16]Yo\\re#\\FS[11]\nVA Ty\\le#\n\nLT AVAV\\ju#\nTo Wa AV Ty Yo Te"},
    // No wrapping: aligned on x.
    {250, 470, 0, 1, "\\ce#AV To\nWa \\FS[16]Yo\\FS[11]\\re#\nVA Ty\\le#\nLT \\FT[Times: 0]AVAV"},
    // Words wider than the box break between characters.
    {20, 470, 60, 0, "WAVAWAVAWAVAWAVAWAVA To AVATARAVATAR"},
    // Another face and scripts; accented capitals.
    {20, 470, 120, 2, "\\FT[DejaVu Sans: 0]Ωμέγα Привет ĀŁŽ Vä Tö \\FT[Times: 734003201]Ýves Àvé Wö"},
};

QStringList drawParagraphs(const QString& file)
{
    PdfEngine pdf;
    EXPECT_TRUE(pdf.CreateNewPDF(file));
    for (const Para& p : kParagraphs) {
        pdf.Append();
        pdf.SetPageWidth(400);
        pdf.SetPageHeight(500);
        pdf.SetFont(QStringLiteral("Helvetica"), 0, 11);
        EXPECT_TRUE(pdf.WriteFTextEx(p.x, p.y, p.w, -1, p.align, QString::fromUtf8(p.text))) << p.text;
    }
    EXPECT_TRUE(pdf.CloseFile());
    return glyphListing(file);
}

QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST(ParagraphGlyphs, EveryGlyphAndBarStaysWhereItWasPlaced)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("para.pdf"));
    const QStringList actual = drawParagraphs(file);
    ASSERT_GT(actual.size(), 300);
    EXPECT_TRUE(pdffix::qpdfCheck(file));

    const QString expectedFile = QStringLiteral(TV_TEST_DATA "/paragraph_glyphs/glyphs.txt");
    const QStringList expected = readLines(expectedFile);
    // What was drawn, kept beside the test's output for comparison.
    const QString kept = dir.filePath(QStringLiteral("glyphs.txt"));
    if (expected != actual) {
        dir.setAutoRemove(false);
        QFile out(kept);
        if (out.open(QIODevice::WriteOnly | QIODevice::Text))
            out.write(actual.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    ASSERT_FALSE(expected.isEmpty()) << "no listing at " << expectedFile.toStdString() << "; this run's: "
                                     << kept.toStdString();
    ASSERT_EQ(actual.size(), expected.size()) << "this run's listing: " << kept.toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1 << "; this run's listing: " << kept.toStdString();
}
