// Where a placed row of the manual page list lies on its sheet. The sheet
// canvas and the PDF writer both draw from this one mapping, so the output
// shows each sheet as the canvas does.
#pragma once

#include "impose/manual/ManualPages.h"

#include <QTransform>

namespace impose::manual {

// Maps a point of the placed page as printed (u across from its own
// lower-left corner, v upwards, millimetres of the scaled page) onto the
// sheet: x millimetres from the sheet's left edge, y below its top edge.
// The page's lower-left corner lies on ("X", "Y") and the page turns "R"
// degrees clockwise about it. From the back (`backSide`) the place and the
// turn are mirrored about the sheet's vertical centre line, `sh_wd` wide;
// the page's content is not mirrored.
QTransform placement(const PageTable& t, int row, double sh_wd, bool backSide);

// The scaled size of a row's page, millimetres.
double scaledWidth(const PageTable& t, int row);
double scaledHeight(const PageTable& t, int row);

// A row that has a place to be drawn at: not marked "X", with both "X" and
// "Y" filled.
bool positioned(const PageTable& t, int row);

} // namespace impose::manual
