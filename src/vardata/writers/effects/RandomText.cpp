#include "vardata/writers/effects/RandomText.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/effects/EffectStyle.h"
#include "vardata/writers/text/TextContent.h"
#include "vardata/writers/text/TextPaint.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace vardata::writers {

namespace {

struct Grid
{
    double rows = 0, cols = 0;  // as written (fractions kept)
    double cellW = 0, cellH = 0;
    bool random = false;
    double capacity() const { return rows * cols; }
    // Cells random placement can tell apart, by column and row.
    int64_t lastCol() const { return cutToWhole(cols - 1); }
    int64_t lastRow() const { return cutToWhole(rows - 1); }
    double distinct() const
    {
        return double(std::max<int64_t>(lastCol() + 1, 0)) * double(std::max<int64_t>(lastRow() + 1, 0));
    }
};

Grid gridOf(const run::WriterContext& ctx, double W, double H, double S)
{
    const QStringList four = ctx.cell(4).split(QLatin1Char(','));
    const QString grid = four.value(1);
    Grid g;
    if (grid.isEmpty()) {
        g.rows = std::floor(H / (1.5 * S));
        g.cols = std::floor(W / (3 * S));
        g.cellW = 3 * S;
        g.cellH = 1.5 * S;
        return g;
    }
    g.rows = num::val(grid.section(QLatin1Char('x'), 0, 0, QString::SectionCaseInsensitiveSeps));
    g.cols = num::val(grid.section(QLatin1Char('x'), 1, 1, QString::SectionCaseInsensitiveSeps));
    g.cellW = W / g.cols;
    g.cellH = H / g.rows;
    g.random = four.value(2).compare(QLatin1String("R"), Qt::CaseInsensitive) == 0;
    return g;
}

} // namespace

void write_var_rtext(run::WriterContext& ctx)
{
    PdfEngine& e = ctx.engine;
    const EffectFont font = effectFont(ctx, StyleNames::Four);
    setEffectFont(e, font, font.size);
    const double W = ctx.lengthPoints(ctx.cell(5)), H = ctx.lengthPoints(ctx.cell(6));
    const Grid g = gridOf(ctx, W, H, font.size);
    double x0 = effectX(ctx, FromFarEdge::BelowZeroOrMinus), y0 = effectY(ctx, FromFarEdge::BelowZeroOrMinus);
    // The block's place uses the unsigned lengths, the grid the signed ones.
    x0 += boxShift(firstLetter(ctx), 'C', 'R', std::abs(W));
    y0 += boxShift(lastLetter(ctx), 'C', 'T', std::abs(H));
    const QString cell = ctx.cell(7);
    const QString text = cell.isEmpty() ? cell : brackets(withCalls(ctx, substituted(ctx, cell, RecordRule::DataFileOpen)));
    const QStringList chars = characters(text);
    // Random cells are told apart by whole column and row numbers: a grid
    // written with fractions holds fewer of them than rows x columns.
    const double capacity = g.random ? g.distinct() : g.capacity();
    if (double(chars.size()) > capacity) {
        ctx.rowError(QStringLiteral("Text length exceeds ") + num::plain(capacity));
        return;
    }
    TextPaint paint(ctx);
    e.SaveGraphicState();
    e.TranslateCoords(x0, y0);
    paint.applyAll();
    SeededRandom generator = newGenerator(ctx);
    const int64_t largest = cutToWhole(std::abs(num::val(ctx.cell(4).section(QLatin1Char(','), 0, 0))));
    double readCol = 1, readRow = double(cutToWhole(g.rows));
    QSet<QPair<int64_t, int64_t>> taken;
    for (const QString& c : chars) {
        paint.randomColours(generator);
        int64_t col = 0, row = 0;
        if (g.random) {
            do {
                col = generator.inRange(0, g.lastCol());
                row = generator.inRange(0, g.lastRow());
            } while (taken.contains({col, row}));
            taken.insert({col, row});
        } else {
            col = int64_t(readCol) - 1;
            row = int64_t(readRow) - 1;
            if (++readCol > g.cols) {
                readCol = 1;
                readRow -= 1;
            }
        }
        const double ascent = e.GetAscent();
        e.SaveGraphicState();
        e.TranslateCoords(double(col) * g.cellW + g.cellW / 2, double(row) * g.cellH + g.cellH / 2 - ascent / 2);
        e.RotateCoords(double(generator.inRange(-largest, largest)), 0, 0);
        e.WriteText(-e.GetTextWidth(c) / 2, 0, c);
        e.RestoreGraphicState();
    }
    e.RestoreGraphicState();
}

} // namespace vardata::writers
