// Sheet geometry of the single-copy writer: bleed and cut-mark sizes, the sheet
// and print area, the working page size after fitting and scaling, the grid of
// cells, their orientation and the place of the cell block on the sheet.
// Pure arithmetic on the options and the page sizes; no engine, no dialogs.
//
// All lengths are points. Option texts are read in the preferred unit
// (Module1::pref_unit) and converted to two-decimal points.
#pragma once

#include "impose/single_copy/SingleCopyOptions.h"

#include <QString>

#include <vector>

namespace impose {

// One input page as the writer measures it: the visible box (crop box, or
// media box when the crop box is missing or under 1 pt wide), width and height
// exchanged for quarter turns, and the page's declared rotation.
struct PageSlot
{
    double w = 0, h = 0;
    double rot = 0;
};

struct SheetLayout
{
    // Bleed and cut marks (0 when cut marks are off)
    double bl = 0, bll = 0, blo = 0;
    bool ebl = false; // the input pages carry their bleed

    double osx = 0, osy = 0; // sheet
    double opx = 0, opy = 0; // print area, tolerance added, cut-mark allowance taken off

    double pgw = 0, pgh = 0; // working page size as placed (before any turn)
    double ebx = 0, eby = 0; // with extended bleed: the pages' own bleed as placed (scaled)
    double pgr = 0;          // declared rotation of page 1

    int ocol = 0, orow = 0;
    bool turned = false;     // auto-rotate turned the grid ("l")
    bool forcedTurn = false; // auto_rotate ticked with the caption "Rotate"
    double cw = 0, ch = 0;   // cell size
    double ogx = 0, ogy = 0; // uniform gaps
    std::vector<double> gax, gay; // per-column / per-row gaps; empty: uniform
    double plm = 0, plmb = 0, pbm = 0; // block margins: front, duplex back, bottom

    // Width and height of the cell block; its left edge on a front (plm) or
    // on a duplex back (plmb), and its top edge.
    // Typed gap lists (gax, gay) take the place of the uniform gaps.
    double blockWidth() const { return ocol * cw + gapSum(gax, ogx, ocol); }
    double blockHeight() const { return orow * ch + gapSum(gay, ogy, orow); }
    double blockLeft(bool back) const { return back ? plmb : plm; }
    double blockTop() const { return pbm + blockHeight(); }

private:
    static double gapSum(const std::vector<double>& list, double uniform, int count)
    {
        if (list.empty())
            return (count - 1) * uniform;
        double sum = 0;
        for (double g : list)
            sum += g;
        return sum;
    }
};

// Largest number of cells the writer accepts on one sheet side.
constexpr long long MaxCellsPerSide = 100000;

// Works out the layout for one input file. `pages` holds one slot per input
// page (page 1 first, at least one page of positive size); the extended bleed
// reduces them in place. A fit into `no_pg` sheets writes its scale into
// opt.scale_x and ticks opt.percent. Returns the message that stops the run,
// or an empty text when the layout is usable.
QString layoutSheet(SingleCopyOptions& opt, std::vector<PageSlot>& pages, SheetLayout& out);

} // namespace impose
