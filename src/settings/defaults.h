// The presets window "defaults": named sheet and plate presets and the default
// font, edited in the preset store of Module1 and saved to "defaults.txt".
//
// The window edits one preset at a time in its form. The form holds a plate
// preset while any plate field holds text (the sheet group is then empty and
// disabled) and a sheet preset otherwise. Values set from code run the
// controls' handlers, so loading a preset chains through the name field, the
// unit pop-up and the plate fields. "Save Defaults" enabled means unsaved changes.
#pragma once

#include "platform/ui/ControlSet.h"
#include "platform/ui/Window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class measure;
class measure_n;
class color_picker;

namespace ui {
class UpDownArrows;
}

namespace settings {

class defaults : public ui::Window
{
    Q_OBJECT
public:
    explicit defaults(QWidget* parent = nullptr);

    // Window properties
    QString start_unit; // pref_unit when the window opened, put back on closing
    QString last_units; // the unit the form showed before the latest unit change

    // Controls
    QTabWidget* TabPanel1 = nullptr;
    QPushButton* help_button = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* font_menu = nullptr;
    QComboBox* style_menu = nullptr;
    QLineEdit* font_size = nullptr;
    QTableWidget* paper_names = nullptr;
    ui::UpDownArrows* UpDownArrows1 = nullptr;
    QPushButton* del_paper = nullptr;
    QTableWidget* plate_names = nullptr;
    ui::UpDownArrows* UpDownArrows2 = nullptr;
    QPushButton* del_plate = nullptr;
    QPushButton* clear_button = nullptr;
    QPushButton* export_button = nullptr;
    QPushButton* import_button = nullptr;
    QLabel* Canvas1 = nullptr;
    QComboBox* standard_sizes = nullptr;
    QLineEdit* set_name = nullptr;
    QComboBox* unit = nullptr;
    QLineEdit* pl_wd = nullptr;
    QLineEdit* pl_ht = nullptr;
    QLineEdit* pl_o = nullptr;
    QLineEdit* pl_g = nullptr;
    measure* sh_wd = nullptr;
    measure* sh_ht = nullptr;
    measure* prt_wd = nullptr;
    measure* prt_ht = nullptr;
    measure* bleed = nullptr;
    measure* bleed_length = nullptr;
    measure_n* bleed_offset = nullptr;
    color_picker* cut_color_picker = nullptr;
    QLineEdit* cut_mark_color = nullptr; // hidden: colour text of the chosen row
    QPushButton* PushButton4 = nullptr;
    QPushButton* add_button = nullptr;
    QPushButton* save_button = nullptr;
    ui::ControlSet<QLabel> unit_label;

    // Opening steps; the registry's factory runs them after building.
    void Event_Open();

    // Methods
    void load_defaults(const QString& name);
    void load_new();
    void add_setting();
    void read_defaults();
    bool save_defaults(); // false (after a message) when the file was not written
    void load_units();
    void clear_fields();
    void disable_sheet();
    void enable_sheet();

    // Handlers
    void set_name_TextChange();
    void paper_names_Change();
    void plate_names_Change();
    void add_button_Action();
    void del_paper_Action();
    void del_plate_Action();
    void UpDownArrows1_Up();
    void UpDownArrows1_Down();
    void UpDownArrows2_Up();
    void UpDownArrows2_Down();
    void cut_color_picker_Change();
    void save_button_Action();
    void plate_field_TextChange(QLineEdit* field);
    void unit_Change();
    void standard_sizes_Change();
    void clear_button_Action();
    void export_button_Action();
    void import_button_Action();
    void font_menu_Change();
    void style_menu_Change();
    void font_size_TextChange();
    void PushButton4_Action();
    void help_button_Action();

    // The eleven length fields in the order a unit change converts them.
    QList<QLineEdit*> lengthFields() const;

protected:
    bool CancelClose() override;
    void Event_Close() override;

private:
    void buildLayout();
    void connectHandlers();
    void deleteSelected(QTableWidget* list, QStringList& names, QStringList& blocks);
    void moveSelected(QTableWidget* list, QStringList& names, QStringList& blocks, int step);
    void fillLists();
};

} // namespace settings
