// Checks on the documents handed to an imposition window's run button (by
// drop or open dialog) before they replace Module1::files.
#pragma once

#include <QString>

namespace impose {

// The message for a document that cannot be imposed, or the empty text:
// a name without the extension ".pdf" (any letter case), a file that cannot
// be opened and read, or one that does not begin with a PDF header.
QString pdfProblem(const QString& path);

} // namespace impose
