// Barcode rows: "Code 128" (20), "EAN 13" (13), "UPC A" (34), "Code 39" (8),
// "Code i25" (3), "QR Code" (58), "Data Matrix" (71) and "PDF 417" (55), the
// number being the encoder's symbology (platform/barcode).
//
// DATA: cell 7 with its fields filled; for QR Code and Data Matrix every "|"
// becomes a line feed; then the "@@" functions. QR Code takes the error
// correction level 1-4 from cell 6 (other values keep the encoder's), Data
// Matrix square symbols when cell 6 is not 0. Data the encoder refuses writes
// "Card n Line m : " + the encoder's message and draws nothing.
//
// PLACE AND SIZE: the anchor and the "+count,dx,dy" repeat of the element
// frame (shared/Frame.h; steps lose their sign, so copies step right and up).
// Each copy is turned by cell 4 about its own anchor; cell 3's first letter
// ("C", "R") and second letter ("C", "T") shift the w x h box from it. w is
// cell 5; h is cell 6 for the linear types and a Data Matrix with cell 6 not
// 0, w for QR Code, and w x the symbol's proportions for PDF 417 and a Data
// Matrix with cell 6 0.
//
// PAINT, per copy: a box behind the symbol in colour field 1 (not "None"),
// margin cell 9 field 2 all round, opaque; then a transparency state (fields
// 4 and 5 alpha in percent, field 6 "1" overprint) for the bars and the text,
// both in colour field 2. Linear bars span the box's width exactly and stand
// on its bottom, EAN and UPC guards reaching lower; 2D symbols hang from its
// top (shared drawing: marks/shared/BarcodeBars.h). A gradient in field 1
// paints the box flat (shared/ColourForm.h: its first stop's colour; one too
// short logs "Invalid gradient" and the row draws nothing). An "S-" name the
// document lacks logs "Spot colour <name> not found" once for the row and
// paints nothing in that field: no box, or no bars and no text.
//
// TEXT, when cell 9 field 1 (the size in points) is above 0: the encoder's
// human-readable line (Code 39 without "*"), or the data for 2D types, in the
// font of cell 8 (up to its "*"). EAN 13: first digit left of the symbol, then
// two groups of six centred under the halves; UPC A: first digit left, two
// groups of five, last digit right; all with the baseline a size below the
// box's bottom. Others centred, its top the gap (field 3) below the box.
#pragma once

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers::media {

void write_var_barcode(run::WriterContext& ctx, int symbology);

} // namespace vardata::writers::media
