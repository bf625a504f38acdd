// "Text Input": a roomier editor for the text of a field or list cell, handed
// over in Module1::get_input_text. Building the dialog shows that text with
// "Validate Brackets" ticked. OK stores the text exactly as typed, unless the
// check is ticked and the counts of "(" and ")" differ: then the message
// "Brackets are not balanced." is shown and the dialog stays open. CANCEL and
// the close box store nothing. "File Path" puts the path of a chosen PDF file
// in place of the selection (or at the cursor).
#pragma once

#include "platform/ui/Window.h"

class QCheckBox;
class QTextEdit;

class get_input : public ui::Window
{
    Q_OBJECT
public:
    explicit get_input(QWidget* parent = nullptr);

    void PushButton1_Action(); // OK
    void PushButton2_Action(); // CANCEL
    void PushButton3_Action(); // File Path

    // Equal counts of "(" and ")" (their order plays no part).
    static bool bracketsBalanced(const QString& text);

signals:
    void stored();

private:
    QTextEdit* m_text = nullptr;
    QCheckBox* m_brackets = nullptr;
};
