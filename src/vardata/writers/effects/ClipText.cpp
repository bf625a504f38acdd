#include "vardata/writers/effects/ClipText.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/effects/EffectStyle.h"
#include "vardata/writers/text/TextContent.h"

#include <cmath>

namespace vardata::writers {

void write_var_textclip(run::WriterContext& ctx)
{
    PdfEngine& e = ctx.engine;
    const double x = effectX(ctx, FromFarEdge::BelowZero), y = effectY(ctx, FromFarEdge::BelowZero);
    const double angle = num::val(ctx.cell(4));
    e.TranslateCoords(x, y);
    e.RotateCoords(angle, 0, 0);
    const double L = std::abs(ctx.lengthPoints(ctx.cell(6)));
    const EffectFont font = effectFont(ctx, StyleNames::All);
    setEffectFont(e, font, font.size);
    const QStringList lines = textLines(ctx, QStringLiteral("|"));
    const QChar align = firstLetter(ctx);
    e.SetTextDrawMode(7);
    double h = 0;
    for (const QString& line : lines) {
        const double w = e.GetTextWidth(line);
        if (align == QLatin1Char('L'))
            e.WriteText(0, h, line);
        else if (align == QLatin1Char('C'))
            e.WriteText(-w / 2, h, line);
        else if (align == QLatin1Char('R'))
            e.WriteText(-w, h, line);
        h -= L;
    }
    // Ends the clipping text; the clip stays.
    e.SetTextDrawMode(0);
    e.RotateCoords(-angle, 0, 0);
    e.TranslateCoords(-x, -y);
}

} // namespace vardata::writers
