// The blank-page window "blank_page": blank pages inserted into the PDF files
// chosen with its run button or dropped on it, at the beginning, at the end,
// after listed pages, after every group of pages and up to a multiple.
//
// The count fields keep the group rule apart from the other placements while
// the user types (their handlers run on every change, by the user or by code).
// The run hands every document of Module1::files to the blank-page writer.
#pragma once

#include "pages/blanks/BlankWriter.h"
#include "platform/ui/Window.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class page_list;

class BlankWindow : public ui::Window
{
    Q_OBJECT
public:
    BlankWindow();

    void Event_Open();
    void help_button_Action();

    // ---- Count-field rules
    void fblanks_TextChange();
    void lblanks_TextChange();
    void ablanks_TextChange();
    void vblanks_TextChange();
    void vpage_TextChange();

    // ---- Run and script step
    void action_button_Action();
    void action_button_DragEnter(const QStringList& paths);
    void action_button_DragExit();
    void action_button_DropObject(const QStringList& paths);
    void Timer1_Action();
    void script_button_Action();
    void do_action();
    void write_script();
    void load_script();
    QString scriptLine() const;
    void applyScriptLine(const QString& line);
    blanks::BlankOptions collectOptions() const;

    QString pdf_in, pdf_out;

    QPushButton* help_button = nullptr;
    QLabel* copyright_label = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* script_button = nullptr;
    QPushButton* action_button = nullptr;
    QProgressBar* progress = nullptr;
    QLineEdit* pdf_file = nullptr;
    QLineEdit* fblanks = nullptr;
    QLineEdit* lblanks = nullptr;
    QLineEdit* ablanks = nullptr;
    page_list* pg_after = nullptr;
    QLabel* vlabel1 = nullptr;
    QLineEdit* vblanks = nullptr;
    QLineEdit* vpage = nullptr;
    QLabel* vlabel2 = nullptr;
    QLineEdit* mblanks = nullptr;
    QWidget* Canvas1 = nullptr;

protected:
    void Event_Close() override;

private:
    void connectHandlers();
};
