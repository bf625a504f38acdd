// "User Text": edits one free text handed over in Module1::user_input (the
// message of a recorded wait or info step, a cell of the variable-data list).
// Building the dialog shows Module1::user_input; OK stores the text exactly as
// typed; CANCEL stores nothing. Neither Escape nor a close box leaves it.
#pragma once

#include "platform/ui/Window.h"

class QTextEdit;

class get_user_input : public ui::Window
{
    Q_OBJECT
public:
    explicit get_user_input(QWidget* parent = nullptr);

    void PushButton1_Action(); // OK
    void PushButton2_Action(); // CANCEL

signals:
    void stored();

protected:

private:
    QTextEdit* m_text = nullptr;
};
