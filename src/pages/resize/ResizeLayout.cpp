#include "pages/resize/ResizeLayout.h"

#include "window_kit/FormLayout.h"
#include "window_kit/FormControls.h"

namespace resize_layout {

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;

const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::TabPanel,    "TabPanel1",         -1, "RESIZE PAGES", 50, 23, 800, 525, OnWindow},
        {K::Canvas,      "Canvas1",           -1, "", 735, 9, 50, 50},
        {K::CheckBox,    "as_bleed_pdf",      -1, "Extend Bleed as PDF", 203, 21, 157, 20},
        {K::CheckBox,    "as_bleed_jpeg",     -1, "Extend Bleed as JPEG", 203, 38, 166, 20},
        {K::CheckBox,    "common",            -1, "Common Bleed", 222, 56, 121, 20},
        {K::CheckBox,    "set_size",          -1, "Set Size", 431, 21, 77, 20},
        {K::CheckBox,    "crop_page",         -1, "Crop Page", 431, 38, 95, 20},
        {K::CheckBox,    "rotate_page",       -1, "Rotate Page", 540, 39, 111, 20},
        {K::Label,       "label_top",         -1, "Top", 373, 56, 60, 20, C},
        {K::MeasureN,    "topm",              -1, "", 373, 78, 60, 22, R},
        {K::Label,       "label_left",        -1, "Left", 276, 112, 40, 20, R},
        {K::MeasureN,    "leftm",             -1, "", 320, 111, 60, 22, R},
        {K::Label,       "Label13",           -1, "mm", 390, 112, 24, 20, C},
        {K::MeasureN,    "rightm",            -1, "", 425, 111, 60, 22, R},
        {K::Label,       "label_right",       -1, "Right", 487, 112, 41, 20, L},
        {K::MeasureN,    "bottomm",           -1, "", 373, 144, 60, 22, R},
        {K::Label,       "label_bottom",      -1, "Bottom", 373, 167, 60, 20, C},
        {K::Label,       "set_size_label",    -1, "Value, Blank for same size, max or min", 276, 144, 260, 20, C},
        {K::CheckBox,    "mixed_alignments",  -1, "Mixed", 634, 112, 75, 20},
        {K::Label,       "Label12",           -1, "Positive values increase white space and negative values crop the image", 100, 199, 600, 20, C, nullptr, 10},
        {K::Label,       "margin_label1",     -1, "Font Size", 40, 223, 68, 20, R},
        {K::TextField,   "font_size",         -1, "10", 115, 223, 37, 22, R},
        {K::Label,       "olap_label2",       -1, "Text", 156, 223, 27, 20, R},
        {K::TextField,   "desc",              -1, "", 189, 223, 420, 22},
        {K::Label,       "Label16",           -1, "[filename], [page], [date]", 614, 224, 180, 20, L, nullptr, 10},
        {K::Label,       "Label14",           -1, "Cut Mark Length", 207, 257, 106, 20, L},
        {K::Measure,     "cut_mark_length",   -1, "", 317, 257, 37, 22, R},
        {K::Label,       "Label15",           -1, "mm", 361, 257, 24, 20, C},
        {K::Label,       "fill_label",        -1, "Fill Colour", 423, 257, 69, 20, R},
        {K::ColorPicker, "fill_color_picker", -1, "", 498, 257, 97, 20},
        {K::TextField,   "fill_col",          -1, "0 0 0 1", 608, 257, 80, 22, Hidden},
        {K::Label,       "pg_label",          -1, "e.g. 1,5-10,12 or Right,Left or Bottom,Top", 202, 335, 396, 20, C, nullptr, 10},
        {K::Label,       "Label1",            -1, "PDF Filename", 188, 361, 100, 20, R},
        {K::TextField,   "pdf_file",          -1, "", 299, 361, 299, 22, Disabled},
        {K::BevelButton, "action_button",     -1, "Resize Pages", 202, 393, 396, 78},
        {K::ProgressBar, "progress",          -1, "", 11, 53, 374, 20, InButton},
        {K::Label,       "Label11",           -1, "Drop pdf files into the above button or Click the button to select pdf files", 100, 474, 600, 20, C, nullptr, 11},
        {K::PushButton,  "help_button",       -1, "HELP", 785, 19, 50, 20, OnWindow},
        {K::PushButton,  "script_button",     -1, "SCRIPT", 50, 10, 80, 20, OnWindow | Hidden},
        {K::Label,       "copyright_label",   -1, "", 705, 560, 141, 20, OnWindow | R},
    };
    // clang-format on
    return table;
}

const QList<form_controls::Row>& extraRows()
{
    using form_controls::Kind;
    // clang-format off
    static const QList<form_controls::Row> table = {
        {Kind::Radio, "sides",      3, "Selected", 202, 289, 83, 20},
        {Kind::Radio, "sides",      0, "Odd Pages", 298, 289, 94, 20},
        {Kind::Radio, "sides",      1, "Even Pages", 404, 287, 100, 20},
        {Kind::Radio, "sides",      2, "All Pages", 521, 289, 100, 20, nullptr, true},
        {Kind::PageField, "pg_no", -1, "", 202, 313, 396, 22},
        {Kind::Group, "anchor_box", -1, "Anchor", 548, 70, 76, 89},
        {Kind::Radio, "anchor",     0, "", 7, 22, 20, 20, "anchor_box"},
        {Kind::Radio, "anchor",     1, "", 27, 22, 20, 20, "anchor_box"},
        {Kind::Radio, "anchor",     2, "", 47, 22, 20, 20, "anchor_box"},
        {Kind::Radio, "anchor",     3, "", 7, 42, 20, 20, "anchor_box"},
        {Kind::Radio, "anchor",     4, "", 27, 42, 20, 20, "anchor_box", true},
        {Kind::Radio, "anchor",     5, "", 47, 42, 20, 20, "anchor_box"},
        {Kind::Radio, "anchor",     6, "", 7, 62, 20, 20, "anchor_box"},
        {Kind::Radio, "anchor",     7, "", 27, 62, 20, 20, "anchor_box"},
        {Kind::Radio, "anchor",     8, "", 47, 62, 20, 20, "anchor_box"},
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

} // namespace resize_layout
