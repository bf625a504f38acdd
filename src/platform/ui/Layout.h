// Placing a control by name, caption, position and size in one line, so that a
// window's layout table translates line by line. Controls are created with
// signals blocked; handlers are connected after the layout is built.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QRect>
#include <QWidget>

#include <stdexcept>

namespace ui {

// Sets the caption of any captioned control (button, label, field, group box,
// window). Captions are shown as written: an "&" in a button or group box
// caption is escaped, never read as a keyboard mnemonic.
void setCaption(QWidget* w, const QString& caption);
// The caption as written (escaped ampersands read back as one "&").
QString caption(const QWidget* w);

// Adds a tab page with its caption shown as written ("&" stays "&"). A tab
// bar takes the keyboard focus by Tab only once it has two tabs or more.
int addTab(QTabWidget* tabs, QWidget* page, const QString& caption);
// A caption as Qt shows it on buttons, group boxes and tabs, and back.
QString escapeMnemonics(const QString& caption);
QString unescapeMnemonics(const QString& text);

// Keyboard focus order by place: the controls of `window` that take focus by
// Tab, in reading order of their window positions (rows top to bottom, within a
// row left to right). Controls whose tops lie within a few pixels share a row.
void orderTabsByPlace(QWidget* window);

// WINDOW PLACES
// Layout tables that give the controls of a tab page in window coordinates
// place them by where the style puts the page (below the tab bar, inside the
// panel's frame), known before the window is shown too.
//
// The top-left corner of `parent`'s area in its window: a tab page's as the
// panel lays it out, any other widget's by its position.
QPoint windowOrigin(const QWidget* parent);
// Moves `w` so that it stands at `place`, in its window's coordinates, and
// keeps `place` as the property "tvPlace", the table's word that checks hold
// the window to.
void setWindowPlace(QWidget* w, const QRect& place);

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

// Gives a control a style sheet of its own and keeps the font it has (a
// style sheet would otherwise put the desktop's font on it).
void setStyleSheetKeepingFont(QWidget* w, const QString& css);

// Caption colour of a button or label kept as a property and applied by style sheet.
void setCaptionColor(QWidget* w, const QColor& c);
QColor captionColor(const QWidget* w);
void setCaptionBold(QWidget* w, bool bold);
bool captionBold(const QWidget* w);

} // namespace ui
