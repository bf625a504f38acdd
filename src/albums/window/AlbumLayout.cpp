#include "albums/window/AlbumLayout.h"

#include "controls/album_color_picker.h"
#include "controls/page_list.h"
#include "controls/page_list_only.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UpDownArrows.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace albums {

using namespace form_layout;
using K = Kind;
// Rows are placed on the widget they are built on (the window, a page or a group box).
constexpr unsigned P = OnWindow, R = P | AlignRight, C = P | AlignCenter;

const QList<Row>& windowRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::Label,      "copyright_label", -1, "", 446, 555, 400, 20, R},
        {K::PushButton, "script_button",   -1, "OK", 46, 1, 60, 20, P | Hidden},
        {K::PushButton, "help_button",     -1, "HELP", 786, 1, 60, 20, P},
    };
    // clang-format on
    return t;
}

const QList<Row>& generateRows()
{
    // clang-format off
    static const QList<Row> t = {
        // template and sizes
        {K::PushButton,  "PushButton5",   -1, "NEW", 430, 6, 50, 22, P},
        {K::PopupMenu,   "set_names",     -1, "", 486, 6, 200, 22, P, "Album Template"},
        {K::PushButton,  "formats_button", -1, "Formats", 688, 6, 50, 22, P},
        {K::Label,       "Label34",       -1, "Sheet Size", 410, 34, 90, 22, R},
        {K::TextField,   "sh_wd",         -1, "", 504, 34, 60, 22, R},
        {K::Label,       "unit_label",     0, "mm", 566, 34, 34, 22, C},
        {K::TextField,   "sh_ht",         -1, "", 602, 34, 60, 22, R},
        {K::Label,       "Label35",       -1, "Album Size", 410, 60, 90, 22, R},
        {K::TextField,   "alb_wd",        -1, "", 504, 60, 60, 22, R},
        {K::Label,       "unit_label",     1, "mm", 566, 60, 34, 22, C},
        {K::TextField,   "alb_ht",        -1, "", 602, 60, 60, 22, R},
        // margins
        {K::Label,       "margin_label2", -1, "Binding Margin", 150, 34, 104, 22, P},
        {K::TextField,   "bind_margin",   -1, "0", 258, 34, 50, 22, R},
        {K::Label,       "unit_label",     4, "mm", 310, 34, 30, 22, P},
        {K::Label,       "margin_label3", -1, "Extend Image", 150, 60, 104, 22, P},
        {K::TextField,   "extend_image",  -1, "0", 258, 60, 50, 22, R},
        {K::Label,       "unit_label",     5, "mm", 310, 60, 30, 22, P},
        // adding images
        {K::CheckBox,    "name_sort",     -1, "Sort by File name", 4, 90, 140, 20, P},
        {K::PushButton,  "PushButton19",  -1, "Select IMAGE folder", 4, 116, 140, 24, P},
        {K::PushButton,  "PushButton4",   -1, "Select IMAGE files", 4, 146, 140, 24, P},
        {K::BevelButton, "edit_button",   -1, "EDIT", 4, 176, 59, 20, P},
        // beside the list
        {K::CheckBox,    "auto_rotate",   -1, "Auto Rotate", 628, 90, 120, 20, P},
        {K::CheckBox,    "check_size",    -1, "Check Sizes", 628, 112, 120, 20, P},
        {K::PushButton,  "PushButton17",  -1, "+Blank", 628, 136, 60, 22, P},
        {K::CheckBox,    "at_end",        -1, "At End", 694, 137, 80, 20, P},
        {K::PopupMenu,   "blanks",        -1, "", 628, 162, 150, 22, P | Disabled,
         "Add Blank/Default|Blank+Nil|Nil+Blank|Blank+Blank|Blank+Default|Default+NIl|Nil+Default|Default+Default|Default+Blank"},
        {K::CheckBox,    "trans",         -1, "Transparent Sheet", 628, 188, 150, 20, P},
        {K::CheckBox,    "even_start",    -1, "Even Start", 628, 210, 120, 20, P},
        {K::Label,       "Label15",       -1, "PAGE COUNT", 660, 236, 120, 20, C},
        {K::Label,       "total",         -1, "0", 660, 256, 120, 34, C, nullptr, 24},
        {K::PushButton,  "PushButton1",   -1, "x", 628, 266, 24, 20, P},
        // under the list
        {K::CheckBox,    "combine_jpegs", -1, "Combine Images", 148, 306, 130, 20, P | Checked},
        {K::CheckBox,    "split_jpeg",    -1, "Split Images", 282, 306, 110, 20, P},
        {K::PopupMenu,   "hor_ver",       -1, "", 396, 305, 64, 22, P, "Hor|Ver"},
        {K::CheckBox,    "save_split",    -1, "Save Split Images", 466, 306, 150, 20, P},
        // page selection
        {K::PushButton,  "PushButton9",   -1, "Clear Saved", 4, 334, 100, 22, P},
        {K::Label,       "Label1",        -1, "Select Pages", 148, 334, 90, 22, R},
        {K::Label,       "opalabel7",     -1, "e.g. 1,5-7,10 or All or Others", 242, 358, 200, 16, P, nullptr, 10},
        // run area
        {K::BevelButton, "action_button", -1, "Convert IMAGES to PDF", 200, 384, 396, 78, P},
        {K::ProgressBar, "progress",      -1, "", 11, 53, 374, 20, InButton},
        {K::CheckBox,    "duplex",        -1, "Duplex", 4, 384, 80, 20, P | Checked},
        {K::CheckBox,    "one_side",      -1, "One Side", 88, 384, 100, 20, P | Disabled},
        {K::CheckBox,    "cut_marks",     -1, "Cut Marks", 4, 406, 90, 20, P | Checked},
        {K::CheckBox,    "centre_mark",   -1, "Centre Mark", 94, 406, 104, 20, P},
        {K::CheckBox,    "empty",         -1, "Empty Blanks", 4, 428, 120, 20, P},
        {K::CheckBox,    "top_down",      -1, "Top Down", 4, 450, 120, 20, P},
        {K::CheckBox,    "running",       -1, "Running Page", 4, 472, 120, 20, P},
        {K::Label,       "Label45",       -1, "Update Frequency", 604, 384, 140, 20, C},
        {K::PopupMenu,   "update_frequency", -1, "", 604, 406, 140, 22, P, "HIGH|LOW"},
        {K::PushButton,  "PushButton23",  -1, "CANCEL", 604, 440, 140, 24, P},
        {K::Canvas,      "Canvas1",       -1, "", 740, 4, 50, 50, P},
    };
    // clang-format on
    return t;
}

