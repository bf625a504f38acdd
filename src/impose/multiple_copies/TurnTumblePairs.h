// Where the pages of a front-and-back document go on work-and-turn and
// work-and-tumble sheets. Pure arithmetic: no engine, no options.
//
// A run numbers its page slots from 1: slot n shows input page n, and the
// slots added to complete the last sheet show nothing or, with "fill blanks",
// the pages again from page 1. Slots go out in pairs (k, k + 1), k odd: the
// front k on the front half of a sheet, the back k + 1 mirrored across the
// split on the back half, so that the sheet turned over side to side (turn) or
// head to foot (tumble) brings every back behind its front.
//
// GRID
// Columns count from the left (column 1 at x = plm), rows from the bottom
// (row 1 at y = pbm). Work and turn splits the columns (front half: columns
// 1 .. ocol/2, back half the rest), work and tumble the rows. The centre gap
// takes the place of the ordinary gap at the split.
#pragma once

#include <cstddef>
#include <vector>

namespace impose {

enum class PairMode { Turn, Tumble };

struct PairGrid
{
    PairMode mode = PairMode::Turn;
    int ocol = 0, orow = 0;  // the split count (ocol for turn, orow for tumble) is even
    double cw = 0, ch = 0;   // cell size, points
    double ogx = 0, ogy = 0; // ordinary gaps
    double gap = 0;          // centre gap
    double plm = 0, pbm = 0; // lower-left corner of cell (1, 1)
    bool turned = false;     // the cells hold pages turned a quarter ("L")

    long long cellsPerSheet() const { return static_cast<long long>(ocol) * orow; }
    // Extent of the cells on the sheet, centre gap included.
    double gridWidth() const;
    double gridHeight() const;
};

// One cell of a sheet in the order the writer walks them: turn row by row from
// the bottom, each row left to right; tumble column by column from the left,
// each column bottom up.
struct PairCell
{
    int column = 1, row = 1;
    double x = 0, y = 0; // lower-left corner
    long long slot = 0;  // page slot dealt to the cell
    bool back = false;   // the cell lies in the back half
};

// Cells of sheet `sheet` (from 0), in walking order.
std::vector<PairCell> sheet_cells(const PairGrid& g, long long sheet);

// Whether a cell lies in the back half of the grid.
bool in_back_half(const PairGrid& g, int column, int row);

// Slots after completing the last sheet: the page count rounded up to whole
// sheets (0 pages or 0 cells: 0).
long long slot_count(long long pages, long long cellsPerSheet);
long long sheet_count(long long pages, long long cellsPerSheet);

// The input page a slot shows: itself up to `pages`, then blank (0), or with
// `fillBlanks` the cycle 1, 2, ..., pages, 1, 2, ...
int slot_page(long long slot, int pages, bool fillBlanks);

// The quarter and half turns given to the page coordinates of a cell, in the
// order they are applied (each as Module1::page_rotate(angle, w, h)).
// Turn: "L" 90 (270 with head-to-head); back half of "L" +180; back half with
// flip-back +180. Tumble: "L" 90; back half of "P" +180; back half with
// flip-back +180.
std::vector<int> cell_turns(PairMode mode, bool turned, bool back, bool head, bool flipBack);
// Their sum modulo 360: how the page ends up turned in its cell.
int cell_turn(PairMode mode, bool turned, bool back, bool head, bool flipBack);

} // namespace impose
