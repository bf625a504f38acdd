#include "WindowRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMap>

namespace ui {

namespace {

struct Registry
{
    QMap<QString, WindowFactory> factories;
    QMap<QString, QPointer<QWidget>> open;
};

Registry& reg()
{
    static Registry r;
    return r;
}

ModalRunner& modalRunner()
{
    static ModalRunner r;
    return r;
}

} // namespace

void registerWindow(const QString& name, WindowFactory factory)
{
    reg().factories[name] = std::move(factory);
}

bool windowAvailable(const QString& name) { return reg().factories.contains(name); }

QStringList registeredWindows() { return reg().factories.keys(); }

QWidget* existingWindow(const QString& name)
{
    auto it = reg().open.find(name);
    if (it == reg().open.end())
        return nullptr;
    if (it->isNull() || it->data()->property("tvClosed").toBool()) {
        reg().open.erase(it);
        return nullptr;
    }
    return it->data();
}

QWidget* window(const QString& name)
{
    if (QWidget* w = existingWindow(name))
        return w;
    auto f = reg().factories.find(name);
    if (f == reg().factories.end())
        return nullptr;
    QWidget* w = (*f)();
    if (w)
        reg().open[name] = w;
    return w;
}

QList<QWidget*> windowsFrontToBack()
{
    QList<QWidget*> out;
    QWidget* active = QApplication::activeWindow();
    if (active)
        out << active;
    for (auto it = reg().open.begin(); it != reg().open.end(); ++it)
        if (!it->isNull() && it->data() != active && it->data()->isVisible())
            out << it->data();
    return out;
}

int runModal(QWidget* w)
{
    if (!w)
        return 0;
    if (modalRunner())
        return modalRunner()(w);
    if (auto* d = qobject_cast<QDialog*>(w))
        return d->exec();
    // A plain widget: show it window-modal and wait until it is hidden or gone.
    QPointer<QWidget> p(w);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QEventLoop loop;
    while (p && p->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

void setModalRunner(ModalRunner runner) { modalRunner() = std::move(runner); }

} // namespace ui
