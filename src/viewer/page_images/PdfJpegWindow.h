// The page-image window "pdf_jpeg": chosen pages of the PDF files dropped on
// its run button rendered to JPEG files, and its script step.
#pragma once

#include "platform/ui/ControlSet.h"
#include "platform/ui/Window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class page_list;

class PdfJpegWindow : public ui::Window
{
    Q_OBJECT
public:
    PdfJpegWindow();

    void Event_Open();
    void help_button_Action() {}
    void folder_choice_Action(int index);
    void action_button_Action();
    void action_button_DragEnter(const QStringList& paths);
    void action_button_DragExit();
    void action_button_DropObject(const QStringList& paths);
    void Timer1_Action();
    void script_button_Action();
    void do_action();
    QString scriptLine() const;
    void write_script();
    void load_script();
    void applyScriptLine(const QString& line);

    QString pdf_in, pdf_out, nf;
    int fc = 1;

    QPushButton* help_button = nullptr;
    QLabel* copyright_label = nullptr;
    QPushButton* script_button = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* action_button = nullptr;
    QProgressBar* progress = nullptr;
    QLineEdit* pdf_file = nullptr;
    page_list* pg_no = nullptr;
    QLineEdit* jpeg_res = nullptr;
    QComboBox* cspace = nullptr;
    ui::ControlSet<QRadioButton> folder_choice;

protected:
    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // False, after a message, when the settings cannot give pictures.
    bool settingsUsable();
    // The output folder of `pdf` for fc 0 and 1; empty when the PDF is skipped.
    QString folderFor(const QString& pdf);
};
