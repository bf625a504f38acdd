#include "vardata/writers/shared/Frame.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/data/TextRules.h"
#include "vardata/run/WriterContext.h"

namespace vardata::writers {

double anchorCoordinate(const run::WriterContext& ctx, const QString& text, double extent)
{
    if (text.isEmpty())
        return extent / 2;
    const double v = ctx.lengthPoints(text);
    return v < 0 || text.startsWith(QLatin1Char('-')) ? extent + v : v;
}

ElementFrame readFrame(const run::WriterContext& ctx, StepSign steps)
{
    ElementFrame f;
    f.y = anchorCoordinate(ctx, ctx.cell(2), ctx.state.ph);
    const QString x = ctx.cell(1);
    f.x = anchorCoordinate(ctx, fieldAt(x, QLatin1Char('+'), 0), ctx.state.pw);
    const QString repeat = fieldAt(x, QLatin1Char('+'), 1);
    if (repeat.isEmpty())
        return f;
    const QStringList fields = repeat.split(QLatin1Char(','));
    f.count = wholeOf(fields.value(0));
    auto step = [&](const QString& t) {
        return steps == StepSign::Kept ? ctx.lengthPoints(t) : num::val(ctx.points(numberOf(t)));
    };
    f.dx = step(fields.value(1));
    f.dy = step(fields.value(2));
    return f;
}

int64_t forEachCopy(run::WriterContext& ctx, const ElementFrame& frame,
                    const std::function<void(double x, double y)>& copy)
{
    double x = frame.x, y = frame.y;
    int64_t k = 0;
    for (; k < frame.count; ++k) {
        if (ctx.stopRequested())
            break;
        ctx.engine.SaveGraphicState();
        copy(x, y);
        ctx.engine.RestoreGraphicState();
        x += frame.dx;
        y += frame.dy;
    }
    return k;
}

} // namespace vardata::writers
