#include "vardata/writers/effects/EffectStyle.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/text/FontStyle.h"
#include "vardata/writers/text/TextContent.h"

#include <cmath>

namespace vardata::writers {

double effectX(const run::WriterContext& ctx, FromFarEdge rule)
{
    return anchorCoord(ctx, ctx.cell(1), ctx.state.pw, rule);
}

double effectY(const run::WriterContext& ctx, FromFarEdge rule)
{
    return anchorCoord(ctx, ctx.cell(2), ctx.state.ph, rule);
}

QChar firstLetter(const run::WriterContext& ctx)
{
    const QString a = ctx.cell(3);
    return a.isEmpty() ? QChar() : a.front().toUpper();
}

QChar lastLetter(const run::WriterContext& ctx)
{
    const QString a = ctx.cell(3);
    return a.isEmpty() ? QChar() : a.back().toUpper();
}

double boxShift(QChar letter, char middle, char far, double extent)
{
    return letter == QLatin1Char(middle) ? -extent / 2 : letter == QLatin1Char(far) ? -extent : 0;
}

EffectFont effectFont(const run::WriterContext& ctx, StyleNames names)
{
    const QString cell = ctx.cell(8);
    const QString style = styleName(cell);
    return {fontName(cell), names == StyleNames::All ? font_style(style) : fourNameStyle(style).value_or(0),
            num::val(ctx.cell(9))};
}

int setEffectFont(PdfEngine& engine, const EffectFont& font, double size)
{
    return engine.SetFont(font.name, font.style, size, true, 39);
}

std::optional<QString> copiesCovering(PdfEngine& engine, const QString& text, double width)
{
    const double w = engine.GetTextWidth(text);
    if (!(w > 0) || !(width / w <= kMaxCopies))
        return std::nullopt;
    return text.repeated(qsizetype(std::ceil(width / w)));
}

void openFrame(run::WriterContext& ctx, FromFarEdge rule)
{
    const double x = effectX(ctx, rule), y = effectY(ctx, rule);
    ctx.engine.SaveGraphicState();
    ctx.engine.TranslateCoords(x, y);
    ctx.engine.RotateCoords(num::val(ctx.cell(4)), 0, 0);
}

QStringList firstPassLines(run::WriterContext& ctx)
{
    const QString cell = ctx.cell(7);
    if (cell.isEmpty())
        return {cardNumber(ctx)};
    const QString text = ctx.settings->filedata.isEmpty() ? cell : substituted(ctx, cell, RecordRule::RecordsLoaded);
    QStringList lines = text.split(QLatin1Char('|'));
    for (QString& line : lines)
        line = withCalls(ctx, line);
    return lines;
}

QString secondPass(run::WriterContext& ctx, const QString& line) { return transformLine(ctx, line); }

} // namespace vardata::writers
