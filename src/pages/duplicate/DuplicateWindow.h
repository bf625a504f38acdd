// The duplicate window "duplicate": the pages to repeat, how many times,
// page-wise or the whole run, and whether the other pages are dropped. PDF
// files dropped on its run button are written as "<name>_duplicated.pdf".
#pragma once

#include "pages/duplicate/DuplicateOptions.h"
#include "platform/ui/Window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class page_list;

class DuplicateWindow : public ui::Window
{
    Q_OBJECT
public:
    DuplicateWindow();

    void Event_Open();

    void pg_no_TextChange();
    void help_button_Action();

    // ---- Run and script step
    void action_button_Action();
    void action_button_DragEnter(const QStringList& paths);
    void action_button_DragExit();
    void action_button_DropObject(const QStringList& paths);
    void script_button_Action();
    void do_action();
    void write_script();
    void load_script();
    QString scriptLine() const;
    void applyScriptLine(const QString& line);
    page_duplicate::DuplicateOptions collectOptions() const;

    // ---- Properties
    QString pdf_in, pdf_out;

    // ---- Controls
    QPushButton* help_button = nullptr;
    QLabel* copyright_label = nullptr;
    QPushButton* script_button = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* action_button = nullptr;
    QProgressBar* progress = nullptr;
    QLineEdit* pdf_file = nullptr;
    QLineEdit* times = nullptr;
    page_list* pg_no = nullptr;
    QCheckBox* page_wise = nullptr;
    QCheckBox* delete_others = nullptr;

protected:
    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();
};
