// The object index: classic tables, cross-reference streams, object streams.
#include "MiniPdf.h"
#include "pdfreader/PdfReader.h"

#include <gtest/gtest.h>

using pdfreader::PdfReader;

namespace {

// Reads only the index of a file.
PdfReader indexed(const std::string& file, bool stream = false)
{
    PdfReader r;
    r.mb = file;
    const auto sx = file.rfind("startxref");
    r.xref_start = std::stoll(file.substr(sx + 10));
    if (stream)
        r.get_xref_stream();
    else
        r.get_xrefs();
    return r;
}

mini::Doc fiveObjects()
{
    mini::Doc d;
    for (int k = 1; k <= 5; ++k)
        d.obj(k, "<< /K " + std::to_string(k) + " >>");
    return d;
}

} // namespace

// ---------------------------------------------------------------- tables

TEST(Tables, SectionFromZeroIndexesTheFreeHeadAndFiveObjects)
{
    auto d = fiveObjects();
    const auto x = d.table({"0 6", "0000000000 65535 f ", "{1} 00000 n ", "{2} 00000 n ", "{3} 00000 n ",
                            "{4} 00000 n ", "{5} 00000 n "},
                           "<< /Size 6 /Root 1 0 R >>");
    const auto r = indexed(d.finish(x));
    ASSERT_EQ(r.object_nos, (std::vector<long long>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(r.object_free[0], 'f');
    EXPECT_EQ(r.object_ver[0], 65535);
    EXPECT_EQ(r.object_loc[3], d.at[3]);
    EXPECT_EQ(r.last_obj, 5);
    EXPECT_EQ(r.trailer_object, "<< /Size 6 /Root 1 0 R >>");
}

struct HeaderCase
{
    const char* name;
    bool withPrev;
    std::vector<long long> expected; // numbers indexed from the newest section
};

class OneFiveHeader : public ::testing::TestWithParam<HeaderCase> {};

// "1 5" over a free head: numbered from 0 without Prev, from 1 with it.
TEST_P(OneFiveHeader, NumbersTheEntries)
{
    auto d = fiveObjects();
    long long prev = -1;
    if (GetParam().withPrev)
        prev = d.table({"0 1", "0000000000 65535 f "}, "<< /Size 1 >>");
    const std::string trailer = prev < 0 ? "<< /Size 6 >>" : "<< /Size 6 /Prev " + std::to_string(prev) + " >>";
    const auto x = d.table({"1 5", "0000000000 65535 f ", "{1} 00000 n ", "{2} 00000 n ", "{3} 00000 n ", "{4} 00000 n "},
                           trailer);
    const auto r = indexed(d.finish(x));
    std::vector<long long> got(r.object_nos.begin(), r.object_nos.begin() + GetParam().expected.size());
    EXPECT_EQ(got, GetParam().expected);
    if (GetParam().withPrev) {
        const auto i = r.indexOf(2);
        ASSERT_GE(i, 0);
        EXPECT_EQ(r.object_loc[i], d.at[1]); // row 2 of the table is object 2 = offset of 1
    } else {
        EXPECT_EQ(r.object_loc[r.indexOf(1)], d.at[1]);
    }
}

INSTANTIATE_TEST_SUITE_P(Reader, OneFiveHeader,
                         ::testing::Values(HeaderCase{"NoPrev", false, {0, 1, 2, 3, 4}},
                                           HeaderCase{"Prev", true, {1, 2, 3, 4, 5}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(Tables, SubsectionsFreeHeadAndThreeTwo_AndEmptySubsection)
{
    auto d = fiveObjects();
    const auto x = d.table({"0 1", "0000000000 65535 f ", "5 0", "3 2", "{3} 00000 n ", "{4} 00000 n "}, "<< /Size 5 >>");
    const auto r = indexed(d.finish(x));
    EXPECT_EQ(r.object_nos, (std::vector<long long>{0, 3, 4}));
    EXPECT_EQ(r.object_loc[2], d.at[4]);
}

TEST(Tables, NewestEntryWins_AndAFreedObjectStaysFreed)
{
    auto d = fiveObjects();
    const auto old = d.fullTable("");
    const auto moved = d.obj(4, "<< /K 44 >>");
    const auto x = d.table({"3 2", "0000000000 00001 f ", "{4} 00000 n "},
                           "<< /Size 6 /Prev " + std::to_string(old) + " >>");
    const auto r = indexed(d.finish(x));
    ASSERT_GE(r.indexOf(4), 0);
    EXPECT_EQ(r.object_loc[r.indexOf(4)], moved);
    // Object 3 was freed by the newer section: no older offset brings it back.
    ASSERT_GE(r.indexOf(3), 0);
    EXPECT_EQ(r.object_free[r.indexOf(3)], 'f');
    r.messages();
    PdfReader copy = r;
    EXPECT_TRUE(copy.get_object(3).empty());
    ASSERT_EQ(copy.messages().size(), 1u);
    EXPECT_EQ(copy.messages()[0], "Object 3. This obect is free.");
}

TEST(Tables, LineEndsAndBlanksGiveTheSameFields)
{
    for (const char* eol : {"\r\n", "\n", "\r", " \r\n", " \n"}) {
        auto d = fiveObjects();
        const auto x = d.table({"0 3", "0000000000 65535 f", "{1} 00000 n", "{2} 00000 n"}, "<< /Size 3 >>", eol);
        const auto r = indexed(d.finish(x));
        EXPECT_EQ(r.object_nos, (std::vector<long long>{0, 1, 2})) << "eol " << int(eol[0]);
        EXPECT_EQ(r.object_loc[2], d.at[2]);
    }
}

TEST(Tables, TrailerEndsAtItsMatchingBrackets)
{
    auto d = fiveObjects();
    const auto x = d.table({"0 2", "0000000000 65535 f ", "{1} 00000 n "},
                           "<< /Size 2 /Info << /A (x>>y) >> /Root 1 0 R >>");
    const auto r = indexed(d.finish(x));
    EXPECT_EQ(r.trailer_object, "<< /Size 2 /Info << /A (x>>y) >> /Root 1 0 R >>");
    EXPECT_EQ(PdfReader::property(r.trailer_object, "Root"), "1 0 R");
}

TEST(Tables, XRefStmOfAHybridFileIsRead)
{
    auto d = fiveObjects();
    const std::string rows = mini::row(1, d.at[4], 0) + mini::row(1, d.at[5], 0);
    const auto stm = d.stream(6, "/Type /XRef /W [1 2 1] /Index [4 2] /Size 7", rows);
    // The table lists 4 as free and leaves 5 out; the stream has both.
    const auto x = d.table({"0 5", "0000000000 65535 f ", "{1} 00000 n ", "{2} 00000 n ", "{3} 00000 n ",
                            "0000000000 00001 f "},
                           "<< /Size 7 /XRefStm " + std::to_string(stm) + " >>");
    const auto r = indexed(d.finish(x));
    ASSERT_GE(r.indexOf(5), 0);
    EXPECT_EQ(r.object_loc[r.indexOf(5)], d.at[5]);
    ASSERT_GE(r.indexOf(4), 0);
    EXPECT_EQ(r.object_free[r.indexOf(4)], 'n');
    EXPECT_EQ(r.object_loc[r.indexOf(4)], d.at[4]);
    EXPECT_EQ(r.trailer_object, "<< /Size 7 /XRefStm " + std::to_string(stm) + " >>");
}

TEST(Tables, MalformedSectionsEndCleanly)
{
    auto d = fiveObjects();
    // Counts beyond the rows; a Prev that points back at the section itself.
    std::string file = d.data;
    const long long x = (long long)file.size();
    file += "xref\n0 900000\n0000000000 65535 f \ntrailer\n<< /Size 2 /Prev " + std::to_string(x) + " >>\n";
    file += "startxref\n" + std::to_string(x) + "\n%%EOF";
    PdfReader r;
    EXPECT_FALSE(r.analyze(file)); // no root: refused with a message
    EXPECT_EQ(r.object_nos, (std::vector<long long>{0}));
    ASSERT_FALSE(r.messages().empty());
    EXPECT_EQ(r.messages().back(), "Root Object not found. Aborting.");

    // startxref past the end of the file
    PdfReader s;
    EXPECT_FALSE(s.analyze(d.data + "startxref\n999999\n%%EOF"));
    EXPECT_EQ(s.messages().back(), "Not a standard PDF file.");
}

// ------------------------------------------------- cross-reference streams

namespace {

std::string xrefFile(const std::string& dictExtra, const std::string& rowsData, mini::Doc d = {})
{
    const auto x = d.stream(20, "/Type /XRef /W [1 2 1] /Size 21 /Root 1 0 R " + dictExtra, rowsData);
    return d.finish(x);
}

} // namespace

TEST(Streams, RowsWithoutFilterByte)
{
    const auto r = indexed(xrefFile("", mini::bytes({0, 0, 0, 0}) + mini::bytes({1, 0, 0x0F, 0})), true);
    ASSERT_EQ(r.object_nos.size(), 2u);
    EXPECT_EQ(r.object_free[1], 'n');
    EXPECT_EQ(r.object_loc[1], 15);
}

TEST(Streams, PredictorRowsDecodeToOffsetTwenty)
{
    // Stored as 02 01 00 0F 00 then 02 00 00 05 00.
    const std::string data = mini::bytes({2, 1, 0, 0x0F, 0, 2, 0, 0, 5, 0});
    const auto r = indexed(xrefFile("/Filter /FlateDecode /DecodeParms << /Columns 4 /Predictor 12 >>", mini::deflate(data)), true);
    ASSERT_EQ(r.object_nos.size(), 2u);
    EXPECT_EQ(r.object_free[1], 'n');
    EXPECT_EQ(r.object_loc[1], 20);
    EXPECT_TRUE(r.messages().empty());
}

TEST(Streams, EveryPngFilterIsDecoded)
{
    // Five rows, each stored with another PNG filter (None, Sub, Up, Average, Paeth).
    std::string data;
    auto enc = [](int f, const std::string& row, const std::string& prior) {
        std::string o(1, char(f));
        for (size_t i = 0; i < row.size(); ++i) {
            const int a = i ? uint8_t(row[i - 1]) : 0, b = uint8_t(prior[i]), c = i ? uint8_t(prior[i - 1]) : 0;
            int pred = 0;
            if (f == 1) pred = a;
            if (f == 2) pred = b;
            if (f == 3) pred = (a + b) / 2;
            if (f == 4) {
                const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                pred = (pa <= pb && pa <= pc) ? a : pb <= pc ? b : c;
            }
            o += char(uint8_t(row[i]) - pred);
        }
        return o;
    };
    std::string prior(4, '\0');
    const long long offs[] = {0, 100, 300, 70000 % 65536, 513};
    for (int f = 0; f <= 4; ++f) {
        const std::string row = mini::row(f == 0 ? 0 : 1, offs[f], 0);
        data += enc(f, row, prior);
        prior = row;
    }
    const auto r = indexed(xrefFile("/Filter /FlateDecode /DecodeParms << /Columns 4 /Predictor 12 >>", mini::deflate(data)), true);
    ASSERT_EQ(r.object_nos.size(), 5u);
    for (int f = 1; f <= 4; ++f)
        EXPECT_EQ(r.object_loc[f], offs[f]) << "filter " << f;
}

TEST(Streams, UndecodableRowIsRefusedNamingTheRow)
{
    const std::string data = mini::pngUp({mini::row(0, 0, 0), mini::row(1, 20, 0)}) + mini::bytes({7, 1, 0, 9, 0});
    PdfReader r;
    r.mb = xrefFile("/Filter /FlateDecode /DecodeParms << /Columns 4 /Predictor 12 >>", mini::deflate(data));
    r.xref_start = std::stoll(r.mb.substr(r.mb.rfind("startxref") + 10));
    EXPECT_FALSE(r.get_xref_stream());
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_EQ(r.messages()[0], "Error in Row 2");
}

TEST(Streams, IndexPairsNumberTheRows)
{
    const std::string rows = mini::row(1, 10, 0) + mini::row(1, 11, 0) + mini::row(1, 12, 0);
    const auto r = indexed(xrefFile("/Index [3 2 10 1]", rows), true);
    EXPECT_EQ(r.object_nos, (std::vector<long long>{3, 4, 10}));
}

TEST(Streams, OlderRowOfTheSameNumberGoesUnderZero)
{
    mini::Doc d;
    const auto old = d.stream(9, "/Type /XRef /W [1 2 1] /Index [7 1] /Size 10", mini::row(1, 111, 0));
    const auto x = d.stream(10, "/Type /XRef /W [1 2 1] /Index [7 1] /Size 11 /Prev " + std::to_string(old), mini::row(1, 222, 0));
    const auto r = indexed(d.finish(x), true);
    EXPECT_EQ(r.object_nos, (std::vector<long long>{7, 0}));
    EXPECT_EQ(r.object_loc[0], 222);
    EXPECT_EQ(r.object_loc[1], 111);
}

TEST(Streams, ObjectStreamHeaderPairsFrameTheObjects)
{
    mini::Doc d;
    // Bytes 0-20, 21-39 and 40 to the end after First.
    const std::string head = "5 0 6 21 7 40 "; // 14 bytes
    const std::string objs = std::string("<< /A 1 /Pad (xxx) >>") + "<< /B 2 /Pad (x) >>" + "(seven)";
    ASSERT_EQ(head.size(), 14u);
    d.stream(12, "/Type /ObjStm /N 3 /First 14 /Filter /FlateDecode", mini::deflate(head + objs));
    const std::string rows = mini::row(0, 0, 0) + mini::row(1, d.at[12], 0) + mini::row(2, 12, 0) + mini::row(2, 12, 1)
                           + mini::row(2, 12, 2);
    const auto x = d.stream(13, "/Type /XRef /W [1 2 1] /Index [0 1 12 1 5 3] /Size 14", rows);
    auto r = indexed(d.finish(x), true);
    EXPECT_EQ(r.cobjects, (std::vector<long long>{12}));
    EXPECT_EQ(r.cob_nos, (std::vector<long long>{5, 6, 7}));
    EXPECT_EQ(r.get_object(5), "5 0 obj\r<< /A 1 /Pad (xxx) >>\rendobj");
    EXPECT_EQ(r.get_object(7), "7 0 obj\r(seven)\rendobj");
}

TEST(Streams, DamagedStreamsStopCleanly)
{
    // Widths adding to 0, a Prev back to itself, N and First beyond the data.
    {
        mini::Doc d;
        const auto x = d.stream(20, "/Type /XRef /W [0 0 0] /Size 21", "abcd");
        PdfReader r;
        EXPECT_FALSE(r.analyze(d.finish(x)));
        EXPECT_EQ(r.messages().back(), "Not a standard PDF file.");
    }
    {
        mini::Doc d;
        d.stream(12, "/Type /ObjStm /N 400 /First 9000", "5 0 6 3 (a)(b)");
        const long long self = (long long)d.data.size();
        const auto x = d.stream(13, "/Type /XRef /W [1 2 1] /Index [12 1 5 1] /Size 14 /Prev " + std::to_string(self),
                                mini::row(1, d.at[12], 0) + mini::row(2, 12, 0));
        ASSERT_EQ(x, self);
        auto r = indexed(d.finish(x), true);
        EXPECT_TRUE(r.cob_nos.empty());
        ASSERT_FALSE(r.messages().empty());
        EXPECT_EQ(r.messages()[0], "Object stream 12 is damaged.");
    }
}
