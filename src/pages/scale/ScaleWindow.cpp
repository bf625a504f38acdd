#include "pages/scale/ScaleWindow.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/page_list.h"
#include "window_kit/HandlerWiring.h"
#include "pages/scale/ScaleLayout.h"
#include "window_kit/FormControls.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

ScaleWindow::ScaleWindow()
    : ModuleWindow(QStringLiteral("scale"), QStringLiteral("Scale Pages"))
{
    scale_layout::build(this);
    bindShared({QStringLiteral("Select PDF files to scale")});
    TV_BIND(exact_size);
    TV_BIND(Label14);
    TV_BIND(Label16);
    TV_BIND(s_width);
    TV_BIND(s_height);
    TV_BIND(p_width);
    TV_BIND(p_height);
    TV_BIND(max);
    TV_BIND(min);
    TV_BIND(values);
    TV_BIND(Percentage);
    TV_BIND(crop_size);
    TV_BIND(stretch_size);
    TV_BIND(repeat_size);
    TV_BIND(stretch_side);
    TV_BIND(fill_color_picker);
    TV_BIND(fill_col);
    TV_BIND(fill_label);
    TV_BIND(scale_load);
    TV_BIND(pg_no);
    sides = form_controls::controlSet<QRadioButton>(this, "sides");
    action_button->setFocusPolicy(Qt::NoFocus);
    connectHandlers();
}

void ScaleWindow::connectHandlers()
{
    using W = ScaleWindow;
    wiring::onChoose(this, sides, &ScaleWindow::sides_Action);
    wiring::onTick(this, values, &W::values_Action);
    wiring::onTick(this, Percentage, &W::Percentage_Action);
    wiring::onTick(this, max, &W::max_Action);
    wiring::onTick(this, min, &W::min_Action);
    wiring::onTick(this, exact_size, &W::exact_size_Action);
    wiring::onTick(this, crop_size, &W::crop_size_Action);
    wiring::onTick(this, stretch_size, &W::stretch_size_Action);
    wiring::onTick(this, repeat_size, &W::repeat_size_Action);
    wiring::onTick(this, stretch_side, &W::stretch_side_Action);
    wiring::onText(this, s_width, &W::s_width_TextChange);
    wiring::onText(this, s_height, &W::s_height_TextChange);
    wiring::onText(this, p_width, &W::p_width_TextChange);
    wiring::onText(this, p_height, &W::p_height_TextChange);
    wiring::onRow(this, fill_color_picker, &W::fill_color_picker_Change);
    wiring::onPress(this, scale_load, &W::scale_load_Action);
}

// ---- Opening and closing

void ScaleWindow::Event_Open()
{
    beginOpening();
    progress->setVisible(false);
    ui::setChecked(values, true);
    ui::setChecked(sides(0), true);
    Label14->setText(Module1::pref_unit);
    Label16->setText(Module1::pref_unit);
    fill_color_picker->set_color(QStringLiteral("White"));
    s_width->setFocus();
    scale_load->setEnabled(Module1::scale_x != 0 || Module1::scale_y != 0);
    openStep();
}

void ScaleWindow::scale_load_Action()
{
    if (Module1::scale_x == 0 && Module1::scale_y == 0) {
        ui::dialogs().message(QStringLiteral("Data not available"));
        return;
    }
    ui::setChecked(Percentage, true);
    ui::setText(p_width, num::format(Module1::scale_x, QStringLiteral("0.00")));
    ui::setText(p_height, num::format(Module1::scale_y, QStringLiteral("0.00")));
    ui::setChecked(stretch_size, true);
    ui::setChecked(sides(3), true);
    ui::setText(pg_no, Module1::scale_pages);
}

// ---- Mode switch

void ScaleWindow::values_Action()
{
    const bool on = values->isChecked();
    ui::setChecked(Percentage, !on);
    p_width->setVisible(!on);
    p_height->setVisible(!on);
    const QString unit = on ? Module1::pref_unit : QStringLiteral("%");
    Label16->setText(unit);
    Label14->setText(unit);
    ui::setText(s_width, QString());
    ui::setText(s_height, QString());
}

void ScaleWindow::Percentage_Action()
{
    const bool on = Percentage->isChecked();
    ui::setChecked(values, !on);
    p_width->setVisible(on);
    p_height->setVisible(on);
    s_width->setVisible(!on);
    s_height->setVisible(!on);
    const QString unit = on ? QStringLiteral("%") : Module1::pref_unit;
    Label16->setText(unit);
    Label14->setText(unit);
    (on ? p_width : s_width)->setFocus();
    ui::setChecked(max, false);
    ui::setChecked(min, false);
    max->setEnabled(!on);
    min->setEnabled(!on);
    ui::setText(s_width, QString());
    ui::setText(s_height, QString());
}

