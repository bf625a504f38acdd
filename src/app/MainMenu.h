// The main window: the module buttons that open the module windows, the unit,
// tolerance and view settings, the script-recording buttons, QUIT, and the
// "Write"/"Load" buttons. Its open event is the program's start-up; closing it
// closes the module windows and saves changed preferences.
#pragma once

#include "platform/ui/ControlSet.h"

#include <QMainWindow>
#include <QPixmap>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class MainMenu : public QMainWindow
{
    Q_OBJECT
public:
    MainMenu();
    ~MainMenu() override;

    // The registry name of the window that module button `index` opens ("ups",
    // "script", ...); empty for an index without a button.
    static QString moduleWindowName(int index);
    // The indexes of the module buttons, in ascending order.
    static QList<int> moduleIndexes();

    // Controls.
    QPushButton* menu(int index) const { return m_menu.at(index); }
    const ui::ControlSet<QPushButton>& menuSet() const { return m_menu; }
    QTabWidget* menu_panel() const { return m_panel; }
    QWidget* Canvas1() const { return m_canvas; }
    QPushButton* info_button() const { return m_info; }
    QPushButton* wait_button() const { return m_wait; }
    QPushButton* save_button() const { return m_save; }
    QPushButton* recall_button() const { return m_recall; }
    QPushButton* base_button() const { return m_base; }
    QPushButton* new_button() const { return m_new; }
    QLabel* Label1() const { return m_label1; }
    QComboBox* unit_menu() const { return m_unitMenu; }
    QLabel* Label2() const { return m_label2; }
    QLineEdit* tolerance() const { return m_tolerance; }
    QLabel* Label3() const { return m_label3; }
    QPushButton* PushButton1() const { return m_quit; }
    QLabel* copyright_label() const { return m_copyright; }
    QCheckBox* view_imposed_pdf() const { return m_view; }
    QPushButton* PushButton3() const { return m_write; }
    QPushButton* PushButton4() const { return m_load; }

    // Start-up (the open event). False when the settings folder could not be
    // made: the message has been shown and the window closed.
    bool Event_Open();
    bool started() const { return m_started; }
    void do_variant();

    // Handlers.
    void menu_Action(int index);
    void unit_menu_Change();
    void tolerance_TextChange();
    void view_imposed_pdf_Action();
    void PushButton1_Action();
    void PushButton3_Action();
    void PushButton4_Action();
    void info_button_Action();
    void wait_button_Action();
    void save_button_Action();
    void recall_button_Action();
    void base_button_Action();
    void new_button_Action();
    void Thread1_Run();

    // True keeps the main window open (the user declined to close the module windows).
    bool close_app();

    // The recording look: SCRIPT button "STOP SCRIPT" in red and the six
    // recording buttons shown (the script window calls it when a recording starts).
    void showRecordingState();
    // Ends a recording: the script file is closed and the buttons go back.
    void stopRecording();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void CreateControls();
    void connectHandlers();
    void readPreferences();
    void Event_Close();
    void setRecordingButtonsVisible(bool visible);
    void writeRecordedMessage(const QString& command);
    void askForWait();
    void writeScriptMethods(bool reader);
    QList<QPushButton*> recordingButtons() const;

    ui::ControlSet<QPushButton> m_menu;
    QTabWidget* m_panel = nullptr;
    QWidget* m_canvas = nullptr;
    QPushButton *m_info = nullptr, *m_wait = nullptr, *m_save = nullptr, *m_recall = nullptr,
                *m_base = nullptr, *m_new = nullptr;
    QLabel *m_label1 = nullptr, *m_label2 = nullptr, *m_label3 = nullptr;
    QComboBox* m_unitMenu = nullptr;
    QLineEdit* m_tolerance = nullptr;
    QPushButton* m_quit = nullptr;
    QLabel* m_copyright = nullptr;
    QCheckBox* m_view = nullptr;
    QPushButton *m_write = nullptr, *m_load = nullptr;
    bool m_started = false;
    bool m_closed = false;
};

// The main window's one instance; the first call creates it and runs its open
// event. Deleting the window lets the next call make a new one.
MainMenu* main_menu();
// The main window if it exists, else nullptr (never creates it).
MainMenu* existing_main_menu();

// Appends lines to the script being recorded, all or none. When they cannot
// be written the recording stops and a message says why; false then.
bool record_script_lines(const QStringList& lines);

// The small logo picture shown by the main window and the module windows.
const QPixmap& TorvanePDFPROSmall();
