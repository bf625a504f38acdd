// The print-layout arithmetic: centring the grid, the card and sheet sizes a
// template page gives, and the sizes of the paper-size sets.
#include "app/Module1.h"
#include "vardata/preview/PrintLayout.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace pv = vardata::preview;

namespace {

class PrintLayout : public ::testing::Test
{
protected:
    void SetUp() override { Module1::pref_unit = "mm"; }
    void TearDown() override { Module1::reset(); }
};

pv::GridFields grid(const char* sheetx, const char* cardx, const char* cols, const char* gutterx,
                    const char* printx = "")
{
    pv::GridFields g;
    g.sheetx = sheetx;
    g.cardx = cardx;
    g.cols = cols;
    g.gutterx = gutterx;
    g.printx = printx;
    g.rows = "1";
    return g;
}

const QSizeF kA4(595.28, 841.89);

} // namespace

TEST_F(PrintLayout, CentringFillsMarginsAndShowsTheWidestGutters)
{
    pv::GridFields g{"320.00", "475.00", "315.00", "450.00", "3", "8", "90.00", "50.00",
                     "3.00", "2.00", "", "", "", "", ""};
    const pv::Centring r = pv::centreGrid(g);
    EXPECT_EQ(r.marginl, "22.00");
    EXPECT_EQ(r.marginb, "30.50");
    EXPECT_EQ(r.max_x, "22.50");
    EXPECT_EQ(r.max_y, "7.14");

    const struct
    {
        pv::GridFields g;
        const char* marginl;
        const char* max_x;
    } cases[] = {
        {grid("100.00", "60.00", "2", "0", "130"), "-10.00", "10.00"}, // cards wider than the sheet
        {grid("100", "60", "2", "0", "100"), "-10.00", "-20.00"},      // and than the print area
        {grid("100", "40", "1", "7", "90"), "30.00", "0.00"},          // one column: no gutter counts
        {grid("100", "40", "", "6", "90"), "53.00", "0.00"},           // no columns counted as 0
        {grid("100", "40", "0", "6", "90"), "53.00", "0.00"},
        {grid("100", "", "1", "", ""), "50.00", "0.00"},               // the fields of a switched-off layout
    };
    for (const auto& c : cases) {
        const pv::Centring x = pv::centreGrid(c.g);
        EXPECT_EQ(x.marginl, c.marginl) << c.g.sheetx.toStdString() << " " << c.g.cols.toStdString();
        EXPECT_EQ(x.max_x, c.max_x) << c.g.sheetx.toStdString() << " " << c.g.cols.toStdString();
    }
}

TEST_F(PrintLayout, CardSizeInThePreferredUnit)
{
    EXPECT_EQ(pv::cardTexts(kA4).cardx, "210.00");
    EXPECT_EQ(pv::cardTexts(kA4).cardy, "297.00");
    Module1::pref_unit = "in";
    EXPECT_EQ(pv::cardTexts(QSizeF(612, 792)).cardx, "8.50");
    EXPECT_EQ(pv::cardTexts(QSizeF(612, 792)).cardy, "11.00");
}

TEST_F(PrintLayout, SheetSizedForTheCards)
{
    pv::GridFields g{"", "", "", "", "2", "3", "", "", "5.00", "5.00", "10.00", "10.00", "5.00", "5.00", "3.00"};
    pv::SheetForCards s = pv::sheetForCards(g, kA4);
    EXPECT_EQ(s.marginl, "10.00");
    EXPECT_EQ(s.marginb, "10.00");
    EXPECT_EQ(s.sheetx, "445.00");
    EXPECT_EQ(s.sheety, "921.00");

    // A margin narrower than the marks need is raised; one as wide stays as typed.
    g.marginl = "2.00";
    s = pv::sheetForCards(g, kA4);
    EXPECT_EQ(s.marginl, "5.50");
    EXPECT_EQ(s.sheetx, "436.00");
    g.marginl = "5.5";
    EXPECT_EQ(pv::sheetForCards(g, kA4).marginl, "5.5");

    // The cards' width is converted as one product: 300 pt, not 3 x 35.28 mm.
    const pv::GridFields three{"", "", "", "", "3", "1", "", "", "", "", "", "", "", "", ""};
    EXPECT_EQ(pv::sheetForCards(three, QSizeF(100, 100)).sheetx, "105.83");
    // A column count below 1 gives a negative sheet that keeps its sign.
    const pv::GridFields none{"", "", "", "", "0", "1", "", "", "10", "", "", "", "", "", ""};
    EXPECT_EQ(pv::sheetForCards(none, QSizeF(100, 100)).sheetx, "-10.00");
}

TEST_F(PrintLayout, MaximumOnlyForAFilledSheetAndOneCard)
{
    pv::GridFields g{"320", "475", "315", "450", "1", "1", "", "", "", "", "", "", "", "", ""};
    EXPECT_TRUE(pv::leavesGridToMaximum(g));
    g.cols = "1.0";
    EXPECT_FALSE(pv::leavesGridToMaximum(g));
    g.cols = "1";
    g.printy.clear();
    EXPECT_FALSE(pv::leavesGridToMaximum(g));
}

