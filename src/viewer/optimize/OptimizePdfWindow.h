// The optimiser window "optimize_pdf": the PDF files dropped on its run
// button flattened, turned grey, given outlined text or lower image
// resolution, each written as "<name>_Optimized.pdf"; and its script step.
#pragma once

#include "platform/ui/Window.h"
#include "viewer/optimize/OptimizeRun.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

class OptimizePdfWindow : public ui::Window
{
    Q_OBJECT
public:
    OptimizePdfWindow();

    void Event_Open();
    void help_button_Action();
    void low_res_Action();
    void action_button_Action();
    void action_button_DragEnter(const QStringList& paths);
    void action_button_DragExit();
    void action_button_DropObject(const QStringList& paths);
    void Timer1_Action();
    void script_button_Action();
    void do_action();
    bool optimize_pages();
    optimize::Options collectOptions() const;
    QString scriptLine() const;
    void write_script();
    void load_script();
    void applyScriptLine(const QString& line);

    QString pdf_in, pdf_out;
    qsizetype cfn = 0;

    QPushButton* help_button = nullptr;
    QLabel* copyright_label = nullptr;
    QPushButton* script_button = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* action_button = nullptr;
    QProgressBar* progress = nullptr;
    QLineEdit* pdf_file = nullptr;
    QCheckBox *flatten = nullptr, *convert_gray = nullptr, *text_outline = nullptr, *low_res = nullptr;
    QLineEdit *image_res = nullptr, *jpeg_quality = nullptr;

protected:
    void Event_Close() override;
};
