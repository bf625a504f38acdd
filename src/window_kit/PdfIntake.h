// Checks on the documents handed to a module window's run button (by drop or
// open dialog) before they replace Module1::files, the one refusal every
// writer gives for an input whose pages the engine does not give, and the
// scratch document writers render their inputs' pages from.
#pragma once

#include <QString>
#include <QTemporaryDir>

class PdfEngine;

namespace window_kit {

// The message for a document that cannot be taken, or the empty text, in the
// words of the writers' refusal: a name without the extension ".pdf" (any
// letter case) or a file that does not begin with a PDF header ("... it is
// not a PDF file."), a file that cannot be opened and read ("... it cannot be
// read.").
QString pdfProblem(const QString& path);

// Why the engine did not give an input's pages, in the user's words: `code`
// is the engine's negative result of opening it, or 0 when it opened without
// pages ("it is protected by a password.", "it has no pages." ...).
QString unopenedReason(int code);

// The refusal of such an input, the same in every writer:
// "Unable to open <file name>: <unopenedReason(code)>".
QString unopenedText(const QString& path, int code);

// Opens `path` as the engine's current import. Its page count; or 0 when the
// engine refuses it or it has no pages: then no import of it stays open,
// `refusal` holds unopenedText and `handle` (when given) -1. The handle of the
// opened import goes to `handle`.
int openPages(PdfEngine& engine, const QString& path, QString& refusal, int* handle = nullptr);

// An unnamed document made to be rendered: its pages are written to a
// scratch file as they are finished (copied straight from their sources, out
// of memory) instead of held in memory; held in memory when no scratch
// folder can be made. Never closed to a file: freed with this object.
class ScratchDocument
{
public:
    explicit ScratchDocument(PdfEngine& engine);
    ~ScratchDocument();
    ScratchDocument(const ScratchDocument&) = delete;
    ScratchDocument& operator=(const ScratchDocument&) = delete;

private:
    PdfEngine& m_engine;
    QTemporaryDir m_folder;
};

} // namespace window_kit
