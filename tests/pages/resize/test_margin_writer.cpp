// The margin writer: sizes, placements, fills, facing pages, the viewer's
// measured margins and angles, cut marks and the caption.
#include "ResizeTest.h"

#include <QRegularExpression>

using page_resize::ResizeOptions;
using page_resize::write_margins;

class MarginWriterTest : public ResizeTest
{
};

struct FillCase
{
    const char* fill_col;
    bool drawn;
};

class MarginFillTest : public MarginWriterTest, public ::testing::WithParamInterface<FillCase>
{
};

TEST_P(MarginFillTest, LeftTenMillimetresWidensTheA4PageAndFillsTheStrip)
{
    const QString in = a4("brochure.pdf");
    ResizeOptions o;
    o.leftm = "10";
    o.fill_col = GetParam().fill_col;
    const auto r = write_margins(o, *Module1::pdfo, in);
    ASSERT_TRUE(r.written) << r.message.toStdString();
    EXPECT_EQ(r.pdf_out, QDir(dir).filePath("brochure_resized.pdf"));
    const pdffix::Box m = media(r.pdf_out, 1);
    EXPECT_NEAR(m[2], 623.63, 0.01);
    EXPECT_NEAR(m[3], kA4h, 0.01);
    const auto placed = pdffix::placements(r.pdf_out, 1);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_NEAR(placed[0].m[4], 28.35, 0.01);
    EXPECT_NEAR(placed[0].m[5], 0, 0.01);
    const QByteArray content = pdffix::pageContent(r.pdf_out, 1);
    EXPECT_EQ(content.contains("f*"), GetParam().drawn) << content.constData();
    // The strip shows the fill: paper white, or red for "0 1 1 0".
    const QImage pic = pdffix::render(r.pdf_out, 1, 36);
    const QRgb strip = pdffix::pixelAt(pic, 0.02, 0.5);
    if (QByteArray(GetParam().fill_col) == "0 1 1 0") {
        EXPECT_GT(qRed(strip), 200);
        EXPECT_LT(qGreen(strip), 60);
    } else {
        EXPECT_GT(qGreen(strip), 240);
    }
}

INSTANTIATE_TEST_SUITE_P(Fills, MarginFillTest,
                         ::testing::Values(FillCase{"None", false}, FillCase{"White", false},
                                           FillCase{"0 0 0 0", true}, FillCase{"0 1 1 0", true}));

