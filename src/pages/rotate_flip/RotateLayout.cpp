#include "pages/rotate_flip/RotateLayout.h"

#include "window_kit/FormLayout.h"
#include "window_kit/FormControls.h"

namespace rotate_layout {

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;

// Tab-page controls sit 50 pt left of and 50 pt above their window places.
const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::PushButton,  "help_button",     -1, "HELP", 785, 19, 50, 20, OnWindow},
        {K::Label,       "copyright_label", -1, "", 505, 560, 341, 20, OnWindow | R},
        {K::TabPanel,    "TabPanel1",       -1, "ROTATE OR FLIP PAGES", 50, 29, 800, 525, OnWindow},
        {K::Label,       "Label12",         -1, "Rotate", 230, 129, 57, 20, R},
        {K::PopupMenu,   "rot",             -1, "", 297, 129, 70, 22, 0, "90|180|270"},
        {K::Label,       "Label13",         -1, "e.g. 1,5-7,10", 293, 262, 100, 20, C, nullptr, 10},
        {K::Label,       "Label1",          -1, "PDF Filename", 190, 330, 100, 20, R},
        {K::TextField,   "pdf_file",        -1, "", 299, 330, 297, 22, Disabled},
        {K::BevelButton, "action_button",   -1, "Rotate Pages", 202, 362, 396, 78},
        {K::ProgressBar, "progress",        -1, "", 11, 53, 374, 20, InButton},
        {K::Label,       "Label11",         -1, "Drop pdf files into the above button or Click the button to select pdf files", 102, 443, 596, 20, C, nullptr, 11},
        {K::Canvas,      "Canvas1",         -1, "", 735, 10, 50, 50},
        {K::PushButton,  "script_button",   -1, "OK", 50, 7, 80, 20, OnWindow | Hidden},
    };
    // clang-format on
    return table;
}

const QList<form_controls::Row>& extraRows()
{
    using form_controls::Kind;
    // clang-format off
    static const QList<form_controls::Row> table = {
        {Kind::Group, "Placard1",    -1, "", 283, 56, 226, 30},
        {Kind::Radio, "rotate_flip",  0, "Rotate", 30, 4, 80, 22, "Placard1"},
        {Kind::Radio, "rotate_flip",  1, "Flip", 122, 4, 70, 22, "Placard1"},
        {Kind::Group, "Placard2",    -1, "", 283, 92, 226, 30},
        {Kind::Radio, "hor_ver",      0, "Horizontal", 10, 4, 106, 22, "Placard2"},
        {Kind::Radio, "hor_ver",      1, "Vertical", 122, 4, 96, 22, "Placard2"},
        {Kind::Radio, "sides",        0, "Odd Pages", 350, 178, 104, 22},
        {Kind::Radio, "sides",        1, "Even Pages", 460, 178, 110, 22},
        {Kind::Radio, "sides",        2, "All Pages", 240, 178, 100, 22, nullptr, true},
        {Kind::Radio, "sides",        3, "Select Pages", 350, 212, 120, 22},
        {Kind::Radio, "sides",        4, "Landscape", 380, 129, 100, 22},
        {Kind::Radio, "sides",        5, "Portrait", 485, 129, 90, 22},
        {Kind::PageField, "ex_pages", -1, "", 200, 237, 396, 22},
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

} // namespace rotate_layout
