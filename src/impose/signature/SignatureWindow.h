// The folded-signature window "signature": choosing one of the built-in
// signature templates or a custom one, the grid of the template and its hint,
// template files, the page-group export for the page-joining window, and the
// sheet, plate, gap, colour and description controls.
//
// Controls carry their given names (objectName and member name). Handlers are
// named after control and event and run whenever the value changes, by the
// user or by code (ui::setText/setChecked/setIndex), nested, before the
// setter returns. Building the window runs no handler; Event_Open's
// assignments do.
#pragma once

#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

#include "impose/signature/SignatureWriter.h"

#include <QHash>
#include <QStringList>

#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class color_picker;
class measure;
class measure_n;

class SignatureWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    SignatureWindow();

    void Event_Open();

    // ---- Methods
    void init_defaults();
    void load_defaults(const QString& name);
    void load_plate(const QString& name);
    void load_units();
    void load_signature_template();
    void load_script() override;
    void write_script() override;
    void do_action() override;
    // The cut marks of one cell of the side being written (run state of the
    // last run), on Module1::pdfo.
    void draw_cut_marks(double x, double y, int col, int row);
    // The writer's view of the window now.
    SignatureOptions collectOptions() const;

    // ---- Run and intake

    // ---- Template
    void signature_type_Change();
    void copy_to_custom_Action();
    void sides_TextChange();
    void rows_TextChange();
    void columns_TextChange();
    void sec_pages_TextChange();
    void odd_section_TextChange();
    void save_as_Action();
    void load_from_Action();
    void join_button_Action();

    // ---- Sheet, plate, gaps, colours, descriptions
    void h_gap_TextChange();
    void v_gap_TextChange();
    void set_names_Change();
    void sh_wd_SelChange();
    void sh_ht_SelChange();
    void BevelButton1_Action();
    void unit_Change();
    void cut_color_picker_Change();
    void sec_color_picker_Change();
    void plate_names_Change();
    bool Label38_MouseDown(int x, int y);
    bool Label37_MouseDown(int x, int y);
    void PushButton6_Action();
    void PushButton7_Action();
    void r_mark_Action();
    void top_strip_Action();

    // ---- Properties
    QStringList sig_template; // the built-in template text cut into lines
    int sheet = 0;            // side lines of the template last chosen
    bool rotatepage = false;  // the template turns a page a quarter
    bool copy_template = false;
    QString start_unit;
    QString pdf_in, pdf_out;
    double pl_x = 0, pl_y = 0, pl_o = 0, pl_g = 0;
    // Run state of the last document imposed (points).
    impose::SignatureGeometry run;
    std::vector<double> p_w, p_h, p_r;
    // Where the odd section of a full run starts; last_sec_pages its pages.
    // Kept per document (absolute path) for later runs of the "Last" section.
    int last_sec_start = 0;
    QHash<QString, std::pair<int, int>> odd_sections;

    // ---- Controls
    QTabWidget* TabPanel1 = nullptr;
    QWidget* Canvas1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label11 = nullptr;

    QComboBox* plate_names = nullptr;
    QLabel* plate_label = nullptr;
    QComboBox* set_names = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* unit = nullptr;
    measure* sh_wd = nullptr;
    measure* sh_ht = nullptr;
    QPushButton* BevelButton1 = nullptr;
    QLabel* Label30 = nullptr;
    measure* prt_wd = nullptr;
    measure* prt_ht = nullptr;

    measure* bleed = nullptr;
    QCheckBox* cut_marks = nullptr;
    QCheckBox* inner = nullptr;
    measure* bleed_length = nullptr;
    measure_n* bleed_offset = nullptr;
    color_picker* cut_color_picker = nullptr;
    QLineEdit* cut_mark_color = nullptr;
    QCheckBox* pageno = nullptr;
    color_picker* sec_color_picker = nullptr;
    QLineEdit* sec_color = nullptr;
    QLineEdit* sec_width = nullptr;
    QCheckBox* side_lay = nullptr;
    QCheckBox* r_mark = nullptr;
    measure_n* r_offset = nullptr;
    QCheckBox* top_strip = nullptr;
    QCheckBox* draw_sheet = nullptr;

    QCheckBox* last_section = nullptr;
    QLineEdit* odd_section = nullptr;
    QCheckBox* add_blanks = nullptr;

    QComboBox* signature_type = nullptr;
    QLineEdit* sides = nullptr;
    QLineEdit* rows = nullptr;
    QLineEdit* columns = nullptr;
    QLineEdit* sec_pages = nullptr;
    QLabel* page_order_label = nullptr;
    QTextEdit* custom = nullptr;
    QLabel* page_order_help_label = nullptr;
    QPushButton* copy_to_custom = nullptr;
    QPushButton* load_from = nullptr;
    QPushButton* save_as = nullptr;
    QPushButton* join_button = nullptr;
    QLineEdit* h_gap = nullptr;
    QLineEdit* v_gap = nullptr;
    QCheckBox* align_gripper = nullptr;
    QTextEdit* template_ = nullptr; // the hidden area "template"

    QLabel* Label38 = nullptr;
    QLineEdit* job_desc = nullptr;
    QLineEdit* job_desc_size = nullptr;
    QLabel* Label37 = nullptr;
    QLineEdit* plate_desc = nullptr;
    QLineEdit* plate_desc_size = nullptr;
    QPushButton* PushButton6 = nullptr;
    QPushButton* PushButton7 = nullptr;

    ui::ControlSet<QLabel> unit_label;

protected:
    void Event_Close() override;

private:
    void bindControls();
    void connectHandlers();
    void showGridHint();
    void gapChanged(QLineEdit* gap);
    // Template mode locks and hides the grid; custom mode opens it.
    void setTemplateMode(bool templateMode);
    void setRunCaption(const QString& caption);
    void resetRunButton();
};

// The window's one instance, created on first use.
SignatureWindow* signature();
