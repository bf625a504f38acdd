// Writing one placed line: as text runs with the inline style codes
// (StyleCodes.h) acting, or one character at a time. Both write at (pen x, 0)
// of the line origin and need the line's colours, draw mode and graphics
// state set already.
#pragma once

#include "vardata/writers/text/TextRow.h"

#include <QString>

#include <cstdint>

class PdfEngine;

namespace vardata {
class RandomSource;
}

namespace vardata::writers {

class TextPaint;

struct RunFont
{
    QString name;
    uint32_t style = 0;
    double size = 0;
};

// The runs of a line, each at pen x: a pending fill colour ("$cc", "$dc" to
// `defaultColour`) and a pending font are applied before the next run; every
// font is set at its size x `scale`; "$df" returns to `defaults`. The first
// run is written in `start`. With `matrix`, each run is written inside its own
// saved state with the matrix set (the pen advances outside it).
void writeRuns(PdfEngine& engine, const QString& line, const RunFont& start, const RunFont& defaults,
               double scale, const QString& defaultColour, const PdfMatrix* matrix = nullptr);

// The characters of a line in the row's font at `size`:
// - "Text Kern": character i on the kern point (i - 1) x kern by its left
//   edge, centre or right edge (the row's last align letter "L", "C", "R";
//   any other letter writes nothing), the pen stepping by the kern;
// - "Text Fit": each character after the one before plus (fit width - line
//   width) / (characters - 1);
// - a size step (when `sizeStep`): each character at the size before it plus
//   the step, while that stays above 0, advancing by its own width;
// - otherwise each character after the one before.
// With `paint`, its random colours are drawn from `generator` before every
// character.
void writeCharacters(PdfEngine& engine, const TextRow& row, const QString& line, double size,
                     bool sizeStep, TextPaint* paint = nullptr, RandomSource* generator = nullptr);

} // namespace vardata::writers