const QList<Row>& layoutGroupRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::Label,     "Label37",       -1, "Fit in", 10, 24, 50, 22, R},
        {K::TextField, "fit_page",      -1, "", 64, 24, 50, 22, P},
        {K::Label,     "Label38",       -1, "Pages", 118, 24, 60, 22, P},
        {K::CheckBox,  "repeat_pages",  -1, "Repeat Pages", 200, 25, 140, 20, P},
        {K::Label,     "Label18",       -1, "Rows", 10, 54, 70, 18, C},
        {K::Label,     "Label19",       -1, "Columns", 90, 54, 70, 18, C},
        {K::TextField, "rows",          -1, "", 10, 74, 70, 22, R},
        {K::TextField, "columns",       -1, "", 90, 74, 70, 22, R},
        {K::CheckBox,  "auto_fit",      -1, "Auto Fit", 170, 75, 100, 20, P},
        {K::Label,     "Label36",       -1, "Gutter X", 10, 104, 70, 18, C},
        {K::Label,     "Label20",       -1, "Gutter Y", 120, 104, 70, 18, C},
        {K::TextField, "gutter_x",      -1, "", 10, 124, 70, 22, R},
        {K::Label,     "unit_label",     2, "mm", 82, 124, 36, 22, C},
        {K::TextField, "gutter_y",      -1, "", 120, 124, 70, 22, R},
        {K::Label,     "margin_label4", -1, "Left Margin", 5, 154, 80, 18, C},
        {K::Label,     "margin_label5", -1, "Top Margin", 115, 154, 80, 18, C},
        {K::TextField, "left_margin",   -1, "0", 10, 174, 70, 22, R},
        {K::Label,     "unit_label",     6, "mm", 82, 174, 36, 22, C},
        {K::TextField, "top_margin",    -1, "0", 120, 174, 70, 22, R},
        {K::CheckBox,  "centre_image",  -1, "Centre Image", 200, 175, 130, 20, P},
        {K::Label,     "unit_label",     7, "mm", 194, 198, 36, 18, P | Hidden},
        {K::CheckBox,  "cut_stack",     -1, "Cut & Stack", 10, 214, 110, 20, P},
        {K::CheckBox,  "centre_page",   -1, "Centre Page", 124, 214, 110, 20, P},
        {K::CheckBox,  "sheet_outline", -1, "Sheet Outline", 238, 214, 130, 20, P},
        {K::CheckBox,  "head",          -1, "Rotate", 10, 244, 80, 20, P},
        {K::PopupMenu, "row_col",       -1, "", 94, 243, 100, 22, P, "Column|Row"},
    };
    // clang-format on
    return t;
}

