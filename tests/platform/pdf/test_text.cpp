// Text through the engine: fonts embedded as subsets, extractable text,
// measurements matching what is drawn, decorations, clipping text, paragraphs.
#include "platform/pdf/PdfEngine.h"

#include "PdfFixtures.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <set>

namespace {

constexpr uint32_t kBold = 0x2BC00000;

class TextTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    PdfEngine pdf;
    QString file;

    // New document with one page of w x h.
    void start(double w = 400, double h = 200)
    {
        file = dir.filePath(QStringLiteral("out.pdf"));
        ASSERT_TRUE(pdf.CreateNewPDF(file));
        ASSERT_TRUE(pdf.Append());
        pdf.SetPageWidth(w);
        pdf.SetPageHeight(h);
    }
    QByteArray finish()
    {
        EXPECT_TRUE(pdf.CloseFile());
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

std::unique_ptr<poppler::document> load(const QByteArray& bytes)
{
    return std::unique_ptr<poppler::document>(
        poppler::document::load_from_raw_data(bytes.constData(), int(bytes.size())));
}

QString pageText(const QByteArray& bytes, int page = 0)
{
    auto doc = load(bytes);
    if (!doc || doc->pages() <= page)
        return QStringLiteral("<no page>");
    std::unique_ptr<poppler::page> p(doc->create_page(page));
    const std::vector<char> utf8 = p->text().to_utf8();
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).trimmed();
}

// Page rendered at 72 dpi (1 px = 1 pt) as grey levels.
QImage render(const QByteArray& bytes, int page = 0)
{
    return pdffix::renderData(bytes, page + 1, 72).convertToFormat(QImage::Format_Grayscale8);
}

bool dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

// Ink extent (dark pixels) inside a rectangle of pixel rows; -1 when none.
struct Ink
{
    int left = -1, right = -1, top = -1, bottom = -1, count = 0;
};
Ink inkIn(const QImage& img, int x0, int y0, int x1, int y1)
{
    Ink k;
    for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
            if (dark(img, x, y)) {
                if (k.count++ == 0) {
                    k.left = k.right = x;
                    k.top = k.bottom = y;
                }
                k.left = std::min(k.left, x);
                k.right = std::max(k.right, x);
                k.top = std::min(k.top, y);
                k.bottom = std::max(k.bottom, y);
            }
    return k;
}

struct FontFacts
{
    int fonts = 0;
    int embedded = 0;
    int subsetNamed = 0;
};
FontFacts fontsOf(const QByteArray& bytes)
{
    FontFacts f;
    QPDF q;
    q.processMemoryFile("out", bytes.constData(), size_t(bytes.size()));
    for (QPDFObjectHandle o : q.getAllObjects()) {
        if (!o.isDictionary() || !o.getKey("/Type").isNameAndEquals("/Font")
            || !o.getKey("/Subtype").isNameAndEquals("/Type0"))
            continue;
        ++f.fonts;
        if (o.getKey("/BaseFont").isName() && o.getKey("/BaseFont").getName().size() > 8
            && o.getKey("/BaseFont").getName()[7] == '+')
            ++f.subsetNamed;
        QPDFObjectHandle desc = o.getKey("/DescendantFonts").getArrayItem(0).getKey("/FontDescriptor");
        if (desc.getKey("/FontFile2").isStream() || desc.getKey("/FontFile3").isStream())
            ++f.embedded;
    }
    return f;
}

} // namespace

