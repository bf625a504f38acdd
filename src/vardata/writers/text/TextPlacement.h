// Where a text row's lines go: the anchor point from the X and Y cells, and
// each line's origin (translated to the anchor at its baseline, turned by the
// row's angle, shifted by the alignment offsets). Lines are then written at
// (pen x, 0) of that system. Every line is placed inside its own saved
// graphics state, so offsets never add up across lines.
#pragma once

#include "vardata/writers/text/TextRow.h"

#include <QString>

class PdfEngine;

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

// When an X or Y cell counts from the right or top edge: (a) it begins with
// "-"; (b) its number is below 0 or it begins with "-"; (c) its number is
// below 0. Under (a) and (b) "-0" is the far edge, under (c) the near one.
enum class FromFarEdge { LeadingMinus, BelowZeroOrMinus, BelowZero };

// One coordinate of an anchor: the middle of `extent` for an empty cell (no
// characters at all; a blank reads 0), else the cell's number in points
// (snapshot unit, two decimals), plus `extent` when it counts from the far
// edge.
double anchorCoord(const run::WriterContext& ctx, const QString& cell, double extent, FromFarEdge rule);

// TranslateCoords to the anchor at the current baseline, then RotateCoords by
// the row's angle.
void toAnchor(PdfEngine& engine, const TextRow& row);

// The vertical offset of a row's lines by its last align letter: "B" n x
// leading, "C" half of it, 0 otherwise; n is the last line index less the
// blank lines.
double verticalOffset(const TextRow& row);

// The alignment offsets of one line after toAnchor: "C" -width/2, "R" -width,
// "D" (when `decimal`) -decimal width, anything else none; then, when
// `vertical`, the vertical offset. No call for an offset that is not made.
void alignLine(PdfEngine& engine, const TextRow& row, const LineMetrics& m, bool decimal, bool vertical);

} // namespace vardata::writers
