// The poster tiling window "tile": sheet and print sizes (from a sheet preset
// or typed), overlap, info space, Duplex and Auto Rotate; PDF files dropped on
// or chosen with its run button are written as "<name>_tile.pdf".
#pragma once

#include "pages/tile/TileWriter.h"
#include "platform/ui/ControlSet.h"
#include "platform/ui/Window.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

class TileWindow : public ui::Window
{
    Q_OBJECT
public:
    TileWindow();

    void Event_Open();
    void init_defaults();
    void load_defaults(const QString& name);
    void load_units();
    void do_switch();
    void set_names_Change();
    void unit_Change();
    void help_button_Action();

    // ---- Run and script step
    bool write_pdf();
    void action_button_Action();
    void action_button_DragEnter(const QStringList& paths);
    void action_button_DragExit();
    void action_button_DropObject(const QStringList& paths);
    void script_button_Action();
    void do_action();
    void write_script();
    void load_script();
    QString scriptLine() const;
    void applyScriptLine(const QString& line);
    pdf_tile::TileSettings settings() const;

    // ---- Properties
    QString pdf_in, pdf_out;
    std::vector<pdf_tile::SurveyedPage> pages; // the last run's surveyed pages
    double osx = 0, osy = 0, opx = 0, opy = 0, plm = 0, pbm = 0;

    // ---- Controls
    QPushButton* help_button = nullptr;
    QLabel* copyright_label = nullptr;
    QComboBox* set_names = nullptr;
    QComboBox* unit = nullptr;
    QLineEdit* sh_wd = nullptr;
    QLineEdit* sh_ht = nullptr;
    QPushButton* BevelButton1 = nullptr;
    QLineEdit* prt_wd = nullptr;
    QLineEdit* prt_ht = nullptr;
    QLineEdit* overlap = nullptr;
    QLineEdit* info_space = nullptr;
    QCheckBox* duplex = nullptr;
    QCheckBox* auto_rotate = nullptr;
    QLineEdit* pdf_file = nullptr;
    QPushButton* action_button = nullptr;
    QProgressBar* progress = nullptr;
    QPushButton* script_button = nullptr;
    QTimer* Timer1 = nullptr;
    ui::ControlSet<QLabel> unit_label;

protected:
    void Event_Close() override;

private:
    void connectHandlers();
};
