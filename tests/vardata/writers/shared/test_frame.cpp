// The anchor-and-repeat frame: anchors, repeat suffixes and the saved state
// of every copy, read back from the page with QPDF.
#include "PageOps.h"
#include "PdfFixtures.h"
#include "WriterFixture.h"
#include "vardata/writers/shared/Frame.h"

#include <gtest/gtest.h>

using namespace vardata;
using namespace vardata::writers;

namespace {

RunSettings inUnit(const char* unit)
{
    RunSettingsValues v = vdtest::values();
    v.pref_unit = QString::fromLatin1(unit);
    return RunSettings(std::move(v));
}

// A writer that marks each copy with a 1 x 1 square at its anchor (the
// engine writes it as a closed path starting with "m" there).
void markCopies(run::WriterContext& ctx, StepSign steps)
{
    forEachCopy(ctx, readFrame(ctx, steps), [&ctx](double x, double y) {
        ctx.engine.TranslateCoords(x, y);
        ctx.engine.Rectangle(0, 0, 1, 1, 3);
    });
}

struct Drawn
{
    std::vector<std::array<double, 2>> anchors; // page position of each square
    int saves = 0, restores = 0;
    bool bracketed = true; // every square inside exactly one saved state
};

Drawn drawRow(const QString& x, const QString& y, const char* unit = "mm", double pw = 595.28,
              double ph = 841.89, StepSign steps = StepSign::Kept)
{
    vdtest::WriterCard card(inUnit(unit));
    card.open(pw, ph);
    card.draw([steps](run::WriterContext& ctx) { markCopies(ctx, steps); },
              {QStringLiteral("Rectangle"), x, y});
    const QByteArray content = pdffix::pageContent(card.close(), 1);
    const std::vector<vdtest::PageOp> ops = vdtest::pageOps(content);
    Drawn d;
    d.saves = vdtest::countOps(ops, "q");
    d.restores = vdtest::countOps(ops, "Q");
    for (const vdtest::PageOp& o : vdtest::opsOf(ops, "m")) {
        d.anchors.push_back(o.page(o.args[0], o.args[1]));
        d.bracketed = d.bracketed && o.depth == 1;
    }
    return d;
}

} // namespace

TEST(ElementFrame, AnchorsFollowTheCellsInTheSnapshotsUnit)
{
    const struct
    {
        const char *x, *y, *unit;
        double ex, ey;
    } cases[] = {
        {"", "", "mm", 297.64, 420.945},            // empty cells: the middle
        {"-10", "20", "mm", 595.28 - 28.35, 56.69}, // from the right edge
        {"10", "-0", "mm", 28.35, 841.89},          // "-0" is the top edge itself
        {"-0", "-20", "mm", 595.28, 841.89 - 56.69},
        {"1", "2", "in", 72, 144},
        {"30pt", "abc", "pt", 30, 0},  // unit letters ignored, no number is 0
        {"10", "10", "furlong", 0, 0}, // an unknown unit converts to 0
    };
    for (const auto& c : cases) {
        const Drawn d = drawRow(c.x, c.y, c.unit);
        ASSERT_EQ(d.anchors.size(), 1u) << c.x << " " << c.y;
        EXPECT_NEAR(d.anchors[0][0], c.ex, 0.006) << c.x;
        EXPECT_NEAR(d.anchors[0][1], c.ey, 0.006) << c.y;
    }
}

TEST(ElementFrame, RepeatSuffixGivesCountAndStepsEachCopyInItsOwnState)
{
    const struct
    {
        const char* x;
        std::vector<std::array<double, 2>> anchors;
    } cases[] = {
        {"20+3,5,0", {{56.69, 283.46}, {70.86, 283.46}, {85.03, 283.46}}},
        {"20+3,10,0", {{56.69, 283.46}, {85.04, 283.46}, {113.39, 283.46}}},
        {"20+2,-5,10", {{56.69, 283.46}, {42.52, 311.81}}}, // signed steps move left
        {"20+2.9", {{56.69, 283.46}, {56.69, 283.46}}},     // count cut toward zero
        {"+2", {{297.64, 283.46}, {297.64, 283.46}}},       // both at the middle
        {"20+", {{56.69, 283.46}}},                         // nothing after "+": once
        {"20+1,5+7", {{56.69, 283.46}}},                    // after a second "+": ignored
        {"20+0", {}},
        {"20+-1", {}},
        {"20+abc", {}},
    };
    for (const auto& c : cases) {
        const Drawn d = drawRow(c.x, "100");
        ASSERT_EQ(d.anchors.size(), c.anchors.size()) << c.x;
        for (size_t k = 0; k < c.anchors.size(); ++k) {
            EXPECT_NEAR(d.anchors[k][0], c.anchors[k][0], 0.006) << c.x << " copy " << k;
            EXPECT_NEAR(d.anchors[k][1], c.anchors[k][1], 0.006) << c.x << " copy " << k;
        }
        EXPECT_EQ(d.saves, int(c.anchors.size())) << c.x << ": one saved state per copy, none without";
        EXPECT_EQ(d.restores, d.saves) << c.x;
        EXPECT_TRUE(d.bracketed) << c.x;
    }
}

TEST(ElementFrame, DroppedStepSignsStepRightAndUp)
{
    const Drawn d = drawRow("20+2,-5,-10", "100", "mm", 595.28, 841.89, StepSign::Dropped);
    ASSERT_EQ(d.anchors.size(), 2u);
    EXPECT_NEAR(d.anchors[1][0], 56.69 + 14.17, 0.006);
    EXPECT_NEAR(d.anchors[1][1], 283.46 + 28.35, 0.006);
}

TEST(ElementFrame, StopRequestEndsAHugeRepeatBetweenCopies)
{
    vdtest::WriterCard card(inUnit("mm"));
    card.open();
    QStringList cells{QStringLiteral("Rectangle"), QStringLiteral("10+100000,1,0"), QStringLiteral("10")};
    while (cells.size() < 12)
        cells << QString();
    int drawn = 0;
    run::WriterContext ctx(card.settings, card.state, card.engine, cells, card.log, card.spots,
                           card.substitution, card.cache, [&drawn] { return drawn >= 5; });
    const int64_t copies = forEachCopy(ctx, readFrame(ctx), [&](double x, double y) {
        ++drawn;
        ctx.engine.TranslateCoords(x, y);
        ctx.engine.Rectangle(0, 0, 1, 1, 3);
    });
    EXPECT_EQ(copies, 5);
    const std::vector<vdtest::PageOp> ops = vdtest::pageOps(pdffix::pageContent(card.close(), 1));
    EXPECT_EQ(vdtest::countOps(ops, "m"), 5);
    EXPECT_EQ(vdtest::countOps(ops, "q"), vdtest::countOps(ops, "Q"));
    EXPECT_TRUE(pdffix::qpdfCheck(card.out));
}
