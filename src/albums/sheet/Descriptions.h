// write_desc: the nine-part job description on a page cell or along the
// bottom of the sheet.
//
// Parts (split at "^", missing parts empty): 1-3 below the page (left,
// centre, right aligned) or in its binding margin, 4-6 above it, 7-9 along the
// sheet's bottom edge. Where page texts go follows "At Bottom", "At Top",
// "At Top & Bottom" or "In Binding Margin"; in vertical albums ("Hor" not
// chosen) the bands lie left and right of the page and the texts run upwards,
// while binding-margin texts run straight across.
//
// Coordinates: points, origin at the page cell's lower-left corner (where =
// the page's side "o" or "e") or the sheet's (where = "s"), offset by dx, dy.
// Page texts use the job's font, size and style; sheet texts `default_font`,
// regular, 10 pt. Every length goes through the points conversion term by
// term; ascent and descent are those of the font set. The colour runs follow
// the colour space in force (the writers draw in DeviceCMYK).
#pragma once

#include <QString>

namespace albums {

struct SheetDraw;

void writeDesc(SheetDraw& d, double dx, double dy, const QString& where);

} // namespace albums