TEST_F(TextTest, ExtractedTextEqualsTextWrittenAndEveryFontIsAnEmbeddedSubset)
{
    struct Case
    {
        const char* font;
        uint32_t style;
        const char* text;  // UTF-8
        const char* shown; // what extraction gives
    } cases[] = {
        {"Helvetica", 0, "Hello, World", "Hello, World"},
        {"Times", kBold, "Grüße aus Köln – 12,50 €", "Grüße aus Köln – 12,50 €"},
        {"DejaVu Sans", 0, "Ωμέγα Привет ĀŁŽ", "Ωμέγα Привет ĀŁŽ"},
        {"Courier", 1, "tab\there", "tabhere"},
        {"Open Sans", 0, "office fifty", "office fifty"},
    };
    for (const Case& c : cases) {
        start();
        ASSERT_GE(pdf.SetFont(QString::fromLatin1(c.font), c.style, 14), 0) << c.font;
        EXPECT_TRUE(pdf.WriteText(20, 100, QString::fromUtf8(c.text)));
        const QByteArray bytes = finish();
        QString report;
        EXPECT_TRUE(pdffix::qpdfCheck(file, &report)) << report.toStdString();
        EXPECT_EQ(pageText(bytes), QString::fromUtf8(c.shown)) << c.font;
        const FontFacts f = fontsOf(bytes);
        EXPECT_EQ(f.fonts, 1) << c.font;
        EXPECT_EQ(f.embedded, f.fonts) << c.font;
        EXPECT_EQ(f.subsetNamed, f.fonts) << c.font;
    }
}

TEST_F(TextTest, CentredLabelInkIsCentred)
{
    // H at both ends has equal side bearings; A-V pairs would shift the ink
    // if the width measured differed from the advance drawn (kerning).
    for (const char* font : {"Helvetica", "Arial", "Times"}) {
        start(400, 200);
        pdf.SetFont(QString::fromLatin1(font), 0, 60);
        const QString label = QStringLiteral("HAVAVAH");
        const double w = pdf.GetTextWidth(label);
        ASSERT_GT(w, 100) << font;
        pdf.WriteText(200 - w / 2, 80, label);
        const QImage img = render(finish());
        ASSERT_FALSE(img.isNull());
        const Ink ink = inkIn(img, 0, 0, img.width(), img.height());
        ASSERT_GT(ink.count, 0) << font;
        EXPECT_NEAR((ink.left + ink.right + 1) / 2.0, 200.0, 1.5) << font;
    }
}

TEST_F(TextTest, MeasuresAddUpAndScaleWithSize)
{
    struct Case
    {
        const char* font;
        uint32_t style;
        double size;
        const char* text;
        double width;
    } cases[] = {
        {"Helvetica", 0, 10, "a", 5.56},
        {"Helvetica", 0, 12, "AVATAR", 12 * (667 + 667 + 667 + 611 + 667 + 722) / 1000.0},
        {"Helvetica", kBold, 20, "W", 20 * 0.944},
        {"Arial", 0, 10, "Hello", 10 * (722 + 556 + 222 + 222 + 556) / 1000.0},
        {"Courier", 0, 10, "iiiii ffi", 54},
        {"Times", 0, 20, "Wave", 20 * (944 + 444 + 500 + 444) / 1000.0},
    };
    for (const Case& c : cases) {
        pdf.SetFont(QString::fromLatin1(c.font), c.style, c.size); // no document needed
        const QString text = QString::fromLatin1(c.text);
        EXPECT_NEAR(pdf.GetTextWidth(text), c.width, 0.01) << c.font << " " << c.text;
        double sum = 0;
        for (QChar ch : text)
            sum += pdf.GetTextWidth(QString(ch));
        EXPECT_NEAR(sum, pdf.GetTextWidth(text), 1e-9) << c.font;
        const double a = pdf.GetAscent(), d = pdf.GetDescent();
        EXPECT_GT(a, 0) << c.font;
        EXPECT_GT(d, 0) << c.font;
        EXPECT_GT(a, d) << c.font;
        pdf.SetFont(QString::fromLatin1(c.font), c.style, c.size * 2);
        EXPECT_NEAR(pdf.GetAscent(), 2 * a, 1e-9);
        EXPECT_NEAR(pdf.GetDescent(), 2 * d, 1e-9);
    }
}

