// Writers run twice on one engine: with pages written to the file as they
// end, and with the whole output held in memory until CloseFile. The two
// outputs must show the same.
#pragma once

#include "platform/pdf/PdfEngine.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>

namespace pdffix {

// Two files show the same: qpdf --check clean (the first), page count,
// every page's whole object graph (pageDigests), every page's placements
// and one page rendered.
::testing::AssertionResult sameOutput(const QString& got, const QString& want, int renderPage = 1);

// Runs `run` (which returns the output file it wrote, or "") with pages
// written as they end, then held whole; each output is moved aside and the
// two are compared with sameOutput; the streamed file may be at most 1 %
// (+ 512 bytes) larger.
::testing::AssertionResult streamedEqualsHeld(PdfEngine& engine, const std::function<QString()>& run,
                                              int renderPage = 1);

} // namespace pdffix
