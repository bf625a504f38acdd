#include "impose/multiple_copies/UpsLayout.h"

#include "platform/ui/Layout.h"

#include <QLabel>

namespace ups_layout {

using namespace form_layout;
using K = Kind;
namespace {
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;
}

const QList<Row>& rows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::TabPanel,    "TabPanel1",       -1, "MULTIPLE COPIES", 50, 29, 800, 525, OnWindow},
        {K::Canvas,      "Canvas1",         -1, "", 740, 5, 50, 50},
        // Run area
        {K::Label,       "Label1",          -1, "PDF Filename", 100, 376, 95, 20, R},
        {K::TextField,   "pdf_file",        -1, "", 199, 376, 396, 20, Disabled},
        {K::BevelButton, "action_button",   -1, "Impose Pages", 199, 398, 396, 78},
        {K::ProgressBar, "progress",        -1, "", 11, 54, 374, 20, InButton},
        {K::Label,       "Label11",         -1, "Drop pdf files into the above button or Click the button to select pdf files", 150, 478, 494, 16, C, nullptr, 11},
        // Plate, sheet preset, sheet and print size
        {K::Label,       "Label2",          -1, "Units", 270, 30, 40, 20, Hidden | R},
        {K::PopupMenu,   "unit",            -1, "", 270, 30, 125, 20, Hidden, "Change Units to|mm|in|cm"},
        {K::Label,       "Label36",         -1, "Plate Size", 10, 8, 90, 20, R},
        {K::PopupMenu,   "plate_names",     -1, "", 105, 8, 160, 20},
        {K::Label,       "plate_label",     -1, "", 270, 8, 125, 20, L},
        {K::Label,       "Label33",         -1, "Sheet Size", 10, 30, 90, 20, R},
        {K::PopupMenu,   "set_names",       -1, "", 105, 30, 160, 20},
        {K::CheckBox,    "auto",            -1, "Auto Sheet Size", 270, 30, 125, 20},
        {K::Label,       "Label32",         -1, "Sheet Size", 10, 52, 90, 20, R},
        {K::Measure,     "sh_wd",           -1, "320.00", 105, 52, 70, 20, R},
        {K::Label,       "unit_label",       0, "mm", 177, 52, 30, 20, C},
        {K::Measure,     "sh_ht",           -1, "475.00", 209, 52, 70, 20, R},
        {K::BevelButton, "BevelButton1",    -1, "Switch", 285, 52, 60, 20},
        {K::Label,       "Label30",         -1, "Print Size", 10, 74, 90, 20, R},
        {K::Measure,     "prt_wd",          -1, "315.00", 105, 74, 70, 20, R},
        {K::Label,       "unit_label",       1, "mm", 177, 74, 30, 20, C},
        {K::Measure,     "prt_ht",          -1, "450.00", 209, 74, 70, 20, R},
        {K::CheckBox,    "flexible_height", -1, "Flexible Height", 285, 74, 115, 20},
        // Bleed, folds, cut marks, spine
        {K::Label,       "Label28",         -1, "Bleed", 10, 96, 90, 20, R},
        {K::Measure,     "bleed",           -1, "0.00", 105, 96, 70, 20, R},
        {K::Label,       "unit_label",       2, "mm", 177, 96, 30, 20, C},
        {K::Label,       "Label34",         -1, "Folds H", 215, 96, 50, 20, R},
        {K::TextField,   "fold_h",          -1, "0", 268, 96, 35, 20, R},
        {K::Label,       "Label35",         -1, "V", 306, 96, 15, 20, R},
        {K::TextField,   "fold_v",          -1, "0", 324, 96, 35, 20, R},
        {K::Label,       "Label26",         -1, "Cut Mark", 10, 118, 90, 20, R},
        {K::Measure,     "bleed_length",    -1, "1.00", 105, 118, 70, 20, R},
        {K::Label,       "unit_label",       3, "mm", 177, 118, 30, 20, C},
        {K::MeasureN,    "bleed_offset",    -1, "1.00", 209, 118, 60, 20, R},
        {K::Label,       "Label24",         -1, "offset", 271, 118, 40, 20, L},
        {K::Label,       "Label43",         -1, "Spine", 311, 118, 38, 20, R},
        {K::MeasureN,    "spine",           -1, "", 351, 118, 45, 20, R},
        {K::Label,       "Label23",         -1, "Cut Mark Color", 5, 140, 95, 20, R},
        {K::ColorPicker, "cut_color_picker", -1, "", 105, 140, 110, 20},
        {K::TextField,   "cut_mark_color",  -1, "0 0 0 1", 220, 140, 50, 20, Hidden | L},
        {K::CheckBox,    "cut_marks",       -1, "Cut Marks", 500, 356, 90, 20, Checked},
        {K::CheckBox,    "inner",           -1, "Inner", 595, 356, 60, 20},
        // Marks and colours
        {K::CheckBox,    "sheet_centre",    -1, "Sheet Centre Mark", 225, 140, 150, 20},
        {K::Label,       "Label40",         -1, "Job ID Color", 5, 162, 95, 20, R},
        {K::ColorPicker, "job_color_picker", -1, "", 105, 162, 110, 20},
        {K::TextField,   "job_color",       -1, "0 0 0 1", 220, 162, 50, 20, Hidden | L},
        {K::CheckBox,    "sheet_outline",   -1, "Sheet Outline", 10, 184, 120, 20},
        {K::CheckBox,    "side_lay",        -1, "Side Lay Marks", 135, 184, 125, 20},
        {K::CheckBox,    "align_gripper",   -1, "Align to Gripper", 265, 184, 135, 20},
        {K::CheckBox,    "place_template",  -1, "Place Template", 10, 470, 140, 20, Checked},
        {K::CheckBox,    "r_mark",          -1, "Side Reg. Mark Offset", 410, 160, 170, 20},
        {K::Measure,     "r_offset",        -1, "", 582, 160, 60, 20, R},
        {K::Label,       "unit_label",      11, "mm", 644, 160, 30, 20, C},
        {K::CheckBox,    "top_strip",       -1, "Top Color Strip", 676, 160, 118, 20},
        // Special registration marks
        {K::CheckBox,    "toyo",            -1, "Toyo", 10, 208, 80, 20},
        {K::CheckBox,    "rect",            -1, "Rectangle", 95, 208, 100, 20},
        {K::CheckBox,    "lmark",           -1, "L Marks", 10, 230, 80, 20},
        {K::CheckBox,    "circle",          -1, "Circle", 95, 230, 100, 20},
        {K::Label,       "opalabel4",       -1, "OPA Dia", 5, 252, 95, 20, R},
        {K::Measure,     "opa_dia",         -1, "", 105, 252, 55, 20, R},
        {K::Label,       "unit_label",      10, "mm", 162, 252, 30, 20, L},
        {K::Label,       "opalabel1",       -1, "Side Margin", 5, 274, 95, 20, R},
        {K::Measure,     "s_margin",        -1, "", 105, 274, 55, 20, R},
        {K::Label,       "unit_label",       7, "mm", 162, 274, 30, 20, L},
        {K::Label,       "opalabel2",       -1, "Top Margin", 5, 296, 95, 20, R},
        {K::Measure,     "t_margin",        -1, "", 105, 296, 55, 20, R},
        {K::Label,       "unit_label",       8, "mm", 162, 296, 30, 20, L},
        {K::Label,       "opalabel3",       -1, "White Margin", 5, 318, 95, 20, R},
        {K::Measure,     "w_margin",        -1, "", 105, 318, 55, 20, R},
        {K::Label,       "unit_label",       9, "mm", 162, 318, 30, 20, L},
        // Centring, grid and scale
        {K::Label,       "Label41",         -1, "Centre Page", 410, 8, 80, 20, R},
        {K::CheckBox,    "c_hor",           -1, "Hor.", 495, 8, 55, 20},
        {K::CheckBox,    "c_ver",           -1, "Ver.", 552, 8, 55, 20},
        {K::CheckBox,    "equal_margins",   -1, "Equal Margins", 610, 8, 125, 20},
        {K::Label,       "Label21",         -1, "Leave blank to maximize", 495, 30, 145, 16, C, nullptr, 10},
        {K::Label,       "Label20",         -1, "Rows", 410, 48, 80, 20, R},
        {K::TextField,   "rows",            -1, "", 495, 48, 50, 20, R},
        {K::Label,       "Label19",         -1, "Cols", 550, 48, 35, 20, R},
        {K::TextField,   "columns",         -1, "", 590, 48, 50, 20, R},
        {K::CheckBox,    "fit_page",        -1, "Fit to Page", 650, 48, 85, 20},
        {K::Label,       "Label42",         -1, "Scale X", 410, 72, 80, 20, R},
        {K::TextField,   "scale_x",         -1, "", 495, 72, 60, 20, R},
        {K::Label,       "unit_label",       6, "mm", 557, 72, 30, 20, C},
        {K::TextField,   "scale_y",         -1, "", 590, 72, 60, 20, R},
        {K::CheckBox,    "percent",         -1, "%", 655, 72, 45, 20},
        // Gutters and margins
        {K::Label,       "Label18",         -1, "Gutter X", 410, 96, 80, 20, R},
        {K::Measure,     "xg",              -1, "", 495, 96, 60, 20, R},
        {K::Label,       "unit_label",       4, "mm", 557, 96, 30, 20, C},
        {K::Measure,     "yg",              -1, "", 590, 96, 60, 20, R},
        {K::Label,       "Label16",         -1, "Y", 652, 96, 20, 20, L},
        {K::Label,       "Label15",         -1, "Margin Left", 410, 120, 80, 20, R},
        {K::Measure,     "left_margin",     -1, "", 495, 120, 60, 20, R},
        {K::Label,       "unit_label",       5, "mm", 557, 120, 30, 20, C},
        {K::Measure,     "bottom_margin",   -1, "", 590, 120, 60, 20, R},
        {K::Label,       "Label13",         -1, "Bottom", 652, 120, 50, 20, L},
        {K::Label,       "Label12",         -1, "Leave blank to centre", 495, 140, 207, 16, C, nullptr, 10},
        // Descriptions
        {K::Label,       "Label38",         -1, "Job", 410, 184, 40, 20, R},
        {K::TextField,   "job_desc",        -1, "", 455, 184, 180, 20},
        {K::PopupMenu,   "job_location",    -1, "", 640, 184, 110, 20, 0, "Right Bottom|Bottom Right"},
        {K::TextField,   "job_desc_size",   -1, "10", 755, 184, 30, 20, R},
        {K::Label,       "Label39",         -1, "[filename], [page], [pageof], [date] for substitution", 455, 206, 330, 16, C, nullptr, 10},
        {K::Label,       "Label37",         -1, "Plate", 410, 224, 40, 20, R},
        {K::TextField,   "plate_desc",      -1, "", 455, 224, 295, 20},
        {K::TextField,   "plate_desc_size", -1, "36", 755, 224, 30, 20, R},
        {K::PushButton,  "PushButton7",     -1, "Load Desc.", 455, 248, 90, 20},
        {K::PushButton,  "PushButton6",     -1, "Save Desc.", 550, 248, 90, 20},
        // Layout options
        {K::CheckBox,    "flip_back",       -1, "Flip Back Side", 200, 334, 120, 20},
        {K::CheckBox,    "head",            -1, "Head-Head", 325, 334, 100, 20},
        {K::CheckBox,    "rotate_alternate", -1, "Rotate Alt.", 430, 334, 110, 20},
        {K::CheckBox,    "mixed",           -1, "Mixed Layout", 200, 356, 110, 20},
        {K::CheckBox,    "duplex",          -1, "Duplex", 315, 356, 70, 20, Checked},
        {K::CheckBox,    "auto_rotate",     -1, "Auto Rotate", 390, 356, 105, 20, Checked},
        {K::CheckBox,    "turn",            -1, "Work & Turn", 660, 356, 130, 20},
        {K::CheckBox,    "tumble",          -1, "Work & Tumble", 660, 378, 130, 20},
        {K::CheckBox,    "fill_blanks",     -1, "Fill Blanks", 660, 400, 130, 20},
        {K::Label,       "cg_label",        -1, "Centre Gap", 600, 424, 80, 20, R},
        {K::Measure,     "cg",              -1, "", 685, 424, 60, 20, R},
        // Window-level controls
        {K::PushButton,  "help_button",     -1, "HELP", 800, 5, 50, 20, OnWindow},
        {K::PushButton,  "script_button",   -1, "SCRIPT", 50, 5, 60, 20, OnWindow | Hidden},
        {K::Label,       "copyright_label", -1, "", 450, 556, 400, 20, OnWindow | R},
        {K::Timer,       "Timer1",          -1, "", 0, 0, 0, 0, OnWindow},
    };
    // clang-format on
    return table;
}

void build(QWidget* window)
{
    form_layout::build(window, rows());
    // "Job" and "Plate" take clicks and are drawn in green.
    for (const char* name : {"Label38", "Label37"})
        ui::setCaptionColor(ui::control<QLabel>(window, QLatin1String(name)), QColor(0, 128, 0));
}

} // namespace ups_layout
