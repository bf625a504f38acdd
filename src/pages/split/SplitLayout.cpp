#include "pages/split/SplitLayout.h"

#include "window_kit/FormLayout.h"
#include "window_kit/FormControls.h"

namespace split_layout {

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;

const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::TabPanel,    "TabPanel1",         -1, "SPLIT PAGES", 50, 30, 800, 525, OnWindow},
        {K::Canvas,      "Canvas1",           -1, "", 740, 5, 50, 50},
        {K::CheckBox,    "cover",             -1, "Begins with Cover", 420, 41, 170, 22},
        {K::CheckBox,    "direction",          0, "L-R", 200, 69, 80, 22, Checked},
        {K::CheckBox,    "direction",          1, "R-L", 290, 69, 80, 22},
        {K::Label,       "Label12",           -1, "Split into", 60, 135, 80, 20, R},
        {K::TextField,   "split_into",        -1, "2", 80, 157, 60, 22, R},
        {K::PushButton,  "add_part",          -1, "+", 260, 135, 30, 24},
        {K::PushButton,  "del_part",          -1, "-", 294, 135, 30, 24},
        {K::PushButton,  "clear_parts",       -1, "C", 328, 135, 30, 24},
        {K::PushButton,  "split_load",        -1, "Memory", 366, 135, 80, 24},
        {K::TextField,   "total_size",        -1, "", 452, 136, 70, 22, R},
        {K::Label,       "total_size_label",  -1, "mm", 526, 137, 40, 20, L},
        {K::Label,       "ignore_label1",     -1, "For Value type, a \"?\" means remaining part", 260, 168, 400, 20, L},
        {K::Label,       "ignore_label",      -1, "Negative values will not be included", 260, 190, 400, 20, L},
        {K::Label,       "olap_label",        -1, "Overlap", 60, 216, 80, 20, R},
        {K::Measure,     "olap",              -1, "0", 145, 216, 70, 22, R},
        {K::Label,       "olap_mlabel",       -1, "mm", 219, 217, 40, 20, L},
        {K::Label,       "margin_label",      -1, "Bottom Margin", 5, 246, 110, 20, R},
        {K::TextField,   "margin",            -1, "0", 120, 246, 60, 22, R},
        {K::Label,       "unit_label",        -1, "mm", 184, 247, 36, 20, L},
        {K::Label,       "margin_label1",     -1, "Font Size", 220, 246, 70, 20, R},
        {K::TextField,   "font_size",         -1, "10", 294, 246, 40, 22, R},
        {K::Label,       "olap_label2",       -1, "Text", 336, 246, 40, 20, R},
        {K::TextField,   "desc",              -1, "", 380, 246, 380, 22},
        {K::Label,       "Label13",           -1, "[filename], [page], [date] for substitution", 380, 270, 380, 18, C, nullptr, 12},
        {K::CheckBox,    "ignore_other_pages", -1, "Delete other pages", 600, 324, 170, 22, Disabled},
        {K::Label,       "pg_label",          -1, "e.g. 1,5-10,12", 200, 348, 396, 18, C, nullptr, 10},
        {K::Label,       "Label1",            -1, "PDF Filename", 60, 370, 135, 20, R},
        {K::TextField,   "pdf_file",          -1, "", 200, 370, 396, 22, Disabled},
        {K::BevelButton, "action_button",     -1, "Split Pages", 200, 396, 396, 78},
        {K::ProgressBar, "progress",          -1, "", 11, 54, 374, 20, InButton},
        {K::Label,       "Label11",           -1, "Drop pdf files into the above button or Click the button to select pdf files", 100, 478, 596, 18, C, nullptr, 11},
        {K::PushButton,  "help_button",       -1, "HELP", 790, 5, 60, 24, OnWindow},
        {K::PushButton,  "script_button",     -1, "OK", 50, 2, 60, 24, OnWindow | Hidden},
        {K::Label,       "copyright_label",   -1, "", 350, 565, 500, 20, OnWindow | R},
    };
    // clang-format on
    return table;
}

const QList<form_controls::Row>& extraRows()
{
    using form_controls::Kind;
    // clang-format off
    static const QList<form_controls::Row> table = {
        {Kind::Radio, "hor_ver",         0, "Horizontal", 200, 41, 110, 22, nullptr, true},
        {Kind::Radio, "hor_ver",         1, "Vertical", 310, 41, 100, 22},
        {Kind::Group, "GroupBox1",      -1, "", 200, 95, 360, 36},
        {Kind::Radio, "val_type_button", 0, "Parts", 10, 7, 80, 22, "GroupBox1", true},
        {Kind::Radio, "val_type_button", 1, "%", 100, 7, 60, 22, "GroupBox1"},
        {Kind::Radio, "val_type_button", 2, "Value (mm)", 170, 7, 150, 22, "GroupBox1"},
        {Kind::List,  "parts",          -1, "Parts", 150, 135, 100, 75},
        {Kind::Group, "GroupBox2",      -1, "", 200, 283, 500, 36},
        {Kind::Radio, "sides",           3, "Selected", 10, 7, 110, 22, "GroupBox2"},
        {Kind::Radio, "sides",           0, "Odd Pages", 125, 7, 110, 22, "GroupBox2"},
        {Kind::Radio, "sides",           1, "Even Pages", 240, 7, 115, 22, "GroupBox2"},
        {Kind::Radio, "sides",           2, "All Pages", 360, 7, 110, 22, "GroupBox2", true},
        {Kind::PageField, "pg_no",      -1, "", 200, 324, 396, 22},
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

} // namespace split_layout
