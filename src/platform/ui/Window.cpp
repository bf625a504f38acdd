#include "Window.h"

#include "BaseFont.h"
#include "Layout.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace ui {

Qt::WindowFlags windowFlags(Window::Kind kind)
{
    const Qt::WindowFlags frame = Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint;
    if (kind == Window::Kind::Dialog)
        return Qt::Dialog | frame;
    return Qt::Window | frame | Qt::WindowMinimizeButtonHint;
}

Window::Window(const QString& name, QWidget* parent, Kind kind) : QDialog(parent), m_kind(kind)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(ui::windowFlags(kind));
    useBaseFont(this);
}

void Window::setDefaultButton(QPushButton* button)
{
    m_default = button;
    settleButtons();
}

void Window::setCancelButton(QAbstractButton* button) { m_cancel = button; }

void Window::settleButtons()
{
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(b == m_default);
    }
}

void Window::setVisible(bool visible)
{
    if (visible && !m_shownOnce) {
        m_shownOnce = true;
        if (m_tabsByPlace)
            orderTabsByPlace(this);
    }
    // Before QDialog's showing, which would make the first auto-default
    // button the default one.
    if (visible)
        settleButtons();
    QDialog::setVisible(visible);
}

void Window::keyPressEvent(QKeyEvent* e)
{
    const bool plain = e->modifiers() == Qt::NoModifier
        || (e->modifiers() == Qt::KeypadModifier && e->key() == Qt::Key_Enter);
    if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        if (m_default && m_default->isVisibleTo(this) && m_default->isEnabled())
            m_default->click();
        return;
    }
    if (plain && e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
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
    // The close box goes through closeEvent; only Escape comes here. Typed
    // values are never thrown away by a key: without a cancel button nothing happens.
    if (m_cancel && m_cancel->isVisibleTo(this) && m_cancel->isEnabled())
        m_cancel->click();
}

} // namespace ui
