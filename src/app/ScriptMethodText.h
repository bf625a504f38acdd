// The first version of a module window's script methods, generated from its
// controls: the statements of its step writer ("Write") and of its step reader
// ("Load"), one per line, as C++ for the module windows.
#pragma once

#include <QList>
#include <QStringList>

class QWidget;

namespace scripttext {

enum class Kind { TextField, CheckBox, Radio, PopUp, ListBox, Other };

// The kind a control counts as; the first match of: text field, check box,
// radio button, pop-up, list box.
Kind kindOf(const QWidget* control);

// The window's named controls in its own order (creation order, depth first),
// without the parts that Qt builds inside composite controls.
QList<QWidget*> controlsInOrder(const QWidget* window);

// Writer statements, one per text field, check box, radio button, pop-up; a
// marker line (name, tab, "R") per list box.
QStringList writerLines(const QWidget* window);

// Reader statements: a nine-line head, a case per control with the statements
// of its kind, and a two-line tail.
QStringList readerLines(const QWidget* window);

} // namespace scripttext
