// The reader against QPDF on the seed corpus, standard copies read back, and
// the fuzz entry replayed over every seed.
#include "FuzzEntry.h"
#include "MiniPdf.h"
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "pdfreader/PdfReader.h"
#include "pdfreader/StandardWriter.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using pdfreader::PdfReader;

namespace {

const std::string corpus = std::filesystem::path(__FILE__).parent_path().string() + "/corpus/";

std::string slurp(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::vector<std::string> seeds()
{
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(corpus))
        if (e.path().extension() == ".pdf")
            out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

const std::vector<std::string> valid = {"classic.pdf", "nested_trailer.pdf", "incremental.pdf", "objstm.pdf",
                                        "objstm_flat.pdf", "objstm_qdf.pdf", "linearized.pdf", "hybrid.pdf"};

std::array<double, 4> numbers4(const std::string& s)
{
    std::istringstream in(s);
    std::array<double, 4> v{};
    for (auto& x : v)
        in >> x;
    return v;
}

// The displayed box as QPDF sees the page: crop, bleed and media present,
// their common rectangle, exchanged for a quarter turn.
std::array<double, 4> qpdfBox(QPDFObjectHandle page)
{
    QPDFPageObjectHelper h(page);
    bool any = false;
    std::array<double, 4> r{};
    for (const char* key : {"/CropBox", "/BleedBox", "/MediaBox"}) {
        auto b = h.getAttribute(key, false);
        if (!b.isRectangle())
            continue;
        const auto q = b.getArrayAsRectangle();
        const std::array<double, 4> n{std::min(q.llx, q.urx), std::min(q.lly, q.ury), std::max(q.llx, q.urx),
                                      std::max(q.lly, q.ury)};
        if (!any)
            r = n, any = true;
        else
            r = {std::max(r[0], n[0]), std::max(r[1], n[1]), std::min(r[2], n[2]), std::min(r[3], n[3])};
    }
    auto rot = h.getAttribute("/Rotate", false);
    const int q = rot.isInteger() ? int(((rot.getIntValue() % 360) + 360) % 360) : 0;
    if (q == 90 || q == 270)
        return {r[1], r[0], r[3], r[2]};
    return r;
}

} // namespace

class AgreesWithQpdf : public ::testing::TestWithParam<std::string> {};

TEST_P(AgreesWithQpdf, ObjectsPagesBoxesAndRotation)
{
    const std::string path = corpus + GetParam();
    PdfReader r;
    ASSERT_TRUE(r.analyze(slurp(path))) << (r.messages().empty() ? "" : r.messages().back());
    EXPECT_TRUE(r.messages().empty()) << r.messages().front();

    QPDF q;
    q.processFile(path.c_str());
    // In-use objects and where they lie.
    std::map<long long, std::pair<int, long long>> theirs, ours;
    for (const auto& [og, e] : q.getXRefTable()) {
        if (e.getType() == 1)
            theirs[og.getObj()] = {1, e.getOffset()};
        else if (e.getType() == 2)
            theirs[og.getObj()] = {2, e.getObjStreamNumber()};
    }
    for (size_t i = 0; i < r.object_nos.size(); ++i) {
        if (r.object_nos[i] == 0 || r.object_free[i] == 'f' || ours.count(r.object_nos[i]))
            continue;
        ours[r.object_nos[i]] = {r.object_free[i] == 'n' ? 1 : 2, r.object_loc[i]};
    }
    EXPECT_EQ(ours, theirs);

    // Page order, boxes and rotation.
    const auto pages = QPDFPageDocumentHelper(q).getAllPages();
    ASSERT_EQ(r.pages.size(), pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(r.pages[i], std::to_string(pages[i].getObjectHandle().getObjectID()) + " 0 R");
        const auto want = qpdfBox(pages[i].getObjectHandle());
        const auto got = numbers4(r.page_dim[i]);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(got[k], want[k], 1e-6) << "page " << i + 1 << " field " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, AgreesWithQpdf, ::testing::ValuesIn(valid), [](const auto& i) {
    std::string n = i.param.substr(0, i.param.size() - 4);
    std::replace(n.begin(), n.end(), '-', '_');
    return n;
});

class StandardCopy : public ::testing::TestWithParam<std::string> {};

// The copy passes qpdf --check and shows the same pages, boxes and contents.
TEST_P(StandardCopy, ReadsBackWithQpdf)
{
    const QString dir = testenv::freshFolder(QString::fromStdString("std_" + GetParam()));
    const std::string in = dir.toStdString() + "/" + GetParam();
    std::filesystem::copy_file(corpus + GetParam(), in);
    PdfReader r;
    ASSERT_TRUE(r.analyze(slurp(in)));
    std::string out, error;
    ASSERT_TRUE(pdfreader::write_pdf(r, in, &out, &error)) << error;
    EXPECT_EQ(out, in.substr(0, in.size() - 4) + "_std.pdf");
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(QString::fromStdString(out), &report)) << report.toStdString();

    const std::string copy = slurp(out);
    EXPECT_EQ(copy.substr(copy.size() - 5), "%%EOF");
    EXPECT_EQ(copy.find("/ObjStm"), std::string::npos);
    EXPECT_EQ(copy.find("/XRef"), std::string::npos);

    const QString a = QString::fromStdString(in), b = QString::fromStdString(out);
    ASSERT_EQ(pdffix::pageCount(b), pdffix::pageCount(a));
    for (int p = 1; p <= pdffix::pageCount(a); ++p) {
        EXPECT_EQ(pdffix::pageBox(b, p, "/MediaBox"), pdffix::pageBox(a, p, "/MediaBox"));
        EXPECT_EQ(pdffix::pageBox(b, p, "/CropBox"), pdffix::pageBox(a, p, "/CropBox"));
        EXPECT_EQ(pdffix::pageRotate(b, p), pdffix::pageRotate(a, p));
        EXPECT_EQ(pdffix::pageContent(b, p), pdffix::pageContent(a, p));
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, StandardCopy, ::testing::ValuesIn(valid), [](const auto& i) {
    return i.param.substr(0, i.param.size() - 4);
});

TEST(StandardCopyTable, GapsGenerationsAndTrailer)
{
    mini::Doc d;
    d.obj(1, "<< /Type /Catalog /Pages 2 0 R >>");
    d.obj(2, "<< /Type /Pages /Kids [] /Count 0 >>");
    d.obj(5, "(five)", 1);
    const auto x = d.table({"0 3", "0000000000 65535 f ", "{1} 00000 n ", "{2} 00000 n ", "5 1", "{5} 00001 n "},
                           "<< /Size 6 /Root 1 0 R/Info 5 1 R >>");
    PdfReader r;
    ASSERT_TRUE(r.analyze(d.finish(x)));
    const std::string c = pdfreader::standard_copy(r);
    EXPECT_EQ(c.substr(0, 9), "%PDF-1.5\r");
    const auto t = c.find("xref\r0 6\n");
    ASSERT_NE(t, std::string::npos);
    const std::string table = c.substr(t + 9, 6 * 20);
    EXPECT_EQ(table.substr(0, 20), "0000000000 65535 f \r");
    EXPECT_EQ(table.substr(60, 20), "0000000000 00000 f \r");
    EXPECT_EQ(table.substr(80, 20), "0000000000 00000 f \r");
    EXPECT_EQ(table.substr(100 + 11, 9), "00001 n \r");
    EXPECT_NE(c.find("trailer\r<</Size 6 /Root 1 0 R>>\r"), std::string::npos);
    EXPECT_EQ(c.substr(c.size() - 5), "%%EOF");

    PdfReader only;
    mini::Doc e;
    only.mb = e.finish(e.table({"0 1", "0000000000 65535 f "}, "<< /Size 1 >>"));
    only.xref_start = std::stoll(only.mb.substr(only.mb.rfind("startxref") + 10));
    only.get_xrefs();
    const std::string empty = pdfreader::standard_copy(only);
    EXPECT_NE(empty.find("xref\r0 1\n0000000000 65535 f \rtrailer\r<</Size 1 /Root >>"), std::string::npos);
}

TEST(StandardCopyTable, FarObjectNumbersGiveOneSubsectionPerRun)
{
    mini::Doc d;
    d.obj(1, "<< /Type /Catalog /Pages 2 0 R >>");
    d.obj(2, "<< /Type /Pages /Kids [] /Count 0 >>");
    d.obj(7000000, "(far)");
    const auto x = d.table({"0 3", "0000000000 65535 f ", "{1} 00000 n ", "{2} 00000 n ", "7000000 1", "{7000000} 00000 n "},
                           "<< /Size 7000001 /Root 1 0 R >>");
    PdfReader r;
    ASSERT_TRUE(r.analyze(d.finish(x)));
    const QString dir = testenv::freshFolder("std_far");
    const std::string in = dir.toStdString() + "/far.pdf";
    std::string out;
    ASSERT_TRUE(pdfreader::write_pdf(r, in, &out));
    EXPECT_LT(slurp(out).size(), 1000u);
    QString report;
    EXPECT_TRUE(pdffix::qpdfCheck(QString::fromStdString(out), &report)) << report.toStdString();
}

TEST(StandardCopyTable, OutputNames)
{
    EXPECT_EQ(pdfreader::std_pdf_name("/a/report.final.pdf"), "/a/report.final_std.pdf");
    EXPECT_EQ(pdfreader::std_pdf_name("/a/JOB.PDF"), "/a/JOB_std.pdf");
    EXPECT_EQ(pdfreader::std_pdf_name("/a/notes"), "/a/notes_std.pdf");
}

TEST(StandardCopyTable, FailedWriteKeepsTheEarlierCopy)
{
    const QString dir = testenv::freshFolder("std_blocked");
    const std::string in = dir.toStdString() + "/job.pdf";
    std::filesystem::copy_file(corpus + "classic.pdf", in);
    { std::ofstream(dir.toStdString() + "/job_std.pdf") << "old"; }
    // The temporary file cannot be made: a folder holds its name.
    std::filesystem::create_directory(dir.toStdString() + "/job_std.pdf.part");
    PdfReader r;
    ASSERT_TRUE(r.analyze(slurp(in)));
    std::string error;
    EXPECT_FALSE(pdfreader::write_pdf(r, in, nullptr, &error));
    EXPECT_EQ(error, "Unable to write job_std.pdf");
    EXPECT_EQ(slurp(dir.toStdString() + "/job_std.pdf"), "old");
}

// Every seed, valid or damaged, through every operation (ASan/UBSan builds
// and the fuzz target run the same entry).
TEST(FuzzSeeds, EveryOperationEndsOnEverySeed)
{
    const auto all = seeds();
    ASSERT_GE(all.size(), valid.size() + 4);
    for (const auto& s : all) {
        const std::string bytes = slurp(corpus + s);
        fuzzentry::run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        // Cut and flipped variants of each seed.
        for (size_t cut : {bytes.size() / 3, bytes.size() - 7})
            fuzzentry::run(reinterpret_cast<const uint8_t*>(bytes.data()), cut);
        std::string flipped = bytes;
        for (size_t i = 9; i < flipped.size(); i += 37)
            flipped[i] = char(flipped[i] ^ 0x5a);
        fuzzentry::run(reinterpret_cast<const uint8_t*>(flipped.data()), flipped.size());
    }
}
