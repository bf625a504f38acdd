#include "app/Module1.h"
#include "app/Module1_dict.h"
#include "app/Module1_filters.h"
#include "app/Module1_rawpdf.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QByteArray B(const char* s) { return QByteArray(s); }

TEST(RawSearch, ForwardSearchAcceptsWholeTokensOnly)
{
    const struct { const char* buf; const char* text; qsizetype start; qsizetype at; } cases[] = {
        {"1 0 obj<</Type/Page>>endobj", "obj", 0, 4},
        {"1 0 obj<</Type/Page>>endobj", "obj", 5, -1}, // "endobj" follows a 'd'
        {"/Pages 3 0 R", "Page", 0, -1},
        {"/Type /Page", "Page", 0, 7},                   // the buffer's end is a delimiter
        {"/Page>>", "Page", 0, 1},
        {"/Page /Parent", "Page", 0, 1},
        {"/Pages 3 0 R", "/Page", 0, 0},                 // a text starting with "/" is not tested
        {"a>>>b", ">>", 0, 1},
        {"endstream", "stream", 0, -1},
        {"x stream\r\n", "stream", 0, 2},
        {"abcd", "bcd", 0, -1},
        {"obj 1", "obj", 0, 0},                          // the buffer's start is a delimiter
        {"1 0 obj", "obj", -7, 4},                       // a negative start counts from 0
        {"short", "longer text", 0, -1},
        {"abc", "", 0, -1},
        {"x obj", "obj", 3, -1},                         // start past size - L
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::string_search(B(c.buf), c.text, c.start), c.at)
            << c.buf << " / " << c.text << " from " << c.start;
    EXPECT_EQ(Module1::delimiter, QString("</> \n\r"));
}

TEST(RawSearch, NoDelimitSearchFindsAnyOccurrence)
{
    EXPECT_EQ(Module1::string_search_nodelimit(B("xyzendstream"), "endstream", 0), 3);
    EXPECT_EQ(Module1::string_search_nodelimit(B("endobj"), "obj", 0), 3);
    EXPECT_EQ(Module1::string_search_nodelimit(B("aaa"), "aa", 1), 1);
    EXPECT_EQ(Module1::string_search_nodelimit(B("aaa"), "aa", 2), -1);
    // a character above 255 never matches a byte
    EXPECT_EQ(Module1::string_search_nodelimit(B("a\xC4" "b"), QString::fromUtf8("\xC4\x80"), 0), -1);
    EXPECT_EQ(Module1::string_search_nodelimit(B("a\xC4" "b"), QString(QChar(0xC4)), 0), 1);
}

TEST(RawSearch, BackwardSearchFindsTheNearestTokenBefore)
{
    const QByteArray pdf = "startxref\n10\n%%EOF\nstartxref\n20\n%%EOF\n";
    const qsizetype last = Module1::string_search_rev(pdf, "startxref", 0);
    EXPECT_EQ(last, 19);
    EXPECT_EQ(Module1::string_search_rev(pdf, "startxref", last - 1), 0);
    EXPECT_EQ(Module1::string_search_rev(pdf, "startxref", 8), 0);
    EXPECT_EQ(Module1::string_search_rev(pdf, "startxref", 7), -1); // its last byte lies after 7
    EXPECT_EQ(Module1::string_search_rev(pdf, "startxref", 9999), 19);
    EXPECT_EQ(Module1::string_search_rev(pdf, "startxref", -1), -1);
    EXPECT_EQ(Module1::string_search_rev(B("ob"), "obj", 0), -1);
    EXPECT_EQ(Module1::string_search_rev(B("x endobj"), "obj", 0), -1);
    EXPECT_EQ(Module1::string_search_rev(B("1 0 obj\nx endobj"), "endobj", 0), 10);
    EXPECT_EQ(Module1::string_search_rev(B("ab"), "ab", 0), 0); // a match at offset 0 is found
}

