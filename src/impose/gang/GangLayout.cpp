#include "impose/gang/GangLayout.h"

#include "platform/ui/Layout.h"

#include <QLabel>

namespace gang_layout {

namespace {

using K = Kind;
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;

} // namespace

const QList<Row>& rows()
{
    // Left half: presets, sheet, print area, bleed and folds, cut marks,
    // colours, sheet marks, registration marks. Right half: the hidden grid
    // and scale rows, gutters, margins, side marks, descriptions, manual
    // layout. Middle band: packing order and duplex. Bottom: the run button.
    // clang-format off
    static const QList<Row> table = {
        {K::TabPanel,    "TabPanel1",       -1, "IMPOSE GANG PRINTING", 46, 23, 800, 525, OnWindow},
        {K::BevelButton, "action_button",   -1, "Impose Gang Printing", 199, 400, 396, 78},
        {K::ProgressBar, "progress",        -1, "", 11, 54, 374, 20, InButton},
        {K::Label,       "Label1",          -1, "PDF Filename", 100, 378, 95, 20, R},
        {K::TextField,   "pdf_file",        -1, "", 199, 378, 396, 20, Disabled},
        {K::Label,       "Label11",         -1, "Drop pdf files into the above button or Click the button to select pdf files", 10, 479, 770, 16, C, nullptr, 11},
        {K::Canvas,      "Canvas1",         -1, "", 740, 5, 50, 50},

        {K::Label,       "Label2",          -1, "Units", 10, 104, 90, 20, Hidden | R},
        {K::PopupMenu,   "unit",            -1, "", 105, 104, 130, 20, Hidden, "Change Units to|mm|in|cm"},
        {K::Label,       "Label41",         -1, "Plate Size", 10, 8, 90, 20, R},
        {K::PopupMenu,   "plate_names",     -1, "", 105, 8, 160, 20},
        {K::Label,       "plate_label",     -1, "", 270, 8, 120, 20, L},
        {K::Label,       "Label35",         -1, "Sheet Size", 10, 32, 90, 20, R},
        {K::PopupMenu,   "set_names",       -1, "", 105, 32, 160, 20},
        {K::CheckBox,    "auto",            -1, "Auto Sheet Size", 270, 32, 130, 20},
        {K::Label,       "Label34",         -1, "Sheet Size", 10, 56, 90, 20, R},
        {K::Measure,     "sh_wd",           -1, "320.00", 105, 56, 70, 20, R},
        {K::Label,       "unit_label",       0, "mm", 177, 56, 30, 20, C},
        {K::Measure,     "sh_ht",           -1, "475.00", 209, 56, 70, 20, R},
        {K::BevelButton, "BevelButton1",    -1, "Switch", 285, 56, 60, 44},
        {K::Label,       "Label32",         -1, "Print Size", 10, 80, 90, 20, R},
        {K::Measure,     "prt_wd",          -1, "315.00", 105, 80, 70, 20, R},
        {K::Label,       "unit_label",       1, "mm", 177, 80, 30, 20, C},
        {K::Measure,     "prt_ht",          -1, "450.00", 209, 80, 70, 20, R},

        {K::Label,       "Label30",         -1, "Bleed", 10, 134, 90, 20, R},
        {K::Measure,     "bleed",           -1, "0.00", 105, 134, 70, 20, R},
        {K::Label,       "unit_label",       2, "mm", 177, 134, 30, 20, C},
        {K::Label,       "Label37",         -1, "Folds H", 212, 134, 55, 20, R},
        {K::TextField,   "fold_h",          -1, "0", 270, 134, 40, 20, R},
        {K::Label,       "Label38",         -1, "V", 315, 134, 15, 20, L},
        {K::TextField,   "fold_v",          -1, "0", 332, 134, 40, 20, R},
        {K::Label,       "Label28",         -1, "Cut Mark", 10, 158, 90, 20, R},
        {K::Measure,     "bleed_length",    -1, "1.00", 105, 158, 70, 20, R},
        {K::Label,       "unit_label",       3, "mm", 177, 158, 30, 20, C},
        {K::MeasureN,    "bleed_offset",    -1, "1.00", 209, 158, 70, 20, R},
        {K::Label,       "Label24",         -1, "offset", 283, 158, 50, 20, L},
        {K::CheckBox,    "cut_marks",       -1, "Cut Marks", 505, 348, 95, 20, Checked},
        {K::CheckBox,    "inner",           -1, "Inner", 605, 348, 70, 20, Hidden},
        {K::Label,       "Label23",         -1, "Cut Mark Color", 5, 182, 95, 20, R},
        {K::ColorPicker, "cut_color_picker", -1, "", 105, 182, 110, 20},
        {K::TextField,   "cut_mark_color",  -1, "0 0 0 1", 340, 182, 50, 20, Hidden | C},

        {K::Label,       "Label18",         -1, "Gutter X", 410, 118, 80, 20, R},
        {K::Measure,     "xg",              -1, "0", 495, 118, 60, 20, R},
        {K::Label,       "unit_label",       4, "mm", 557, 118, 30, 20, C},
        {K::Measure,     "yg",              -1, "0", 607, 118, 60, 20, R},
        {K::Label,       "Label16",         -1, "Y", 590, 118, 15, 20, L},
        {K::Label,       "Label15",         -1, "Margin Left", 410, 142, 80, 20, R},
        {K::Measure,     "left_margin",     -1, "", 495, 142, 60, 20, R},
        {K::Label,       "unit_label",       5, "mm", 557, 142, 30, 20, C},
        {K::Measure,     "bottom_margin",   -1, "", 642, 142, 60, 20, R},
        {K::Label,       "Label13",         -1, "Bottom", 590, 142, 50, 20, L},
        {K::Label,       "Label12",         -1, "Leave blank to centre", 495, 162, 207, 16, C, nullptr, 10},
        {K::Label,       "Label20",         -1, "Rows", 410, 56, 80, 20, Hidden | R},
        {K::TextField,   "rows",            -1, "", 495, 56, 50, 20, Hidden | R},
        {K::Label,       "Label19",         -1, "Cols", 552, 56, 35, 20, Hidden | L},
        {K::TextField,   "columns",         -1, "", 590, 56, 50, 20, Hidden | R},
        {K::Label,       "Label21",         -1, "Leave blank to maximize", 455, 76, 230, 16, Hidden | C, nullptr, 10},
        {K::CheckBox,    "centre_page",     -1, "Center Individual page", 410, 32, 185, 20, Hidden},
        {K::CheckBox,    "equal_margins",   -1, "Equal Margins", 600, 32, 125, 20, Hidden},
        {K::Label,       "Label44",         -1, "Scale X", 410, 94, 80, 20, Hidden | R},
        {K::TextField,   "scale_x",         -1, "", 495, 94, 60, 20, Hidden | R},
        {K::Label,       "unit_label",      10, "mm", 557, 94, 30, 20, Hidden | C},
        {K::TextField,   "scale_y",         -1, "", 590, 94, 60, 20, Hidden | R},
        {K::CheckBox,    "percent",         -1, "%", 655, 94, 45, 20, Hidden},
        {K::CheckBox,    "fit_page",        -1, "Fit to", 410, 8, 60, 20, Hidden},
        {K::TextField,   "no_pg",           -1, "", 472, 8, 40, 20, Hidden | R},
        {K::Label,       "Label45",         -1, "sheet", 514, 8, 45, 20, Hidden | L},
        {K::CheckBox,    "fit_to_page",     -1, "Fit to Page", 600, 8, 110, 20, Hidden},
        {K::CheckBox,    "auto_rotate",     -1, "Auto Rotate", 640, 296, 110, 20, Hidden},

        {K::CheckBox,    "height_wise",     -1, "Height Wise", 410, 300, 105, 20, Checked},
        {K::CheckBox,    "width_wise",      -1, "Width Wise", 520, 300, 100, 20},
        {K::CheckBox,    "reverse",         -1, "Reverse", 625, 300, 85, 20},
        {K::CheckBox,    "duplex",          -1, "Duplex", 410, 348, 90, 20},
        {K::CheckBox,    "back",            -1, "Back", 410, 324, 70, 20, Hidden},
        {K::CheckBox,    "cut_stack",       -1, "Cut & Stack", 640, 320, 110, 20, Hidden},
        {K::CheckBox,    "repeat",          -1, "Repeat", 640, 340, 90, 20, Hidden},
        {K::CheckBox,    "page_wise",       -1, "Page Wise", 640, 360, 100, 20, Hidden},
        {K::Label,       "Label36",         -1, "Manual Layout", 605, 402, 180, 16, R},
        {K::TextField,   "layout",          -1, "", 605, 420, 180, 20},

        {K::CheckBox,    "sheet_outline",   -1, "Sheet Outline", 105, 230, 120, 20},
        {K::CheckBox,    "side_lay",        -1, "Side Lay Marks", 230, 230, 135, 20, Checked},
        {K::CheckBox,    "sheet_centre",    -1, "Sheet Centre Mark", 222, 182, 150, 20, Hidden},
        {K::CheckBox,    "top_strip",       -1, "Top Color Strip", 665, 180, 125, 20},
        {K::CheckBox,    "r_mark",          -1, "Side Reg. Mark Offset", 410, 180, 165, 20},
        {K::Measure,     "r_offset",        -1, "", 577, 180, 55, 20, R},
        {K::Label,       "unit_label",      11, "mm", 634, 180, 28, 20, L},

        {K::CheckBox,    "opa",             -1, "OPA", 105, 254, 70, 20},
        {K::CheckBox,    "lmark",           -1, "L Marks", 180, 254, 90, 20},
        {K::Label,       "opalabel4",       -1, "OPA Dia", 5, 278, 95, 20, R},
        {K::Measure,     "opa_dia",         -1, "4", 105, 278, 55, 20, R},
        {K::Label,       "unit_label",       9, "mm", 162, 278, 28, 20, L},
        {K::Label,       "opalabel1",       -1, "Side Margin", 5, 302, 95, 20, R},
        {K::Measure,     "s_margin",        -1, "3", 105, 302, 55, 20, R},
        {K::Label,       "unit_label",       6, "mm", 162, 302, 28, 20, L},
        {K::Label,       "opalabel2",       -1, "Top Margin", 5, 326, 95, 20, R},
        {K::Measure,     "t_margin",        -1, "13.5", 105, 326, 55, 20, R},
        {K::Label,       "unit_label",       7, "mm", 162, 326, 28, 20, L},
        {K::Label,       "opalabel3",       -1, "White Margin", 5, 350, 95, 20, R},
        {K::Measure,     "w_margin",        -1, "2", 105, 350, 55, 20, R},
        {K::Label,       "unit_label",       8, "mm", 162, 350, 28, 20, L},

        {K::Label,       "Label40",         -1, "Job", 410, 206, 40, 20, R},
        {K::TextField,   "job_desc",        -1, "", 455, 206, 295, 20},
        {K::TextField,   "job_desc_size",   -1, "10", 755, 206, 30, 20, R},
        {K::Label,       "Label39",         -1, "Plate", 410, 230, 40, 20, R},
        {K::TextField,   "plate_desc",      -1, "", 455, 230, 295, 20},
        {K::TextField,   "plate_desc_size", -1, "36", 755, 230, 30, 20, R},
        {K::Label,       "Label42",         -1, "[filename], [page], [date] for substitution", 410, 254, 285, 16, C, nullptr, 10},
        {K::PushButton,  "PushButton6",     -1, "Save Desc.", 700, 252, 90, 20},
        {K::PushButton,  "PushButton7",     -1, "Load Desc.", 700, 276, 90, 20},
        {K::Label,       "Label43",         -1, "Job ID Color", 5, 206, 95, 20, R},
        {K::ColorPicker, "job_color_picker", -1, "", 105, 206, 110, 20},
        {K::TextField,   "job_color",       -1, "0 0 0 1", 220, 206, 50, 20, Hidden | C},

        {K::PushButton,  "help_button",     -1, "HELP", 796, 13, 50, 20, OnWindow},
        {K::Label,       "copyright_label", -1, "", 446, 552, 400, 20, OnWindow | R},
        {K::Timer,       "Timer1",          -1, "", 0, 0, 0, 0, OnWindow},
        {K::PushButton,  "script_button",   -1, "SCRIPT", 4, 4, 60, 20, OnWindow | Hidden},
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

} // namespace gang_layout
