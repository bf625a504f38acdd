// The shapes window "shapes": a line, box, circle, oval or triangle placed by
// an anchor point, anchor code and angle, with plain or gradient fill, stroke,
// opacities, dash and a row of copies, drawn over the chosen pages of every
// PDF dropped on its run button ("<name>_shapes.pdf").
//
// Handlers run when a value changes, by the user or by code; setting the value
// a control already has runs nothing. While the window is open the preferred
// unit is "mm".
#pragma once

#include "marks/shapes/ShapesOptions.h"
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
class color_picker;
class measure;
class measure_n;
class page_list;
namespace ui {
class CellList;
}
namespace gradient {
class GradientStopEditor;
}

class ShapesWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    ShapesWindow();
    ~ShapesWindow() override;

    void Event_Open();

    // ---- Shape type and parameter fields
    void line_box_Action(int n);
    void anchor_Change();
    void p_a_TextChange();
    void r_n_TextChange();
    void odd_even_Action(int index);
    void dash_Action();

    // ---- Colours and opacities
    void fill_color_picker_Change();
    void stroke_color_picker_Change();
    void fill_opacity_TextChange();
    void stroke_opacity_TextChange();
    void fill_opacity_slider_ValueChanged();
    void stroke_opacity_slider_ValueChanged();
    // The style string of the gradient controls (see GradientStyle.h).
    QString get_gradient() const;

    // ---- Run and script step
    void do_action() override;
    void blank();
    QString scriptLine() const override;
    QList<script::StepItem> stepItems() const;
    void applyScriptLine(const QString& line) override;
    shapes::ShapesOptions collectOptions() const;

    // ---- Properties
    int lbc = 0;
    QString ali;
    QStringList anchor_array, anchor_name;
    QString old_pref_unit;
    QString pdf_in, pdf_out;
    double pg_width = 0, pg_height = 0;

    // ---- Controls
    ui::ControlSet<QRadioButton> line_box;
    ui::ControlSet<QRadioButton> odd_even;
    QComboBox* anchor = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* type_def1 = nullptr;
    QLabel* type_def2 = nullptr;
    QLabel* type_def4 = nullptr;
    QLabel* Label22 = nullptr;
    measure_n* p_x1 = nullptr;
    measure_n* p_y1 = nullptr;
    measure_n* p_x2 = nullptr;
    measure_n* p_y2 = nullptr;
    measure* p_r = nullptr;
    QLineEdit* p_a = nullptr;
    QLineEdit* r_n = nullptr;
    QLineEdit* r_x = nullptr;
    QLineEdit* r_y = nullptr;
    QLabel* rx_label = nullptr;
    QLabel* ry_label = nullptr;
    ui::CellList* gradient_box = nullptr;
    QPushButton* PushButton1 = nullptr; // "+"
    QPushButton* PushButton2 = nullptr; // "-"
    QPushButton* PushButton3 = nullptr; // "C"
    color_picker* fill_color_picker = nullptr;
    color_picker* stroke_color_picker = nullptr;
    QLineEdit* fill_opacity = nullptr;
    QLineEdit* stroke_opacity = nullptr;
    QSlider* fill_opacity_slider = nullptr;
    QSlider* stroke_opacity_slider = nullptr;
    QLineEdit* fill_col = nullptr;
    QLineEdit* stroke_col = nullptr;
    QLineEdit* p_t = nullptr;
    QCheckBox* dash = nullptr;
    QLineEdit* dash_string = nullptr;
    QCheckBox* linear = nullptr;
    QCheckBox* Radial = nullptr;
    QLabel* ang_rad_label = nullptr;
    QLineEdit* ang_rad = nullptr;
    QComboBox* ang_menu = nullptr;
    page_list* pg_no = nullptr;
    gradient::GradientStopEditor* gradientEditor = nullptr;

protected:
    void Event_Close() override;

private:
    void connectHandlers();
    void restoreUnit();
    // A message naming the first step value that cannot be written, or "".
    QString unrecordable() const;
    bool m_unitSaved = false;
};
