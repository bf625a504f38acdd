#include "vardata/writers/effects/SwingText.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/effects/EffectStyle.h"
#include "vardata/writers/text/StringWidth.h"
#include "vardata/writers/text/TextContent.h"
#include "vardata/writers/text/TextPaint.h"

#include <cmath>

namespace vardata::writers {

void write_var_stext(run::WriterContext& ctx)
{
    PdfEngine& e = ctx.engine;
    const QStringList lines = firstPassLines(ctx);
    const double y = effectY(ctx, FromFarEdge::BelowZeroOrMinus);
    const double angle = num::val(ctx.cell(4));
    const QChar align = firstLetter(ctx);
    const QStringList six = ctx.cell(6).split(QLatin1Char(','));
    const int64_t A = cutToWhole(std::abs(num::val(six.value(0))));
    const int64_t V = cutToWhole(std::abs(num::val(six.value(1))));
    TextPaint paint(ctx);
    for (const QString& line : lines) {
        const QString t = secondPass(ctx, line);
        const double x = effectX(ctx, FromFarEdge::BelowZeroOrMinus);
        const EffectFont font = effectFont(ctx, StyleNames::Four);
        setEffectFont(e, font, font.size);
        ctx.state.fscale = 1;
        double w = get_string_width(e, ctx.state, font.name, font.style, font.size, t);
        const double m = ctx.lengthPoints(ctx.cell(5));
        if (m > 0 && w > m) {
            setEffectFont(e, font, m / w * font.size);
            w = e.GetTextWidth(t);
        }
        e.SaveGraphicState();
        e.TranslateCoords(x, y);
        e.RotateCoords(angle, 0, 0);
        if (align == QLatin1Char('C'))
            e.TranslateCoords(-w / 2, 0);
        else if (align == QLatin1Char('R'))
            e.TranslateCoords(-w, 0);
        paint.applyAll();
        SeededRandom generator = newGenerator(ctx);
        double advance = 0;
        for (const QString& c : characters(t)) {
            paint.randomColours(generator);
            e.SaveGraphicState();
            e.TranslateCoords(advance, 0);
            e.TranslateCoords(0, double(generator.inRange(-V, V)));
            e.RotateCoords(double(generator.inRange(-A, A)), 0, 0);
            e.WriteText(0, 0, c);
            e.RestoreGraphicState();
            advance += e.GetTextWidth(c);
        }
        e.RestoreGraphicState();
    }
}

} // namespace vardata::writers