TEST(RawSearch, SingleSpaceNormalisesWhiteSpace)
{
    EXPECT_EQ(Module1::single_space("  a\t\tb\r\n c  "), "a b c");
    EXPECT_EQ(Module1::single_space("\f x \f"), "\f x \f"); // form feed stays
    EXPECT_EQ(Module1::single_space(""), "");
    EXPECT_EQ(Module1::single_space("<< /A 1\n/B 2 >>"), "<< /A 1 /B 2 >>");
}

TEST(RawObjects, ObjectContentIsCutBetweenHeaderAndEndobj)
{
    const struct { const char* obj; const char* content; } cases[] = {
        {"3 0 obj\n<< /A 1 >>\nendobj", "<< /A 1 >>"},
        {"12 0 obj<</Type/Page>>endobj\n", "<</Type/Page>>"},
        {"7 2 obj 42 endobj", "42"},  // a generation other than 0
        {"3 0 obj \r\n endobj", ""},
        {"<< /A 1 >>", "<< /A 1 >>"}, // no header, no endobj
        {"endobj 3 0 obj", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::get_object_content(B(c.obj)), B(c.content)) << c.obj;
}

TEST(RawObjects, StreamSplitKeepsBinaryDataWhole)
{
    auto split = [](const QByteArray& obj) { return Module1::get_stream(obj); };

    auto p = split("<</Length 5>>stream\r\nHELLOendstream");
    EXPECT_EQ(p.value("prefix"), "<</Length 5>>");
    EXPECT_EQ(p.value("stream"), "HELLO");
    EXPECT_EQ(p.value("suffix"), "endstream");
    EXPECT_EQ(p.keys(), QStringList({"prefix", "stream", "suffix"}));

    p = split("<</Length 7 0 R>>stream\nHELLO\nendstream");
    EXPECT_EQ(p.value("stream"), "HELLO");
    EXPECT_EQ(p.value("suffix"), "\nendstream");
    p = split("<</Length 7 0 R>>stream\r\nHELLO\r\nendstream");
    EXPECT_EQ(p.value("stream"), "HELLO");
    p = split("<</Length 7 0 R>>stream\nHELLOendstream");
    EXPECT_EQ(p.value("stream"), "HELLO");
    p = split("<</Length 12 1 R>>stream\nHELLO\nendstream");
    EXPECT_EQ(p.value("stream"), "HELLO"); // any generation is a reference
    p = split("<</Length 7 0 R>>stream\nHELLO");
    EXPECT_EQ(p.value("stream"), "HELLO"); // no endstream: to the end

    // binary data that begins with control bytes keeps them
    const QByteArray bin("\x01\x0A\x0D\x00\x09Z", 6);
    p = split("<</Length 6>>stream\r\n" + bin + "\r\nendstream");
    EXPECT_EQ(p.value("stream"), bin);
    p = split("<</Length 6>>stream\n" + bin + "\nendstream");
    EXPECT_EQ(p.value("stream"), bin);

    // the word inside the dictionary is not the keyword
    p = split("<</S /stream /T (stream\n) /Length 3>>\nstream\nabc\nendstream");
    EXPECT_EQ(p.value("prefix"), "<</S /stream /T (stream\n) /Length 3>>\n");
    EXPECT_EQ(p.value("stream"), "abc");

    // the Length1 of an embedded font is not the Length
    p = split("<</Length1 300 /Length 3>>stream\nabc\nendstream");
    EXPECT_EQ(p.value("stream"), "abc");

    // damaged lengths stay inside the buffer
    EXPECT_EQ(split("<</Length 999>>stream\nab").value("stream"), "ab");
    EXPECT_EQ(split("<</Length -5>>stream\nab").value("stream"), "");
    EXPECT_EQ(split("<<>>stream\nab").value("stream"), "");
    EXPECT_EQ(split("<</Length 2>>stream").value("stream"), "");
    EXPECT_TRUE(split("<</Length 2>> no keyword endstream").isEmpty());
}

TEST(RawDictionary, GetPropertyReadsWholeNamesOfTheObjectsOwnDictionary)
{
    const struct { const char* obj; const char* key; const char* value; } cases[] = {
        {"<</Type/Page/Parent 3 0 R>>", "Type", "/Page"},
        {"<</Type/Page/Parent 3 0 R>>", "Parent", "3 0 R"},
        {"<< /Kids [4 0 R 5 0 R] /Count 2 >>", "Kids", "[4 0 R 5 0 R]"},
        {"<< /Kids [4 0 R [5 0 R]] /Count 2 >>", "Kids", "[4 0 R [5 0 R]]"},
        {"<< /Length1 300 /Length 120 >>", "Length", "120"},
        {"<< /Length1 300 /Length 120 >>", "Length1", "300"},
        {"<< /ID <48656C6C6F> >>", "ID", "<48656C6C6F>"},
        {"<< /T (a>b) /U 1 >>", "T", "(a>b)"},
        {"<< /T (a/b\\) c) >>", "T", "(a/b\\) c)"},
        {"<< /A [(x]y) 1] >>", "A", "[(x]y) 1]"},
        {"<< /R << /A 1\n/B 2 >> >>", "R", "<< /A 1 /B 2 >>"},
        {"<< /Resources << /Length 9 >> /Length 4 >>", "Length", "4"},
        {"<< /Resources << /Font 9 >> >>", "Font", ""},
        {"<< /Size 4 >>stream\n/Root 1 0 R", "Root", ""},
        {"<< /Note (a stream here) /Root 1 0 R >>", "Root", "1 0 R"},
        {"<< /S /Streamer /Root 1 0 R >>", "Root", "1 0 R"},
        {"<< /Count", "Count", ""},
        {"<< /Count   \n", "Count", ""},
        {"12 0 obj << /Type /Page >> endobj", "obj", "<< /Type /Page >>"},
        {"5 0 obj 42 endobj", "obj", "42"},
        {"/FirstChar 0/LastChar 255/Widths[600 260]", "Widths", "[600 260]"},
        {"/FirstChar 0/LastChar 255/Widths[600 260]", "FirstChar", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::get_property(B(c.obj), c.key).toStdString(), c.value)
            << c.obj << " / " << c.key;
}

TEST(RawDictionary, TheProgramsOwnFontObjectsRead)
{
    const QByteArray dict = Module1::OpenSans_Bold_1().toLatin1();
    EXPECT_EQ(Module1::get_property(dict, "FirstChar"), "0");
    const QString widths = Module1::get_property(dict, "Widths");
    ASSERT_TRUE(widths.startsWith('[') && widths.endsWith(']'));
    EXPECT_EQ(widths.mid(1, widths.size() - 2).split(' ').size(), 256);
    EXPECT_EQ(Module1::get_property(dict, "FontDescriptor"), "*FX1* 0 R");

    // the font file object: /Length1 (the inflated size) beside /Length
    const QByteArray file = QByteArray::fromHex(Module1::OpenSans_Bold_3().toLatin1());
    const auto parts = Module1::get_stream(file);
    ASSERT_FALSE(parts.isEmpty());
    const qsizetype length = Module1::get_property(parts.value("prefix"), "Length").toLongLong();
    const qsizetype length1 = Module1::get_property(parts.value("prefix"), "Length1").toLongLong();
    EXPECT_GT(length1, length);
    EXPECT_EQ(parts.value("stream").size(), length);
    EXPECT_TRUE(parts.value("suffix").startsWith("\rendstream"));
    EXPECT_EQ(Module1::inflate(parts.value("stream")).size(), length1);
}

TEST(RawDictionary, ReplaceRemoveAndAddChangeOnlyTheEntry)
{
    EXPECT_EQ(Module1::replace_property("<< /Type /Catalog /Pages 2 0 R /Outlines 5 0 R >>",
                                        "Pages", " 9 0 R"),
              "<< /Type /Catalog /Pages 9 0 R/Outlines 5 0 R >>");
    EXPECT_EQ(Module1::remove_property("<< /Type /Catalog /Outlines 5 0 R /Pages 2 0 R >>",
                                       "Outlines"),
              "<< /Type /Catalog /Pages 2 0 R >>");
    EXPECT_EQ(Module1::remove_property("<< /A [1 2] /B 3 >>", "A"), "<<  /B 3 >>");
    EXPECT_EQ(Module1::add_property("<< /Type /Page >>", "Rotate", "90"),
              "<</Rotate 90 /Type /Page >>");
    EXPECT_EQ(Module1::add_property("<< /Rotate 0 >>", "Rotate", "90"), "<< /Rotate 0 >>");
    EXPECT_EQ(Module1::add_property("<< /A 1 >>", "obj", "x"), "<< /A 1 >>");
    EXPECT_EQ(Module1::add_property("no dictionary", "A", "1"), "no dictionary");
    // a key absent from the dictionary is added even when its name is in the data
    EXPECT_EQ(Module1::replace_property("<< /Length 6 >>stream\n/Pages\nendstream", "Pages", " 3 0 R"),
              "<</Pages  3 0 R /Length 6 >>stream\n/Pages\nendstream");
    EXPECT_EQ(Module1::remove_property("<< /A 1 >>", "B"), "<< /A 1 >>");
    // "/Length" is not the start of "/Length1"
    EXPECT_EQ(Module1::replace_property("<< /Length1 300 /Length 120 >>", "Length", " 99 "),
              "<< /Length1 300 /Length 99 >>");

    // the stream data after the dictionary passes through byte for byte
    const QByteArray data("\x00\xFF/Outlines 5 0 R>>\r\n", 20);
    const QByteArray obj = "4 0 obj\r<< /Outlines 5 0 R /Length 20 >>\rstream\r\n" + data
        + "endstream\rendobj";
    const QByteArray removed = Module1::remove_property(obj, "Outlines");
    EXPECT_TRUE(removed.endsWith("stream\r\n" + data + "endstream\rendobj"));
    EXPECT_EQ(Module1::get_property(removed, "Outlines"), "");
    const QByteArray replaced = Module1::replace_property(obj, "Length", " 21");
    EXPECT_TRUE(replaced.endsWith("stream\r\n" + data + "endstream\rendobj"));
    EXPECT_EQ(Module1::get_property(replaced, "Length"), "21");
}

TEST(RawDictionary, GetBoxCombinesBoxes)
{
    const struct { const char* a; const char* b; const char* c; const char* box; } cases[] = {
        {"", "", "", "[0 0 9999999999 9999999999]"},
        {"[0 0 612 792]", "", "[0 0 1224 792]", "[0 0 612 792]"},
        {"", "", "[0 0 595 842]", "[0 0 595 842]"},
        {"[10 10 600 800]", "", "[0 0 595 842]", "[10 10 595 800]"},
        {"[ 0.5  1\n 600.25 800 ]", "[1 0 700 900]", "", "[1 1 600.25 800]"},
        {"[5 5]", "", "", "[5 5 9999999999 9999999999]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::get_box(c.a, c.b, c.c).toStdString(), c.box);
}

TEST(RawRobustness, DamagedBuffersNeverCrashOrHang)
{
    QRandomGenerator rng(12345);
    const char* pieces[] = {"<<", ">>", "[", "]", "(", ")", "\\", "/Length ", "stream\r\n",
                            "endstream", "obj", "endobj", " 0 R", "<", ">", "%", "\n", "7"};
    for (int round = 0; round < 400; ++round) {
        QByteArray buf;
        const int n = rng.bounded(40);
        for (int i = 0; i < n; ++i) {
            if (rng.bounded(3) == 0)
                buf += char(rng.bounded(256));
            else
                buf += pieces[rng.bounded(int(std::size(pieces)))];
        }
        const auto parts = Module1::get_stream(buf);
        if (!parts.isEmpty()) {
            EXPECT_TRUE(buf.startsWith(parts.value("prefix")));
            EXPECT_TRUE(buf.endsWith(parts.value("stream") + parts.value("suffix")));
        }
        EXPECT_LE(Module1::get_object_content(buf).size(), buf.size());
        EXPECT_LE(Module1::get_property(buf, "Length").size(), buf.size());
        Module1::replace_property(buf, "Length", " 1");
        Module1::remove_property(buf, "Length");
        Module1::string_search_rev(buf, "obj", rng.bounded(50));
        Module1::string_search(buf, "stream", rng.bounded(50) - 5);
    }
}

} // namespace
