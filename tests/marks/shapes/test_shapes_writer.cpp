// Outputs of the shapes writer as a press operator sees them: pages, sizes,
// turned pages, and the shapes rendered where and how the fields say.
#include "ShapesFixture.h"
#include "WrittenTwice.h"

#include <QFile>

using shapes::ShapesOptions;

class ShapesWriterTest : public ShapesTest
{
protected:
    QImage run(const ShapesOptions& o, const pdffix::PageSpec& page, int pageNo = 1,
               int pages = 1)
    {
        std::vector<pdffix::PageSpec> all(size_t(pages), page);
        const QString in = write("in.pdf", all);
        const shapes::Outcome r = shapes::writeDocument(*Module1::pdfo, in, o);
        Module1::pdfo->CloseImportFile();
        EXPECT_TRUE(r.ok) << r.problem.toStdString();
        out = r.out;
        return pdffix::render(out, pageNo, 72);
    }
    static ShapesOptions box(const char* w, const char* h)
    {
        ShapesOptions o;
        o.lbc = 1;
        o.ali = "CC";
        o.p_x2 = w;
        o.p_y2 = h;
        o.fill_col = "0 0 0 1";
        o.stroke_col = "None";
        o.fill_opacity = "100";
        o.stroke_opacity = "0";
        return o;
    }
    QString out;
};

TEST_F(ShapesWriterTest, ABlackBoxCentredOnEveryPage)
{
    const QImage img = run(box("50", "20"), blankPage(400, 300));
    EXPECT_EQ(pdffix::pageCount(out), 1);
    EXPECT_LT(grey(img, 300, 200, 150), 40);       // centre
    EXPECT_LT(grey(img, 300, 200 + 65, 150), 40);  // inside the 141.7 pt width
    EXPECT_GT(grey(img, 300, 200 + 80, 150), 215); // outside it
    EXPECT_GT(grey(img, 300, 200, 150 + 35), 215); // above the 56.7 pt height
}

TEST_F(ShapesWriterTest, RepeatsRowAlongThePageWhateverTheAngle)
{
    ShapesOptions o = box("10", "10");
    o.ali = "LB";
    o.p_x1 = "10";
    o.p_y1 = "10";
    o.p_a = "45";
    o.r_n = "2.9"; // three copies
    o.r_x = "30";  // 85.04 pt apart
    const QImage img = run(o, blankPage(400, 200));
    // A square turned by 45 degrees about its left-bottom corner: its middle
    // lies straight above the anchor point.
    for (int k = 0; k < 3; ++k)
        EXPECT_LT(grey(img, 200, 28.35 + k * 85.04, 28.35 + 20), 60) << k;
    EXPECT_GT(grey(img, 200, 28.35 + 3 * 85.04, 28.35 + 20), 215);
}

TEST_F(ShapesWriterTest, RotationNinetyWithRightTopHangsTheBoxDownAndRight)
{
    ShapesOptions o = box("", "");
    o.p_x2 = "35.28"; // 100 pt
    o.p_y2 = "17.64"; // 50 pt
    o.ali = "RT";
    o.p_x1 = "70.56"; // 200 pt
    o.p_y1 = "70.56";
    o.p_a = "90";
    const QImage img = run(o, blankPage(400, 400));
    EXPECT_LT(grey(img, 400, 225, 150), 40); // right of and below the anchor
    EXPECT_GT(grey(img, 400, 175, 150), 215);
    EXPECT_GT(grey(img, 400, 225, 250), 215);
}

TEST_F(ShapesWriterTest, SelectedPagesByNumberAndTheRestCopiedUnchanged)
{
    ShapesOptions o = box("20", "20");
    o.pages = "05";
    run(o, blankPage(200, 200), 1, 5);
    EXPECT_EQ(pdffix::pageCount(out), 5);
    EXPECT_GT(grey(pdffix::render(out, 4, 72), 200, 100, 100), 215);
    EXPECT_LT(grey(pdffix::render(out, 5, 72), 200, 100, 100), 40);
}

TEST_F(ShapesWriterTest, PagesTurnedByMinusNinetyAreTurnedNotStretched)
{
    pdffix::PageSpec turned;
    turned.w = 300;
    turned.h = 200;
    turned.crop = pdffix::Box{0, 0, 300, 200};
    turned.rotate = -90;
    ShapesOptions o = box("10", "10");
    o.pages = "7"; // no shape: the page alone
    const QString in = write("turned.pdf", {turned});
    const shapes::Outcome r = shapes::writeDocument(*Module1::pdfo, in, o);
    Module1::pdfo->CloseImportFile();
    ASSERT_TRUE(r.ok);
    const auto media = pdffix::pageBox(r.out, 1, "/MediaBox");
    ASSERT_TRUE(media);
    EXPECT_NEAR(media->at(2) - media->at(0), 200, 0.01);
    EXPECT_NEAR(media->at(3) - media->at(1), 300, 0.01);
    EXPECT_LT(pdffix::meanDifference(pdffix::render(r.out, 1, 36), pdffix::render(in, 1, 36)), 3);
}

