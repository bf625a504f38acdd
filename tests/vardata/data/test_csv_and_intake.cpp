// Reading a data file: decodings, lines, the CSV conversion, separators, the
// heading question, the plain intake and the grouping read.
#include "TextContext.h"

#include "vardata/data/CsvLine.h"
#include "vardata/data/DataFileText.h"
#include "vardata/data/DataIntake.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace vardata;

namespace {

QString csv(const QString& line, QChar quote = '\'')
{
    return csv_to_tsv(line, quote).replace('\t', '|');
}

HeadingQuestion answer(bool yes, QStringList* asked = nullptr)
{
    return [yes, asked](const QString& line) {
        if (asked)
            *asked << line;
        return yes;
    };
}

} // namespace

TEST(CsvLine, QuotedAndPlainFields)
{
    const struct
    {
        const char* line;
        const char* fields;
    } apostrophe[] = {
        {"a,b,c", "a|b|c"},      {"a,,b", "a||b"},         {",a", "|a"},
        {"a,b,", "a|b"},         {",", ""},                {"", ""},
        {"a,'b,c',d", "a|b,c|d"}, {"'x'", "x"},            {"'x", "x"},
        {"'x''", "x'"},          {"'it''s',z", "it''s|z"}, {"'a',b'", "a|b'"},
        {"a,'", "a|"},           {" 'a',b", " 'a'|b"},     {"'a,b", "a,b"},
        {"\"a,b\",c", "\"a|b\"|c"},
    };
    for (const auto& c : apostrophe)
        EXPECT_EQ(csv(c.line), c.fields) << c.line;

    // The double-quote mode: the same rules, and a doubled quote inside a
    // quoted field is one quote.
    const struct
    {
        const char* line;
        const char* fields;
    } doubled[] = {
        {"\"a\"\"b\",c", "a\"b|c"},  {"\"a,b\",c", "a,b|c"},     {"'x',y", "'x'|y"},
        {"\"a\"\"\"", "a\""},        {"\"a\"\",b\"", "a\",b"},   {"\"x\"\"", "x\""},
        {"x\"\"y,z", "x\"\"y|z"},    {"\"a\"b,c", "a\"b,c"},
    };
    for (const auto& c : doubled)
        EXPECT_EQ(csv(c.line, '"'), c.fields) << c.line;

    EXPECT_EQ(csvQuote("\""), QChar('"'));
    EXPECT_EQ(csvQuote(""), QChar('\''));
    EXPECT_EQ(csvQuote("\"\""), QChar('\''));
}

