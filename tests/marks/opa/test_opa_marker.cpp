// The rewriter's structure pass and the page forms, on small hand-made files.
#include "app/Module1.h"
#include "app/Module1_filters.h"
#include "app/Module1_rawpdf.h"
#include "marks/opa/OpaMarker.h"

#include "RawPdf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rawpdf::stream;

std::string rawPdf(const std::vector<std::string>& bodies, const std::string& extra = "")
{
    return rawpdf::build(bodies, extra);
}

struct MarkRun
{
    pdfreader::PdfReader reader;
    std::vector<std::string> messages;
    opa::Marker marker{reader, [this](const std::string& m) { messages.push_back(m); }};

    bool analyze(const std::string& pdf)
    {
        Module1::filters = {QStringLiteral("FlateDecode"), QStringLiteral("ASCIIHexDecode"),
                            QStringLiteral("ASCII85Decode")};
        reader.mb = pdf;
        return marker.analyze();
    }
};

// The stream data of a form text, inflated.
std::string formContent(const std::string& form)
{
    const auto parts = Module1::get_stream(QByteArray(form.data(), qsizetype(form.size())));
    return Module1::inflate(parts.value(QStringLiteral("stream"))).toStdString();
}

std::string deflated(const std::string& s)
{
    return Module1::deflate(QByteArray(s.data(), qsizetype(s.size()))).toStdString();
}

} // namespace

// The pass shows each stage on the run button and moves the bar every 50
// pages while it lists the pages and while it reads their contents.
TEST(OpaStructure, StagesAndBarAsThePassGoes)
{
    std::vector<std::string> bodies{"<</Type /Catalog /Pages 2 0 R>>"};
    std::string kids;
    for (int i = 0; i < 120; ++i)
        kids += std::to_string(3 + i) + " 0 R ";
    bodies.push_back("<</Type /Pages /Kids [" + kids + "] /Count 120 /MediaBox [0 0 200 100]>>");
    for (int i = 0; i < 120; ++i)
        bodies.push_back("<</Type /Page /Parent 2 0 R>>");
    MarkRun r;
    std::vector<std::string> shown;
    r.marker.setProgress({[&](const QString& c) { shown.push_back(c.toStdString()); },
                          [&](int v, int m) { shown.push_back(std::to_string(v) + "/" + std::to_string(m)); }});
    ASSERT_TRUE(r.analyze(rawPdf(bodies)));
    EXPECT_EQ(shown, (std::vector<std::string>{"Analyzing PDF", "Reading Page details", "0/119", "50/119", "100/119",
                                               "Reading Page Resource details", "0/119", "50/119", "100/119"}));
    // A refused file stops where it is refused.
    MarkRun bad;
    shown.clear();
    bad.marker.setProgress({[&](const QString& c) { shown.push_back(c.toStdString()); }, {}});
    EXPECT_FALSE(bad.analyze(" %PDF-1.4"));
    EXPECT_TRUE(shown.empty());
}

TEST(OpaStructure, PagesContentsAndReservedNumbers)
{
    // Two levels, a page without contents, a page with an array of three streams.
    MarkRun r;
    ASSERT_TRUE(r.analyze(rawPdf({
        "<</Type /Catalog /Pages 2 0 R>>",
        "<</Type /Pages /Kids [3 0 R 4 0 R] /Count 3 /MediaBox [0 0 200 100]>>",
        "<</Type /Page /Parent 2 0 R>>",
        "<</Type /Pages /Parent 2 0 R /Kids [5 0 R] /Count 1>>",
        "<</Type /Page /Parent 4 0 R /Contents [6 0 R 7 0 R 8 0 R] /Rotate 90>>",
        stream("", "0 0 m"),
        stream("", "1 1 l"),
        stream("", "S"),
    })));
    EXPECT_EQ(r.reader.pages, (std::vector<std::string>{"3 0 R", "5 0 R"}));
    EXPECT_EQ(r.marker.cxstream, (std::vector<std::string>{"", "6 0 R,7 0 R,8 0 R"}));
    EXPECT_EQ(r.marker.cstream, (std::vector<long long>{6, 7, 8}));
    EXPECT_EQ(r.reader.page_dim[1], "0 0 100 200");
    EXPECT_EQ(r.reader.last_obj, 8 + 2);
    EXPECT_TRUE(r.messages.empty());
}

struct Refusal
{
    const char* name;
    std::vector<std::string> bodies;
    std::string message;
};

