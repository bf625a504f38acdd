// "Image" rows: a picture file named by cell 7 (fields, functions), lying
// directly in the template's folder (MediaCells.h: fileInTemplateFolder).
//
// SIZE: w and h are cells 5 and 6 (signed); either 0 follows the other by
// the picture's pixel proportions; cell 8 "Y" fits the picture inside w x h
// keeping them. PLACE: X (cell 1 up to "+") and Y (cell 2), an empty cell the
// middle, a text beginning with "-" counted from the right (top) edge; the
// row is turned by cell 4 about that anchor, and cell 3's first letter
// ("C", "R") and last letter ("C", "T") shift the picture from it. Copies
// ("+count,dx,dy", steps without sign) step along the turned axes.
//
// PER COPY: the picture's own colour space (grey, RGB or CMYK by a JPEG's or
// TIFF's components) around the picture, device CMYK after it; clip cell 9
// "C" an ellipse, a number above 0 a rounded rectangle of that radius; the
// opacity of colour fields 4 (picture) and 5 (outline); an outline in colour
// field 2 (not "None") of width field 3, cut by the clip.
//
// ERRORS: nothing before the name's first "." skips the row silently. A name
// that is not found writes "Card n Line m : Image <name> not found". A
// picture that cannot be read or inserted shows "Failed to import image :
// <name>" once per file and run, and writes "Card n Line m : Image <name>
// could not be read" for every card it fails on; the copies after the failing
// one are not drawn.
#pragma once

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers::media {

void write_var_image(run::WriterContext& ctx);

} // namespace vardata::writers::media
