// The blank-page and blank-PDF writers: where blank pages go, their size,
// the count rules, and refusals that leave no output behind.
#include "PagesFixture.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "pages/blanks/BlankWriter.h"

class BlankWriterTest : public PagesTest
{
protected:
    // The output's pages: 0 for a blank page (it carries a crop box, the
    // numbered inputs do not), else the input page number.
    static QList<int> sequence(const QString& file)
    {
        QList<int> out;
        for (int p = 1; p <= pdffix::pageCount(file); ++p)
            out << (pdffix::pageBox(file, p, "/CropBox")
                        ? 0
                        : int(pdffix::pageBox(file, p, "/MediaBox")->at(2) - 100 + 0.5));
        return out;
    }
    blanks::BlankResult run(const blanks::BlankOptions& o, const QString& in)
    {
        return blanks::write_blank(o, *Module1::pdfo, in);
    }
};

TEST_F(BlankWriterTest, TenPageExampleGivesEighteenPagesInOrder)
{
    const QString in = numbered("brochure.pdf", 10);
    blanks::BlankOptions o;
    o.fblanks = "1";
    o.ablanks = "2";
    o.pg_after = "2,5";
    o.lblanks = "1";
    o.mblanks = "4";
    const blanks::BlankResult r = run(o, in);
    ASSERT_TRUE(r.written) << r.message.toStdString();
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath("brochure_blank.pdf"));
    EXPECT_EQ(sequence(r.pdf_out),
              (QList<int>{0, 1, 2, 0, 0, 3, 4, 5, 0, 0, 6, 7, 8, 9, 10, 0, 0, 0}));
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));
    // Blank pages take the first page's size and carry it as their crop box.
    EXPECT_EQ(*pdffix::pageBox(r.pdf_out, 1, "/CropBox"), (pdffix::Box{0, 0, 101, 150}));
    EXPECT_EQ(Module1::pdfo->GetPageCount(), 0); // nothing left open
}

struct RuleCase
{
    const char* name;
    int pages;
    blanks::BlankOptions opt;
    QList<int> expected; // empty: refused
    const char* message = "";
};

class BlankRules : public BlankWriterTest, public ::testing::WithParamInterface<RuleCase>
{};

TEST_P(BlankRules, CountFieldsDecideWhereBlanksGo)
{
    const RuleCase& c = GetParam();
    const QString in = numbered("in.pdf", c.pages);
    const blanks::BlankResult r = run(c.opt, in);
    if (c.expected.isEmpty()) {
        EXPECT_FALSE(r.written);
        EXPECT_EQ(r.message, QString::fromUtf8(c.message));
        EXPECT_FALSE(QFileInfo::exists(r.pdf_out));
        return;
    }
    ASSERT_TRUE(r.written) << r.message.toStdString();
    EXPECT_EQ(sequence(r.pdf_out), c.expected);
}