TEST_F(ShapesWriterTest, AnUnreadableInputIsNamedAndWritesNothing)
{
    const QString bad = makeFile(dir, "broken.pdf", "not a pdf at all");
    const QString earlier = makeFile(dir, "broken_shapes.pdf", "earlier output");
    const shapes::Outcome r = shapes::writeDocument(*Module1::pdfo, bad, box("10", "10"));
    Module1::pdfo->CloseImportFile();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.problem.startsWith("Unable to open broken.pdf: ")) << r.problem.toStdString();
    QFile f(earlier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("earlier output"));
}

TEST_F(ShapesWriterTest, PlainPaintModesPerShape)
{
    struct Case
    {
        int lbc;
        const char* fill;
        const char* stroke;
        int centre; // grey at the shape's middle: fill shows
        int edge;   // grey on the outline
    };
    // Shapes 40 mm wide and high (113.39 pt), centred on a 300 pt page; a
    // 6 pt stroke on the outline at the right edge of the box.
    const Case cases[] = {{1, "0 0 0 1", "None", 0, 0},   {1, "None", "0 0 0 1", 255, 0},
                          {1, "0 0 0 .5", "0 0 0 1", 128, 0}, {1, "None", "None", 255, 255},
                          {2, "0 0 0 1", "None", 0, 255}, {3, "None", "0 0 0 1", 255, 0},
                          {4, "0 0 0 1", "0 0 0 1", 0, 255}};
    for (const Case& c : cases) {
        ShapesOptions o = box("40", "40");
        o.lbc = c.lbc;
        o.p_x2 = c.lbc == 2 ? "19" : "40"; // a circle inside the box
        o.fill_col = c.fill;
        o.stroke_col = c.stroke;
        o.stroke_opacity = "100";
        o.p_t = "6";
        const QImage img = run(o, blankPage(300, 300));
        const int centre = grey(img, 300, 150, 150);
        EXPECT_NEAR(centre, c.centre, 45) << c.lbc << " " << c.fill << " / " << c.stroke;
        if (c.lbc != 4) {
            const int edge = grey(img, 300, 150 + 56.7, 150);
            EXPECT_NEAR(edge, c.edge, 60) << c.lbc << " " << c.fill << " / " << c.stroke;
        }
    }
}

TEST_F(ShapesWriterTest, ALineIsAlwaysStrokedAndDashesLeaveGaps)
{
    ShapesOptions o;
    o.lbc = 0;
    o.ali = "LB";
    o.p_x1 = "0";
    o.p_y1 = "35.28"; // 100 pt
    o.p_x2 = "-0.00";
    o.p_y2 = "35.28";
    o.fill_col = "None";
    o.stroke_col = "0 0 0 1";
    o.stroke_opacity = "100";
    o.p_t = "6";
    o.dash = true;
    o.dash_string = "10 10,0"; // 28.35 on, 28.35 off
    const QImage img = run(o, blankPage(300, 200));
    EXPECT_LT(grey(img, 200, 14, 100), 60);
    EXPECT_GT(grey(img, 200, 42, 100), 200);
    EXPECT_LT(grey(img, 200, 70, 100), 60);
}

TEST_F(ShapesWriterTest, OpacityMixesWithThePage)
{
    ShapesOptions o = box("40", "40");
    o.fill_opacity = "50";
    const QImage img = run(o, blankPage(300, 300));
    EXPECT_NEAR(grey(img, 300, 150, 150), 128, 25);
}

// A style string of two stops for the gradient cases.
static QString style(bool linear, const char* angle, const char* stops, const char* stroke = "None",
                     const char* width = "0")
{
    return QString("linear@%1%radial@%2%ang_menu@0%ang_rad@%3%gradient_box@%4%text_col@Gradient%"
                   "stroke_col@%5%stroke_width@%6%fill_opacity@100%stroke_opacity@100")
        .arg(linear ? "1" : "0", linear ? "0" : "1", angle, stops, stroke, width);
}

TEST_F(ShapesWriterTest, LinearGradientsFollowTurnedRepeatedCopiesUnderEveryAnchor)
{
    for (const char* ali : {"LB", "CC", "RT", "CB", "LT"}) {
        ShapesOptions o = box("35.28", "14.11"); // 100 x 40 pt
        o.fill_col = "Gradient";
        o.gradient = style(true, "0", "0 0 0 1*0.00$0 0 0 0*1");
        o.ali = ali;
        o.p_x1 = "35.28"; // 100 pt
        o.p_y1 = "35.28";
        o.p_a = "90";
        o.r_n = "1";
        o.r_x = "35.28"; // second copy 100 pt to the right
        const QImage img = run(o, blankPage(400, 400));
        // Turned by 90 the box's width runs up the page: dark at its base,
        // light at its far end, for both copies.
        const double fxs = QString(ali).startsWith('C') ? 0.5 : QString(ali).startsWith('R') ? 1 : 0;
        const double fys = QString(ali).endsWith('C') ? 0.5 : QString(ali).endsWith('T') ? 1 : 0;
        for (int k = 0; k < 2; ++k) {
            const double x = 100 + k * 100 + fys * 40 - 20; // middle of the box across
            const double base = 100 - fxs * 100;
            EXPECT_LT(grey(img, 400, x, base + 8), 60) << ali << " copy " << k;
            EXPECT_GT(grey(img, 400, x, base + 92), 195) << ali << " copy " << k;
            EXPECT_GT(grey(img, 400, x, base + 108), 215) << ali << " outside " << k;
        }
    }
}

