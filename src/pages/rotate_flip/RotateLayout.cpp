#include "pages/rotate_flip/RotateLayout.h"

#include "window_kit/FormLayout.h"
#include "window_kit/FormControls.h"

namespace rotate_layout {

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;

// Window coordinates (Frame::Window).
const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::PushButton,  "help_button",     -1, "HELP", 785, 19, 50, 20, OnWindow},
        {K::Label,       "copyright_label", -1, "", 505, 560, 341, 20, OnWindow | R}, // widened to the left to fit the notice
        {K::TabPanel,    "TabPanel1",       -1, "ROTATE OR FLIP PAGES", 50, 29, 800, 525, OnWindow},
        {K::Label,       "Label12",         -1, "Rotate", 280, 179, 57, 20, R}, // widened to the left to fit its caption
        {K::PopupMenu,   "rot",             -1, "", 347, 179, 70, 22, 0, "90|180|270"}, // widened and made taller to fit its rows
        {K::Label,       "Label13",         -1, "e.g. 1,5-7,10", 393, 312, 100, 20, C, nullptr, 10},
        {K::Label,       "Label1",          -1, "PDF Filename", 240, 380, 100, 20, R},
        {K::TextField,   "pdf_file",        -1, "", 349, 380, 297, 22, Disabled},
        {K::BevelButton, "action_button",   -1, "Rotate Pages", 252, 412, 396, 78},
        {K::ProgressBar, "progress",        -1, "", 11, 53, 374, 20, InButton},
        {K::Label,       "Label11",         -1, "Drop pdf files into the above button or Click the button to select pdf files", 152, 493, 596, 20, C, nullptr, 11}, // widened, centre kept, to fit its caption
        {K::Canvas,      "Canvas1",         -1, "", 785, 60, 50, 50},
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
        {Kind::Group, "Placard1",    -1, "", 333, 106, 226, 30}, // taller, to hold its radio buttons
        {Kind::Radio, "rotate_flip",  0, "Rotate", 363, 110, 80, 22, "Placard1"}, // widened and moved 15 left to fit its caption
        {Kind::Radio, "rotate_flip",  1, "Flip", 455, 110, 70, 22, "Placard1"}, // widened to fit its caption
        {Kind::Group, "Placard2",    -1, "", 333, 142, 226, 30}, // taller, to hold its radio buttons
        {Kind::Radio, "hor_ver",      0, "Horizontal", 343, 146, 106, 22, "Placard2"}, // widened and moved 10 left to fit its caption
        {Kind::Radio, "hor_ver",      1, "Vertical", 455, 146, 96, 22, "Placard2"}, // widened to fit its caption
        {Kind::Radio, "sides",        0, "Odd Pages", 400, 228, 104, 22},
        {Kind::Radio, "sides",        1, "Even Pages", 510, 228, 110, 22},
        {Kind::Radio, "sides",        2, "All Pages", 290, 228, 100, 22, nullptr, true},
        {Kind::Radio, "sides",        3, "Select Pages", 400, 262, 120, 22},
        {Kind::Radio, "sides",        4, "Landscape", 430, 179, 100, 22},
        {Kind::Radio, "sides",        5, "Portrait", 535, 179, 90, 22},
        {Kind::PageField, "ex_pages", -1, "", 250, 287, 396, 22},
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

} // namespace rotate_layout
