#include "marks/shapes/ShapesLayout.h"

#include "controls/page_list.h"
#include "window_kit/FormLayout.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"

#include <QFrame>
#include <QHeaderView>
#include <QRadioButton>
#include <QSlider>

namespace shapes_layout {

namespace {

using namespace form_layout;
using K = Kind;
constexpr unsigned L = AlignLeft, R = AlignRight, C = AlignCenter;

const QList<Row>& formRows()
{
    // clang-format off
    static const QList<Row> table = {
        {K::PushButton,  "help_button",       -1, "HELP", 840, 2, 55, 20, OnWindow},
        {K::Label,       "copyright_label",   -1, "", 300, 575, 590, 20, OnWindow | R},
        {K::TabPanel,    "TabPanel1",         -1, "ADD SHAPES", 46, 23, 800, 525, OnWindow},
        {K::BevelButton, "action_button",     -1, "Add Lines, Boxes or Circles", 200, 372, 396, 78},
        {K::ProgressBar, "progress",          -1, "", 11, 53, 374, 20, InButton},
        {K::TextField,   "pdf_file",          -1, "", 200, 343, 396, 22, Disabled | L},
        {K::Label,       "Label1",            -1, "PDF Filename", 60, 344, 135, 20, R},
        {K::Label,       "Label11",           -1, "Drop pdf files into the above button or Click the button to select pdf files", 60, 454, 676, 18, C, nullptr, 11},
        {K::Canvas,      "Canvas1",           -1, "", 740, 2, 50, 50},
        {K::ColorPicker, "fill_color_picker", -1, "", 300, 168, 115, 22},
        {K::Label,       "Label12",           -1, "Fill Colour", 196, 170, 100, 20, R},
        {K::MeasureN,    "p_y1",              -1, "", 440, 48, 65, 22, R},
        {K::Label,       "Label17",           -1, "Y", 408, 50, 30, 20, R},
        {K::MeasureN,    "p_x1",              -1, "", 340, 48, 65, 22, R},
        {K::Label,       "Label18",           -1, "Origin X", 200, 50, 136, 20, R},
        {K::Label,       "Label21",           -1, "mm", 508, 50, 30, 20, L},
        {K::TextField,   "fill_col",          -1, "0 0 0 1", 10, 0, 80, 22, Hidden | L},
        {K::MeasureN,    "p_y2",              -1, "", 440, 93, 65, 22, R},
        {K::Label,       "type_def2",         -1, "Y", 408, 95, 30, 20, R},
        {K::MeasureN,    "p_x2",              -1, "", 340, 93, 65, 22, R},
        {K::Label,       "type_def1",         -1, "End Point X", 200, 95, 136, 20, R},
        {K::Label,       "Label22",           -1, "mm", 508, 95, 30, 20, L},
        {K::ColorPicker, "stroke_color_picker", -1, "", 300, 203, 115, 22},
        {K::Label,       "Label13",           -1, "Stroke Colour", 196, 205, 100, 20, R},
        {K::TextField,   "stroke_col",        -1, "0 0 0 1", 100, 0, 80, 22, Hidden | L},
        {K::TextField,   "p_t",               -1, "0.25", 700, 168, 45, 22, R},
        {K::Label,       "type_def3",         -1, "Thick", 648, 170, 48, 20, R},
        {K::Label,       "Label23",           -1, "pt", 748, 170, 25, 20, L},
        {K::Label,       "pg_label",          -1, "e.g. 1,5-7,10", 600, 310, 150, 18, C, nullptr, 10},
        {K::Label,       "Label27",           -1, "Opacity", 418, 170, 58, 20, R},
        {K::TextField,   "fill_opacity",      -1, "100", 480, 168, 40, 22, R},
        {K::Label,       "Label29",           -1, "Opacity", 418, 205, 58, 20, R},
        {K::TextField,   "stroke_opacity",    -1, "100", 480, 203, 40, 22, R},
        {K::Label,       "Label30",           -1, "Leave fields blank for centre of page, negative values for distances from right or top", 200, 137, 590, 18, C, nullptr, 10},
        {K::Measure,     "p_r",               -1, "0", 590, 93, 50, 22, R},
        {K::Label,       "type_def4",         -1, "Rad", 545, 95, 42, 20, R},
        {K::TextField,   "r_n",               -1, "0", 705, 48, 35, 22, R},
        {K::Label,       "type_def5",         -1, "Repeat", 645, 50, 57, 20, R},
        {K::TextField,   "r_x",               -1, "0", 660, 93, 55, 22, R},
        {K::TextField,   "r_y",               -1, "0", 725, 93, 55, 22, R},
        {K::Label,       "type_def6",         -1, "Times", 742, 50, 50, 20, C},
        {K::Label,       "rx_label",          -1, "X mm", 660, 73, 55, 18, C},
        {K::Label,       "ry_label",          -1, "Y mm", 725, 73, 55, 18, C},
        {K::PushButton,  "PushButton1",       -1, "+", 45, 137, 30, 20},
        {K::PushButton,  "PushButton2",       -1, "-", 80, 137, 30, 20},
        {K::Label,       "Label31",           -1, "Gradient", 115, 137, 75, 20, L},
        {K::PushButton,  "PushButton3",       -1, "C", 10, 137, 30, 20},
        {K::CheckBox,    "linear",            -1, "Linear", 10, 270, 80, 22},
        {K::CheckBox,    "Radial",            -1, "Radial", 95, 270, 80, 22},
        {K::Label,       "ang_rad_label",     -1, "Angle", 10, 309, 50, 20, L},
        {K::TextField,   "ang_rad",           -1, "0", 62, 308, 43, 22, R},
        {K::PopupMenu,   "ang_menu",          -1, "", 62, 309, 60, 20, 0, "0|90|180|270"},
        {K::TextField,   "p_a",               -1, "", 592, 48, 48, 22, R},
        {K::Label,       "type_def7",         -1, "Angle", 540, 50, 48, 20, R},
        {K::PopupMenu,   "anchor",            -1, "", 70, 48, 130, 22, 0,
         "Left Bottom|Centre Bottom|Right Bottom|Left Centre|Centre Centre|Right Centre|Left Top|Centre Top|Right Top"},
        {K::CheckBox,    "dash",              -1, "Dash", 650, 203, 80, 22},
        {K::Label,       "Label32",           -1, "Anchor", 5, 50, 62, 20, R},
        {K::TextField,   "dash_string",       -1, "", 650, 230, 110, 22, L},
        {K::PushButton,  "script_button",     -1, "SCRIPT", 2, 2, 60, 20, OnWindow | Hidden},
    };
    // clang-format on
    return table;
}

} // namespace

void build(QWidget* window)
{
    form_layout::build(window, formRows());
    QWidget* page = window->findChild<QWidget*>(QStringLiteral("TabPanel1_page0"));

    auto* placard = ui::place<QFrame>(page, QStringLiteral("Placard1"), {}, 10, 8, 391, 27);
    placard->setFrameShape(QFrame::StyledPanel);
    const char* shapes[] = {"Line", "Box", "Circle", "Oval", "Triangle"};
    const int lefts[] = {6, 80, 150, 230, 300};
    for (int i = 0; i < 5; ++i) {
        auto* b = ui::place<QRadioButton>(placard, QStringLiteral("line_box"),
                                          QString::fromLatin1(shapes[i]), lefts[i], 2,
                                          i == 4 ? 88 : 72, 22);
        b->setProperty("tvIndex", i);
    }

    const char* sides[] = {"Odd Pages", "Even Pages", "All Pages", "Selected"};
    const int sideLefts[] = {310, 415, 200, 525};
    auto* group = ui::place<QWidget>(page, QStringLiteral("odd_even_group"), {}, 0, 268, 800, 26);
    for (int i = 0; i < 4; ++i) {
        auto* b = ui::place<QRadioButton>(group, QStringLiteral("odd_even"),
                                          QString::fromLatin1(sides[i]), sideLefts[i], 2, 105, 22);
        b->setProperty("tvIndex", i);
        const QSignalBlocker block(b);
        b->setChecked(i == 2);
    }
    // The two check boxes share the row; keep them above the page choice.
    for (const char* name : {"linear", "Radial"})
        window->findChild<QWidget*>(QLatin1String(name))->raise();

    auto* pages = ui::place<page_list>(page, QStringLiteral("pg_no"), {}, 200, 308, 396, 22);
    pages->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    for (const char* name : {"fill_opacity_slider", "stroke_opacity_slider"}) {
        const int top = QLatin1String(name).startsWith(QLatin1String("fill")) ? 170 : 205;
        auto* s = ui::place<QSlider>(page, QLatin1String(name), {}, 525, top, 115, 20);
        const QSignalBlocker block(s);
        s->setOrientation(Qt::Horizontal);
        s->setRange(0, 100);
        s->setValue(100);
        s->setSingleStep(1);
        s->setPageStep(20);
        s->setTracking(true);
    }

    auto* list = new ui::CellList(page, {QStringLiteral("Color"), QStringLiteral("Loc")});
    list->setObjectName(QStringLiteral("gradient_box"));
    list->setGeometry(10, 162, 183, 93);
    list->setFixedColumnWidths({110, 55});
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The angle pop-up lies over the field when both are shown.
    window->findChild<QWidget*>(QStringLiteral("ang_menu"))->raise();
}

} // namespace shapes_layout
