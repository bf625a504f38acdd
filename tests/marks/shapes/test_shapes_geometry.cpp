// The shapes writer's arithmetic: geometry from the fields, copies, dashes,
// paint modes, gradient axes and ring centres, output names, page choice,
// colour checks and the style string.
#include "ShapesFixture.h"
#include "marks/shared/GradientStyle.h"

#include <cmath>

using shapes::ShapesOptions;

struct GeoCase
{
    const char* name;
    int lbc;
    const char* x1;
    const char* y1;
    const char* x2;
    const char* y2;
    const char* a;
    double x, y, w, h, angle;
};

class ShapesGeometry : public ::testing::TestWithParam<GeoCase>
{
};

TEST_P(ShapesGeometry, ReadsTheFields)
{
    const GeoCase& c = GetParam();
    ShapesOptions o;
    o.lbc = c.lbc;
    o.p_x1 = c.x1;
    o.p_y1 = c.y1;
    o.p_x2 = c.x2;
    o.p_y2 = c.y2;
    o.p_a = c.a;
    o.p_t = "2";
    o.unit = "mm";
    const shapes::Geometry g = shapes::geometry(o, 595, 842);
    EXPECT_NEAR(g.x, c.x, 0.006) << c.name;
    EXPECT_NEAR(g.y, c.y, 0.006) << c.name;
    EXPECT_NEAR(g.w, c.w, 0.006) << c.name;
    EXPECT_NEAR(g.h, c.h, 0.006) << c.name;
    EXPECT_NEAR(g.angle, c.angle, 1e-9) << c.name;
    EXPECT_FALSE(std::isnan(g.angle) || std::isnan(g.w)) << c.name;
}

// 10 mm = 28.35 pt, 20 mm = 56.69 pt, 50 mm = 141.73 pt.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapesGeometry,
    ::testing::Values(
        GeoCase{"empty anchor is the page centre", 1, "", "", "10", "10", "", 297.5, 421, 28.35, 28.35, 0},
        GeoCase{"minus measures from the right", 1, "-20", "10", "10", "10", "", 538.31, 28.35, 28.35, 28.35, 0},
        GeoCase{"minus zero is the far edge", 1, "-0.00", "-0.00", "10", "10", "", 595, 842, 28.35, 28.35, 0},
        GeoCase{"box width keeps its sign", 1, "10", "10", "-50", "10", "30", 28.35, 28.35, -141.73, 28.35, 30},
        GeoCase{"oval width is made positive", 3, "10", "10", "-50", "10", "30", 28.35, 28.35, 141.73, 28.35, 0},
        GeoCase{"circle box is the diameter", 2, "10", "10", "10", "", "", 28.35, 28.35, 56.7, 56.7, 0},
        GeoCase{"triangle keeps its angle", 4, "0", "0", "50", "20", "15", 0, 0, 141.73, 56.69, 15},
        GeoCase{"angle line", 0, "0", "0", "20", "", "90", 0, 0, 56.69, 0, 90},
        GeoCase{"two-point line up and right", 0, "0", "0", "10", "10", "", 0, 0, 40.093, 2, 45},
        GeoCase{"two-point line leftwards", 0, "10", "0", "0", "0", "", 28.35, 0, 28.35, 2, 180},
        GeoCase{"two-point line up", 0, "0", "0", "0", "10", "", 0, 0, 28.35, 2, 90},
        GeoCase{"two-point line down", 0, "0", "10", "0", "0", "", 0, 28.35, 28.35, 2, -90},
        GeoCase{"line ending on its anchor", 0, "10", "10", "10", "10", "", 28.35, 28.35, 0, 2, 0},
        GeoCase{"unknown shape type", 7, "10", "10", "10", "10", "", 0, 0, 0, 0, 0}),
    [](const auto& info) {
        std::string s = info.param.name;
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return s;
    });

TEST(ShapesWriterMath, CopiesAreTheWholePartOfTheRepeatCountPlusOne)
{
    const std::pair<const char*, int> cases[] = {{"", 1}, {"0", 1}, {"3", 4}, {"2.9", 3},
                                                 {"2.5", 3}, {"-1", 0}, {"-0.5", 0}};
    for (const auto& [text, copies] : cases) {
        ShapesOptions o;
        o.r_n = text;
        EXPECT_EQ(shapes::copyCount(o), copies) << text;
    }
}

TEST(ShapesWriterMath, DashPatternsInMillimetres)
{
    struct Case
    {
        bool on;
        const char* text;
        const char* pattern;
        int phase;
    };
    const Case cases[] = {{true, "1 1,0", "2.83 2.83", 0}, {true, "3 2,1.5", "8.5 5.67", 4},
                          {true, "10 ?,0", "28.35 743.3", 0}, {true, "2", "5.67 0", 0},
                          {true, "-2 -1,-3", "5.67 2.83", 8}, {true, "", "", 0},
                          {false, "1 1,0", "", 0}};
    for (const Case& c : cases) {
        ShapesOptions o;
        o.dash = c.on;
        o.dash_string = c.text;
        const shapes::Dash d = shapes::dashPattern(o, 800);
        EXPECT_EQ(d.pattern, QString(c.pattern)) << c.text;
        EXPECT_EQ(d.phase, c.phase) << c.text;
    }
}

