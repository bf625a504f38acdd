#include "app/Module1.h"
#include "app/Module1_dict.h"
#include "app/Module1_filters.h"
#include "app/Module1_rawpdf.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Text and binary bytes (all 256 values), long enough to fill the LZW table
// several times.
QByteArray sampleData()
{
    QByteArray data;
    for (int i = 0; i < 400; ++i)
        data += "Press sheet " + QByteArray::number(i) + ": cyan magenta yellow black.\n";
    QRandomGenerator rng(7);
    for (int i = 0; i < 30000; ++i)
        data += char(rng.bounded(256));
    data += QByteArray(5000, '\0');
    return data;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Runs a program with fixed arguments; its standard output, or nothing.
std::optional<QByteArray> run(const QString& program, const QStringList& args, const QString& dir)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return std::nullopt;
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

// The bytes of in.bin encoded by Ghostscript's own PostScript filter.
std::optional<QByteArray> ghostscriptEncode(const QByteArray& data, const char* filter)
{
    const QString dir = testenv::freshFolder("gs-encode");
    const QByteArray ps = QByteArray("/in (in.bin) (r) file def\n/out (out.bin) (w) file /") + filter
        + " filter def\n/buf 4096 string def\n"
          "{ in buf readstring exch out exch writestring not {exit} if } loop\nout closefile\n";
    if (!writeFile(dir + "/in.bin", data) || !writeFile(dir + "/enc.ps", ps))
        return std::nullopt;
    if (!run("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dNOSAFER", "-sDEVICE=nullpage", "enc.ps"}, dir))
        return std::nullopt;
    return readFile(dir + "/out.bin");
}

struct FiltersTest : ::testing::Test
{
    void SetUp() override { Module1::reset(); }
    void TearDown() override { Module1::reset(); }
};

TEST_F(FiltersTest, StreamsEncodedByGhostscriptDecode)
{
    const QByteArray data = sampleData();
    const struct { const char* filter; const char* name; } cases[] = {
        {"FlateEncode", "FlateDecode"},
        {"LZWEncode", "LZWDecode"},
        {"ASCII85Encode", "ASCII85Decode"},
        {"ASCIIHexEncode", "ASCIIHexDecode"},
    };
    ScriptedDialogs dialogs;
    dialogs.allowAnyMessages();
    for (const auto& c : cases) {
        const auto encoded = ghostscriptEncode(data, c.filter);
        if (!encoded)
            GTEST_SKIP() << "Ghostscript is not available";
        const auto decoded = Module1::decode_filter(*encoded, c.name);
        ASSERT_TRUE(decoded.has_value()) << c.name;
        EXPECT_EQ(decoded->size(), data.size()) << c.name;
        EXPECT_TRUE(*decoded == data) << c.name;
    }
}