TEST_F(PrintLayout, PaperSizeSets)
{
    Module1::default_group_name = {"SRA3", "Late unit", "Sheet only"};
    Module1::default_group_val = {
        "SRA3:pref_unit:mm\rSRA3:sh_wd:320\rSRA3:sh_ht:450\rSRA3:prt_wd:310\rSRA3:prt_ht:440\rSRA3:bleed:3\r"
        "Other:sh_wd:1",
        "Late unit:sh_wd:12\nLate unit:pref_unit:in\nLate unit:sh_ht:2",
        "Sheet only:pref_unit:pt\rSheet only:sh_wd:72\rSheet only:sh_ht:144"};

    pv::PaperSizes p = pv::paperSizes("SRA3", "SRA3");
    EXPECT_EQ(p.sheetx, "320.00");
    EXPECT_EQ(p.printy, "440.00");
    Module1::pref_unit = "in";
    p = pv::paperSizes("SRA3", "SRA3");
    EXPECT_EQ(p.sheetx, "12.60");
    EXPECT_EQ(p.sheety, "17.72");

    // Sizes before the preset's unit are in the preferred unit.
    p = pv::paperSizes("Late unit", "Late unit");
    EXPECT_EQ(p.sheetx, "12.00");
    EXPECT_EQ(p.sheety, "2.00");
    EXPECT_FALSE(p.printx.has_value());

    Module1::pref_unit = "mm";
    p = pv::paperSizes("Sheet only", "Sheet only");
    EXPECT_EQ(p.sheetx, "25.40");
    EXPECT_FALSE(p.printx.has_value());
    EXPECT_FALSE(p.printy.has_value());

    p = pv::paperSizes("Custom", "Custom");
    EXPECT_EQ(p.sheetx, "");
    EXPECT_EQ(p.printy, "");
    // A name that is no longer among the presets gives nothing.
    p = pv::paperSizes("Gone", "Gone");
    EXPECT_FALSE(p.sheetx.has_value());
}

namespace {

pv::GridFields maximumCase(const char* cardx, const char* cardy)
{
    pv::GridFields g;
    g.sheetx = "320";
    g.sheety = "450";
    g.printx = "310";
    g.printy = "440";
    g.cardx = cardx;
    g.cardy = cardy;
    g.gutterx = g.guttery = "3";
    return g;
}

} // namespace

TEST_F(PrintLayout, MaximumWorkedExamples)
{
    const pv::MaximumGrid m = pv::maximumGrid(maximumCase("90", "50"));
    EXPECT_EQ(QStringList({m.cols, m.rows, m.marginl, m.marginb, m.max_x, m.max_y}),
              QStringList({"3", "8", "22.00", "14.50", "20.00", "5.71"}));

    pv::GridFields turned = maximumCase("85", "55");
    EXPECT_TRUE(pv::turnSheetForMore(turned));
    std::swap(turned.sheetx, turned.sheety);
    std::swap(turned.printx, turned.printy);
    EXPECT_FALSE(pv::turnSheetForMore(turned)) << "a tie or fewer leaves the sheet";
    const pv::MaximumGrid t = pv::maximumGrid(turned);
    EXPECT_EQ(QStringList({t.cols, t.rows, t.marginl, t.marginb, t.max_x, t.max_y}),
              QStringList({"5", "5", "6.50", "16.50", "3.75", "8.75"}));

    pv::GridFields tall = maximumCase("90", "50");
    tall.sheetx = "330";
    tall.sheety = "480";
    tall.marginb = "-0.50";
    const pv::VariableHeightGrid v = pv::variableHeightGrid(tall, "");
    EXPECT_EQ(QStringList({v.cols, v.rows, v.marginl, v.marginb, v.sheety}),
              QStringList({"3", "9", "27.00", "1.00", "476.00"}));
    tall.marginb = v.marginb;
    EXPECT_EQ(pv::variableHeightGrid(tall, "1").marginb, "3.50") << "each press adds again";
}

TEST_F(PrintLayout, FitCountsAndMarkAllowances)
{
    EXPECT_EQ(pv::fitCount(100, 0, 99.99), 0) << "a card wider than the width";
    EXPECT_EQ(pv::fitCount(90, 3, 276), 3) << "an exact fit counts";
    EXPECT_EQ(pv::fitCount(90, 3, 275.99), 2);
    EXPECT_EQ(pv::fitCount(0, 0, 100), 0) << "no card and no gutter: no count";
    EXPECT_EQ(pv::fitCount(0.001, 0, 1e9), pv::kMaxFitCount);
    // Gutters differ: columns count only gutter x.
    pv::GridFields g = maximumCase("90", "50");
    g.guttery = "20";
    const pv::MaximumGrid m = pv::maximumGrid(g);
    EXPECT_EQ(m.cols, "3");
    EXPECT_EQ(m.rows, "6");
    g.cardx = "400";
    EXPECT_EQ(pv::maximumGrid(g).cols, "0");
    EXPECT_EQ(pv::maximumGrid(g).max_x, "0.00");

    g.rm_width = g.rm_height = "2";
    g.rm_offset = "1";
    EXPECT_EQ(pv::markAllowance(g).horizontal, 6);
    Module1::pref_unit = "in";
    g.rm_width = g.rm_height = pv::markSize(2).rm_width;
    g.rm_offset = pv::markSize(2).rm_offset;
    EXPECT_EQ(g.rm_width, "0.08");
    EXPECT_EQ(g.rm_offset, "0.04");
    EXPECT_EQ(pv::markAllowance(g).horizontal, 0) << "0.24 in is cut to 0";
    EXPECT_EQ(pv::markSize(4).rm_width, "0.16");
    EXPECT_EQ(pv::markSize(4).rm_offset, "0.08");
    EXPECT_EQ(pv::markSize(0).rm_width, "");
}