TEST_F(TextTest, OddInputsGiveTheDocumentedResults)
{
    EXPECT_EQ(pdf.GetTextWidth(QStringLiteral("x")), 0); // no font yet
    EXPECT_EQ(pdf.GetAscent(), 0);
    EXPECT_FALSE(pdf.WriteText(10, 10, QStringLiteral("no page")));
    EXPECT_LT(pdf.TestGlyphs(99, QStringLiteral("a")), 0);

    // A family not installed falls back to the system's substitute.
    const int h = pdf.SetFont(QStringLiteral("No Such Family 987"), 0, 12);
    EXPECT_GE(h, 0);
    EXPECT_GT(pdf.GetTextWidth(QStringLiteral("abc")), 0);
    // Same face, same handle.
    EXPECT_EQ(pdf.SetFont(QStringLiteral("Helvetica"), 4, 10),
              pdf.SetFont(QStringLiteral("helvetica"), 0, 30));

    start();
    pdf.SetFont(QStringLiteral("Helvetica"), 0, 0);
    EXPECT_EQ(pdf.GetTextWidth(QStringLiteral("abc")), 0);
    EXPECT_FALSE(pdf.WriteText(10, 10, QStringLiteral("size 0")));
    pdf.SetFont(QStringLiteral("Helvetica"), 0, -3);
    EXPECT_EQ(pdf.GetDescent(), 0);
    pdf.SetFont(QStringLiteral("Helvetica"), 0, 12);
    EXPECT_TRUE(pdf.WriteText(10, 10, QString()));
    EXPECT_TRUE(pdf.WriteText(10, 10, QStringLiteral("\r\n\t")));
    EXPECT_FALSE(pdf.WriteText(std::nan(""), 10, QStringLiteral("x")));
    EXPECT_EQ(pdf.GetTextWidth(QStringLiteral("a\x01" "b")), pdf.GetTextWidth(QStringLiteral("ab")));
    EXPECT_FALSE(pdf.SetTextDrawMode(9));
    const QByteArray bytes = finish();
    EXPECT_EQ(fontsOf(bytes).fonts, 0); // nothing drawn, no font in the file
    EXPECT_FALSE(pdffix::pageContent(file, 1).contains("BT"));
}

