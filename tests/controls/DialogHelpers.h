// Helpers for driving the small dialogs in tests.
#pragma once

#include "platform/ui/Layout.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>

#include <memory>

// Builds a dialog (which runs its opening) and shows it offscreen; the pointer
// becomes null once the dialog has closed and been destroyed.
template <class D> QPointer<D> openDialog()
{
    auto* d = new D;
    d->show();
    return QPointer<D>(d);
}

// True when the dialog closed itself (and so was destroyed).
template <class D> bool closedAndGone(QPointer<D>& d)
{
    // A deferred delete posted outside an event loop runs once one turns.
    return QTest::qWaitFor([&d] { return d.isNull(); }, 5000);
}

// True when the dialog is still open after the event loop turned a little.
template <class D> bool stillOpen(QPointer<D>& d)
{
    QTest::qWait(10);
    return d && d->isVisible();
}

// Deletes a dialog still open at the end of a test.
template <class D> void dispose(QPointer<D>& d)
{
    if (d)
        delete d.data();
}

inline void press(QWidget* dialog, const char* button)
{
    ui::control<QAbstractButton>(dialog, button)->click();
}
