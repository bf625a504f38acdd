// Placing pages of the manual imposition page list on numbered sheets: beside
// the previous page, at random, by filling sheets in rows, centring a sheet,
// and the turn and fit of a page. Each rule works on a PageTable and the
// sheet's lengths as the window's fields hold them (millimetres), writes only
// page cells, and asks its questions through Module1::confirm.
#pragma once

#include "impose/manual/ManualPages.h"

#include <QString>

#include <optional>

class QRandomGenerator;

namespace impose::manual {

// The window's fields as numbers (an empty or non-numeric text reads 0) and
// the current sheet's number as the text of sheet_no.
struct SheetSetup
{
    QString sheet_no;
    double sh_wd = 0, sh_ht = 0, prt_wd = 0, prt_ht = 0;
    double left_m = 0, right_m = 0, top_m = 0, bottom_m = 0;
    double g_x = 0, g_y = 0;
};

enum class Side { Right, Left, Above, Below };

// Places row `clicked` on the current sheet beside row `previous` (the row
// that was current before the click): touching it on `side` with the gutter
// between them and lined up with it (bottom edges for right and left, left
// edges for above and below; a 90 beside a 90 page, and on the left two
// pages of the same turn, share the previous "Y"). With `autoFill` the
// following rows go on, each beside the row before it, until the list ends or
// a row would cross the limit on that side (right: sh_wd - right_m; left:
// left_m; above: top_m; below: sh_ht - bottom_m). Only a row with an empty
// "Sheet" and an "R" other than "X" is placed; any other row keeps all its
// cells and is the reference for the next row. A turn other than the quarter
// turns gives no position: the row gets the sheet and its gutter step only.
// A `previous` that names no row counts as an empty row at (0, 0).
void placeBeside(PageTable& t, Side side, int previous, int clicked, const SheetSetup& s,
                 bool autoFill);

// No direction ticked: a row without a sheet is put on the current one.
void putOnSheet(PageTable& t, int clicked, const QString& sheetNo);

// From the clicked row to the last, every row not marked "X" goes to the
// current sheet with a random whole turn 0..360 and a random whole position:
// X from left_m to sh_wd - left_m, Y from bottom_m to sh_ht - bottom_m (bounds
// cut to whole numbers; bounds that cross are taken the other way round).
void placeAtRandom(PageTable& t, int clicked, const SheetSetup& s, QRandomGenerator& rng);

struct FillOptions
{
    bool allPages = false; // go on to the next sheets ("Auto Fill all Pages")
    bool duplex = false;   // every second row from the clicked one
    bool centre = false;   // centre each sheet the fill completes
    double scale = 1;      // the clicked row's "Scale", used for every page
};
// Lays the rows from `clicked` on in rows from the bottom of the print area
// upwards, left to right with the gutters between them; a page that no longer
// fits under top_m ends the sheet (or, with allPages, begins the next one:
// sheet_no and, on the last sheet, sheetCount move on). When the current
// sheet already holds rows, first asks "This sheet has contents. Clear its
// contents ?": No ends with false and nothing changed; Yes takes those rows
// off the sheet. Rows marked "X" are passed over. True otherwise.
bool fillSheets(PageTable& t, int clicked, SheetSetup& s, int& sheetCount, const FillOptions& o);

// Moves the placed rows of the current sheet together so that the free space
// left and right of the group, and above and below it, is equal.
void centreSheet(PageTable& t, const SheetSetup& s);

// The quarter-turn cycle of the "R" column: "" -> "90" -> "180" -> "270" -> "";
// any other text stays.
QString nextQuarterTurn(const QString& r);

struct Fit
{
    double scale = 1;
    bool turned = false;
};
// The one factor that brings a page of w x h into the print area pw x ph,
// upright or, with autoRotate and only when that is larger, turned by 90.
// None when a size is 0 or less.
std::optional<Fit> fitToPrintArea(double w, double h, double pw, double ph, bool autoRotate);

} // namespace impose::manual
