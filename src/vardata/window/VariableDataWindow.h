// The variable-data window "variable_data": frame, four tabs, every control
// and the shared fields. Each control event goes to the handler named after
// the control and the event; a handler not yet provided does nothing.
#pragma once

#include "window_kit/ModuleWindow.h"
#include "vardata/window/VariableDataFields.h"

#include <QHash>
#include <QVariant>

#include <functional>

class QAbstractButton;
class QTabWidget;
class QTimer;

class VariableDataWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    VariableDataWindow();

    void Event_Open();

    // Handlers by name; the argument is the event's own (dropped paths, a
    // cell as QPoint(column, row), a key code). Installing one replaces the
    // earlier handler of that name.
    using Handler = std::function<void(const QVariant&)>;
    void setHandler(const QString& name, Handler h);
    bool hasHandler(const QString& name) const { return m_handlers.contains(name); }
    void fire(const QString& name, const QVariant& arg = {});
    // Every handler name bound to a control event.
    QStringList boundHandlers() const;

    // Handlers of the run button until the run lands (help and drag feedback:
    // the module window's).
    void script_button_Action() override;
    void action_button_Action() override;
    void action_button_DropObject(const QStringList& paths) override;
    void do_action() override;
    void clear_gradient();
    void init_defaults();

    vardata::Fields f;
    vardata::RunStatus status;

    QTabWidget* TabPanel1 = nullptr;
    QTimer* thread_timer = nullptr;

    template <class T> T* control(const char* name) const;

protected:
    void Event_Close() override;

private:
    void bindHandlers();
    // Templates dropped on the preview: only PDF files.
    void templateDrop(const QStringList& paths, const QString& handler);

    QHash<QString, Handler> m_handlers;
};

// The open variable-data window, or a new one (nullptr before registration).
VariableDataWindow* variable_data();

// The message of the run button while the run is not part of the program.
inline constexpr const char* kRunNotAvailable = "The variable-data run is not available yet.";

#include "platform/ui/Layout.h"

template <class T> T* VariableDataWindow::control(const char* name) const
{
    return ui::control<T>(this, QString::fromLatin1(name));
}
