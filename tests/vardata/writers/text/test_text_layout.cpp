// Where the lines of text rows land: wrapping and fitting to the maximum
// width, leading and blank lines, alignment, kerned and fitted rows, size
// steps and decimal alignment, read back from the page's content (origins,
// sizes) and from Poppler's words (widths).
#include "PdfFixtures.h"
#include "TextRowFixture.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/writers/text/FontStyle.h"
#include "vardata/writers/text/TextWriters.h"

#include <gtest/gtest.h>

using namespace vardata;
using namespace vardata::writers;
using vdtest::TextCells;
using vdtest::ptValues;
using vdtest::widthAt;
using vdtest::ys;

namespace {

const QString kSentence = QStringLiteral("The quick brown fox jumps over the lazy dog near the river bank");

void expectNear(const std::vector<double>& got, const std::vector<double>& want, double tol, const char* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], tol) << what << " #" << i;
}

} // namespace

TEST(TextLayout, OneLongLineWrapsAtBlanksBelowTheMaximumWidthOneLeadingApart)
{
    vdtest::MmCard card;
    TextCells c;
    c.x = "10";
    c.y = "90";
    c.align = "LT";
    c.five = "50"; // 141.73 pt
    c.six = "5";   // 14.17 pt
    c.text = kSentence + " Supercalifragilisticexpialidocious end";
    const QString out = card.one(write_var_text, c);
    const auto shows = vdtest::textShows(out);
    ASSERT_GE(shows.size(), 4u);
    for (size_t i = 1; i < shows.size(); ++i) {
        EXPECT_NEAR(shows[i - 1].y - shows[i].y, 14.17, 0.01);
        EXPECT_NEAR(shows[i].x, 28.35, 0.01);
    }
    EXPECT_NEAR(shows[0].y, 255.12, 0.01);
    // Every line is narrower than 141.73 at size 12, except the long word,
    // which stands alone and alone is scaled down to the maximum width.
    int scaled = 0;
    for (const auto& w : vdtest::words(out))
        EXPECT_LT(w.right - w.left, 141.73 + 0.5) << w.text.toStdString();
    for (const auto& s : shows)
        if (s.size < 12) {
            ++scaled;
            EXPECT_NEAR(s.size, 12 * 141.73 / widthAt("Supercalifragilisticexpialidocious", 12), 0.01);
        }
    EXPECT_EQ(scaled, 1);
    EXPECT_TRUE(pdffix::qpdfCheck(out));
}

TEST(TextLayout, WithoutLeadingOneLineShrinksToTheMaximumWidth)
{
    vdtest::MmCard card;
    TextCells c;
    c.five = "50";
    c.text = kSentence;
    const auto shows = vdtest::textShows(card.one(write_var_text, c));
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_LT(shows[0].size, 12);
    EXPECT_NEAR(widthAt(kSentence, shows[0].size), 141.73, 0.02);
}

TEST(TextLayout, LeadingAlignmentAndBlankLinesPlaceTheBaselines)
{
    // Preferred unit points; anchor Y 150; three lines unless said.
    const struct
    {
        const char* align;
        const char* six;
        const char* text;
        std::vector<double> baselines;
    } cases[] = {
        {"LT", "14", "A|B|C", {150, 136, 122}},
        {"LB", "14", "A|B|C", {178, 164, 150}},
        {"LC", "14", "A|B|C", {164, 150, 136}},
        {"LT", "-14", "A|B|C", {178, 164, 150}},
        {"LB", "-14", "A|B|C", {206, 192, 178}},
        // A blank-line gap of 0 removes an empty line without a trace; a gap
        // of 5 takes 5 instead of the leading.
        {"LT", "14,0", "A||B", {150, 136}},
        {"LT", "14,5", "A||B", {150, 131}},
        // A line of blanks is drawn and takes a leading, yet counts as blank
        // for the vertical offset: n = 2 - 1.
        {"LB", "14,5", "A| |B", {164, 150, 136}},
        // Without a leading "Text" rows take 1.2 x size.
        {"LT", "", "A|B", {150, 135.6}},
    };
    for (const auto& k : cases) {
        TextCells c;
        c.y = "150";
        c.align = k.align;
        c.six = k.six;
        c.text = k.text;
        expectNear(ys(vdtest::drawnShows(write_var_text, c)), k.baselines, 0.01,
                   (std::string(k.align) + " " + k.six + " " + k.text).c_str());
    }
}

