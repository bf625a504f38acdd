#include "vardata/writers/text/TextPaint.h"

#include "app/Numbers.h"
#include "platform/pdf/PdfEngine.h"
#include "vardata/run/WriterContext.h"
#include "vardata/writers/shared/ColourForm.h"

#include <limits>

namespace vardata::writers {

namespace {

bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

bool isSpot(const QString& field) { return same(field.left(2), "S-"); }

} // namespace

TextPaint::TextPaint(run::WriterContext& ctx) : m_ctx(ctx), m_cell(ctx.cell(10))
{
    m_fill = flatColour(colourField(m_cell, Paint::Fill));
    m_stroke = colourField(m_cell, Paint::Stroke);
    // One line for a name that both fields miss.
    m_fillMissing = missingSpot(ctx, m_fill);
    m_strokeMissing = m_fillMissing && m_stroke == m_fill ? true : missingSpot(ctx, m_stroke);
}

bool TextPaint::fillIsNone() const { return isNoColour(m_fill); }
bool TextPaint::strokeIsNone() const { return isNoColour(m_stroke); }
bool TextPaint::fillIsRandom() const { return same(m_fill, "Random"); }
bool TextPaint::strokeIsRandom() const { return same(m_stroke, "Random"); }

bool TextPaint::apply(const QString& field, bool fill)
{
    if (same(field, "Random") || (fill ? m_fillMissing : m_strokeMissing))
        return false;
    return applyColour(m_ctx, field, fill ? Paint::Fill : Paint::Stroke, m_ctx.random());
}

bool TextPaint::applyFill() { return apply(m_fill, true) && !isSpot(m_fill); }

void TextPaint::applyStroke() { apply(m_stroke, false); }

void TextPaint::drawMode()
{
    const bool f = !fillIsNone(), s = !strokeIsNone();
    if (f || s)
        m_ctx.engine.SetTextDrawMode(f && !s ? 0 : !f ? 1 : 2);
}

void TextPaint::extGState()
{
    const QStringList f = m_cell.split(QLatin1Char(','));
    m_record.FillAlpha = num::val(f.value(3)) / 100;
    m_record.StrokeAlpha = num::val(f.value(4)) / 100;
    const int over = f.value(5) == QLatin1String("1") ? 1 : 0;
    m_record.OverPrintFill = over;
    m_record.OverPrintStroke = over;
    m_record.OverPrintMode = over;
    m_ctx.engine.SetExtGState(m_ctx.engine.CreateExtGState(m_record));
}

void TextPaint::lineWidth() { m_ctx.engine.SetLineWidth(num::val(m_cell.section(QLatin1Char(','), 2, 2))); }

void TextPaint::applyAll(Order order)
{
    applyFill();
    applyStroke();
    if (order == Order::DrawModeFirst)
        drawMode();
    extGState();
    if (order == Order::StateFirst)
        drawMode();
    lineWidth();
}

void TextPaint::randomColours(RandomSource& generator)
{
    if (fillIsRandom())
        applyColour(m_ctx, m_fill, Paint::Fill, generator);
    if (strokeIsRandom())
        applyColour(m_ctx, m_stroke, Paint::Stroke, generator);
}

std::vector<double> randomProcessColour(RandomSource& generator)
{
    std::vector<double> v(4);
    for (int k = 0; k < 3; ++k)
        v[size_t(k)] = double(generator.inRange(0, 10)) / 10;
    v[3] = double(generator.inRange(0, 3)) / 10;
    return v;
}

std::optional<SeededRandom> generatorFor(run::WriterContext& ctx, const TextPaint& paint)
{
    return paint.anyRandom() ? std::optional<SeededRandom>(newGenerator(ctx)) : std::nullopt;
}

SeededRandom newGenerator(run::WriterContext& ctx)
{
    return SeededRandom(uint64_t(ctx.random().inRange(0, std::numeric_limits<int64_t>::max())));
}

} // namespace vardata::writers
