// The sheet of a page group: margins, album page, page cell, sheet size, the
// grid of cells and where it lies, computed from the job's values alone (a
// group never starts from what an earlier group worked out).
//
// Lengths in the job's preferred unit. A page cell is one album page with its
// binding margin and description bands: in albums whose spread pages lie side
// by side (SpreadAxis::Across) the binding margin widens the cell and the
// bands lie below and above; where they are stacked (SpreadAxis::Down) the
// bands lie left and right and the binding margin heightens the cell.
//
// SIZES
// An album size left empty comes from the first image: Across, width = image
// width / its parts, height = image height; Down, width = image width,
// height = image height / its parts (sizes written with two decimals are
// rounded to them). Both empty: the group is laid out one page a sheet, each
// sheet the size of its own image (imageSizes()).
// A sheet size given in one direction only is dropped: the sheet is one cell.
//
// GRID
// Counts typed are cut to whole numbers; a count left empty is the most cells
// with their gutters that fit the sheet (margins not subtracted). Auto Rotate
// fits both counts on the turned sheet and turns it when that holds at least
// as many cells. Auto Fit sizes the sheet around the typed counts and margins
// instead. The grid lies at the margins typed, centred where one is empty;
// Centre Page shares the free room out so every cell has the same border, a
// gutter being two borders.
#pragma once

#include "albums/run/AlbumJob.h"

namespace albums {

enum class SpreadAxis { Across, Down };

struct SheetLayout
{
    double g_x = 0, g_y = 0;         // gutters in effect
    double dm = 0, tdm = 0, bm = 0;  // description bands and binding margin
    double albumW = 0, albumH = 0;   // album page
    double ps_w = 0, ps_h = 0;       // page cell
    double sheetW = 0, sheetH = 0;   // sheet
    double columns = 0, rows = 0;    // as their texts read
    double gridX0 = 0, gridY0 = 0;   // the grid's left and bottom edge from the sheet's
    bool sizesFromImages = false;    // no album size given: one page a sheet

    // Cells on one side of the sheet: columns x rows cut to a whole number.
    int cells() const;
    // The left edge of the grid on a duplex back: the front grid seen
    // through the paper.
    double mirroredGridX0() const;
};

SheetLayout sheetLayout(const AlbumJob& job, SpreadAxis axis);

// The sheet of one page in image-size mode: its image's album page, a sheet
// of that size holding one cell at (0, 0); margins and bands as `group`.
SheetLayout imageSizes(const SheetLayout& group, const AlbumJob& job, int image, SpreadAxis axis);

} // namespace albums
