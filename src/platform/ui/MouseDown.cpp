#include "platform/ui/MouseDown.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace ui {
namespace {

class PressFilter : public QObject
{
public:
    PressFilter(QWidget* control, std::function<void(int, int)> handler)
        : QObject(control), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        m_handler(p.x(), p.y());
        return true;
    }

private:
    std::function<void(int, int)> m_handler;
};

} // namespace

void onMouseDown(QWidget* control, std::function<void(int x, int y)> handler)
{
    control->installEventFilter(new PressFilter(control, std::move(handler)));
}

} // namespace ui
