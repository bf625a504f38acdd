// The join writer: the pages of one PDF taken in groups, each group placed
// on one new page side by side, one above the other, or one over another,
// with gutters, gutter fill and cut marks, written beside the input as
// "<name before the first .pdf>_joined.pdf".
//
// Geometry (points, origin lower left): pages come upright as displayed, at
// their displayed size; an entry's angle turns its page with page_rotate
// inside its slot. Cut marks leave a margin of the mark length round the
// arrangement. Strips and marks are device CMYK.
#pragma once

#include "pages/join/JoinGroups.h"
#include "pages/join/JoinOptions.h"

#include <QString>
#include <QStringList>

#include <functional>

class PdfEngine;

namespace page_join {

struct JoinHooks
{
    std::function<void(const QString&)> message;       // the blank-pages warning
    std::function<void(const QString&)> caption;       // the run button's caption
    std::function<void(int value, int maximum)> progress;
    RandomInt random; // "Random" colours; unset: the program's generator
};

struct JoinResult
{
    bool written = false;
    QString pdf_out; // set before anything can fail
    QString mess;    // "Joined file <name> created." or why nothing was written
    int pages = 0;   // output pages
    QStringList notes; // the engine's notes on a written output
};

// "report.pdf" -> "report_joined.pdf" beside it: the name before the first
// ".pdf" (any letter case), or the whole name without one.
QString joinOutputFor(const QString& pdfIn);

// The cut marks of one placed page, drawn in the current frame.
struct CutMarks
{
    double bleed = 0;  // marks lie this far inside the page edges
    double length = 0; // outward from the edges; negative: inward
    bool singleRow = true;
    bool horizontal = true, vertical = false; // hor_ver 0 or 2, hor_ver 1
    QString color;     // "Random" or four CMYK fractions
};
void draw_cut_marks(PdfEngine& engine, const CutMarks& marks, int position, int count,
                    double left, double bottom, double width, double height,
                    const RandomInt& random);

// A colour text read as four CMYK fractions; "Random" draws them.
std::vector<double> cmykOf(const QString& color, const RandomInt& random);

// Joins `pdfIn` on `engine`, which must be Module1::pdfo (page_rotate turns
// that one). The earlier output stays until the new one is complete.
JoinResult write_join(const JoinOptions& opt, PdfEngine& engine, const QString& pdfIn,
                      const JoinHooks& hooks = {});

} // namespace page_join
