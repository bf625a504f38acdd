// The scale writer: output pages and placements read back with QPDF, bands
// rendered, the size scan, percentages, and pages that cannot be scaled.
#include "PagesFixture.h"
#include "pages/scale/ScaleWriter.h"

#include <QRegularExpression>
#include <QSet>

#include <functional>

using namespace page_scale;

namespace {

struct Placed
{
    double x, y, w, h; // lower-left corner and size on the output page
};

// Placements of a page whose template is `W` x `H` points.
std::vector<Placed> placedOn(const QString& file, int page, double W, double H)
{
    std::vector<Placed> out;
    for (const auto& p : pdffix::placements(file, page))
        out.push_back({p.m[4], p.m[5], p.m[0] * W, p.m[3] * H});
    return out;
}

struct ScaleCase
{
    const char* name;
    std::function<void(ScaleOptions&)> set;
    double pw, ph;
    std::vector<Placed> placed;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

} // namespace

class ScaleWriterTest : public PagesTest
{
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        Module1::pref_unit = "pt";
    }
    ScaleResult run(const ScaleOptions& opt, const QString& in)
    {
        return write_scale(opt, *Module1::pdfo, in);
    }
};

class ScaleTable : public ScaleWriterTest, public ::testing::WithParamInterface<ScaleCase>
{};

