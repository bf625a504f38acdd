// The rotate writer ("<name>_rotated.pdf"): every page copied whole, the
// chosen ones given /Rotate = their own + the angle; with Landscape or
// Portrait only pages displayed the other way are turned (a square page
// never). The flip writer ("<name>_flipped.pdf"): every page rebuilt at its
// displayed size, the chosen ones mirrored left-right or top-bottom.
#pragma once

#include "pages/rotate_flip/RotateOptions.h"
#include "pages/shared/PageOutput.h"

class PdfEngine;

namespace page_rotate {

// The /Rotate a turned page gets: its own plus the angle, less 360 once
// above 360 (the engine keeps it within 0..270).
int turnedOrientation(int own, int angle);

// Whether a chosen page W x H as displayed is turned.
bool turns(Orientation only, double W, double H);

pages::WriteResult write_rotate(const RotateOptions& opt, PdfEngine& engine, const QString& pdfIn,
                                const pages::WriterHooks& hooks = {});
pages::WriteResult write_flip(const RotateOptions& opt, PdfEngine& engine, const QString& pdfIn,
                              const pages::WriterHooks& hooks = {});

} // namespace page_rotate