TEST(TextLayout, NegativeLeadingRaisesTheBlockByTheWrappedLineCount)
{
    // Leading -5 mm on a sentence that wraps into three lines: the first of
    // the three baselines stands 28.34 above Y and the last on it.
    vdtest::MmCard card;
    TextCells c;
    c.y = "50";
    c.align = "LT";
    c.five = "45";
    c.six = "-5";
    c.text = "alpha beta gamma delta epsilon zeta eta theta iota kappa";
    const auto shows = vdtest::textShows(card.one(write_var_text, c));
    ASSERT_EQ(shows.size(), 3u);
    expectNear(ys(shows), {141.73 + 28.34, 141.73 + 14.17, 141.73}, 0.01, "wrapped");
}

TEST(TextLayout, AnchorCellsCountFromTheFarEdgeWhenNegative)
{
    const struct
    {
        const char* x;
        const char* y;
        double ex, ey;
    } cases[] = {
        {"", "", 200, 150}, {"-0", "-0", 400, 300}, {"-10", "10", 371.65, 28.35}, {" ", " ", 0, 0},
    };
    for (const auto& k : cases) {
        vdtest::MmCard card;
        TextCells c;
        c.x = k.x;
        c.y = k.y;
        const auto shows = vdtest::textShows(card.one(write_var_text, c));
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_NEAR(shows[0].x, k.ex, 0.01) << k.x;
        EXPECT_NEAR(shows[0].y, k.ey, 0.01) << k.y;
    }
}

TEST(TextLayout, KernedRowsStepByTheKernAndAlignOnTheKernPoints)
{
    // Kern 2 mm = 5.67 pt: "ABCD" spans 17.01. With "L" characters start on
    // the kern points; with "R" (line) the D starts on the anchor.
    const double x = 28.35;
    const struct
    {
        const char* align;
        std::vector<double> xs;
    } cases[] = {
        {"LL", {x, x + 5.67, x + 11.34, x + 17.01}},
        {"RL", {x - 17.01, x - 11.34, x - 5.67, x}},
        {"CL", {x - 8.505, x - 2.835, x + 2.835, x + 8.505}},
        {"LR", {x - widthAt("A", 12), x + 5.67 - widthAt("B", 12), x + 11.34 - widthAt("C", 12),
                x + 17.01 - widthAt("D", 12)}},
        {"LX", {}}, // no character alignment: nothing is written
    };
    for (const auto& k : cases) {
        vdtest::MmCard card;
        TextCells c;
        c.type = "Text Kern";
        c.x = "10";
        c.align = k.align;
        c.five = "-2";
        c.text = "ABCD";
        std::vector<double> got;
        for (const auto& s : vdtest::textShows(card.one(write_var_text, c)))
            got.push_back(s.x);
        expectNear(got, k.xs, 0.01, k.align);
    }
}

TEST(TextLayout, FittedRowsSpreadTheLineOverTheWidth)
{
    TextCells c;
    c.type = "Text Fit";
    c.five = "100";
    c.text = "ABC";
    const auto shows = vdtest::drawnShows(write_var_text, c);
    ASSERT_EQ(shows.size(), 3u);
    const double share = (100 - widthAt("ABC", 12)) / 2;
    EXPECT_NEAR(shows[0].x, 0, 0.01);
    EXPECT_NEAR(shows[1].x, widthAt("A", 12) + share, 0.01);
    EXPECT_NEAR(shows[2].x + widthAt("C", 12), 100, 0.02) << "the last character ends at the width";
}

TEST(TextLayout, SizeStepsGrowOrShrinkEachCharacterWhileAboveZero)
{
    TextCells c;
    c.size = "10+-4";
    c.text = "abcd";
    c.align = "RB";
    c.x = "100";
    const auto shows = vdtest::drawnShows(write_var_text, c);
    ASSERT_EQ(shows.size(), 4u);
    const double sizes[] = {10, 6, 2, 2};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(shows[i].size, sizes[i]);
    // Right alignment uses the stepped width: the d ends on the anchor.
    EXPECT_NEAR(shows[3].x + widthAt("d", 2), 100, 0.01);
}

