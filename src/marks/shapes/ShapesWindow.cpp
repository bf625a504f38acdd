#include "marks/shapes/ShapesWindow.h"

#include "app/Module1.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "controls/page_list.h"
#include "window_kit/HandlerWiring.h"
#include "marks/shapes/ShapesLayout.h"
#include "marks/shared/GradientStopEditor.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <cmath>

namespace {

template <class T> ui::ControlSet<T> controlSet(QWidget* window, const char* name)
{
    ui::ControlSet<T> set;
    for (T* c : window->findChildren<T*>(QLatin1String(name)))
        set.add(c->property("tvIndex").toInt(), c);
    return set;
}

} // namespace

ShapesWindow::ShapesWindow()
    : ModuleWindow(QStringLiteral("shapes"), QStringLiteral("Add Shapes"))
{
    shapes_layout::build(this);
    bindShared({QStringLiteral("Select PDF files to add shapes to")});
    TV_BIND(anchor);
    TV_BIND(Label18);
    TV_BIND(type_def1);
    TV_BIND(type_def2);
    TV_BIND(type_def4);
    TV_BIND(Label22);
    TV_BIND(p_x1);
    TV_BIND(p_y1);
    TV_BIND(p_x2);
    TV_BIND(p_y2);
    TV_BIND(p_r);
    TV_BIND(p_a);
    TV_BIND(r_n);
    TV_BIND(r_x);
    TV_BIND(r_y);
    TV_BIND(rx_label);
    TV_BIND(ry_label);
    TV_BIND(gradient_box);
    TV_BIND(PushButton1);
    TV_BIND(PushButton2);
    TV_BIND(PushButton3);
    TV_BIND(fill_color_picker);
    TV_BIND(stroke_color_picker);
    TV_BIND(fill_opacity);
    TV_BIND(stroke_opacity);
    TV_BIND(fill_opacity_slider);
    TV_BIND(stroke_opacity_slider);
    TV_BIND(fill_col);
    TV_BIND(stroke_col);
    TV_BIND(p_t);
    TV_BIND(dash);
    TV_BIND(dash_string);
    TV_BIND(linear);
    TV_BIND(Radial);
    TV_BIND(ang_rad_label);
    TV_BIND(ang_rad);
    TV_BIND(ang_menu);
    TV_BIND(pg_no);
    line_box = controlSet<QRadioButton>(this, "line_box");
    odd_even = controlSet<QRadioButton>(this, "odd_even");
    gradient::GradientStopEditor::Rules rules;
    rules.radialValue = QStringLiteral("1.02");
    rules.emptyWhenNone = false;
    gradientEditor = new gradient::GradientStopEditor(
        this,
        {gradient_box, PushButton1, PushButton2, PushButton3, linear, Radial, ang_menu, ang_rad,
         ang_rad_label},
        [this] { return fill_col->text(); }, rules);
    wiring::selectAllOnFocus(p_t);
    connectHandlers();
}

ShapesWindow::~ShapesWindow() { restoreUnit(); }

void ShapesWindow::connectHandlers()
{
    using W = ShapesWindow;
    wiring::onChoose(this, line_box, &W::line_box_Action);
    wiring::onChoose(this, odd_even, &W::odd_even_Action);
    wiring::onRow(this, anchor, &W::anchor_Change);
    wiring::onText(this, p_a, &W::p_a_TextChange);
    wiring::onText(this, r_n, &W::r_n_TextChange);
    wiring::onTick(this, dash, &W::dash_Action);
    wiring::onRow(this, fill_color_picker, &W::fill_color_picker_Change);
    wiring::onRow(this, stroke_color_picker, &W::stroke_color_picker_Change);
    wiring::onText(this, fill_opacity, &W::fill_opacity_TextChange);
    wiring::onText(this, stroke_opacity, &W::stroke_opacity_TextChange);
    wiring::onSlide(this, fill_opacity_slider, &W::fill_opacity_slider_ValueChanged);
    wiring::onSlide(this, stroke_opacity_slider, &W::stroke_opacity_slider_ValueChanged);
}

// ---- Opening and closing

