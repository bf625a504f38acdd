// The resize module's four writers. Each turns one input PDF into one new PDF
// beside it, one output page per input page in the same order; pages that are
// not chosen are copied at their displayed size.
//
//   write_margins     "<name>_resized.pdf": per side a margin added (filled
//                     strip) or cut, facing-page modes, cut marks, caption,
//                     the page viewer's measured margins ("W"/"M" codes) and
//                     angles ("R");
//   write_set_size    "<name>_resized.pdf": every chosen page set to one size
//                     (typed, own, "max" or "min") at one of nine anchors;
//   write_bleed_pdf   "<name>_bleed.pdf": bleed from eight mirrored copies of
//                     the page's template;
//   write_bleed_jpeg  "<name>_bleed.pdf": bleed from mirrored strips of a
//                     200-dpi CMYK rendering of the page (or of page 1).
//
// Geometry in points, origin at the output page's lower-left corner; input
// pages are measured as displayed (crop box, else media box; quarter turns
// exchange width and height). An earlier output is replaced only by a
// complete new file; nothing is written when a writer refuses.
#pragma once

#include "pages/resize/ResizeOptions.h"

#include <QString>
#include <QStringList>

#include <functional>

class PdfEngine;

namespace page_resize {

struct ResizeHooks
{
    std::function<void(const QString&)> message; // a modal message
    std::function<void(const QString&)> caption; // the run button's stage caption
};

struct ResizeResult
{
    bool written = false; // the output file was written
    QString pdf_out;      // the output's path (set even when nothing was written)
    QString message;      // why nothing was written (already shown through hooks)
    QStringList notes{};  // the engine's notes on a written output
};

// "<name without extension>_resized.pdf" beside the input.
QString resizedOutputFor(const QString& pdfIn);
// The name up to its first ".pdf" (case ignored; the whole name without one)
// and "_bleed.pdf", beside the input.
QString bleedOutputFor(const QString& pdfIn);

// True when a margin field asks for the page viewer's values: "R", or a text
// beginning with "W" or "M".
bool isMarginCode(const QString& field);

ResizeResult write_margins(const ResizeOptions& opt, PdfEngine& engine, const QString& pdfIn,
                           const ResizeHooks& hooks = {});
ResizeResult write_set_size(const ResizeOptions& opt, SetSizeState& state, PdfEngine& engine,
                            const QString& pdfIn, const ResizeHooks& hooks = {});
ResizeResult write_bleed_pdf(const ResizeOptions& opt, PdfEngine& engine, const QString& pdfIn,
                             const ResizeHooks& hooks = {});
ResizeResult write_bleed_jpeg(const ResizeOptions& opt, PdfEngine& engine, const QString& pdfIn,
                              const ResizeHooks& hooks = {});

} // namespace page_resize
