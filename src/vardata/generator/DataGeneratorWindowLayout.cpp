#include "vardata/generator/DataGeneratorWindowLayout.h"

#include "platform/ui/Layout.h"

#include <QFrame>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>

namespace datagen {

using namespace form_layout;
using K = Kind;
constexpr unsigned W = OnWindow, R = W | AlignRight, L = W | AlignLeft, C = W | AlignCenter;

const QList<Row>& frameRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::PushButton, "help_button",     -1, "HELP", 785, 20, 50, 19, W},
        {K::Label,      "copyright_label", -1, "", 705, 560, 141, 20, R},
    };
    // clang-format on
    return t;
}

const QList<Row>& pageRows()
{
    // clang-format off
    static const QList<Row> t = {
        {K::TextField,  "start_num",      -1, "1", 369, 100, 139, 22, R},
        {K::Label,      "Label21",        -1, "Start Number", 259, 100, 100, 20, R},
        {K::TextField,  "no_digits",      -1, "", 562, 100, 32, 22, R},
        {K::Label,      "Label36",        -1, "Digits", 512, 100, 40, 20, R},
        {K::TextField,  "num_count",      -1, "", 369, 169, 72, 22, R},
        {K::Label,      "Label37",        -1, "Count", 245, 169, 114, 20, R},
        {K::TextField,  "cards_page",     -1, "1", 564, 384, 39, 22, R},
        {K::Label,      "Label38",        -1, "Cards / Page", 467, 384, 85, 20, R},
        {K::TextField,  "Pages_set",      -1, "1", 692, 384, 52, 22, R},
        {K::Label,      "Label39",        -1, "Pages / Set", 612, 384, 74, 20, R},
        {K::TextField,  "num_prefix",     -1, "", 369, 135, 72, 22, W},
        {K::Label,      "Label40",        -1, "Prefix", 298, 135, 61, 20, R},
        {K::TextField,  "num_suffix",     -1, "", 499, 136, 76, 22, W},
        {K::Label,      "Label41",        -1, "Suffix", 453, 137, 40, 20, R},
        {K::PushButton, "PushButton5",    -1, "GENERATE DATA", 277, 282, 342, 20, W},
        {K::CheckBox,   "random_numbers", -1, "Random", 458, 170, 80, 20, W},
        {K::CheckBox,   "random_alpha",   -1, "Random Alpha", 539, 170, 113, 20, W},
        {K::CheckBox,   "unique",         -1, "Unique", 663, 170, 73, 20, W},
        {K::CheckBox,   "add_column",     -1, "Add Column", 313, 250, 100, 20, W},
        {K::CheckBox,   "add_rows",       -1, "Add Rows", 423, 250, 100, 20, W},
        {K::PushButton, "PushButton6",    -1, "ROW WISE", 206, 454, 110, 20, W},
        {K::PushButton, "PushButton7",    -1, "APPEND FILES", 462, 454, 342, 20, W},
        {K::Canvas,     "Canvas1",        -1, "", 785, 60, 50, 50, W},
        {K::TextField,  "field_name",     -1, "", 369, 219, 139, 22, L},
        {K::Label,      "Label42",        -1, "Field Name", 245, 219, 114, 20, R},
        {K::PushButton, "PushButton8",    -1, "COLLATE DATA", 462, 416, 342, 20, W},
        {K::TextField,  "skip",           -1, "", 610, 100, 45, 22, R},
        {K::Label,      "Label44",        -1, "Skip", 610, 76, 45, 20, C},
        {K::TextField,  "per_file",       -1, "1", 186, 384, 72, 22, R},
        {K::Label,      "Label45",        -1, "Cards / File", 102, 385, 72, 20, R},
        {K::PushButton, "PushButton9",    -1, "SPLIT FILE", 100, 416, 342, 20, W},
        {K::CheckBox,   "include_start",  -1, "Include Start Number", 279, 385, 161, 20, W},
        {K::PushButton, "PushButton10",   -1, "LINE TO TAB", 143, 492, 299, 20, W},
        {K::PushButton, "PushButton11",   -1, "TAB TO LINE", 462, 492, 226, 20, W},
        {K::CheckBox,   "blanks",         -1, "Include Blanks", 693, 478, 116, 20, W},
        {K::CheckBox,   "unique_digits",  -1, "Digits", 744, 170, 60, 20, W},
        {K::CheckBox,   "page_wise",      -1, "Page Wise", 751, 385, 90, 20, W},
        {K::CheckBox,   "digit_column",   -1, "Digits as Columns", 519, 250, 141, 20, W},
        {K::CheckBox,   "add_to_data",    -1, "Add to Data", 205, 250, 100, 20, W},
        {K::TextField,  "repeat_after",   -1, "", 548, 192, 72, 22, R},
        {K::Label,      "Label46",        -1, "Repeat after", 453, 192, 85, 20, R},
        {K::TextField,  "repeat_each",    -1, "", 369, 192, 72, 22, R},
        {K::Label,      "Label47",        -1, "Repeat each", 274, 192, 85, 20, R},
        {K::PushButton, "PushButton12",   -1, "LIST FOLDER", 198, 322, 143, 20, W},
        {K::TextField,  "ftypes",         -1, "", 427, 321, 243, 22, W},
        {K::Label,      "Label1",         -1, "File Types", 350, 322, 70, 20, R},
        // Line1 follows here (built apart: the table has no line control)
        {K::PushButton, "PushButton13",   -1, "NUMBER TO TAB", 100, 524, 342, 20, W},
        {K::PushButton, "PushButton14",   -1, "GENERATE SCRATCH DATA", 462, 524, 342, 20, W},
        {K::TextField,  "num_line",       -1, "", 100, 491, 37, 22, R},
        {K::TextField,  "skip_after",     -1, "", 665, 99, 45, 22, R},
        {K::Label,      "Label48",        -1, "after", 665, 76, 45, 20, C},
        {K::CheckBox,   "line_separator", -1, "Line Separator", 692, 501, 116, 20, W},
        {K::PushButton, "PushButton15",   -1, "INTERLEAVE", 328, 454, 110, 20, W},
        {K::Label,      "Label49",        -1, "Combine Files", 102, 454, 94, 20, W},
        {K::CheckBox,   "calendar",       -1, "Generate Calendar", 149, 135, 147, 20, W},
    };
    // clang-format on
    return t;
}

