#include "viewer/job_list/JobListLayout.h"

#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"

#include <QHeaderView>
#include <QPainter>
#include <QTabWidget>

namespace job_list {

using namespace form_layout;
using K = Kind;
// Every row is placed on the widget it is built on (the window or a tab page).
constexpr unsigned P = OnWindow, R = P | AlignRight, C = P | AlignCenter;

const QList<Row>& windowRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::PushButton, "help_button",     -1, "HELP",   785, 20, 50, 20, P},
        {K::PushButton, "script_button",   -1, "SCRIPT", 50, 10, 80, 20, P | Hidden},
        {K::Label,      "copyright_label", -1, "",       505, 560, 341, 20, R},
    };
    // clang-format on
    return t;
}

const QList<Row>& listTabRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::PushButton,  "PushButton4",    -1, "Select files to list", 250, 12, 267, 22, P},
        {K::PushButton,  "PushButton5",    -1, "C",               522, 12, 30, 22, P},
        {K::Canvas,      "Canvas1",        -1, "",                735, 5, 50, 50, P},
        {K::Label,       "Label1",         -1, "Pages per Side",  20, 45, 110, 20, R},
        {K::TextField,   "pages_per_side", -1, "1",               135, 45, 38, 22, R},
        {K::CheckBox,    "duplex",         -1, "Duplex",          185, 45, 80, 20, P},
        {K::PushButton,  "PushButton1",    -1, "-",               680, 45, 30, 22, P},
        {K::PushButton,  "PushButton2",    -1, "^",               712, 45, 30, 22, P},
        {K::PushButton,  "PushButton3",    -1, "v",               744, 45, 30, 22, P},
        {K::Label,       "total_pdfs",     -1, "",                45, 328, 60, 20, R},
        {K::Label,       "total_label",    -1, "PDFs",            110, 328, 50, 20, P},
        {K::Label,       "total_label1",   -1, "TOTAL",           285, 328, 95, 20, R},
        {K::Label,       "total_sides",    -1, "",                385, 328, 45, 20, R},
        {K::Label,       "total_pages",    -1, "",                435, 328, 45, 20, R},
        {K::Label,       "total_sheets",   -1, "",                485, 328, 45, 20, R},
        {K::Label,       "total_value",    -1, "",                655, 328, 100, 20, R},
        {K::BevelButton, "action_button",  -1, "List PDF",        300, 380, 396, 78, P},
    };
    // clang-format on
    return t;
}

const QList<Row>& stockTabRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::CheckBox,   "jobs",         -1, "Data in Jobs",     20, 15, 120, 20, P},
        {K::Label,      "Label3",       -1, "Last Report Date", 280, 15, 140, 20, C},
        {K::Label,      "Label4",       -1, "Report Date",      480, 15, 140, 20, C},
        {K::PushButton, "PushButton6",  -1, "GET STOCK",        20, 45, 120, 22, P},
        {K::TextField,  "l_date",       -1, "",                 290, 45, 120, 22, P},
        {K::TextField,  "c_date",       -1, "",                 490, 45, 120, 22, P},
        {K::PushButton, "PushButton10", -1, "+",                100, 100, 30, 22, P},
        {K::PushButton, "PushButton11", -1, "-",                100, 126, 30, 22, P},
        {K::PushButton, "PushButton8",  -1, "CLEAR STOCK",      140, 300, 120, 22, P},
        {K::PushButton, "PushButton9",  -1, "LIST STOCK",       340, 300, 120, 22, P},
        {K::PushButton, "PushButton7",  -1, "SAVE STOCK",       540, 300, 120, 22, P},
    };
    // clang-format on
    return t;
}

namespace {

ui::CellList* list(QWidget* page, const char* name, const QStringList& headings, QRect g)
{
    auto* l = new ui::CellList(page, headings);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(g);
    l->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    l->cellTextPaint = [](QPainter& p, int, int, const QRect& cell) {
        ui::CellList::drawCellGrid(p, cell);
        return false;
    };
    return l;
}

} // namespace

QTabWidget* buildLayout(QWidget* window)
{
    build(window, windowRows());
    auto* tabs = new QTabWidget(window);
    tabs->setObjectName(QStringLiteral("TabPanel1"));
    tabs->setGeometry(50, 29, 800, 525);
    auto* listPage = new QWidget;
    auto* stockPage = new QWidget;
    ui::addTab(tabs, listPage, QStringLiteral("LIST PDF"));
    ui::addTab(tabs, stockPage, QStringLiteral("STOCK"));
    build(listPage, listTabRows());
    build(stockPage, stockTabRows());

    auto* files = list(listPage, "file_list",
                       {"Sl.", "Filename", "Paper", "Print", "Duplex", "Sides", "Pages", "Sheets",
                        "Rate", "Value"},
                       {25, 75, 750, 252});
    files->setFixedColumnWidths({50, 200, 60, 50, 50, 50, 50, 50, 70});
    files->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    files->setLastColumnFills();
    files->setDragDropMode(QAbstractItemView::DropOnly);

    auto* rates = list(listPage, "rate_box", {"Item", "Duplex", "Rate"}, {25, 380, 150, 79});
    rates->setFixedColumnWidths({40});
    rates->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rates->setLastColumnsShare(2);

    auto* stock = list(stockPage, "stock",
                       {"Paper", "Opening", "Receipts", "Used", "Waste", "Closing"},
                       {140, 100, 520, 187});
    stock->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    stock->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return tabs;
}

} // namespace job_list
