// The manual imposition window's controls, from its design table. Places are
// window coordinates; the controls of the tab page lie over the panel.
#include "impose/manual/ManualWindow.h"

#include "impose/manual/ManualCanvas.h"
#include "window_kit/FormLayout.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UpDownArrows.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned W = OnWindow;
constexpr unsigned L = OnWindow | AlignLeft, R = OnWindow | AlignRight, C = OnWindow | AlignCenter;

const QList<Row>& rows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::TabPanel,    "TabPanel1",       -1, "MANUAL IMPOSITION", 46, 23, 800, 525, W},
        // Sheet, print area and presets
        {K::Label,       "Label33",         -1, "Sheet Size", 618, 83, 88, 20, R},
        {K::PopupMenu,   "set_names",       -1, "", 590, 111, 164, 14, W},
        {K::Label,       "Label32",         -1, "Sheet Size", 553, 136, 68, 20, R},
        {K::TextField,   "sh_wd",           -1, "320.00", 629, 135, 65, 22, R},
        {K::TextField,   "sh_ht",           -1, "475.00", 730, 135, 65, 22, R},
        {K::Label,       "unit_label",       0, "mm", 696, 136, 31, 20, C},
        {K::Label,       "Label35",         -1, "Print Size", 553, 165, 68, 20, R},
        {K::TextField,   "prt_wd",          -1, "317.00", 629, 165, 65, 22, R},
        {K::TextField,   "prt_ht",          -1, "450.00", 730, 165, 65, 22, R},
        {K::Label,       "unit_label",       1, "mm", 696, 165, 31, 20, C},
        // Margins, gutters and bleed (left_m and top_m are raised over their twins)
        {K::Label,       "lm_label",        -1, "L M", 399, 277, 60, 20, C},
        {K::TextField,   "left_m",          -1, "", 399, 297, 60, 22, R},
        {K::TextField,   "right_m",         -1, "", 399, 297, 60, 22, R},
        {K::Label,       "bm_label",        -1, "T M", 474, 277, 60, 20, C},
        {K::TextField,   "top_m",           -1, "", 474, 297, 60, 22, R},
        {K::TextField,   "bottom_m",        -1, "", 474, 297, 60, 22, R},
        {K::Label,       "Label15",         -1, "Gutter X", 400, 320, 60, 20, R},
        {K::TextField,   "g_x",             -1, "0", 400, 340, 60, 22, R},
        {K::Label,       "Label16",         -1, "Gutter Y", 475, 320, 60, 20, C},
        {K::TextField,   "g_y",             -1, "0", 475, 340, 60, 22, R},
        {K::Label,       "Label13",         -1, "Bleed", 400, 365, 60, 20, C},
        {K::TextField,   "bleed",           -1, "0", 400, 385, 60, 22, R},
        {K::Label,       "Label14",         -1, "Offset", 475, 365, 60, 20, C},
        {K::TextField,   "bleed_offset",    -1, "0", 475, 385, 60, 22, R},
        // Position of the current page
        {K::Label,       "Label34",         -1, "X", 400, 238, 60, 20, C},
        {K::TextField,   "loc_x",           -1, "", 400, 257, 60, 22, R},
        {K::Label,       "Label17",         -1, "Y", 475, 238, 60, 20, C},
        {K::TextField,   "loc_y",           -1, "", 475, 257, 60, 22, R},
        // Placement options
        {K::CheckBox,    "auto_fill_pages", -1, "Auto Fill all Pages", 400, 137, 136, 20, W},
        {K::CheckBox,    "auto_fill_sheet", -1, "Auto Fill Sheet", 400, 157, 119, 20, W},
        {K::CheckBox,    "auto_fill",       -1, "Auto Fill", 400, 177, 77, 20, W},
        {K::CheckBox,    "arbitrary",       -1, "Random", 478, 177, 78, 20, W},
        {K::CheckBox,    "lside",           -1, "L Side", 399, 197, 67, 20, W},
        {K::CheckBox,    "rside",           -1, "R Side", 475, 197, 67, 20, W},
        {K::CheckBox,    "below",           -1, "Below", 400, 217, 63, 20, W},
        {K::CheckBox,    "above",           -1, "Above", 475, 217, 66, 20, W},
        {K::CheckBox,    "centre_page",     -1, "Auto Centre", 495, 83, 100, 20, W},
        {K::CheckBox,    "free",            -1, "Free Rotate", 668, 61, 100, 20, W},
        {K::CheckBox,    "overlap",         -1, "View Overlap", 707, 374, 105, 20, W},
        // Output options
        {K::CheckBox,    "duplex",          -1, "Duplex", 550, 393, 72, 20, W},
        {K::CheckBox,    "back_side",       -1, "Back Side", 628, 393, 87, 20, W},
        {K::CheckBox,    "cut_mark",        -1, "Cut Marks", 726, 393, 91, 20, W | Checked},
        // Sheet navigation
        {K::Label,       "Label12",         -1, "Sheet", 426, 54, 44, 20, C},
        {K::TextField,   "sheet_no",        -1, "", 418, 74, 48, 22, L},
        {K::PushButton,  "del_button",      -1, "CLEAR", 495, 61, 70, 20, W},
        {K::PushButton,  "new_button",      -1, "NEW", 590, 58, 70, 22, W},
        {K::Label,       "all_label",       -1, "All", 392, 88, 24, 20, W},
        // Shifting, layers and rows
        {K::TextField,   "shift_amt",       -1, "1.00", 391, 110, 50, 22, R},
        {K::Label,       "shift_label",     -1, "Hor/Ver Shift", 482, 111, 81, 20, W},
        {K::PushButton,  "rep_button",      -1, "+R", 810, 197, 32, 20, W},
        {K::TextField,   "times",           -1, "1", 806, 257, 40, 22, R},
        {K::PushButton,  "add_button",      -1, "+", 814, 287, 26, 20, W},
        {K::PushButton,  "PushButton1",     -1, "C", 814, 321, 26, 20, W},
        {K::Label,       "sort_order",      -1, "Page Wise", 551, 374, 100, 20, W},
        // Repeat, arrangement and layout files
        {K::PushButton,  "PushButton4",     -1, "Repeat every", 399, 520, 103, 20, W},
        {K::TextField,   "every",           -1, "", 509, 520, 47, 22, R},
        {K::PopupMenu,   "PopupMenu1",      -1, "", 567, 520, 103, 20, W, "Reorder|Cut Stack|Center Pin"},
        {K::PushButton,  "PushButton2",     -1, "Save", 710, 520, 50, 20, W},
        {K::PushButton,  "PushButton3",     -1, "Load", 776, 520, 50, 20, W},
        // Document and run
        {K::BevelButton, "action_button",   -1, "Impose Pages", 399, 439, 429, 52, W},
        {K::Label,       "Label1",          -1, "PDF Filename", 417, 414, 100, 20, R},
        {K::TextField,   "pdf_file",        -1, "", 529, 414, 299, 22, L | Disabled},
        {K::Label,       "Label11",         -1, "Drop pdf files into the above button or Click the button to select pdf files", 399, 493, 429, 20, C, nullptr, 11},
        // Furniture
        {K::Canvas,      "Canvas1",         -1, "", 781, 54, 50, 50, W},
        {K::PushButton,  "help_button",     -1, "HELP", 785, 19, 50, 20, W},
        {K::Label,       "copyright_label", -1, "", 705, 560, 141, 20, R},
        {K::PushButton,  "script_button",   -1, "SCRIPT", 50, 10, 80, 20, W | Hidden},
    };
    // clang-format on
    return table;
}

} // namespace

