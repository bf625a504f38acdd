// The page-splitting window "split": how every chosen page of the PDF files
// dropped on its run button is cut into parts across or down the page.
//
// Controls carry their given names; indexed sets (hor_ver, direction,
// val_type_button, sides) are ControlSets. Handlers run whenever a value is
// set, by the user or by code (ui::setText/setChecked), also when the value
// does not change: choosing a radio button from code runs its handler even
// when it was chosen already. The direction pair is the exception: only a
// change of a box runs its handler, which keeps exactly one box ticked.
//
// The parts list: one text per part ("1" equal parts, a percentage, or a
// length in Module1::pref_unit; "?" and "-?" rest parts; a leading "-" a part
// left out). The run converts lengths typed with a unit, then hands the form
// (collectOptions) to the split writer for each document of Module1::files.
#pragma once

#include "pages/split/SplitOptions.h"
#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRect;
class QRadioButton;
class measure;
class page_list;
namespace ui {
class CellList;
}

class SplitWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    SplitWindow();

    void Event_Open();

    // ---- Options and parts list
    void hor_ver_Action(int index);
    void direction_Action(int index);
    void sides_Action(int index);
    void margin_TextChange();
    void font_size_TextChange();
    void desc_TextChange();
    void val_type_button_Action(int index);
    void add_part_Action();
    void del_part_Action();
    void clear_parts_Action();
    bool parts_CellClick(int row, int column);
    void parts_CellTextChange(int row, int column);
    // Thin black left and top border of every cell; the list paints the rest.
    bool parts_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    // `typed`: the user typed the change (rebuilds the rows of the Parts type).
    void split_into_TextChange(bool typed);
    // "Memory": the parts list from the lengths measured in the page viewer.
    void split_load_Action();
    void increase();

    // ---- Run and script step
    void do_action() override;
    QString scriptLine() const override;
    void applyScriptLine(const QString& line) override;
    page_split::SplitOptions collectOptions() const;
    QStringList partTexts() const;

    // ---- Properties
    QString pdf_in, pdf_out;
    int crow = 0;
    int val_type = 0;
    int nun = 0;

    // ---- Controls
    QWidget* Canvas1 = nullptr;
    ui::ControlSet<QRadioButton> hor_ver;
    QCheckBox* cover = nullptr;
    ui::ControlSet<QCheckBox> direction;
    ui::ControlSet<QRadioButton> val_type_button;
    QLineEdit* split_into = nullptr;
    ui::CellList* parts = nullptr;
    QPushButton* add_part = nullptr;
    QPushButton* del_part = nullptr;
    QPushButton* clear_parts = nullptr;
    QPushButton* split_load = nullptr;
    QLineEdit* total_size = nullptr;
    QLabel* total_size_label = nullptr;
    QLabel* ignore_label = nullptr;
    QLabel* olap_label = nullptr;
    measure* olap = nullptr;
    QLabel* olap_mlabel = nullptr;
    QLabel* margin_label = nullptr;
    QLineEdit* margin = nullptr;
    QLabel* unit_label = nullptr;
    QLineEdit* font_size = nullptr;
    QLineEdit* desc = nullptr;
    ui::ControlSet<QRadioButton> sides;
    page_list* pg_no = nullptr;
    QCheckBox* ignore_other_pages = nullptr;

    // Most rows a count typed into split_into makes.
    static constexpr int maxParts = 1000;

private:
    void connectHandlers();
    void setSplitInto(const QString& text);
    void coverRule();
    void showOverlap(bool shown);
    void setRows(const QStringList& texts);
    int appendPart(const QString& text); // a row, right-aligned like the column
    void convertLengths();
    bool m_codeSetsSplitInto = false;
};
