// The colour stops of a gradient laid out as a chain of two-colour shadings:
// one shading for each pair of neighbouring stops, end to end, never one
// shading with a multi-stop function. Every gradient writer (text stamps,
// shapes, the variable-data text rows and shapes) builds its shadings here;
// each computes its own axis or centre and chooses which segments extend.
//
// STOPS
// A stop's colour is a CMYK colour text: the first four blank-separated
// pieces read as numbers (a missing or empty piece 0). Its location is the
// leading number of its location text. Only differences of locations count:
// the first stop of the walk always sits at the axis start (or on the start
// circle), whatever its own location. Locations are neither sorted nor
// clamped: a step of 0 gives a zero-length shading, a negative step one that
// runs backwards; each is still made and listed.
//
// PACKING
// A colour becomes PdfEngine::CMYK of each component times 255, cut toward
// zero (1 gives 255, 0.5 gives 127, 0.2 gives 51), unclamped here (the engine
// clamps).
//
// COORDINATES
// Shadings are made in the coordinates in force when these functions run: the
// engine keeps each shading where it was computed (callers make the chain
// before they move to the element's placement).
#pragma once

#include "marks/shared/GradientStyle.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class PdfEngine;

namespace gradient {

// The packed CMYK value of a stop colour text.
uint32_t packedColour(const QString& colour);

// Forward: stops from first to last. Reversed: from last to first, the last
// stop's colour at the axis start.
enum class Walk { Forward, Reversed };

// The walk of a linear gradient by its direction text, compared whole: "0"
// and "90" forward, "180" and "270" reversed, any other text none (no
// shading is made).
std::optional<Walk> linearWalk(const QString& direction);

// Which segments continue their end colours beyond their ends: none, or both
// ends of the first segment of the walk only.
enum class Extend { None, FirstSegment };

// Axial segments along the axis that starts at (x0, y0) and moves by
// (dx, dy) for a location step of 1. Returns the handles in walk order.
std::vector<int> axialChain(PdfEngine& pdf, const QList<Stop>& stops, Walk walk, double x0,
                            double y0, double dx, double dy, Extend extend);

// Radial rings around (cx, cy), always walked forward: the first ring starts
// at radius r0 and each ring's end radius is its start less the location
// step times `step`. Returns the handles in walk order.
std::vector<int> radialChain(PdfEngine& pdf, const QList<Stop>& stops, double cx, double cy,
                             double r0, double step, Extend extend);

} // namespace gradient
