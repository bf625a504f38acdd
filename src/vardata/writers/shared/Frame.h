// The anchor-and-repeat frame of the element writers that draw a placed
// element (shapes, lines, ticks, media): where the row's first copy stands on
// the card, how many copies there are and how far apart, and the loop that
// draws them.
//
// ANCHOR (points, in the coordinates the run has set: origin at the card's
// lower-left corner, x right, y up)
// - Y from cell 2, X from the part of cell 1 before its first "+". An empty
//   text is the middle of the extent (pw / 2, ph / 2). Otherwise the text's
//   leading number in the snapshot's unit, in points (spoints); when that is
//   below 0 or the text begins with "-" it counts from the far edge:
//   extent + value, so "-10" mm on 595.28 is 566.93 and "-0" the edge itself.
//   Y is read before X; cell 2 has no repeat suffix.
//
// REPEAT: the part of cell 1 between its first and second "+", cut at ",":
// the count is field 1's leading number cut toward zero, the steps across and
// up are fields 2 and 3 as lengths (a missing field is 0). With StepSign::Kept
// a step keeps its sign (pointss); with StepSign::Dropped it is a magnitude
// (points). No "+", or nothing after it: one copy, no step. "20+0", "20+-1"
// and "20+abc" draw nothing; "20+2.9" draws two.
//
// COPIES: forEachCopy draws copy k (from 0) at anchor + k steps, each between
// its own SaveGraphicState and RestoreGraphicState, so nothing a copy sets
// reaches the next copy or the next row. A count below 1 saves no state. The
// run's stop request is looked at before every copy: a huge count ("+100000")
// ends as soon as the run is asked to stop.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

enum class StepSign { Kept, Dropped };

struct ElementFrame
{
    double x = 0, y = 0; // anchor of the first copy, points
    int64_t count = 1;   // copies; below 1 none
    double dx = 0, dy = 0;
};

// One anchor coordinate: `text` against `extent` (pw or ph) by the rule above.
double anchorCoordinate(const run::WriterContext& ctx, const QString& text, double extent);

// The frame of the context's row: cells 1 and 2, pw and ph.
ElementFrame readFrame(const run::WriterContext& ctx, StepSign steps = StepSign::Kept);

// Calls copy(x, y) for each copy of `frame` inside its own saved state.
// Returns the number of copies drawn (fewer than the count when stopped).
int64_t forEachCopy(run::WriterContext& ctx, const ElementFrame& frame,
                    const std::function<void(double x, double y)>& copy);

} // namespace vardata::writers