TEST_F(TextTest, TestGlyphsFindsTheFirstMissingCharacter)
{
    const int dejavu = pdf.SetFont(QStringLiteral("DejaVu Sans"), 0, 10);
    const int liberation = pdf.SetFont(QStringLiteral("Liberation Sans"), 0, 10);
    ASSERT_GE(dejavu, 0);
    ASSERT_GE(liberation, 0);
    struct Case
    {
        int font;
        QString text;
        int index;
    } cases[] = {
        {dejavu, QStringLiteral("Ωμέγα abc"), -1},
        {dejavu, QStringLiteral("ab\u4E2Dc"), 2},
        {liberation, QStringLiteral("x\x01\t\u4E2D"), 3},       // controls never missing
        {liberation, QString::fromUtf8("a\xF0\x9F\x98\x80" "b"), 1}, // surrogate pair
        {liberation, QString::fromUtf8("ab\xF0\x9F\x98\x80"), 2},
        {liberation, QString(), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pdf.TestGlyphs(c.font, c.text), c.index) << c.text.toStdString();
}

TEST_F(TextTest, ClipTextOfConsecutiveLinesClipsToTheUnionOfTheirGlyphs)
{
    start(400, 300);
    pdf.SaveGraphicState();
    pdf.SetFont(QStringLiteral("Helvetica"), kBold, 80);
    pdf.SetTextDrawMode(7);
    pdf.WriteText(20, 200, QStringLiteral("II"));
    pdf.TranslateCoords(200, 0); // coordinate change inside the clipping text
    pdf.WriteText(0, 60, QStringLiteral("II"));
    pdf.TranslateCoords(-200, 0);
    pdf.SetFillColor(std::vector<double>{0.0});
    pdf.Rectangle(0, 0, 400, 300, 3); // ends the text object, painted through the clip
    pdf.RestoreGraphicState();
    pdf.Rectangle(380, 280, 10, 10, 3); // after the restore: not clipped
    const QImage img = render(finish());
    ASSERT_FALSE(img.isNull());
    // Both lines show ink (y from the top: baseline 200 -> row 100, 60 -> 240).
    const Ink first = inkIn(img, 0, 30, 200, 101);
    const Ink second = inkIn(img, 200, 170, 400, 241);
    EXPECT_GT(first.count, 500);
    EXPECT_GT(second.count, 500);
    // Nothing outside the glyphs: the regions beside each line stay white.
    EXPECT_EQ(inkIn(img, 200, 0, 380, 150).count, 0);
    EXPECT_EQ(inkIn(img, 0, 150, 200, 300).count, 0);
    EXPECT_EQ(inkIn(img, 0, 0, 400, 25).count, inkIn(img, 380, 0, 400, 25).count);
    EXPECT_GT(inkIn(img, 380, 10, 390, 20).count, 50);
}

TEST_F(TextTest, UnderlineStrikeOutAndDoubleUnderlineSpanTheText)
{
    struct Case
    {
        uint32_t style;
        int bars; // rectangles below (+) the baseline, strike-out through the middle
        bool strike;
    } cases[] = {{4, 1, false}, {0x20, 2, false}, {8, 0, true}, {4 | 8, 1, true}, {0, 0, false}};
    for (const Case& c : cases) {
        start(400, 200);
        pdf.SetFont(QStringLiteral("Helvetica"), c.style, 40);
        const double w = pdf.GetTextWidth(QStringLiteral("ooo"));
        pdf.WriteText(100, 100, QStringLiteral("ooo"));
        const QImage img = render(finish());
        ASSERT_FALSE(img.isNull());
        // Rows below the baseline (row 100 from the top): underline bars.
        int bars = 0;
        bool inBar = false;
        for (int y = 101; y < 120; ++y) {
            const Ink row = inkIn(img, 0, y, 400, y + 1);
            const bool full = row.count > 0 && row.left <= 101 && row.right >= int(100 + w) - 2;
            if (full && !inBar)
                ++bars;
            inBar = full;
        }
        EXPECT_EQ(bars, c.bars) << std::hex << c.style;
        // Strike-out: a full row near the middle of the x-height ("o" has a
        // hole there otherwise).
        bool strike = false;
        for (int y = 80; y < 100; ++y) {
            const Ink row = inkIn(img, 0, y, 400, y + 1);
            strike = strike || (row.count >= int(w) - 3);
        }
        EXPECT_EQ(strike, c.strike) << std::hex << c.style;
    }
}

TEST_F(TextTest, SlantedItalicWhenTheFamilyHasNone)
{
    start();
    pdf.SetFont(QStringLiteral("Open Sans Condensed"), kBold | 1, 20);
    pdf.WriteText(20, 100, QStringLiteral("Slanted"));
    const QByteArray content = (finish(), pdffix::pageContent(file, 1));
    EXPECT_TRUE(content.contains(" 0.212557 1 ")) << content.toStdString();
}

TEST_F(TextTest, FontSurvivesSaveRestoreAndNewPages)
{
    start();
    pdf.SetFont(QStringLiteral("Courier"), 0, 10);
    const double courier = pdf.GetTextWidth(QStringLiteral("abc"));
    pdf.SaveGraphicState();
    pdf.SetFont(QStringLiteral("Times"), 0, 30);
    EXPECT_NE(pdf.GetTextWidth(QStringLiteral("abc")), courier);
    pdf.RestoreGraphicState();
    EXPECT_DOUBLE_EQ(pdf.GetTextWidth(QStringLiteral("abc")), courier);
    pdf.Append();
    EXPECT_DOUBLE_EQ(pdf.GetTextWidth(QStringLiteral("abc")), courier);
    // Saved on a page before its first font change: restored to the font in force.
    pdf.SaveGraphicState();
    pdf.SetFont(QStringLiteral("Times"), 0, 30);
    pdf.RestoreGraphicState();
    EXPECT_DOUBLE_EQ(pdf.GetTextWidth(QStringLiteral("abc")), courier);
    finish();
}

TEST_F(TextTest, ThousandStampedPagesCarryTheFontOnce)
{
    file = dir.filePath(QStringLiteral("stamped.pdf"));
    ASSERT_TRUE(pdf.CreateNewPDF(file));
    pdf.SetFont(QStringLiteral("Helvetica"), 0, 9);
    for (int i = 1; i <= 1000; ++i) {
        pdf.Append();
        pdf.WriteText(500, 20, QStringLiteral("Page %1").arg(i));
    }
    const QByteArray bytes = finish();
    const FontFacts f = fontsOf(bytes);
    EXPECT_EQ(f.fonts, 1);
    EXPECT_EQ(f.embedded, 1);
    // Page objects and short content dominate: well under 300 bytes a page.
    EXPECT_LT(bytes.size(), 300 * 1000);
    EXPECT_EQ(pageText(bytes, 999), QStringLiteral("Page 1000"));
}

TEST_F(TextTest, FormattedParagraphWrapsAndAligns)
{
    // Lines of words, measured by Poppler's word boxes (points, y down).
    struct Line
    {
        double top, left, right;
    };
    auto linesOf = [](const QByteArray& bytes) {
        std::vector<Line> lines;
        auto doc = load(bytes);
        std::unique_ptr<poppler::page> p(doc->create_page(0));
        for (const poppler::text_box& b : p->text_list()) {
            const auto r = b.bbox();
            auto it = std::find_if(lines.begin(), lines.end(),
                                   [&](const Line& l) { return std::abs(l.top - r.y()) < 2; });
            if (it == lines.end())
                lines.push_back({r.y(), r.x(), r.x() + r.width()});
            else
                it->left = std::min(it->left, r.x()), it->right = std::max(it->right, r.x() + r.width());
        }
        std::sort(lines.begin(), lines.end(), [](auto& a, auto& b) { return a.top < b.top; });
        return lines;
    };
    const QString words = QStringLiteral("\\LD[14]alpha beta gamma delta epsilon zeta eta theta "
                                         "iota kappa lambda mu nu xi omicron pi rho sigma");
    const double x = 50, w = 200;
    struct Case
    {
        int align;
    } cases[] = {{0}, {1}, {2}, {3}};
    for (const Case& c : cases) {
        start(400, 300);
        pdf.SetFont(QStringLiteral("Helvetica"), 0, 11);
        ASSERT_TRUE(pdf.WriteFTextEx(x, 250, w, -1, c.align, words));
        const QByteArray bytes = finish();
        const auto lines = linesOf(bytes);
        ASSERT_GE(lines.size(), 3u) << c.align;
        for (size_t i = 0; i < lines.size(); ++i) {
            const Line& l = lines[i];
            EXPECT_LE(l.right - l.left, w + 0.5) << c.align << " line " << i;
            const bool last = i + 1 == lines.size();
            if (c.align == 0 || (c.align == 3 && last)) {
                EXPECT_NEAR(l.left, x, 0.5) << c.align << " line " << i;
            }
            if (c.align == 1) {
                EXPECT_NEAR((l.left + l.right) / 2, x + w / 2, 0.5) << "line " << i;
            }
            if (c.align == 2) {
                EXPECT_NEAR(l.right, x + w, 0.5) << "line " << i;
            }
            if (c.align == 3 && !last) {
                EXPECT_NEAR(l.left, x, 0.5) << "line " << i;
                EXPECT_NEAR(l.right, x + w, 0.5) << "line " << i;
            }
            if (i > 0) {
                EXPECT_NEAR(l.top - lines[i - 1].top, 14, 0.5) << c.align;
            }
        }
        // The words come out in order, nothing lost.
        QString all = pageText(bytes).simplified();
        EXPECT_EQ(all, QString(words).remove(QStringLiteral("\\LD[14]")));
    }
}

TEST_F(TextTest, FormattedParagraphHeightLimitAndCommands)
{
    start(400, 300);
    pdf.SetFont(QStringLiteral("Helvetica"), 0, 10);
    // Three lines 20 pt apart; a height of 45 keeps two baselines.
    pdf.WriteFTextEx(20, 280, 0, 45, 0, QStringLiteral("\\LD[20]one\ntwo\nthree"));
    pdf.WriteFTextEx(20, 150, -1, -1, 0,
                     QStringLiteral("\\FT[Times: 734003200]\\FS[20]Big \\FC[0 0 0 100]ink "
                                    "\\unknown \\ul#under\\us#"));
    const QByteArray bytes = finish();
    const QString text = pageText(bytes);
    EXPECT_TRUE(text.contains(QStringLiteral("one")));
    EXPECT_TRUE(text.contains(QStringLiteral("two")));
    EXPECT_FALSE(text.contains(QStringLiteral("three")));
    EXPECT_TRUE(text.contains(QStringLiteral("Big ink \\unknown under"))) << text.toStdString();
    EXPECT_EQ(fontsOf(bytes).fonts, 2);
    EXPECT_TRUE(pdffix::pageContent(file, 1).contains("0 0 0 1 k"));
}
