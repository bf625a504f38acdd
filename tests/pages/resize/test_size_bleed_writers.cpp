// The set-size writer and the two mirrored-bleed writers.
#include "ResizeTest.h"


using page_resize::ResizeOptions;
using page_resize::SetSizeState;

class SizeWriterTest : public ResizeTest
{
};

struct AnchorCase
{
    int anchor;
    double w, h;   // target in points
    double x, y;   // expected lower-left corner of the old page
};

class SetSizeAnchorTest : public SizeWriterTest, public ::testing::WithParamInterface<AnchorCase>
{
};

TEST_P(SetSizeAnchorTest, TheOldPageSitsAtItsAnchor)
{
    Module1::pref_unit = "pt";
    const QString in = write("a.pdf", {sized(200, 100)});
    const AnchorCase& c = GetParam();
    ResizeOptions o;
    o.leftm = QString::number(c.w);
    o.rightm = QString::number(c.h);
    SetSizeState st;
    st.anchor_index = c.anchor;
    const auto r = page_resize::write_set_size(o, st, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath("a_resized.pdf"));
    EXPECT_NEAR(media(r.pdf_out, 1)[2], c.w, 0.01);
    EXPECT_NEAR(media(r.pdf_out, 1)[3], c.h, 0.01);
    const auto placed = pdffix::placements(r.pdf_out, 1);
    EXPECT_NEAR(placed[0].m[4], c.x, 0.01);
    EXPECT_NEAR(placed[0].m[5], c.y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Anchors, SetSizeAnchorTest,
                         ::testing::Values(AnchorCase{0, 300, 160, 0, 60},
                                           AnchorCase{4, 300, 160, 50, 30},
                                           AnchorCase{8, 300, 160, 100, 0},
                                           AnchorCase{4, 100, 50, -50, -25},
                                           AnchorCase{2, 100, 50, -100, -50}));

TEST_F(SizeWriterTest, MaxAndMinComeFromAllPagesEachSideOnItsOwn)
{
    pdffix::PageSpec landscape = sized(kA4h, kA4w);
    const QString in = write("a.pdf", {sized(kA4w, kA4h), landscape, sized(100, 900)});
    ResizeOptions o;
    o.leftm = "max";
    o.rightm = "min";
    o.sides = 0;
    o.pg_no = "Odd";
    SetSizeState st{0, 0, 0, 0, 4};
    const auto r = page_resize::write_set_size(o, st, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    // Widest width 841.89 and lowest height 595.28, from different pages.
    for (int p : {1, 3}) {
        EXPECT_NEAR(media(r.pdf_out, p)[2], kA4h, 0.01) << p;
        EXPECT_NEAR(media(r.pdf_out, p)[3], kA4w, 0.01) << p;
    }
    EXPECT_NEAR(media(r.pdf_out, 2)[2], kA4h, 0.01); // not chosen: its own size
    EXPECT_NEAR(st.min_wd, 100, 0.01);
    EXPECT_NEAR(st.max_ht, 900, 0.01);
}

TEST_F(SizeWriterTest, MixedTakesEachPagesAnchorFromTheTable)
{
    Module1::pref_unit = "pt";
    const QString in = write("a.pdf", {sized(200, 100), sized(200, 100), sized(200, 100)});
    measured(in, {"BOTTOM RIGHT", "NONE", "ROTATE"}, 0, 0, 0, 0);
    ResizeOptions o;
    o.leftm = "300";
    o.rightm = "160";
    o.mixed_alignments = true;
    SetSizeState st{0, 0, 0, 0, 0};
    const auto r = page_resize::write_set_size(o, st, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    EXPECT_NEAR(pdffix::placements(r.pdf_out, 1)[0].m[4], 100, 0.01);
    EXPECT_NEAR(media(r.pdf_out, 2)[2], 200, 0.01); // "NONE": unchanged
    EXPECT_NEAR(pdffix::placements(r.pdf_out, 3)[0].m[4], 100, 0.01); // the previous offsets
    EXPECT_EQ(st.anchor_index, -1);

    measured(in, {"TOP LEFT"}, 0, 0, 0, 0);
    QStringList said;
    page_resize::ResizeHooks hooks;
    hooks.message = [&](const QString& t) { said << t; };
    EXPECT_FALSE(page_resize::write_set_size(o, st, *Module1::pdfo, in, hooks).written);
    EXPECT_EQ(said, QStringList{"The measured margins cover 1 pages, but a.pdf has 3 pages."});
}

TEST_F(SizeWriterTest, NegativeTypedSizeCountsAsPositive)
{
    const QString in = a4("a.pdf");
    ResizeOptions o;
    o.leftm = "-100";
    SetSizeState st;
    const auto r = page_resize::write_set_size(o, st, *Module1::pdfo, in);
    EXPECT_NEAR(media(r.pdf_out, 1)[2], 283.46, 0.01);
    EXPECT_NEAR(media(r.pdf_out, 1)[3], kA4h, 0.01);
}

// ---- Bleed from the page's template

class BleedPdfTest : public ResizeTest
{
};

TEST_F(BleedPdfTest, TwoMillimetresPlaceTheTemplateNineTimesUnderMirrorMatrices)
{
    const QString in = a4("a.pdf");
    ResizeOptions o;
    o.topm = o.bottomm = o.leftm = o.rightm = "2.00";
    const auto r = page_resize::write_bleed_pdf(o, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath("a_bleed.pdf"));
    EXPECT_NEAR(media(r.pdf_out, 1)[2], kA4w + 11.34, 0.01);
    EXPECT_NEAR(media(r.pdf_out, 1)[3], kA4h + 11.34, 0.01);
    EXPECT_FALSE(pdffix::pageBox(r.pdf_out, 1, "/TrimBox"));
    EXPECT_FALSE(pdffix::pageBox(r.pdf_out, 1, "/BleedBox"));
    const double L = 5.67, B = 5.67, W = kA4w, H = kA4h;
    const std::array<double, 6> want[9] = {
        {1, 0, 0, 1, L, B},
        {-1, 0, 0, 1, L + 2 * W, B},          {-1, 0, 0, 1, L, B},
        {1, 0, 0, -1, L, B},                  {1, 0, 0, -1, L, B + 2 * H},
        {-1, 0, 0, -1, L, B},                 {-1, 0, 0, -1, L + 2 * W, B},
        {-1, 0, 0, -1, L + 2 * W, B + 2 * H}, {-1, 0, 0, -1, L, B + 2 * H},
    };
    const auto placed = pdffix::placements(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 9u);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(placed[k].name, placed[0].name) << k;
        for (int j = 0; j < 6; ++j)
            EXPECT_NEAR(placed[k].m[j], want[k][j], 0.01) << k << "," << j;
    }
    EXPECT_EQ(pdffix::formXObjectCount(r.pdf_out), 1);
}

TEST_F(BleedPdfTest, RotatedPagesAndFacingModes)
{
    pdffix::PageSpec turned = sized(300, 200);
    turned.rotate = 270;
    const QString in = write("a.pdf", {turned, sized(300, 200)});
    ResizeOptions o;
    o.topm = o.bottomm = "0";
    o.leftm = "0";
    o.rightm = "3";
    o.sides = 3;
    o.pg_no = "Right,Left";
    const auto r = page_resize::write_bleed_pdf(o, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    EXPECT_NEAR(media(r.pdf_out, 1)[2], 200 + 8.5, 0.01);
    EXPECT_NEAR(media(r.pdf_out, 1)[3], 300, 0.01);
    EXPECT_NEAR(pdffix::placements(r.pdf_out, 1)[0].m[4], 0, 0.01); // odd: 3 mm right
    EXPECT_NEAR(pdffix::placements(r.pdf_out, 2)[0].m[4], 8.5, 0.01); // even: 3 mm left
    // With "All Pages" the page-range text exchanges nothing.
    o.sides = 2;
    const auto all = page_resize::write_bleed_pdf(o, *Module1::pdfo, in);
    EXPECT_NEAR(pdffix::placements(all.pdf_out, 2)[0].m[4], 0, 0.01);
}

TEST_F(BleedPdfTest, SelectedElevenTwentyOneDoesNotChoosePageOne)
{
    const QString in = numbered("a.pdf", 2);
    ResizeOptions o;
    o.topm = o.bottomm = o.leftm = o.rightm = "2";
    o.sides = 3;
    o.pg_no = "11,21";
    const auto r = page_resize::write_bleed_pdf(o, *Module1::pdfo, in);
    EXPECT_NEAR(media(r.pdf_out, 1)[2], 101, 0.01);
    EXPECT_EQ(pdffix::placements(r.pdf_out, 1).size(), 1u);
}

// ---- Bleed from a rendered image

class BleedJpegTest : public ResizeTest
{
protected:
    // A4 page, cyan along the left edge, magenta along the top, white elsewhere.
    QString edged(const QString& name, int count = 1)
    {
        return a4(name, count, "0 1 1 0 k 0 0 60 841.89 re f 0 1 0 0 k 0 781.89 595.28 60 re f\n");
    }
    QStringList said;
    page_resize::ResizeHooks hooks{[this](const QString& t) { said << t; }, {}};
};

TEST_F(BleedJpegTest, SizesAndMirroredStripsInTheColoursOfThePageEdge)
{
    const QString in = edged("a.pdf");
    const QString bystander = makeFile(dir, "temp_bleed.jpg", "not mine");
    ResizeOptions o;
    o.topm = o.bottomm = o.leftm = o.rightm = "2.00";
    const auto r = page_resize::write_bleed_jpeg(o, *Module1::pdfo, in, hooks);
    ASSERT_TRUE(r.written) << said.join('\n').toStdString();
    EXPECT_NEAR(media(r.pdf_out, 1)[2], 606.62, 0.01);
    EXPECT_NEAR(media(r.pdf_out, 1)[3], 853.23, 0.01);
    ASSERT_EQ(pdffix::pageCount(r.pdf_out), 1); // the temporary page is gone
    EXPECT_EQ(pdffix::placements(r.pdf_out, 1).size(), 9u);
    // Left strip beside a red (0 1 1 0) edge is red, the top strip magenta:
    // not inverted, not blank.
    const QImage pic = pdffix::render(r.pdf_out, 1, 144);
    const double PW = 606.62, PH = 853.23;
    auto at = [&](double x, double y) {
        return pic.pixel(int(x / PW * pic.width()), int((PH - y) / PH * pic.height()));
    };
    auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) < 60 && std::abs(qGreen(a) - qGreen(b)) < 60
               && std::abs(qBlue(a) - qBlue(b)) < 60;
    };
    const QRgb left = at(2.5, 400), top = at(300, PH - 2.5), right = at(PW - 2.5, 400);
    EXPECT_TRUE(near(left, at(5.67 + 2.5, 400))) << std::hex << left;
    EXPECT_TRUE(near(top, at(300, PH - 5.67 - 2.5))) << std::hex << top;
    EXPECT_GT(qRed(left), 200);
    EXPECT_LT(qGreen(left), 80);
    EXPECT_LT(qGreen(top), 80);
    EXPECT_GT(qBlue(top), 60);
    EXPECT_GT(qGray(right), 230); // beside the white right edge
    // Nothing left behind in the input's folder; its "temp_bleed.jpg" untouched.
    QFile f(bystander);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "not mine");
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 3);
}

