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
#include "platform/ui/Window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class color_picker;
class measure;
class page_list;

class JoinWindow : public ui::Window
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
    void help_button_Action();

    // ---- Run and script step
    void action_button_Action();
    void action_button_DragEnter(const QStringList& paths);
    void action_button_DragExit();
    void action_button_DropObject(const QStringList& paths);
    void Timer1_Action();
    void script_button_Action();
    virtual void do_action();
    void write_script();
    void load_script();
    QString scriptLine() const;
    void applyScriptLine(const QString& line);
    page_join::JoinOptions collectOptions() const;

    // ---- Properties
    QString pdf_in, pdf_out, mess;
    int sindex = 0;
    // "Random" colours of the runs; unset: the program's generator.
    page_join::RandomInt random;

    // ---- Controls
    QWidget* TabPanel1 = nullptr;
    QPushButton* action_button = nullptr;
    QProgressBar* progress = nullptr;
    QLineEdit* pdf_file = nullptr;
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
    QPushButton* help_button = nullptr;
    QLabel* copyright_label = nullptr;
    QPushButton* script_button = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void Event_Close() override;

private:
    void connectHandlers();
    // A merge box ticked or cleared; `others` in the order they are cleared.
    void mergeBox(QCheckBox* box, const QList<QCheckBox*>& others, bool showPages);
    void constantBox(QCheckBox* box, QCheckBox* other);
    void showMergePages(bool shown);
};
