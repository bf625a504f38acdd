// The split writer: part pages read back with QPDF (sizes and where the
// page's one template lands), captions, rest parts, the refusals.
#include "PagesFixture.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "pages/split/SplitWriter.h"
#include "WrittenTwice.h"

using namespace page_split;

namespace {

struct Part
{
    double w, h, x, y; // output page size and the template's placement
};

std::vector<Part> partsOf(const QString& file)
{
    std::vector<Part> out;
    for (int p = 1; p <= pdffix::pageCount(file); ++p) {
        const auto box = *pdffix::pageBox(file, p, "/MediaBox");
        const auto pl = pdffix::placements(file, p);
        EXPECT_EQ(pl.size(), 1u) << "page " << p;
        out.push_back({box[2], box[3], pl.empty() ? 0 : pl[0].m[4], pl.empty() ? 0 : pl[0].m[5]});
    }
    return out;
}

} // namespace

class SplitWriterTest : public PagesTest
{
protected:
    SplitResult run(const SplitOptions& opt, const QString& in)
    {
        SplitHooks hooks;
        hooks.message = [this](const QString& t) { messages << t; };
        return write_split(opt, *Module1::pdfo, in, hooks);
    }
    QStringList messages;
};

struct GeometryCase
{
    const char* name;
    bool horizontal, first;
    QStringList parts;
    double overlap;
    std::vector<Part> want;
};

void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class SplitGeometry : public SplitWriterTest, public ::testing::WithParamInterface<GeometryCase>
{};

// A 400 x 300 pt page: which piece each output page shows, with overlap.
TEST_P(SplitGeometry, PartPagesShowTheirPiece)
{
    Module1::pref_unit = "pt";
    const GeometryCase& c = GetParam();
    const QString in = write("in.pdf", {sized(400, 300)});
    SplitOptions opt;
    opt.horizontal = c.horizontal;
    opt.firstDirection = c.first;
    opt.parts = c.parts;
    opt.olap = QString::number(c.overlap);
    const SplitResult r = run(opt, in);
    ASSERT_TRUE(r.written) << r.message.toStdString();
    EXPECT_EQ(QFileInfo(r.pdf_out).fileName(), "in_split.pdf");
    const std::vector<Part> got = partsOf(r.pdf_out);
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].w, c.want[i].w, 0.01) << "page " << i + 1;
        EXPECT_NEAR(got[i].h, c.want[i].h, 0.01) << "page " << i + 1;
        EXPECT_NEAR(got[i].x, c.want[i].x, 0.01) << "page " << i + 1;
        EXPECT_NEAR(got[i].y, c.want[i].y, 0.01) << "page " << i + 1;
    }
    EXPECT_TRUE(pdffix::qpdfCheck(r.pdf_out));
}

