// The single-copy writer: lays one copy of every page of an input PDF (or the
// repeated pages the repeat mode asks for) into a grid of cells on press
// sheets and writes the sheet sides as pages of a new PDF beside the input,
// "<base>_single.pdf", or, when `pages_per_stack` is not empty, as numbered
// files "<base>_<n>.pdf" in a folder "Variable Pages from <name>" beside it.
// <base> is the input's name before its first ".pdf" (letter case ignored).
//
// ENGINE
// Everything goes through `engine`, which must be the only user of it during
// the call; Module1 drawing helpers (colour strip, page turns) are pointed at
// it for the call. The writer opens the input for import and leaves it open
// whatever happens: the caller closes it (CloseImportFile) afterwards. Every
// source page becomes one shared template per output document.
//
// RESULT
// A stop shows nothing itself: its text is in `message` for the caller to show
// (a "No" to a question stops without a message). Questions (overwrite the
// folder, add blank pages) go through `ask`. After a stop no partial output
// stays on disk; stack files closed before the stop stay, complete.
#pragma once

#include "impose/single_copy/SingleCopyOptions.h"

#include <QString>
#include <QStringList>

#include <functional>

class PdfEngine;

namespace impose {

struct SingleCopyResult
{
    bool imposed = false;  // every side written and the output closed
    QString message;       // why the run stopped; empty after a "No"
    QString pdf_out;       // the output named last
    QString nf;            // the cut-and-stack folder, empty without one
    int file_count = 1;    // stack files written (1 without cut and stack)
    QStringList written;   // files written completely, in order
    QStringList warnings;  // pages that could not be read, and the like
    int sides = 0;         // sheet sides written
};

struct SingleCopyHooks
{
    // Progress captions ("Reading page sizes.", "Laying out pages.", ...).
    std::function<void(const QString&)> progress;
    // The progress bar at `value` of `maximum` (page sizes read, then sheet
    // sides written); a negative maximum hides it.
    std::function<void(int value, int maximum)> bar;
    // Yes/no questions; unset: Module1::confirm.
    std::function<bool(const QString&)> ask;
};

// Imposes `pdfIn`. The options are read as the window's controls would be; a
// fit into `no_pg` sheets writes its scale back into opt.scale_x and ticks
// opt.percent, which the caller shows and the next file reads again.
SingleCopyResult write_single_copy(SingleCopyOptions& opt, PdfEngine& engine,
                                   const QString& pdfIn, const SingleCopyHooks& hooks = {});

// Output names for an input file (no file system access).
QString single_copy_base_name(const QString& pdfIn);
QString single_copy_output(const QString& pdfIn);
QString single_copy_stack_folder(const QString& pdfIn);

} // namespace impose
