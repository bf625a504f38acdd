// Object lookup, the page tree with effective boxes, contents, resources,
// references, page objects and image pages.
#include "MiniPdf.h"
#include "pdfreader/PdfReader.h"

#include <gtest/gtest.h>

using pdfreader::PdfReader;

namespace {

PdfReader readFile(const std::string& file)
{
    PdfReader r;
    EXPECT_TRUE(r.analyze(file)) << (r.messages().empty() ? "" : r.messages().back());
    return r;
}

// Catalogue 1, root 2 with `rootExtra`, and the objects given (3 ...).
std::string tree(const std::string& rootKids, const std::string& rootExtra, const std::vector<std::string>& objs)
{
    mini::Doc d;
    d.obj(1, "<< /Type /Catalog /Pages 2 0 R >>");
    d.obj(2, "<< /Type /Pages /Kids " + rootKids + " " + rootExtra + " >>");
    for (size_t i = 0; i < objs.size(); ++i)
        if (!objs[i].empty())
            d.obj((long long)i + 3, objs[i]);
    return d.finish(d.fullTable("/Root 1 0 R"));
}

} // namespace

// ---------------------------------------------------------------- lookup

TEST(Lookup, ZeroMissingFreeAndCachedEnd)
{
    auto r = readFile(mini::simple());
    EXPECT_TRUE(r.get_object(0).empty());
    EXPECT_TRUE(r.messages().empty());
    EXPECT_TRUE(r.get_object(77).empty());
    EXPECT_EQ(r.messages().back(), "77 Object not found");

    const std::string once = r.get_object(3);
    EXPECT_EQ(once.substr(0, 7), "3 0 obj");
    EXPECT_EQ(once.substr(once.size() - 6), "endobj");
    const auto i = r.indexOf(3);
    EXPECT_GT(r.object_end[i], 0);
    EXPECT_EQ(r.get_object(3), once);
    EXPECT_EQ(r.current_object, once);
}

TEST(Lookup, StreamObjectEndsAfterItsLengthNotAtEndobjInItsData)
{
    mini::Doc d;
    d.obj(1, "<< /Type /Catalog /Pages 2 0 R >>");
    d.obj(2, "<< /Type /Pages /Kids [] /Count 0 >>");
    d.stream(3, "", "data endobj more\n");
    d.obj(4, "8"); // an indirect length
    d.obj(5, "<< /Length 4 0 R >>\nstream\nab endobj cdefg\nendstream");
    auto r = readFile(d.finish(d.fullTable("/Root 1 0 R")));
    const std::string three = r.get_object(3);
    EXPECT_NE(three.find("endstream"), std::string::npos);
    EXPECT_EQ(three.substr(three.size() - 6), "endobj");
    EXPECT_NE(r.get_object(5).find("endstream"), std::string::npos);
}

TEST(Lookup, OffsetAtBlanksAndPastTheEnd)
{
    mini::Doc d;
    d.obj(1, "<< /Type /Catalog /Pages 2 0 R >>");
    d.obj(2, "<< /Type /Pages /Kids [] >>");
    d.at[2] -= 1; // points at the line end before "2 0 obj"
    d.at[3] = 99999999;
    auto r = readFile(d.finish(d.fullTable("/Root 1 0 R")));
    EXPECT_EQ(r.get_object(2).substr(0, 7), "2 0 obj");
    EXPECT_TRUE(r.get_object(3).empty());
    EXPECT_EQ(r.messages().back(), "3 Object not found");
}

// ---------------------------------------------------------------- page tree

TEST(PageTree, TwoLevelsInDocumentOrder)
{
    // root kids [3 7]; 3 has kids [4 5]; 7 is a page
    auto r = readFile(tree("[3 0 R 7 0 R]", "/MediaBox [0 0 100 200]",
                           {"<< /Type /Pages /Parent 2 0 R /Kids [4 0 R 5 0 R] >>", "<< /Type /Page /Parent 3 0 R >>",
                            "<< /Type /Page /Parent 3 0 R >>", "", "<< /Type /Page /Parent 2 0 R >>"}));
    EXPECT_EQ(r.pages, (std::vector<std::string>{"4 0 R", "5 0 R", "7 0 R"}));
    EXPECT_EQ(r.page_dim[0], "0 0 100 200");
    EXPECT_FALSE(r.diff_size);
}

