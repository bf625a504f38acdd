#include "pages/tile/TileLayout.h"

#include "window_kit/FormLayout.h"

namespace tile_layout {

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;

const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::PushButton,  "help_button",     -1, "HELP", 785, 19, 50, 20, OnWindow},
        {K::Label,       "copyright_label", -1, "", 505, 560, 341, 20, OnWindow | R},
        {K::TabPanel,    "TabPanel1",       -1, "TILE PAGES", 50, 29, 800, 525, OnWindow},
        {K::Label,       "Label30",         -1, "Sheet Size", 180, 40, 110, 20, R},
        {K::PopupMenu,   "set_names",       -1, "", 300, 39, 220, 22},
        {K::Label,       "Label3",          -1, "Units", 530, 40, 50, 20, R | Hidden},
        {K::PopupMenu,   "unit",            -1, "", 585, 39, 140, 22, Hidden, "Change Units to|mm|in|cm"},
        {K::Label,       "Label29",         -1, "Sheet Size", 180, 80, 110, 20, R},
        {K::Measure,     "sh_wd",           -1, "", 300, 79, 80, 22, R},
        {K::Label,       "unit_label",       0, "mm", 475, 80, 37, 20, L},
        {K::Measure,     "sh_ht",           -1, "", 388, 79, 80, 22, R},
        {K::BevelButton, "BevelButton1",    -1, "Switch", 520, 79, 80, 22},
        {K::Label,       "Label27",         -1, "Print Size", 180, 114, 110, 20, R},
        {K::Measure,     "prt_wd",          -1, "", 300, 113, 80, 22, R},
        {K::Label,       "unit_label",       1, "mm", 475, 114, 37, 20, L},
        {K::Measure,     "prt_ht",          -1, "", 388, 113, 80, 22, R},
        {K::Label,       "Label25",         -1, "Overlap", 180, 148, 110, 20, R},
        {K::Measure,     "overlap",         -1, "", 300, 147, 80, 22, R},
        {K::Label,       "unit_label",       2, "mm", 385, 148, 37, 20, L},
        {K::Measure,     "info_space",      -1, "", 430, 147, 80, 22, R},
        {K::Label,       "Label26",         -1, "Info Space", 515, 148, 100, 20, L},
        {K::CheckBox,    "duplex",          -1, "Duplex", 300, 185, 100, 20},
        {K::CheckBox,    "auto_rotate",     -1, "Auto Rotate", 410, 185, 130, 20, Checked},
        {K::Label,       "Label1",          -1, "PDF Filename", 189, 338, 100, 20, R},
        {K::TextField,   "pdf_file",        -1, "", 299, 338, 299, 22, Disabled},
        {K::BevelButton, "action_button",   -1, "Tile Pages", 202, 370, 396, 78},
        {K::ProgressBar, "progress",        -1, "", 11, 53, 374, 20, InButton},
        {K::Label,       "Label11",         -1, "Drop pdf files into the above button or Click the button to select pdf files", 102, 451, 596, 20, C, nullptr, 11},
        {K::Canvas,      "Canvas1",         -1, "", 735, 10, 50, 50},
        {K::PushButton,  "script_button",   -1, "SCRIPT", 50, 5, 80, 22, OnWindow | Hidden},
    };
    // clang-format on
    return table;
}

} // namespace

void build(QWidget* window) { form_layout::build(window, formRows()); }

} // namespace tile_layout
