// The shared mark drawers: where cut, fold and spine marks stand round a cell,
// the side-lay rulers, and the registration marks, read back from the page.
#include "ImposeKit.h"

#include "TestEnv.h"
#include "app/Module1.h"
#include "impose/sheet/Marks.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace impose;
using kit::Segment;

namespace {

class Marks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::pref_unit = "pt";
        Module1::default_font = "Helvetica";
        file = testenv::freshFolder("marks") + "/marks.pdf";
    }
    void TearDown() override { Module1::reset(); }

    // Draws on a fresh 600 x 400 page and returns its segments.
    std::vector<Segment> draw(const std::function<void(PdfEngine&)>& f, int space = 1)
    {
        PdfEngine e;
        e.CreateNewPDF(file);
        e.Append();
        e.SetPageWidth(600);
        e.SetPageHeight(400);
        e.SetColorSpace(space);
        f(e);
        spaceAfter = e.GetColorSpace();
        EXPECT_TRUE(e.CloseFile());
        return kit::segments(file, 1);
    }

    static CutMarkSpec cell()
    {
        CutMarkSpec s;
        s.bl = 5, s.bll = 10, s.blo = 3, s.cw = 200, s.ch = 100;
        s.ocol = s.orow = 1;
        return s;
    }

    static bool has(const std::vector<Segment>& v, const Segment& s)
    {
        return std::any_of(v.begin(), v.end(), [&](const Segment& g) {
            for (int i = 0; i < 4; ++i)
                if (std::abs(g[i] - s[i]) > 0.011)
                    return false;
            return true;
        });
    }

    QString file;
    int spaceAfter = -1;
};

TEST_F(Marks, CutMarksStandAtTheTrimOfTheOuterEdges)
{
    // A lone cell at (100, 100): two marks on every side, at the trim 5 inside the edges.
    const auto segs = draw([](PdfEngine& e) { draw_cut_marks(e, cell(), 100, 100, 1, 1); });
    ASSERT_EQ(segs.size(), 8u);
    EXPECT_TRUE(has(segs, {97, 105, 87, 105}));    // left, lower trim
    EXPECT_TRUE(has(segs, {97, 195, 87, 195}));    // left, upper trim
    EXPECT_TRUE(has(segs, {303, 105, 313, 105}));  // right
    EXPECT_TRUE(has(segs, {105, 97, 105, 87}));    // below
    EXPECT_TRUE(has(segs, {295, 203, 295, 213}));  // above
}

TEST_F(Marks, CutMarkSidesFollowTheGridAndOptions)
{
    struct Case
    {
        const char* name;
        std::function<void(CutMarkSpec&)> set;
        int column, row;
        size_t count;
        std::vector<Segment> present;
    };
    const Case cases[] = {
        {"inner cell draws nothing", [](CutMarkSpec& s) { s.ocol = s.orow = 3; }, 2, 2, 0, {}},
        {"inner ticked marks every edge", [](CutMarkSpec& s) { s.ocol = s.orow = 3, s.inner = true; }, 2, 2, 8, {}},
        {"first column of a row", [](CutMarkSpec& s) { s.ocol = 3; }, 1, 1, 6, {{97, 105, 87, 105}}},
        {"top down puts row 1 marks above",
         [](CutMarkSpec& s) { s.orow = 2, s.top_down = true; }, 1, 1, 6, {{105, 203, 105, 213}}},
        {"extended bleed marks the cell edges", [](CutMarkSpec& s) { s.ext_bleed = true; }, 1, 1, 8,
         {{97, 100, 87, 100}, {97, 200, 87, 200}}},
        {"folds divide the trimmed page",
         [](CutMarkSpec& s) { s.fold_v = "1", s.fold_h = "2"; }, 1, 1, 14,
         {{97, 150, 87, 150}, {168.33, 97, 168.33, 87}, {231.67, 97, 231.67, 87}}},
        {"turned cells swap the fold counts",
         [](CutMarkSpec& s) { s.fold_v = "1", s.fold_h = "2", s.turned = true; }, 1, 1, 14,
         {{97, 135, 87, 135}, {200, 97, 200, 87}}},
        {"spine marks on the row sides of upright cells",
         [](CutMarkSpec& s) { s.spine = "20"; }, 1, 1, 16,
         {{190, 97, 190, 87}, {210, 97, 210, 87}, {167.32, 97, 167.32, 87}, {232.68, 97, 232.68, 87}}},
        {"no spine marks for a negative spine", [](CutMarkSpec& s) { s.spine = "-5"; }, 1, 1, 8, {}},
        {"negative offset starts inside the cell", [](CutMarkSpec& s) { s.blo = -4; }, 1, 1, 8,
         {{104, 105, 94, 105}}},
    };
    for (const Case& c : cases) {
        CutMarkSpec s = cell();
        c.set(s);
        const auto segs = draw([&](PdfEngine& e) { draw_cut_marks(e, s, 100, 100, c.column, c.row); });
        EXPECT_EQ(segs.size(), c.count) << c.name;
        for (const Segment& want : c.present)
            EXPECT_TRUE(has(segs, want)) << c.name << ": " << want[0] << " " << want[1];
    }
}