TEST(PageTree, KidsByReferenceAndEmptyRoot)
{
    auto r = readFile(tree("8 0 R", "/MediaBox [0 0 10 20]",
                           {"<< /Type /Page /Parent 2 0 R >>", "<< /Type /Page /Parent 2 0 R >>", "", "", "", "[4 0 R 3 0 R]"}));
    EXPECT_EQ(r.pages, (std::vector<std::string>{"4 0 R", "3 0 R"}));

    auto e = readFile(tree("[]", "", {}));
    EXPECT_TRUE(e.pages.empty());
    EXPECT_EQ(e.max_wd, 0);
    EXPECT_FALSE(e.diff_size);
}

TEST(PageTree, LoopsInKidsAndParentEnd)
{
    // 3 names itself and the root among its kids; 4's parent chain loops.
    auto r = readFile(tree("[3 0 R]", "",
                           {"<< /Type /Pages /Parent 4 0 R /Kids [3 0 R 2 0 R 4 0 R] >>",
                            "<< /Type /Page /Parent 5 0 R /MediaBox [0 0 50 60] >>", "<< /Parent 4 0 R >>"}));
    EXPECT_EQ(r.pages, (std::vector<std::string>{"4 0 R"}));
    EXPECT_EQ(r.get_page_dimension(4, "CropBox"), "");
}

struct BoxCase
{
    const char* name;
    std::string rootExtra, pageExtra;
    std::string expected;
};

class EffectiveBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(EffectiveBox, OfTheOnlyPage)
{
    const auto& c = GetParam();
    auto r = readFile(tree("[3 0 R]", c.rootExtra, {"<< /Type /Page /Parent 2 0 R " + c.pageExtra + " >>", "90"}));
    ASSERT_EQ(r.page_dim.size(), 1u);
    EXPECT_EQ(r.page_dim[0], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, EffectiveBox,
    ::testing::Values(
        BoxCase{"Media", "", "/MediaBox [0 0 612 792]", "0 0 612 792"},
        BoxCase{"Rotate90", "", "/MediaBox [0 0 612 792] /Rotate 90", "0 0 792 612"},
        BoxCase{"Rotate180", "", "/MediaBox [0 0 612 792] /Rotate 180", "0 0 612 792"},
        BoxCase{"RotateMinus270", "", "/MediaBox [0 0 612 792] /Rotate -270", "0 0 792 612"},
        BoxCase{"Rotate450", "", "/MediaBox [0 0 612 792] /Rotate 450", "0 0 792 612"},
        BoxCase{"RotateByReference", "", "/MediaBox [0 0 612 792] /Rotate 4 0 R", "0 0 792 612"},
        BoxCase{"InheritedMedia", "/MediaBox [0 0 300 400] /Rotate 270", "", "0 0 400 300"},
        BoxCase{"CropWithinInheritedMedia", "/MediaBox [0 0 300 400]", "/CropBox [10 20 290 500]", "10 20 290 400"},
        BoxCase{"NegativeMediaKept", "", "/MediaBox [-10 -10 600 800]", "-10 -10 600 800"},
        BoxCase{"NegativeCropInsideMedia", "", "/MediaBox [-20 -20 700 900] /CropBox [-10 -10 600 800]",
                "-10 -10 600 800"},
        BoxCase{"BleedNarrows", "", "/MediaBox [0 0 600 800] /BleedBox [5 5 595 795]", "5 5 595 795"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(PageTree, PageWithoutBoxIsReported_AndSizesCompareInMillimetres)
{
    auto r = readFile(tree("[3 0 R]", "", {"<< /Type /Page /Parent 2 0 R >>"}));
    ASSERT_FALSE(r.messages().empty());
    EXPECT_EQ(r.messages().back(), "Page object 3 has no page box.");

    auto same = readFile(tree("[3 0 R 4 0 R]", "/MediaBox [0 0 595.28 841.89]",
                              {"<< /Type /Page /Parent 2 0 R >>", "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595.276 841.89] >>"}));
    EXPECT_FALSE(same.diff_size);
    auto differ = readFile(tree("[3 0 R 4 0 R]", "/MediaBox [0 0 595.28 300]",
                                {"<< /Type /Page /Parent 2 0 R >>", "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 900] >>"}));
    EXPECT_TRUE(differ.diff_size);
    EXPECT_DOUBLE_EQ(differ.max_wd, 595.28);
    EXPECT_DOUBLE_EQ(differ.max_ht, 900);
}

// ------------------------------------------- contents, resources, references

TEST(Contents, SingleArrayAndArrayObject)
{
    auto r = readFile(tree("[3 0 R]", "/MediaBox [0 0 10 10]",
                           {"<< /Type /Page /Parent 2 0 R >>", "<< /Length 5 0 R >>\nstream\nq Q\nendstream", "3",
                            "<< /Length 3 >>\nstream\nq Q\nendstream", "[4 0 R 6 0 R]", "[8 0 R 4 0 R]"}));
    EXPECT_EQ(r.get_contents("<< /Contents 4 0 R >>"), "4 0 R");
    EXPECT_EQ(r.get_contents("<< /Contents [4 0 R 6 0 R] >>"), "4 0 R 6 0 R");
    EXPECT_EQ(r.get_contents("<< /Contents 7 0 R >>"), "4 0 R 6 0 R");
    EXPECT_EQ(r.get_contents("<< /Type /Page >>"), "");
    // An array that holds itself ends.
    EXPECT_EQ(r.get_contents("<< /Contents 8 0 R >>"), "4 0 R");
}

TEST(Contents, ResourcesInPlaceByReferenceAndInherited)
{
    auto r = readFile(tree("[3 0 R]", "/Resources 5 0 R /MediaBox [0 0 10 10]",
                           {"<< /Type /Pages /Parent 2 0 R /Kids [4 0 R] >>", "<< /Type /Page /Parent 3 0 R >>",
                            "<< /Font << /F1 6 0 R >> >>"}));
    EXPECT_EQ(r.get_resource("<< /Resources << /XObject << /I 9 0 R >> >> >>"), "/Resources<< /XObject << /I 9 0 R >> >>");
    EXPECT_EQ(r.get_resource("<< /Resources 5 0 R >>"), "/Resources<< /Font << /F1 6 0 R >> >>");
    EXPECT_EQ(r.get_resource(r.get_object(4)), "/Resources<< /Font << /F1 6 0 R >> >>");
    EXPECT_EQ(r.get_resource("<< /Type /Page >>"), "");
}

TEST(Contents, ReferencesOfAnObject)
{
    PdfReader r;
    EXPECT_EQ(r.get_obj_refs("<< /Nums [0 12 0 R 5 13 0 R] >>"), (std::vector<std::string>{" 12", " 13"}));
    EXPECT_EQ(r.get_obj_refs("<< /Kids [12 0 R] >>"), (std::vector<std::string>{" [12"}));
    EXPECT_EQ(r.get_obj_refs("<< /A 4 0 R /B 4 0 R /C 5 1 R >>"), (std::vector<std::string>{" 4", " 4"}));
    EXPECT_EQ(r.get_obj_refs(" 0 R"), (std::vector<std::string>{}));
}

TEST(PageObjects, PageAndWhatItReachesWithoutTheTree)
{
    auto r = readFile(tree("[3 0 R]", "/MediaBox [0 0 10 10]",
                           {"<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources 5 0 R >>",
                            "<< /Length 6 0 R >>\nstream\n/X0 Do 3 0 R\nendstream", "<< /XObject << /X0 7 0 R >> /Back 3 0 R >>",
                            "9", "<< /Type /XObject /Subtype /Image >>"}));
    r.get_page_objects(3);
    EXPECT_EQ(r.page_objects, (std::vector<long long>{3, 4, 5, 6, 7}));
}

TEST(ImagePages, DirectAndThroughAForm)
{
    auto r = readFile(tree("[3 0 R 4 0 R 5 0 R 6 0 R]", "/MediaBox [0 0 10 10]",
                           {"<< /Type /Page /Parent 2 0 R /Resources << /XObject << /A 15 0 R /B 5 0 R /C 8 0 R >> >> >>",
                            "<< /Type /Page /Parent 2 0 R /Resources << /XObject << /F 9 0 R >> >> >>",
                            "<< /Type /Page /Parent 2 0 R /Resources << /XObject << /B 8 0 R >> >> >>",
                            "<< /Type /Page /Parent 2 0 R /Resources << /XObject << /F 9 0 R >> >> >>", "",
                            "<< /Type /XObject /Subtype /Image >>",
                            "<< /Type /XObject /Subtype /Form /Resources << /XObject << /I 8 0 R >> >> >>"}));
    EXPECT_EQ(r.get_image_pages("8"), "1, 3");
    EXPECT_EQ(r.get_image_pages("5"), ""); // page 1 names 15 before 5: only that one is looked at
    r.xobjects = {9};
    EXPECT_EQ(r.get_image_pages("8"), "1, 3, 2, 4");
}
