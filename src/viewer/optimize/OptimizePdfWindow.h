// The optimiser window "optimize_pdf": the PDF files dropped on its run
// button flattened, turned grey, given outlined text or lower image
// resolution, each written as "<name>_Optimized.pdf"; and its script step.
#pragma once

#include "window_kit/ModuleWindow.h"
#include "viewer/optimize/OptimizeRun.h"

class QCheckBox;
class QLineEdit;

class OptimizePdfWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    OptimizePdfWindow();

    void Event_Open();
    void low_res_Action();
    void do_action() override;
    bool optimize_pages();
    optimize::Options collectOptions() const;
    QString scriptLine() const override;
    void applyScriptLine(const QString& line) override;

    QString pdf_in, pdf_out;
    qsizetype cfn = 0;
    QString failure;   // why the last optimize_pages wrote nothing
    QStringList notes; // the engine's notes on its output

    QCheckBox *flatten = nullptr, *convert_gray = nullptr, *text_outline = nullptr, *low_res = nullptr;
    QLineEdit *image_res = nullptr, *jpeg_quality = nullptr;
};
