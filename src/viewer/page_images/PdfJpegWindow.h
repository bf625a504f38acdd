// The page-image window "pdf_jpeg": chosen pages of the PDF files dropped on
// its run button rendered to JPEG files, and its script step.
#pragma once

#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class page_list;

class PdfJpegWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    PdfJpegWindow();

    void Event_Open();
    void help_button_Action() override {}
    void folder_choice_Action(int index);
    void do_action() override;
    QString scriptLine() const override;
    void applyScriptLine(const QString& line) override;

    QString pdf_in, pdf_out, nf;
    int fc = 1;

    page_list* pg_no = nullptr;
    QLineEdit* jpeg_res = nullptr;
    QComboBox* cspace = nullptr;
    ui::ControlSet<QRadioButton> folder_choice;

private:
    // False, after a message, when the settings cannot give pictures.
    bool settingsUsable();
    // The output folder of `pdf` for fc 0 and 1; empty when the PDF is skipped.
    QString folderFor(const QString& pdf);
};
