// The data tools as transforms of text: line ends read alike and none written
// after the last line, combining, collating for cut and stack, and the line,
// tab and number conversions, each as a table of inputs and expected outputs.
#include "vardata/generator/DataTools.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace datatools;

namespace {

std::vector<std::string> linesOf(const std::string& text)
{
    std::istringstream s(text);
    LineReader r(s);
    std::vector<std::string> out;
    for (std::string l; r.next(l);)
        out.push_back(l);
    return out;
}

std::string collated(const std::string& input, long long cards, long long pages, bool pageWise,
                     long long* shortPages = nullptr)
{
    std::istringstream in(input);
    std::ostringstream out;
    LineReader r(in);
    LineWriter w(out);
    const long long p = collate(r, w, {cards, pages, pageWise});
    if (shortPages)
        *shortPages = p;
    return out.str();
}

// "1\n2\n...\nn"
std::string numbered(int n)
{
    std::string s;
    for (int i = 1; i <= n; ++i)
        (s += (i > 1 ? "\n" : "")) += std::to_string(i);
    return s;
}

} // namespace

TEST(DataToolLines, CrLfAndCrlfEndLinesAlikeAndAFinalEndAddsNoLine)
{
    const struct
    {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\n\r", {"a", ""}}, // LF then CR: two ends
        {"a\r\r\nb", {"a", "", "b"}},
        {"x\ty \r\n", {"x\ty "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linesOf(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(DataToolLines, ACrLfSplitAcrossTheBufferIsOneLineEnd)
{
    std::string text(65535, 'x');
    text += "\r\nnext\r";
    const auto lines = linesOf(text);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 65535u);
    EXPECT_EQ(lines[1], "next");
}

TEST(DataToolLines, BytesPassUnchangedAndNoLineEndFollowsTheLast)
{
    std::ostringstream out;
    LineWriter w(out);
    w.lineWithEnd("head");
    w.line("caf\xC3\xA9");
    w.line("\xFF\xFE");
    EXPECT_EQ(out.str(), "head\ncaf\xC3\xA9\n\xFF\xFE");
}

TEST(CombineRows, RowWiseAndInterleaveFillMissingLinesAndDropBlankRows)
{
    const struct
    {
        std::vector<std::string> files;
        char separator;
        std::string out;
    } cases[] = {
        {{"a1\na2\na3", "b1"}, '\t', "a1\tb1\na2\t\na3\t"},
        {{"a1\na2\na3", "b1"}, '\r', "a1\rb1\na2\r\na3\r"},
        // a pass blank in every file disappears; blank in some stays
        {{"a1\n \na3", "b1\n\nb3"}, '\t', "a1\tb1\na3\tb3"},
        {{"a1\n\na3", "b1\nb2"}, '\t', "a1\tb1\n\tb2\na3\t"},
        {{"one\n\ntwo\n"}, '\t', "one\ntwo"},
        {{"", ""}, '\t', ""},
        {{"h1\nx", "h2\ny"}, '\t', "h1\th2\nx\ty"},
    };
    for (const auto& c : cases) {
        std::vector<std::istringstream> ins;
        for (const auto& f : c.files)
            ins.emplace_back(f);
        std::vector<std::unique_ptr<LineReader>> readers;
        std::vector<LineReader*> raw;
        for (auto& s : ins) {
            readers.push_back(std::make_unique<LineReader>(s));
            raw.push_back(readers.back().get());
        }
        std::ostringstream out;
        LineWriter w(out);
        combineRows(raw, w, c.separator);
        EXPECT_EQ(out.str(), c.out) << testing::PrintToString(c.files);
    }
}

TEST(CombineRows, AppendPutsALineEndBeforeEveryFurtherFile)
{
    const struct
    {
        std::vector<std::string> files;
        std::string out;
    } cases[] = {
        {{"a\nb", "c\nd"}, "a\nb\nc\nd"},
        {{"a\nb\n", "c\r\nd\r\n"}, "a\nb\n\nc\r\nd\r\n"}, // the first's own end stays: an empty line between
        {{"only\r\n"}, "only\r\n"},
        {{"", "", "x"}, "\n\nx"},
    };
    for (const auto& c : cases) {
        std::vector<std::istringstream> ins;
        for (const auto& f : c.files)
            ins.emplace_back(f);
        std::vector<std::istream*> raw;
        for (auto& s : ins)
            raw.push_back(&s);
        std::ostringstream out;
        ASSERT_TRUE(appendTexts(raw, out));
        EXPECT_EQ(out.str(), c.out);
    }
}

TEST(Collate, CellJKHoldsRecordJMinusOneTimesPPlusK)
{
    const struct
    {
        int records;
        long long cards, pages;
        bool pageWise;
        std::string out;
        long long shortPages;
    } cases[] = {
        {12, 2, 3, false, "1\n4\n2\n5\n3\n6\n7\n10\n8\n11\n9\n12", 0},
        {12, 2, 3, true, "1\t4\n2\t5\n3\t6\n7\t10\n8\t11\n9\t12", 0},
        {8, 2, 3, false, "1\n4\n2\n5\n3\n6\n7\n8", 1},
        {8, 2, 3, true, "1\t4\n2\t5\n3\t6\n7\t8", 1},
        {9, 2, 3, false, "1\n4\n2\n5\n3\n6\n7\n9\n8\n", 2},
        {9, 2, 3, true, "1\t4\n2\t5\n3\t6\n7\t9\n8\t", 2},
        {10, 4, 3, false, "1\n4\n7\n10\n2\n5\n8\n\n3\n6\n9\n", 0},
        {5, 1, 3, false, "1\n2\n3\n4\n5", 2},
        {5, 1, 3, true, "1\n2\n3\n4\n5", 2},
        {5, 2, 1, true, "1\t2\n3\t4\n5\t", 0},
        {3, 1, 1, false, "1\n2\n3", 0},
        {0, 2, 3, false, "", 0},
    };
    for (const auto& c : cases) {
        long long shortPages = -1;
        EXPECT_EQ(collated(numbered(c.records), c.cards, c.pages, c.pageWise, &shortPages), c.out)
            << c.records << " records C" << c.cards << " P" << c.pages << (c.pageWise ? " page-wise" : "");
        EXPECT_EQ(shortPages, c.shortPages) << c.records << " records";
    }
    EXPECT_EQ(shortSetWarning(2), "\rWarning : Last set has only 2 pages.");
}

TEST(Collate, BlankRecordsKeepTheirPlaces)
{
    EXPECT_EQ(collated("a\n\nc\n", 2, 1, true), "a\t\nc\t");
    EXPECT_EQ(collated("a\n\nc\nd", 2, 2, false), "a\nc\n\nd");
}

TEST(Collate, HeadingAnsweredYesIsCopiedFirstAndNoKeepsItAsARecord)
{
    auto run = [](const std::string& input, bool yes, bool pageWise, std::string* asked) {
        std::istringstream in(input);
        std::ostringstream out;
        LineReader r(in);
        LineWriter w(out);
        std::string heading;
        if (takeHeading(r, [&](const std::string& q) { *asked = q; return yes; }, heading))
            w.lineWithEnd(heading);
        collate(r, w, {2, 1, pageWise});
        return out.str();
    };
    std::string asked;
    EXPECT_EQ(run("name\r\nA\r\nB\r\nC", true, true, &asked), "name\nA\tB\nC\t");
    EXPECT_EQ(asked, "name\rAre these field names ?");
    EXPECT_EQ(run("name\nA\nB", false, false, &asked), "name\nA\nB\n");
    EXPECT_EQ(run("", true, false, &asked), "\n");
    EXPECT_EQ(asked, "\rAre these field names ?");
    EXPECT_EQ(run("", false, false, &asked), "");
}

TEST(Collate, CountsBelowOneAreRefused)
{
    EXPECT_THROW(collated("1", 0, 1, false), std::logic_error);
    EXPECT_THROW(collated("1", 1, -2, false), std::logic_error);
}

TEST(Conversions, LineToTabByCountByBlankLinesAndWhole)
{
    const struct
    {
        std::string in;
        long long n;
        std::string out;
        std::size_t rows, columns;
    } cases[] = {
        {"a\nb\nc\nd\ne\nf\ng", 3, "a\tb\tc\nd\te\tf\ng", 3, 3},
        {"a\n\nb\nc", 2, "a\t\nb\tc", 2, 2},
        {"a\nb\n\nc\nd\ne", 0, "a\tb\nc\td\te", 2, 3},
        {"a\nb\n\nc\nd\n\n", 0, "a\tb\nc\td", 2, 2},
        {"a\n\n\nb", 0, "a\n\nb", 3, 1},
        {"\na", 0, "\na", 2, 1},
        {"a\n \nb", 0, "a\nb", 2, 1}, // white space alone is blank
        {"a\n\nb", -1, "a\t\tb", 1, 3},
        {"", 3, "", 0, 0},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.in);
        std::ostringstream out;
        LineReader r(in);
        LineWriter w(out);
        const Shape s = lineToTab(r, w, c.n);
        EXPECT_EQ(out.str(), c.out) << testing::PrintToString(c.in) << " n " << c.n;
        EXPECT_EQ(s.rows, c.rows) << testing::PrintToString(c.in);
        EXPECT_EQ(s.columns, c.columns) << testing::PrintToString(c.in);
    }
}

TEST(Conversions, TabToLineWithAndWithoutBlanksAndSeparator)
{
    const struct
    {
        std::string in;
        bool blanks, separator;
        std::string out;
        std::size_t sets, maxLines;
    } cases[] = {
        {"A\t\tC", false, false, "A\nC", 1, 2},
        {"A\t\tC", true, false, "A\n\nC", 1, 3},
        {" \tB\tC", false, false, "B\nC", 1, 2},
        {"a\nb\nc", false, true, "a\n\nb\n\nc", 3, 1},
        {"a\nb", false, false, "a\nb", 2, 1},
        {" 7 \t", false, false, " 7 ", 1, 1},
        {"A\n\t\nB", false, false, "A\n\nB", 3, 1}, // a set with nothing written is an empty line
        {"", false, false, "", 0, 1},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.in);
        std::ostringstream out;
        LineReader r(in);
        const Sets s = tabToLine(r, out, c.blanks, c.separator);
        EXPECT_EQ(out.str(), c.out) << testing::PrintToString(c.in);
        EXPECT_EQ(s.sets, c.sets) << testing::PrintToString(c.in);
        EXPECT_EQ(s.maxLines, c.maxLines) << testing::PrintToString(c.in);
    }
}

TEST(Conversions, NumberToTabSplitsCharactersNotBytes)
{
    const struct
    {
        std::string in;
        std::string out;
        std::size_t rows, columns;
    } cases[] = {
        {"0042", "0042\t0\t0\t4\t2", 1, 5},
        {"7\n123", "7\t7\n123\t1\t2\t3", 2, 4},
        {"\n1", "\n1\t1", 2, 2},
        {"\xC3\xA9 1", "\xC3\xA9 1\t\xC3\xA9\t \t1", 1, 4},
        {"\xFF" "a", "\xFF" "a\t\xFF\ta", 1, 3},
        {"", "", 0, 0},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.in);
        std::ostringstream out;
        LineReader r(in);
        LineWriter w(out);
        const Shape s = numberToTab(r, w);
        EXPECT_EQ(out.str(), c.out) << testing::PrintToString(c.in);
        EXPECT_EQ(s.rows, c.rows);
        EXPECT_EQ(s.columns, c.columns);
    }
}

TEST(SplitNames, BaseNamesNumberPartsAndRefusedStartNumbers)
{
    EXPECT_EQ(baseName("cards.batch.txt"), "cards");
    EXPECT_EQ(baseName("cards"), "cards");
    EXPECT_EQ(splitNumberPart(1, "x", false), "001");
    EXPECT_EQ(splitNumberPart(999, "x", false), "999");
    EXPECT_EQ(splitNumberPart(1000, "x", false), "1000");
    EXPECT_EQ(splitNumberPart(4, "1501\tname", true), "1501");
    EXPECT_EQ(splitNumberPart(4, "1501", true), "1501");
    for (const char* bad : {"a/b", "a\\b", "c:", "..", "x..y", ""})
        EXPECT_FALSE(startNameProblem(bad).empty()) << bad;
    EXPECT_FALSE(startNameProblem(std::string("a\0b", 3)).empty());
    for (const char* good : {"1001", "A-7", "x.y", " 12"})
        EXPECT_TRUE(startNameProblem(good).empty()) << good;
}
