// The combine window "combine": its own list of PDF files (open dialog and
// drops on the list), put in order with "-", "^", "v", "C" and the name sort,
// and one option that says what a run does with them: combine one after
// another (the default, optionally padded with blank pages), interleave,
// combine each with the last file, insert or replace pages, join files on a
// side or side by side, or place the last file on the others' pages.
//
// While a script is recorded, rows can be marked as constant files (bold
// name); the step keeps them and every replay puts them back at their places
// among the documents handed on. A mark belongs to its file: it moves with
// the row when rows are moved or sorted.
//
// The join and place writers are added with setJoinWriters; until then their
// options say they are not available yet.
#pragma once

#include "pages/combine/CombineWriter.h"
#include "window_kit/ModuleWindow.h"

#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPainter;
class QPushButton;
class QRect;
class measure_n;
class page_list;
namespace ui {
class CellList;
}

class CombineWindow;

namespace pdf_combine {
// The join and place writers: each reads the list and options of the window
// and returns what it did (the window shows it).
struct JoinWriters
{
    using Writer = std::function<CombineResult(CombineWindow&)>;
    Writer do_join;   // last file on a side of each other
    Writer do_attach; // files side by side or one above the other
    Writer do_place;  // last file placed on pages of the others
};
void setJoinWriters(JoinWriters writers);
const JoinWriters& joinWriters();

// Characters a constant file's name or path may not hold: they separate the
// parts of the recorded step.
bool fitsStep(const QString& text);
} // namespace pdf_combine

class CombineWindow : public window_kit::ModuleWindow
{
    Q_OBJECT
public:
    CombineWindow();

    void Event_Open();

    // ---- File list
    void PushButton4_Action(); // "Select files to combine"
    void file_list_DropObject(const QStringList& paths);
    bool file_list_CellClick(int row, int column);
    bool file_list_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    void PushButton1_Action(); // "-"
    void PushButton2_Action(); // "^"
    void PushButton3_Action(); // "v"
    void PushButton5_Action(); // "C"
    void do_clear();
    // Rows of the list: names, paths, and whether the name is bold.
    QStringList paths() const;
    QStringList names() const;
    bool isConstant(int row) const;
    int appendRow(const QString& path);
    // What a writer shows while it works: the run button's caption, bold rows.
    pdf_combine::CombineHooks writerHooks();

    // ---- Options (one handler per box)
    void option_Action(QCheckBox* box);

    // ---- Run and script step
    void script_button_Action() override;
    void do_action() override;
    QString scriptLine() const override;
    void applyScriptLine(const QString& line) override;

    // ---- Properties
    int crow = 0;
    int file_count = 0;
    QStringList file_names;
    int choice = 0;
    QString pdf_out;

    // ---- Controls
    QWidget* Canvas1 = nullptr;
    QCheckBox* name_sort = nullptr;
    QPushButton* PushButton4 = nullptr;
    QPushButton* PushButton5 = nullptr;
    ui::CellList* file_list = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QCheckBox* constant = nullptr;
    QCheckBox* add_blank = nullptr;
    QLineEdit* multiples = nullptr;
    QCheckBox* odd_even = nullptr;
    QCheckBox* last_pdf = nullptr;
    QCheckBox* left_side = nullptr;
    QCheckBox* right_side = nullptr;
    QCheckBox* top_side = nullptr;
    QCheckBox* bottom_side = nullptr;
    QCheckBox* join_hor = nullptr;
    QCheckBox* join_ver = nullptr;
    measure_n* gx = nullptr;
    QCheckBox* alternate = nullptr;
    QCheckBox* reverse = nullptr;
    QCheckBox* last_insert = nullptr;
    QLineEdit* after = nullptr;
    QCheckBox* last_replace = nullptr;
    QLineEdit* replace_page = nullptr;
    QCheckBox* place = nullptr;
    measure_n* plx = nullptr;
    measure_n* ply = nullptr;
    QComboBox* top_bottom = nullptr;
    QComboBox* align = nullptr;
    QLineEdit* scale_factor = nullptr;
    page_list* pages = nullptr;

private:
    void connectHandlers();
    void sortByName();
    void swapRows(int a, int b);
    QList<QCheckBox*> optionBoxes() const; // in the order handlers clear them
    // Runs the writer of `code`: true when it wrote pdf_out; else why in `failure`.
    // The engine's notes on what it wrote go to `notes`.
    bool runWriter(int code, QString& failure, QStringList& notes);
    bool m_stepRefused = false; // a replayed step named a constant file that is gone
};
