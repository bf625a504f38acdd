// The gang-printing window "gang": the options with which pages of different
// sizes are laid together on shared press sheets (sheet and plate set-up,
// bleed and cut marks, packing order, duplex, sheet and registration marks,
// job and plate descriptions), built on the shared sheet set-up form.
//
// Controls carry their given names (objectName and member name; the check box
// `auto` is the member `auto_`). Their handlers run whenever the value changes,
// by the user or by code (ui::setText/setChecked/setIndex), nested, before the
// setter returns. Building the window runs no handler; Event_Open's
// assignments do. Many controls of the shared form are hidden here; their
// handlers run all the same, since a replayed step and the visible controls'
// handlers change them.
//
// Lengths in the fields are numbers in Module1::pref_unit; the plate values
// pl_x, pl_y, pl_o, pl_g too. do_action runs the gang writers (GangRun.h) on
// a snapshot of the form (collectOptions).
#pragma once

#include "impose/gang/GangOptions.h"
#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

#include <QStringList>

#include <span>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class color_picker;
class measure;
class measure_n;

class GangWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    GangWindow();

    void Event_Open();

    // ---- Engine methods
    void init_defaults();
    void load_defaults(const QString& name);
    void load_plate(const QString& name);
    void load_units();
    QString scriptLine() const override;
    void applyScriptLine(const QString& line) override;
    // The gang run on Module1::files.
    void do_action() override;
    // What the writers read of the form.
    GangOptions collectOptions() const;

    // The keys of the gang step, in their recorded order.
    static std::span<const char* const> stepKeys();

    // ---- Handlers

    void BevelButton1_Action();
    void unit_Change();
    void columns_TextChange();
    void rows_TextChange();
    void auto_Action();
    void fit_page_Action();
    void no_pg_TextChange();
    void fit_to_page_Action();
    void centre_page_Action();
    void equal_margins_Action();
    void layout_TextChange();
    void percent_Action();
    void height_wise_Action();
    void width_wise_Action();

    void set_names_Change();
    void plate_names_Change();
    void cut_color_picker_Change();
    void cut_marks_Action();
    void top_strip_Action();
    void opa_Action();
    void lmark_Action();

    void job_desc_TextChange();
    bool Label40_MouseDown(int x, int y);
    bool Label39_MouseDown(int x, int y);
    void PushButton6_Action();
    void PushButton7_Action();
    void job_color_picker_Change();

    // ---- Working values: the chosen plate (preferred unit), and the output
    // of the last file a run wrote
    double pl_x = 0, pl_y = 0, pl_o = 0, pl_g = 0;
    QString pdf_out;

    // ---- Controls
    QTabWidget* TabPanel1 = nullptr;
    QWidget* Canvas1 = nullptr;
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
    measure* bleed = nullptr;
    QLineEdit* fold_h = nullptr;
    QLineEdit* fold_v = nullptr;
    measure* bleed_length = nullptr;
    measure_n* bleed_offset = nullptr;
    QCheckBox* cut_marks = nullptr;
    QCheckBox* inner = nullptr;
    color_picker* cut_color_picker = nullptr;
    QLineEdit* cut_mark_color = nullptr;
    measure* xg = nullptr;
    measure* yg = nullptr;
    measure* left_margin = nullptr;
    measure* bottom_margin = nullptr;
    QLineEdit* rows = nullptr;
    QLineEdit* columns = nullptr;
    QCheckBox* centre_page = nullptr;
    QCheckBox* equal_margins = nullptr;
    QLineEdit* scale_x = nullptr;
    QLineEdit* scale_y = nullptr;
    QCheckBox* percent = nullptr;
    QCheckBox* fit_page = nullptr;
    QLineEdit* no_pg = nullptr;
    QLabel* Label45 = nullptr;
    QCheckBox* fit_to_page = nullptr;
    QCheckBox* auto_rotate = nullptr;
    QCheckBox* height_wise = nullptr;
    QCheckBox* width_wise = nullptr;
    QCheckBox* reverse = nullptr;
    QCheckBox* duplex = nullptr;
    QCheckBox* back = nullptr;
    QCheckBox* cut_stack = nullptr;
    QCheckBox* repeat = nullptr;
    QCheckBox* page_wise = nullptr;
    QLineEdit* layout = nullptr;
    QCheckBox* sheet_outline = nullptr;
    QCheckBox* side_lay = nullptr;
    QCheckBox* sheet_centre = nullptr;
    QCheckBox* top_strip = nullptr;
    QCheckBox* r_mark = nullptr;
    measure* r_offset = nullptr;
    QCheckBox* opa = nullptr;
    QCheckBox* lmark = nullptr;
    QLabel* opalabel4 = nullptr;
    measure* opa_dia = nullptr;
    measure* s_margin = nullptr;
    measure* t_margin = nullptr;
    measure* w_margin = nullptr;
    QLabel* Label40 = nullptr;
    QLineEdit* job_desc = nullptr;
    QLineEdit* job_desc_size = nullptr;
    QLabel* Label39 = nullptr;
    QLineEdit* plate_desc = nullptr;
    QLineEdit* plate_desc_size = nullptr;
    QPushButton* PushButton6 = nullptr;
    QPushButton* PushButton7 = nullptr;
    color_picker* job_color_picker = nullptr;
    QLineEdit* job_color = nullptr;
    ui::ControlSet<QLabel> unit_label;

private:
    void bindControls();
    void connectHandlers();
    void lockMargins(bool locked);
};

// The window's one instance, created on first use (nullptr until
// registerImposeWindows has registered it).
GangWindow* gang();
