// Registration marks for finishing machines, mirrored onto the four corners
// (or sides) of the area being drawn: the card, or the sheet for header rows.
// They read numbers only (no fields, functions, alignment, angle or font),
// report nothing (but VERTEX's "Invalid gradient"), save no graphics state, and leave the colours and line
// width they set in force for the rows after them:
//   OPA     four black dots (cell 5 the diameter) whose outer edges lie Side
//           (cell 1) from the left/right and Top (cell 2) from the bottom/top
//           edges, each on a white disc wider by White (cell 6) all round;
//           leaves the fill black.
//   L MARK  four L-shaped corners, legs Length (cell 5) long, line width Thick
//           (cell 6), black; a dash 5 mm long 5 mm beyond the top-left mark's
//           top leg; leaves the line width and a black stroke.
//   TOYO    the same on white L-shaped knock-outs of 12 x 5 mm per leg;
//           leaves also a white fill.
//   VERTEX  square ("R") or round ("C") marks of Size (cell 5) evenly spaced
//           along the four sides, cell 7 "HxV" marks along the horizontal and
//           vertical sides (corners counted on both), each on a knock-out
//           White (cell 6) wider all round; colour cell field 1 the marks,
//           field 2 the knock-outs (four numbers; "None" reads white; a
//           gradient in field 1 paints flat, ColourForm.h). With the
//           print layout on, the frame is the print area centred on the sheet,
//           Side and Top unread. Leaves the fill of its last group.
// Lengths are read without their sign. The 5 mm of the L MARK and TOYO dash
// is 5 mm in every unit.
#pragma once

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers::media {

void draw_opa(run::WriterContext& ctx);
void draw_lmark(run::WriterContext& ctx);
void draw_toyo(run::WriterContext& ctx);
void draw_vertex(run::WriterContext& ctx);

} // namespace vardata::writers::media
