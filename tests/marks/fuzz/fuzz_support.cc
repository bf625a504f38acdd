// The one engine drawing call Module1_draw.cpp refers to; the rewriter
// never draws through the engine, so reaching it is a fault.
#include "platform/pdf/PdfEngine.h"

#include <cstdlib>

bool PdfEngine::RotateCoords(double, double, double) { std::abort(); }
