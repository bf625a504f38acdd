// "ALBUM DEFAULTS": the album size formats window. It keeps named album size
// formats (sheet and album sizes, spread direction, binding margin, image
// extension, description size and place, margins, centring, minimum
// resolution, cut marks, each format in its own unit) as format blocks
// (settings/FormatBlock.h) in the stored blocks the album window shares, and
// the one page description of the settings file.
//
// Opening reads "album_format.txt" (the stored blocks, album job templates
// among them, and the description) and shows the first format. Choosing a
// name loads it; "Add/Update Setting" adds the form under the name typed, or
// replaces that name's block once the user agrees; "Delete Size" and "Clear
// Defaults" take blocks out; "Save Defaults" writes the file, keeping the
// album window's other settings in it. While the window is open the preferred
// unit follows its "Units" choice; closing puts the earlier unit back.
#pragma once

#include "platform/ui/ControlSet.h"
#include "platform/ui/Window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class measure;

namespace ui {
class CellList;
}

namespace albums {

class album_defaults : public ui::Window
{
    Q_OBJECT
public:
    explicit album_defaults(QWidget* parent = nullptr);

    QString start_unit; // the preferred unit when the window opened

    QLineEdit* set_name = nullptr;
    ui::CellList* set_names = nullptr;
    QComboBox* unit = nullptr;
    ui::ControlSet<QLabel> unit_label;
    measure* sh_wd = nullptr;
    measure* sh_ht = nullptr;
    measure* alb_wd = nullptr;
    measure* alb_ht = nullptr;
    measure* bind_margin = nullptr;
    measure* extend_image = nullptr;
    QComboBox* hor_ver = nullptr;
    QLineEdit* font_size = nullptr;
    QLineEdit* left_margin = nullptr;
    QLineEdit* top_margin = nullptr;
    QLineEdit* min_res = nullptr;
    QLineEdit* desc = nullptr;
    QCheckBox* in_binding = nullptr;
    QCheckBox* centre_image = nullptr;
    QCheckBox* cut_marks = nullptr;
    QPushButton* save_button = nullptr;
    QPushButton* add_button = nullptr;
    QPushButton* del_button = nullptr;
    QPushButton* clear_button = nullptr;

    void Event_Open();
    void read_defaults();
    void add_setting();
    void load_units();
    void load_new();
    void clear_fields();
    void load_defaults(const QString& name);
    bool save_defaults();

    void set_names_Change();
    void set_name_TextChange();
    void add_button_Action();
    void del_button_Action();
    void clear_button_Action();
    void save_button_Action();
    void Label15_MouseDown();
    void help_button_Action();

protected:
    bool CancelClose() override;
    void Event_Close() override;

private:
    void buildLayout();
    void factoryValues(); // every control of a format but the unit
    void selectUnit(const QString& unitName);
    // The settings file with these blocks and description, the album
    // window's other settings kept. False after a message.
    bool writeFile(const QStringList& blocks);
};

// Registers the window as "album_defaults".
void registerAlbumDefaultsWindow();

} // namespace albums
