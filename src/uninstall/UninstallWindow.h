// The uninstaller's one window "uninstall": the logo, the check box
// "Uninstall Torvane PDF PRO", "QUIT" and "YES". "YES" with the box ticked
// removes the settings (Uninstaller.h) and shows the outcome; every "YES" and
// "QUIT" closes the window, and the program ends with it.
#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QPushButton;

class UninstallWindow : public QWidget
{
    Q_OBJECT
public:
    UninstallWindow();

    // Shows a message modally; tests replace it (the default is a message box).
    using Messenger = std::function<void(const QString&)>;
    void setMessenger(Messenger m) { m_message = std::move(m); }

    void Event_Open();
    void PushButton1_Action(); // YES
    void PushButton2_Action(); // QUIT

    QString actual_product_name;
    QWidget* Canvas1 = nullptr;
    QCheckBox* uninstall_app = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Messenger m_message;
};
