#include "window_kit/HandlerWiring.h"

#include <QKeyEvent>
#include <QTimer>

namespace wiring {

namespace {

class EventHook : public QObject
{
public:
    EventHook(QWidget* control, QEvent::Type type, std::function<void(QEvent*)> handler)
        : QObject(control), m_type(type), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            m_handler(event);
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void(QEvent*)> m_handler;
};

} // namespace

void onEvent(QWidget* control, QEvent::Type type, std::function<void(QEvent*)> handler)
{
    control->installEventFilter(new EventHook(control, type, std::move(handler)));
}

void onKeyUp(QWidget* control, std::function<void(const QString&)> handler)
{
    onEvent(control, QEvent::KeyRelease, [handler = std::move(handler)](QEvent* e) {
        handler(static_cast<QKeyEvent*>(e)->text());
    });
}

void selectAllOnFocus(QLineEdit* field)
{
    onEvent(field, QEvent::FocusIn,
            [field](QEvent*) { QTimer::singleShot(0, field, [field] { field->selectAll(); }); });
}

} // namespace wiring
