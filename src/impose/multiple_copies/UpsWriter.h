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

#include "impose/multiple_copies/UpsOptions.h"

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
    // The progress bar at `value` of `maximum`; a negative maximum hides it.
    std::function<void(int value, int maximum)> page;
    // Lets the program's other work run once (after every copy and every row).
    std::function<void()> yield;
};

// Imposes `pdfIn` with the plain multiple-copies layout.
UpsResult write_ups(const UpsOptions& opt, PdfEngine& engine, const QString& pdfIn,
                    const UpsHooks& hooks = {});

// The output file for an input (no file-system access).
QString ups_output(const QString& pdfIn);

// RUN STEPS SHARED BY THE MULTIPLE-COPIES WRITERS
// An earlier output is never deleted: the engine replaces it only with a
// complete new file.
// A stop once the output document exists: the document is freed unwritten;
// an earlier output stays as it was.
void ups_discard_output(PdfEngine& engine);
// Writes and frees the output document; the message when it cannot be
// written (an earlier output then stays as it was), or an empty text.
QString ups_close_output(PdfEngine& engine, const QString& pdfOut);

// The state and small steps every multiple-copies writer's run shares.
class UpsRunSteps
{
protected:
    // The engine's notes of earlier work are dropped: they are not this run's.
    UpsRunSteps(PdfEngine& e, const QString& in, const UpsHooks& hooks);

    void progress(const QString& caption) const;
    void yield() const;
    // A stop once the output document exists: freed unwritten.
    void fail(const QString& message);
    // Writes and frees the output (ups_close_output): res.imposed, or
    // res.message saying why not. A written output adds the engine's notes
    // to res.warnings.
    bool closeOutput();

    PdfEngine& e;
    const QString in;
    const UpsHooks& hooks;
    UpsResult res;
};

// Keeps Module1::pref_unit at a unit (when not empty) for the length of a call.
class UnitScope
{
public:
    explicit UnitScope(const QString& unit);
    ~UnitScope();
    UnitScope(const UnitScope&) = delete;
    UnitScope& operator=(const UnitScope&) = delete;

private:
    QString m_saved;
};

} // namespace impose