TEST_F(BleedJpegTest, AZeroWidthGivesOnePoint)
{
    const QString in = edged("a.pdf");
    ResizeOptions o;
    o.topm = o.bottomm = o.rightm = "2";
    o.leftm = "0";
    const auto r = page_resize::write_bleed_jpeg(o, *Module1::pdfo, in, hooks);
    ASSERT_TRUE(r.written);
    EXPECT_NEAR(media(r.pdf_out, 1)[2], kA4w + 5.67 + 1, 0.01);
    EXPECT_NEAR(pdffix::placements(r.pdf_out, 1)[0].m[4], 1, 0.01);
}

TEST_F(BleedJpegTest, RefusalsWriteNothing)
{
    const QString in = edged("a.pdf", 2);
    ResizeOptions o;
    o.topm = o.bottomm = o.leftm = o.rightm = "2";
    o.common = true;
    o.sides = 3;
    o.pg_no = "2";
    EXPECT_FALSE(page_resize::write_bleed_jpeg(o, *Module1::pdfo, in, hooks).written);
    o.common = false;
    o.sides = 2;
    o.leftm = "-1";
    EXPECT_FALSE(page_resize::write_bleed_jpeg(o, *Module1::pdfo, in, hooks).written);
    EXPECT_EQ(said, (QStringList{"Common Bleed takes its edges from page 1: choose page 1 to "
                                 "extend the bleed of a.pdf.",
                                 "Bleed widths cannot be negative: a.pdf was not extended."}));
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("a_bleed.pdf")));
}

