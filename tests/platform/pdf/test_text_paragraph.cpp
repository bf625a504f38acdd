// Formatted paragraphs: command language and line breaking (no document),
// and runs shaped once in the installed faces.
#include "platform/pdf/FontParagraph.h"

#include "platform/pdf/FontCatalog.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <set>

using namespace fonts;

namespace {

struct Resolved
{
    QString family;
    uint32_t style;
};

Paragraph parse(const QString& text, std::vector<Resolved>* calls = nullptr, int align = 0)
{
    ParaStyle start;
    start.font = 0;
    start.size = 10;
    FontResolver r;
    r.resolve = [calls](const QString& family, uint32_t style) {
        if (calls)
            calls->push_back({family, style});
        return family == QLatin1String("Missing") ? -1 : 7;
    };
    r.family = [](int) { return QStringLiteral("Base"); };
    return parseParagraph(text, start, align, r);
}

QString textOf(const Paragraph& p)
{
    QString s;
    for (const auto& c : p.chars)
        s += c.text + (c.breakAfter ? QStringLiteral("|") : QString());
    return s;
}

// Every character 10 pt wide.
QStringList lines(const QString& text, double w)
{
    const Paragraph p = parse(text);
    ParaMetrics m;
    m.width = [](const ParaChar&) { return 10.0; };
    m.ascent = [](int) { return 8.0; };
    QStringList out;
    for (const ParaLine& l : layoutParagraph(p, w, 0, m)) {
        QString s;
        for (size_t i = l.begin; i < l.end; ++i)
            s += p.chars[i].text;
        out << s;
    }
    return out;
}

} // namespace

TEST(Paragraph, CommandsAreReadOrDroppedAndUnknownOnesPrint)
{
    struct Case
    {
        const char* in;
        const char* text; // characters, "|" after a line break
    } cases[] = {
        {"plain", "plain"},
        {"\\FS[20]Big", "Big"},
        {"a\\FS[x]b", "ab"},               // unreadable argument: dropped
        {"a\\ZZ#b", "a\\ZZ#b"},            // unknown: printed
        {"a\\FS[12b", "a\\FS[12b"},        // no closing bracket: printed
        {"a\\b", "a\\b"},
        {"x\\ce#y\\ul#z\\us#", "xyz"},
        {"one\r\ntwo\rthree\nfour", "one|two|three|four"},
        {"a\x01\tb", "ab"},                // control characters skipped
        {"\n\nx", "|" "|" "x"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textOf(parse(QString::fromUtf8(c.in))), QString::fromUtf8(c.text)) << c.in;
}

TEST(Paragraph, StylesFollowCommands)
{
    std::vector<Resolved> calls;
    const Paragraph p = parse(QStringLiteral("a\\FS[20]\\CS[1.5]\\TR[80]\\TL[3]b\\FC[25]c"
                                             "\\FC[0 100 0 0]d\\FC[1 2]e\\ul#f\\st#g\\us#h"
                                             "\\FT[Times: 734003200]i\\FT[: 1]j\\FT[Missing: 0]k"),
                              &calls);
    auto style = [&](int i) { return p.styles[size_t(p.chars[size_t(i)].style)]; };
    EXPECT_EQ(style(0).size, 10);
    EXPECT_EQ(style(1).size, 20);
    EXPECT_EQ(style(1).charSpacing, 1.5);
    EXPECT_EQ(style(1).hscale, 80);
    EXPECT_EQ(style(1).rise, 3);
    ASSERT_TRUE(style(2).fill);
    EXPECT_EQ(*style(2).fill, (std::vector<double>{0.75}));
    EXPECT_EQ(*style(3).fill, (std::vector<double>{0, 1, 0, 0}));
    EXPECT_EQ(*style(4).fill, *style(3).fill); // two numbers: dropped
    EXPECT_EQ(style(5).decorations, 4u);
    EXPECT_EQ(style(6).decorations, 4u | 8u);
    EXPECT_EQ(style(7).decorations, 0u);
    EXPECT_EQ(style(8).font, 7);
    EXPECT_EQ(style(10).font, 7); // unknown family: the font stays
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].family, QStringLiteral("Times"));
    EXPECT_EQ(calls[0].style, 734003200u);
    EXPECT_EQ(calls[1].family, QStringLiteral("Base")); // no name: the current family
    EXPECT_EQ(calls[1].style, 1u);
}