TEST_F(MarginWriterTest, ANegativeMarginCutsThePage)
{
    const QString in = a4("a.pdf");
    ResizeOptions o;
    o.leftm = "-5";
    const auto r = write_margins(o, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    EXPECT_NEAR(media(r.pdf_out, 1)[2], kA4w - 14.17, 0.01);
    EXPECT_NEAR(pdffix::placements(r.pdf_out, 1)[0].m[4], -14.17, 0.01);
    EXPECT_FALSE(pdffix::pageContent(r.pdf_out, 1).contains("f*"));
}

TEST_F(MarginWriterTest, MeasuredMarginsKeepTheGivenWhiteOnAlignedSides)
{
    const QString in = a4("a.pdf", 2);
    measured(in, {"TOP LEFT", "NONE"}, 40, 20, 30, 50);
    ResizeOptions o;
    o.topm = o.bottomm = o.leftm = o.rightm = "W+5";
    const auto r = write_margins(o, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    const pdffix::Box m = media(r.pdf_out, 1);
    EXPECT_NEAR(m[2], 549.45, 0.01);
    EXPECT_NEAR(m[3], 776.06, 0.01);
    const auto placed = pdffix::placements(r.pdf_out, 1);
    EXPECT_NEAR(placed[0].m[4], -25.83, 0.01);
    EXPECT_NEAR(placed[0].m[5], -50, 0.01);
    // "NONE": copied unchanged.
    EXPECT_NEAR(media(r.pdf_out, 2)[2], kA4w, 0.01);
}

TEST_F(MarginWriterTest, ACodeInOneFieldLeavesTheOtherSidesTheirNumbers)
{
    const QString in = a4("a.pdf");
    measured(in, {"CENTRE CENTRE"}, 40, 20, 30, 50);
    ResizeOptions o;
    o.leftm = "M";
    o.rightm = "10";
    const auto r = write_margins(o, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    EXPECT_NEAR(media(r.pdf_out, 1)[2], kA4w - 40 + 28.35, 0.01);
    EXPECT_NEAR(media(r.pdf_out, 1)[3], kA4h, 0.01);
}

TEST_F(MarginWriterTest, AShortMarginTableIsRefusedAndNothingWritten)
{
    const QString in = a4("a.pdf", 3);
    measured(in, {"TOP LEFT", "TOP LEFT"}, 1, 1, 1, 1);
    QStringList said;
    page_resize::ResizeHooks hooks;
    hooks.message = [&](const QString& t) { said << t; };
    for (const char* code : {"M", "R"}) {
        ResizeOptions o;
        o.topm = code;
        const auto r = write_margins(o, *Module1::pdfo, in, hooks);
        EXPECT_FALSE(r.written);
        EXPECT_FALSE(QFileInfo::exists(r.pdf_out));
    }
    EXPECT_EQ(said, QStringList(2, "The measured margins cover 2 pages, but a.pdf has 3 pages."));
}

TEST_F(MarginWriterTest, RotateCodeTurnsOnlyRotatePagesAboutTheCorner)
{
    const QString in = a4("a.pdf", 2);
    measured(in, {"ROTATE", "TOP LEFT"}, 10, 10, 10, 10, {1.5, 0});
    ResizeOptions o;
    o.topm = o.bottomm = o.leftm = o.rightm = "R";
    const auto r = write_margins(o, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    for (int p : {1, 2}) {
        EXPECT_NEAR(media(r.pdf_out, p)[2], kA4w, 0.01) << p;
        EXPECT_NEAR(media(r.pdf_out, p)[3], kA4h, 0.01) << p;
    }
    const auto turned = pdffix::placements(r.pdf_out, 1)[0].m;
    EXPECT_NEAR(turned[1], std::sin(1.5 * M_PI / 180), 1e-3);
    EXPECT_NEAR(turned[4], 0, 0.01);
    EXPECT_NEAR(pdffix::placements(r.pdf_out, 2)[0].m[1], 0, 1e-6);
}

TEST_F(MarginWriterTest, FacingPagesExchangeSidesOnEvenPages)
{
    const QString in = a4("a.pdf", 4);
    ResizeOptions o;
    o.leftm = "5";
    o.rightm = "10";
    o.pg_no = "Right,Left";
    o.sides = 3;
    const auto r = write_margins(o, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_NEAR(media(r.pdf_out, p)[2], kA4w + 14.17 + 28.35, 0.01) << p;
        EXPECT_NEAR(pdffix::placements(r.pdf_out, p)[0].m[4], p % 2 ? 14.17 : 28.35, 0.01) << p;
    }
    o.leftm = o.rightm = "";
    o.topm = "3";
    o.bottomm = "0";
    o.pg_no = "Bottom,Top";
    const auto bt = write_margins(o, *Module1::pdfo, in);
    for (int p = 1; p <= 4; ++p)
        EXPECT_NEAR(pdffix::placements(bt.pdf_out, p)[0].m[5], p % 2 ? 0 : 8.5, 0.01) << p;
}

TEST_F(MarginWriterTest, OddPagesOnlyTheOthersAreCopiedBare)
{
    const QString in = a4("a.pdf", 5);
    ResizeOptions o;
    o.leftm = o.rightm = o.topm = o.bottomm = "10";
    o.cut_mark_length = "3";
    o.desc = "Page [page]";
    o.sides = 0;
    o.pg_no = "Odd";
    const auto r = write_margins(o, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    for (int p = 1; p <= 5; ++p) {
        EXPECT_NEAR(media(r.pdf_out, p)[2], p % 2 ? kA4w + 56.7 : kA4w, 0.01) << p;
        EXPECT_EQ(pdffix::pageContent(r.pdf_out, p).contains("Tj") || pdffix::pageContent(r.pdf_out, p).contains("TJ"), p % 2 == 1) << p;
    }
}

TEST_F(MarginWriterTest, RotatedAndCropBoxedPagesGrowFromTheirDisplayedSize)
{
    pdffix::PageSpec turned = sized(300, 200);
    turned.rotate = 90;
    pdffix::PageSpec cropped = sized(300, 200);
    cropped.crop = pdffix::Box{10, 20, 110, 70};
    const QString in = write("a.pdf", {turned, cropped});
    ResizeOptions o;
    o.leftm = "10";
    const auto r = write_margins(o, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    EXPECT_NEAR(media(r.pdf_out, 1)[2], 200 + 28.35, 0.01);
    EXPECT_NEAR(media(r.pdf_out, 1)[3], 300, 0.01);
    EXPECT_NEAR(media(r.pdf_out, 2)[2], 100 + 28.35, 0.01);
    EXPECT_NEAR(media(r.pdf_out, 2)[3], 50, 0.01);
}

TEST_F(MarginWriterTest, CutMarksAndTheCaptionShowOnTheMargins)
{
    const QString in = a4("brochure.pdf", 3, " ");
    ResizeOptions o;
    o.leftm = o.rightm = o.topm = o.bottomm = "10";
    o.cut_mark_length = "3";
    o.desc = "Page [page] of [filename]";
    o.font_size = "10";
    const auto r = write_margins(o, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    const QImage pic = pdffix::render(r.pdf_out, 3, 72);
    const double PW = kA4w + 56.7, PH = kA4h + 56.7;
    auto dark = [&](double x, double yFromBottom) {
        const QRgb c = pic.pixel(int(x * pic.width() / PW), int((PH - yFromBottom) * pic.height() / PH));
        return qGray(c) < 128;
    };
    // Bottom-left horizontal mark: from x = L - 2.83 outwards, at y = B.
    int marks = 0;
    for (double x = 28.35 - 2.83 - 8.4; x < 28.35 - 2.83; x += 1)
        marks += dark(x, 28.35) ? 1 : 0;
    EXPECT_GE(marks, 5);
    EXPECT_FALSE(dark(28.35 - 1, 28.35));  // the gap next to the corner
    // The caption: dark pixels centred in the bottom margin, none at the sides.
    int centre = 0, side = 0;
    for (int y = 1; y < 12; ++y)
        for (double x = 0; x < PW; x += 1)
            (std::abs(x - PW / 2) < 60 ? centre : side) += dark(x, y) ? 1 : 0;
    EXPECT_GT(centre, 40);
    EXPECT_EQ(side, 0);
    EXPECT_TRUE(pdffix::pageContent(r.pdf_out, 3).contains("Tj") || pdffix::pageContent(r.pdf_out, 3).contains("TJ"));
}

TEST_F(MarginWriterTest, RandomFillGivesEachPageItsOwnColourWithLittleBlack)
{
    const QString in = a4("a.pdf", 6);
    ResizeOptions o;
    o.leftm = "10";
    o.fill_col = "Random";
    const auto r = write_margins(o, *Module1::pdfo, in);
    ASSERT_TRUE(r.written);
    QSet<QByteArray> colours;
    const QRegularExpression k(R"(([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+) k)");
    for (int p = 1; p <= 6; ++p) {
        const auto m = k.match(QString::fromLatin1(pdffix::pageContent(r.pdf_out, p)));
        ASSERT_TRUE(m.hasMatch()) << p;
        EXPECT_LE(m.captured(4).toDouble(), 0.3);
        colours << m.captured(0).toLatin1();
    }
    EXPECT_GT(colours.size(), 1);
}

TEST_F(MarginWriterTest, AnUnreadableInputLeavesAnEarlierOutputAlone)
{
    const QString in = makeFile(dir, "a.pdf", "%PDF-1.4\nrubbish");
    const QString earlier = makeFile(dir, "a_resized.pdf", "earlier");
    QStringList said;
    page_resize::ResizeHooks hooks;
    hooks.message = [&](const QString& t) { said << t; };
    const auto r = write_margins(ResizeOptions{}, *Module1::pdfo, in, hooks);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(said, QStringList{"Unable to open a.pdf: it is damaged, empty or not a PDF file."});
    QFile f(earlier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "earlier");
}
