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
#include "window_kit/ModuleWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class page_list;

class RotateWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    RotateWindow();

    void Event_Open();

    void rotate_flip_Action(int index);
    void hor_ver_Action(int index);
    void sides_Action(int index);

    // ---- Run and script step
    void do_action() override;
    QString scriptLine() const override;
    void applyScriptLine(const QString& line) override;
    page_rotate::RotateOptions collectOptions() const;
    bool rotating() const; // "Rotate" chosen (else flipping)

    // ---- Properties
    QString pdf_in, pdf_out;
    int sindex = 0;
    int rot_flip = 0;
    int h_v = 0;

    // ---- Controls
    QGroupBox* Placard2 = nullptr;
    ui::ControlSet<QRadioButton> rotate_flip;
    ui::ControlSet<QRadioButton> hor_ver;
    ui::ControlSet<QRadioButton> sides;
    QLabel* Label12 = nullptr;
    QComboBox* rot = nullptr;
    page_list* ex_pages = nullptr;

private:
    void connectHandlers();
};
