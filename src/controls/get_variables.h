// Asks for the value of each variable ("{name}") of a description text and
// replaces the variables by their values (see VariableText.h for the rules).
//
// Building the dialog takes its title from Module1::var_text_title, shows
// Module1::var_text_template and lists each distinct name once in `var_list`
// ("Key" and "Value" columns). A click on a "Key" cell edits the value in the
// "get_input" dialog; a click on a "Value" cell edits it in place. OK stores
// the filled-in text in Module1::var_text_template; Cancel and the close box
// store nothing.
#pragma once

#include "platform/ui/Window.h"

#include <QStringList>

class QTableWidget;
class QTextEdit;

class get_variables : public ui::Window
{
    Q_OBJECT
public:
    explicit get_variables(QWidget* parent = nullptr);

    // Handles a click in a cell before the list selects it; false lets the
    // list go on with its own handling.
    bool var_list_CellClick(int row, int column);
    void PushButton1_Action(); // OK
    void PushButton2_Action(); // Cancel

    QStringList v; // the names, row i of var_list belongs to v[i]

signals:
    void stored();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scan();

    QTextEdit* m_text = nullptr;
    QTableWidget* m_list = nullptr;
};
