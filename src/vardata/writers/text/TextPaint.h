// The paint of a text row or text effect from its colour cell (cell 10):
// fill and outline colours (ColourForm.h), the text draw mode they give, one
// extended graphics state for the opacities and overprint, and the outline
// width. Fields: 1 fill, 2 outline, 3 outline width (points), 4 fill opacity,
// 5 outline opacity (percent), 6 overprint ("1" on, anything else off); a
// missing field reads "" and its number 0.
//
// Made once per row: a spot colour the output document does not hold is
// logged once for the row ("Spot colour <name> not found") and sets nothing
// on every line. A fill that holds a gradient style ("linear@...")
// paints flat where no gradient is drawn (ColourForm.h: its first stop's
// colour, none without stops).
#pragma once

#include "platform/pdf/PdfTypes.h"
#include "vardata/functions/SeededRandom.h"

#include <QString>

#include <optional>
#include <vector>

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

class TextPaint
{
public:
    explicit TextPaint(run::WriterContext& ctx);

    const QString& fill() const { return m_fill; }
    const QString& stroke() const { return m_stroke; }
    bool fillIsNone() const;
    bool strokeIsNone() const;
    bool fillIsRandom() const;
    bool strokeIsRandom() const;
    bool anyRandom() const { return fillIsRandom() || strokeIsRandom(); }

    // The fill colour: a spot at full tint or a process colour; nothing for
    // "None", "Random" or a spot the document lacks. True when a process
    // colour text was set (the text that "~$dc~" returns to).
    bool applyFill();
    void applyStroke();
    // SetTextDrawMode 0 (fill only), 1 (outline only) or 2 (both); no call
    // when both are "None". "Random" and spots count as colours.
    void drawMode();
    // FillAlpha, StrokeAlpha and the overprint flags and mode, created and set
    // anew on every call.
    void extGState();
    // SetLineWidth with field 3, also when the outline is "None".
    void lineWidth();
    // Everything above in one go: fill, outline, then the draw mode before
    // the graphics state (DrawModeFirst) or after it (StateFirst), then the
    // outline width.
    enum class Order { DrawModeFirst, StateFirst };
    void applyAll(Order order = Order::DrawModeFirst);
    // A new random fill colour when the fill is "Random", then a new random
    // outline colour when the outline is: one unit of text (a character, a
    // line or a paragraph).
    void randomColours(RandomSource& generator);

private:
    bool apply(const QString& field, bool fill);

    run::WriterContext& m_ctx;
    QString m_cell, m_fill, m_stroke;
    bool m_fillMissing = false, m_strokeMissing = false;
    ExtGState m_record;
};

// A generator of the unit's own (newGenerator) when `paint` has a random
// colour; none otherwise, so rows without random colours draw nothing from the
// run's generator.
std::optional<SeededRandom> generatorFor(run::WriterContext& ctx, const TextPaint& paint);

// A random process colour: cyan, magenta and yellow each one of 0, 0.1 ... 1,
// black one of 0 ... 0.3, drawn in that order.
std::vector<double> randomProcessColour(RandomSource& generator);

// A generator of its own for one call, line or column, seeded from the run's
// generator, so a run's colours and draws repeat with the run's seed.
SeededRandom newGenerator(run::WriterContext& ctx);

} // namespace vardata::writers
