// The run button of the module windows: the sheet-size check before a run,
// the open dialog, the documents it hands over, and the replayed step's button.
// (The press and the drop themselves: ModuleWindow.h.)
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QWidget;

namespace run_button {

// Unless `autoSheet` is ticked, "Please specify Sheet size and Print area"
// and false when any of the fields reads 0 (an empty or non-numeric text too).
bool sheetSizesGiven(const QCheckBox* autoSheet, const QList<const QLineEdit*>& sizes);

// The open dialog for several PDF files, starting at the desktop; empty when
// cancelled.
QStringList chooseDocuments(const QString& title);

// Makes `paths` the run's documents (Module1::files, replacing the list),
// unless one cannot be taken (pdfProblem): then its message is shown, nothing changes
// and the result is false.
bool takeDocuments(const QStringList& paths);

// While the script waits (Module1::wait) the run button reads "RESUME" and
// the result is true: the step is left to the user.
bool holdForResume(QWidget* runButton);

// The hidden script button of a replayed step: nothing without documents;
// holdForResume; otherwise `run` runs and the result is true (the step is
// done: the window closes).
bool replayStep(QWidget* runButton, const std::function<void()>& run);

// The progress bar inside the run button at `value` of `maximum`, shown and
// redrawn at once, then the program's other work runs once
// (Module1::yield_pass: a run whose window was closed meanwhile stops there);
// a negative maximum sets it to 0 and hides it.
void showProgress(QProgressBar* bar, int value, int maximum);

// A module window's closing: the first entry of its name leaves
// Module1::openwindows and its help window is closed.
void moduleWindowClosed(const QString& name);

} // namespace run_button