// An upright 600 x 800 page and the size, factor and place each fit gives it.
TEST_P(ScaleTable, PageSizeAndPlacement)
{
    const ScaleCase& c = GetParam();
    const QString in = write("p.pdf", {sized(600, 800)});
    ScaleOptions opt;
    c.set(opt);
    const ScaleResult r = run(opt, in);
    ASSERT_TRUE(r.written) << r.message.toStdString();
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath("p_scaled.pdf"));
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 1);
    const auto box = *pdffix::pageBox(r.pdf_out, 1, "/MediaBox");
    EXPECT_NEAR(box[2], c.pw, 0.01);
    EXPECT_NEAR(box[3], c.ph, 0.01);
    const auto placed = placedOn(r.pdf_out, 1, 600, 800);
    ASSERT_EQ(placed.size(), c.placed.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_NEAR(placed[i].x, c.placed[i].x, 0.01) << i;
        EXPECT_NEAR(placed[i].y, c.placed[i].y, 0.01) << i;
        EXPECT_NEAR(placed[i].w, c.placed[i].w, 0.01) << i;
        EXPECT_NEAR(placed[i].h, c.placed[i].h, 0.01) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fits, ScaleTable,
    ::testing::Values(
        ScaleCase{"WidthOnly", [](ScaleOptions& o) { o.s_width = "300"; }, 300, 400, {{0, 0, 300, 400}}},
        ScaleCase{"HeightOnly", [](ScaleOptions& o) { o.s_height = "400"; }, 300, 400, {{0, 0, 300, 400}}},
        ScaleCase{"StretchSide",
                  [](ScaleOptions& o) {
                      o.s_width = "300";
                      o.stretchSide = true;
                  },
                  300, 800, {{0, 0, 300, 800}}},
        ScaleCase{"Proportional",
                  [](ScaleOptions& o) {
                      o.s_width = "300";
                      o.s_height = "300";
                  },
                  225, 300, {{0, 0, 225, 300}}},
        ScaleCase{"ExactWithBands",
                  [](ScaleOptions& o) {
                      o.s_width = "300";
                      o.s_height = "300";
                      o.exact = true;
                  },
                  300, 300, {{37.5, 0, 225, 300}}},
        ScaleCase{"Crop",
                  [](ScaleOptions& o) {
                      o.s_width = "300";
                      o.s_height = "300";
                      o.crop = true;
                  },
                  300, 300, {{0, -50, 300, 400}}},
        ScaleCase{"Stretch",
                  [](ScaleOptions& o) {
                      o.s_width = "300";
                      o.s_height = "300";
                      o.stretch = true;
                  },
                  300, 300, {{0, 0, 300, 300}}},
        ScaleCase{"RepeatAcross",
                  [](ScaleOptions& o) {
                      o.s_width = "1300";
                      o.repeat = true;
                  },
                  1300, 800, {{0, 0, 600, 800}, {600, 0, 600, 800}}},
        ScaleCase{"RepeatUp",
                  [](ScaleOptions& o) {
                      o.s_height = "1700";
                      o.repeat = true;
                  },
                  600, 1700, {{0, 0, 600, 800}, {0, 800, 600, 800}}},
        // Not even one copy fits: the page is copied unchanged, never left empty.
        ScaleCase{"RepeatSmallerThanPage",
                  [](ScaleOptions& o) {
                      o.s_width = "500";
                      o.repeat = true;
                  },
                  600, 800, {{0, 0, 600, 800}}},
        ScaleCase{"PercentWidthOnly",
                  [](ScaleOptions& o) {
                      o.percentage = true;
                      o.p_width = "50";
                  },
                  300, 400, {{0, 0, 300, 400}}},
        ScaleCase{"PercentBothIsExact",
                  [](ScaleOptions& o) {
                      o.percentage = true;
                      o.p_width = "50";
                      o.p_height = "25";
                  },
                  300, 200, {{75, 0, 150, 200}}},
        ScaleCase{"PageNotSelected",
                  [](ScaleOptions& o) {
                      o.s_width = "300";
                      o.allPages = false;
                      o.pg_no = "2";
                  },
                  600, 800, {{0, 0, 600, 800}}},
        ScaleCase{"NoTarget", [](ScaleOptions&) {}, 600, 800, {{0, 0, 600, 800}}},
        ScaleCase{"NegativeTarget", [](ScaleOptions& o) { o.s_width = "-300"; }, 600, 800,
                  {{0, 0, 600, 800}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScalePlan, PageWithoutWidthOrHeightIsCopiedUnchanged)
{
    ScaleOptions opt;
    opt.exact = true;
    for (const auto& [W, H] : {std::pair{0.0, 800.0}, std::pair{600.0, 0.0}}) {
        const PagePlan p = planPage(opt, "300", "300", W, H);
        EXPECT_EQ(p.pw, W);
        EXPECT_EQ(p.ph, H);
        EXPECT_EQ(p.copies, 1);
        EXPECT_TRUE(std::isfinite(p.w) && std::isfinite(p.h));
    }
}

// Bands in the fill colour left and right of the page; none for "White".
TEST_F(ScaleWriterTest, ExactBandsShowTheFillColour)
{
    const QString in = write("p.pdf", {sized(600, 800)});
    ScaleOptions opt;
    opt.s_width = "300";
    opt.s_height = "300";
    opt.exact = true;
    opt.fillRow = "Black";
    opt.fill_col = "0 0 0 1";
    const QImage black = pdffix::render(run(opt, in).pdf_out, 1, 36);
    EXPECT_LT(qGray(pdffix::pixelAt(black, 0.05, 0.5)), 60);
    EXPECT_LT(qGray(pdffix::pixelAt(black, 0.95, 0.5)), 60);
    opt.fillRow = "White";
    opt.fill_col = "0 0 0 0";
    const QImage white = pdffix::render(run(opt, in).pdf_out, 1, 36);
    EXPECT_GT(qGray(pdffix::pixelAt(white, 0.05, 0.5)), 200);
}

// Largest width and height taken separately; a quarter-turned page counts as
// displayed; every page goes to the target.
TEST_F(ScaleWriterTest, MaximumAndMinimumOverMixedPages)
{
    pdffix::PageSpec turned = sized(500, 900);
    turned.rotate = 90; // displayed 900 x 500
    const QString in = write("m.pdf", {sized(600, 800), turned});
    ScaleOptions opt;
    opt.max = true;
    opt.exact = true;
    ScaleResult r = run(opt, in);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.s_width, "900.000");
    EXPECT_EQ(r.s_height, "800.000");
    for (int p = 1; p <= 2; ++p) {
        const auto box = *pdffix::pageBox(r.pdf_out, p, "/MediaBox");
        EXPECT_NEAR(box[2], 900, 0.01) << p;
        EXPECT_NEAR(box[3], 800, 0.01) << p;
    }
    opt.max = false;
    opt.min = true;
    r = run(opt, in);
    EXPECT_EQ(r.s_width, "600.000");
    EXPECT_EQ(r.s_height, "500.000");
}

TEST_F(ScaleWriterTest, PercentagesComeBackIntoTheSizeFields)
{
    const QString in = write("p.pdf", {sized(600, 800)});
    ScaleOptions opt;
    opt.percentage = true;
    opt.p_width = "50";
    const ScaleResult r = run(opt, in);
    EXPECT_TRUE(r.fieldsSet);
    EXPECT_EQ(r.s_width, "50");
    EXPECT_EQ(r.s_height, "");
}

// Crop box before media box; the page field picks pages; page count kept.
TEST_F(ScaleWriterTest, CropBoxAndSelectionOverSeveralPages)
{
    pdffix::PageSpec cropped = sized(700, 900);
    cropped.crop = pdffix::Box{50, 50, 650, 850}; // displayed 600 x 800
    pdffix::PageSpec thin = sized(600, 800);
    thin.crop = pdffix::Box{0, 0, 0.5, 800}; // under 1 pt wide: media box counts
    const QString in = write("c.pdf", {cropped, sized(300, 300), thin});
    ScaleOptions opt;
    opt.s_width = "300";
    opt.allPages = false;
    opt.pg_no = "1,3,9";
    const ScaleResult r = run(opt, in);
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 3);
    const double want[3][2] = {{300, 400}, {300, 300}, {300, 400}};
    for (int p = 1; p <= 3; ++p) {
        const auto box = *pdffix::pageBox(r.pdf_out, p, "/MediaBox");
        EXPECT_NEAR(box[2], want[p - 1][0], 0.01) << p;
        EXPECT_NEAR(box[3], want[p - 1][1], 0.01) << p;
    }
}

TEST_F(ScaleWriterTest, UnreadableInputWritesNothing)
{
    const QString in = makeFile(dir, "bad.pdf", "not a pdf");
    const ScaleResult r = run(ScaleOptions{}, in);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.message, "Unable to open bad.pdf: it is damaged, empty or not a PDF file.");
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("bad_scaled.pdf")));
}

// "Random" bands: a colour of their own on each page, black at most 0.3.
TEST_F(ScaleWriterTest, RandomBandsPerPage)
{
    const QString in = write("r.pdf", std::vector<pdffix::PageSpec>(12, sized(600, 800)));
    ScaleOptions opt;
    opt.s_width = "300";
    opt.s_height = "300";
    opt.exact = true;
    opt.fillRow = "Random";
    opt.fill_col = "Random";
    const ScaleResult r = run(opt, in);
    QSet<QString> colours;
    const QRegularExpression fill("([\\d.]+) ([\\d.]+) ([\\d.]+) ([\\d.]+) k\\b");
    for (int p = 1; p <= 12; ++p) {
        const auto m = fill.match(QString::fromLatin1(pdffix::pageContent(r.pdf_out, p)));
        ASSERT_TRUE(m.hasMatch()) << p;
        EXPECT_LE(m.captured(4).toDouble(), 0.3 + 1e-9) << p;
        colours << m.captured(0);
    }
    EXPECT_GT(colours.size(), 1);
}
