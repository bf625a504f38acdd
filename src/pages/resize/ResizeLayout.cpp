#include "pages/resize/ResizeLayout.h"

#include "window_kit/FormLayout.h"
#include "window_kit/FormControls.h"

namespace resize_layout {

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;

// Window coordinates (Frame::Window).
const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::TabPanel,    "TabPanel1",         -1, "RESIZE PAGES", 50, 23, 800, 525, OnWindow},
        {K::Canvas,      "Canvas1",           -1, "", 785, 54, 50, 50},
        {K::CheckBox,    "as_bleed_pdf",      -1, "Extend Bleed as PDF", 253, 66, 157, 20},
        {K::CheckBox,    "as_bleed_jpeg",     -1, "Extend Bleed as JPEG", 253, 83, 166, 20},
        {K::CheckBox,    "common",            -1, "Common Bleed", 272, 101, 121, 20},
        {K::CheckBox,    "set_size",          -1, "Set Size", 481, 66, 77, 20},
        {K::CheckBox,    "crop_page",         -1, "Crop Page", 481, 83, 95, 20},
        {K::CheckBox,    "rotate_page",       -1, "Rotate Page", 590, 84, 111, 20},
        {K::Label,       "label_top",         -1, "Top", 423, 101, 60, 20, C},
        {K::MeasureN,    "topm",              -1, "", 423, 123, 60, 22, R},
        {K::Label,       "label_left",        -1, "Left", 326, 157, 40, 20, R},
        {K::MeasureN,    "leftm",             -1, "", 370, 156, 60, 22, R},
        {K::Label,       "Label13",           -1, "mm", 440, 157, 24, 20, C},
        {K::MeasureN,    "rightm",            -1, "", 475, 156, 60, 22, R},
        {K::Label,       "label_right",       -1, "Right", 537, 157, 41, 20, L},
        {K::MeasureN,    "bottomm",           -1, "", 423, 189, 60, 22, R},
        {K::Label,       "label_bottom",      -1, "Bottom", 423, 212, 60, 20, C},
        {K::Label,       "set_size_label",    -1, "Value, Blank for same size, max or min", 326, 189, 260, 20, C},
        {K::CheckBox,    "mixed_alignments",  -1, "Mixed", 684, 157, 75, 20},
        {K::Label,       "Label12",           -1, "Positive values increase white space and negative values crop the image", 150, 244, 600, 20, C, nullptr, 10}, // widened, centre kept, to fit its caption
        {K::Label,       "margin_label1",     -1, "Font Size", 90, 268, 68, 20, R},
        {K::TextField,   "font_size",         -1, "10", 165, 268, 37, 22, R},
        {K::Label,       "olap_label2",       -1, "Text", 206, 268, 27, 20, R},
        {K::TextField,   "desc",              -1, "", 239, 268, 420, 22}, // narrowed by 12 to leave room for the wider Label16
        {K::Label,       "Label16",           -1, "[filename], [page], [date]", 664, 269, 180, 20, L, nullptr, 10}, // widened and moved 14 left to fit its caption
        {K::Label,       "Label14",           -1, "Cut Mark Length", 257, 302, 106, 20, L},
        {K::Measure,     "cut_mark_length",   -1, "", 367, 302, 37, 22, R},
        {K::Label,       "Label15",           -1, "mm", 411, 302, 24, 20, C},
        {K::Label,       "fill_label",        -1, "Fill Colour", 473, 302, 69, 20, R},
        {K::ColorPicker, "fill_color_picker", -1, "", 548, 302, 97, 20},
        {K::TextField,   "fill_col",          -1, "0 0 0 1", 658, 302, 80, 22, Hidden},
        {K::Label,       "pg_label",          -1, "e.g. 1,5-10,12 or Right,Left or Bottom,Top", 252, 380, 396, 20, C, nullptr, 10},
        {K::Label,       "Label1",            -1, "PDF Filename", 238, 406, 100, 20, R},
        {K::TextField,   "pdf_file",          -1, "", 349, 406, 299, 22, Disabled},
        {K::BevelButton, "action_button",     -1, "Resize Pages", 252, 438, 396, 78},
        {K::ProgressBar, "progress",          -1, "", 11, 53, 374, 20, InButton},
        {K::Label,       "Label11",           -1, "Drop pdf files into the above button or Click the button to select pdf files", 150, 519, 600, 20, C, nullptr, 11}, // widened, centre kept, to fit its caption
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
        {Kind::Radio, "sides",      3, "Selected", 252, 334, 83, 20},
        {Kind::Radio, "sides",      0, "Odd Pages", 348, 334, 94, 20},
        {Kind::Radio, "sides",      1, "Even Pages", 454, 332, 100, 20},
        {Kind::Radio, "sides",      2, "All Pages", 571, 334, 100, 20, nullptr, true},
        {Kind::PageField, "pg_no", -1, "", 252, 358, 396, 22},
        {Kind::Group, "anchor_box", -1, "Anchor", 598, 115, 76, 89},
        {Kind::Radio, "anchor",     0, "", 605, 137, 20, 20, "anchor_box"},
        {Kind::Radio, "anchor",     1, "", 625, 137, 20, 20, "anchor_box"},
        {Kind::Radio, "anchor",     2, "", 645, 137, 20, 20, "anchor_box"},
        {Kind::Radio, "anchor",     3, "", 605, 157, 20, 20, "anchor_box"},
        {Kind::Radio, "anchor",     4, "", 625, 157, 20, 20, "anchor_box", true},
        {Kind::Radio, "anchor",     5, "", 645, 157, 20, 20, "anchor_box"},
        {Kind::Radio, "anchor",     6, "", 605, 177, 20, 20, "anchor_box"},
        {Kind::Radio, "anchor",     7, "", 625, 177, 20, 20, "anchor_box"},
        {Kind::Radio, "anchor",     8, "", 645, 177, 20, 20, "anchor_box"},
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

} // namespace resize_layout
