// The manual imposition window "manual": the pages of one PDF become the rows
// of the page list `page_details`, and clicks on the rows put them on
// numbered press sheets, which the canvas `sheets` shows to scale.
//
// Controls carry their given names (objectName and member name). Their
// handlers are named after control and event and run whenever the value
// changes, by the user or by code (ui::setText/setChecked/setIndex), nested,
// before the setter returns. Building the window runs no handler.
//
// While the window is open the preferred unit is "mm": every length in its
// fields and in the page list is a number of millimetres. The page list is the
// model (impose/manual/ManualPages.h); the placing rules work on a copy of it
// (ManualPlacing.h) that is written back cell by cell.
//
// The window records no script step and reads no step settings; in a replay
// its hidden script button only runs the run button's action.
#pragma once

#include "impose/manual/ManualPlacing.h"
#include "impose/manual/ManualWriter.h"
#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QTabWidget;

namespace ui {
class CellList;
class UpDownArrows;
} // namespace ui

namespace impose::manual {
class SheetCanvas;
}

class ManualWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    ManualWindow();

    // Opening: the unit switched to millimetres, the presets, sheet 1.
    void Event_Open();

    // ---- Run, presets, sheet scale
    // "Impose Pages" reads the first of Module1::files into the page list;
    // "Create PDF" writes the imposed PDF (write_pdf). A fresh engine is put
    // into Module1::pdfo first, whatever the caption.
    void do_action() override;
    // Writes the imposed PDF; true when it was written.
    virtual bool write_pdf();
    void init_defaults();
    void load_defaults(const QString& name);
    void change_sheet();
    void write_script() override {}
    void load_script() override {}

    // ---- The page list as data
    impose::manual::PageTable pageTable() const;
    // Writes back the cells that differ (same rows as read).
    void storePageTable(const impose::manual::PageTable& t);
    impose::manual::SheetSetup sheetSetup() const;

    // Centres the placed pages of the current sheet between the margins.
    void centre();
    // Sorts the page list by the order the label sort_order names.
    void sort_data();
    // What the writer reads of the window.
    impose::manual::ManualJob job() const;

    // ---- Handlers
    bool page_details_CellClick(int row, int column);
    void page_details_Change();
    bool page_details_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void sheets_Paint(QPainter& g);
    void sheet_no_TextChange();
    void sh_wd_TextChange() { change_sheet(); }
    void sh_ht_TextChange() { change_sheet(); }
    void prt_wd_TextChange() { change_sheet(); }
    void prt_ht_TextChange() { change_sheet(); }
    void left_m_TextChange();
    void top_m_TextChange();
    void set_names_Change();
    // Pointer on the canvas (pixels): the current row's corner goes there.
    bool sheets_MouseDown(int x, int y);
    void sheets_MouseDrag(int x, int y);
    // Sheets
    void navigate_Down();
    void navigate_Up();
    void del_button_Action();
    void new_button_Action();
    void back_side_Action();
    // Positions from the margins and typed coordinates
    bool Label34_MouseDown(int x, int y);
    bool Label17_MouseDown(int x, int y);
    bool lm_label_MouseDown(int x, int y);
    bool bm_label_MouseDown(int x, int y);
    void loc_x_KeyUp(const QString& key);
    void loc_y_KeyUp(const QString& key) { loc_x_KeyUp(key); }
    // Shifting, turning and scaling
    void hor_shift_Up();
    void hor_shift_Down();
    void ver_shift_Up();
    void ver_shift_Down();
    bool shift_label_MouseDown(int x, int y);
    bool all_label_MouseDown(int x, int y);
    void free_Action();
    // Placement options
    void below_Action();
    void above_Action();
    void lside_Action();
    void rside_Action();
    void auto_fill_sheet_Action();
    void auto_fill_pages_Action();
    void auto_fill_Action() {}
    void arbitrary_Action();
    void centre_page_Action();
    void overlap_Action();
    void duplex_Action() {}
    // Layers, copies, repeats, reordering, sorting
    void layer_Up();
    void layer_Down();
    void add_button_Action();
    void rep_button_Action();
    void PushButton4_Action();
    void PopupMenu1_Change();
    bool sort_order_MouseDown(int x, int y);
    // Layout files
    void PushButton2_Action();
    void PushButton3_Action();
    void cut_mark_Action() {}
    void PushButton1_Action();
    void script_button_Action() override;
    void action_button_Action() override;

    // ---- Window properties
    int current_page = 0;
    int sheet_count = 0;
    double zoom = 0;
    QString pdf_in;
    QString pdf_out;
    QString old_pref_unit;
    // Tests fix the seed of the random placement; otherwise each click draws
    // from a fresh generator.
    std::optional<quint32> randomSeed;

    // ---- Controls
    QTabWidget* TabPanel1 = nullptr;
    ui::CellList* page_details = nullptr;
    QLabel* Label33 = nullptr;
    QComboBox* set_names = nullptr;
    QLabel* Label32 = nullptr;
    QLineEdit* sh_wd = nullptr;
    QLineEdit* sh_ht = nullptr;
    QLabel* Label35 = nullptr;
    QLineEdit* prt_wd = nullptr;
    QLineEdit* prt_ht = nullptr;
    ui::ControlSet<QLabel> unit_label;
    QLabel* lm_label = nullptr;
    QLineEdit* left_m = nullptr;
    QLineEdit* right_m = nullptr;
    QLabel* bm_label = nullptr;
    QLineEdit* top_m = nullptr;
    QLineEdit* bottom_m = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* g_x = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* g_y = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* bleed = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* bleed_offset = nullptr;
    QLabel* Label34 = nullptr;
    QLineEdit* loc_x = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* loc_y = nullptr;
    QCheckBox* auto_fill_pages = nullptr;
    QCheckBox* auto_fill_sheet = nullptr;
    QCheckBox* auto_fill = nullptr;
    QCheckBox* arbitrary = nullptr;
    QCheckBox* lside = nullptr;
    QCheckBox* rside = nullptr;
    QCheckBox* below = nullptr;
    QCheckBox* above = nullptr;
    QCheckBox* centre_page = nullptr;
    QCheckBox* free = nullptr;
    QCheckBox* overlap = nullptr;
    QCheckBox* duplex = nullptr;
    QCheckBox* back_side = nullptr;
    QCheckBox* cut_mark = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* sheet_no = nullptr;
    ui::UpDownArrows* navigate = nullptr;
    QPushButton* del_button = nullptr;
    QPushButton* new_button = nullptr;
    QLabel* all_label = nullptr;
    QLineEdit* shift_amt = nullptr;
    ui::UpDownArrows* hor_shift = nullptr;
    ui::UpDownArrows* ver_shift = nullptr;
    QLabel* shift_label = nullptr;
    QPushButton* rep_button = nullptr;
    ui::UpDownArrows* layer = nullptr;
    QLineEdit* times = nullptr;
    QPushButton* add_button = nullptr;
    QPushButton* PushButton1 = nullptr;
    QLabel* sort_order = nullptr;
    QPushButton* PushButton4 = nullptr;
    QLineEdit* every = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label11 = nullptr;
    QFrame* Rectangle1 = nullptr;
    impose::manual::SheetCanvas* sheets = nullptr;
    QWidget* Canvas1 = nullptr;

protected:
    void Event_Close() override;
    // Escape presses "C" (PushButton1), the window's cancel button.
    void reject() override;

private:
    void buildControls();
    void bindControls();
    void connectHandlers();
    void connectTools();

    // Branches of the page click.
    bool sheetQuestions(int row);
    void placeAtRandom(int row);
    bool fillSheets(int row, double scale);
    void rColumn(int row);
    void includeOversize(int row);
    void placeBeside(int row);
    // The intake of the first document of Module1::files.
    void readDocument();
    // Whether current_page names a row of the page list.
    bool hasCurrentRow() const;
    // Writes a whole table back: rows added or removed at the end first.
    void storeRows(const impose::manual::PageTable& t);
    // Unticks the boxes in order (each runs its handler).
    static void untick(const QList<QCheckBox*>& boxes);
    // One press of a shift arrow: `column` X or Y, `sign` of the step.
    void shiftStep(int column, double sign);
    void snap(bool across);
    void moveLayer(bool up);
    void cutStack();
    void centerPin();
};
