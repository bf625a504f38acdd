// Dropping files on a control (a run button, a list, a field). The control
// never refuses a drag; the handlers get the local paths in drop order.
#pragma once

#include <QStringList>

#include <functional>

class QWidget;

namespace ui {

struct FileDropHandlers
{
    std::function<void(const QStringList&)> enter; // drag entered or moved over
    std::function<void()> leave;                    // drag left without a drop
    std::function<void(const QStringList&)> drop;   // files dropped
};

// Makes `target` accept file drops and routes the drag events to the handlers
// (any of them may be empty). The filter lives as long as the target.
void installFileDrop(QWidget* target, FileDropHandlers handlers);

// Narrows what `target` (made a drop target by installFileDrop) takes: from
// now on a drag none of whose files has one of `lowerCaseExtensions` is
// refused, and a drop hands over only the files that have one. An empty list
// takes every file again.
void setDropExtensions(QWidget* target, const QStringList& lowerCaseExtensions);

// The usual feedback while dragging: the caption turns green (00FF00) when
// the first file's extension is one of `extensions` (case ignored), red
// (FF0000) otherwise; an empty list of files leaves it alone.
void showDragFeedback(QWidget* target, const QStringList& files, const QStringList& extensions);
// Back to a black caption.
void clearDragFeedback(QWidget* target);

} // namespace ui
