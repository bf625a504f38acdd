// Keys, frames and focus order of every window: Return and Escape in a field
// change nothing, fixed windows cannot be resized or maximised, and Tab runs
// top-left to bottom-right unless a window keeps an order of its own.
#include "WindowWalk.h"

#include "platform/ui/Layout.h"
#include "platform/ui/ReturnKey.h"
#include "platform/ui/Window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

namespace {

// Everything a user can see of a form, control by control.
QStringList formState(const QWidget* window)
{
    QStringList out;
    for (const QWidget* c : window->findChildren<QWidget*>()) {
        QString s = c->objectName() + (c->isEnabled() ? " on" : " off")
            + (c->isHidden() ? " hidden" : "");
        if (auto* e = qobject_cast<const QLineEdit*>(c))
            s += " text=" + e->text();
        else if (auto* t = qobject_cast<const QTextEdit*>(c))
            s += " text=" + t->toPlainText();
        else if (auto* b = qobject_cast<const QAbstractButton*>(c))
            s += " caption=" + b->text() + (b->isChecked() ? " ticked" : "");
        else if (auto* p = qobject_cast<const QComboBox*>(c))
            s += QString(" row=%1/%2").arg(p->currentIndex()).arg(p->count());
        else if (auto* l = qobject_cast<const QLabel*>(c))
            s += " label=" + l->text();
        else if (auto* list = qobject_cast<const QTableWidget*>(c)) {
            s += QString(" rows=%1").arg(list->rowCount());
            for (int r = 0; r < list->rowCount(); ++r)
                for (int k = 0; k < list->columnCount(); ++k)
                    s += "|" + (list->item(r, k) ? list->item(r, k)->text() : QString());
        } else
            continue;
        out << s;
    }
    return out;
}

bool gone(const QPointer<QWidget>& w)
{
    return !w || !w->isVisible() || w->property("tvClosed").toBool();
}

// Return, then Escape, in every shown, enabled field of `window`: the form
// and the window stay as they were, and no dialog is asked for. What a window
// or field gives the keys on purpose is left out: Return in a field with a
// handler of its own (ui::onReturn) or in a window with a default button,
// Escape in a window with a cancel button.
void keysChangeNothing(QWidget* window, ScriptedDialogs& dialogs)
{
    QPointer<QWidget> w(window);
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if (!field->isVisibleTo(window) || !field->isEnabled()
            || qobject_cast<QComboBox*>(field->parentWidget()))
            continue;
        const QStringList before = formState(window);
        const qsizetype asked = dialogs.calls().size();
        auto* win = qobject_cast<ui::Window*>(window);
        QList<Qt::Key> keys;
        if (!ui::hasReturnHandler(field) && !(win && win->defaultButton()))
            keys << Qt::Key_Return << Qt::Key_Enter;
        if (!(win && win->cancelButton()))
            keys << Qt::Key_Escape;
        for (Qt::Key key : keys) {
            QTest::keyClick(field, key);
            ASSERT_FALSE(gone(w)) << field->objectName().toStdString() << " key " << key
                                  << " closed the window";
        }
        EXPECT_EQ(formState(window).join('\n').toStdString(), before.join('\n').toStdString())
            << "keys in " << field->objectName().toStdString();
        EXPECT_EQ(dialogs.calls().size(), asked) << "keys in " << field->objectName().toStdString();
    }
}

using WindowKeys = WindowWalk;

TEST_F(WindowKeys, ReturnAndEscapeInAFieldLeaveEveryWindowAsItWas)
{
    keysChangeNothing(mainWindow(), *m_dialogs);
    eachRegisteredWindow([&](const QString&, QWidget* w) { keysChangeNothing(w, *m_dialogs); });
}

TEST_F(WindowKeys, NoButtonIsADefaultUnlessTheWindowMadeIt)
{
    eachRegisteredWindow([&](const QString&, QWidget* w) {
        auto* win = qobject_cast<ui::Window*>(w);
        ASSERT_TRUE(win);
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
            EXPECT_EQ(b->isDefault(), b == win->defaultButton()) << b->objectName().toStdString();
        }
    });
}

