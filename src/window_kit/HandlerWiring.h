// Connects a control's change to a window's handler method, so that the
// handler runs whenever the value changes, by the user or by code.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace wiring {

template <class W>
void onText(W* w, QLineEdit* f, void (W::*h)())
{
    QObject::connect(f, &QLineEdit::textChanged, w, [w, h] { (w->*h)(); });
}

template <class W>
void onTick(W* w, QAbstractButton* b, void (W::*h)())
{
    QObject::connect(b, &QAbstractButton::toggled, w, [w, h] { (w->*h)(); });
}

template <class W>
void onRow(W* w, QComboBox* p, void (W::*h)())
{
    QObject::connect(p, &QComboBox::currentIndexChanged, w, [w, h] { (w->*h)(); });
}

template <class W>
void onPress(W* w, QAbstractButton* b, void (W::*h)())
{
    QObject::connect(b, &QAbstractButton::clicked, w, [w, h] { (w->*h)(); });
}

} // namespace wiring
