// The blank-page window "blank_page": blank pages inserted into the PDF files
// chosen with its run button or dropped on it, at the beginning, at the end,
// after listed pages, after every group of pages and up to a multiple.
//
// The count fields keep the group rule apart from the other placements while
// the user types (their handlers run on every change, by the user or by code).
// The run hands every document of Module1::files to the blank-page writer.
#pragma once

#include "pages/blanks/BlankWriter.h"
#include "window_kit/ModuleWindow.h"

class QLabel;
class QLineEdit;
class page_list;

class BlankWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    BlankWindow();

    void Event_Open();

    // ---- Count-field rules
    void fblanks_TextChange();
    void lblanks_TextChange();
    void ablanks_TextChange();
    void vblanks_TextChange();
    void vpage_TextChange();

    // ---- Run and script step
    void do_action() override;
    QString scriptLine() const override;
    void applyScriptLine(const QString& line) override;
    blanks::BlankOptions collectOptions() const;

    QString pdf_in, pdf_out;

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

private:
    void connectHandlers();
};
