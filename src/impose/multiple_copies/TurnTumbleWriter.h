// The work-and-turn and work-and-tumble writers of the multiple-copies window.
// The input's pages alternate front and back; each sheet carries the fronts
// of its page pairs on one half and their backs, mirrored across the split,
// on the other (split between two columns for turn, two rows for tumble, with
// the centre gap between the halves). The sheets are written as the pages of
// "<base>_ups.pdf" beside the input, one page per sheet, <base> being the
// input's name before its first ".pdf" (letter case ignored).
//
// INPUT
// An even number of pages, all of one displayed size (crop box, or media box
// when the crop box is missing or under 1 pt wide, turned with the page),
// compared exactly. Anything else stops the run with a message and no output.
//
// ENGINE
// Everything goes through `engine`, the only user of it during the call;
// Module1::pdfo is pointed at it for the call (colour strip, page turns). The
// input is opened for import and left open: the caller closes it. Every input
// page becomes one template per output document, however often it is placed.
//
// SHEET FURNITURE AND MARKS
// Drawn with the shared drawers of the multiple-copies writers (UpsFurniture)
// and the imposition marks (Marks): job bar, sheet outline, centre line, side
// registration marks, colour strip, side-lay rulers, job description, cut
// marks on the grid's outer edges, registration marks for finishing machines
// and the plate description.
//
// RESULT
// As the plain multiple-copies writer: nothing is shown here; a stop leaves
// its text in `message` and no output file on disk; an input the engine cannot
// read is flagged `unreadable`. ocol and orow give the grid; `sheets` the pages
// written.
#pragma once

#include "impose/multiple_copies/TurnTumblePairs.h"
#include "impose/multiple_copies/UpsOptions.h"
#include "impose/multiple_copies/UpsWriter.h"

#include <QString>

class PdfEngine;

namespace impose {

UpsResult write_turn(const UpsOptions& opt, PdfEngine& engine, const QString& pdfIn,
                     const UpsHooks& hooks = {});
UpsResult write_tumble(const UpsOptions& opt, PdfEngine& engine, const QString& pdfIn,
                       const UpsHooks& hooks = {});
UpsResult write_pairs(PairMode mode, const UpsOptions& opt, PdfEngine& engine,
                      const QString& pdfIn, const UpsHooks& hooks = {});

// Plugs write_turn and write_tumble into the multiple-copies run (UpsRun);
// call once at start-up, beside the registration of the imposition windows.
void register_pair_writers();

} // namespace impose
