#include "marks/opa/OpaLayout.h"

#include "window_kit/FormLayout.h"
#include "window_kit/FormControls.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"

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

// Window coordinates (Frame::Window).

const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::PushButton,  "help_button",    -1, "HELP", 785, 19, 50, 20, OnWindow},
        {K::TabPanel,    "TabPanel1",      -1, "OPA & CNC REGISTRATION MARKS", 50, 29, 800, 525, OnWindow},
        {K::BevelButton, "action_button",  -1, "Add OPA Marks", 247, 438, 396, 78},
        {K::ProgressBar, "progress",       -1, "", 11, 53, 374, 20, InButton},
        {K::TextField,   "pdf_file",       -1, "", 344, 403, 299, 22, Disabled},
        {K::Label,       "Label1",         -1, "PDF Filename", 237, 404, 100, 20, R},
        {K::Label,       "Label11",        -1, "Drop pdf files into the above button or Click the button to select pdf files", 150, 517, 600, 20, C, nullptr, 11}, // widened, centre kept, to fit its caption
        {K::Canvas,      "Canvas1",        -1, "", 785, 60, 50, 50},
        {K::Label,       "Label12",        -1, "c m y k", 469, 290, 53, 20, Hidden},
        {K::TextField,   "opa_value",      -1, "0 0 0 1", 395, 290, 63, 22, Hidden},
        {K::ColorPicker, "cnc_color",      -1, "", 287, 290, 97, 20},
        {K::Label,       "Label3",         -1, "OPA Color", 138, 290, 137, 20, R},
        {K::Label,       "Label4",         -1, "mm", 336, 257, 38, 20},
        {K::TextField,   "white",          -1, "2", 287, 256, 45, 22, R},
        {K::Label,       "Label13",        -1, "White Space", 138, 257, 137, 20, R},
        {K::Label,       "Label5",         -1, "mm", 336, 224, 38, 20},
        {K::TextField,   "side_margin",    -1, "3", 287, 223, 45, 22, R},
        {K::Label,       "Label6",         -1, "Side Margin", 138, 224, 137, 20, R},
        {K::Label,       "Label14",        -1, "mm", 336, 191, 38, 20},
        {K::TextField,   "top_margin",     -1, "13.5", 287, 190, 45, 22, R},
        {K::Label,       "Label15",        -1, "Top Margin", 138, 191, 137, 20, R},
        {K::PushButton,  "PushButton17",   -1, "Save Default", 395, 157, 98, 20},
        {K::Label,       "Label16",        -1, "mm", 336, 158, 38, 20},
        {K::TextField,   "opa_dia",        -1, "4", 287, 157, 45, 22, R},
        {K::Label,       "Label17",        -1, "OPA Diameter", 138, 158, 137, 20, R},
        {K::PopupMenu,   "opa_color",      -1, "", 287, 290, 97, 20, 0, "Black|Scodix"},
        {K::CheckBox,    "bar_code",       -1, "Bar Code", 607, 113, 83, 20},
        {K::Label,       "Label18",        -1, "Batch", 534, 171, 44, 20, R},
        {K::TextField,   "batch_string",   -1, "01-", 583, 171, 60, 22, R},
        {K::Label,       "Label19",        -1, "Start", 642, 171, 58, 20, R},
        {K::TextField,   "batch_no",       -1, "1", 702, 171, 61, 22, R},
        {K::PopupMenu,   "align_menu",     -1, "", 771, 273, 68, 20, 0, "Left|Centre|Right"},
        {K::PushButton,  "default_button", -1, "Default", 771, 194, 69, 20},
        {K::Label,       "Label20",        -1, "Width", 534, 142, 44, 20, R},
        {K::TextField,   "sheet_width",    -1, "320", 583, 142, 60, 22, R},
        {K::Label,       "Label21",        -1, "Height", 642, 142, 58, 20, R},
        {K::TextField,   "sheet_height",   -1, "475", 702, 142, 61, 22, R},
        {K::Label,       "Label23",        -1, "Select Pages", 395, 324, 100, 20, C},
        {K::Label,       "Label22",        -1, "e.g. 1,5-7,10 or Odd or Even or blank for all", 284, 369, 320, 20, C, nullptr, 10}, // widened, centre kept, to fit its caption
        {K::PushButton,  "PushButton18",   -1, "Load Default", 396, 113, 98, 20},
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
        {Kind::Radio, "opa_cnc", 1, "CNC", 287, 113, 66, 20},
        {Kind::Radio, "opa_cnc", 0, "OPA", 226, 113, 54, 20, nullptr, true},
        {Kind::PageField, "ex_pages", -1, "", 247, 347, 396, 22},
    };
    // clang-format on
    return table;
}

} // namespace

void build(QWidget* window)
{
    form_layout::build(window, formRows(), form_layout::Frame::Window);
    form_controls::build(window, extraRows(), form_layout::Frame::Window);
    QWidget* page = window->findChild<QWidget*>(QStringLiteral("TabPanel1_page0"));
    auto* list = new ui::CellList(page, {QStringLiteral("Parameter"), QStringLiteral("Barcode 1"),
                                         QStringLiteral("Barcode 2")});
    const QSignalBlocker block(list);
    list->setObjectName(QStringLiteral("bar_box"));
    ui::setWindowPlace(list, {541, 196, 222, 125});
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
