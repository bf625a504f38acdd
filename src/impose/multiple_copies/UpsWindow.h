// The multiple-copies (step-and-repeat) imposition window "ups": the form on
// which a press sheet is set up for laying many copies of every page of a PDF.
//
// Controls carry their given names (objectName and member name; the check box
// `auto` is the member `auto_`). Their handlers are named after control and
// event and run whenever the value changes, by the user or by code
// (ui::setText/setChecked/setIndex), nested, before the setter returns.
// Building the window runs no handler; Event_Open's assignments do.
//
// Lengths in the fields are numbers in Module1::pref_unit; the plate values
// pl_x, pl_y, pl_o, pl_g too.
//
// The run: the run button (click or drop) and a replayed step fill
// Module1::files and call do_action(), which reads the form through
// collectOptions() and hands it to the writers.
#pragma once

#include "impose/multiple_copies/UpsOptions.h"
#include "impose/sheet/MarginLocks.h"
#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class color_picker;
class measure;
class measure_n;

class UpsWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    UpsWindow();

    // Opening: the window's own defaults, the presets and, while a script
    // replays, the step's settings (last).
    void Event_Open();

    // ---- Presets, units, script step, run
    void init_defaults();
    void load_defaults(const QString& name);
    void load_plate(const QString& name);
    void load_units();
    // The run on Module1::files with the form's settings (left to the writers).
    void do_action() override;
    // The form as the writers read it.
    UpsOptions collectOptions() const;
    // The script step's item line as write_script writes it (without the name line).
    QString scriptLine() const override;
    // Applies an item line as load_script does.
    void applyScriptLine(const QString& line) override;

    // ---- Handlers

    void set_names_Change();
    void unit_Change();
    void plate_names_Change();
    void BevelButton1_Action();

    void mixed_Action();
    void turn_Action();
    void tumble_Action();
    void head_Action();
    void duplex_Action();

    void columns_TextChange();
    void rows_TextChange();
    void equal_margins_Action();
    void auto_Action();
    void fit_page_Action();
    void percent_Action();
    void flexible_height_Action();
    void c_hor_Action();
    void c_ver_Action();

    bool Label38_MouseDown(int x, int y);
    bool Label37_MouseDown(int x, int y);
    bool Label41_MouseDown(int x, int y);
    void PushButton6_Action();
    void PushButton7_Action();
    void cut_color_picker_Change();
    void job_color_picker_Change();
    void cut_marks_Action();
    void top_strip_Action();

    void circle_Action();
    void lmark_Action();
    void toyo_Action();
    void rect_Action();

    // ---- Working values: the chosen plate, in the preferred unit
    double pl_x = 0, pl_y = 0, pl_o = 0, pl_g = 0;

    // ---- Controls
    QTabWidget* TabPanel1 = nullptr;
    QWidget* Canvas1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label11 = nullptr;

    QLabel* Label2 = nullptr;
    QComboBox* unit = nullptr;
    QComboBox* plate_names = nullptr;
    QLabel* plate_label = nullptr;
    QComboBox* set_names = nullptr;
    QCheckBox* auto_ = nullptr;
    measure* sh_wd = nullptr;
    measure* sh_ht = nullptr;
    QPushButton* BevelButton1 = nullptr;
    measure* prt_wd = nullptr;
    measure* prt_ht = nullptr;
    QCheckBox* flexible_height = nullptr;

    measure* bleed = nullptr;
    QLineEdit* fold_h = nullptr;
    QLineEdit* fold_v = nullptr;
    measure* bleed_length = nullptr;
    measure_n* bleed_offset = nullptr;
    measure_n* spine = nullptr;
    color_picker* cut_color_picker = nullptr;
    QLineEdit* cut_mark_color = nullptr;
    QCheckBox* cut_marks = nullptr;
    QCheckBox* inner = nullptr;

    QCheckBox* sheet_centre = nullptr;
    color_picker* job_color_picker = nullptr;
    QLineEdit* job_color = nullptr;
    QCheckBox* sheet_outline = nullptr;
    QCheckBox* side_lay = nullptr;
    QCheckBox* align_gripper = nullptr;
    QCheckBox* place_template = nullptr;
    QCheckBox* r_mark = nullptr;
    measure* r_offset = nullptr;
    QCheckBox* top_strip = nullptr;

    QCheckBox* toyo = nullptr;
    QCheckBox* rect = nullptr;
    QCheckBox* lmark = nullptr;
    QCheckBox* circle = nullptr;
    QLabel* opalabel4 = nullptr;
    measure* opa_dia = nullptr;
    QLabel* opalabel1 = nullptr;
    measure* s_margin = nullptr;
    QLabel* opalabel2 = nullptr;
    measure* t_margin = nullptr;
    QLabel* opalabel3 = nullptr;
    measure* w_margin = nullptr;

    QLabel* Label41 = nullptr;
    QCheckBox* c_hor = nullptr;
    QCheckBox* c_ver = nullptr;
    QCheckBox* equal_margins = nullptr;
    QLineEdit* rows = nullptr;
    QLineEdit* columns = nullptr;
    QCheckBox* fit_page = nullptr;
    QLineEdit* scale_x = nullptr;
    QLineEdit* scale_y = nullptr;
    QCheckBox* percent = nullptr;
    measure* xg = nullptr;
    measure* yg = nullptr;
    measure* left_margin = nullptr;
    measure* bottom_margin = nullptr;

    QLabel* Label38 = nullptr;
    QLineEdit* job_desc = nullptr;
    QComboBox* job_location = nullptr;
    QLineEdit* job_desc_size = nullptr;
    QLabel* Label37 = nullptr;
    QLineEdit* plate_desc = nullptr;
    QLineEdit* plate_desc_size = nullptr;
    QPushButton* PushButton7 = nullptr;
    QPushButton* PushButton6 = nullptr;

    QCheckBox* flip_back = nullptr;
    QCheckBox* head = nullptr;
    QCheckBox* rotate_alternate = nullptr;
    QCheckBox* mixed = nullptr;
    QCheckBox* duplex = nullptr;
    QCheckBox* auto_rotate = nullptr;
    QCheckBox* turn = nullptr;
    QCheckBox* tumble = nullptr;
    QCheckBox* fill_blanks = nullptr;
    QLabel* cg_label = nullptr;
    measure* cg = nullptr;

    ui::ControlSet<QLabel> unit_label;

private:
    void bindControls();
    void connectHandlers();
    // The four special-mark boxes share one procedure driven by a table.
    void specialMark(QCheckBox* box);
    // The plain mode's controls, as unticking turn or tumble leaves them.
    void leaveTurnOrTumble();
    bool plateChosen() const;
    // The run button's check before taking documents; false after its message.
    bool sizesGiven() override;

    margin_locks::Centring m_centring;
};
