// Pages of plain source files copied straight into a spooled output.
#pragma once

#include "PdfEngine_p.h"
#include "PdfSource_p.h"

#include <climits>
#include <optional>

namespace pdfcore {

// importPageDirect(): the page needs the full reader (QPDF).
constexpr int kNeedsFullReader = INT_MIN;

// Page p (1-based, in range) of `imp` as a template of the open document,
// to be copied straight into the spool on first use (writeDirect). Returns
// the template handle, a PdfError code (failed with a message), or
// kNeedsFullReader when the page or the document is not for this way
// (annotations, a document held in memory). Throws SourceError where the
// file is damaged: the caller then uses the full reader, which repairs what
// it can.
int importPageDirect(PdfEngine::Impl& d, ImportFile& imp, int p);
// Writes the page's form and what it leads to into the spool; returns the
// form's number there. Throws SourceError where the file is damaged
// (nothing written is then referred to).
int writeDirect(PdfEngine::Impl& d, const PendingPage& page);

// Whether page p (1-based, in range) of `imp` can be copied whole straight
// into the spool: 0 yes, kNeedsFullReader, or a PdfError code (failed with
// a message: the page refers to the page tree). Throws SourceError.
int checkPageDirect(PdfEngine::Impl& d, ImportFile& imp, int p);
// Copies page p whole into the spool as page `position` of the document
// (the end when out of range), its inherited attributes put on it, scaled
// by sx, sy when they are positive and not both 1. Returns the position.
// Throws SourceError (nothing written is then referred to).
int copyPageDirect(PdfEngine::Impl& d, ImportFile& imp, int p, int position, double sx, double sy);

// Notes that page p of `path` is copied with content that cannot be read
// (bad compressed data, an unknown filter, no stream in its contents).
void noteDamagedContent(PdfEngine::Impl& d, int p, const QString& path);

// A page box from a parsed value (references resolved), as rectOf() does.
std::optional<PdfRect> rectOfValue(SourceFile& src, const SValue& v);
// A /Rotate value as 0, 90, 180 or 270 (anything else: 0).
int rotationOfValue(const SValue& r);
int normaliseRotation(long long r);

} // namespace pdfcore