static blanks::BlankOptions opts(std::initializer_list<std::pair<const char*, const char*>> kv)
{
    blanks::BlankOptions o;
    for (auto [k, v] : kv) {
        const QString value = QString::fromUtf8(v);
        const QString key = QString::fromLatin1(k);
        if (key == "f") o.fblanks = value;
        if (key == "l") o.lblanks = value;
        if (key == "a") o.ablanks = value;
        if (key == "pg") o.pg_after = value;
        if (key == "v") o.vblanks = value;
        if (key == "vp") o.vpage = value;
        if (key == "m") o.mblanks = value;
    }
    return o;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BlankRules, ::testing::Values(
    RuleCase{"AllEmptyCopies", 3, {}, {1, 2, 3}},
    RuleCase{"GroupsOfThree", 9, opts({{"v", "1"}, {"vp", "3"}}), {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0}},
    RuleCase{"NotAMultipleOfTheGroup", 10, opts({{"v", "1"}, {"vp", "3"}}), {},
             "Number of pages not multiples of 3"},
    RuleCase{"CheckWithoutGroupCount", 6, opts({{"vp", "4"}}), {}, "Number of pages not multiples of 4"},
    RuleCase{"GroupRuleWithoutGroupSize", 4, opts({{"v", "2"}, {"vp", ""}}), {},
             "Please give the number of pages after which blank pages are added (at least 1)."},
    RuleCase{"GroupSizeBelowOne", 4, opts({{"v", "2"}, {"vp", "0.5"}}), {},
             "Please give the number of pages after which blank pages are added (at least 1)."},
    RuleCase{"AfterPagesWinsOverGroups", 4, opts({{"a", "1"}, {"pg", "2"}, {"v", "3"}, {"vp", "2"}}),
             {1, 2, 0, 3, 4}},
    RuleCase{"EmptyListMeansEveryPage", 2, opts({{"a", "1"}}), {1, 0, 2, 0}},
    RuleCase{"LastButOneOfOnePage", 1, opts({{"a", "1"}, {"pg", "L-1"}}), {1}},
    RuleCase{"PagesPastTheEndIgnored", 2, opts({{"a", "1"}, {"pg", "2,9"}}), {1, 2, 0}},
    RuleCase{"FractionalFrontCount", 2, opts({{"f", "2.5"}}), {0, 0, 1, 2}},
    RuleCase{"MultipleAlreadyMet", 8, opts({{"m", "4"}}), {1, 2, 3, 4, 5, 6, 7, 8}},
    RuleCase{"NegativeMultipleOff", 3, opts({{"m", "-4"}}), {1, 2, 3}},
    RuleCase{"NegativeAndTextCountsOff", 2, opts({{"f", "-3"}, {"l", "abc"}}), {1, 2}},
    RuleCase{"HugeCountRefused", 1, opts({{"l", "100000000"}}), {}, "Too many blank pages for in.pdf."},
    RuleCase{"HugeGroupCountRefused", 4, opts({{"v", "9000000000000000"}, {"vp", "1"}}), {},
             "Too many blank pages for in.pdf."},
    RuleCase{"HugeMultipleRefused", 3, opts({{"m", "1000000000"}}), {}, "Too many blank pages for in.pdf."}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct SizeCase
{
    const char* name;
    pdffix::PageSpec page;
    double w, h;
};

class BlankSize : public BlankWriterTest, public ::testing::WithParamInterface<SizeCase>
{};

TEST_P(BlankSize, BlanksTakeTheFirstPageAsDisplayed)
{
    const SizeCase& c = GetParam();
    pdffix::PageSpec second = sized(50, 60);
    const QString in = write("in.pdf", {c.page, second});
    const blanks::BlankResult r = run(opts({{"f", "1"}}), in);
    ASSERT_TRUE(r.written);
    const auto media = pdffix::pageBox(r.pdf_out, 1, "/MediaBox");
    EXPECT_NEAR(media->at(2), c.w, 0.01);
    EXPECT_NEAR(media->at(3), c.h, 0.01);
    EXPECT_EQ(pdffix::pageRotate(r.pdf_out, 1), 0);
    // The copied page keeps its rotation and boxes.
    EXPECT_EQ(pdffix::pageRotate(r.pdf_out, 2), c.page.rotate);
    EXPECT_EQ(pdffix::pageBox(r.pdf_out, 2, "/CropBox"), c.page.crop);
}

static pdffix::PageSpec page(double w, double h, std::optional<pdffix::Box> crop, int rotate,
                             bool onParent = false)
{
    pdffix::PageSpec p;
    p.w = w;
    p.h = h;
    p.crop = crop;
    p.rotate = rotate;
    p.rotateOnParent = onParent;
    return p;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BlankSize, ::testing::Values(
    SizeCase{"MediaBox", page(300, 400, std::nullopt, 0), 300, 400},
    SizeCase{"CropBox", page(300, 400, pdffix::Box{10, 20, 110, 220}, 0), 100, 200},
    SizeCase{"CropTurned90", page(300, 400, pdffix::Box{10, 20, 110, 220}, 90), 200, 100},
    SizeCase{"MediaTurned270OnParent", page(300, 400, std::nullopt, 270, true), 400, 300},
    SizeCase{"NarrowCropUsesMedia", page(300, 400, pdffix::Box{0, 0, 0.5, 400}, 0), 300, 400}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(BlankWriterTest, FailuresLeaveNoOutputAndKeepAnEarlierOne)
{
    const QString bad = makeFile(dir, "bad.pdf", "%PDF-1.4\nrubbish");
    const QString earlier = makeFile(dir, "bad_blank.pdf", "earlier");
    blanks::BlankResult r = run({}, bad);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.message, "Unable to open bad.pdf: it is damaged, empty or not a PDF file.");
    QFile f(earlier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "earlier");

    // An output that cannot be written (a folder stands in its place).
    const QString in = numbered("held.pdf", 2);
    ASSERT_TRUE(QDir(dir).mkdir("held_blank.pdf"));
    r = run(opts({{"f", "1"}}), in);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.message, "Unable to write held_blank.pdf.");
}

TEST_F(BlankWriterTest, AnExistingOutputIsReplaced)
{
    const QString in = numbered("a.pdf", 2);
    makeFile(dir, "a_blank.pdf", "old");
    const blanks::BlankResult r = run(opts({{"l", "1"}}), in);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(sequence(r.pdf_out), (QList<int>{1, 2, 0}));
}

// ---- Blank PDF

struct BlankPdfCase
{
    const char* name;
    const char* unit;
    const char* width;
    const char* height;
    const char* count;
    int pages; // 0: refused
    double w, h;
};

class BlankPdf : public BlankWriterTest, public ::testing::WithParamInterface<BlankPdfCase>
{};

TEST_P(BlankPdf, SizesAndCounts)
{
    const BlankPdfCase& c = GetParam();
    Module1::pref_unit = c.unit;
    const QString out = QDir(dir).filePath("new.pdf");
    const blanks::BlankPdfResult r =
        blanks::write_blank_pdf(*Module1::pdfo, out, blanks::fieldPoints(c.width),
                                blanks::fieldPoints(c.height), num::val(c.count));
    if (c.pages == 0) {
        EXPECT_FALSE(r.written);
        EXPECT_TRUE(r.message.startsWith("Unable to create new.pdf: ")) << r.message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
        return;
    }
    ASSERT_TRUE(r.written) << r.message.toStdString();
    ASSERT_EQ(pdffix::pageCount(out), c.pages);
    const auto media = pdffix::pageBox(out, c.pages, "/MediaBox");
    EXPECT_NEAR(media->at(2), c.w, 0.005);
    EXPECT_NEAR(media->at(3), c.h, 0.005);
    EXPECT_TRUE(pdffix::qpdfCheck(out));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BlankPdf, ::testing::Values(
    BlankPdfCase{"Millimetres", "mm", "320.00", "475.00", "1", 1, 907.09, 1346.46},
    BlankPdfCase{"Inches", "in", "12.60", "18.70", "1", 1, 907.2, 1346.4},
    BlankPdfCase{"FractionalCount", "mm", "100", "100", "2.5", 2, 283.46, 283.46},
    BlankPdfCase{"SignDropped", "mm", "-100", "100", "1", 1, 283.46, 283.46},
    BlankPdfCase{"ZeroPages", "mm", "100", "100", "0", 0, 0, 0},
    BlankPdfCase{"NegativePages", "mm", "100", "100", "-3", 0, 0, 0},
    BlankPdfCase{"TextPages", "mm", "100", "100", "abc", 0, 0, 0},
    BlankPdfCase{"MaxWidth", "mm", "max", "100", "1", 0, 0, 0},
    BlankPdfCase{"TooManyPages", "mm", "100", "100", "1000000", 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on
