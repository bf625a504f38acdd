#include "marks/opa/OpaLayout.h"

#include "window_kit/FormLayout.h"
#include "window_kit/FormControls.h"
#include "platform/ui/CellList.h"

#include <QHeaderView>

namespace opa_layout {

const char* const barBoxRows = "Parameter\tBarcode 1\tBarcode 2\r"
                               "X mm\t317\t310\r"
                               "Y mm\t20\t13.5\r"
                               "Width\t15\t15\r"
                               "Height\t4\t4\r"
                               "Align\tLeft\tRight\r"
                               "Rotate\t90\t0";

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned R = AlignRight, C = AlignCenter;

// Window coordinates to the tab page's. The two centred hint lines are wider
// than drawn at first, around the same centre, so their texts fit.
constexpr int x(int left) { return left - 51; }
constexpr int y(int top) { return top - 55; }

const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::PushButton,  "help_button",    -1, "HELP", 785, 19, 50, 20, OnWindow},
        {K::TabPanel,    "TabPanel1",      -1, "OPA & CNC REGISTRATION MARKS", 50, 29, 800, 525, OnWindow},
        {K::BevelButton, "action_button",  -1, "Add OPA Marks", x(247), y(438), 396, 78},
        {K::ProgressBar, "progress",       -1, "", 258 - 247, 491 - 438, 374, 20, InButton},
        {K::TextField,   "pdf_file",       -1, "", x(344), y(403), 299, 22, Disabled},
        {K::Label,       "Label1",         -1, "PDF Filename", x(237), y(404), 100, 20, R},
        {K::Label,       "Label11",        -1, "Drop pdf files into the above button or Click the button to select pdf files", x(150), y(517), 600, 20, C, nullptr, 11},
        {K::Canvas,      "Canvas1",        -1, "", x(785), y(60), 50, 50},
        {K::Label,       "Label12",        -1, "c m y k", x(469), y(290), 53, 20, Hidden},
        {K::TextField,   "opa_value",      -1, "0 0 0 1", x(395), y(290), 63, 22, Hidden},
        {K::ColorPicker, "cnc_color",      -1, "", x(287), y(290), 97, 20},
        {K::Label,       "Label3",         -1, "OPA Color", x(138), y(290), 137, 20, R},
        {K::Label,       "Label4",         -1, "mm", x(336), y(257), 38, 20},
        {K::TextField,   "white",          -1, "2", x(287), y(256), 45, 22, R},
        {K::Label,       "Label13",        -1, "White Space", x(138), y(257), 137, 20, R},
        {K::Label,       "Label5",         -1, "mm", x(336), y(224), 38, 20},
        {K::TextField,   "side_margin",    -1, "3", x(287), y(223), 45, 22, R},
        {K::Label,       "Label6",         -1, "Side Margin", x(138), y(224), 137, 20, R},
        {K::Label,       "Label14",        -1, "mm", x(336), y(191), 38, 20},
        {K::TextField,   "top_margin",     -1, "13.5", x(287), y(190), 45, 22, R},
        {K::Label,       "Label15",        -1, "Top Margin", x(138), y(191), 137, 20, R},
        {K::PushButton,  "PushButton17",   -1, "Save Default", x(395), y(157), 98, 20},
        {K::Label,       "Label16",        -1, "mm", x(336), y(158), 38, 20},
        {K::TextField,   "opa_dia",        -1, "4", x(287), y(157), 45, 22, R},
        {K::Label,       "Label17",        -1, "OPA Diameter", x(138), y(158), 137, 20, R},
        {K::PopupMenu,   "opa_color",      -1, "", x(287), y(290), 97, 20, 0, "Black|Scodix"},
        {K::CheckBox,    "bar_code",       -1, "Bar Code", x(607), y(113), 83, 20},
        {K::Label,       "Label18",        -1, "Batch", x(534), y(171), 44, 20, R},
        {K::TextField,   "batch_string",   -1, "01-", x(583), y(171), 60, 22, R},
        {K::Label,       "Label19",        -1, "Start", x(642), y(171), 58, 20, R},
        {K::TextField,   "batch_no",       -1, "1", x(702), y(171), 61, 22, R},
        {K::PopupMenu,   "align_menu",     -1, "", x(771), y(273), 68, 20, 0, "Left|Centre|Right"},
        {K::PushButton,  "default_button", -1, "Default", x(771), y(194), 69, 20},
        {K::Label,       "Label20",        -1, "Width", x(534), y(142), 44, 20, R},
        {K::TextField,   "sheet_width",    -1, "320", x(583), y(142), 60, 22, R},
        {K::Label,       "Label21",        -1, "Height", x(642), y(142), 58, 20, R},
        {K::TextField,   "sheet_height",   -1, "475", x(702), y(142), 61, 22, R},
        {K::Label,       "Label23",        -1, "Select Pages", x(395), y(324), 100, 20, C},
        {K::Label,       "Label22",        -1, "e.g. 1,5-7,10 or Odd or Even or blank for all", x(284), y(369), 320, 20, C, nullptr, 10},
        {K::PushButton,  "PushButton18",   -1, "Load Default", x(396), y(113), 98, 20},
        {K::Label,       "copyright_label", -1, "", 705, 560, 141, 20, OnWindow | R},
        {K::PushButton,  "script_button",  -1, "SCRIPT", 50, 10, 80, 20, OnWindow},
    };
    // clang-format on
    return table;
}

const QList<form_controls::Row>& extraRows()
{
    using form_controls::Kind;
    // clang-format off
    static const QList<form_controls::Row> table = {
        {Kind::Radio, "opa_cnc", 1, "CNC", x(287), y(113), 66, 20},
        {Kind::Radio, "opa_cnc", 0, "OPA", x(226), y(113), 54, 20, nullptr, true},
        {Kind::PageField, "ex_pages", -1, "", x(247), y(347), 396, 22},
    };
    // clang-format on
    return table;
}

} // namespace

void build(QWidget* window)
{
    form_layout::build(window, formRows());
    form_controls::build(window, extraRows());
    QWidget* page = window->findChild<QWidget*>(QStringLiteral("TabPanel1_page0"));
    auto* list = new ui::CellList(page, {QStringLiteral("Parameter"), QStringLiteral("Barcode 1"),
                                         QStringLiteral("Barcode 2")});
    const QSignalBlocker block(list);
    list->setObjectName(QStringLiteral("bar_box"));
    list->setGeometry(x(541), y(196), 222, 125);
    list->setShowGrid(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->setVisible(false);
    list->verticalHeader()->setDefaultSectionSize(16);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    list->horizontalHeader()->setFixedHeight(18);
}

} // namespace opa_layout
