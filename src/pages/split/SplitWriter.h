// The split writer: every chosen page of one PDF cut into its parts across
// or down the page, each part a page of its own, written beside the input as
// "<name>_split.pdf".
//
// Geometry (points, origin lower left): a page is measured as displayed; part
// l has the size its row gives (equal parts, percentages of the page, or
// lengths), S(l) the sum of sizes 1..l. Each part page is w(l) + overlap wide
// (across) or h(l) + overlap + margin high (down); the page's one template is
// placed on every part page, shifted so the part shows. Rest parts ("?") share
// what the other rows leave of each page, measured on that page.
// A caption margin is added below every output page; the caption is centred
// over the part (overlap left out).
#pragma once

#include "pages/split/SplitOptions.h"

#include <QString>
#include <QStringList>

#include <functional>

class PdfEngine;

namespace page_split {

struct SplitHooks
{
    std::function<void(const QString&)> message;          // a modal message (the % warning)
    std::function<void(const QString&)> caption;          // the run button's stage caption
    std::function<void(int page, int count)> progress;    // page being processed
};

struct SplitResult
{
    bool written = false; // the output file was written
    QString pdf_out;      // the output's path (set even when nothing was written)
    int pages = 0;        // output pages
    QStringList captions; // the caption of each output page, in order (none without a text)
    QString message;      // why nothing was written, naming the file
    QStringList notes;    // the engine's notes on a written output
};

// The output file of an input: "<name without extension>_split.pdf" beside it.
QString splitOutputFor(const QString& pdfIn);

// The sizes of the parts of one page W x H points along the split direction,
// in points; rest parts take their share of this page. Left-out parts keep
// their size (their row begins with "-").
QList<double> partSizes(const SplitOptions& opt, double W, double H);

// Splits `pdfIn` on `engine` (one document from CreateNewPDF to FreePDF).
SplitResult write_split(const SplitOptions& opt, PdfEngine& engine, const QString& pdfIn,
                        const SplitHooks& hooks = {});

} // namespace page_split
