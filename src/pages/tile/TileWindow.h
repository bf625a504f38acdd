// The poster tiling window "tile": sheet and print sizes (from a sheet preset
// or typed), overlap, info space, Duplex and Auto Rotate; PDF files dropped on
// or chosen with its run button are written as "<name>_tile.pdf".
#pragma once

#include "pages/tile/TileWriter.h"
#include "platform/ui/ControlSet.h"
#include "window_kit/ModuleWindow.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TileWindow : public window_kit::ModuleWindow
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

    // ---- Run and script step
    bool write_pdf();
    void do_action() override;
    QString scriptLine() const override;
    void applyScriptLine(const QString& line) override;
    pdf_tile::TileSettings settings() const;

    // ---- Properties
    QString pdf_in, pdf_out;
    std::vector<pdf_tile::SurveyedPage> pages; // the last run's surveyed pages
    double osx = 0, osy = 0, opx = 0, opy = 0, plm = 0, pbm = 0;

    // ---- Controls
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
    ui::ControlSet<QLabel> unit_label;

private:
    void connectHandlers();
};
