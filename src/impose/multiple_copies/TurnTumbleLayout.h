// Sheet geometry of the work-and-turn and work-and-tumble writers: sheet and
// print area, gaps and cut-mark sizes, the placed page size after fitting and
// scaling, the grid (with the split count made even), the cell orientation,
// the margins and the centre gap. Pure arithmetic; no engine, no dialogs.
//
// All results are points. Option texts are read by their leading numbers in
// the preferred unit (Module1::pref_unit) and converted to two-decimal points;
// lengths lose their sign except the cut-mark offset. An empty count means
// "as many as fit"; an empty margin means centred; an empty centre gap means
// the one the margins leave.
#pragma once

#include "impose/multiple_copies/TurnTumblePairs.h"
#include "impose/multiple_copies/UpsGrid.h"
#include "impose/multiple_copies/UpsOptions.h"

#include <QString>

namespace impose {

// Sheet, print area (less the cut-mark allowance, no size tolerance) and
// cut-mark values as the plain writer has them, and the page-pair grid.
struct PairLayout : UpsFrame
{
    double pw = 0, ph = 0;   // placed page size, before any turn
    int rocol = 0, rorow = 0; // the turned grid tried by auto-rotate
    PairGrid grid;           // cells, gaps, margins and centre gap
};

// The message a run shows when the sheet holds no pair of cells.
QString pair_sheet_too_small(PairMode mode);

// Works out the layout for pages of pageW x pageH points (all pages of the
// input have that size). Returns the message that stops the run, or an empty
// text when the layout is usable; `out` is filled as far as it got.
QString pair_layout(const UpsOptions& opt, PairMode mode, double pageW, double pageH,
                    PairLayout& out);

} // namespace impose
