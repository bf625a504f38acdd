// The multiple-copies (step-and-repeat) writer: every page of an input PDF is
// repeated as often as it fits on a press sheet, one sheet per input page,
// with the sheet furniture, cut and registration marks the options ask for.
// The output is "<base>_ups.pdf" beside the input, <base> being the input's
// name before its first ".pdf" (letter case ignored).
//
// ENGINE
// Everything goes through `engine`, which must be the only user of it during
// the call; Module1::pdfo is pointed at it for the call (the colour strip and
// page turns draw there). The input is opened for import and left open
// whatever happens: the caller closes it (CloseImportFile). Every input page
// is imported once, as one template placed in every cell of its sheet.
//
// RESULT
// The writer shows nothing itself; a stop leaves its text in `message` for
// the caller to show, and no output file on disk. An input the engine cannot
// read (missing, damaged, protected, no pages) is reported as `unreadable`,
// with a message naming it, so that a run can go on with its other files.
#pragma once

#include "impose/UpsOptions.h"

#include <QString>
#include <QStringList>

#include <functional>

class PdfEngine;

namespace impose {

struct UpsResult
{
    bool imposed = false;    // every sheet written and the output closed
    bool unreadable = false; // the input could not be read; nothing written
    QString message;         // why the writer stopped
    QString pdf_out;         // the output file (named also when nothing was written)
    int ocol = 0, orow = 0;  // main grid of the last sheet laid out
    int total = 0;           // copies on the last sheet laid out
    int sheets = 0;          // sheets written
    QStringList warnings;    // pages that could not be read, and the like
};

struct UpsHooks
{
    // Stage captions: "Reading page sizes.", "Laying out pages.", "Writing PDF".
    std::function<void(const QString&)> progress;
    // The page being laid out (from 1) of `count`; (0, 0) when the bar is hidden.
    std::function<void(int page, int count)> page;
    // Lets the program's other work run once (after every copy and every row).
    std::function<void()> yield;
};

// Imposes `pdfIn` with the plain multiple-copies layout.
UpsResult write_ups(const UpsOptions& opt, PdfEngine& engine, const QString& pdfIn,
                    const UpsHooks& hooks = {});

// The output file for an input (no file-system access).
QString ups_output(const QString& pdfIn);

} // namespace impose
