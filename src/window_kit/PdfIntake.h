// Checks on the documents handed to a module window's run button (by drop or
// open dialog) before they replace Module1::files.
#pragma once

#include <QString>

namespace window_kit {

// The message for a document that cannot be taken, or the empty text:
// a name without the extension ".pdf" (any letter case), a file that cannot
// be opened and read, or one that does not begin with a PDF header.
QString pdfProblem(const QString& path);

// Why the engine did not give an input's pages, in the user's words: `code`
// is the engine's negative result of opening it, or 0 when it opened without
// pages ("it is protected by a password.", "it has no pages." ...).
QString unopenedReason(int code);

} // namespace window_kit
