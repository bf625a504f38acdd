// The shapes writer: copies a PDF page by page and draws the chosen shape, as
// a straight row of copies, over the selected pages.
#pragma once

#include "marks/shapes/ShapesOptions.h"
#include "marks/shared/GradientGeometry.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class PdfEngine;

namespace shapes {

// "<name up to its first .pdf>_shapes.pdf" beside the input.
QString outputPath(const QString& input);

// A message naming the colour field whose text is no colour ("Random", the
// empty text of a cancelled or replayed "Custom"), or "" when all can be painted.
QString colourProblem(const ShapesOptions& o);

// Whether `page` is listed in the expanded page text (",1,2,"); numbers are
// compared by value, so "05" selects page 5.
bool pageSelected(const QString& pageText, int page);
// The page numbers of the expanded page text, read once.
QSet<int> selectedPages(const QString& pageText);

// A length text in points, as the unit conversion rounds it (two decimals).
double toPoints(const QString& text, const QString& unit, bool keepSign);

// One copy's place and size, in points and degrees.
struct Geometry
{
    double x = 0, y = 0; // anchor point
    double w = 0, h = 0; // shape box
    double angle = 0;
    double radius = 0;   // corner radius
};
Geometry geometry(const ShapesOptions& o, double pgW, double pgH);

// Copies drawn: the whole part of r_n + 1, none below 1.
int copyCount(const ShapesOptions& o);

struct Dash
{
    QString pattern; // "" solid
    int phase = 0;
};
Dash dashPattern(const ShapesOptions& o, double pgH);

// Fill modes of an outline: 3 fill, 4 stroke, 5 both, 0 nothing.
int paintMode(const QString& fill, const QString& stroke);

// The four components of a colour text (missing fields 0).
std::vector<double> components(const QString& colour);

// Axis of a linear gradient: start and end, page coordinates.
using Axis = gradient::Axis;
// The gradient geometry of src/marks/shared with the window's alignment:
// the first letter C or R and the last letter C or T (others L and B).
// `horizontal`: along the base of the shape box, else from its base to its top.
Axis gradientAxis(const Geometry& g, const QString& ali, bool horizontal);
// Middle of the shape box, page coordinates.
void radialCentre(const Geometry& g, const QString& ali, double* cx, double* cy);

// Draws every copy on the open page of `pdf` (pgW x pgH points); leaves the
// graphics state as it found it.
void drawShapes(PdfEngine& pdf, const ShapesOptions& o, double pgW, double pgH);

struct Outcome
{
    bool ok = false;
    QString out;     // the output path
    QString problem; // message when nothing was written
    QStringList notes; // the engine's notes on a written output
};
// Writes the output of `input`; an earlier output is replaced only by a
// complete new one.
Outcome writeDocument(PdfEngine& pdf, const QString& input, const ShapesOptions& o);

} // namespace shapes
