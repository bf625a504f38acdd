// Reading a PDF into the manual imposition page list: one row per page with
// its displayed size in the preferred unit and its mark against the print
// area, and the name of the output beside the input.
#pragma once

#include "impose/manual/ManualPages.h"

#include <QList>
#include <QString>

class PdfEngine;

namespace impose::manual {

// The input's name up to its first ".pdf" (letter case ignored; the whole
// name when it has none) followed by "_manual.pdf", or "_manual_back.pdf"
// for the back of the sheets, in the input's folder.
QString outputFile(const QString& input, bool backSide);

// The pages of the engine's current import as page rows: "Page" from 1,
// "Width" and "Height" the displayed size (crop box, else the media box;
// quarter turns exchange them) in the preferred unit as plain numbers, "R"
// the oversize mark against pw x ph, "Scale" "1". `oversize` receives the
// numbers of the pages marked "X".
PageTable pageRows(const PdfEngine& pdf, double pw, double ph, QList<int>* oversize = nullptr);

} // namespace impose::manual