const QList<Row>& qualityGroupRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::Label,     "Label16",     -1, "Min. Resolution", 10, 24, 120, 22, P},
        {K::TextField, "min_res",     -1, "150", 134, 24, 60, 22, R},
        {K::Label,     "Label42",     -1, "Max. Resolution", 10, 52, 120, 22, R},
        {K::TextField, "max_res",     -1, "200", 134, 52, 60, 22, R},
        {K::Label,     "Label44",     -1, "JPEG Quality", 10, 80, 120, 22, R},
        {K::TextField, "max_quality", -1, "90", 134, 80, 60, 22, R},
        {K::PopupMenu, "render",      -1, "", 10, 112, 220, 22, P,
         "Rendering Intent None|Perceptual|Saturation|Absolute Calorimetric|Relative Calorimetric"},
    };
    // clang-format on
    return t;
}

const QList<Row>& descGroupRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::PushButton, "PushButton20",  -1, "Edit", 10, 22, 60, 22, P},
        {K::PushButton, "PushButton21",  -1, "Clear", 76, 22, 60, 22, P},
        {K::TextField,  "desc",          -1, "", 142, 22, 60, 22, P | Hidden},
        {K::PopupMenu,  "desc_loc",      -1, "", 230, 22, 154, 22, P,
         "At Bottom|At Top|At Top & Bottom|In Binding Margin"},
        {K::PopupMenu,  "font_name",     -1, "", 10, 52, 220, 22, P},
        {K::PopupMenu,  "font_type",     -1, "", 236, 52, 148, 22, P},
        {K::Label,      "margin_label1", -1, "Size", 10, 82, 40, 22, R},
        {K::TextField,  "font_size",     -1, "10", 54, 82, 40, 22, R},
        {K::Label,      "margin_label",  -1, "Desc. Margin", 100, 82, 100, 22, R},
        {K::TextField,  "desc_margin",   -1, "0", 204, 82, 60, 22, R},
        {K::Label,      "unit_label",     3, "mm", 266, 82, 30, 22, P},
    };
    // clang-format on
    return t;
}

const QList<Row>& settingsRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::TextField,  "output_folder_name", -1, "", 10, 336, 376, 22, P},
        {K::Label,      "Label46",            -1, "Copy to Print Folder", 10, 366, 200, 20, P},
        {K::TextField,  "print_folder_name",  -1, "", 10, 388, 376, 22, P},
        {K::Label,      "Label47",            -1, "Template Name", 400, 292, 150, 20, P},
        {K::TextField,  "new_set",            -1, "", 400, 314, 250, 22, P},
        {K::PushButton, "delete_template",    -1, "Delete", 656, 314, 80, 22, P},
        {K::PushButton, "save_template",      -1, "Save / Replace Template", 400, 344, 200, 24, P},
    };
    // clang-format on
    return t;
}