TEST_F(FiltersTest, ContentStreamOfAnotherProducersPdfInflates)
{
    const QString dir = testenv::freshFolder("gs-pdf");
    const QByteArray ps = "%!PS\n<< /PageSize [200 100] >> setpagedevice\n"
                          "newpath 10 10 moveto 190 90 lineto 0.5 setlinewidth stroke\n"
                          "0 0 1 0 setcmykcolor 20 20 30 30 rectfill showpage\n";
    ASSERT_TRUE(writeFile(dir + "/page.ps", ps));
    if (!run("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pdfwrite",
                    "-dCompressPages=true", "-sOutputFile=page.pdf", "page.ps"},
             dir))
        GTEST_SKIP() << "Ghostscript is not available";
    const auto pages = run("qpdf", {"--show-pages", "page.pdf"}, dir);
    ASSERT_TRUE(pages.has_value());
    const auto m = QRegularExpression("content:\\s+(\\d+) 0 R").match(QString::fromLatin1(*pages));
    ASSERT_TRUE(m.hasMatch()) << pages->toStdString();
    const QString objNum = m.captured(1);
    const auto expected =
        run("qpdf", {"--show-object=" + objNum, "--filtered-stream-data", "page.pdf"}, dir);
    ASSERT_TRUE(expected.has_value());

    // Find the object the way the raw reader does and decode its stream.
    const QByteArray file = readFile(dir + "/page.pdf");
    qsizetype at = -1;
    for (qsizetype p = Module1::string_search(file, "obj", 0); p >= 0;
         p = Module1::string_search(file, "obj", p + 1)) {
        if (file.left(p).trimmed().endsWith(" " + objNum.toLatin1() + " 0")
            || file.left(p).trimmed().endsWith("\n" + objNum.toLatin1() + " 0")
            || file.left(p).trimmed().endsWith("\r" + objNum.toLatin1() + " 0")) {
            at = file.lastIndexOf(objNum.toLatin1() + " 0 obj", p);
            break;
        }
    }
    ASSERT_GE(at, 0);
    const qsizetype end = Module1::string_search(file, "endobj", at);
    ASSERT_GT(end, at);
    const QByteArray obj = file.mid(at, end + 6 - at);
    const auto parts = Module1::get_stream(obj);
    ASSERT_FALSE(parts.isEmpty());
    const QString filter = Module1::get_property(parts.value("prefix"), "Filter");
    ASSERT_EQ(filter, "/FlateDecode");
    const auto decoded = Module1::decode_filter(parts.value("stream"), "FlateDecode");
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, *expected);
    EXPECT_TRUE(decoded->contains(" re") || decoded->contains("re\n")) << decoded->toStdString();
}

TEST_F(FiltersTest, FlateRoundTripsAndSurvivesDamage)
{
    const QByteArray data = sampleData();
    const QByteArray z = Module1::deflate(data);
    ASSERT_GE(z.size(), 2);
    EXPECT_EQ(uchar(z[0]), 0x78); // zlib header
    EXPECT_EQ(uchar(z[1]), 0xDA); // level 9
    EXPECT_EQ(Module1::inflate(z), data);
    EXPECT_EQ(Module1::inflate(Module1::deflate(QByteArray())), QByteArray());

    // cut short: the part before the cut
    const QByteArray part = Module1::inflate(z.left(z.size() / 2));
    EXPECT_GT(part.size(), 0);
    EXPECT_TRUE(data.startsWith(part));
    EXPECT_EQ(Module1::inflate("not zlib at all"), QByteArray());
    EXPECT_EQ(Module1::inflate(QByteArray()), QByteArray());

    // a small bomb stops at the cap
    const QByteArray bomb = Module1::deflate(QByteArray(4 << 20, '\0'));
    EXPECT_EQ(Module1::inflate(bomb, 1 << 20).size(), 1 << 20);
}

