// The gang writers: all pages of one input PDF, whatever their sizes, laid on
// press sheets of one size in the order and packing of GangPacking (rows for
// the height-wise writer, columns for the width-wise one), each page upright at
// its own size with its cut marks; every sheet with its frame, marks, colour
// strip, job line and plate description; in duplex each front sheet followed
// by its back sheet, the backs of the pages laid behind them.
//
// OUTPUT
// "<base>_gang_ht.pdf" (rows) or "<base>_gang_wd.pdf" (columns), "_rev" before
// ".pdf" with `reverse`, beside the input; <base> is the input's name before
// its first ".pdf" (letter case ignored). An earlier output is replaced only by
// a complete new one.
//
// ENGINE
// Everything goes through `engine`, which must be its only user during the
// call; Module1::pdfo points at it for the call. The input is opened for
// import and left open: the caller closes it (CloseImportFile).
//
// RESULT
// The writer shows nothing itself: a stop leaves its text in `message` and
// nothing written. It stops for an input that cannot be read or has no pages
// (`unreadable`), an odd page count in duplex ("Page count is not even."), a
// page too large for an empty sheet, and an output that cannot be written.
#pragma once

#include "impose/gang/GangOptions.h"
#include "impose/gang/GangPacking.h"
#include "impose/multiple_copies/UpsWriter.h"

#include <QString>

class PdfEngine;

namespace impose {

// The writer's axis for the options: columns when width_wise is ticked.
GangAxis gang_axis(const GangOptions& opt);

// The output file for an input (no file-system access).
QString gang_output(const QString& pdfIn, GangAxis axis, bool reverse);

// Imposes `pdfIn`; res.sheets counts the sheets written, fronts and backs.
UpsResult write_gang(const GangOptions& opt, GangAxis axis, PdfEngine& engine,
                     const QString& pdfIn, const UpsHooks& hooks = {});

} // namespace impose
