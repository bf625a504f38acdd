#include "pages/scale/ScaleLayout.h"

#include "window_kit/FormLayout.h"
#include "window_kit/FormControls.h"

namespace scale_layout {

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;

// Window coordinates (Frame::Window).
const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::PushButton,  "help_button",       -1, "HELP", 785, 19, 50, 20, OnWindow},
        {K::Label,       "copyright_label",   -1, "", 505, 560, 341, 20, OnWindow | R}, // widened to the left to fit the notice
        {K::TabPanel,    "TabPanel1",         -1, "SCALE PAGES", 50, 29, 800, 525, OnWindow},
        {K::BevelButton, "action_button",     -1, "Scale Pages", 252, 420, 396, 78},
        {K::ProgressBar, "progress",          -1, "", 11, 53, 374, 20, InButton},
        {K::TextField,   "pdf_file",          -1, "", 349, 388, 299, 22, Disabled},
        {K::Label,       "Label1",            -1, "PDF Filename", 239, 388, 100, 20, R},
        {K::Label,       "Label11",           -1, "Drop pdf files into the above button or Click the button to select pdf files", 152, 501, 596, 20, C, nullptr, 11}, // widened, centre kept, to fit its caption
        {K::Canvas,      "Canvas1",           -1, "", 785, 60, 50, 50},
        {K::CheckBox,    "exact_size",        -1, "Increase to Exact Size", 244, 236, 170, 20, Hidden}, // widened and moved 10 left to fit its caption
        {K::Label,       "Label14",           -1, "mm", 522, 200, 37, 20, L},
        {K::Label,       "Label15",           -1, "Page Height", 318, 200, 100, 20, R},
        {K::Label,       "Label16",           -1, "mm", 522, 166, 37, 20, L},
        {K::Label,       "Label17",           -1, "Page Width", 318, 166, 100, 20, R},
        {K::TextField,   "s_width",           -1, "", 430, 165, 80, 22, R},
        {K::CheckBox,    "max",               -1, "Maximum", 365, 95, 100, 20}, // widened to fit its caption
        {K::CheckBox,    "min",               -1, "Minimum", 468, 95, 100, 20}, // widened to fit its caption
        {K::Label,       "pg_label",          -1, "e.g. 1,5-10,12", 254, 351, 396, 20, C, nullptr, 10},
        {K::CheckBox,    "values",            -1, "Value", 365, 134, 90, 20}, // widened to fit its caption
        {K::CheckBox,    "Percentage",        -1, "Percentage", 468, 134, 110, 20}, // widened to fit its caption
        {K::CheckBox,    "crop_size",         -1, "Crop to Exact Size", 421, 236, 150, 20, Hidden}, // widened to fit its caption
        {K::CheckBox,    "stretch_size",      -1, "Stretch to size", 575, 236, 130, 20}, // widened and moved 10 right, past the wider crop_size
        {K::CheckBox,    "repeat_size",       -1, "Repeat to size", 567, 174, 130, 20}, // widened to fit its caption
        {K::CheckBox,    "stretch_side",      -1, "Stretch Side", 567, 196, 130, 20}, // widened to fit its caption
        {K::ColorPicker, "fill_color_picker", -1, "", 430, 268, 110, 22}, // widened and made taller to fit its longest colour name
        {K::TextField,   "fill_col",          -1, "0 0 0 1", 548, 268, 80, 22, Hidden}, // moved 10 right, past the wider fill_color_picker
        {K::TextField,   "s_height",          -1, "", 430, 200, 80, 22, R},
        {K::Label,       "fill_label",        -1, "Fill Colour", 340, 269, 78, 20, R},
        {K::TextField,   "p_height",          -1, "", 429, 200, 80, 22, R},
        {K::PushButton,  "scale_load",        -1, "Memory", 571, 134, 80, 20},
        {K::TextField,   "p_width",           -1, "", 429, 165, 80, 22, R},
        {K::PushButton,  "script_button",     -1, "SCRIPT", 50, 10, 80, 20, OnWindow},
    };
    // clang-format on
    return table;
}

const QList<form_controls::Row>& extraRows()
{
    using form_controls::Kind;
    // clang-format off
    static const QList<form_controls::Row> table = {
        {Kind::Radio, "sides",      3, "Selected", 252, 305, 100, 22},
        {Kind::Radio, "sides",      2, "Odd Pages", 350, 305, 108, 22},
        {Kind::Radio, "sides",      1, "Even Pages", 461, 305, 110, 22},
        {Kind::Radio, "sides",      0, "All Pages", 573, 305, 100, 22, nullptr, true},
        {Kind::PageField, "pg_no", -1, "", 254, 329, 396, 22},
    };
    // clang-format on
    return table;
}

} // namespace

void build(QWidget* window)
{
    form_layout::build(window, formRows(), form_layout::Frame::Window);
    form_controls::build(window, extraRows(), form_layout::Frame::Window);
}

} // namespace scale_layout
