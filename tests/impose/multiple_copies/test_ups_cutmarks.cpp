// Which sides of a cell get cut marks, in the main grid, the strip and the
// band, on fronts and backs: read back from the strokes of the page.
#include "PdfFixtures.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "impose/multiple_copies/UpsFurniture.h"
#include "platform/pdf/PdfEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using impose::CellBlock;

struct Segment
{
    double x0, y0, x1, y1;
};

// The straight strokes of a page content ("x y m x y l" pairs).
std::vector<Segment> strokes(const QByteArray& content)
{
    std::vector<Segment> out;
    std::vector<double> nums;
    double mx = 0, my = 0;
    for (const QByteArray& tok : content.simplified().split(' ')) {
        bool ok = false;
        const double v = tok.toDouble(&ok);
        if (ok) {
            nums.push_back(v);
            continue;
        }
        if (tok == "m" && nums.size() >= 2) {
            mx = nums[nums.size() - 2];
            my = nums.back();
        } else if (tok == "l" && nums.size() >= 2) {
            out.push_back({mx, my, nums[nums.size() - 2], nums.back()});
        }
        nums.clear();
    }
    return out;
}

// The sides that carry marks, as "LRBT" letters, for a cell box w x h drawn
// at the origin (the marks stand outside the box).
std::string sides(const std::vector<Segment>& s, double w, double h)
{
    bool l = false, r = false, b = false, t = false;
    for (const Segment& g : s) {
        l |= g.x0 < 0 && g.x1 < 0;
        r |= g.x0 > w && g.x1 > w;
        b |= g.y0 < 0 && g.y1 < 0;
        t |= g.y0 > h && g.y1 > h;
    }
    return std::string(l ? "L" : "") + (r ? "R" : "") + (b ? "B" : "") + (t ? "T" : "");
}

TEST(UpsCutMarks, OnlyTheBlocksOuterSidesGetMarks)
{
    Module1::reset();
    Module1::pref_unit = "pt";
    // Main grid 3 x 2 of 100 x 50 cells; strip 2 x 3 and band 2 x 1 of 50 x 100 cells.
    impose::UpsCells cells;
    cells.bll = 10;
    cells.blo = 2;
    cells.cw = 100;
    cells.ch = 50;
    cells.ocol = 3;
    cells.orow = 2;
    struct Case
    {
        CellBlock block;
        bool back;
        int column, row, aocol, aorow;
        bool inner;
        const char* want;
    } cases[] = {
        {CellBlock::Main, false, 1, 1, 0, 0, false, "LB"},
        {CellBlock::Main, false, 2, 1, 0, 0, false, "B"},
        {CellBlock::Main, false, 3, 2, 0, 0, false, "RT"},
        {CellBlock::Main, true, 1, 1, 0, 0, false, "RB"}, // column 1 is the rightmost on a back
        {CellBlock::Main, true, 3, 2, 0, 0, false, "LT"},
        {CellBlock::Main, false, 2, 2, 0, 0, true, "LRBT"},
        {CellBlock::Strip, false, 2, 1, 2, 3, false, "RB"},
        {CellBlock::Strip, false, 1, 2, 2, 3, false, ""}, // faces the grid, inside the strip
        {CellBlock::Strip, true, 1, 3, 2, 3, false, "LT"}, // left of the grid on a back
        {CellBlock::Strip, true, 2, 1, 2, 3, false, "B"},
        {CellBlock::Band, false, 1, 1, 2, 1, false, "LT"}, // its bottom faces the grid
        {CellBlock::Band, false, 2, 1, 2, 1, false, "RT"},
        {CellBlock::Band, true, 2, 1, 2, 1, false, "LT"},
        {CellBlock::Band, true, 1, 1, 2, 1, false, "RT"},
        {CellBlock::Band, true, 1, 1, 2, 1, true, "LRBT"},
    };
    const QString dir = testenv::freshFolder("cutmarks");
    for (const Case& c : cases) {
        cells.aocol = c.aocol;
        cells.aorow = c.aorow;
        UpsOptions opt;
        opt.pref_unit = "pt";
        opt.cut_mark_color = "0 0 0 1";
        opt.inner = c.inner;
        PdfEngine e;
        const QString file = dir + "/marks.pdf";
        e.CreateNewPDF(file);
        e.Append();
        e.SetColorSpace(1);
        impose::draw_ups_cut_marks(e, opt, cells, c.block, c.back, 0, 0, c.column, c.row);
        ASSERT_TRUE(e.CloseFile());
        const bool turnedBox = c.block != CellBlock::Main;
        const double w = turnedBox ? cells.ch : cells.cw, h = turnedBox ? cells.cw : cells.ch;
        const auto s = strokes(pdffix::pageContent(file, 1));
        EXPECT_EQ(sides(s, w, h), c.want) << int(c.block) << " back " << c.back << " column "
                                         << c.column << " row " << c.row;
        // Trim corners of a turned cell lie at its own edges: 0 and 100 up its side.
        for (const Segment& g : s) {
            if (g.x0 < 0) {
                EXPECT_TRUE(g.y0 == 0 || g.y0 == h) << g.y0;
            }
        }
    }
    Module1::reset();
}

} // namespace
