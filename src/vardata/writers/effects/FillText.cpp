#include "vardata/writers/effects/FillText.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/effects/EffectStyle.h"
#include "vardata/writers/text/TextContent.h"
#include "vardata/writers/text/TextPaint.h"

#include <cmath>
#include <optional>

namespace vardata::writers {

void write_var_textfill(run::WriterContext& ctx)
{
    PdfEngine& e = ctx.engine;
    const double W = std::abs(ctx.lengthPoints(ctx.cell(5))), H = std::abs(ctx.lengthPoints(ctx.cell(6)));
    openFrame(ctx, FromFarEdge::LeadingMinus);
    const EffectFont font = effectFont(ctx, StyleNames::All);
    setEffectFont(e, font, font.size);
    QString t = ctx.call_function(ctx.cell(7));
    if (t.isEmpty())
        t = numberReference(ctx);
    t = brackets(substituted(ctx, t, RecordRule::DataFileOpen));
    const double s = font.size;
    const std::optional<QString> row = s > 0 ? copiesCovering(e, t, W) : std::nullopt;
    const double rows = s > 0 ? std::ceil(H / s) : 0;
    if (row && rows <= kMaxCopies) {
        const double bx = boxShift(firstLetter(ctx), 'C', 'R', W);
        const double by = boxShift(lastLetter(ctx), 'C', 'T', H);
        TextPaint paint(ctx);
        paint.applyAll(TextPaint::Order::StateFirst);
        e.Rectangle(bx, by, W, H, 10);
        e.ClipPath(0, 10);
        std::optional<SeededRandom> generator = generatorFor(ctx, paint);
        for (int j = 0; j < int(rows) && !ctx.stopRequested(); ++j) {
            if (generator)
                paint.randomColours(*generator);
            e.WriteText(bx, by + j * s, *row);
        }
    }
    e.RestoreGraphicState();
}

} // namespace vardata::writers
