// The book imposition window "centre_pin": one saddle-stitched section or
// sewn sections, horizontal or vertical spreads. The window keeps its fields
// consistent while they are edited (section rules), takes PDF files from its
// run button (dialog or drop) and runs the book writer on each of them.
//
// Controls carry their design names; the writers read them through
// collectOptions(). Handlers hang on signals that code-side changes raise too,
// so a value set by another handler, by the opening or by a replayed script
// step runs the control's rule at once, nested.
#pragma once

#include "impose/book/CentrePinOptions.h"

#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

#include <QStringList>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class color_picker;
class measure;

class CentrePin : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    CentrePin();

    // Properties, reset with every new window.
    QString pdf_in;  // the document being imposed
    QString pdf_out; // its output
    std::vector<int> p_p;
    std::vector<double> p_w, p_h, p_r;
    QStringList ipage;
    QString sec_details;

    // Controls
    QTabWidget* TabPanel1 = nullptr;
    QLabel* Label13 = nullptr;
    QWidget* Canvas2 = nullptr;
    ui::ControlSet<QRadioButton> hor;
    QCheckBox* last_rotate = nullptr;
    QCheckBox* add_blanks = nullptr;
    QCheckBox* before_last = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* sec_pages = nullptr;
    QLabel* Label25 = nullptr;
    QLineEdit* custom_sec = nullptr;
    QLabel* Label27 = nullptr;
    QCheckBox* right_binding = nullptr;
    QLabel* Label19 = nullptr;
    QLineEdit* min_pages = nullptr;
    QLineEdit* odd_sec_no = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QCheckBox* sec_mark = nullptr;
    color_picker* scut_color_picker = nullptr;
    QLabel* Label17 = nullptr;
    measure* sm_width = nullptr;
    ui::ControlSet<QLabel> unit_label;
    QLineEdit* scut_color = nullptr;
    QLabel* Label26 = nullptr;
    QLineEdit* desc = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label20 = nullptr;
    QLineEdit* bleed = nullptr;
    QCheckBox* centre_bleed = nullptr;
    QLabel* Label22 = nullptr;
    measure* extra = nullptr;
    QLabel* Label30 = nullptr;
    QLineEdit* thick = nullptr;
    QCheckBox* creep_scale = nullptr;
    QCheckBox* cut_marks = nullptr;
    QLabel* Label14 = nullptr;
    color_picker* cut_color_picker = nullptr;
    QLineEdit* cut_color = nullptr;
    QCheckBox* ecut_marks = nullptr;
    QLabel* Label15 = nullptr;
    color_picker* ecut_color_picker = nullptr;
    QLineEdit* ecut_color = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Canvas1 = nullptr;

    void Event_Open();

    // Section rules
    void sec_pages_TextChange();
    void custom_sec_TextChange();
    void min_pages_TextChange();
    void odd_sec_no_TextChange();
    void bleed_TextChange();
    void thick_TextChange();
    void hor_Action(int index);

    // Marks and colours
    void cut_marks_Action();
    void ecut_marks_Action();
    void sec_mark_Action();

    // Run
    void action_button_DropObject(const QStringList& paths) override;
    void do_action() override;
    void load_script() override;
    void write_script() override;

    // The settings the writers read, as they stand now.
    CentrePinOptions collectOptions() const;

private:
    void buildControls();
    void connectHandlers();
    void setBookKindLabel();
    void showMarkerGroup(bool shown);
    void setRunCaption(const QString& caption);
};

// The window's one instance, created on first use (nullptr until
// registerImposeWindows has registered it).
CentrePin* centre_pin();
