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
// (annotations the full reader has to draw, a document held in memory). Throws SourceError where the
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
// by sx, sy when they are positive and not both 1; as number `id` in the
// file when given (reserved earlier, so pages copied before could link to
// it). Annotations come along (links to pages the document holds no copy
// of left out); references to pages copied into the document lead to
// their first copy. Returns the position. Throws SourceError (nothing
// written is then referred to).
int copyPageDirect(PdfEngine::Impl& d, ImportFile& imp, int p, int position, double sx, double sy, int id = 0);

// The file's bookmarks, their references to pages leading to the pages'
// copies in the document: the top-level items are kept in
// OutDoc::outlineTops (linked when the file is written), what they lead to
// is written. Items copied before (the same file again) are left out.
// Throws SourceError (nothing written is then referred to).
void copyOutlinesDirect(PdfEngine::Impl& d, ImportFile& imp);
// The file's document information as PDF text, what it refers to written
// in place; none when it has none. Throws SourceError.
std::optional<std::string> infoDirect(SourceFile& src);

// Notes that page p of `path` is copied with content that cannot be read
// (bad compressed data, an unknown filter, no stream in its contents).
void noteDamagedContent(PdfEngine::Impl& d, int p, const QString& path);

// A page box from a parsed value (references resolved), as rectOf() does.
std::optional<PdfRect> rectOfValue(SourceFile& src, const SValue& v);
// A /Rotate value as 0, 90, 180 or 270 (anything else: 0).
int rotationOfValue(const SValue& r);
int normaliseRotation(long long r);

} // namespace pdfcore