TEST(Paragraph, AlignmentAndLineDistanceHoldFromTheirCommandOn)
{
    const Paragraph p = parse(QStringLiteral("a\\ce#b\\LD[30]\nc\\ju#d"), nullptr, 2);
    ASSERT_EQ(p.chars.size(), 4u);
    EXPECT_EQ(p.chars[0].align, 2);
    EXPECT_EQ(p.chars[1].align, 1);
    EXPECT_EQ(p.chars[2].align, 1);
    EXPECT_EQ(p.chars[3].align, 3);
    EXPECT_EQ(p.chars[0].lineDistance, -1);
    EXPECT_EQ(p.chars[2].lineDistance, 30);

    ParaMetrics m;
    m.width = [](const ParaChar&) { return 10.0; };
    m.ascent = [](int) { return 8.0; };
    const auto l = layoutParagraph(p, 0, 2, m);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].align, 2); // the line's first character decides
    EXPECT_EQ(l[1].align, 1);
    EXPECT_EQ(l[0].baselineDrop, 8);
    EXPECT_EQ(l[1].baselineDrop, 30);
    // Without a line distance: 1.2 x the largest size on the line.
    const Paragraph q = parse(QStringLiteral("a\nb\\FS[20]c"));
    const auto lq = layoutParagraph(q, 0, 0, m);
    ASSERT_EQ(lq.size(), 2u);
    EXPECT_DOUBLE_EQ(lq[1].baselineDrop, 24);
}

TEST(Paragraph, WrapsAtBlanksAndBreaksLongWords)
{
    struct Case
    {
        const char* text;
        double w;
        QStringList expected;
    } cases[] = {
        {"aa bb cc", 50, {"aa bb", "cc"}},  // exactly full still fits
        {"aa bb cc", 49, {"aa", "bb", "cc"}},
        {"abcdefgh", 35, {"abc", "def", "gh"}},
        {"aa  bb", 30, {"aa", "bb"}},         // blanks at a break are dropped
        {"aa bb cc", 0, {"aa bb cc"}},        // no wrapping
        {"aa bb cc", -5, {"aa bb cc"}},
        {"a\nb", 100, {"a", "b"}},
        {"\n\nx", 100, {"", "", "x"}},
        {"abc", 1, {"a", "b", "c"}},          // narrower than one character
        {"", 100, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lines(QString::fromUtf8(c.text), c.w), c.expected) << c.text << " w=" << c.w;
}

TEST(Paragraph, LineWidthIgnoresTrailingBlanksAndMarksParagraphEnds)
{
    const Paragraph p = parse(QStringLiteral("aa bb cc dd\nee"));
    ParaMetrics m;
    m.width = [](const ParaChar&) { return 10.0; };
    m.ascent = [](int) { return 8.0; };
    const auto l = layoutParagraph(p, 55, 0, m);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].width, 50);
    EXPECT_FALSE(l[0].paragraphEnd);
    EXPECT_TRUE(l[1].paragraphEnd);
    EXPECT_TRUE(l[2].paragraphEnd);
}

// Shaping runs: the installed faces themselves.
namespace {

// Kerning pairs, blanks, digits, punctuation, accents as one character and
// as combining marks (placed by the font, so not safe to cut before), runs
// mixing scripts (right to left ones inside a left-to-right run and the other
// way round), a character outside the basic plane, joiners; spacing, scaling
// and size changing on the way; a line break.
const char* kMixed =
    "AVATAR Wave To Yo, 12,50 \xE2\x82\xAC q\xCC\x83 x\xCC\x81\xCC\xA3 ok \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D "
    "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 ok "
    "\\CS[0.7]T\xC3\xB6 Caf\x65\xCC\x81 n\xCC\x83o\\CS[0] "
    "\\TR[80]\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 \xD0\x9F\xD1\x80\xD0\xB8\\TR[100]"
    "\\FS[12]\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D ok AV\n"
    "\\FS[14]x\xE2\x80\x8Dy a\xC2\xAD" "b \xF0\x9F\x98\x80 \"ffi\" L'Ta";

Paragraph mixedParagraph()
{
    ParaStyle start;
    start.font = 0;
    start.size = 11;
    FontResolver r;
    r.resolve = [](const QString&, uint32_t) { return 0; };
    return parseParagraph(QString::fromUtf8(kMixed), start, 0, r);
}

// Advance of one character shaped on its own, as a paragraph measures it.
double aloneWidth(const FontFace& face, const ParaStyle& s, const QString& text)
{
    if (text.isEmpty())
        return 0;
    const auto glyphs = face.shape(text);
    int64_t units = 0;
    for (const auto& g : glyphs)
        units += g.advance;
    return (double(units) * s.size / face.unitsPerEm() + s.charSpacing * double(glyphs.size())) * s.hscale / 100.0;
}

// Characters [begin, end) of each run: same style, no line break inside.
std::vector<std::pair<size_t, size_t>> runsOf(const Paragraph& p)
{
    std::vector<std::pair<size_t, size_t>> out;
    for (size_t b = 0; b < p.chars.size();) {
        size_t e = b;
        while (e < p.chars.size() && p.chars[e].style == p.chars[b].style)
            if (p.chars[e++].breakAfter)
                break;
        out.emplace_back(b, e);
        b = e;
    }
    return out;
}

} // namespace

