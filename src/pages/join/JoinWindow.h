// The join window "join": the pages of the PDF files dropped on its run
// button joined in groups onto new pages (see JoinWriter.h).
//
// The grouping options exclude one another: ticking facing pages, a constant
// page or a merge option clears the others. The pair boxes work only while
// the page-group text is exactly "2"; their captions follow the orientation.
// The merge options, the constant options and "Merge" are never shown: only
// a replayed step sets them. Handlers run when a value changes, by the user
// or by code, and nest.
#pragma once

#include "pages/join/JoinOptions.h"
#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class color_picker;
class measure;
class page_list;

class JoinWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    JoinWindow();

    void Event_Open();

    // ---- Options
    void jpages_TextChange();
    void hor_ver_Action(int index);
    void left_right_Action();
    void right_left_Action();
    void facing_Action();
    void constant_start_Action();
    void constant_end_Action();
    void template_Action();
    void template_f_Action();
    void template_oe_Action();
    void template_oe_f_Action();
    void stroke_color_picker_Change();
    void fill_color_picker_Change();

    // ---- Run and script step
    void do_action() override;
    QString scriptLine() const override;
    void applyScriptLine(const QString& line) override;
    page_join::JoinOptions collectOptions() const;

    // ---- Properties
    QString pdf_in, pdf_out, mess;
    int sindex = 0;
    // "Random" colours of the runs; unset: the program's generator.
    page_join::RandomInt random;

    // ---- Controls
    QWidget* TabPanel1 = nullptr;
    QLineEdit* jpages = nullptr;
    ui::ControlSet<QRadioButton> hor_ver;
    measure* g_x = nullptr;
    measure* g_y = nullptr;
    QCheckBox* constant_start = nullptr;
    QCheckBox* constant_end = nullptr;
    QWidget* Canvas1 = nullptr;
    QCheckBox* facing = nullptr;
    QCheckBox* cover = nullptr;
    QCheckBox* right_left = nullptr;
    QCheckBox* left_right = nullptr;
    measure* bleed = nullptr;
    ui::ControlSet<QLabel> unit_label;
    measure* bleed_len = nullptr;
    color_picker* stroke_color_picker = nullptr;
    QLineEdit* stroke_col = nullptr;
    page_list* mpages = nullptr;
    QCheckBox* template_f = nullptr;
    QCheckBox* template_ = nullptr; // "template"
    QCheckBox* template_oe_f = nullptr;
    QCheckBox* template_oe = nullptr;
    color_picker* fill_color_picker = nullptr;
    QLineEdit* fill_col = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;

private:
    void connectHandlers();
    // A merge box ticked or cleared; `others` in the order they are cleared.
    void mergeBox(QCheckBox* box, const QList<QCheckBox*>& others, bool showPages);
    void constantBox(QCheckBox* box, QCheckBox* other);
    void showMergePages(bool shown);
};