TEST_F(BleedJpegTest, CommonBleedTakesPageOnesEdgesForEveryPage)
{
    pdffix::PageSpec red = sized(300, 200), white = sized(300, 200);
    red.content = "0 1 1 0 k 0 0 300 200 re f\n";
    white.content = " ";
    const QString in = write("a.pdf", {red, white});
    ResizeOptions o;
    o.topm = o.bottomm = o.leftm = o.rightm = "5";
    for (bool common : {true, false}) {
        o.common = common;
        const auto r = page_resize::write_bleed_jpeg(o, *Module1::pdfo, in, hooks);
        ASSERT_TRUE(r.written);
        const QImage pic = pdffix::render(r.pdf_out, 2, 72);
        const QRgb strip = pdffix::pixelAt(pic, 0.01, 0.5), middle = pdffix::pixelAt(pic, 0.5, 0.5);
        EXPECT_GT(qGray(middle), 230);
        EXPECT_EQ(qGreen(strip) < 80, common) << common;
    }
}

TEST_F(SizeWriterTest, AnchorTopLeftFillsTheRightAndBottomStrips)
{
    Module1::pref_unit = "pt";
    const QString in = write("a.pdf", {sized(200, 100)});
    ResizeOptions o;
    o.leftm = "300";
    o.rightm = "160";
    o.fill_col = "0 1 1 0";
    SetSizeState st;
    st.anchor_index = 0;
    const auto r = page_resize::write_set_size(o, st, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(pdffix::pageContent(r.pdf_out, 1).count("f*"), 2);
    const QImage pic = pdffix::render(r.pdf_out, 1, 36);
    EXPECT_GT(qRed(pdffix::pixelAt(pic, 0.9, 0.5)), 200);  // right of the page
    EXPECT_LT(qGreen(pdffix::pixelAt(pic, 0.9, 0.5)), 80);
    EXPECT_LT(qGreen(pdffix::pixelAt(pic, 0.3, 0.9)), 80); // below it
}

TEST_F(BleedJpegTest, ARotatedPageGrowsAroundItsDisplayedSize)
{
    pdffix::PageSpec turned = sized(300, 200);
    turned.rotate = 90;
    const QString in = write("a.pdf", {turned});
    ResizeOptions o;
    o.topm = o.bottomm = o.leftm = o.rightm = "2";
    const auto r = page_resize::write_bleed_jpeg(o, *Module1::pdfo, in, hooks);
    ASSERT_TRUE(r.written);
    EXPECT_NEAR(media(r.pdf_out, 1)[2], 200 + 11.34, 0.01);
    EXPECT_NEAR(media(r.pdf_out, 1)[3], 300 + 11.34, 0.01);
}
