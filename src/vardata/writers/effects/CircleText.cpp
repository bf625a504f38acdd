#include "vardata/writers/effects/CircleText.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/effects/EffectStyle.h"
#include "vardata/writers/text/StringWidth.h"
#include "vardata/writers/text/TextContent.h"
#include "vardata/writers/text/TextPaint.h"

#include <optional>

namespace vardata::writers {

void write_var_ctext(run::WriterContext& ctx)
{
    PdfEngine& e = ctx.engine;
    const EffectFont font = effectFont(ctx, StyleNames::Four);
    setEffectFont(e, font, font.size);
    const QStringList lines = ctx.cell(7).isEmpty() ? QStringList{QString()} : textLines(ctx, QStringLiteral("|"));
    const double y = effectY(ctx, FromFarEdge::BelowZeroOrMinus);
    double r = ctx.lengthPoints(ctx.cell(5));
    const QStringList six = ctx.cell(6).split(QLatin1Char(','));
    const double d = six.value(0).compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ? 1 : -1;
    const double spanField = num::val(six.value(1));
    const QString align = ctx.cell(3);
    const double angle = num::val(ctx.cell(4));
    TextPaint paint(ctx);
    std::optional<SeededRandom> generator = generatorFor(ctx, paint);
    for (const QString& line : lines) {
        const double x = effectX(ctx, FromFarEdge::BelowZeroOrMinus);
        setEffectFont(e, font, font.size);
        ctx.state.fscale = 1;
        const double W = get_string_width(e, ctx.state, font.name, font.style, font.size, line);
        const QStringList chars = characters(line);
        if (r != 0 && W != 0) {
            const double N = W / (6.28 * r) * 360;
            const double S = spanField > 0 ? spanField : N;
            const double G = spanField > 0 && chars.size() > 1 ? (spanField - N) / double(chars.size() - 1) : 0;
            e.SaveGraphicState();
            paint.applyFill();
            paint.applyStroke();
            e.TranslateCoords(x, y);
            e.RotateCoords(angle, 0, 0);
            if (align.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0)
                e.RotateCoords(S / 2 * d, 0, 0);
            else if (align.compare(QLatin1String("R"), Qt::CaseInsensitive) == 0)
                e.RotateCoords(S * d, 0, 0);
            paint.drawMode();
            paint.extGState();
            paint.lineWidth();
            for (const QString& c : chars) {
                if (generator)
                    paint.randomColours(*generator);
                if (d > 0) {
                    e.WriteText(0, r, c);
                } else {
                    e.SaveGraphicState();
                    e.TranslateCoords(0, r);
                    e.RotateCoords(180, 0, 0);
                    e.WriteText(0, 0, c);
                    e.RestoreGraphicState();
                }
                e.RotateCoords(-(e.GetTextWidth(c) / W * N + G) * d, 0, 0);
            }
            e.RestoreGraphicState();
        }
        r -= 1.2 * font.size;
    }
}

} // namespace vardata::writers