TEST(DataFileText, EncodingsLinesAndByteOrderMarks)
{
    EXPECT_EQ(splitLines("a\rb\nc\r\nd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines("a\n"), QStringList{"a"});
    EXPECT_EQ(splitLines("a\n\n"), (QStringList{"a", ""}));
    EXPECT_EQ(splitLines("\n\rx"), (QStringList{"", "", "x"}));
    EXPECT_TRUE(splitLines("").isEmpty());

    EXPECT_EQ(decodeText("\xEF\xBB\xBFna\xC3\xAFve", Encoding::UTF8), QStringView(u"\uFEFFna\u00EFve").toString());
    EXPECT_EQ(decodeText("a\xFF", Encoding::UTF8), QStringView(u"a\uFFFD").toString());
    EXPECT_EQ(decodeText(QByteArray("\xFF\xFE" "A\0\xE9\0", 6), Encoding::UTF16), QStringView(u"\uFEFFA\u00E9").toString());
    EXPECT_EQ(decodeText(QByteArray("\xFE\xFF\0A", 4), Encoding::UTF16), QStringView(u"\uFEFFA").toString());
    EXPECT_EQ(decodeText(QByteArray("\0A\0B", 4), Encoding::UTF16), "AB");
    EXPECT_EQ(decodeText(QByteArray("A\0B\0", 4), Encoding::UTF16), "AB");
    EXPECT_EQ(decodeText("A\x80z", Encoding::ASCII), QStringView(u"A\uFFFDz").toString());
    EXPECT_EQ(decodeText("\x8E\xA5", Encoding::MacRoman), QStringView(u"\u00E9\u2022").toString());
    EXPECT_EQ(decodeText("\x80\x8A\x9F\xE9\x81", Encoding::WindowsLatin1),
              QStringView(u"\u20AC\u0160\u0178\u00E9\u0081").toString());
    EXPECT_EQ(encodingNames(),
              (QStringList{"UTF8", "UTF16", "ASCII", "MacRoman", "WindowsLatin1"}));
    EXPECT_EQ(encodingNamed("WindowsLatin1"), Encoding::WindowsLatin1);

    QString error;
    EXPECT_TRUE(readDataFile("/no/such/folder/data.txt", &error).isEmpty());
    EXPECT_TRUE(error.contains("data.txt")) << error.toStdString();
}

TEST(DataIntake, SeparatorsAndBrackets)
{
    const struct
    {
        const char* sep;
        const char* line;
        const char* fields;
    } cases[] = {
        {"", "a,b\tc", "a,b|c"}, {";", "a;b;;c", "a|b||c"}, {"||", "x||y", "x|y"},
        {"x", "1x2X3", "1|2|3"}, {",", "'a,b',c", "a,b|c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(convertLine(c.line, {c.sep, '\''}).replace('\t', '|'), c.fields) << c.line;
    EXPECT_EQ(replaceBrackets("[x] ((y))"), "((x)) ((y))");
}

TEST(DataIntake, PlainIntakeAsksForTheHeadingAndMakesOneRecordPerLine)
{
    QStringList asked;
    const QString bom(QChar(0xFEFF));
    const QStringList lines = {bom + " Name ;Qty", "Ann;[3]", "", "Bob;5;x"};
    const RecordModel yes = plainIntake(lines, {";", '\''}, 1, answer(true, &asked));
    EXPECT_EQ(asked, QStringList{" Name \tQty"});
    EXPECT_EQ(yes.head, (QStringList{"Name", "Qty"}));
    EXPECT_EQ(yes.filedata, (QStringList{"Ann\t((3))", "", "Bob\t5\tx"}));

    const RecordModel no = plainIntake(lines, {";", '\''}, 1, answer(false));
    EXPECT_EQ(no.filedata.first(), " Name \tQty");
    EXPECT_EQ(no.head, (QStringList{"1", "2", "3"}));

    // A quoted first field behind a byte-order mark: a heading loses the
    // quotes, a record keeps them (its mark goes after the conversion).
    const QStringList quoted = {bom + "'Na,me',b", "x,y"};
    EXPECT_EQ(plainIntake(quoted, {",", '\''}, 1, answer(true)).head, (QStringList{"Na,me", "b"}));
    EXPECT_EQ(plainIntake(quoted, {",", '\''}, 1, answer(false)).filedata.first(), "'Na\tme'\tb");

    // Empty file; a heading alone; an empty heading line.
    EXPECT_TRUE(plainIntake({}, {}, 1, answer(true)).filedata.isEmpty());
    const RecordModel headOnly = plainIntake({"a\tb"}, {}, 1, answer(true));
    EXPECT_EQ(headOnly.head, (QStringList{"a", "b"}));
    EXPECT_TRUE(headOnly.filedata.isEmpty());
    EXPECT_EQ(plainIntake({"", "x\ty"}, {}, 1, answer(true)).head, (QStringList{"1", "2"}));
}

TEST(DataIntake, PlainIntakeWithAGroupCountJoinsLinesAndEnds)
{
    const QStringList lines = {"h1\th2", "a", "b", "c", "d", "", "e", "f"};
    const RecordModel three = plainIntake(lines, {}, 3, answer(true));
    EXPECT_EQ(three.filedata, (QStringList{"a\tb\tc", "d\t", "e\tf"}));
    EXPECT_EQ(three.head, (QStringList{"1", "2", "3"}));
    // A count below 1 counts as 1: the reading ends.
    for (long long g : {0LL, -5LL})
        EXPECT_EQ(plainIntake(lines, {}, g, answer(true)).filedata.size(), 7) << g;
    EXPECT_EQ(groupCountOf("3*1"), 3);
    EXPECT_EQ(groupCountOf("*1"), 0);
    EXPECT_EQ(groupCountOf("2.9"), 2);
}

TEST(DataIntake, GroupInfoChecks)
{
    for (const char* bad : {"3*", "*1", "*", "2**x"})
        EXPECT_TRUE(invalidGroupInfo(bad)) << bad;
    for (const char* good : {"3*1", "2", "0*Name", "1 ", "x", "", "2*a*b"})
        EXPECT_FALSE(invalidGroupInfo(good)) << good;
}

TEST(DataIntake, GroupingByCountAndByKey)
{
    const QStringList abab = {"A\t1", "A\t2", "A\t3", "B\t4"};
    const GroupedIntake byKey = groupedIntake(abab, {}, "2*1", answer(false));
    EXPECT_EQ(byKey.model.filedata, (QStringList{"A\t1\tA\t2", "A\t3", "B\t4"}));
    EXPECT_EQ(byKey.maxLines, 2);
    EXPECT_EQ(byKey.model.head, (QStringList{"Fld1(1)", "Fld2(1)", "Fld1(2)", "Fld2(2)"}));

    QStringList seven;
    for (int i = 1; i <= 8; ++i)
        seven << QString::number(i);
    const GroupedIntake g7 = groupedIntake(seven.mid(0, 7), {}, "3", answer(false));
    EXPECT_EQ(g7.model.filedata, (QStringList{"1\t2\t3", "4\t5\t6", "7"}));
    EXPECT_EQ(g7.maxLines, 3);
    EXPECT_EQ(g7.model.head, (QStringList{"Fld1(1)", "Fld1(2)", "Fld1(3)"}));
    const GroupedIntake g8 = groupedIntake(seven, {}, "3", answer(false));
    EXPECT_EQ(g8.model.filedata.last(), "7\t8");

    // No limit: the whole file, and no names without a later line.
    const GroupedIntake all = groupedIntake(seven, {}, "0", answer(false));
    EXPECT_EQ(all.model.filedata, QStringList{seven.join('\t')});
    EXPECT_EQ(all.maxLines, 8);
    EXPECT_TRUE(all.model.head.isEmpty());

    // Key by name, with a heading; keys ignore case; a limit of 2.
    const QStringList named = {"Name\tQty", "abc\t1", "ABC\t2", "abc\t3", "x\t4"};
    const GroupedIntake byName = groupedIntake(named, {}, "2*name", answer(true));
    EXPECT_EQ(byName.model.filedata, (QStringList{"abc\t1\tABC\t2", "abc\t3", "x\t4"}));
    EXPECT_EQ(byName.model.head, (QStringList{"Name(1)", "Qty(1)", "Name(2)", "Qty(2)"}));

    // Keys that are not neighbours stay apart; an empty line has the empty key.
    const GroupedIntake apart = groupedIntake({"a\t1", "b\t1", "a\t1", "", "", "c"}, {}, "0*1",
                                              answer(false));
    EXPECT_EQ(apart.model.filedata, (QStringList{"a\t1", "b\t1", "a\t1", "\t", "c"}));

    EXPECT_TRUE(groupedIntake(named, {}, "2*Nme", answer(true)).invalidFieldName);
    EXPECT_TRUE(groupedIntake(named, {}, "2* Name", answer(true)).invalidFieldName);
    EXPECT_TRUE(groupedIntake(named, {}, "2*Name", answer(false)).invalidFieldName);
    EXPECT_TRUE(groupedIntake(named, {}, "2*0", answer(true)).invalidFieldName);
    // A field part between 0 and 1 makes every key empty.
    EXPECT_EQ(groupedIntake(abab, {}, "2*0.5", answer(false)).model.filedata.size(), 2);
}

TEST(DataIntake, EmptySlotsOfAHugeLineLimitAreBounded)
{
    const GroupedIntake g = groupedIntake({"h1\th2", "a\tb"}, {}, "999999999", answer(true));
    EXPECT_EQ(g.model.head.size(), 2 * kMaxEmptySlots);
    EXPECT_EQ(g.model.head.first(), "h1(1)");
}