// ---- Target fields

void ScaleWindow::s_width_TextChange()
{
    convertUnit(s_width);
    targetRule(s_width, s_height);
}

void ScaleWindow::s_height_TextChange()
{
    convertUnit(s_height);
    targetRule(s_width, s_height);
}
void ScaleWindow::p_width_TextChange() { targetRule(p_width, p_height); }
void ScaleWindow::p_height_TextChange() { targetRule(p_width, p_height); }

// A length typed with "in", "mm" or "cm" becomes the number in the preferred
// unit (value mode only); the change runs the field's handler again.
void ScaleWindow::convertUnit(QLineEdit* f)
{
    if (!values->isChecked())
        return;
    const QString unit = f->text().right(2).toLower();
    if (unit == QLatin1String("in") || unit == QLatin1String("mm") || unit == QLatin1String("cm"))
        ui::setText(f, Module1::convert_units(f->text()));
}

void ScaleWindow::targetRule(QLineEdit* w, QLineEdit* h)
{
    const bool given = max->isChecked() || min->isChecked()
                       || (!w->text().isEmpty() && !h->text().isEmpty());
    const QList<QWidget*> fit = {exact_size, crop_size, stretch_size, fill_label, fill_color_picker};
    if (given) {
        if (!crop_size->isChecked() && !stretch_size->isChecked())
            ui::setChecked(exact_size, true);
        for (QWidget* c : fit)
            c->setVisible(true);
    } else {
        ui::setChecked(exact_size, false);
        ui::setChecked(crop_size, false);
        for (QWidget* c : fit)
            c->setVisible(false);
    }
    const bool one = w->text().isEmpty() != h->text().isEmpty();
    repeat_size->setVisible(one);
    stretch_side->setVisible(one);
}

// ---- Document-size targets

void ScaleWindow::max_Action() { documentSizeRule(max, min); }
void ScaleWindow::min_Action() { documentSizeRule(min, max); }

void ScaleWindow::documentSizeRule(QCheckBox* self, QCheckBox* other)
{
    if (self->isChecked()) {
        ui::setChecked(other, false);
        ui::setText(s_width, QString());
        s_width->setEnabled(false);
        ui::setText(s_height, QString());
        s_height->setEnabled(false);
    }
    if (!max->isChecked() && !min->isChecked()) {
        s_width->setEnabled(true);
        s_height->setEnabled(true);
        s_width->setFocus();
    }
    const QList<QCheckBox*> fit = {exact_size, crop_size, stretch_size};
    if (max->isChecked() || min->isChecked()
        || (!s_width->text().isEmpty() && !s_height->text().isEmpty())) {
        if (!crop_size->isChecked() && !stretch_size->isChecked())
            ui::setChecked(exact_size, true);
        for (QCheckBox* b : fit)
            b->setVisible(true);
    } else {
        for (QCheckBox* b : fit)
            ui::setChecked(b, false);
        for (QCheckBox* b : fit)
            b->setVisible(false);
    }
}

// ---- Option boxes

enum { Unchanged, Shown, Hidden };

void ScaleWindow::optionRule(QCheckBox* self, const QList<QCheckBox*>& unticks, int fill)
{
    if (!self->isChecked())
        return;
    for (QCheckBox* b : unticks)
        ui::setChecked(b, false);
    if (fill != Unchanged) {
        fill_label->setVisible(fill == Shown);
        fill_color_picker->setVisible(fill == Shown);
    }
}

void ScaleWindow::exact_size_Action()
{
    optionRule(exact_size, {crop_size, stretch_size, repeat_size}, Shown);
}

void ScaleWindow::crop_size_Action()
{
    optionRule(crop_size, {exact_size, stretch_size, repeat_size}, Hidden);
}

void ScaleWindow::stretch_size_Action()
{
    optionRule(stretch_size, {exact_size, crop_size, repeat_size}, Hidden);
}

void ScaleWindow::repeat_size_Action()
{
    optionRule(repeat_size, {exact_size, crop_size, stretch_size, stretch_side}, Unchanged);
}

void ScaleWindow::stretch_side_Action()
{
    optionRule(stretch_side, {exact_size, crop_size, stretch_size, repeat_size}, Unchanged);
}

// ---- Pages and fill colour

void ScaleWindow::sides_Action(int index)
{
    static const char* const texts[] = {"All", "Even", "Odd", "1"};
    if (index < 0 || index > 3)
        return;
    ui::setText(pg_no, QString::fromLatin1(texts[index]));
    pg_no->setEnabled(index == 3);
    if (index == 3)
        pg_no->setFocus();
}

void ScaleWindow::fill_color_picker_Change()
{
    ui::setText(fill_col, fill_color_picker->color_value(fill_color_picker->currentIndex()));
}
