#include "marks/opacity/OpacityLayout.h"

#include "window_kit/FormLayout.h"
#include "window_kit/FormControls.h"
#include "platform/ui/Layout.h"

#include <QSlider>

namespace opacity_layout {

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned R = AlignRight, C = AlignCenter;

const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::PushButton,  "help_button",          -1, "HELP", 790, 5, 60, 24, OnWindow},
        {K::Label,       "copyright_label",      -1, "", 350, 565, 500, 20, OnWindow | R},
        {K::PushButton,  "script_button",        -1, "OK", 50, 2, 60, 24, OnWindow | Hidden},
        {K::TabPanel,    "TabPanel1",            -1, "SET OPACITY OF PAGES", 50, 30, 800, 525, OnWindow},
        {K::BevelButton, "action_button",        -1, "Set Page Opacity", 200, 330, 396, 78},
        {K::ProgressBar, "progress",             -1, "", 11, 54, 374, 20, InButton},
        {K::TextField,   "pdf_file",             -1, "", 200, 300, 396, 22, Disabled},
        {K::Label,       "Label1",               -1, "PDF Filename", 60, 300, 135, 20, R},
        {K::Label,       "Label11",              -1, "Drop pdf files into the above button or Click the button to select pdf files", 100, 412, 596, 18, C, nullptr, 11},
        {K::Canvas,      "Canvas1",              -1, "", 740, 5, 50, 50},
        {K::Label,       "Label13",              -1, "e.g. 1,5-7,10", 200, 268, 396, 18, C, nullptr, 10},
        {K::Label,       "Label14",              -1, "Stroke Opacity %", 40, 60, 150, 20, R},
        {K::TextField,   "stroke_opacity_value", -1, "100", 195, 60, 50, 22, R},
        {K::Label,       "Label15",              -1, "Fill Opacity %", 40, 100, 150, 20, R},
        {K::TextField,   "fill_opacity_value",   -1, "100", 195, 100, 50, 22, R},
        {K::CheckBox,    "same_value",           -1, "Same Opacity", 560, 80, 150, 22, Checked},
    };
    // clang-format on
    return table;
}

const QList<form_controls::Row>& extraRows()
{
    using form_controls::Kind;
    // clang-format off
    static const QList<form_controls::Row> table = {
        {Kind::Radio, "sides", 2, "All Pages", 200, 150, 120, 22, nullptr, true},
        {Kind::Radio, "sides", 0, "Odd Pages", 330, 150, 120, 22},
        {Kind::Radio, "sides", 1, "Even Pages", 460, 150, 120, 22},
        {Kind::Radio, "sides", 3, "Select Pages", 330, 180, 130, 22},
        {Kind::PageField, "ex_pages", -1, "", 200, 244, 396, 22},
    };
    // clang-format on
    return table;
}

QSlider* slider(QWidget* page, const char* name, int top)
{
    auto* s = ui::place<QSlider>(page, QString::fromLatin1(name), {}, 255, top, 290, 22);
    const QSignalBlocker block(s);
    s->setOrientation(Qt::Horizontal);
    s->setRange(0, 100);
    s->setValue(100);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setTracking(true);
    s->setTickPosition(QSlider::NoTicks);
    return s;
}

} // namespace

void build(QWidget* window)
{
    form_layout::build(window, formRows());
    form_controls::build(window, extraRows());
    QWidget* page = window->findChild<QWidget*>(QStringLiteral("TabPanel1_page0"));
    slider(page, "stroke_opacity_slider", 60);
    slider(page, "fill_opacity_slider", 100);
}

} // namespace page_opacity_layout
