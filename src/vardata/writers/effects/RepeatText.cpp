#include "vardata/writers/effects/RepeatText.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/effects/EffectStyle.h"
#include "vardata/writers/text/TextContent.h"
#include "vardata/writers/text/TextPaint.h"

#include <cmath>
#include <optional>

namespace vardata::writers {

void write_var_textrepeat(run::WriterContext& ctx)
{
    PdfEngine& e = ctx.engine;
    const double W = std::abs(ctx.lengthPoints(ctx.cell(5)));
    const double N = num::val(ctx.cell(6));
    openFrame(ctx, FromFarEdge::LeadingMinus);
    const QStringList nine = ctx.cell(9).split(QLatin1Char(','));
    EffectFont font = effectFont(ctx, StyleNames::All);
    const double S = font.size = num::val(nine.value(0));
    setEffectFont(e, font, S);
    double L = std::abs(ctx.lengthPoints(nine.value(1)));
    if (L == 0)
        L = S;
    const QString cell = ctx.cell(7);
    const QString T = brackets(ctx.call_function(
        substituted(ctx, cell.isEmpty() ? numberReference(ctx) : cell, RecordRule::DataFileOpen)));
    const std::optional<QString> R = S > 0 ? copiesCovering(e, T, W) : std::nullopt;
    if (R && N <= kMaxCopies) {
        // The band holds every line whole: N - 1 spacings and one size.
        const double band = (N - 1) * L + S;
        const double x0 = boxShift(firstLetter(ctx), 'C', 'R', W);
        const double y0 = boxShift(lastLetter(ctx), 'C', 'T', band);
        TextPaint paint(ctx);
        paint.applyAll(TextPaint::Order::StateFirst);
        e.Rectangle(x0, y0 - e.GetDescent(), W, band, 10);
        e.ClipPath(0, 10);
        std::optional<SeededRandom> generator = generatorFor(ctx, paint);
        for (int j = 1; j <= N && !ctx.stopRequested(); ++j) {
            if (generator)
                paint.randomColours(*generator);
            e.WriteText(x0, y0 + (j - 1) * L, *R);
        }
    }
    e.RestoreGraphicState();
}

} // namespace vardata::writers
