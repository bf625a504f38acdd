// Base of every window of the program: a QDialog with a name, a close that
// can be cancelled, and the rule for handlers run by values set from code.
//
// Keys, fonts and frames are settled here once for every window:
// - the window and its controls use the program's base font (BaseFont.h);
// - Return presses only the button made the default with setDefaultButton, and
//   Escape only the button made the cancel button with setCancelButton; without
//   them both keys leave the window alone (Return in a field does what the
//   field's own handlers do). No push button is ever an automatic default;
// - a document window has a title, a close and a minimise box, a dialog a title
//   and a close box; neither gets a maximise box (windows call setFixedSize);
// - at its first showing the keyboard focus order runs by place, top-left to
//   bottom-right, unless the window keeps its own order (setTabOrderByPlace).
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

namespace ui {

class Window : public QDialog
{
    Q_OBJECT
public:
    // Whether a value set from code that equals the old value runs its handler
    // anyway (split, page-selection and resize windows) or only on change (all others).
    enum class FirePolicy { OnChange, Always };
    // A module, presets, script or help window, or a modal question.
    enum class Kind { Document, Dialog };

    explicit Window(const QString& name, QWidget* parent = nullptr, Kind kind = Kind::Document);

    QString name() const { return objectName(); }
    Kind kind() const { return m_kind; }
    FirePolicy firePolicy() const { return m_policy; }
    void setFirePolicy(FirePolicy p) { m_policy = p; }

    // The button Return presses (nullptr: none, the default).
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return m_default; }
    // The button Escape presses (nullptr: none, the default; Escape then does nothing).
    void setCancelButton(QAbstractButton* button);
    QAbstractButton* cancelButton() const { return m_cancel; }
    // False keeps the focus order as the window set it (creation order unless
    // it called setTabOrder itself).
    void setTabOrderByPlace(bool byPlace) { m_tabsByPlace = byPlace; }
    bool tabOrderByPlace() const { return m_tabsByPlace; }

    void setVisible(bool visible) override;

protected:
    // True keeps the window open.
    virtual bool CancelClose() { return false; }
    // Runs once when the window closes for good.
    virtual void Event_Close() {}

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Escape: presses the cancel button, if any.
    void reject() override;

private:
    // No push button is an automatic default; only the chosen one is the default.
    void settleButtons();

    FirePolicy m_policy = FirePolicy::OnChange;
    Kind m_kind;
    bool m_closed = false;
    bool m_shownOnce = false;
    bool m_tabsByPlace = true;
    QPointer<QPushButton> m_default;
    QPointer<QAbstractButton> m_cancel;
};

// The frame flags of a window kind: title and close box, a minimise box for
// document windows, never a maximise or full-screen box.
Qt::WindowFlags windowFlags(Window::Kind kind);

} // namespace ui
