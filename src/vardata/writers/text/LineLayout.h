// The layout of a text row's lines: word wrapping or size fitting to the
// maximum width, the leading, blank lines, and each line's size and width
// just before it is drawn.
//
// MEASURING
// Lines that write runs are measured with their inline codes applied
// (get_string_width); lines written character by character or through a
// gradient clip are measured as they are written, codes counted as
// characters, so their alignment matches what is drawn.
#pragma once

#include "vardata/writers/text/TextRow.h"

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

// The width of `text` in the row's font at `size`, by the row's path. Leaves
// the row font at `size` active for lines measured as written.
double measureLine(run::WriterContext& ctx, const TextRow& row, const QString& text, double size);

// Row preparation of "Text", "Text Kern" and "Text Fit" rows, in this order:
// a negative leading turns positive; a "Text" row with a maximum width wraps
// its one line at blanks (leading above 0, the line strictly wider; words are
// never broken; a word fits while width + blank + word is strictly below the
// maximum) or else fits the size to the widest line; the blank lines are
// counted (gap given only); a negative leading raises the first baseline by
// (lines after wrapping - 1 - blank lines) x leading; a "Text" row's leading
// of 0 becomes 1.2 x the fitted size.
void prepareLines(run::WriterContext& ctx, TextRow& row);

// "Text Transform": the size fitted to the widest of the (substituted) lines
// when the maximum width is above 0, then the leading 1.2 x that size.
void fitTransformLines(run::WriterContext& ctx, TextRow& row, const QStringList& lines);

// Per-line layout before drawing (not for run-path "Text" lines, see
// runLineMetrics): the size restarts from the row size when each line is
// fitted by itself; kerned lines span (characters - 1) x kern, fitted lines
// the fit width; a line with a size step is measured character by character
// from the row size (the size after each character grows by the step while
// that stays above 0) and keeps the row size; any other line is measured and,
// when wider than the maximum width, shrunk to it. Leaves the row font at the
// line's size active.
LineMetrics layoutLine(run::WriterContext& ctx, TextRow& row, const QString& line);

// A run-path "Text" line, measured at placement: fscale back to 1, the width
// in the row defaults; a line wider than the maximum width sets fscale to
// maximum / width and is measured again at that scale; with decimal
// alignment ("D") also the width of the line up to its first "." with one "."
// (the whole line and a "." when it has none).
LineMetrics runLineMetrics(run::WriterContext& ctx, const TextRow& row, const QString& line);

} // namespace vardata::writers
