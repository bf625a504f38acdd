// The scale writer: each chosen page of one PDF brought to the target size
// by the chosen fit, every other page copied at its own size, written beside
// the input as "<name>_scaled.pdf" with one output page per input page.
//
// Pages are measured as displayed (W x H). With both targets TW x TH: a
// proportional fit makes a page k*W x k*H (k the smaller factor); exact
// gives TW x TH with the page fitted inside, centred, and bands of the fill
// colour; crop gives TW x TH with the page covering it, centred; stretch
// scales each side to its target. With one target the other side follows
// proportionally, or keeps its size for "Stretch Side" and "Repeat to size"
// (copies of the page at its own size side by side or stacked).
// A chosen page that cannot be scaled (no target, a target of 0 or below,
// a page of width or height 0, a repeat target smaller than the page) is
// copied unchanged.
#pragma once

#include "pages/scale/ScaleOptions.h"
#include "pages/shared/PageOutput.h"

#include <QList>

class PdfEngine;

namespace page_scale {

struct ScaleResult : pages::WriteResult
{
    // The size fields as the window shows them afterwards (the scanned sizes,
    // or the percentage texts again), when fieldsSet.
    bool fieldsSet = false;
    QString s_width, s_height;
    double max_wd = 0, max_ht = 0, min_wd = 0, min_ht = 0;
};

// The options as the window's target rule leaves them when percentage
// targets are put into the size fields: both given ticks exact unless crop or
// stretch is ticked; one or none unticks exact and crop.
ScaleOptions afterPercentTargets(ScaleOptions opt);

// Output size, factors and offsets of one page; `copies` > 0 for repeat.
struct PagePlan
{
    double pw = 0, ph = 0;      // the new page
    double x = 0, y = 0;        // where the page's lower-left corner lands
    double w = 0, h = 0;        // the size it is placed at
    int copies = 1;             // placed copies (repeat: side by side / stacked)
    bool acrossRepeat = true;   // repeat copies go to the right (else upwards)
    double bandX = 0, bandY = 0; // exact bands left/right and below/above
};

// The plan of a chosen page W x H for targets given as texts in the
// preferred unit ("" not given), by the options' fit.
PagePlan planPage(const ScaleOptions& opt, const QString& tw, const QString& th, double W, double H);

ScaleResult write_scale(const ScaleOptions& opt, PdfEngine& engine, const QString& pdfIn,
                        const pages::WriterHooks& hooks = {});

} // namespace page_scale
