// The script window "script": lists, loads, records, edits, exports and runs
// scripts, and watches the hot folders. Its replay (do_action) opens each
// step's module window by name through ui::window and ui::runModal; the
// module side of that exchange is described in StepProtocol.h.
#pragma once

#include "platform/ui/Window.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTimer;

namespace ui {
class CellList;
}

namespace script {

using ui::CellList;

class ScriptWindow : public ui::Window
{
    Q_OBJECT
public:
    explicit ScriptWindow(QWidget* parent = nullptr);

    // Opening (run by the factory once the layout is built).
    void Event_Open();

    // Library and loading
    void get_scripts();
    void load_script();
    void scripts_Change();
    void new_script_TextChange();
    void add_button_Action();
    void import_button_Action();
    void delete_button_Action();
    void PushButton9_Action();
    void write_script_Action();

    // Running
    void execute_button_Action();
    void do_script();
    void do_action();

    // Files to process
    void PushButton4_Action();
    void file_list_DropObject(const QStringList& paths);
    bool file_list_CellClick(int row, int column);
    void PushButton3_Action();
    void PushButton2_Action();
    void PushButton1_Action();
    void PushButton5_Action();
    void file_list_Change();
    void no_files_TextChange();

    // Recording
    void record_button_Action();
    void description_TextChange();

    // Editing
    bool sequence_CellClick(int row, int column);
    bool sequence_HeaderPressed(int column);
    bool params_CellClick(int row, int column);
    void params_CellTextChange(int row, int column);
    bool var_list_CellClick(int row, int column);
    void PushButton6_Action();
    void PushButton8_Action();
    void PushButton7_Action();
    void mod_params_Action();
    void modify_script_Action();

    // Hot folders
    void PushButton10_Action();
    void check_input_Action();
    void hot_action();

    void help_button_Action();

    // Controls
    QTabWidget* TabPanel1 = nullptr;
    QComboBox* scripts = nullptr;
    QPushButton* add_button = nullptr;
    QLineEdit* new_script = nullptr;
    CellList* sequence = nullptr;
    QPushButton* execute_button = nullptr;
    QPushButton* delete_button = nullptr;
    QPushButton* record_button = nullptr;
    CellList* file_list = nullptr;
    QPushButton* PushButton4 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton5 = nullptr;
    CellList* params = nullptr;
    QPushButton* write_script = nullptr;
    QPushButton* import_button = nullptr;
    QPushButton* PushButton6 = nullptr;
    QPushButton* modify_script = nullptr;
    QPushButton* PushButton8 = nullptr;
    QPushButton* PushButton7 = nullptr;
    QLabel* no_files_label = nullptr;
    QLineEdit* no_files = nullptr;
    QLabel* c_script_label = nullptr;
    QLineEdit* c_script = nullptr;
    QPushButton* PushButton9 = nullptr;
    QPushButton* mod_params = nullptr;
    QTextEdit* description = nullptr;
    CellList* var_list = nullptr;
    QPushButton* PushButton10 = nullptr;
    QPushButton* help_button = nullptr;
    QLabel* copyright_label = nullptr;
    QTimer* check_input = nullptr;

    // Properties
    QStringList script_array;
    QStringList seq_name;
    QStringList seq_params;
    int old_sequence = 0;
    int scrow = 0;
    int crow = 0;
    QString next_script;
    QString hot_input, hot_temp, hot_output, hot_ok;

protected:
    void Event_Close() override;

private:
    void buildLayout();
    void connectHandlers();
    void addFileRows(const QStringList& paths);
    void runCommand(const QString& buttonName);
    void runModuleStep(const QString& name, const QString& line, QStringList& problems);
    void continueWith(const QString& nextScript);
    void stopHotFolders(const QString& why);
    QString selectedScriptName() const;
    bool m_hotBusy = false;
    int m_runDepth = 0; // runs in progress (chained runs nest)
};

} // namespace script

// Registers "script" (and "help_script" when no other library did).
void registerScriptWindows();
