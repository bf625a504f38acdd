// Sheet geometry of the multiple-copies writer: the sheet and print area of a
// run, and for every input page the size at which it is placed, the grid of
// copies (upright or turned a quarter), the strip or band of turned copies of
// the mixed layout and the place of the grid on the sheet.
// Pure arithmetic on the options and page sizes; no engine, no dialogs.
//
// All lengths are points. Option texts are read in the preferred unit
// (Module1::pref_unit) and converted to two-decimal points; counts are read by
// their leading numbers, a blank field meaning "as many as fit".
#pragma once

#include "impose/multiple_copies/UpsOptions.h"

#include <QString>

namespace impose {

// The values of one run (fixed for all its sheets).
struct UpsFrame
{
    double osx = 0, osy = 0; // sheet
    double opx = 0, opy = 0; // print area: tolerance added, cut-mark room taken off
    double bl = 0, bll = 0, blo = 0; // bleed, cut-mark length and offset; 0 without cut marks
};

// The layout of one page's sheet.
struct UpsGrid
{
    double w = 0, h = 0;     // the page as placed (after fitting and scaling)
    bool turned = false;     // cells hold the page turned a quarter ("l")
    double cw = 0, ch = 0;   // main-grid cell: w x h, or h x w when turned
    double ogx = 0, ogy = 0; // gaps between columns and between rows
    int ocol = 0, orow = 0;  // main grid
    int rocol = 0, rorow = 0; // what fits turned; 0 without auto-rotation
    double plm = 0, pbm = 0; // left and bottom margin of the main grid
    bool mixed_right = false; // strip of turned cells right of the grid
    bool mixed_top = false;   // band of turned cells above the grid
    int aocol = 0, aorow = 0; // columns and rows of the strip or band
    int total = 0;            // copies on the sheet

    double right() const { return plm + ocol * cw + (ocol - 1) * ogx; }
    double top() const { return pbm + orow * ch + (orow - 1) * ogy; }
};

// The run's sheet, print area and cut-mark values. `lastW` x `lastH` is the
// size of the input's last page, which sizes an automatic sheet. The size
// tolerance widens a given print area unless printTolerance is false.
UpsFrame ups_frame(const UpsOptions& opt, double lastW, double lastH, bool printTolerance = true);

// The size at which a page of pageW x pageH (as displayed) is placed: fitted
// so that the given columns and/or rows with their gaps fill the print area when fit_page is
// ticked (an empty count counting the factor 100), then scaled by scale_x and
// scale_y (lengths, or percentages with `percent`; one field scales in
// proportion). Returns the message that stops the run, or an empty text; the
// size may come out 0 or not finite, which the caller refuses.
QString ups_placed_size(const UpsOptions& opt, const UpsFrame& f, double pageW, double pageH,
                        double& w, double& h);

// Lays out the sheet of one page of pageW x pageH (as displayed). Returns the
// message that stops the run, or an empty text when the layout is usable; a
// usable layout has at least one column and one row and a bounded number of
// copies.
QString ups_grid(const UpsOptions& opt, const UpsFrame& f, double pageW, double pageH, UpsGrid& g);

} // namespace impose
