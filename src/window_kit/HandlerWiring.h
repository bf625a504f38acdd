// Connects a control's events to a window's handler method. Value handlers
// run whenever the value changes, by the user or by code; event handlers when
// the event reaches the control.
#pragma once

#include "platform/ui/ControlSet.h"
#include "platform/ui/MouseDown.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include <functional>

namespace wiring {

// ---- Values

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

template <class W>
void onSlide(W* w, QAbstractSlider* s, void (W::*h)())
{
    QObject::connect(s, &QAbstractSlider::valueChanged, w, [w, h] { (w->*h)(); });
}

// An indexed set of radio buttons: h(index) for the member turned on.
template <class W, class T>
void onChoose(W* w, const ui::ControlSet<T>& set, void (W::*h)(int))
{
    for (const auto& [i, b] : set)
        QObject::connect(b, &QAbstractButton::toggled, w, [w, h, i = i](bool on) {
            if (on)
                (w->*h)(i);
        });
}

// An indexed set of check boxes: h(index) for the member ticked or cleared.
template <class W, class T>
void onTickEach(W* w, const ui::ControlSet<T>& set, void (W::*h)(int))
{
    for (const auto& [i, b] : set)
        QObject::connect(b, &QAbstractButton::toggled, w, [w, h, i = i] { (w->*h)(i); });
}

// ---- Events

// Runs `handler` for every event of `type` that reaches `control`; the event
// goes on to the control. The hook lives as long as the control.
void onEvent(QWidget* control, QEvent::Type type, std::function<void(QEvent*)> handler);

// A mouse press on a label (or any control without a press signal of its
// own), in the control's coordinates; the press goes no further
// (ui::onMouseDown).
template <class W, class R>
void onMouseDown(W* w, QWidget* control, R (W::*h)(int x, int y))
{
    ui::onMouseDown(control, [w, h](int x, int y) { (w->*h)(x, y); });
}

template <class W>
void onMouseDown(W* w, QWidget* control, void (W::*h)())
{
    ui::onMouseDown(control, [w, h](int, int) { (w->*h)(); });
}

// The control receives the keyboard focus.
template <class W>
void onFocus(W* w, QWidget* control, void (W::*h)())
{
    onEvent(control, QEvent::FocusIn, [w, h](QEvent*) { (w->*h)(); });
}

// A key released on the control (auto-repeats included), with the text it typed.
void onKeyUp(QWidget* control, std::function<void(const QString& text)> handler);
template <class W>
void onKeyUp(W* w, QWidget* control, void (W::*h)(const QString&))
{
    onKeyUp(control, [w, h](const QString& text) { (w->*h)(text); });
}

// Focus on the field selects its whole text, after the click that gave the
// focus has placed the cursor, so that typing replaces it.
void selectAllOnFocus(QLineEdit* field);

} // namespace wiring
