// The size of an input page as a press operator sees it.
#pragma once

#include <QString>

class PdfEngine;

namespace window_kit {

struct DisplayedSize
{
    double w = 0;
    double h = 0;
    int rotation = 0; // the page's /Rotate as the engine reports it
};

// The visible box (crop box cut to the media box, see visibleBox); 0 x 0
// without a usable media box. Quarter turns exchange width and height.
DisplayedSize displayedSize(const PdfEngine& pdf, int page);

// Why a page without a usable size is refused: "Page <n> of <file name> has no size."
QString unsizedPageText(int page, const QString& pdfIn);

// The refusal (unsizedPageText) of the first of pages `first`..`last` of the
// current import without a usable size, or "" when each has one. Writers that
// draw pages at their size check their input with it before they write, so
// no page comes out 1 x 1 pt.
QString unsizedPagesRefusal(const PdfEngine& pdf, const QString& pdfIn, int first, int last);

} // namespace window_kit
