// The run shared by the page modules' windows: every document of
// Module1::files in turn, then the end of the run by Module1::run_mode.
#pragma once

#include <QString>

#include <functional>

class PdfEngine;
class QAbstractButton;
class QLineEdit;
class QProgressBar;
class QWidget;

namespace pages {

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
};

// One document's outcome: whether it succeeded and its one output ("" when
// it writes several or none).
struct DocOutcome
{
    bool ok = false;
    QString out;
    bool stop = false; // the run ends here, as at an empty entry
};

struct RunOutcome
{
    bool completed = false; // every entry was taken
    int succeeded = 0;
    QString lastOut;        // output of the last document that wrote one
};

// For each entry of Module1::files in order: an empty entry, or a document
// whose outcome says stop, ends the run at once (no closing steps); else its
// name is shown, `each` runs, the engine's import is closed, the engine's
// notes on the document are shown as one message (one line each), and while a
// script is recorded or replayed a successful document's output takes its
// place in Module1::files (a failed one keeps its input). Interactive runs
// reset the run button after every document.
// Afterwards: the report, the file field is cleared (interactive), the window
// closed after a resumed replay (Module1::wait cleared), the step recorded
// ("n"), and the last output opened when Module1::view_imposed is set and it
// exists.
RunOutcome runFiles(PdfEngine& engine, const RunWindow& w,
                    const std::function<DocOutcome(int index, const QString& file)>& each);

// The usual hooks of a page window: `pdfFile` shows the input's name, the run
// button gets its resting caption back and the progress bar is hidden, the
// window closes, the output opens in the desktop's viewer. `report` and
// `writeScript` are left to the window.
RunWindow standardRun(QWidget* window, QLineEdit* pdfFile, QAbstractButton* runButton,
                      QProgressBar* progress, const std::function<QString()>& resting);

struct WriterHooks;
// Writer hooks that show the stage in the run button's caption, the page
// in the progress bar (nullptr: no progress shown) and warnings as messages.
WriterHooks buttonHooks(QAbstractButton* runButton, QProgressBar* progress);

// True when Module1::pdfo exists; otherwise a message says it is missing.
bool engineReady();

} // namespace pages
