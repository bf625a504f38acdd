// The run button of the imposition windows: the sheet-size check before a run,
// the open dialog, the documents it hands over, and the drag feedback of files
// dragged onto it (caption green for a PDF, red for anything else).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QEvent;
class QLineEdit;
class QWidget;

namespace run_button {

// Unless `autoSheet` is ticked, "Please specify Sheet size and Print area"
// and false when any of the fields reads 0 (an empty or non-numeric text too).
bool sheetSizesGiven(const QCheckBox* autoSheet, const QList<const QLineEdit*>& sizes);

// The open dialog for several PDF files, starting at the desktop; empty when
// cancelled.
QStringList chooseDocuments(const QString& title);

// Makes `paths` the run's documents (Module1::files, replacing the list),
// unless one cannot be imposed: then its message is shown, nothing changes
// and the result is false.
bool takeDocuments(const QStringList& paths);

// The local files a drag or drop carries, in drag order.
struct DragHandlers
{
    std::function<void(const QStringList&)> enter;
    std::function<void()> exit;
    std::function<void(const QStringList&)> drop;
};
// For an event filter on the button: runs the handler of a drag event and
// returns true; false for any other event. Drags are never refused.
bool handleDrag(QEvent* event, const DragHandlers& handlers);

// Caption colour while files are dragged over: green (00FF00) when the first
// file's extension is "pdf" in any letter case, red (FF0000) otherwise; a drag
// without files leaves it as it is.
void showDragKind(QWidget* button, const QStringList& paths);
// Caption back to black.
void restCaption(QWidget* button);

// The hidden script button of a replayed step: nothing without documents;
// while the script waits, the run button reads "RESUME"; otherwise `run`
// runs and the result is true (the step is done: the window closes).
bool replayStep(QWidget* runButton, const std::function<void()>& run);

// A module window's closing: the first entry of its name leaves
// Module1::openwindows and its help window is closed.
void moduleWindowClosed(const QString& name);

} // namespace run_button
