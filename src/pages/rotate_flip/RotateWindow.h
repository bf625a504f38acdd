// The rotate window "rotate": rotate mode turns the chosen pages by 90, 180
// or 270 degrees (or only those displayed in the other orientation with
// "Landscape" / "Portrait"); flip mode mirrors them horizontally or
// vertically. PDF files dropped on its run button are written as
// "<name>_rotated.pdf" or "<name>_flipped.pdf".
//
// Handlers run only when a value really changes, by the user or by code.
#pragma once

#include "pages/rotate_flip/RotateOptions.h"
#include "platform/ui/ControlSet.h"
#include "platform/ui/Window.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class page_list;

class RotateWindow : public ui::Window
{
    Q_OBJECT
public:
    RotateWindow();

    void Event_Open();

    void rotate_flip_Action(int index);
    void hor_ver_Action(int index);
    void sides_Action(int index);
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
    page_rotate::RotateOptions collectOptions() const;
    bool rotating() const; // "Rotate" chosen (else flipping)

    // ---- Properties
    QString pdf_in, pdf_out;
    int sindex = 0;
    int rot_flip = 0;
    int h_v = 0;

    // ---- Controls
    QPushButton* help_button = nullptr;
    QLabel* copyright_label = nullptr;
    QPushButton* script_button = nullptr;
    QTimer* Timer1 = nullptr;
    QGroupBox* Placard2 = nullptr;
    ui::ControlSet<QRadioButton> rotate_flip;
    ui::ControlSet<QRadioButton> hor_ver;
    ui::ControlSet<QRadioButton> sides;
    QLabel* Label12 = nullptr;
    QComboBox* rot = nullptr;
    page_list* ex_pages = nullptr;
    QLineEdit* pdf_file = nullptr;
    QPushButton* action_button = nullptr;
    QProgressBar* progress = nullptr;

protected:
    void Event_Close() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();
};
