#include "vardata/writers/effects/SplitText.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/effects/EffectStyle.h"
#include "vardata/writers/text/StringWidth.h"
#include "vardata/writers/text/TextContent.h"
#include "vardata/writers/text/TextPaint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vardata::writers {

namespace {

// The characters of `chars` from the pen at 0 on, each with its random
// colours (entry k of each list when that colour is random).
void writePiece(PdfEngine& e, const QStringList& chars, qsizetype count, const TextPaint& paint,
                const std::vector<std::vector<double>>& fills, const std::vector<std::vector<double>>& strokes)
{
    double pen = 0;
    for (qsizetype k = 0; k < count; ++k) {
        if (paint.fillIsRandom())
            e.SetFillColor(fills[size_t(k)]);
        if (paint.strokeIsRandom())
            e.SetStrokeColor(strokes[size_t(k)]);
        e.WriteText(pen, 0, chars[k]);
        pen += e.GetTextWidth(chars[k]);
    }
}

} // namespace

void write_var_sptext(run::WriterContext& ctx)
{
    PdfEngine& e = ctx.engine;
    run::RunState& s = ctx.state;
    double M = std::abs(ctx.lengthPoints(ctx.cell(5)));
    if (M == 0)
        M = s.pw;
    const bool fits = !ctx.cell(5).trimmed().isEmpty();
    s.fscale = 1;
    double L = ctx.lengthPoints(ctx.cell(6));
    const EffectFont font = effectFont(ctx, StyleNames::Four);
    setEffectFont(e, font, font.size);
    const QStringList lines = firstPassLines(ctx);
    const double B = std::abs(ctx.lengthPoints(ctx.cell(1)));
    double Y = effectY(ctx, FromFarEdge::BelowZeroOrMinus);
    if (L < 0) {
        L = -L;
        Y += double(lines.size() - 1) * L;
    }
    const double angle = num::val(ctx.cell(4));
    TextPaint paint(ctx);
    std::optional<SeededRandom> generator = generatorFor(ctx, paint);
    for (const QString& line : lines) {
        const QString t = secondPass(ctx, line);
        setEffectFont(e, font, font.size);
        s.fscale = 1;
        double W = get_string_width(e, s, font.name, font.style, font.size, t);
        if (fits && W > M) {
            s.fscale = M / W;
            W = get_string_width(e, s, font.name, font.style, font.size, t);
        }
        // The opening part: characters until their widths pass half the line,
        // and one more.
        const QStringList chars = characters(t);
        qsizetype p = 0;
        for (double run = 0; run <= W / 2 && p < chars.size(); ++p)
            run += e.GetTextWidth(chars[p]);
        const qsizetype left = std::min(p + 1, chars.size());
        std::vector<std::vector<double>> fills, strokes;
        if (generator) {
            if (paint.fillIsRandom())
                for (qsizetype k = 0; k < chars.size(); ++k)
                    fills.push_back(randomProcessColour(*generator));
            if (paint.strokeIsRandom())
                for (qsizetype k = 0; k < chars.size(); ++k)
                    strokes.push_back(randomProcessColour(*generator));
        }
        e.SaveGraphicState();
        paint.applyAll();
        e.SaveGraphicState();
        e.TranslateCoords(s.pw, Y);
        e.RotateCoords(angle, 0, 0);
        e.TranslateCoords(-W / 2 - B, 0);
        writePiece(e, chars, left, paint, fills, strokes);
        e.RestoreGraphicState();
        e.TranslateCoords(0, Y);
        e.RotateCoords(angle, 0, 0);
        e.TranslateCoords(-W / 2 + B, 0);
        writePiece(e, chars, chars.size(), paint, fills, strokes);
        e.RestoreGraphicState();
        Y -= L;
    }
}

} // namespace vardata::writers
