// Formatted paragraphs: command language and line breaking (no document).
#include "platform/pdf/FontParagraph.h"

#include <gtest/gtest.h>

#include <QStringList>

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
