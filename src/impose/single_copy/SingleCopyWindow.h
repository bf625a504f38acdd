// The single-copy imposition window "single_copy": the form on which a press
// sheet is set up for laying one copy of every page of a PDF on sheets.
//
// Controls carry their given names (objectName and member name; the hidden
// check box `auto` is the member `auto_`). Their handlers are named after
// control and event and run whenever the value changes, by the user or by code
// (ui::setText/setChecked/setIndex), nested, before the setter returns.
// Building the window runs no handler; Event_Open's assignments do.
//
// Lengths in the fields are numbers in Module1::pref_unit; the plate values
// pl_x, pl_y, pl_o, pl_g too.
//
// The run: the run button (press or drop) and a replayed step fill
// Module1::files and call do_action(), which reads the form through
// collectOptions() and hands it to the sheet writer.
#pragma once

#include "impose/single_copy/SingleCopyOptions.h"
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

class SingleCopyWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    SingleCopyWindow();

    // Opening: puts the window's own defaults into the form, fills the
    // presets and, while a script replays, applies the step's settings.
    void Event_Open();

    // ---- Engine methods
    void init_defaults();
    void load_defaults(const QString& name);
    void load_plate(const QString& name);
    void load_units();
    QString scriptLine() const override;
    void applyScriptLine(const QString& line) override;
    // The run on Module1::files with the form's settings.
    void do_action() override;
    // The form as the sheet writer reads it.
    SingleCopyOptions collectOptions() const;

    // ---- Handlers

    void set_names_Change();
    void plate_names_Change();
    void unit_Change();
    void BevelButton1_Action();
    void auto_Action();

    void columns_TextChange();
    void rows_TextChange();
    void equal_margins_Action();
    void c_hor_Action();
    void c_ver_Action();
    bool Label47_MouseDown(int x, int y);

    void circle_Action();
    void lmark_Action();
    void toyo_Action();
    void rect_Action();

    void duplex_Action();
    void cut_stack_Action();
    void layout_TextChange();
    void percent_Action();
    void no_pg_TextChange();
    void fit_page_Action();
    void fit_to_page_Action();

    void cut_color_picker_Change();
    void job_color_picker_Change();
    void cut_marks_Action();
    void top_strip_Action();
    void job_desc_TextChange();
    bool Label40_MouseDown(int x, int y);
    bool Label39_MouseDown(int x, int y);
    void PushButton6_Action();
    void PushButton7_Action();

    // ---- Working values of a run (set and read by the run and the writer)
    double pl_x = 0, pl_y = 0, pl_o = 0, pl_g = 0;
    QString pdf_in, pdf_out, nf;
    int file_count = 0;

    // ---- Controls
    QTabWidget* TabPanel1 = nullptr;
    QCheckBox* auto_rotate = nullptr;
    measure* bottom_margin = nullptr;
    measure* left_margin = nullptr;
    QLineEdit* yg = nullptr;
    QLineEdit* xg = nullptr;
    QLineEdit* columns = nullptr;
    QLineEdit* rows = nullptr;
    QLineEdit* cut_mark_color = nullptr;
    measure_n* bleed_offset = nullptr;
    measure* bleed_length = nullptr;
    measure* bleed = nullptr;
    measure* prt_ht = nullptr;
    measure* prt_wd = nullptr;
    measure* sh_ht = nullptr;
    measure* sh_wd = nullptr;
    QCheckBox* duplex = nullptr;
    QCheckBox* inner = nullptr;
    QComboBox* set_names = nullptr;
    QWidget* Canvas1 = nullptr;
    color_picker* cut_color_picker = nullptr;
    QPushButton* BevelButton1 = nullptr;
    QCheckBox* cut_marks = nullptr;
    QComboBox* unit = nullptr;
    QCheckBox* cut_stack = nullptr;
    QCheckBox* auto_ = nullptr;
    QLineEdit* layout = nullptr;
    QLineEdit* fold_h = nullptr;
    QLineEdit* fold_v = nullptr;
    QLineEdit* plate_desc = nullptr;
    QLineEdit* job_desc = nullptr;
    QLabel* Label39 = nullptr;
    QLabel* Label40 = nullptr;
    QCheckBox* equal_margins = nullptr;
    QLineEdit* plate_desc_size = nullptr;
    QLineEdit* job_desc_size = nullptr;
    QComboBox* plate_names = nullptr;
    QLabel* plate_label = nullptr;
    QCheckBox* top_strip = nullptr;
    QPushButton* PushButton7 = nullptr;
    QPushButton* PushButton6 = nullptr;
    QCheckBox* side_lay = nullptr;
    QCheckBox* sheet_centre = nullptr;
    QCheckBox* sheet_outline = nullptr;
    QLineEdit* job_color = nullptr;
    color_picker* job_color_picker = nullptr;
    QLineEdit* scale_x = nullptr;
    QLineEdit* scale_y = nullptr;
    QCheckBox* percent = nullptr;
    QLineEdit* no_pg = nullptr;
    QCheckBox* fit_page = nullptr;
    QLabel* Label45 = nullptr;
    QCheckBox* flip_back = nullptr;
    measure* s_margin = nullptr;
    measure* t_margin = nullptr;
    QLabel* opalabel1 = nullptr;
    QLabel* opalabel2 = nullptr;
    measure* w_margin = nullptr;
    QLabel* opalabel3 = nullptr;
    measure* opa_dia = nullptr;
    QLabel* opalabel4 = nullptr;
    QCheckBox* fit_to_page = nullptr;
    QCheckBox* r_mark = nullptr;
    measure* r_offset = nullptr;
    QLineEdit* pages_per_stack = nullptr;
    QComboBox* repeat = nullptr;
    QCheckBox* circle = nullptr;
    QCheckBox* lmark = nullptr;
    QCheckBox* toyo = nullptr;
    measure_n* spine = nullptr;
    QCheckBox* place_template = nullptr;
    QCheckBox* top_down = nullptr;
    QCheckBox* rotate_alternate = nullptr;
    QCheckBox* c_hor = nullptr;
    QLabel* Label47 = nullptr;
    QCheckBox* c_ver = nullptr;
    QCheckBox* head_to_head = nullptr;
    QCheckBox* align_gripper = nullptr;
    QCheckBox* ext_bleed = nullptr;
    QCheckBox* rect = nullptr;
    QComboBox* job_location = nullptr;
    ui::ControlSet<QLabel> unit_label;

private:
    void bindControls();
    void connectHandlers();
    // The four special-mark boxes share one procedure driven by a table.
    void specialMark(QCheckBox* box);
    // The run button's check before taking documents; false after its message.
    bool sizesGiven() override;

    margin_locks::Centring m_centring;
};