TEST(ShapedParagraph, EveryCharacterMeasuresAsShapedAloneInEveryInstalledFace)
{
    const Paragraph p = mixedParagraph();
    std::set<std::pair<QString, int>> seen;
    for (const FaceRecord& rec : installedFaces()) {
        if (!seen.insert({rec.file, rec.index}).second)
            continue;
        const auto face = FontFace::load(rec.file, rec.index);
        ASSERT_TRUE(face) << rec.file.toStdString();
        const ShapedParagraph shaped(p, [&](int) { return face.get(); });
        ASSERT_EQ(shaped.widths().size(), p.chars.size());
        for (size_t i = 0; i < p.chars.size(); ++i) {
            const ParaStyle& s = p.styles[size_t(p.chars[i].style)];
            EXPECT_DOUBLE_EQ(shaped.widths()[i], aloneWidth(*face, s, p.chars[i].text))
                << rec.file.toStdString() << " character " << i << " " << p.chars[i].text.toStdString();
        }
    }
    EXPECT_GT(seen.size(), 20u);
}

TEST(ShapedParagraph, AnyPieceOfARunHasTheGlyphsOfThePieceShapedAnew)
{
    const Paragraph p = mixedParagraph();
    for (const char* family : {"Helvetica", "Times", "DejaVu Sans", "Open Sans", "Z003", "Liberation Serif"}) {
        const auto choice = matchFace(QString::fromLatin1(family), 0);
        ASSERT_TRUE(choice) << family;
        const auto face = FontFace::load(choice->file, choice->index);
        ASSERT_TRUE(face) << family;
        const ShapedParagraph shaped(p, [&](int) { return face.get(); });
        for (const auto& [runBegin, runEnd] : runsOf(p))
            for (size_t b = runBegin; b < runEnd; ++b)
                for (size_t e = b + 1; e <= runEnd; ++e) {
                    QString expectedText;
                    for (size_t k = b; k < e; ++k)
                        expectedText += p.chars[k].text;
                    ASSERT_EQ(shaped.text(b, e), expectedText) << family << " " << b << ".." << e;
                    const auto anew = face->shape(expectedText);
                    const auto cut = shaped.glyphs(b, e);
                    ASSERT_EQ(cut.size(), anew.size()) << family << " " << expectedText.toStdString();
                    for (size_t g = 0; g < anew.size(); ++g) {
                        EXPECT_EQ(cut[g].gid, anew[g].gid) << family << " " << expectedText.toStdString();
                        EXPECT_EQ(cut[g].advance, anew[g].advance) << family << " " << expectedText.toStdString();
                        EXPECT_EQ(cut[g].xOffset, anew[g].xOffset) << family;
                        EXPECT_EQ(cut[g].yOffset, anew[g].yOffset) << family;
                        EXPECT_EQ(cut[g].cluster, anew[g].cluster) << family << " " << expectedText.toStdString();
                    }
                }
    }
}

TEST(ShapedParagraph, StylesWithoutAFaceOrSizeTakeNoRoom)
{
    ParaStyle start;
    start.font = 0;
    start.size = 10;
    FontResolver r;
    r.resolve = [](const QString& family, uint32_t) { return family == QLatin1String("None") ? -1 : 1; };
    const Paragraph p = parseParagraph(QStringLiteral("ab\\FS[0]cd\\FS[10]\\FT[Other: 0]ef"), start, 0, r);
    const auto choice = matchFace(QStringLiteral("Helvetica"), 0);
    ASSERT_TRUE(choice);
    const auto face = FontFace::load(choice->file, choice->index);
    // Handle 0 has a face, handle 1 none.
    const ShapedParagraph shaped(p, [&](int style) {
        return p.styles[size_t(style)].font == 0 ? face.get() : nullptr;
    });
    ASSERT_EQ(p.chars.size(), 6u);
    const std::vector<double>& w = shaped.widths();
    EXPECT_GT(w[0], 0);
    EXPECT_GT(w[1], 0);
    for (size_t i = 2; i < 6; ++i)
        EXPECT_EQ(w[i], 0) << i;
    EXPECT_EQ(shaped.glyphs(0, 2).size(), 2u);
    EXPECT_TRUE(shaped.glyphs(2, 4).empty());
    EXPECT_TRUE(shaped.glyphs(4, 6).empty());
    EXPECT_EQ(shaped.text(4, 6), QStringLiteral("ef"));
}
