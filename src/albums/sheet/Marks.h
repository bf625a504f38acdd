// Crop, binding, band and centre marks around a page cell; registration marks
// at the sheet's corners; the sheet outline.
//
// Points, y up. Marks are lines 0.5 pt wide, all of one call stroked once.
#pragma once

#include <QString>

class PdfEngine;

namespace albums {

struct SheetDraw;

// Cell marks with the cell's lower-left corner at (x, y), every line `length`
// long running outwards from the cell's edge. Stroked with the stroke colour
// in force. A margin gets its marks when it is above 0; "o" is the side with
// the binding margin on the left (across) or at the top (down).
// Across: corners, the binding line (always), band lines, and with
// Centre Mark the middle of the part beyond a left binding margin, above and
// below the cell. Down: corners, band lines, binding lines, and with Centre
// Mark the middle of the cell's height, left and right of it.
void drawCropMarks(SheetDraw& d, double x, double y, const QString& side, double length);
void drawCropMarksDown(SheetDraw& d, double x, double y, const QString& side, double length);

// Registration marks of the kind `m_opa_cnc` (1 OPA dots, a white ring then a
// black disc; 2 L-marks; 3 plus marks; anything else none) at the corners
// `lr` (0 left and right, 1 left, 2 right) and `tb` (0 top and bottom, 1 top,
// 2 bottom) choose, `m_s_margin` from the sides and `m_t_margin` from the top
// and bottom of the sheet. Colours CMYK; L and plus marks `m_w_margin` wide.
void drawRegMarks(SheetDraw& d);

// The outline of the grid whose first cell column starts at `gridX0` (job
// units, signed; a duplex back passes its mirrored grid): lines along the
// middle of every gutter and half a gutter outside the grid, black, 0.5 pt,
// stroked once. None for a grid of one cell.
void drawOutline(SheetDraw& d, double gridX0);

} // namespace albums
