// The blank-PDF window "blank_pdf": a new PDF of a number of blank pages of
// one size, saved where the user chooses. Every run first puts a fresh engine
// in Module1::pdfo (later writers use it), then asks for the file.
#pragma once

#include "platform/ui/Window.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class measure;

class BlankPdfWindow : public ui::Window
{
    Q_OBJECT
public:
    BlankPdfWindow();

    void Event_Open();
    void help_button_Action();
    void action_button_Action();
    void Timer1_Action();
    void script_button_Action();
    void do_action();
    void write_script();
    void load_script();
    QString scriptLine() const;
    void applyScriptLine(const QString& line);

    QString pdf_out; // the file chosen in the latest run's save dialog, "" when cancelled

    QPushButton* help_button = nullptr;
    QLabel* copyright_label = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* script_button = nullptr;
    QLineEdit* pdf_file = nullptr;
    QWidget* Canvas1 = nullptr;
    measure* page_width = nullptr;
    measure* page_height = nullptr;
    QLineEdit* page_nos = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QPushButton* action_button = nullptr;
    QProgressBar* progress = nullptr;

protected:
    void Event_Close() override;
};