const QList<Row>& pageInfoRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::PushButton, "PushButton10",        -1, "Clear Data", 4, 4, 90, 22, P},
        {K::CheckBox,   "all_pages",           -1, "All Pages", 100, 5, 90, 20, P},
        {K::CheckBox,   "separate_substrate",  -1, "Save by substrate", 196, 5, 150, 20, P},
        {K::CheckBox,   "separate_lamination", -1, "Save by lamination", 350, 5, 150, 20, P},
        {K::TextField,  "fill_col",            -1, "0 0 0 1", 506, 4, 70, 22, P | Hidden},
        {K::Label,      "Label21",             -1, "Background Image", 621, 34, 140, 20, C},
        {K::CheckBox,   "change_fb",           -1, "Change Front & Back", 16, 57, 170, 20, P | Checked},
        {K::PopupMenu,  "substrate_picker",    -1, "", 191, 56, 140, 22, P},
        {K::PopupMenu,  "lamination_picker",   -1, "", 331, 56, 140, 22, P},
        {K::TextField,  "bg_name",             -1, "", 621, 56, 140, 22, P},
    };
    // clang-format on
    return t;
}

const QList<Row>& marksRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::Label,      "opalabel6",       -1, "OPA Dia", 150, 84, 180, 22, R | Disabled},
        {K::TextField,  "opa_dia",         -1, "", 334, 84, 40, 22, R | Disabled},
        {K::Label,      "unit_label",       8, "mm", 378, 84, 30, 22, P | Disabled},
        {K::Label,      "opalabel1",       -1, "Side Margins", 150, 112, 180, 22, R | Disabled},
        {K::TextField,  "s_margin",        -1, "", 334, 112, 40, 22, R | Disabled},
        {K::Label,      "unit_label",       9, "mm", 378, 112, 30, 22, P | Disabled},
        {K::PopupMenu,  "left_right",      -1, "", 414, 112, 130, 22, P, "Left & Right|Left|Right"},
        {K::Label,      "opalabel2",       -1, "Top & Bottom Margins", 150, 140, 180, 22, R | Disabled},
        {K::TextField,  "t_margin",        -1, "", 334, 140, 40, 22, R | Disabled},
        {K::Label,      "unit_label",      10, "mm", 378, 140, 30, 22, P | Disabled},
        {K::PopupMenu,  "top_bottom",      -1, "", 414, 140, 130, 22, P, "Top & Bottom|Top|Bottom"},
        {K::Label,      "opalabel3",       -1, "White Margin", 150, 168, 180, 22, R | Disabled},
        {K::TextField,  "w_margin",        -1, "", 334, 168, 40, 22, R | Disabled},
        {K::Label,      "unit_label",      11, "mm", 378, 168, 30, 22, P | Disabled},
        {K::Label,      "opalabel4",       -1, "Select Pages", 250, 206, 200, 20, C},
        {K::Label,      "opalabel5",       -1, "e.g. 1,5-7,10 or All", 250, 252, 200, 20, C},
        {K::PushButton, "save_opa_button", -1, "Save Preferences", 300, 300, 150, 24, P | Disabled},
    };
    // clang-format on
    return t;
}

QString sampleDefaultText()
{
    return QStringLiteral("Order No. [order]^[m][co_name]|12 Print Street|Papertown 10001^^^^^^^");
}