TEST_F(Marks, DrawersGiveBackTheColourSpace)
{
    draw([](PdfEngine& e) { draw_cut_marks(e, cell(), 100, 100, 1, 1); }, 0);
    EXPECT_EQ(spaceAfter, 0);
    draw([](PdfEngine& e) { draw_side_lay(e, 600, 100, "Helvetica"); }, 2);
    EXPECT_EQ(spaceAfter, 2);
}

TEST_F(Marks, SideLayRulersStandOffBothSheetEdges)
{
    const auto segs = draw([](PdfEngine& e) { draw_side_lay(e, 907.09, 100, "Helvetica"); });
    // Per ruler: 9 upper and 9 lower ticks, the base line and the diagonal.
    ASSERT_EQ(segs.size(), 40u);
    EXPECT_TRUE(has(segs, {11.34, 185.04, 11.34, 255.91}));   // long tick of the left ruler
    EXPECT_TRUE(has(segs, {9.92, 185.04, 9.92, 114.17}));     // its lower tick
    EXPECT_TRUE(has(segs, {918.43, 185.04, 918.43, 255.91})); // the right ruler, osx further
    EXPECT_TRUE(has(segs, {11.34, 185.04, -12.75, 185.04}));  // base line
}

TEST_F(Marks, LMarksSitInTheCornersWithTheDash)
{
    Module1::pref_unit = "mm";
    RegistrationMarkSpec s;
    s.lmark = true;
    s.sh_wd = "320", s.sh_ht = "475", s.opa_dia = "20", s.s_margin = "3", s.t_margin = "13";
    s.w_margin = ".8";
    const auto segs = draw([&](PdfEngine& e) { draw_opa(e, s); });
    ASSERT_EQ(segs.size(), 9u);
    const double SH = 1346.46, SW = 907.09;
    EXPECT_TRUE(has(segs, {8.5, 36.85 + 56.7, 8.5, 36.85}));
    EXPECT_TRUE(has(segs, {79.37, SH - 36.85, 93.54, SH - 36.85})); // the dash
    EXPECT_TRUE(has(segs, {SW - 8.5 - 56.7, SH - 36.85, SW - 8.5, SH - 36.85}));
}

// What the marks look like once printed: dots, squares and cut marks in ink.
TEST_F(Marks, RegistrationMarksPrintWhereExpected)
{
    auto dark = [](QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; };
    RegistrationMarkSpec s;
    s.sh_wd = "600", s.sh_ht = "400", s.prt_wd = "500", s.prt_ht = "300";
    s.opa_dia = "10", s.s_margin = "20", s.t_margin = "30", s.w_margin = "4";
    s.circle = true;
    draw([&](PdfEngine& e) { draw_opa(e, s); });
    QImage img = pdffix::render(file, 1, 72);
    ASSERT_EQ(img.size(), QSize(600, 400));
    for (QPoint centre : {QPoint(25, 400 - 35), QPoint(575, 400 - 35), QPoint(25, 35), QPoint(575, 35)})
        EXPECT_TRUE(dark(img.pixel(centre))) << centre.x() << "," << centre.y();
    EXPECT_FALSE(dark(img.pixel(300, 200)));

    s.circle = false;
    s.rect = true;
    s.s_margin = "3", s.t_margin = "3"; // squares across and up
    draw([&](PdfEngine& e) { draw_opa(e, s); });
    img = pdffix::render(file, 1, 72);
    // Print area from (50, 50) to (550, 350); black squares of 10 inside white ones of 18.
    for (QPoint sheet : {QPoint(59, 59), QPoint(541, 59), QPoint(59, 200), QPoint(300, 341)})
        EXPECT_TRUE(dark(img.pixel(sheet.x(), 400 - sheet.y()))) << sheet.x() << "," << sheet.y();
    EXPECT_FALSE(dark(img.pixel(300, 400 - 200)));
}

} // namespace
