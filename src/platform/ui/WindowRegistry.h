// Single-instance windows by name. A module library registers a factory for
// each of its windows; the accessor creates the window on first use (the
// factory builds it and runs its open handler) and returns the same window
// until it is destroyed.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace ui {

using WindowFactory = std::function<QWidget*()>;

void registerWindow(const QString& name, WindowFactory factory);
bool windowAvailable(const QString& name);
// The names of every registered window, in name order.
QStringList registeredWindows();
// The open instance of `name`, creating it when none exists; nullptr when no
// factory is registered under that name.
QWidget* window(const QString& name);
// The open instance, or nullptr.
QWidget* existingWindow(const QString& name);

template <class T> T* window(const QString& name) { return qobject_cast<T*>(window(name)); }
template <class T> T* existingWindow(const QString& name)
{
    return qobject_cast<T*>(existingWindow(name));
}

// Open windows, most recently activated first.
QList<QWidget*> windowsFrontToBack();

// Shows a window modally and returns when it has closed (QDialog::exec for the
// real program). Tests replace the runner so nothing blocks.
using ModalRunner = std::function<int(QWidget*)>;
int runModal(QWidget* w);
void setModalRunner(ModalRunner runner); // empty function restores the default

} // namespace ui
