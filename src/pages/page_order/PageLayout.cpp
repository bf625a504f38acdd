#include "pages/page_order/PageLayout.h"

#include "window_kit/FormLayout.h"
#include "window_kit/FormControls.h"

#include <QLabel>

namespace page_layout {

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned R = AlignRight, C = AlignCenter;

const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::TabPanel,    "TabPanel1",       -1, "DOCUMENT PAGES", 25, 30, 850, 530, OnWindow},
        {K::Canvas,      "Canvas1",         -1, "", 780, 5, 50, 50},
        {K::CheckBox,    "back",            -1, "Include Back", 200, 92, 130, 22},
        {K::CheckBox,    "last_page",       -1, "Last Page", 340, 92, 120, 22},
        {K::Label,       "sec_label",       -1, "Sections", 470, 92, 70, 20, R},
        {K::TextField,   "inter_pages",     -1, "2", 546, 92, 50, 22, R},
        {K::TextField,   "ex_pages",        -1, "", 200, 120, 396, 22},
        {K::Label,       "Label13",         -1, "", 20, 146, 800, 34, C, nullptr, 10},
        {K::Label,       "Label1",          -1, "PDF Filename", 60, 190, 135, 20, R},
        {K::TextField,   "pdf_file",        -1, "", 200, 190, 396, 22, Disabled},
        {K::BevelButton, "action_button",   -1, "Extract PDF", 200, 220, 396, 78},
        {K::ProgressBar, "progress",        -1, "", 11, 54, 374, 20, InButton},
        {K::Label,       "Label11",         -1, "Drop pdf files into the above button or Click the button to select pdf files", 100, 304, 596, 18, C, nullptr, 11},
        {K::PushButton,  "help_button",     -1, "HELP", 810, 2, 60, 24, OnWindow},
        {K::PushButton,  "script_button",   -1, "SCRIPT", 25, 2, 60, 24, OnWindow | Hidden},
        {K::Label,       "copyright_label", -1, "", 375, 568, 500, 20, OnWindow | R},
    };
    // clang-format on
    return table;
}

const QList<form_controls::Row>& extraRows()
{
    using form_controls::Kind;
    // clang-format off
    static const QList<form_controls::Row> table = {
        {Kind::Radio, "even_odd", 1, "Even Pages", 60, 20, 135, 22},
        {Kind::Radio, "even_odd", 2, "Odd Pages", 200, 20, 135, 22},
        {Kind::Radio, "even_odd", 3, "Reverse Pages", 340, 20, 135, 22},
        {Kind::Radio, "even_odd", 4, "Interleave", 480, 20, 135, 22},
        {Kind::Radio, "even_odd", 7, "Calendar Order", 620, 20, 150, 22},
        {Kind::Radio, "even_odd", 0, "Select Pages", 60, 50, 135, 22},
        {Kind::Radio, "even_odd", 5, "Delete Pages", 200, 50, 135, 22},
        {Kind::Radio, "even_odd", 6, "Split into N Files", 340, 50, 140, 22},
        {Kind::Radio, "even_odd", 8, "Separate B&W and Color Pages", 480, 50, 280, 22},
    };
    // clang-format on
    return table;
}

} // namespace

void build(QWidget* window)
{
    form_layout::build(window, formRows());
    form_controls::build(window, extraRows());
    // The hint line wraps: the split hint is longer than one line.
    window->findChild<QLabel*>(QStringLiteral("Label13"))->setWordWrap(true);
}

} // namespace page_layout