void ShapesWindow::Event_Open()
{
    copyright_label->setText(Module1::copyright);
    action_button->setAcceptDrops(true);
    progress->setVisible(false);
    ui::setIndex(anchor, 0);
    ui::setChecked(line_box(0), true);
    // The fill pop-up starts on "None" already: give the hidden colour text
    // and the opacity the state that row means.
    fill_color_picker_Change();
    ui::setChecked(odd_even(2), true);
    ui::setChecked(linear, false);
    ui::setChecked(Radial, false);
    linear->setEnabled(false);
    Radial->setEnabled(false);
    ui::setChecked(dash, false);
    old_pref_unit = Module1::pref_unit;
    m_unitSaved = true;
    Module1::pref_unit = QStringLiteral("mm");
    anchor_array = {"LB", "CB", "RB", "LC", "CC", "RC", "LT", "CT", "RT"};
    anchor_name = {"Left Bottom", "Centre Bottom", "Right Bottom", "Left Centre", "Centre Centre",
                   "Right Centre", "Left Top", "Centre Top", "Right Top"};
    {
        const QSignalBlocker block(anchor);
        anchor->clear();
        anchor->addItems(anchor_array);
        anchor->setCurrentIndex(-1);
    }
    ui::setIndex(anchor, 0);
    blank();
    openStep();
}

void ShapesWindow::restoreUnit()
{
    if (!m_unitSaved)
        return;
    Module1::pref_unit = old_pref_unit;
    m_unitSaved = false;
}

void ShapesWindow::Event_Close()
{
    restoreUnit();
    ModuleWindow::Event_Close();
}

// ---- Shape type and parameter fields

void ShapesWindow::line_box_Action(int n)
{
    struct TypeRow
    {
        const char* origin;
        const char* second;
        const char* third;
        bool heightShown;
        bool radiusShown;
        bool codes; // rows "LB" ... "RT" instead of the names
        int row;
    };
    static const TypeRow rows[] = {
        {"Origin X", "End Point X", "Y", true, false, false, 0},
        {"Origin X", "Width", "Ht", true, true, false, 0},
        {"Circle Centre X", "Circle Radius", "mm", false, false, false, 4},
        {"Oval Centre X", "Oval Wd.", "Ht.", true, false, true, 4},
        // A triangle is placed by its centre like circle and oval.
        {"Triangle Centre X", "Triangle Base", "Ht.", true, false, true, 4},
    };
    if (n < 0 || n > 4)
        return;
    const TypeRow& t = rows[n];
    lbc = n;
    p_y2->setVisible(true);
    Label22->setVisible(true);
    p_r->setVisible(false);
    ui::setText(p_r, QStringLiteral("0"));
    type_def4->setVisible(false);
    {
        const QSignalBlocker block(anchor);
        anchor->clear();
        if (n == 0)
            anchor->addItems({QStringLiteral("Left"), QStringLiteral("Centre"), QStringLiteral("Right")});
        else
            anchor->addItems(t.codes ? anchor_array : anchor_name);
        anchor->setCurrentIndex(-1);
    }
    ui::setIndex(anchor, t.row);
    anchor->setEnabled(n != 0);
    Label18->setText(QString::fromLatin1(t.origin));
    type_def1->setText(QString::fromLatin1(t.second));
    type_def2->setText(QString::fromLatin1(t.third));
    p_y2->setVisible(t.heightShown);
    Label22->setVisible(t.heightShown);
    p_y2->setEnabled(t.heightShown);
    type_def4->setVisible(t.radiusShown);
    p_r->setVisible(t.radiusShown);
    fill_color_picker->set_color(QStringLiteral("None"));
    fill_color_picker->setEnabled(true);
    stroke_color_picker->set_color(QStringLiteral("Black"));
    stroke_color_picker->setEnabled(true);
    // A line keeps the angle still typed: show it as an angle line.
    if (n == 0 && !p_a->text().isEmpty())
        p_a_TextChange();
    p_x1->setFocus();
}

void ShapesWindow::anchor_Change()
{
    const int row = anchor->currentIndex();
    if (row >= 0 && row < anchor_array.size())
        ali = anchor_array[row];
}

