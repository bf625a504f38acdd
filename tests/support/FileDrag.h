// File drags sent straight to a control, as a file manager offers them: the
// files as local URLs, the copy action, the left button.
#pragma once

#include <QPoint>
#include <QStringList>

class QWidget;

namespace filedrag {

// A drag of `paths` entering `target` at `at`; true when the target takes it.
bool enter(QWidget* target, const QStringList& paths, QPoint at = QPoint(5, 5));
// The drag leaving `target` without a drop.
void leave(QWidget* target);
// A drag of `paths` entering `target` and, when the target takes it, dropped
// there; false (and no drop) when the drag was refused.
bool drop(QWidget* target, const QStringList& paths, QPoint at = QPoint(5, 5));

} // namespace filedrag
