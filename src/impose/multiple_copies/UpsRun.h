// The multiple-copies run: the form check, one writer per file of a list, the
// closing report and the hand-over of outputs to a script's next step.
//
// Writers: the plain writer (write_ups) is built in; the work-and-turn and
// work-and-tumble writers plug in through set_turn_writer/set_tumble_writer
// (at start-up). While one is missing, choosing its mode stops the run with a
// message saying it is not available yet.
#pragma once

#include "impose/multiple_copies/UpsOptions.h"
#include "impose/multiple_copies/UpsWriter.h"
#include "window_kit/DocumentRun.h"

#include <QString>
#include <QStringList>

#include <functional>

class PdfEngine;

namespace impose {

// A writer of the multiple-copies window: imposes one input file.
using UpsWriterFn =
    std::function<UpsResult(const UpsOptions&, PdfEngine&, const QString& pdfIn, const UpsHooks&)>;

void set_turn_writer(UpsWriterFn writer);
void set_tumble_writer(UpsWriterFn writer);

// The writer a run uses for these options: work and turn when `turn` is
// ticked, else work and tumble when `tumble` is, else the plain writer. An
// unset writer comes back empty.
UpsWriterFn ups_writer_for(const UpsOptions& opt);

// The form check made before any file is imposed: the message that stops the
// run, or an empty text.
QString check_ups_form(const UpsOptions& opt);

struct UpsRunHooks
{
    UpsHooks writer;
    // A message box (modal in the window).
    std::function<void(const QString&)> message;
    // File i (from 0) is about to be imposed.
    std::function<void(int i, const QString& file)> fileStarted;
    // File i is done (written or skipped as unreadable); the writer's result.
    std::function<void(int i, const UpsResult& r)> fileDone;
};

struct UpsRunOutcome
{
    bool completed = false; // every entry was taken (unreadable ones skipped)
    bool failed = false;    // a writer stopped the run (after its message)
    int written = 0;        // outputs written
    QString lastOut;        // output of the last file written
    QString report;         // the closing report ("" when none is due)
};

// Imposes every entry of `files` in order with the options. Stops at an empty
// entry or at a writer's stop (after its message); an unreadable file is
// reported and skipped. While `runMode` is not empty each output takes its
// input's place in `files`. The closing report is shown (through `message`)
// unless runMode is "r"; the import file is closed after every file.
UpsRunOutcome run_ups(const UpsOptions& opt, PdfEngine& engine, QStringList& files,
                      const QString& runMode, const UpsRunHooks& hooks);

// What the run needs of the window it runs in; unset members do nothing.
// The module window's run hooks (showFile, resetButton, writeScript,
// closeWindow, openOutput; window_kit::RunWindow), and:
struct UpsRunWindow : window_kit::RunWindow
{
    std::function<void(const QString&)> caption;     // a stage caption on the run button
    std::function<void(int page, int count)> progress; // the progress bar; (0, 0) hides it
    std::function<void()> yield;       // the event loop, once
};

// The hooks that show a run in its window `w`: stage captions and pages on the
// run button, messages in message boxes, each document's name in the file
// field, and after each document the run button reset (interactive runs,
// `runMode` empty).
UpsRunHooks windowHooks(const UpsRunWindow& w, const QString& runMode);

// The window's run (do_action) on Module1::files with the options: the form
// check, the files imposed one by one with messages through ui::dialogs(),
// then, by Module1::run_mode, the file field cleared (interactive), the window
// closed after a resumed replay, or the step recorded; the last output opened
// when Module1::view_imposed is set.
UpsRunOutcome do_ups_run(const UpsOptions& opt, PdfEngine& engine, const UpsRunWindow& w);

// The closing report of a run that wrote `written` files of `entries`.
QString ups_report(const UpsOptions& opt, int entries, int written, const UpsResult& last);

} // namespace impose
