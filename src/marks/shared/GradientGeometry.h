// Where a gradient lies on a placed box: the axis of a linear gradient and
// the centre of a radial one, in the coordinates the box's anchor is given in
// (the shadings are made there, before the box is placed).
//
// The box is w x h, turned by `angle` degrees counter-clockwise about its
// anchor (x, y) (sine and cosine as Module1::sin_deg and cos_deg round them).
// The anchor lies at the fractions (fh, fk) of the box: fh of its width from
// its left edge, fk of its height from its bottom edge; each caller maps its
// own alignment codes to fractions ("LB" 0, 0; "CC" 0.5, 0.5; "RT" 1, 1).
#pragma once

namespace gradient {

struct PlacedBox
{
    double x = 0, y = 0; // anchor
    double w = 0, h = 0;
    double angle = 0; // degrees
};

struct Axis
{
    double sx = 0, sy = 0, ex = 0, ey = 0;
};

// widthAxis: along the box's bottom edge, from its left end to its right end.
// Otherwise across its height on the line through the anchor, from the
// bottom edge to the top edge (fh plays no part).
Axis gradientAxis(const PlacedBox& b, double fh, double fk, bool widthAxis);

// The middle of the box.
void radialCentre(const PlacedBox& b, double fh, double fk, double* cx, double* cy);

} // namespace gradient
