// The scale window "scale": the target size (lengths, percentages of each
// page, or the document's largest or smallest page), the fit for pages of
// other proportions, and the pages to scale; PDF files dropped on its run
// button are written as "<name>_scaled.pdf".
//
// Handlers run only when a value really changes, by the user or by code
// (ui::setText/setChecked), nested inside the assignment; they keep the
// options consistent without flags of their own.
#pragma once

#include "pages/scale/ScaleOptions.h"
#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class color_picker;
class page_list;

class ScaleWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    ScaleWindow();

    void Event_Open();

    // ---- Options and target fields
    void values_Action();
    void Percentage_Action();
    void s_width_TextChange();
    void s_height_TextChange();
    void p_width_TextChange();
    void p_height_TextChange();
    void max_Action();
    void min_Action();
    void exact_size_Action();
    void crop_size_Action();
    void stretch_size_Action();
    void repeat_size_Action();
    void stretch_side_Action();
    void sides_Action(int index);
    void fill_color_picker_Change();
    void scale_load_Action();

    // ---- Run and script step
    void do_action() override;
    QString scriptLine() const override;
    void applyScriptLine(const QString& line) override;
    page_scale::ScaleOptions collectOptions() const;

    // ---- Properties
    QString pdf_in, pdf_out;
    double max_wd = 0, max_ht = 0, min_wd = 0, min_ht = 0;

    // ---- Controls
    QCheckBox* exact_size = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* s_width = nullptr;
    QLineEdit* s_height = nullptr;
    QLineEdit* p_width = nullptr;
    QLineEdit* p_height = nullptr;
    QCheckBox* max = nullptr;
    QCheckBox* min = nullptr;
    QCheckBox* values = nullptr;
    QCheckBox* Percentage = nullptr;
    QCheckBox* crop_size = nullptr;
    QCheckBox* stretch_size = nullptr;
    QCheckBox* repeat_size = nullptr;
    QCheckBox* stretch_side = nullptr;
    color_picker* fill_color_picker = nullptr;
    QLineEdit* fill_col = nullptr;
    QLabel* fill_label = nullptr;
    QPushButton* scale_load = nullptr;
    ui::ControlSet<QRadioButton> sides;
    page_list* pg_no = nullptr;

private:
    void connectHandlers();
    void convertUnit(QLineEdit* f);
    void targetRule(QLineEdit* w, QLineEdit* h);
    void documentSizeRule(QCheckBox* self, QCheckBox* other);
    void optionRule(QCheckBox* self, const QList<QCheckBox*>& unticks, int fill);
    bool targetsUsable();
};
