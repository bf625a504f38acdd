// The label window "labels": label files listed with their repeat counts,
// sizes and rotations, the sheet (from a preset or typed), bleed, gutters,
// margins, row alignment and mark settings; a preview of a listed label, the
// width of a row of labels checked against the sheet, and Max for one label.
// The run hands the list to a label writer added with setLabelWriters; until
// then it says so and keeps the list. The window takes no part in scripts.
#pragma once

#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

#include <QImage>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class CellList;
}

class LabelsWindow;

namespace pdf_labels {
// The label writers: each reads the list and settings of the window, sets its
// pdf_out and returns whether it wrote the output; when not, `failure` may
// say why.
struct LabelWriters
{
    std::function<bool(LabelsWindow&)> impose_labels;        // "Top", "Centre", "Bottom"
    std::function<bool(LabelsWindow&)> impose_labels_random; // "Random"
};
void setLabelWriters(LabelWriters writers);
const LabelWriters& labelWriters();
} // namespace pdf_labels

class LabelsWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    LabelsWindow();

    void Event_Open();
    void init_defaults();
    void load_defaults(const QString& name);
    void set_names_Change();
    void BevelButton1_Action();

    // ---- File list
    void file_list_DropObject(const QStringList& paths);
    bool file_list_CellClick(int row, int column);
    void file_list_CellTextChange(int row, int column);
    void file_list_Change();
    void PushButton1_Action(); // "-"
    void PushButton2_Action(); // "^"
    void PushButton3_Action(); // "v"
    void PushButton4_Action(); // "Select files to impose"
    void PushButton5_Action(); // "C"
    void do_check();
    void preview(int row);

    // ---- Settings
    void xg_SelChange();
    void reg_mark_Change();
    void row_align_Change();
    void max_button_Action();

    // ---- Run
    void do_action() override;
    void write_script() override {}
    void load_script() override {}

    // ---- Properties
    QString pdf_out;
    QString failure; // why the last run wrote nothing, from its writer
    int crow = 0;
    QStringList file;          // per row at the last check: the file
    std::vector<double> w, h;  // label size in points
    std::vector<int> rot;      // first page's rotation
    double tw = 0;
    QImage pdf_page;
    double max_w = 0, max_h = 0, max_x = 0, max_y = 0, canvas_w = 0, canvas_h = 0;

    // ---- Controls
    QComboBox* set_names = nullptr;
    QLineEdit* sh_wd = nullptr;
    QLineEdit* sh_ht = nullptr;
    QPushButton* BevelButton1 = nullptr;
    QLineEdit* bleed = nullptr;
    QLineEdit* xg = nullptr;
    QLineEdit* yg = nullptr;
    QLineEdit* left_margin = nullptr;
    QLineEdit* bottom_margin = nullptr;
    QComboBox* row_align = nullptr;
    QComboBox* reg_mark = nullptr;
    QLineEdit* rm_width = nullptr;
    QLineEdit* rm_height = nullptr;
    QLineEdit* rm_offset = nullptr;
    QComboBox* rm_align = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QPushButton* PushButton5 = nullptr;
    QPushButton* max_button = nullptr;
    ui::CellList* file_list = nullptr;
    QLabel* pdf_canvas = nullptr;
    QLineEdit* total_width = nullptr;
    ui::ControlSet<QLabel> unit_label;

private:
    void connectHandlers();
    void appendFiles(const QStringList& paths);
    void showTotal(double total); // written "0.00", then the sheet-width test
    void swapRows(int a, int b);
};
