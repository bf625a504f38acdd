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
    // Not QDialog::closeEvent: it calls reject(), which closes again (a no-op
    // while closing) and then ignores the event because the dialog is still
    // visible, so the window was hidden but never destroyed. done() ends a
    // running exec(); the accepted event hides and destroys the window.
    done(QDialog::Rejected);
}

void Window::reject()
{
    // Escape and the window's close button go through the same close path.
    close();
}

} // namespace ui
