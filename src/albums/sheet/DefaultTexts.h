// write_default: the default front or back page text on a page cell.
//
// The text (`m_dp_textf` with size `m_dp_sizef` for face "f", else
// `m_dp_textb` / `m_dp_sizeb`) holds six blocks split at "^": 1-3 along the
// bottom (left, centre, right), 4-6 along the top; lines split at "|". A line
// starting "[bc]" or "[qr]" (case ignored) is a Code 128 or QR code of the
// rest of the line. Bottom blocks are drawn with "At Bottom" and "At Top &
// Bottom", top blocks with "At Top" and "At Top & Bottom".
//
// Points, origin at the cell's lower-left corner plus (x, y). A bottom block's
// last line stands 10 mm above the bottom band, its other lines above it, one
// font size apart; a top block's last line 10 mm below the top band. A code
// takes its line's place in its block, its box as tall as the code: bottom
// blocks grow upwards, top blocks downwards, so codes overlap neither each
// other nor the block's texts. Text lines: "L" 2 mm from the cell's left
// edge (plus the binding margin on side "o"), "C" centred on the whole cell,
// "R" ending 2 mm from the right edge (less the binding margin unless side
// "o"). Every line starts black (get_text).
#pragma once

#include <QString>

namespace albums {

struct SheetDraw;

void writeDefault(SheetDraw& d, double x, double y, const QString& side, const QString& face);

} // namespace albums