TEST_F(FiltersTest, Ascii85Pairs)
{
    EXPECT_EQ(Module1::ascii85_encode(""), "");
    EXPECT_EQ(Module1::ascii85_encode_old(""), "");
    EXPECT_EQ(Module1::ascii85_encode(QByteArray(4, '\0')), "!!!!!");
    EXPECT_EQ(Module1::ascii85_encode_old(QByteArray(4, '\0')), "z");
    EXPECT_EQ(Module1::ascii85_encode(QByteArray(1, '\0')), "!!");
    EXPECT_EQ(Module1::ascii85_encode_old(QByteArray(1, '\0')), "!!");
    EXPECT_EQ(Module1::ascii85_decode("!!"), QByteArray(1, '\0'));
    EXPECT_EQ(Module1::ascii85_decode_old("!!"), QByteArray(1, '\0'));
    EXPECT_EQ(Module1::ascii85_encode("Man "), "9jqo^");
    EXPECT_EQ(Module1::ascii85_encode("Man is"), "9jqo^Bla");
    EXPECT_EQ(Module1::ascii85_decode(""), "");
    EXPECT_EQ(Module1::ascii85_decode("<~~>"), "");

    // "z" then a partial group: five bytes
    EXPECT_EQ(Module1::ascii85_decode_old("z!!"), QByteArray(5, '\0'));

    const QByteArray text = "9jqo^BlbD-BleB1DJ+*+F(f,q/0JhKF<GL>Cj@.4Gp$d7F!,L7@<6@)/0JDEF<G%<+EV:2F!,O<"
                            "DJ+*.@<*K0@<6L(Df-\\0Ec5e;DffZ(EZee.Bl.9pF\"AGXBPCsi+DGm>@3BB/F*&OCAfu2/AKY"
                            "i(DIb:@FD,*)+C]U=@3BB/F*&OCAfu2/AKYi(DIb:@FD,*)+C]U=";
    const QByteArray plain = Module1::ascii85_decode(text);
    for (const QByteArray& wrapped :
         {"<~" + text + "~>", text.left(20) + "\r\n" + text.mid(20, 20) + "\n" + text.mid(40) + "\r",
          "<~" + text + "~>\r\n"})
        EXPECT_EQ(Module1::ascii85_decode(wrapped), plain);
    EXPECT_TRUE(plain.startsWith("Man is distinguished"));

    const QByteArray data = sampleData();
    EXPECT_EQ(Module1::ascii85_decode(Module1::ascii85_encode(data)), data);
    EXPECT_EQ(Module1::ascii85_decode_old(Module1::ascii85_encode_old(data)), data);
    for (int n = 0; n < 9; ++n) {
        const QByteArray tail = data.right(n) + QByteArray(n % 3, '\0');
        EXPECT_EQ(Module1::ascii85_decode(Module1::ascii85_encode(tail)), tail) << n;
        EXPECT_EQ(Module1::ascii85_decode_old(Module1::ascii85_encode_old(tail)), tail) << n;
    }
    // bytes above 127 come out as single bytes
    EXPECT_EQ(Module1::ascii85_decode(Module1::ascii85_encode("\xFF\x80\xC9")), "\xFF\x80\xC9");
}

