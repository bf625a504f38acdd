// The size of an input page as a press operator sees it.
#pragma once

class PdfEngine;

namespace impose {

struct DisplayedSize
{
    double w = 0;
    double h = 0;
    int rotation = 0; // the page's /Rotate as the engine reports it
};

// Crop box unless missing or under 1 pt wide, then the media box (0 x 0 when
// neither is there); quarter turns exchange width and height.
DisplayedSize displayedSize(const PdfEngine& pdf, int page);

} // namespace impose
