// The run shared by the page tools and the mark writers: every document of
// Module1::files in turn, then the end of the run by Module1::run_mode.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class PdfEngine;
class QAbstractButton;
class QLineEdit;
class QProgressBar;
class QWidget;

namespace window_kit {

// What a run needs of its window; unset members do nothing.
struct RunOutcome;

struct RunWindow
{
    std::function<void(const RunOutcome&)> report; // the closing message, before the steps below
    std::function<void(const QString&)> showFile; // the input's name in pdf_file, "" clears it
    std::function<void()> resetButton;            // resting caption, progress bar hidden
    std::function<void()> writeScript;            // the window's step appended to the script
    std::function<void()> closeWindow;
    std::function<void(const QString&)> openOutput; // shown in the desktop's viewer
    bool skipEmpty = false; // an empty entry is passed over instead of ending the run
};

// One document's outcome: whether it succeeded and its one output ("" when
// it writes several or none).
struct DocOutcome
{
    bool ok = false;
    QString out;
    bool stop = false; // the run ends here, as at an empty entry
    QStringList notes{}; // the engine's notes on the document, shown by showNotes
};

// The outcome of a writer's document: when nothing was written its refusal
// is shown (the one message of the failure) and the document failed;
// otherwise it succeeded with `out` and the writer's notes.
DocOutcome writerOutcome(bool written, const QString& out, const QString& refusal,
                         const QStringList& notes = {});

struct RunOutcome
{
    bool completed = false; // every entry was taken
    int succeeded = 0;
    QString lastOut;        // output of the last document that wrote one
};

// For each entry of Module1::files in order: an empty entry (unless
// skipEmpty), or a document whose outcome says stop, ends the run at once (no
// closing steps); else its name is shown, `each` runs, its notes and those
// the engine still holds are shown (showNotes), the engine's import is
// closed, and while a
// script is recorded or replayed a successful document's output takes its
// place in Module1::files (a failed one keeps its input). Interactive runs
// reset the run button after every document.
// Afterwards: the report, then endOfRun with the last output.
RunOutcome runFiles(PdfEngine& engine, const RunWindow& w,
                    const std::function<DocOutcome(int index, const QString& file)>& each);

// The end of a run, the same for every module window: the file field
// cleared (interactive), the window closed after a resumed replay
// (Module1::wait cleared), the step recorded (run mode "n"), and `lastOut`
// opened when Module1::view_imposed is set and it exists. Run-mode letters
// count in either case.
void endOfRun(const RunWindow& w, const QString& lastOut);

// The closing message most runs show: nothing while a script replays or when
// no document succeeded; otherwise `one` for a run of one (Single::Document:
// Module1::files had one entry; Single::Written: one document succeeded), else
// `many`.
enum class Single { Document, Written };
using RunText = std::function<QString(const RunOutcome&)>;
std::function<void(const RunOutcome&)> closingMessage(Single rule, RunText one, RunText many);

// The usual hooks of a module window: `pdfFile` shows the input's name, the
// run button gets its resting caption back and the progress bar is hidden, the
// window closes, the output opens in the desktop's viewer (a hook whose
// control is nullptr stays unset). `report` and `writeScript` are left to the
// window.
RunWindow standardRun(QWidget* window, QLineEdit* pdfFile, QAbstractButton* runButton,
                      QProgressBar* progress, const std::function<QString()>& resting);

// Writer hooks: the stage shown as the run button's caption, the page in the
// progress bar (run_button::showProgress; a negative count hides the bar, and
// so does a count of 0 for writers that say `zeroHides`), a warning as a
// message.
std::function<void(const QString&)> captionHook(QAbstractButton* runButton);
std::function<void(int page, int count)> progressHook(QProgressBar* progress, bool zeroHides = false);
std::function<void(const QString&)> warningHook();

// The engine's notes on a document a writer handed back (a repaired file,
// annotations that could not be drawn): one message, a line each, in every
// run mode; nothing when there are none.
void showNotes(const QStringList& notes);

// True when Module1::pdfo exists; otherwise a message says it is missing.
bool engineReady();

} // namespace window_kit