TEST(OpaStructure, RefusesWithoutWritingAndSaysWhy)
{
    const std::vector<Refusal> cases{
        Refusal{"Lzw",
                {"<</Type /Catalog /Pages 2 0 R>>", "<</Type /Pages /Kids [3 0 R] /Count 1>>",
                 "<</Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] /Contents 4 0 R>>",
                 stream("/Filter /LZWDecode", "x")},
                "LZWDecode is an unsupported Fitler"},
        Refusal{"Predictor",
                {"<</Type /Catalog /Pages 2 0 R>>", "<</Type /Pages /Kids [3 0 R] /Count 1>>",
                 "<</Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] /Contents 4 0 R>>",
                 stream("/Filter [/FlateDecode] /DecodeParms <</Predictor 12 /Columns 4>>", "x")},
                "FlateDecode is an unsupported Fitler"},
        Refusal{"NoBox",
                {"<</Type /Catalog /Pages 2 0 R>>", "<</Type /Pages /Kids [3 0 R] /Count 1>>",
                 "<</Type /Page /Parent 2 0 R>>"},
                "Page 1 has no page box."},
        Refusal{"NoPages", {"<</Type /Catalog>>"}, "Pages Object not found. Aborting."},
        Refusal{"NoRoot", {}, "Root Object not found. Aborting."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MarkRun r;
        EXPECT_FALSE(r.analyze(rawPdf(c.bodies)));
        ASSERT_FALSE(r.messages.empty());
        EXPECT_EQ(r.messages.back(), c.message);
    }
}

TEST(OpaStructure, RefusesHeaderAfterBlankAndEncryptedTrailer)
{
    MarkRun r;
    std::string blankFirst = rawPdf({"<</Type /Catalog /Pages 2 0 R>>"});
    blankFirst.insert(blankFirst.begin(), ' ');
    EXPECT_FALSE(r.analyze(blankFirst));
    EXPECT_EQ(r.messages.back(), "Not a valid pdfo.");
    MarkRun e;
    EXPECT_FALSE(e.analyze(rawPdf({"<</Type /Catalog /Pages 2 0 R>>", "<</Type /Pages /Kids [] /Count 0>>"},
                                  " /Encrypt 3 0 R")));
    EXPECT_EQ(e.messages.back(), "Cannot process this PDF file. It is encrypted.");
}

TEST(OpaForm, PageWithoutContentIsLayoutA)
{
    MarkRun r;
    ASSERT_TRUE(r.analyze(rawPdf({"<</Type /Catalog /Pages 2 0 R>>", "<</Type /Pages /Kids [3 0 R] /Count 1>>",
                                  "<</Type /Page /Parent 2 0 R /MediaBox [18 36 630 828] /Resources <</Font 4 0 R>>>>",
                                  "<<>>"})));
    EXPECT_EQ(r.marker.newc_xobj(3), "3 0 obj\r<</Type /XObject /Subtype /Form /FormType 1 /BBox [18 36 630 828] "
                                     "/Matrix [1 0 0 1 -18 -36]  /Length 0>>\rstream\r\n\rendstream\rendobj");
    EXPECT_DOUBLE_EQ(r.marker.pg_width, 612);
    EXPECT_DOUBLE_EQ(r.marker.pg_height, 792);
}

TEST(OpaForm, LayoutBJoinsDecodedStreamsInOrderWithResourcesInPlace)
{
    // First stream ASCII85 over Flate (two filters, in order), second plain;
    // resources by reference are written in place.
    const QByteArray a85 = Module1::ascii85_encode(QByteArray::fromStdString(deflated("0 0 m"))) + "~>";
    MarkRun r;
    ASSERT_TRUE(r.analyze(rawPdf({
        "<</Type /Catalog /Pages 2 0 R>>",
        "<</Type /Pages /Kids [3 0 R] /Count 1>>",
        "<</Type /Page /Parent 2 0 R /MediaBox [18 36 630 828] /Resources 6 0 R /Contents [4 0 R 5 0 R]>>",
        stream("/Filter [/ASCII85Decode /FlateDecode]", a85.toStdString()),
        stream("", "1 1 l S"),
        "<</Font<</F1 7 0 R>>>>",
        "<</Type /Font>>",
    })));
    const std::string form = r.marker.newc_xobj(3);
    const std::string packed = deflated("0 0 m\r1 1 l S\r");
    EXPECT_EQ(form, "3 0 obj\r<</Type /XObject /Subtype /Form /FormType 1 /BBox [18 36 630 828] "
                    "/Matrix [1 0 0 1 -18 -36] /Resources<</Font<</F1 7 0 R>>>>/Filter /FlateDecode /Length "
                        + std::to_string(packed.size()) + ">>\rstream\r\n" + packed + "\rendstream\rendobj");
}

TEST(OpaForm, RotationsTurnTheContent)
{
    // -270 and 450 turn as 90; the exchanged box 0 0 842 595.
    for (const char* rot : {"90", "-270", "450"}) {
        MarkRun r;
        ASSERT_TRUE(r.analyze(rawPdf({"<</Type /Catalog /Pages 2 0 R>>", "<</Type /Pages /Kids [3 0 R] /Count 1>>",
                                      std::string("<</Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Rotate ") + rot
                                          + " /Contents 4 0 R>>",
                                      stream("", "q Q")})));
        const std::string form = r.marker.newc_xobj(3);
        EXPECT_NE(form.find("/BBox [0 0 842 595]"), std::string::npos) << rot;
        EXPECT_EQ(formContent(form), "1 0 0 1 0 595 cm 0 -1 1 0 0 0 cm\rq Q\r") << rot;
    }
    EXPECT_EQ(opa::Marker::rotationPrefix(270, 0, 0, 842, 595), "1 0 0 1 842 0  cm 0 1 -1 0 0 0 cm");
    EXPECT_EQ(opa::Marker::rotationPrefix(-90, 0, 0, 842, 595), opa::Marker::rotationPrefix(270, 0, 0, 842, 595));
    EXPECT_EQ(opa::Marker::rotationPrefix(-180, 10, 20, 100, 50), "1 0 0 1 120 90 cm -1 0 0 -1 0 0 cm");
    EXPECT_EQ(opa::Marker::rotationPrefix(360, 0, 0, 1, 1), "");
}

TEST(OpaForm, TranslationKeepsTheFieldsDecimals)
{
    EXPECT_EQ(opa::Marker::translation("12.50"), "-12.50");
    EXPECT_EQ(opa::Marker::translation("12."), "-12");
    EXPECT_EQ(opa::Marker::translation("12.5"), "-12.5");
    EXPECT_EQ(opa::Marker::translation("-3"), "3");
    EXPECT_EQ(opa::Marker::translation(".5"), "-0.5");
    EXPECT_EQ(opa::Marker::translation("0"), "0");
}
