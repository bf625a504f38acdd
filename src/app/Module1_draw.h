// Small pieces of PDF content-stream text, and the page turn on Module1::pdfo.
#pragma once

#include <QString>

class PdfEngine;

namespace Module1 {

// "1 0 0 1 x y cm " with x and y as "-0.000".
QString move(double x, double y);
// "x1 y1 m x2 y2 l s " with plain numbers: a stroked line.
QString linep(double x1, double y1, double x2, double y2);
// The path (no painting operator) of a circle of diameter d centred at (x, y):
// a translation to the lower-left corner of its square, then four Bezier
// quarters drawn clockwise from the leftmost point; pieces end with CR, the last
// with a blank. The translation stays in force after the text.
QString draw_circle(double x, double y, double d);
// Turns the coordinates of pdfo so that a w x h page placed next at the origin
// appears turned by 90, 180 or 270 degrees inside (0,0)-(h,w) resp. (w,h).
// Other angles leave the engine untouched. Throws std::logic_error when there
// is no engine.
void page_rotate(int angle, double w, double h);
// The same turn on a given engine (a worker's own).
void page_rotate(PdfEngine& engine, int angle, double w, double h);

} // namespace Module1