TEST_F(FiltersTest, AsciiHexFollowsTheFilterRules)
{
    const struct { const char* in; QByteArray out; } cases[] = {
        {"48656C6C6F>", "Hello"},
        {"48 65\r\n6c 6C\t6f>garbage", "Hello"},
        {"7>", "p"},
        {"", ""},
        {"4x8", "H"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module1::decode_filter(c.in, "ASCIIHexDecode"), c.out) << c.in;
}

// Packs codes MSB first, with the widths the decoder uses: 9 bits, 10 after
// entry 510, 11 after 1022, 12 after 2046; entries stop at 4094.
QByteArray packLzw(const std::vector<int>& codes)
{
    QByteArray out;
    int bits = 0, width = 9, last = 257;
    bool afterClear = true;
    for (int c : codes) {
        for (int b = width - 1; b >= 0; --b) {
            if (bits % 8 == 0)
                out += '\0';
            if ((c >> b) & 1)
                out[out.size() - 1] = char(uchar(out.back()) | 1 << (7 - bits % 8));
            ++bits;
        }
        if (c == 256) {
            width = 9;
            last = 257;
            afterClear = true;
        } else if (afterClear) {
            afterClear = false;
        } else if (c != 257 && last < 4094) {
            ++last;
            width = last >= 2046 ? 12 : last >= 1022 ? 11 : last >= 510 ? 10 : 9;
        }
    }
    return out;
}

TEST_F(FiltersTest, LzwCodesAndTableLimits)
{
    EXPECT_EQ(Module1::lzw_decode(packLzw({256, 65, 258, 257})), "AAA");
    EXPECT_EQ(Module1::lzw_decode(packLzw({256, 65, 66, 258, 260, 257})), "ABABABA");
    EXPECT_EQ(Module1::lzw_decode(packLzw({256, 200, 201, 257})), "\xC8\xC9");
    EXPECT_EQ(Module1::lzw_decode(packLzw({256, 257})), "");
    EXPECT_EQ(Module1::lzw_decode(packLzw({65, 66, 257})), "AB"); // no opening clear
    EXPECT_EQ(Module1::lzw_decode(packLzw({256, 65, 66})), "AB"); // no end code

    // Fill the table to 4094 with single bytes, go on at 12 bits without new
    // entries, clear, and read 9-bit codes again.
    std::vector<int> codes{256};
    const int fill = 4094 - 257 + 1; // one first code plus one code per entry
    for (int i = 0; i < fill; ++i)
        codes.push_back('a' + i % 3);
    codes.push_back(4094); // the last entry
    codes.push_back('z');  // read with 12 bits, adds nothing
    codes.push_back(256);
    codes.push_back('q');
    codes.push_back('r');
    codes.push_back(258); // "qr"
    codes.push_back(257);
    const QByteArray out = Module1::lzw_decode(packLzw(codes));
    QByteArray fillBytes;
    for (int i = 0; i < fill; ++i)
        fillBytes += char('a' + i % 3);
    // entry 4094 holds the last two single bytes read
    EXPECT_EQ(out, fillBytes + fillBytes.right(2) + "z" + "qrqr");
}

TEST_F(FiltersTest, LzwWarningShowsOncePerModuleOpening)
{
    const QByteArray codes = packLzw({256, 65, 257});
    ScriptedDialogs dialogs;
    dialogs.expectMessage(
        "This PDF uses a filter that is supported but not fully tested.\rPlease check output.");
    EXPECT_EQ(Module1::decode_filter(codes, "LZWDecode"), "A");
    EXPECT_EQ(Module1::decode_filter(codes, "LZWDecode"), "A");
    EXPECT_TRUE(Module1::filter_warning);
    EXPECT_TRUE(dialogs.allAnswered());

    Module1::filter_warning = false; // a module button of the main window
    dialogs.expectMessage(
        "This PDF uses a filter that is supported but not fully tested.\rPlease check output.");
    EXPECT_EQ(Module1::decode_filter(codes, "LZWDecode"), "A");
}

TEST_F(FiltersTest, UnknownFilterGivesNoBufferAndNoMessage)
{
    ScriptedDialogs dialogs; // any message would fail the test
    EXPECT_FALSE(Module1::decode_filter("abc", "DCTDecode").has_value());
    EXPECT_FALSE(Module1::decode_filter("abc", "").has_value());
    EXPECT_TRUE(Module1::decode_filter("78>", "asciihexdecode").has_value());
}

TEST_F(FiltersTest, BinxWritesPaddedBinary)
{
    EXPECT_EQ(Module1::binx(5, 8), "00000101");
    EXPECT_EQ(Module1::binx(300, 8), "100101100");
    EXPECT_EQ(Module1::binx(0, 3), "000");
    EXPECT_EQ(Module1::binx(0, 0), "0");
}

TEST_F(FiltersTest, HostileInputEndsWithBoundedOutput)
{
    QRandomGenerator rng(99);
    for (int round = 0; round < 300; ++round) {
        QByteArray junk(rng.bounded(2000), Qt::Uninitialized);
        for (char& c : junk)
            c = char(rng.bounded(256));
        EXPECT_LE(Module1::lzw_decode(junk).size(), junk.size() * 8 / 9 * 4096 + 1);
        EXPECT_LE(Module1::ascii85_decode(junk).size(), junk.size() * 4);
        EXPECT_LE(Module1::ascii85_decode_old(junk).size(), junk.size() * 4);
        EXPECT_LE(Module1::ascii_hex_decode(junk).size(), junk.size());
        Module1::inflate(junk);
    }
    // an LZW stream that repeats its longest string: stops at the cap
    std::vector<int> codes{256, 65};
    for (int i = 258; i < 4094; ++i)
        codes.push_back(i);
    const QByteArray big = packLzw(codes);
    EXPECT_LE(Module1::lzw_decode(big, 100000).size(), 100000);
    EXPECT_GT(Module1::lzw_decode(big, 100000).size(), 90000);
}

} // namespace