QStringList focusOrder()
{
    return {"start_num", "no_digits", "num_count", "cards_page", "Pages_set", "num_prefix", "num_suffix",
            "field_name", "skip", "per_file", "repeat_after", "repeat_each", "ftypes", "num_line",
            "skip_after"};
}

namespace {

// The tab panel, which tells where its page lies before it is first laid out.
class TabPanel : public QTabWidget
{
public:
    using QTabWidget::QTabWidget;
    QPoint pageOrigin() const
    {
        QStyleOptionTabWidgetFrame option;
        initStyleOption(&option);
        return pos() + style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).topLeft();
    }
};

} // namespace

QTabWidget* buildLayout(QWidget* window)
{
    build(window, frameRows());
    auto* tabs = new TabPanel(window);
    tabs->setObjectName(QStringLiteral("TabPanel1"));
    tabs->setGeometry(50, 29, 800, 525);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabPanel1_page0"));
    {
        const QSignalBlocker block(tabs);
        ui::addTab(tabs, page, QStringLiteral("DATA GENERATOR"));
        tabs->setCurrentIndex(0);
    }
    // The page's controls keep their window places.
    const QPoint origin = tabs->pageOrigin();
    QList<Row> rows = pageRows();
    for (Row& r : rows) {
        r.left -= origin.x();
        r.top -= origin.y();
    }
    build(page, rows);
    auto* line = new QFrame(page);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(55 - origin.x(), 365 - origin.y(), 790, 1);
    line->setStyleSheet(QStringLiteral("background: black; border: none;"));
    return tabs;
}

} // namespace datagen
