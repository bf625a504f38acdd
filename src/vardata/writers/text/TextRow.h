// The values of one text row that the steps of the text writers share: the
// row's font, sizes, placement cells, leading and lines, and the path its
// lines take. Built when a row starts, dropped when it ends.
#pragma once

#include "platform/pdf/PdfTypes.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace vardata::writers {

enum class RowKind { Text, Kern, Fit, Transform };

// How a row's lines are written: clipped glyphs painted with shadings; text
// runs honouring the inline style codes; or one character at a time (kerned
// and fitted rows, random colours, a size step), codes written as characters.
enum class LinePath { Gradient, Runs, Characters };

struct TextRow
{
    RowKind kind = RowKind::Text;
    LinePath path = LinePath::Runs;
    QString font;           // cell 8 up to the first "*"
    uint32_t style = 0;     // font_style of the cell 8 style name
    double size = 0;        // cell 9 before "+", points
    double step = 0;        // cell 9 after "+": the size step per character
    double currentSize = 0; // the row size, lowered by fitting
    QString align;          // cell 3: first letter horizontal, last vertical
    double angle = 0;       // cell 4, degrees
    double x = 0, y = 0;    // the anchor; y is the baseline of the next line
    double leading = 0;     // points between baselines, not negative once prepared
    bool gapGiven = false;  // cell 6 field 2 not empty: empty lines take `gap`
    double gap = 0;
    int blankCount = 0;     // lines that hold only blanks, when the gap is given
    double maxWidth = 0;    // "Text" and "Text Transform": |cell 5| in points, 0 no limit
    bool fitEach = false;   // "Text": cell 5 begins with "-", each line fitted by itself
    double pitch = 0;       // "Text Kern": the kern; "Text Fit": the fit width
    PdfMatrix matrix;       // "Text Transform": (1, tilt, skew, height, 0, 0)
    QStringList lines;

    QChar horizontal() const { return align.isEmpty() ? QChar() : align.front().toUpper(); }
    // Also the character alignment of a "Text Kern" row.
    QChar vertical() const { return align.isEmpty() ? QChar() : align.back().toUpper(); }
};

// What the drawing of one line uses: its width, the width up to and
// including its first "." (decimal alignment) and its font size.
struct LineMetrics
{
    double width = 0;
    double decimalWidth = 0;
    double size = 0;
};

// The path of a row's lines: a fill field beginning "Linear" (case ignored)
// is a gradient; "Text" and "Text Transform" rows without a size step and
// without a "Random" colour write runs; every other line goes character by
// character.
LinePath linePath(RowKind kind, const QString& fill, const QString& stroke, double step);

} // namespace vardata::writers
