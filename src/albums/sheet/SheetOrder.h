// The order of album pages on the sheet sides (`ipage`).
//
// A side lists the page of each of its cells, row by row from the first row,
// each row from its first column; "0" is a blank cell. Double-sided, a front
// is followed by its back, whose rows are listed in reverse column order so a
// page and the page after it back each other.
//
// - Sheet by sheet: consecutive pages fill a sheet (fronts take a sheet's
//   odd positions, backs the even ones) before the next sheet begins.
// - Cut and stack: each cell position takes a run of consecutive pages over
//   the sides, so cut piles stacked come out in page order.
// The last sheet is filled with blank cells. Repeat Pages: with Combine
// Images, one-sided, every page fills a whole side; double-sided, the last
// sheet is filled with the pages from the start instead of blanks. Without
// Combine Images, every page gets a side of its own with every cell holding
// it (each side is a file of its own).
#pragma once

#include <QList>
#include <QStringList>

namespace albums {

struct OrderOptions
{
    int rows = 0, columns = 0;
    bool duplex = false;  // double-sided lists (duplex, not one-sided, not a transparent group)
    bool repeat = false;  // Repeat Pages
    bool combine = false; // Combine Images
    bool cutStack = false;
};

struct SheetOrder
{
    QStringList pdfPages;   // the pages with their fillers or repeats, in album order
    QList<QStringList> sides; // ipage: one list of cell pages per side, in print order
};

SheetOrder sheetOrder(const QStringList& pages, const OrderOptions& o);

} // namespace albums
