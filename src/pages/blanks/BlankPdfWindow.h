// The blank-PDF window "blank_pdf": a new PDF of a number of blank pages of
// one size, saved where the user chooses. Every run first puts a fresh engine
// in Module1::pdfo (later writers use it), then asks for the file.
#pragma once

#include "window_kit/ModuleWindow.h"

class QLabel;
class QLineEdit;
class measure;

class BlankPdfWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    BlankPdfWindow();

    void Event_Open();
    void script_button_Action() override;
    void do_action() override;
    QString scriptLine() const override;
    void applyScriptLine(const QString& line) override;

    QString pdf_out; // the file chosen in the latest run's save dialog, "" when cancelled

    QWidget* Canvas1 = nullptr;
    measure* page_width = nullptr;
    measure* page_height = nullptr;
    QLineEdit* page_nos = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
};