TEST(TextLayout, DecimalAlignmentPutsTheFirstPointOnTheAnchor)
{
    const struct
    {
        const char* text;
        const char* before;
    } cases[] = {{"123.45", "123."}, {"12345", "12345."}};
    for (const auto& k : cases) {
        TextCells c;
        c.x = "100";
        c.align = "DB";
        c.text = k.text;
        const auto shows = vdtest::drawnShows(write_var_text, c);
        ASSERT_EQ(shows.size(), 1u);
        EXPECT_NEAR(shows[0].x, 100 - widthAt(k.before, 12), 0.01) << k.text;
    }
    // On a kerned row "D" acts as "L".
    TextCells c;
    c.type = "Text Kern";
    c.x = "100";
    c.align = "DL";
    c.five = "10";
    c.text = "1.5";
    EXPECT_NEAR(vdtest::drawnShows(write_var_text, c).front().x, 100, 0.01);
}

TEST(TextLayout, RunsHonourStyleCodesAndTheWholeLineAlignsOnTheAnchor)
{
    TextCells c;
    c.x = "200";
    c.align = "RB";
    c.text = "ABC ~$fnCourier~$fs18~$ftBold~2024~$df~x";
    const auto shows = vdtest::drawnShows(write_var_text, c);
    ASSERT_EQ(shows.size(), 3u);
    EXPECT_EQ(shows[0].size, 12);
    EXPECT_EQ(shows[1].size, 18);
    EXPECT_EQ(shows[2].size, 12) << "$df returns to the row's size";
    PdfEngine e;
    e.SetFont("Courier", kStyleBold, 18, true, 39);
    EXPECT_NEAR(shows[1].x - shows[0].x, widthAt("ABC ", 12), 0.01);
    EXPECT_NEAR(shows[2].x - shows[1].x, e.GetTextWidth("2024"), 0.01);
    EXPECT_NEAR(shows[2].x + widthAt("x", 12), 200, 0.01) << "the last run ends on the anchor";
}

TEST(TextLayout, RandomLinesAreMeasuredAsTheyAreWrittenCodesIncluded)
{
    // A "Random" line goes character by character and writes its codes as
    // text; aligned right, its last character ends on the anchor.
    TextCells c;
    c.x = "300";
    c.align = "RB";
    c.text = "AB~$fs24~CD";
    c.colour = "Random,None,0,100,100,0";
    const auto shows = vdtest::drawnShows(write_var_text, c);
    ASSERT_EQ(shows.size(), 11u);
    for (const auto& s : shows)
        EXPECT_EQ(s.size, 12);
    EXPECT_NEAR(shows.back().x + widthAt("D", 12), 300, 0.01);
    EXPECT_NEAR(shows.front().x, 300 - widthAt("AB~$fs24~CD", 12), 0.01);
}

TEST(TextLayout, GradientAndCharacterLinesShareTheFittedSizeUnlessEachIsFitted)
{
    // Three lines, the middle one too wide for 100 pt.
    const QString text = "Short|" + kSentence + "|Tiny";
    const double fitted = 12 * 100 / widthAt(kSentence, 12);
    const QString gradient =
        "linear@1%radial@0%ang_menu@0%ang_rad@0%gradient_box@0 0 0 1*0$1 0 0 0*1%text_col@Gradient%"
        "stroke_col@None%stroke_width@0%fill_opacity@100%stroke_opacity@100%over_print@0";
    for (const char* five : {"100", "-100"}) {
        TextCells c;
        c.five = five;
        c.text = text;
        c.colour = gradient;
        const auto shows = vdtest::drawnShows(write_var_text, c);
        ASSERT_FALSE(shows.empty());
        const bool each = five[0] == '-';
        EXPECT_NEAR(shows.front().size, each ? 12 : fitted, 0.01) << five;
        EXPECT_NEAR(shows.back().size, each ? 12 : fitted, 0.01) << five;
        EXPECT_NEAR(shows[6].size, fitted, 0.01) << five << " the wide line";
    }
}