// Shown piece = [-x, -x + width): L-R 0..210 and 190..400; R-L 190..400 then 0..210.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitGeometry,
    ::testing::Values(
        GeometryCase{"TwoLeftToRight", true, true, {"1", "1"}, 10,
                     {{210, 300, 0, 0}, {210, 300, -190, 0}}},
        GeometryCase{"TwoRightToLeft", true, false, {"1", "1"}, 10,
                     {{210, 300, -190, 0}, {210, 300, 0, 0}}},
        GeometryCase{"ThreeLeftToRight", true, true, {"1", "1", "1"}, 5,
                     {{138.333, 300, 0, 0}, {138.333, 300, -128.333, 0},
                      {138.333, 300, -261.667, 0}}},
        GeometryCase{"LeftOutMiddle", true, true, {"1", "-1", "1"}, 0,
                     {{133.333, 300, 0, 0}, {133.333, 300, -266.667, 0}}},
        GeometryCase{"TopToBottom", false, false, {"1", "1"}, 0,
                     {{400, 150, 0, -150}, {400, 150, 0, 0}}},
        GeometryCase{"BottomToTop", false, true, {"1", "1"}, 0,
                     {{400, 150, 0, 0}, {400, 150, 0, -150}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplitWriterTest, PercentagesWarnWhenTheyMissAHundredAndCutTheRestAway)
{
    Module1::pref_unit = "pt";
    const QString in = write("in.pdf", {sized(400, 300)});
    SplitOptions opt;
    opt.val_type = Percentage;
    opt.parts = {"50", "25"};
    const SplitResult r = run(opt, in);
    EXPECT_EQ(messages, QStringList{"Warning : Split value covers only 75 %"});
    const std::vector<Part> got = partsOf(r.pdf_out);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NEAR(got[0].w, 200, 0.01);
    EXPECT_NEAR(got[1].w, 100, 0.01);
    EXPECT_NEAR(got[1].x, -200, 0.01);
}

// A rest part takes what the other rows leave of each page, on that page.
TEST_F(SplitWriterTest, RestPartsFollowEachPagesOwnSize)
{
    Module1::pref_unit = "mm";
    const double mm = 72 / 25.4;
    SplitOptions opt;
    opt.val_type = Value;
    opt.parts = {"100", "?"};
    EXPECT_EQ(partSizes(opt, 210 * mm, 100).value(1), num::val(Module1::points(110)));
    EXPECT_EQ(partSizes(opt, 297 * mm, 100).value(1), num::val(Module1::points(197)));
    opt.parts = {"-20", "?"};
    EXPECT_EQ(partSizes(opt, 210 * mm, 100).value(1), num::val(Module1::points(190)));

    const QString in = write("mixed.pdf", {sized(210 * mm, 200), sized(297 * mm, 200)});
    opt.parts = {"100", "?"};
    const std::vector<Part> got = partsOf(run(opt, in).pdf_out);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_NEAR(got[1].w, 110 * mm, 0.02);
    EXPECT_NEAR(got[3].w, 197 * mm, 0.02);
}

TEST_F(SplitWriterTest, CoverHalvesOpenAndCloseWithCaptions)
{
    Module1::pref_unit = "pt";
    const QString in = write("book.pdf", {sized(400, 300), sized(400, 300), sized(400, 300)});
    SplitOptions opt;
    opt.cover = true;
    opt.margin = "20";
    opt.desc = "[filename] [page]";
    const SplitResult r = run(opt, in);
    EXPECT_EQ(r.captions, (QStringList{"book.pdf 1(1-2)", "book.pdf 2 (2-1)", "book.pdf 3 (2-2)",
                                       "book.pdf 4 (3-1)", "book.pdf 5 (3-2)", "book.pdf 6 (1-1)"}));
    const std::vector<Part> got = partsOf(r.pdf_out);
    ASSERT_EQ(got.size(), 6u);
    // Front: the right half of page 1; back: its left half; a 20 pt band below each.
    EXPECT_NEAR(got[0].w, 200, 0.01);
    EXPECT_NEAR(got[0].h, 320, 0.01);
    EXPECT_NEAR(got[0].x, -200, 0.01);
    EXPECT_NEAR(got[0].y, 20, 0.01);
    EXPECT_NEAR(got[5].x, 0, 0.01);
    EXPECT_NEAR(got[5].w, 200, 0.01);
}

TEST_F(SplitWriterTest, PagesNotChosenAreCopiedWholeOrDropped)
{
    Module1::pref_unit = "pt";
    const QString in = write("in.pdf", {sized(400, 300), sized(300, 300), sized(400, 300)});
    SplitOptions opt;
    opt.allPages = false;
    opt.pg_no = "Odd";
    opt.desc = "[page]";
    SplitResult r = run(opt, in);
    EXPECT_EQ(r.captions, (QStringList{"1 (1-1)", "2 (1-2)", "3", "4 (3-1)", "5 (3-2)"}));
    EXPECT_NEAR(partsOf(r.pdf_out)[2].w, 300, 0.01);
    opt.ignore_other_pages = true;
    r = run(opt, in);
    EXPECT_EQ(r.captions, (QStringList{"1 (1-1)", "2 (1-2)", "3 (3-1)", "4 (3-2)"}));
}

TEST_F(SplitWriterTest, RotatedAndCroppedPagesAreMeasuredAsDisplayed)
{
    Module1::pref_unit = "pt";
    pdffix::PageSpec rotated = sized(300, 400);
    rotated.rotate = 90;
    pdffix::PageSpec cropped = sized(500, 300);
    cropped.crop = pdffix::Box{50, 0, 450, 300};
    const QString in = write("in.pdf", {rotated, cropped});
    const std::vector<Part> got = partsOf(run(SplitOptions{}, in).pdf_out);
    ASSERT_EQ(got.size(), 4u);
    for (const Part& p : got) {
        EXPECT_NEAR(p.w, 200, 0.01);
        EXPECT_NEAR(p.h, 300, 0.01);
    }
}

TEST_F(SplitWriterTest, NothingIsWrittenForAnUnreadableInputOrNoPage)
{
    const QString bad = makeFile(dir, "bad.pdf", "not a pdf");
    SplitResult r = run(SplitOptions{}, bad);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.message, "Unable to open bad.pdf: it is damaged, empty or not a PDF file.");
    EXPECT_FALSE(QFileInfo::exists(r.pdf_out));

    const QString in = write("in.pdf", {sized(400, 300)});
    SplitOptions none;
    none.parts.clear();
    r = run(none, in);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.message, "No page to write for in.pdf.");
    EXPECT_FALSE(QFileInfo::exists(r.pdf_out));
}

// What the operator sees: the left half keeps the red corner, the right half
// the blue bar (the input's marker drawing), nothing of the other half.
TEST_F(SplitWriterTest, PartPagesShowTheirHalfOfTheDrawing)
{
    Module1::pref_unit = "pt";
    const QString in = write("in.pdf", {sized(400, 300)});
    const SplitResult r = run(SplitOptions{}, in);
    const QImage left = pdffix::render(r.pdf_out, 1, 36), right = pdffix::render(r.pdf_out, 2, 36);
    EXPECT_EQ(pdffix::pixelAt(left, 0.2, 0.1), qRgb(255, 0, 0));
    EXPECT_EQ(pdffix::pixelAt(left, 0.5, 0.95), qRgb(255, 255, 255));
    EXPECT_EQ(pdffix::pixelAt(right, 0.5, 0.95), qRgb(0, 0, 255));
    EXPECT_EQ(pdffix::pixelAt(right, 0.2, 0.1), qRgb(255, 255, 255));
}

// Part pages written as they end give the file a document held whole gives.
TEST_F(SplitWriterTest, PartsWrittenAsTheyEndEqualPartsHeldWhole)
{
    Module1::pref_unit = "pt";
    const QString in = write("in.pdf", {sized(400, 300), sized(300, 400)});
    SplitOptions opt;
    opt.horizontal = true;
    opt.firstDirection = true;
    opt.parts = QStringList{"1", "1", "1"};
    opt.olap = "5";
    EXPECT_TRUE(pdffix::streamedEqualsHeld(*Module1::pdfo, [&] {
        const SplitResult r = run(opt, in);
        return r.written ? r.pdf_out : QString();
    }, 2));
}