const QList<Row>& defaultsRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::PushButton, "PushButton11",  -1, "+", 10, 10, 30, 20, P},
        {K::PushButton, "PushButton12",  -1, "x", 42, 10, 30, 20, P},
        {K::PushButton, "PushButton15",  -1, "E", 74, 10, 30, 20, P},
        {K::PushButton, "PushButton13",  -1, "+", 180, 10, 30, 20, P},
        {K::PushButton, "PushButton14",  -1, "x", 212, 10, 30, 20, P},
        {K::PushButton, "PushButton16",  -1, "E", 244, 10, 30, 20, P},
        {K::Label,      "Label17",       -1, "Company Name", 390, 10, 120, 22, R},
        {K::TextField,  "co_name",       -1, "", 514, 10, 270, 22, P},
        {K::PushButton, "default_front", -1, "Front Default", 390, 40, 120, 24, P},
        {K::PushButton, "default_back",  -1, "Back Default", 390, 190, 120, 24, P},
        {K::PushButton, "PushButton18",  -1, "Delete Defaults", 390, 220, 120, 24, P},
        {K::PushButton, "logo_image",    -1, "Company Logo", 10, 296, 110, 22, P | Hidden},
        {K::Label,      "olap_label3",   -1, "Default Front Text", 4, 400, 130, 22, R},
        {K::TextField,  "dp_textf",      -1, "", 138, 400, 432, 22, P},
        {K::Label,      "Label39",       -1, "Size", 574, 400, 40, 22, R},
        {K::TextField,  "dp_sizef",      -1, "12", 618, 400, 40, 22, R},
        {K::Label,      "olap_label4",   -1, "Default Back Text", 4, 428, 130, 22, R},
        {K::TextField,  "dp_textb",      -1, "", 138, 428, 432, 22, P},
        {K::Label,      "Label40",       -1, "Size", 574, 428, 40, 22, R},
        {K::TextField,  "dp_sizeb",      -1, "12", 618, 428, 40, 22, R},
        {K::Label,      "Label41",       -1, "Bar Code Size", 4, 456, 100, 22, P},
        {K::TextField,  "bc_w",          -1, "", 108, 456, 40, 22, P},
        {K::Label,      "unit_label",    12, "mm", 150, 456, 30, 22, C},
        {K::TextField,  "bc_h",          -1, "", 182, 456, 40, 22, P},
        {K::Label,      "Label43",       -1, "QR Code Size", 230, 456, 100, 22, R},
        {K::TextField,  "bc_s",          -1, "", 334, 456, 40, 22, P},
        {K::PushButton, "save_button",   -1, "Save", 440, 456, 70, 24, P | Disabled},
        {K::PushButton, "export_button", -1, "Export", 516, 456, 70, 24, P},
        {K::PushButton, "import_button", -1, "Import", 592, 456, 70, 24, P},
    };
    // clang-format on
    return t;
}

QStringList tabCaptions()
{
    return {"GENERATE PDF", "SETTINGS", "PAGE INFO", "REGISTRATION MARKS", "DEFAULTS"};
}

QStringList fileListHeadings()
{
    return {"Drop IMAGE Files", "Width", "Height", "Res", "Split", "Pages", "", "", "", "", ""};
}

QStringList pageInfoHeadings()
{
    return {"Filename", "Page", "Substrate", "Lamination", "Fill Col", "Sheet Col", "Remarks", "", ""};
}

