// Handlers kept by name, and a layout's table that binds control events to
// those names. A window that takes it (the variable-data and album windows)
// installs its handlers as they come, replaces them in tests, and fires them
// by name; an event whose handler is not (yet) installed does nothing.
//
// THE TABLE
// One row per event of a control: (control, event, handler name). A row
// binds every control of that name (all members of a control set). The
// events, and the argument the handler gets:
//   Action          button pressed; check box ticked or cleared; radio button
//                   turned on (the one turned off runs nothing): its index
//                   ("tvIndex")
//   Change          pop-up row chosen
//   TextChange      field text changed
//   SelChange       field text changed, or its insertion point or selection moved
//   ValueChanged    slider or scroll bar moved: the value
//   Up, Down        an arrow of the up/down arrows
//   CellClick       a cell of a cell list clicked: QPoint(column, row)
//   CellTextChange  a cell edited: QPoint(column, row)
//   CellBackgroundPaint
//                   a cell drawn, after the list's grid (black lines of 0.25
//                   along its left and top edges): QPoint(column, row)
//   CellKeyDown     a key pressed in a cell's editor:
//                   QVariantList{row, column, key code}
//   HeaderPressed   a cell list's heading pressed: the column (the list is
//                   never sorted by it)
//   DropObject      files dropped: their paths (a cell list takes drops
//                   through its own filesDropped)
//   DragEnter, DragOver
//                   files dragged onto or over the control: their paths
//   DragExit        the drag left without a drop
//   GotFocus        the control receives the keyboard focus
//   KeyUp           a key released on the control: the key code
//   MouseDown       a mouse press: QPoint in the control's coordinates; the
//                   press goes on to the control or stops there (Presses)
//   Paint           the control is about to paint
// Except where a press stops, every event goes on to the control.
//
// FAILURES
// A row naming a control the window does not have, an unknown event, or an
// event the control's class cannot give is a std::logic_error naming both.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QWidget;

namespace window_kit {

// One event of one control (of every member of a control set) and the name
// of the handler it runs.
struct Binding
{
    const char* control;
    const char* event;
    const char* handler;
};

class NamedHandlers
{
public:
    // The argument is the event's own (see above); empty for most events.
    using Handler = std::function<void(const QVariant&)>;

    // Installing a handler replaces the earlier one of that name.
    void setHandler(const QString& name, Handler h);
    bool hasHandler(const QString& name) const { return m_handlers.contains(name); }
    // Runs the handler of that name; nothing when there is none.
    void fire(const QString& name, const QVariant& arg = {});
    // Every handler name the table binds, in table order.
    QStringList boundHandlers() const;

    // Whether a MouseDown press goes on to the control after its handler.
    enum class Presses { GoOn, Stop };

protected:
    explicit NamedHandlers(const QList<Binding>& table) : m_table(table) {}
    ~NamedHandlers() = default;
    NamedHandlers(const NamedHandlers&) = delete;
    NamedHandlers& operator=(const NamedHandlers&) = delete;

    // Binds the table to the controls of `window` (once, after its layout);
    // the bindings live as long as the window.
    void bindHandlers(QWidget* window, Presses presses);

private:
    const QList<Binding>& m_table;
    QHash<QString, Handler> m_handlers;
};

} // namespace window_kit
