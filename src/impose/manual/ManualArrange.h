// Rearranging the manual page list: clearing sheets, stepping cells, moving
// rows between layers, copies, repeats, renumbering for cut-and-stack and
// centre-pin work, sorting and handing fronts over to backs. Every function
// works on a PageTable only; the window writes the result back.
#pragma once

#include "impose/manual/ManualPages.h"

#include <optional>

namespace impose::manual {

// Plain number text of a computed cell: no fixed count of decimals, a whole
// number without a point ("12.50" comes back as "12.5").
QString numberText(double v);

// Takes a row off its sheet: "Sheet", "X" and "Y" emptied; "R" and "Scale" stay.
void unplace(PageTable& t, int row);
// Takes every row whose "Sheet" text is `sheetNo` off its sheet.
void clearSheet(PageTable& t, const QString& sheetNo);

// Adds `delta` to a cell of a row, written back as number text.
void addTo(PageTable& t, int row, int column, double delta);

// Exchanges the whole of `row` with the nearest row after it (`up`) or
// before it that lies on `sheetNo`; the index of that row, or -1 when there
// is none.
int swapLayer(PageTable& t, int row, bool up, const QString& sheetNo);

// Puts `copies` unplaced copies of `row` ("Page", "Width", "Height", "R",
// "Scale") directly below it.
void addCopies(PageTable& t, int row, int copies);

// "R" of the rows after `last` repeats the turns of rows 0..last; with
// `last` -1 every row takes the turn of row 0.
void repeatTurns(PageTable& t, int last);

// Repeats the placement of rows 0..n-1 for every further group of n rows,
// each group on sheets of its own after those of the group before. The
// highest sheet number used; nothing is done (nullopt) unless 1 <= n < rows.
std::optional<int> repeatEvery(PageTable& t, int n);

// Renumbers the "Page" cells of whole sheets of rows x columns slots so that
// the cut stacks run in page order; with `duplex` every second sheet is a
// back, its grid rows read right to left. False (nothing changed) for a grid
// that is not positive or when the rows fill no sheet.
bool cutStack(PageTable& t, int rows, int columns, bool duplex);

// Renumbers the "Page" cells for booklets of `pages` pages, four rows a
// folded sheet. False (nothing changed) when `pages` is not a positive
// multiple of 4 or the rows fill no booklet.
bool centerPin(PageTable& t, int pages);

// Sorts the rows by the number in `column`, the largest first; rows with
// equal keys keep their order.
void sortRows(PageTable& t, int column);

// Duplex back side: in each pair of rows (0 and 1, 2 and 3, ...) whose front
// is placed, the back row takes the front's "Sheet", "R", "X", "Y" and
// "Scale" and the front is emptied of them. A pair whose front is not placed,
// and a last row without a partner, stay as they are, so that a second
// hand-over loses nothing.
void handOverToBacks(PageTable& t);

} // namespace impose::manual