const QList<Binding>& bindings()
{
    // clang-format off
    static const QList<Binding> t = {
        {"script_button", "Action", "script_button_Action"},
        {"help_button", "Action", "help_button_Action"},
        // GENERATE PDF
        {"PushButton5", "Action", "PushButton5_Action"},
        {"set_names", "Change", "set_names_Change"},
        {"formats_button", "Action", "formats_button_Action"},
        {"sh_wd", "TextChange", "sh_wd_TextChange"},
        {"sh_ht", "TextChange", "sh_ht_TextChange"},
        {"alb_wd", "TextChange", "alb_wd_TextChange"},
        {"alb_ht", "TextChange", "alb_ht_TextChange"},
        {"bind_margin", "TextChange", "bind_margin_TextChange"},
        {"extend_image", "TextChange", "extend_image_TextChange"},
        {"PushButton19", "Action", "PushButton19_Action"},
        {"PushButton4", "Action", "PushButton4_Action"},
        {"edit_button", "Action", "edit_button_Action"},
        {"file_list", "DropObject", "file_list_DropObject"},
        {"file_list", "CellClick", "file_list_CellClick"},
        {"file_list", "CellKeyDown", "file_list_CellKeyDown"},
        {"file_list", "CellTextChange", "file_list_CellTextChange"},
        {"file_list", "CellBackgroundPaint", "file_list_CellBackgroundPaint"},
        {"file_list_single", "DropObject", "file_list_single_DropObject"},
        {"file_list_single", "CellClick", "file_list_single_CellClick"},
        {"file_list_single", "CellKeyDown", "file_list_single_CellKeyDown"},
        {"file_list_single", "CellTextChange", "file_list_single_CellTextChange"},
        {"file_list_single", "CellBackgroundPaint", "file_list_single_CellBackgroundPaint"},
        {"PushButton17", "Action", "PushButton17_Action"},
        {"even_start", "Action", "even_start_Action"},
        {"UpDownArrows1", "Up", "UpDownArrows1_Up"},
        {"UpDownArrows1", "Down", "UpDownArrows1_Down"},
        {"PushButton1", "Action", "PushButton1_Action"},
        {"combine_jpegs", "Action", "combine_jpegs_Action"},
        {"split_jpeg", "Action", "split_jpeg_Action"},
        {"PushButton9", "Action", "PushButton9_Action"},
        {"select_pages", "TextChange", "select_pages_TextChange"},
        {"action_button", "Action", "action_button_Action"},
        {"duplex", "Action", "duplex_Action"},
        {"PushButton23", "Action", "PushButton23_Action"},
        // SETTINGS
        {"rows", "TextChange", "rows_TextChange"},
        {"columns", "TextChange", "columns_TextChange"},
        {"gutter_x", "TextChange", "gutter_x_TextChange"},
        {"gutter_y", "TextChange", "gutter_y_TextChange"},
        {"left_margin", "TextChange", "left_margin_TextChange"},
        {"top_margin", "TextChange", "top_margin_TextChange"},
        {"desc_margin", "TextChange", "desc_margin_TextChange"},
        {"fit_page", "GotFocus", "fit_page_GotFocus"},
        {"fit_page", "TextChange", "fit_page_TextChange"},
        {"auto_fit", "Action", "auto_fit_Action"},
        {"centre_image", "Action", "centre_image_Action"},
        {"cut_stack", "Action", "cut_stack_Action"},
        {"centre_page", "Action", "centre_page_Action"},
        {"head", "Action", "head_Action"},
        {"font_name", "Change", "font_name_Change"},
        {"font_size", "TextChange", "font_size_TextChange"},
        {"PushButton20", "Action", "PushButton20_Action"},
        {"PushButton21", "Action", "PushButton21_Action"},
        {"desc", "TextChange", "desc_TextChange"},
        {"output", "Action", "output_Action"},
        {"output_folder_name", "MouseDown", "output_folder_name_MouseDown"},
        {"print_folder_name", "MouseDown", "print_folder_name_MouseDown"},
        {"save_template", "Action", "save_template_Action"},
        {"delete_template", "Action", "delete_template_Action"},
        // PAGE INFO
        {"var_list", "HeaderPressed", "var_list_HeaderPressed"},
        {"var_list", "CellClick", "var_list_CellClick"},
        {"var_list", "CellBackgroundPaint", "var_list_CellBackgroundPaint"},
        {"PushButton10", "Action", "PushButton10_Action"},
        {"separate_substrate", "Action", "separate_substrate_Action"},
        {"separate_lamination", "Action", "separate_lamination_Action"},
        {"fill_color_picker", "Change", "fill_color_picker_Change"},
        {"bg_name", "MouseDown", "bg_name_MouseDown"},
        {"bg_name", "DropObject", "bg_name_DropObject"},
        // REGISTRATION MARKS
        {"opa_cnc", "Action", "opa_cnc_Action"},
        {"opa_dia", "TextChange", "opa_dia_TextChange"},
        {"s_margin", "TextChange", "s_margin_TextChange"},
        {"t_margin", "TextChange", "t_margin_TextChange"},
        {"w_margin", "TextChange", "w_margin_TextChange"},
        {"ex_pages", "GotFocus", "ex_pages_GotFocus"},
        {"ex_pages", "TextChange", "ex_pages_TextChange"},
        {"left_right", "Change", "left_right_Change"},
        {"top_bottom", "Change", "top_bottom_Change"},
        {"save_opa_button", "Action", "save_opa_button_Action"},
        // DEFAULTS
        {"co_name", "TextChange", "co_name_TextChange"},
        {"logo_image", "Action", "logo_image_Action"},
        {"save_button", "Action", "save_button_Action"},
        {"olap_label3", "MouseDown", "olap_label3_MouseDown"},
        {"dp_textf", "TextChange", "dp_textf_TextChange"},
        {"logo_canvas", "Paint", "logo_canvas_Paint"},
        {"export_button", "Action", "export_button_Action"},
        {"import_button", "Action", "import_button_Action"},
        {"substrate_list", "CellBackgroundPaint", "substrate_list_CellBackgroundPaint"},
        {"default_back", "Action", "default_back_Action"},
        {"lamination_list", "CellBackgroundPaint", "lamination_list_CellBackgroundPaint"},
        {"PushButton11", "Action", "PushButton11_Action"},
        {"PushButton12", "Action", "PushButton12_Action"},
        {"PushButton13", "Action", "PushButton13_Action"},
        {"PushButton14", "Action", "PushButton14_Action"},
        {"PushButton15", "Action", "PushButton15_Action"},
        {"PushButton16", "Action", "PushButton16_Action"},
        {"UpDownArrows2", "Up", "UpDownArrows2_Up"},
        {"UpDownArrows2", "Down", "UpDownArrows2_Down"},
        {"UpDownArrows3", "Up", "UpDownArrows3_Up"},
        {"UpDownArrows3", "Down", "UpDownArrows3_Down"},
        {"olap_label4", "MouseDown", "olap_label4_MouseDown"},
        {"dp_textb", "TextChange", "dp_textb_TextChange"},
        {"default_front", "Action", "default_front_Action"},
        {"default_canvas_front", "Paint", "default_canvas_front_Paint"},
        {"default_canvas_back", "Paint", "default_canvas_back_Paint"},
        {"PushButton18", "Action", "PushButton18_Action"},
        {"bc_w", "TextChange", "bc_w_TextChange"},
        {"bc_h", "TextChange", "bc_h_TextChange"},
        {"bc_s", "TextChange", "bc_s_TextChange"},
    };
    // clang-format on
    return t;
}

