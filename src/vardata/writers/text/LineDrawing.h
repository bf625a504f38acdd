// One line of a text row drawn on its path, inside a graphics state the
// caller saves before and restores after:
// - runs: fill and outline colour, placement (for "Text" rows the width is
//   measured here, with fscale), draw mode, opacity and overprint, outline
//   width, then the runs;
// - characters: placement, colours, draw mode, opacity and overprint, outline
//   width, a new generator for random colours, then the characters;
// - gradient: the shadings (before any move), placement, clip state, the
//   characters as a clip, the shadings painted through it.
// "Text" rows get the vertical offset on every path and "D" on the run path;
// "Text Transform" rows get neither and draw through the row matrix.
#pragma once

#include "vardata/writers/text/TextGradient.h"
#include "vardata/writers/text/TextPaint.h"
#include "vardata/writers/text/TextRow.h"

#include <optional>

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

// What the lines of one row are painted with.
struct RowInk
{
    std::optional<TextPaint> paint;   // plain colours (not for gradient rows)
    std::optional<GradientSpec> spec; // gradient rows
    QString defaultColour;            // the process fill "~$dc~" returns to
};

void drawLine(run::WriterContext& ctx, TextRow& row, RowInk& ink, const QString& line, LineMetrics m);

} // namespace vardata::writers
