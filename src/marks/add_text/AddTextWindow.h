// The text-stamping window "add_text": a prefix, a running number (minimum
// digits, Roman, "of" the count), a field of a tab-separated data file and a
// suffix, stamped on the chosen pages of every PDF dropped on its run button
// ("<name>_text.pdf"), in solid, random or gradient colours.
//
// Controls are created by the layout table (AddTextLayout) and reached by
// name; handlers run when a value changes, by the user or by code.
#pragma once

#include "marks/add_text/AddTextOptions.h"
#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

#include <QList>
#include <QStringList>

namespace script {
struct StepItem;
}
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class color_picker;
class page_list;
namespace ui {
class CellList;
}
namespace gradient {
class GradientStopEditor;
}

class AddTextWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    AddTextWindow();
    ~AddTextWindow() override;

    void Event_Open();

    // ---- Option fields
    void text_color_picker_Change();
    void stroke_color_picker_Change();
    void fill_opacity_TextChange();
    void stroke_opacity_TextChange();
    void fill_opacity_slider_ValueChanged();
    void stroke_opacity_slider_ValueChanged();
    void length_TextChange(QLineEdit* field); // p_x, p_y, p_lead, p_kern
    void num_start_TextChange();
    void pg_no_TextChange();
    void odd_even_Action(int index);

    // ---- Data file
    void data_file_Action();
    void PushButton4_Action();

    // ---- Run and script step
    void do_action() override;
    QList<script::StepItem> stepItems() const;
    QString scriptLine() const override; // stepItems joined
    void applyScriptLine(const QString& line) override;
    add_text::AddTextOptions collectOptions() const;

    // ---- Properties
    QString pdf_in, pdf_out;
    QStringList filedata;
    long long datacount = 0;
    long long page_no = 0;
    QList<long long> filepage;

    // ---- Controls
    QTabWidget* TabPanel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label11 = nullptr;
    QWidget* Canvas1 = nullptr;
    color_picker* text_color_picker = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* text_size = nullptr;
    QLabel* Label13 = nullptr;
    QComboBox* font_name = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QComboBox* text_align = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* p_y = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* p_x = nullptr;
    QLabel* Label18 = nullptr;
    QLineEdit* suffix_text = nullptr;
    QLabel* Label19 = nullptr;
    QLineEdit* prefix_text = nullptr;
    QLabel* Label20 = nullptr;
    QLineEdit* num_start = nullptr;
    QLabel* Label23 = nullptr;
    QLineEdit* field = nullptr;
    QLabel* field_label = nullptr;
    QPushButton* data_file = nullptr;
    ui::ControlSet<QRadioButton> odd_even;
    QLabel* Label24 = nullptr;
    QLabel* qty_label = nullptr;
    QLineEdit* pg_qty = nullptr;
    QLineEdit* digits = nullptr;
    QLabel* Label22 = nullptr;
    QLineEdit* rot = nullptr;
    QLabel* Label21 = nullptr;
    page_list* pg_no = nullptr;
    QLineEdit* text_col = nullptr;
    QLineEdit* p_lead = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QCheckBox* first_page = nullptr;
    QLabel* Label27 = nullptr;
    QLineEdit* fill_opacity = nullptr;
    QSlider* fill_opacity_slider = nullptr;
    color_picker* stroke_color_picker = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QLineEdit* stroke_opacity = nullptr;
    QSlider* stroke_opacity_slider = nullptr;
    QLineEdit* stroke_col = nullptr;
    QLabel* Label30 = nullptr;
    QLineEdit* stroke_width = nullptr;
    QLabel* Label31 = nullptr;
    QCheckBox* of_pages = nullptr;
    QLabel* pg_label = nullptr;
    QLineEdit* increase_by = nullptr;
    QLabel* Label32 = nullptr;
    QLineEdit* p_kern = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* Label34 = nullptr;
    QComboBox* kern_align = nullptr;
    QLineEdit* d_page = nullptr;
    QLabel* page_label = nullptr;
    ui::CellList* gradient_box = nullptr;
    QLabel* Label35 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QCheckBox* linear = nullptr;
    QCheckBox* Radial = nullptr;
    QLabel* ang_rad_label = nullptr;
    QPushButton* PushButton4 = nullptr;
    QCheckBox* only_selected = nullptr;
    QComboBox* font_type = nullptr;
    QLineEdit* ang_rad = nullptr;
    QComboBox* ang_menu = nullptr;
    QPushButton* gr_del = nullptr;
    QPushButton* gr_add = nullptr;
    QLabel* Label36 = nullptr;
    QLabel* Label37 = nullptr;
    gradient::GradientStopEditor* gradientEditor = nullptr;

private:
    void bindControls();
    void connectHandlers();
};
