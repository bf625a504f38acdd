#include "pages/scale/ScaleLayout.h"

#include "window_kit/FormLayout.h"
#include "window_kit/FormControls.h"

namespace scale_layout {

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;

// Tab-page controls sit 50 pt left of and 50 pt above their window places.
const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::PushButton,  "help_button",       -1, "HELP", 785, 19, 50, 20, OnWindow},
        {K::Label,       "copyright_label",   -1, "", 505, 560, 341, 20, OnWindow | R},
        {K::TabPanel,    "TabPanel1",         -1, "SCALE PAGES", 50, 29, 800, 525, OnWindow},
        {K::BevelButton, "action_button",     -1, "Scale Pages", 202, 370, 396, 78},
        {K::ProgressBar, "progress",          -1, "", 11, 53, 374, 20, InButton},
        {K::TextField,   "pdf_file",          -1, "", 299, 338, 299, 22, Disabled},
        {K::Label,       "Label1",            -1, "PDF Filename", 189, 338, 100, 20, R},
        {K::Label,       "Label11",           -1, "Drop pdf files into the above button or Click the button to select pdf files", 102, 451, 596, 20, C, nullptr, 11},
        {K::Canvas,      "Canvas1",           -1, "", 735, 10, 50, 50},
        {K::CheckBox,    "exact_size",        -1, "Increase to Exact Size", 194, 186, 170, 20, Hidden},
        {K::Label,       "Label14",           -1, "mm", 472, 150, 37, 20, L},
        {K::Label,       "Label15",           -1, "Page Height", 268, 150, 100, 20, R},
        {K::Label,       "Label16",           -1, "mm", 472, 116, 37, 20, L},
        {K::Label,       "Label17",           -1, "Page Width", 268, 116, 100, 20, R},
        {K::TextField,   "s_width",           -1, "", 380, 115, 80, 22, R},
        {K::CheckBox,    "max",               -1, "Maximum", 315, 45, 100, 20},
        {K::CheckBox,    "min",               -1, "Minimum", 418, 45, 100, 20},
        {K::Label,       "pg_label",          -1, "e.g. 1,5-10,12", 204, 301, 396, 20, C, nullptr, 10},
        {K::CheckBox,    "values",            -1, "Value", 315, 84, 90, 20},
        {K::CheckBox,    "Percentage",        -1, "Percentage", 418, 84, 110, 20},
        {K::CheckBox,    "crop_size",         -1, "Crop to Exact Size", 371, 186, 150, 20, Hidden},
        {K::CheckBox,    "stretch_size",      -1, "Stretch to size", 525, 186, 130, 20},
        {K::CheckBox,    "repeat_size",       -1, "Repeat to size", 517, 124, 130, 20},
        {K::CheckBox,    "stretch_side",      -1, "Stretch Side", 517, 146, 130, 20},
        {K::ColorPicker, "fill_color_picker", -1, "", 380, 218, 110, 22},
        {K::TextField,   "fill_col",          -1, "0 0 0 1", 498, 218, 80, 22, Hidden},
        {K::TextField,   "s_height",          -1, "", 380, 150, 80, 22, R},
        {K::Label,       "fill_label",        -1, "Fill Colour", 290, 219, 78, 20, R},
        {K::TextField,   "p_height",          -1, "", 379, 150, 80, 22, R},
        {K::PushButton,  "scale_load",        -1, "Memory", 531, 82, 80, 24},
        {K::TextField,   "p_width",           -1, "", 379, 115, 80, 22, R},
        {K::PushButton,  "script_button",     -1, "SCRIPT", 50, 5, 80, 22, OnWindow},
    };
    // clang-format on
    return table;
}

const QList<form_controls::Row>& extraRows()
{
    using form_controls::Kind;
    // clang-format off
    static const QList<form_controls::Row> table = {
        {Kind::Radio, "sides",      3, "Selected", 202, 255, 100, 22},
        {Kind::Radio, "sides",      2, "Odd Pages", 300, 255, 108, 22},
        {Kind::Radio, "sides",      1, "Even Pages", 411, 255, 110, 22},
        {Kind::Radio, "sides",      0, "All Pages", 523, 255, 100, 22, nullptr, true},
        {Kind::PageField, "pg_no", -1, "", 204, 279, 396, 22},
    };
    // clang-format on
    return table;
}

} // namespace

void build(QWidget* window)
{
    form_layout::build(window, formRows());
    form_controls::build(window, extraRows());
}

} // namespace scale_layout
