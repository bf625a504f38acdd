// Base of every window of the program: a QDialog with a name, a close that
// can be cancelled, and the rule for handlers run by values set from code.
#pragma once

#include <QDialog>

namespace ui {

class Window : public QDialog
{
    Q_OBJECT
public:
    // Whether a value set from code that equals the old value runs its handler
    // anyway (split, page-selection and resize windows) or only on change (all others).
    enum class FirePolicy { OnChange, Always };

    explicit Window(const QString& name, QWidget* parent = nullptr);

    QString name() const { return objectName(); }
    FirePolicy firePolicy() const { return m_policy; }
    void setFirePolicy(FirePolicy p) { m_policy = p; }

protected:
    // True keeps the window open.
    virtual bool CancelClose() { return false; }
    // Runs once when the window closes for good.
    virtual void Event_Close() {}

    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    FirePolicy m_policy = FirePolicy::OnChange;
    bool m_closed = false;
};

} // namespace ui
