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

// A page box from a parsed value (references resolved), as rectOf() does.
std::optional<PdfRect> rectOfValue(SourceFile& src, const SValue& v);
// A /Rotate value as 0, 90, 180 or 270 (anything else: 0).
int rotationOfValue(const SValue& r);
int normaliseRotation(long long r);

} // namespace pdfcore