// Escape presses the cancel button a window names, and only that.
TEST_F(WindowKeys, EscapePressesTheCancelButtonOnly)
{
    ui::Window w("keys");
    auto* field = ui::place<QLineEdit>(&w, "field", "typed", 10, 10, 100, 22);
    auto* go = ui::place<QPushButton>(&w, "go", "Go", 10, 40, 80, 20);
    auto* cancel = ui::place<QPushButton>(&w, "cancel", "X", 100, 40, 80, 20);
    int goes = 0, cancels = 0;
    QObject::connect(go, &QPushButton::clicked, [&] { ++goes; });
    QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancels; });
    w.show();
    QTest::keyClick(field, Qt::Key_Escape);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(goes + cancels, 0);
    w.setCancelButton(cancel);
    w.setDefaultButton(go);
    QTest::keyClick(field, Qt::Key_Escape);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(goes, 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(field->text(), "typed");

    // A field's own Return handler runs, and the default button still answers.
    int own = 0;
    ui::onReturn(field, [&] { ++own; });
    EXPECT_TRUE(ui::hasReturnHandler(field));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(goes, 2);
}

// A window is either fixed, with no maximise box, or resizable by design and
// then offers the maximise box too (as the variables dialog does).
void fixedOrResizableByDesign(const QString& name, const QWidget* w)
{
    const bool fixed = w->minimumSize() == w->maximumSize();
    const bool maximise = w->windowFlags() & Qt::WindowMaximizeButtonHint;
    EXPECT_NE(fixed, maximise) << name.toStdString() << (fixed ? " is fixed but can be maximised"
                                                               : " can be resized");
}

TEST_F(WindowKeys, FixedWindowsCannotBeResizedOrMaximised)
{
    MainMenu* main = mainWindow();
    EXPECT_EQ(main->centralWidget()->size(), QSize(900, 600));
    EXPECT_EQ(main->size(), main->minimumSize());
    fixedOrResizableByDesign("main_menu", main);
    EXPECT_EQ(main->windowType(), Qt::Window);
    eachRegisteredWindow([&](const QString& name, QWidget* w) {
        fixedOrResizableByDesign(name, w);
        // Module, presets, script and help windows are document windows.
        EXPECT_EQ(w->windowType(), Qt::Window) << name.toStdString();
    });
    eachRegisteredDialog([&](const QString& name, QWidget* w) {
        fixedOrResizableByDesign(name, w);
        if (w->minimumSize() == w->maximumSize()) { // the small modal questions
            EXPECT_EQ(w->windowType(), Qt::Dialog) << name.toStdString();
        }
    });
}

// Tab moves in reading order: never back up a row, within a row never to the left.
TEST_F(WindowKeys, TabRunsTopLeftToBottomRight)
{
    eachRegisteredWindow([&](const QString& name, QWidget* w) {
        auto* win = qobject_cast<ui::Window*>(w);
        if (!win || !win->tabOrderByPlace())
            return;
        // The controls of the (circular) focus chain, from the top-left one
        // on; a tab bar's scroll buttons are parts of the bar.
        QList<QWidget*> order;
        for (QWidget* c = w->nextInFocusChain(); c != w; c = c->nextInFocusChain())
            if ((c->focusPolicy() & Qt::TabFocus) && !c->focusProxy() && !c->isWindow()
                && c->parentWidget()->focusPolicy() == Qt::NoFocus
                && !qobject_cast<QTabBar*>(c->parentWidget()))
                order << c;
        if (order.isEmpty())
            return;
        auto at = [w](const QWidget* c) { return c->mapTo(w, QPoint()); };
        const auto first = std::min_element(order.begin(), order.end(), [&](QWidget* a, QWidget* b) {
            return std::make_pair(at(a).y(), at(a).x()) < std::make_pair(at(b).y(), at(b).x());
        });
        std::rotate(order.begin(), first, order.end());
        for (qsizetype i = 1; i < order.size(); ++i) {
            const QPoint a = at(order[i - 1]);
            const QPoint b = at(order[i]);
            EXPECT_TRUE(b.y() > a.y() || (b.y() >= a.y() - 8 && b.x() >= a.x()))
                << name.toStdString() << ": " << order[i - 1]->objectName().toStdString() << " at "
                << a.x() << "," << a.y() << " then " << order[i]->objectName().toStdString()
                << " at " << b.x() << "," << b.y();
        }
    });
}

} // namespace
