// write_var_barcode: a Code 128 barcode (symbology 20) or a QR code (58) of a
// default-page text, on a white box, in the page cell's coordinates (points).
//
// Sizes: Code 128 `m_bc_w` x `m_bc_h` with a caption zone of 10 pt below the
// bars; QR `m_bc_s` square. The box reaches 1 mm (2.83 pt) beyond the symbol
// and its caption on every side. Across: "L" starts 20 mm (56.69 pt) from the
// cell's left edge, "R" ends 20 mm from its right edge, "C" is centred on the
// whole cell. The bars of a Code 128 fill the width exactly from the first
// bar's left edge to the last bar's right edge; the caption (the encoder's
// human-readable text) stands centred 10 pt below them in `default_font`
// 10 pt. The QR code comes out the right way up: the encoder's first row at
// the top. In a QR code "*" writes a line break.
//
// Bars are black and the box white in DeviceCMYK; every bar is 0.1 pt wider
// and taller than its exact size; after the box everything is drawn fully
// opaque (an extended graphics state with opacity 1 stays set).
//
// Data the encoder refuses draws nothing, not even the box, and adds a
// warning naming the page and the data to the drawer's warnings.
#pragma once

#include <QChar>
#include <QString>

namespace albums {

struct SheetDraw;

// The height the code's box takes, from its bottom edge (points).
double codeBoxHeight(const SheetDraw& d, int symbology);

// Draws the code with its box's bottom edge at `boxBottom`. Nothing for empty
// data. False when the encoder refused the data.
bool writeVarBarcode(SheetDraw& d, int symbology, const QString& data, QChar position, double boxBottom);

} // namespace albums
