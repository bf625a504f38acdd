// The duplicate window "duplicate": the pages to repeat, how many times,
// page-wise or the whole run, and whether the other pages are dropped. PDF
// files dropped on its run button are written as "<name>_duplicated.pdf".
#pragma once

#include "pages/duplicate/DuplicateOptions.h"
#include "window_kit/ModuleWindow.h"

class QCheckBox;
class QLineEdit;
class page_list;

class DuplicateWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    DuplicateWindow();

    void Event_Open();

    void pg_no_TextChange();

    // ---- Run and script step
    void do_action() override;
    QString scriptLine() const override;
    void applyScriptLine(const QString& line) override;
    page_duplicate::DuplicateOptions collectOptions() const;

    // ---- Properties
    QString pdf_in, pdf_out;

    // ---- Controls
    QLineEdit* times = nullptr;
    page_list* pg_no = nullptr;
    QCheckBox* page_wise = nullptr;
    QCheckBox* delete_others = nullptr;

private:
    void connectHandlers();
};