TEST_F(ShapesWriterTest, RadialRingsDarkenTowardsTheCentre)
{
    ShapesOptions o = box("35.28", "35.28"); // 100 pt square
    o.fill_col = "Gradient";
    o.ang_rad = "1.02";
    o.gradient = style(false, "1.02", "0 0 0 0*0.00$0 0 0 .5*0.50$0 0 0 1*1");
    const QImage img = run(o, blankPage(300, 300));
    const int centre = grey(img, 300, 150, 150);
    const int half = grey(img, 300, 150 + 25, 150);
    const int rim = grey(img, 300, 150 + 48, 150);
    EXPECT_LT(centre, 40);
    EXPECT_NEAR(half, 128, 30);
    EXPECT_GT(rim, 215);
    EXPECT_GT(grey(img, 300, 150 + 60, 150), 250); // outside the clip
}

TEST_F(ShapesWriterTest, AGradientShapeGetsItsOutlineStroked)
{
    ShapesOptions o = box("35.28", "35.28");
    o.fill_col = "Gradient";
    o.gradient = style(true, "0", "0 0 0 0*0.00$0 0 0 0*1", "0 0 0 1", "6");
    const QImage img = run(o, blankPage(300, 300));
    EXPECT_LT(grey(img, 300, 150 + 50, 150), 60); // on the right edge
    EXPECT_GT(grey(img, 300, 150, 150), 230);     // white gradient inside
    o.gradient = style(true, "0", "0 0 0 0*0.00$0 0 0 0*1", "None", "6");
    const QImage plain = run(o, blankPage(300, 300));
    EXPECT_GT(grey(plain, 300, 150 + 50, 150), 230);
}

TEST_F(ShapesWriterTest, AnOutputThatCannotBeWrittenIsNamed)
{
    const QString in = write("d.pdf", {blankPage(200, 200)});
    ASSERT_TRUE(QDir(dir).mkdir("d_shapes.pdf")); // a folder stands in the way
    const shapes::Outcome r = shapes::writeDocument(*Module1::pdfo, in, box("10", "10"));
    Module1::pdfo->CloseImportFile();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.problem.startsWith("Unable to write d_shapes.pdf\r")) << r.problem.toStdString();
    EXPECT_TRUE(QFileInfo(dir + "/d_shapes.pdf").isDir());
}

TEST_F(ShapesWriterTest, GradientAnglesOneEightyAndTwoSeventyRunFromTheLastStop)
{
    struct Case
    {
        const char* angle;
        double darkX, darkY, lightX, lightY;
    };
    // A 100 x 40 pt box from (100, 100); stops black at 0, white at 0.25 and
    // 1: mirrored, black lies at the far end.
    const Case cases[] = {{"0", 104, 120, 196, 120},
                          {"180", 196, 120, 104, 120},
                          {"90", 150, 102, 150, 138},
                          {"270", 150, 138, 150, 102}};
    for (const Case& c : cases) {
        ShapesOptions o = box("35.28", "14.11");
        o.ali = "LB";
        o.p_x1 = "35.28";
        o.p_y1 = "35.28";
        o.fill_col = "Gradient";
        o.gradient = style(true, c.angle, "0 0 0 1*0$0 0 0 0*0.25$0 0 0 0*1");
        const QImage img = run(o, blankPage(300, 300));
        EXPECT_LT(grey(img, 300, c.darkX, c.darkY), 80) << c.angle;
        EXPECT_GT(grey(img, 300, c.lightX, c.lightY), 215) << c.angle;
    }
}

// Pages written as they end give the file a document held whole gives:
// turned pages, repeated shapes with opacity.
TEST_F(ShapesWriterTest, PagesWrittenAsTheyEndEqualPagesHeldWhole)
{
    ShapesOptions o = box("10", "10");
    o.r_n = "3";
    o.r_x = "30";
    o.fill_opacity = "50";
    pdffix::PageSpec turned = blankPage(400, 300);
    turned.rotate = 90;
    const QString in = write("in.pdf", {blankPage(400, 300), turned, blankPage(300, 200)});
    EXPECT_TRUE(pdffix::streamedEqualsHeld(*Module1::pdfo, [&] {
        const shapes::Outcome r = shapes::writeDocument(*Module1::pdfo, in, o);
        Module1::pdfo->CloseImportFile();
        return r.ok ? r.out : QString();
    }, 2));
}
