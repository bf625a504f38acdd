#include "Window.h"

#include <QCloseEvent>

namespace ui {

Window::Window(const QString& name, QWidget* parent) : QDialog(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
}

void Window::closeEvent(QCloseEvent* e)
{
    if (m_closed) {
        e->accept();
        return;
    }
    if (CancelClose()) {
        e->ignore();
        return;
    }
    m_closed = true;
    // The registry treats a closed window as gone even before it is deleted.
    setProperty("tvClosed", true);
    Event_Close();
    e->accept();
    QDialog::closeEvent(e);
    done(QDialog::Rejected);
}

void Window::reject()
{
    // Escape and the window's close button go through the same close path.
    close();
}

} // namespace ui