TEST(ShapesWriterMath, PaintModesAndColourComponents)
{
    EXPECT_EQ(shapes::paintMode("0 0 0 1", "1 0 0 0"), 5);
    EXPECT_EQ(shapes::paintMode("0 0 0 1", "None"), 3);
    EXPECT_EQ(shapes::paintMode("NONE", "1 0 0 0"), 4);
    EXPECT_EQ(shapes::paintMode("none", "None"), 0);
    EXPECT_EQ(shapes::components("0 0 0"), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(shapes::components("0  0 0 1"), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(shapes::components(".5 0 0 1 1"), (std::vector<double>{0.5, 0, 0, 1}));
}

TEST(ShapesWriterMath, LinearAxisAndRadialCentreFollowTheTurnedBox)
{
    shapes::Geometry g{200, 300, 100, 40, 90, 0};
    const shapes::Axis a = shapes::gradientAxis(g, "CC", true);
    EXPECT_NEAR(a.sx, 220, 1e-6);
    EXPECT_NEAR(a.sy, 250, 1e-6);
    EXPECT_NEAR(a.ex, 220, 1e-6);
    EXPECT_NEAR(a.ey, 350, 1e-6);
    const shapes::Axis up = shapes::gradientAxis({50, 20, 100, 40, 0, 0}, "LB", false);
    EXPECT_NEAR(up.ex - up.sx, 0, 1e-9);
    EXPECT_NEAR(up.ey - up.sy, 40, 1e-9);

    double cx = 0, cy = 0;
    shapes::radialCentre({200, 300, 100, 50, 0, 0}, "LB", &cx, &cy);
    EXPECT_NEAR(cx, 250, 1e-6);
    EXPECT_NEAR(cy, 325, 1e-6);
    shapes::radialCentre({200, 300, 100, 50, 90, 0}, "LB", &cx, &cy);
    EXPECT_NEAR(cx, 175, 1e-6);
    EXPECT_NEAR(cy, 350, 1e-6);
    shapes::radialCentre({200, 300, 100, 50, 0, 0}, "rt", &cx, &cy);
    EXPECT_NEAR(cx, 150, 1e-6);
    EXPECT_NEAR(cy, 275, 1e-6);
}

TEST(ShapesWriterMath, OutputNamesAndPageChoice)
{
    EXPECT_EQ(QFileInfo(shapes::outputPath("/j/a.pdf.pdf")).fileName(), "a_shapes.pdf");
    EXPECT_EQ(QFileInfo(shapes::outputPath("/j/photo.PDF")).fileName(), "photo_shapes.pdf");
    EXPECT_EQ(QFileInfo(shapes::outputPath("/j/scan")).fileName(), "scan_shapes.pdf");
    EXPECT_EQ(QFileInfo(shapes::outputPath("/j/Report.pdf")).absolutePath(), "/j");
    EXPECT_TRUE(shapes::pageSelected(",05,", 5));
    EXPECT_TRUE(shapes::pageSelected(",2,4,", 4));
    EXPECT_FALSE(shapes::pageSelected(",2,4,", 3));
    EXPECT_FALSE(shapes::pageSelected(",12,", 1));
}

TEST(ShapesWriterMath, ColoursThatAreNoColourAreNamed)
{
    ShapesOptions o;
    EXPECT_EQ(shapes::colourProblem(o), "");
    o.fill_col = "Random";
    EXPECT_TRUE(shapes::colourProblem(o).startsWith("Fill Colour: \"Random\""));
    o.fill_col = "None";
    o.stroke_col = "";
    EXPECT_TRUE(shapes::colourProblem(o).startsWith("Stroke Colour: \"\""));
    o.stroke_col = "None";
    o.fill_col = "Gradient";
    o.gradient = "linear@1%radial@0%ang_menu@0%ang_rad@0%gradient_box@0 0 0 1*0.00$Random*1%"
                 "text_col@Gradient%stroke_col@None%stroke_width@0%fill_opacity@100%stroke_opacity@0";
    EXPECT_TRUE(shapes::colourProblem(o).startsWith("Gradient stop 2"));
}

TEST(ShapesStyleString, TenItemsInOrder)
{
    gradient::StyleValues v;
    v.linear = true;
    v.angMenuRow = 1;
    v.angRad = "90";
    v.stops = {{"0 0 0 1", "0.00"}, {"1 0 0 0", "1"}};
    v.strokeCol = "0 0 0 1";
    v.strokeWidth = "2";
    v.fillOpacity = "100";
    v.strokeOpacity = "50";
    EXPECT_EQ(gradient::get_gradient(v),
              "linear@1%radial@0%ang_menu@1%ang_rad@90%gradient_box@0 0 0 1*0.00$1 0 0 0*1%"
              "text_col@Gradient%stroke_col@0 0 0 1%stroke_width@2%fill_opacity@100%"
              "stroke_opacity@50");
    gradient::StyleValues none;
    const QString s = gradient::get_gradient(none);
    EXPECT_TRUE(s.startsWith("linear@0%radial@0%ang_menu@-1%ang_rad@%gradient_box@%"));
    EXPECT_EQ(s.split('%').size(), 10);
    EXPECT_FALSE(s.endsWith('%'));
    EXPECT_EQ(gradient::styleItem(s, 5), "Gradient");
}