void ShapesWindow::p_a_TextChange()
{
    if (lbc != 0)
        return;
    if (p_a->text().isEmpty()) {
        type_def1->setText(QStringLiteral("End Point X"));
        p_y2->setEnabled(true);
        ui::setIndex(anchor, 0);
        anchor->setEnabled(false);
    } else {
        type_def1->setText(QStringLiteral("Length"));
        p_y2->setEnabled(false);
        anchor->setEnabled(true);
    }
}

void ShapesWindow::r_n_TextChange()
{
    const bool shown = num::val(r_n->text()) != 0;
    rx_label->setVisible(shown);
    ry_label->setVisible(shown);
    if (!shown)
        ui::setText(r_x, QStringLiteral("0"));
    else
        ui::setText(r_x, num::val(p_x2->text()) == 0 ? QStringLiteral("5") : p_x2->text());
    ui::setText(r_y, QStringLiteral("0"));
    r_x->setVisible(shown);
    r_y->setVisible(shown);
}

void ShapesWindow::odd_even_Action(int index)
{
    pg_no->setEnabled(false);
    switch (index) {
    case 0: ui::setText(pg_no, QStringLiteral("Odd")); break;
    case 1: ui::setText(pg_no, QStringLiteral("Even")); break;
    case 2: ui::setText(pg_no, QStringLiteral("All")); break;
    case 3:
        ui::setText(pg_no, QString());
        pg_no->setEnabled(true);
        pg_no->setFocus();
        break;
    default: break;
    }
}

void ShapesWindow::dash_Action()
{
    ui::setText(dash_string, dash->isChecked() ? QStringLiteral("1 1,0") : QStringLiteral("0"));
    dash_string->setEnabled(dash->isChecked());
}

// ---- Colours and opacities

void ShapesWindow::fill_color_picker_Change()
{
    ui::setText(fill_col, fill_color_picker->color_value(fill_color_picker->currentIndex()));
    const bool none = fill_color_picker->currentText() == QLatin1String("None");
    if (none)
        ui::setText(fill_opacity, QStringLiteral("0"));
    fill_opacity->setEnabled(!none);
    fill_opacity_slider->setEnabled(!none);
    if (!none && fill_opacity->text() == QLatin1String("0"))
        ui::setText(fill_opacity, QStringLiteral("100"));
}

void ShapesWindow::stroke_color_picker_Change()
{
    ui::setText(stroke_col,
                stroke_color_picker->color_value(stroke_color_picker->currentIndex()));
    const bool none = stroke_color_picker->currentText() == QLatin1String("None");
    stroke_opacity->setEnabled(!none);
    stroke_opacity_slider->setEnabled(!none);
    if (none) {
        ui::setText(stroke_opacity, QStringLiteral("0"));
        ui::setText(p_t, lbc == 0 ? QStringLiteral(".25") : QStringLiteral("0"));
    } else {
        ui::setText(p_t, QStringLiteral("0.25"));
        if (stroke_opacity->text() == QLatin1String("0"))
            ui::setText(stroke_opacity, QStringLiteral("100"));
    }
    p_t->setEnabled(true);
}

void ShapesWindow::fill_opacity_TextChange()
{
    ui::setValue(fill_opacity_slider, int(std::trunc(num::val(fill_opacity->text()))));
}

void ShapesWindow::stroke_opacity_TextChange()
{
    ui::setValue(stroke_opacity_slider, int(std::trunc(num::val(stroke_opacity->text()))));
}

void ShapesWindow::fill_opacity_slider_ValueChanged()
{
    ui::setText(fill_opacity, QString::number(fill_opacity_slider->value()));
}

void ShapesWindow::stroke_opacity_slider_ValueChanged()
{
    ui::setText(stroke_opacity, QString::number(stroke_opacity_slider->value()));
}

QString ShapesWindow::get_gradient() const
{
    gradient::StyleValues v;
    v.linear = linear->isChecked();
    v.radial = Radial->isChecked();
    v.angMenuRow = ang_menu->currentIndex();
    v.angRad = ang_rad->text();
    v.stops = gradientEditor->stops();
    v.strokeCol = stroke_col->text();
    v.strokeWidth = p_t->text();
    v.fillOpacity = fill_opacity->text();
    v.strokeOpacity = stroke_opacity->text();
    return gradient::get_gradient(v);
}