namespace {

template <class T> T* named(QWidget* parent, const char* name, QRect g, int index = -1)
{
    auto* w = new T(parent);
    const QSignalBlocker block(w);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(g);
    if (index >= 0)
        w->setProperty("tvIndex", index);
    return w;
}

QRadioButton* radio(QWidget* parent, const char* name, int index, const char* caption, QRect g)
{
    auto* b = named<QRadioButton>(parent, name, g, index);
    ui::setCaption(b, QString::fromLatin1(caption));
    return b;
}

QGroupBox* group(QWidget* page, const char* name, const char* caption, QRect g)
{
    auto* box = named<QGroupBox>(page, name, g);
    box->setTitle(ui::escapeMnemonics(QString::fromLatin1(caption)));
    return box;
}

// A list box of the window: heading shown, a vertical scroll bar only, one row
// at a time, fixed columns the user cannot resize or sort; the unseen
// columns (widths past `widths`) get no room.
ui::CellList* list(QWidget* page, const char* name, const QStringList& headings, const QList<int>& widths,
                   QRect g)
{
    auto* l = named<ui::CellList>(page, name, g);
    l->setColumnCount(int(headings.size()));
    l->setHorizontalHeaderLabels(headings);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->setShowGrid(false);
    l->setDragEnabled(false);
    l->setFixedColumnWidths(widths);
    if (widths.size() == 1)
        l->setLastColumnFills();
    for (int c = int(widths.size()); c < l->columnCount(); ++c)
        l->setColumnHidden(c, true);
    return l;
}

ui::UpDownArrows* arrows(QWidget* page, const char* name, QRect g)
{
    return named<ui::UpDownArrows>(page, name, g);
}

// A plain drawing surface: what it shows comes from its Paint handler.
QWidget* canvas(QWidget* page, const char* name, QRect g)
{
    auto* c = named<QWidget>(page, name, g);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

void buildGenerateExtras(QWidget* page)
{
    // file_list_single first, five pixels higher: file_list lies in front of it.
    list(page, "file_list_single", {"Drop JPEG Files", "Width", "Height", "Res", "Split", "Pages", "", "", "", ""},
         {150, 70, 70, 50, 50, 50}, {148, 85, 472, 210});
    list(page, "file_list", fileListHeadings(), {150, 70, 70, 50, 50, 50}, {148, 90, 472, 210});
    arrows(page, "UpDownArrows1", {628, 236, 13, 23});
    ui::place<page_list_only>(page, "select_pages", QStringLiteral("All"), 242, 334, 200, 22);
}

void buildSettingsExtras(QWidget* page)
{
    build(group(page, "GroupBox1", "LAYOUT", {4, 4, 384, 296}), layoutGroupRows());
    build(group(page, "GroupBox2", "QUALITY", {396, 4, 394, 150}), qualityGroupRows());
    build(group(page, "GroupBox3", "PAGE DESCRIPTION", {396, 160, 394, 118}), descGroupRows());
    radio(page, "output", 0, "Default Folder", {10, 312, 120, 20});
    radio(page, "output", 1, "Desktop", {134, 312, 90, 20});
    radio(page, "output", 2, "Custom Folder", {228, 312, 120, 20});
}

void buildPageInfoExtras(QWidget* page)
{
    named<album_color_picker>(page, "fill_color_picker", {471, 56, 150, 22});
    list(page, "var_list", pageInfoHeadings(), {125, 50, 140, 140, 75, 75, 140}, {16, 84, 762, 396});
}

void buildMarksExtras(QWidget* page)
{
    radio(page, "opa_cnc", 0, "NONE", {250, 20, 100, 20})->setChecked(true);
    radio(page, "opa_cnc", 1, "OPA", {250, 48, 80, 20});
    radio(page, "opa_cnc", 2, "L-MARK", {334, 48, 90, 20});
    radio(page, "opa_cnc", 3, "PLUS-MARK", {428, 48, 110, 20});
    ui::place<page_list>(page, "ex_pages", {}, 250, 228, 200, 22)->setEnabled(false);
}

void buildDefaultsExtras(QWidget* page)
{
    arrows(page, "UpDownArrows2", {150, 6, 13, 24});
    list(page, "substrate_list", {"Substrate Type"}, {157}, {10, 34, 157, 252});
    arrows(page, "UpDownArrows3", {320, 6, 13, 24});
    list(page, "lamination_list", {"Lamination Type"}, {157}, {180, 34, 157, 252});
    canvas(page, "default_canvas_front", {520, 40, 216, 144});
    canvas(page, "default_canvas_back", {520, 190, 216, 144});
    auto* frame = named<QFrame>(page, "Rectangle1", {130, 292, 102, 102});
    frame->setStyleSheet(QStringLiteral("background: white; border: 1px solid black;"));
    frame->setVisible(false);
    canvas(frame, "logo_canvas", {1, 1, 100, 100})->setVisible(false); // inside its frame
}

} // namespace

QTabWidget* buildLayout(QWidget* window)
{
    build(window, windowRows());
    auto* tabs = named<QTabWidget>(window, "TabPanel1", {46, 23, 800, 525});
    QList<QWidget*> pages;
    for (const QString& caption : tabCaptions()) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabPanel1_page%1").arg(pages.size()));
        ui::addTab(tabs, page, caption);
        pages << page;
    }
    build(pages[0], generateRows());
    buildGenerateExtras(pages[0]);
    buildSettingsExtras(pages[1]);
    build(pages[1], settingsRows());
    build(pages[2], pageInfoRows());
    buildPageInfoExtras(pages[2]);
    build(pages[3], marksRows());
    buildMarksExtras(pages[3]);
    build(pages[4], defaultsRows());
    buildDefaultsExtras(pages[4]);
    tabs->setCurrentIndex(0);
    return tabs;
}

} // namespace albums
