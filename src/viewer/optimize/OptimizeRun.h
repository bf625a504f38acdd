// The optimiser's work on one document: the flag word and parameter record
// of the chosen options, the output name, and the engine run.
#pragma once

#include "platform/pdf/PdfTypes.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class PdfEngine;

namespace optimize {

struct Options
{
    bool flatten = false, gray = false, outlines = false, lowRes = false;
    QString imageRes, jpegQuality; // as typed
};

// 0x20000 grey, 0x400000 outlines, 0x388 lower resolution.
uint32_t flagWord(const Options& o);
// A new record; with lowRes the colour-image resolution and both qualities
// from the fields (leading number cut to a whole number, 0 for none).
OptimizeParams params(const Options& o);
// "<input without extension>_Optimized.pdf" beside the input.
QString outputName(const QString& input);

struct Outcome
{
    bool written = false;
    QString why;       // why nothing was written: the input's refusal or the engine's error
    QStringList notes; // the engine's notes on the written output
};

// Imports every page of `input`, flattens when asked, optimises and writes
// `output`. Nothing is written, the engine is left without a document and
// the import closed, when any step fails; an input without pages is refused
// (window_kit::openPages).
Outcome optimize_pages(PdfEngine& engine, const QString& input, const QString& output, const Options& o);

} // namespace optimize
