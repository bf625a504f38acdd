// Drawing the vector output of the barcode encoder (platform/barcode) as
// filled rectangles into a box on the page. The variable-data barcode rows
// and the album codes both draw through here.
//
// BOX AND COORDINATES
// The box is given by its lower-left corner (x, y) and its size w x h in the
// coordinates in force (points, y up). The vector's units run right and down
// from its top-left corner; the drawing turns them so that the vector's top
// lies at the top of the box: a symbol comes out the right way up.
//
// SCALES
// Linear symbols (BarcodeGenerator::IsLinear): the bars from the left edge of
// the leftmost to the right edge of the rightmost fill exactly x .. x + w (the
// encoder's quiet zones take no room), and the shortest bar (the normal bar)
// becomes h tall, standing on y. Taller bars (EAN and UPC guards) keep their
// tops level with the others and reach below y by what they are longer.
// Matrix and stacked symbols: one scale w / vector width both ways; the
// modules hang from the top of the box, so a box taller than the symbol
// leaves its room at the bottom.
//
// PAINT
// Every rectangle is filled (fill mode 3) with the fill colour, transparency
// state and colour space in force; nothing else of the graphics state is set.
// A vector without rectangles, or whose scale cannot be formed (no width, bars
// of no height), draws nothing.
#pragma once

#include <QString>

class PdfEngine;
struct ZintVector;

namespace barcode {

struct BarsBox
{
    double x = 0, y = 0, w = 0, h = 0;
};

struct BarsStyle
{
    bool linear = true;
    // Added to every rectangle's width and height, growing right and up: a
    // small overlap hides hairline gaps between neighbouring modules.
    double overlap = 0;
};

// Draws the rectangles of `vector` into `box`; the number of rectangles drawn.
int drawBars(PdfEngine& engine, const ZintVector& vector, const BarsBox& box, const BarsStyle& style);

// The human-readable line: the texts of the vector's strings joined in order
// with nothing between.
QString humanReadable(const ZintVector& vector);

} // namespace barcode
