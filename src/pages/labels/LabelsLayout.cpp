#include "pages/labels/LabelsLayout.h"

#include "window_kit/FormLayout.h"
#include "window_kit/FormControls.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"

#include <QLabel>

namespace labels_layout {

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;

} // namespace

void build(QWidget* window)
{
    // Window coordinates (Frame::Window).
    // clang-format off
    const QList<Row> rows = {
        {K::PushButton,  "help_button",     -1, "HELP", 785, 19, 50, 20, OnWindow},
        {K::Label,       "copyright_label", -1, "", 505, 560, 341, 20, OnWindow | R},
        {K::TabPanel,    "TabPanel1",       -1, "IMPOSE LABELS", 50, 29, 800, 525, OnWindow},
        {K::Canvas,      "Canvas1",         -1, "", 785, 60, 50, 50},
        {K::Label,       "Label33",         -1, "Sheet Name", 70, 70, 150, 20, R},
        {K::PopupMenu,   "set_names",       -1, "", 228, 69, 200, 22},
        {K::Label,       "Label32",         -1, "Sheet Size", 70, 100, 150, 20, R},
        {K::Measure,     "sh_wd",           -1, "320.00", 228, 99, 70, 22, R},
        {K::Measure,     "sh_ht",           -1, "475.00", 304, 99, 70, 22, R},
        {K::Label,       "unit_label",       0, "mm", 380, 100, 30, 20, L},
        {K::BevelButton, "BevelButton1",    -1, "Switch", 415, 99, 60, 22},
        {K::Label,       "Label28",         -1, "Bleed", 70, 130, 150, 20, R},
        {K::Measure,     "bleed",           -1, "0.00", 228, 129, 70, 22, R},
        {K::Label,       "unit_label",       1, "mm", 304, 130, 30, 20, L},
        {K::Label,       "Label18",         -1, "X && Y Gutter", 70, 160, 150, 20, R},
        {K::Measure,     "xg",              -1, "", 228, 159, 70, 22, R},
        {K::Measure,     "yg",              -1, "", 304, 159, 70, 22, R},
        {K::Label,       "unit_label",       2, "mm", 380, 160, 30, 20, L},
        {K::Label,       "Label15",         -1, "Left && Bottom Margin", 70, 190, 150, 20, R},
        {K::Measure,     "left_margin",     -1, "", 228, 189, 70, 22, R},
        {K::Measure,     "bottom_margin",   -1, "", 304, 189, 70, 22, R},
        {K::Label,       "unit_label",       3, "mm", 380, 190, 30, 20, L},
        {K::Label,       "Label34",         -1, "Row Alignment", 480, 70, 130, 20, R},
        {K::PopupMenu,   "row_align",       -1, "", 618, 69, 130, 22, 0, "Top|Centre|Bottom|Random"},
        {K::Label,       "Label21",         -1, "Registration Mark", 480, 100, 130, 20, R},
        {K::PopupMenu,   "reg_mark",        -1, "", 618, 99, 130, 22, 0, "None|Cut Marks|Rectangle|Circle|Cross Hair"},
        {K::Label,       "Label19",         -1, "Width && Height", 480, 130, 130, 20, R},
        {K::Measure,     "rm_width",        -1, "", 618, 129, 60, 22, R},
        {K::Measure,     "rm_height",       -1, "", 684, 129, 60, 22, R},
        {K::Label,       "unit_label",       4, "mm", 750, 130, 30, 20, L},
        {K::Label,       "Label20",         -1, "Offset", 480, 160, 130, 20, R},
        {K::Measure,     "rm_offset",       -1, "", 618, 159, 60, 22, R},
        {K::Label,       "Label35",         -1, "Location", 480, 190, 130, 20, R},
        {K::PopupMenu,   "rm_align",        -1, "", 618, 189, 130, 22, 0, "Die Top|Design Top|Die Bottom|Design Bottom"},
        {K::PushButton,  "PushButton4",     -1, "Select files to impose", 70, 222, 180, 22},
        {K::PushButton,  "PushButton5",     -1, "C", 260, 222, 30, 22},
        {K::PushButton,  "PushButton1",     -1, "-", 630, 250, 30, 22},
        {K::PushButton,  "PushButton2",     -1, "^", 630, 276, 30, 22},
        {K::PushButton,  "PushButton3",     -1, "v", 630, 302, 30, 22},
        {K::PushButton,  "max_button",      -1, "Max", 630, 328, 50, 22, Disabled},
        {K::Label,       "Label1",          -1, "Total Width", 330, 372, 100, 20, R},
        {K::TextField,   "total_width",     -1, "", 438, 371, 80, 22, R},
        {K::Label,       "unit_label",       5, "mm", 524, 372, 30, 20, L},
        {K::BevelButton, "action_button",   -1, "Impose Labels", 252, 440, 396, 78},
        {K::ProgressBar, "progress",        -1, "", 11, 49, 374, 20, InButton | Hidden},
        {K::PushButton,  "script_button",   -1, "SCRIPT", 50, 5, 80, 20, OnWindow | Hidden},
    };
    // clang-format on
    form_layout::build(window, rows, form_layout::Frame::Window);
    QWidget* page = window->findChild<QWidget*>(QStringLiteral("TabPanel1_page0"));
    auto* list = new ui::CellList(page, {QStringLiteral("Files to impose"), QStringLiteral("Repeat"),
                                         QStringLiteral("Width"), QStringLiteral("Height"),
                                         QStringLiteral("Rotate"), QString()});
    list->setObjectName(QStringLiteral("file_list"));
    ui::setWindowPlace(list, {70, 250, 550, 110});
    list->setFixedColumnWidths({257, 50, 65, 65, 46});
    list->setLastColumnFills(); // the path column: what is left, in effect none
    list->setDropExtensions({QStringLiteral("pdf")});
    list->setEditableColumn(1);
    auto* canvas = new QLabel(page);
    canvas->setObjectName(QStringLiteral("pdf_canvas"));
    ui::setWindowPlace(canvas, {700, 260, 100, 100});
    canvas->setScaledContents(true);
}

} // namespace labels_layout
