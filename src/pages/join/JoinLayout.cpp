#include "pages/join/JoinLayout.h"

#include "window_kit/FormLayout.h"
#include "window_kit/FormControls.h"

#include <QLabel>
#include <QWidget>

namespace join_layout {

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;

const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::TabPanel,    "TabPanel1",       -1, "JOIN PAGES", 50, 30, 800, 525, OnWindow},
        {K::BevelButton, "action_button",   -1, "Join Pages", 200, 382, 396, 78},
        {K::ProgressBar, "progress",        -1, "", 11, 54, 374, 20, InButton},
        {K::Label,       "Label1",          -1, "PDF Filename", 60, 356, 135, 20, R},
        {K::TextField,   "pdf_file",        -1, "", 200, 356, 396, 22, Disabled},
        {K::Label,       "Label20",         -1, "Join pages", 10, 36, 120, 20, R},
        {K::TextField,   "jpages",          -1, "", 135, 36, 300, 22},
        // A label shows "&" as it is, unlike the buttons.
        {K::Label,       "Label21",         -1, "e.g 3 for every 3 pages or 1,3,4 for joining pages 1,3 & 4 or 1,2,3;4,5,6 for joining pages 1,2 & 3 and 4,5 & 6 or blank for joining all pages", 20, 62, 760, 32, L, nullptr, 10},
        {K::Label,       "Label22",         -1, "You can specifiy rotation of 90,180 or 270 for a page. e.g. To rotate page 3 by 90, specifying the page as 3R90", 20, 94, 760, 32, L, nullptr, 10},
        {K::Label,       "Label23",         -1, "Gutter X,Y", 5, 296, 90, 20, R},
        {K::Measure,     "g_x",             -1, "0", 100, 296, 55, 22, R},
        {K::Label,       "unit_label",       0, "mm", 158, 297, 32, 20, L},
        {K::Measure,     "g_y",             -1, "0", 192, 296, 55, 22, R},
        {K::CheckBox,    "constant_start",  -1, "Join last page before each page", 60, 152, 360, 22, Hidden},
        {K::CheckBox,    "constant_end",    -1, "Join last page after each page", 60, 176, 360, 22, Hidden},
        {K::Canvas,      "Canvas1",         -1, "", 740, 5, 50, 50},
        {K::CheckBox,    "facing",          -1, "Facing Pages", 60, 128, 160, 22},
        {K::CheckBox,    "cover",           -1, "Cover included", 230, 128, 180, 22},
        {K::CheckBox,    "right_left",      -1, "Right & Left", 610, 36, 160, 22},
        {K::CheckBox,    "left_right",      -1, "Left & Right", 445, 36, 160, 22},
        {K::Label,       "Label27",         -1, "Bleed", 250, 296, 60, 20, R},
        {K::Measure,     "bleed",           -1, "0", 315, 296, 55, 22, R},
        {K::Label,       "unit_label",       1, "mm", 373, 297, 32, 20, L},
        {K::Label,       "Label28",         -1, "Mark Length", 405, 296, 110, 20, R},
        {K::Measure,     "bleed_len",       -1, "0", 520, 296, 55, 22, R},
        {K::Label,       "unit_label",       2, "mm", 578, 297, 32, 20, L},
        {K::Label,       "Label29",         -1, "Cut Mark Color", 255, 326, 130, 20, R},
        {K::ColorPicker, "stroke_color_picker", -1, "", 390, 326, 130, 22},
        {K::TextField,   "stroke_col",      -1, "0 0 0 1", 700, 296, 90, 22, Hidden},
        {K::Label,       "Label24",         -1, "to pages", 10, 250, 120, 20, R | Hidden},
        {K::Label,       "Label25",         -1, "e.g. blank for all pages or Odd or Even", 440, 250, 340, 18, L | Hidden, nullptr, 10},
        {K::Label,       "Label26",         -1, "or 1,5-10,20", 440, 268, 340, 18, L | Hidden, nullptr, 10},
        {K::CheckBox,    "template_f",      -1, "as foreground", 430, 224, 160, 22, Hidden},
        {K::CheckBox,    "template",        -1, "Merge last page as background", 60, 224, 360, 22, Hidden},
        {K::CheckBox,    "template_oe_f",   -1, "as foreground", 430, 200, 160, 22, Hidden},
        {K::CheckBox,    "template_oe",     -1, "Merge last two pages as background (Odd / Even)", 60, 200, 360, 22, Hidden},
        {K::Label,       "Label30",         -1, "Fill Color", 5, 326, 90, 20, R},
        {K::ColorPicker, "fill_color_picker", -1, "", 100, 326, 130, 22},
        {K::TextField,   "fill_col",        -1, "0 0 0 1", 700, 326, 90, 22, Hidden},
        {K::Label,       "Label11",         -1, "Drop pdf files into the above button or Click the button to select pdf files", 100, 464, 596, 18, C, nullptr, 11},
        {K::PushButton,  "help_button",     -1, "HELP", 840, 5, 50, 20, OnWindow},
        {K::Label,       "copyright_label", -1, "", 350, 565, 500, 20, OnWindow | R},
        {K::PushButton,  "script_button",   -1, "OK", 5, 2, 40, 24, OnWindow | Hidden},
    };
    // clang-format on
    return table;
}

const QList<form_controls::Row>& extraRows()
{
    using form_controls::Kind;
    // clang-format off
    static const QList<form_controls::Row> table = {
        {Kind::Radio,     "hor_ver", 0, "Horizontal", 60, 8, 120, 22, nullptr, true},
        {Kind::Radio,     "hor_ver", 1, "Vertical", 190, 8, 110, 22},
        {Kind::Radio,     "hor_ver", 2, "Merge", 310, 8, 100, 22},
        {Kind::PageField, "mpages", -1, "", 135, 250, 300, 22},
    };
    // clang-format on
    return table;
}

} // namespace

void build(QWidget* window)
{
    form_layout::build(window, formRows());
    form_controls::build(window, extraRows());
    for (const char* name : {"Label21", "Label22"})
        window->findChild<QLabel*>(QLatin1String(name))->setWordWrap(true);
    // "Merge" is chosen only by the merge options.
    for (QWidget* w : window->findChildren<QWidget*>(QStringLiteral("hor_ver")))
        if (w->property("tvIndex").toInt() == 2)
            w->setVisible(false);
    window->findChild<QWidget*>(QStringLiteral("mpages"))->setVisible(false);
}

} // namespace join_layout
