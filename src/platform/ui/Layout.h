// Placing a control by name, caption, position and size in one line, so that a
// window's layout table translates line by line. Controls are created with
// signals blocked; handlers are connected after the layout is built.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>

#include <stdexcept>

namespace ui {

// Sets the caption of any captioned control (button, label, field, group box, window).
void setCaption(QWidget* w, const QString& caption);
QString caption(const QWidget* w);

template <class T>
T* place(QWidget* parent, const QString& name, const QString& caption, int left, int top,
         int width, int height)
{
    T* w = new T(parent);
    const QSignalBlocker block(w);
    w->setObjectName(name);
    setCaption(w, caption);
    w->setGeometry(left, top, width, height);
    return w;
}

// A control of the window by name; throws std::logic_error when there is none
// or it has another kind.
template <class T> T* control(const QWidget* window, const QString& name)
{
    T* c = window->findChild<T*>(name);
    if (!c)
        throw std::logic_error(("no control " + name + " of the requested kind in "
                                + window->objectName()).toStdString());
    return c;
}

// Caption colour of a button or label kept as a property and applied by style sheet.
void setCaptionColor(QWidget* w, const QColor& c);
QColor captionColor(const QWidget* w);
void setCaptionBold(QWidget* w, bool bold);
bool captionBold(const QWidget* w);

} // namespace ui
