#include "pages/combine/CombineLayout.h"

#include "window_kit/FormLayout.h"
#include "window_kit/FormControls.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QHeaderView>

namespace combine_layout {

const char* const kAlignRows = "Left Bottom|Centre Bottom|Right Bottom|Left Centre|Centre Centre|"
                               "Right Centre|Left Top|Centre Top|Right Top";

namespace {
using namespace form_layout;
using K = Kind;
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;
} // namespace

void build(QWidget* window)
{
    // Window coordinates (Frame::Window).
    // clang-format off
    static const QList<Row> rows = {
        {K::TabPanel,    "TabPanel1",       -1, "COMBINE PDF", 50, 23, 800, 525, OnWindow},
        {K::Canvas,      "Canvas1",         -1, "", 785, 54, 50, 50},
        {K::PushButton,  "help_button",     -1, "HELP", 785, 19, 50, 20, OnWindow},
        {K::Label,       "copyright_label", -1, "", 705, 560, 141, 20, OnWindow | R},
        {K::CheckBox,    "name_sort",       -1, "Sort by File name", 380, 84, 145, 20}, // widened and moved 4 left (bold caption) to fit it
        {K::PushButton,  "PushButton4",     -1, "Select files to combine", 317, 118, 267, 20},
        {K::PushButton,  "PushButton5",     -1, "C", 592, 118, 30, 20},
        {K::PushButton,  "PushButton1",     -1, "-", 704, 146, 30, 20},
        {K::PushButton,  "PushButton2",     -1, "^", 704, 178, 30, 20},
        {K::PushButton,  "PushButton3",     -1, "v", 704, 210, 30, 20},
        {K::CheckBox,    "constant",        -1, "Constant Files", 704, 242, 117, 20},
        {K::CheckBox,    "add_blank",       -1, "Add blanks to PDFs to make page count in multiples of", 210, 270, 370, 20},
        {K::TextField,   "multiples",       -1, "", 582, 269, 31, 22, R | Disabled},
        {K::CheckBox,    "odd_even",        -1, "Interleave Files", 210, 300, 223, 20},
        {K::CheckBox,    "last_pdf",        -1, "Combine each PDF with last PDF", 210, 330, 223, 20},
        {K::Label,       "Label3",          -1, "Join Last PDF on", 457, 300, 100, 20, L},
        {K::CheckBox,    "left_side",       -1, "Left side", 566, 300, 78, 20},
        {K::CheckBox,    "right_side",      -1, "Right side", 652, 300, 85, 20},
        {K::Label,       "Label4",          -1, "Join Last PDF on", 457, 330, 100, 20, L},
        {K::CheckBox,    "top_side",        -1, "Top side", 566, 330, 82, 20},
        {K::CheckBox,    "bottom_side",     -1, "Bottom side", 652, 330, 123, 20},
        {K::CheckBox,    "join_hor",        -1, "Join PDFs Hor.", 210, 360, 117, 20},
        {K::CheckBox,    "join_ver",        -1, "Join PDFs Ver.", 333, 360, 117, 20},
        {K::Label,       "Label8",          -1, "Gutter", 160, 382, 50, 20, R, nullptr, 11}, // widened and moved 5 left to fit its caption
        {K::MeasureN,    "gx",              -1, "", 212, 381, 60, 22, R}, // moved 7 left, after the wider Label8
        {K::CheckBox,    "alternate",       -1, "Alternate", 276, 383, 89, 20, 0, nullptr, 11}, // widened and moved 19 left to fit its caption
        {K::CheckBox,    "reverse",         -1, "Reverse", 367, 383, 80, 20, 0, nullptr, 11}, // widened and moved 15 left to fit its caption
        {K::CheckBox,    "last_insert",     -1, "Insert Second PDF after page", 457, 360, 206, 20},
        {K::TextField,   "after",           -1, "", 663, 360, 55, 22},
        {K::CheckBox,    "last_replace",    -1, "Replace pages", 455, 390, 115, 20},
        {K::TextField,   "replace_page",    -1, "", 573, 390, 55, 22},
        {K::Label,       "Label1",          -1, "with Second PDF", 635, 390, 110, 20, L},
        {K::Label,       "Label2",          -1, "e.g. 5 or 10-15", 553, 413, 100, 20, C, nullptr, 10},
        {K::CheckBox,    "place",           -1, "Place last PDF at", 101, 432, 136, 20},
        {K::MeasureN,    "plx",             -1, "", 238, 432, 55, 22, R},
        {K::MeasureN,    "ply",             -1, "", 305, 432, 55, 22, R},
        {K::PopupMenu,   "top_bottom",      -1, "", 372, 432, 128, 20, 0, "as Foreground|as Background"},
        {K::Label,       "Label5",          -1, "Align", 508, 432, 40, 20, L},
        {K::PopupMenu,   "align",           -1, "", 550, 432, 130, 20, 0, kAlignRows},
        {K::Label,       "Label6",          -1, "Scale", 692, 432, 40, 20, L},
        {K::TextField,   "scale_factor",    -1, "100", 734, 432, 55, 22, R},
        {K::Label,       "Label7",          -1, "%", 793, 432, 25, 20, L},
        {K::Label,       "Label9",          -1, "In pages", 660, 459, 128, 20, C},
        {K::Label,       "Label13",         -1, "e.g. 1,5-7,10", 661, 510, 129, 20, C, nullptr, 10},
        {K::BevelButton, "action_button",   -1, "Combine PDF", 252, 462, 396, 78},
        {K::ProgressBar, "progress",        -1, "", 11, 49, 374, 20, InButton | Hidden},
        {K::PushButton,  "script_button",   -1, "SCRIPT", 50, 10, 80, 20, OnWindow | Hidden},
    };
    // clang-format on
    form_layout::build(window, rows, form_layout::Frame::Window);
    static const QList<form_controls::Row> extra = {
        {form_controls::Kind::PageField, "pages", -1, "", 660, 483, 129, 22},
    };
    form_controls::build(window, extra, form_layout::Frame::Window);

    QWidget* page = window->findChild<QWidget*>(QStringLiteral("TabPanel1_page0"));
    auto* list = new ui::CellList(page, {QStringLiteral("Files to combine"), QString()});
    list->setObjectName(QStringLiteral("file_list"));
    ui::setWindowPlace(list, {200, 148, 500, 110});
    list->setColumnWidth(0, 482);
    list->setLastColumnFills(); // the path column: the narrow strip left
    list->setDropExtensions({QStringLiteral("pdf")});

    auto* sort = window->findChild<QCheckBox*>(QStringLiteral("name_sort"));
    QFont bold = sort->font();
    bold.setBold(true);
    sort->setFont(bold);
}

} // namespace combine_layout
