#include "vardata/writers/effects/VerticalText.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/effects/EffectStyle.h"
#include "vardata/writers/text/TextContent.h"
#include "vardata/writers/text/TextPaint.h"

#include <cmath>
#include <optional>

namespace vardata::writers {

void write_var_vtext(run::WriterContext& ctx)
{
    PdfEngine& e = ctx.engine;
    const QString leading = ctx.cell(6);
    double L = leading.isEmpty() ? num::val(ctx.cell(9)) : ctx.lengthPoints(leading);
    double H = std::abs(ctx.lengthPoints(ctx.cell(4)));
    if (H == 0)
        H = ctx.state.ph;
    const EffectFont font = effectFont(ctx, StyleNames::Four);
    setEffectFont(e, font, font.size);
    const QStringList lines = textLines(ctx, QStringLiteral("|"));
    double y = effectY(ctx, FromFarEdge::BelowZeroOrMinus);
    if (L < 0) {
        L = -L;
        y += double(lines.size() - 1) * L;
    }
    double x = effectX(ctx, FromFarEdge::BelowZeroOrMinus);
    const QChar first = firstLetter(ctx), last = lastLetter(ctx);
    const double kern = ctx.lengthPoints(ctx.cell(5));
    x += boxShift(first, 'C', 'R', std::abs(kern) * double(lines.size() - 1));
    TextPaint paint(ctx);
    for (const QString& line : lines) {
        const QStringList chars = characters(line);
        const double n = double(chars.size());
        const double s = n * L <= H || n * L <= 0 ? 1 : H / (n * L);
        setEffectFont(e, font, font.size * s);
        e.SaveGraphicState();
        e.TranslateCoords(x, y);
        if (last == QLatin1Char('C'))
            e.TranslateCoords(0, (n - 1) * L / 2);
        else if (last == QLatin1Char('B'))
            e.TranslateCoords(0, (n - 1) * L);
        paint.applyAll();
        std::optional<SeededRandom> generator = generatorFor(ctx, paint);
        double d = 0;
        for (const QString& c : chars) {
            if (generator)
                paint.randomColours(*generator);
            e.SaveGraphicState();
            e.TranslateCoords(boxShift(first, 'C', 'R', e.GetTextWidth(c)), d);
            e.WriteText(0, 0, c);
            e.RestoreGraphicState();
            d -= L * s;
        }
        e.RestoreGraphicState();
        x += kern;
    }
}

} // namespace vardata::writers