void ManualWindow::buildControls()
{
    form_layout::build(this, rows());

    auto* list = ui::place<ui::CellList>(this, QStringLiteral("page_details"), {}, 553, 197, 257,
                                         174);
    {
        const QSignalBlocker block(list);
        list->setColumnCount(int(impose::manual::headings().size()));
        list->setHorizontalHeaderLabels(impose::manual::headings());
        list->setFixedColumnWidths(impose::manual::columnWidths());
        list->setShowGrid(false);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->verticalHeader()->setSectionsMovable(false);
    }
    auto arrows = [this](const char* name, int l, int t, int w, int h) {
        ui::place<ui::UpDownArrows>(this, QString::fromLatin1(name), {}, l, t, w, h);
    };
    arrows("navigate", 472, 73, 13, 23);
    arrows("hor_shift", 446, 109, 13, 23);
    arrows("ver_shift", 465, 109, 13, 23);
    arrows("layer", 818, 225, 15, 23);

    auto* frame = ui::place<QFrame>(this, QStringLiteral("Rectangle1"), {}, 65, 59, 322, 477);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(pal);
    ui::place<impose::manual::SheetCanvas>(this, QStringLiteral("sheets"), {}, 66, 60, 320, 475);

    // Text colours of the labels that act as buttons.
    const QList<std::pair<const char*, QColor>> colours = {
        {"lm_label", QColor(0xFF, 0x00, 0x00)}, {"bm_label", QColor(0xFF, 0x00, 0x00)},
        {"Label34", QColor(0x00, 0x71, 0x33)},  {"Label17", QColor(0x00, 0x88, 0x42)},
        {"all_label", QColor(0xCC, 0x09, 0x20)}, {"shift_label", QColor(0xFF, 0x00, 0x00)}};
    for (const auto& [name, colour] : colours)
        ui::setCaptionColor(ui::control<QLabel>(this, QString::fromLatin1(name)), colour);
    for (const char* name : {"right_m", "bottom_m"})
        ui::control<QLineEdit>(this, QString::fromLatin1(name))->setReadOnly(true);
    // Return belongs to the fields (the position fields write on it): no
    // button is pressed by it.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The margin fields the window shows first lie over their twins.
    for (const char* name : {"left_m", "top_m"})
        ui::control<QLineEdit>(this, QString::fromLatin1(name))->raise();
}
