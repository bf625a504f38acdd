// "Clip" rows: each adds one shape to the page's current path and paints
// nothing; the run's "Set Clip" row then clips to the path with the even-odd
// rule, so a shape inside another cuts a hole (two concentric circles give a
// ring). The writer never strokes, fills, sets a colour or clips itself.
//
// CELLS
// 1 X, 2 Y: the shape's position; an empty cell is the middle of the area, a
// negative value counts from the right (top) edge; "-0" and "0" are the left
// (bottom) edge. 3 Align: first letter across, last letter up. 4 Radius (R).
// 5 Width, 6 Height (C, R, T; signs dropped); for P the side count and the
// side length (sign kept). 7 the angle list of C, or the path text of D.
// 9 the shape code, the whole cell with case ignored:
//   "C"  an ellipse centred on X/Y (Align "L"/"R" puts its left/right edge
//        there, "B"/"T" its bottom/top), or sectors of it: cell 7 is a list of
//        "start,end" items joined by "|", fields and functions substituted per
//        item; a lone number a is 0..a, "360" or "0,360" the whole ellipse;
//   "R"  a rectangle, its lower-left corner on X/Y unless Align says "C"/"R"
//        across or "C"/"T" up; rounded corners with the radius of cell 4;
//   "T"  the isosceles triangle in that box, apex at the middle of its top;
//   "P"  a regular polygon from X/Y: its first side runs to the right, the
//        turns are anticlockwise; more than 10,000 sides add nothing and write
//        an error line;
//   "D"  the clip path language of cell 7, below;
//   anything else adds nothing.
//
// THE CLIP PATH LANGUAGE
// Commands joined by "," (no blank after it: a command beginning with a blank
// is skipped), each a token and its arguments separated by single blanks;
// lengths in the run's unit, coordinates absolute on the page, nothing
// substituted. A reference point starts at (0, 0) for every row:
//   M x y, L x y        move or line to (x, y), which becomes the reference;
//   RM dx dy, RL dx dy  move or line by (dx, dy) from the reference;
//   AL angle length     line from the reference at the angle (degrees,
//                       anticlockwise from the x axis);
//   B1 x1 y1 x3 y3, B2 x2 y2 x3 y3, B3 x1 y1 x2 y2 x3 y3
//                       cubic curves from the path's current point (B1: the
//                       end is the second control, B2: the current point the
//                       first); a curve leaves the reference where it was.
// Other tokens are skipped; a missing or empty argument reads 0.
#pragma once

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers::media {

void write_var_clip(run::WriterContext& ctx);

} // namespace vardata::writers::media
