#include "impose/single_copy/SingleCopyLayout.h"

#include "platform/ui/Layout.h"

#include <QLabel>

namespace single_copy_layout {

namespace {

using K = Kind;
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;

} // namespace

const QList<Row>& rows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::TabPanel,    "TabPanel1",     -1, "IMPOSE SINGLE COPY", 46, 23, 800, 525, OnWindow},
        {K::BevelButton, "action_button", -1, "Impose Single Copy", 199, 400, 396, 78},
        {K::ProgressBar, "progress",      -1, "", 11, 54, 374, 20, InButton},
        {K::TextField,   "pdf_file",      -1, "", 199, 378, 396, 20, Disabled},
        {K::Label,       "Label1",        -1, "PDF Filename", 100, 378, 95, 20, R},
        {K::Label,       "Label11",       -1, "Drop pdf files into the above button or Click the button to select pdf files", 10, 479, 770, 16, C, nullptr, 11},
        {K::CheckBox,    "auto_rotate",   -1, "Auto Rotate", 410, 320, 120, 20, Checked},
        {K::Label,       "Label12",       -1, "Leave blank to centre", 495, 162, 207, 16, C, nullptr, 10},
        {K::Label,       "Label13",       -1, "Bottom", 590, 142, 50, 20, L},
        {K::Measure,     "bottom_margin", -1, "", 642, 142, 60, 20, R},
        {K::Label,       "unit_label",     5, "mm", 557, 142, 30, 20, C},
        {K::Measure,     "left_margin",   -1, "", 495, 142, 60, 20, R},
        {K::Label,       "Label15",       -1, "Margin Left", 410, 142, 80, 20, R},
        {K::Label,       "Label16",       -1, "Y", 590, 118, 15, 20, L},
        {K::TextField,   "yg",            -1, "0", 607, 118, 60, 20, R},
        {K::Label,       "unit_label",     4, "mm", 557, 118, 30, 20, C},
        {K::TextField,   "xg",            -1, "0", 495, 118, 60, 20, R},
        {K::Label,       "Label18",       -1, "Gutter X", 410, 118, 80, 20, R},
        {K::TextField,   "columns",       -1, "", 590, 56, 50, 20, R},
        {K::Label,       "Label19",       -1, "Cols", 552, 56, 35, 20, L},
        {K::TextField,   "rows",          -1, "", 495, 56, 50, 20, R},
        {K::Label,       "Label20",       -1, "Rows", 410, 56, 80, 20, R},
        {K::Label,       "Label21",       -1, "Leave blank to maximize", 455, 76, 230, 16, C, nullptr, 10},
        {K::TextField,   "cut_mark_color", -1, "0 0 0 1", 340, 206, 50, 20, Hidden | L},
        {K::Label,       "Label23",       -1, "Cut Mark Color", 5, 206, 95, 20, R},
        {K::Label,       "Label24",       -1, "offset", 283, 158, 50, 20, L},
        {K::MeasureN,    "bleed_offset",  -1, "1.00", 209, 158, 70, 20, R},
        {K::Label,       "unit_label",     3, "mm", 177, 158, 30, 20, C},
        {K::Measure,     "bleed_length",  -1, "1.00", 105, 158, 70, 20, R},
        {K::Label,       "Label28",       -1, "Cut Mark", 10, 158, 90, 20, R},
        {K::Label,       "unit_label",     2, "mm", 177, 134, 30, 20, C},
        {K::Measure,     "bleed",         -1, "0.00", 105, 134, 70, 20, R},
        {K::Label,       "Label30",       -1, "Bleed", 10, 134, 90, 20, R},
        {K::Label,       "unit_label",     1, "mm", 177, 80, 30, 20, C},
        {K::Measure,     "prt_ht",        -1, "450.00", 209, 80, 70, 20, R},
        {K::Measure,     "prt_wd",        -1, "315.00", 105, 80, 70, 20, R},
        {K::Label,       "Label32",       -1, "Print Size", 10, 80, 90, 20, R},
        {K::Label,       "unit_label",     0, "mm", 177, 56, 30, 20, C},
        {K::Measure,     "sh_ht",         -1, "475.00", 209, 56, 70, 20, R},
        {K::Measure,     "sh_wd",         -1, "320.00", 105, 56, 70, 20, R},
        {K::Label,       "Label34",       -1, "Sheet Size", 10, 56, 90, 20, R},
        {K::CheckBox,    "duplex",        -1, "Duplex", 540, 296, 80, 20, Checked},
        {K::CheckBox,    "inner",         -1, "Inner", 510, 344, 60, 20},
        {K::Label,       "Label35",       -1, "Sheet Size", 10, 32, 90, 20, R},
        {K::PopupMenu,   "set_names",     -1, "", 105, 32, 160, 20},
        {K::Label,       "Label2",        -1, "Units", 215, 104, 40, 20, Hidden | R},
        {K::Canvas,      "Canvas1",       -1, "", 740, 5, 50, 50},
        {K::ColorPicker, "cut_color_picker", -1, "", 105, 206, 110, 20},
        {K::BevelButton, "BevelButton1",  -1, "Switch", 285, 56, 60, 44},
        {K::CheckBox,    "cut_marks",     -1, "Cut Marks", 410, 344, 95, 20, Checked},
        {K::PopupMenu,   "unit",          -1, "", 258, 104, 130, 20, Hidden, "Change Units to|mm|in|cm"},
        {K::CheckBox,    "cut_stack",     -1, "Cut & Stack", 535, 320, 105, 20, Checked},
        {K::CheckBox,    "auto",          -1, "Auto Sheet Size", 270, 32, 120, 20, Hidden},
        {K::TextField,   "layout",        -1, "", 605, 420, 180, 20},
        {K::Label,       "Label36",       -1, "Manual Layout", 605, 402, 180, 16, R},
        {K::TextField,   "fold_h",        -1, "0", 105, 104, 40, 20, R},
        {K::TextField,   "fold_v",        -1, "0", 168, 104, 40, 20, R},
        {K::Label,       "Label37",       -1, "Folds H", 45, 104, 55, 20, L},
        {K::Label,       "Label38",       -1, "V", 150, 104, 15, 20, L},
        {K::TextField,   "plate_desc",    -1, "", 455, 254, 295, 20},
        {K::TextField,   "job_desc",      -1, "", 455, 230, 180, 20},
        {K::Label,       "Label39",       -1, "Plate", 410, 254, 40, 20, R},
        {K::Label,       "Label40",       -1, "Job", 410, 230, 40, 20, R},
        {K::CheckBox,    "equal_margins", -1, "Equal Margins", 610, 32, 120, 20},
        {K::TextField,   "plate_desc_size", -1, "36", 755, 254, 30, 20, R},
        {K::TextField,   "job_desc_size", -1, "10", 755, 230, 30, 20, R},
        {K::Label,       "Label41",       -1, "Plate Size", 10, 8, 90, 20, R},
        {K::PopupMenu,   "plate_names",   -1, "", 105, 8, 160, 20},
        {K::Label,       "plate_label",   -1, "", 270, 8, 120, 20, L},
        {K::CheckBox,    "top_strip",     -1, "Top Color Strip", 410, 204, 150, 20},
        {K::Label,       "Label42",       -1, "[filename], [page], [pagefb], [pageof], [date] for substitution", 396, 274, 394, 16, L, nullptr, 10},
        {K::PushButton,  "PushButton7",   -1, "Load Desc.", 550, 292, 90, 20, Hidden},
        {K::PushButton,  "PushButton6",   -1, "Save Desc.", 455, 292, 90, 20, Hidden},
        {K::CheckBox,    "side_lay",      -1, "Side Lay Marks", 105, 254, 120, 20},
        {K::CheckBox,    "sheet_centre",  -1, "Sheet Centre Mark", 225, 206, 150, 20},
        {K::CheckBox,    "sheet_outline", -1, "Sheet Outline", 225, 230, 150, 20},
        {K::TextField,   "job_color",     -1, "0 0 0 1", 340, 230, 50, 20, Hidden | L},
        {K::ColorPicker, "job_color_picker", -1, "", 105, 230, 110, 20},
        {K::Label,       "Label43",       -1, "Job ID Color", 5, 230, 95, 20, R},
        {K::TextField,   "scale_x",       -1, "", 495, 94, 60, 20, R},
        {K::TextField,   "scale_y",       -1, "", 590, 94, 60, 20, R},
        {K::Label,       "Label44",       -1, "Scale X", 410, 94, 80, 20, R},
        {K::Label,       "unit_label",    10, "mm", 557, 94, 30, 20, C},
        {K::CheckBox,    "percent",       -1, "%", 655, 94, 45, 20},
        {K::TextField,   "no_pg",         -1, "", 472, 8, 40, 20, R},
        {K::CheckBox,    "fit_page",      -1, "Fit to", 410, 8, 60, 20},
        {K::Label,       "Label45",       -1, "sheet", 514, 8, 45, 20, L},
        {K::CheckBox,    "flip_back",     -1, "Flip Back", 625, 296, 90, 20},
        {K::Measure,     "s_margin",      -1, "3", 285, 308, 55, 20, R},
        {K::Measure,     "t_margin",      -1, "13.5", 105, 332, 55, 20, R},
        {K::Label,       "opalabel1",     -1, "Side Margin", 190, 308, 90, 20, R},
        {K::Label,       "opalabel2",     -1, "Top Margin", 5, 332, 95, 20, R},
        {K::Label,       "unit_label",     6, "mm", 342, 308, 28, 20, L},
        {K::Label,       "unit_label",     7, "mm", 162, 332, 28, 20, L},
        {K::Measure,     "w_margin",      -1, "2", 285, 332, 55, 20, R},
        {K::Label,       "opalabel3",     -1, "White Margin", 190, 332, 90, 20, R},
        {K::Label,       "unit_label",     8, "mm", 342, 332, 28, 20, L},
        {K::Measure,     "opa_dia",       -1, "4", 105, 308, 55, 20, R},
        {K::Label,       "opalabel4",     -1, "OPA Dia", 5, 308, 95, 20, R},
        {K::Label,       "unit_label",     9, "mm", 162, 308, 28, 20, L},
        {K::CheckBox,    "fit_to_page",   -1, "Fit to Page", 600, 8, 110, 20},
        {K::Label,       "unit_label",    11, "mm", 645, 180, 30, 20, L},
        {K::CheckBox,    "r_mark",        -1, "Side Reg. Mark Offset", 410, 180, 170, 20},
        {K::Measure,     "r_offset",      -1, "", 582, 180, 60, 20, R},
        {K::TextField,   "pages_per_stack", -1, "", 720, 296, 50, 20, Hidden | R},
        {K::PopupMenu,   "repeat",        -1, "", 410, 296, 120, 20, 0, "Repeat Off|Repeat On|Page Wise|Column Wise|Row Wise"},
        {K::CheckBox,    "circle",        -1, "Circle", 10, 284, 70, 20},
        {K::CheckBox,    "lmark",         -1, "L Marks", 85, 284, 80, 20},
        {K::CheckBox,    "toyo",          -1, "Toyo", 170, 284, 60, 20},
        {K::MeasureN,    "spine",         -1, "0", 105, 182, 70, 20, R},
        {K::Label,       "Label46",       -1, "Spine", 55, 182, 45, 20, L},
        {K::CheckBox,    "place_template", -1, "Place Template", 105, 356, 140, 20, Checked},
        {K::CheckBox,    "top_down",      -1, "Top Down", 575, 344, 90, 20},
        {K::CheckBox,    "rotate_alternate", -1, "Rotate Alt.", 645, 320, 110, 20},
        {K::CheckBox,    "c_hor",         -1, "Hor.", 495, 32, 55, 20},
        {K::Label,       "Label47",       -1, "Centre Page", 410, 32, 80, 20, R},
        {K::CheckBox,    "c_ver",         -1, "Ver.", 552, 32, 55, 20},
        {K::CheckBox,    "head_to_head",  -1, "Head to Head", 670, 344, 115, 20},
        {K::CheckBox,    "align_gripper", -1, "Align to Gripper", 230, 254, 150, 20},
        {K::CheckBox,    "ext_bleed",     -1, "Ext. Bleed only", 215, 134, 140, 20},
        {K::CheckBox,    "rect",          -1, "Rectangle", 235, 284, 100, 20},
        {K::PopupMenu,   "job_location",  -1, "", 640, 230, 110, 20, 0, "Right Bottom|Bottom Right"},
        {K::PushButton,  "help_button",   -1, "HELP", 796, 13, 50, 20, OnWindow},
        {K::Label,       "copyright_label", -1, "", 446, 552, 400, 20, OnWindow | R},
        {K::Timer,       "Timer1",        -1, "", 0, 0, 0, 0, OnWindow},
        {K::PushButton,  "script_button", -1, "SCRIPT", 4, 4, 60, 20, OnWindow | Hidden},
    };
    // clang-format on
    return table;
}

void build(QWidget* window)
{
    form_layout::build(window, rows());
    // "Job" and "Plate" take clicks and are drawn in green.
    ui::setCaptionColor(ui::control<QLabel>(window, QStringLiteral("Label40")), QColor(0, 138, 57));
    ui::setCaptionColor(ui::control<QLabel>(window, QStringLiteral("Label39")), QColor(0, 121, 54));
}

} // namespace single_copy_layout
