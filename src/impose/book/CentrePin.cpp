#include "impose/book/CentrePin.h"

#include "impose/book/BookWriterPlan.h"
#include "window_kit/HandlerWiring.h"

#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "app/Module1_units.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using book::value;

CentrePin::CentrePin()
    : ModuleWindow("centre_pin", "Centre Pin Books & Sections")
{
    buildControls();
    bindShared({"Select PDF files to be modified", true, false});
    connectHandlers();
}

CentrePin* centre_pin() { return ui::window<CentrePin>("centre_pin"); }

void CentrePin::connectHandlers()
{
    using W = CentrePin;
    wiring::onText(this, sec_pages, &W::sec_pages_TextChange);
    wiring::onText(this, custom_sec, &W::custom_sec_TextChange);
    wiring::onText(this, min_pages, &W::min_pages_TextChange);
    wiring::onText(this, odd_sec_no, &W::odd_sec_no_TextChange);
    wiring::onText(this, bleed, &W::bleed_TextChange);
    wiring::onText(this, thick, &W::thick_TextChange);

    wiring::onChoose(this, hor, &W::hor_Action);
    wiring::onTick(this, cut_marks, &W::cut_marks_Action);
    wiring::onTick(this, ecut_marks, &W::ecut_marks_Action);
    wiring::onTick(this, sec_mark, &W::sec_mark_Action);

    // Each pop-up keeps its hidden colour text equal to the chosen row.
    auto colour = [this](color_picker* picker, QLineEdit* text) {
        connect(picker, &QComboBox::currentIndexChanged, this,
                [picker, text](int row) { ui::setText(text, picker->color_value(row)); });
    };
    colour(cut_color_picker, cut_color);
    colour(ecut_color_picker, ecut_color);
    colour(scut_color_picker, scut_color);

    wiring::selectAllOnFocus(desc);
}

// ---------------------------------------------------------------- section rules

void CentrePin::setBookKindLabel()
{
    const bool saddle = value(sec_pages->text()) == 0 && custom_sec->text().isEmpty();
    Label13->setText(saddle ? "SADDLE STITCH" : "SECTION SEWED");
}

void CentrePin::showMarkerGroup(bool shown)
{
    sec_mark->setVisible(shown);
    scut_color_picker->setVisible(shown);
    Label17->setVisible(shown);
    sm_width->setVisible(shown);
    unit_label(3)->setVisible(shown);
}

void CentrePin::sec_pages_TextChange()
{
    setBookKindLabel();
    if (value(sec_pages->text()) > 0) {
        ui::setText(min_pages, "4");
        min_pages->setEnabled(true);
        odd_sec_no->setEnabled(true);
        ui::setText(custom_sec, "");
        custom_sec->setEnabled(false);
        showMarkerGroup(true);
        ui::setChecked(sec_mark, true);
        ui::setText(sm_width, Module1::convert_units("3mm"));
        scut_color_picker->set_color("Black");
        if (hor(1)->isChecked())
            ui::setChecked(last_rotate, false);
    } else if (custom_sec->text().isEmpty()) {
        ui::setText(min_pages, "");
        min_pages->setEnabled(false);
        odd_sec_no->setEnabled(false);
        ui::setChecked(sec_mark, false);
        ui::setText(sm_width, Module1::convert_units("3mm"));
        scut_color_picker->set_color("None");
        showMarkerGroup(false);
        ui::setText(custom_sec, "");
        custom_sec->setEnabled(true);
    }
}

void CentrePin::custom_sec_TextChange()
{
    setBookKindLabel();
    if (!custom_sec->text().isEmpty()) {
        ui::setText(min_pages, "4");
        min_pages->setEnabled(true);
        odd_sec_no->setEnabled(true);
        showMarkerGroup(true);
        ui::setChecked(sec_mark, true);
        ui::setText(sm_width, "3");
        ui::setIndex(scut_color_picker, 0);
    } else if (value(sec_pages->text()) < 2) {
        ui::setText(min_pages, "");
        min_pages->setEnabled(false);
        odd_sec_no->setEnabled(false);
        ui::setChecked(sec_mark, false);
        ui::setText(sm_width, "3");
        ui::setIndex(scut_color_picker, 0);
        showMarkerGroup(false);
    }
}

void CentrePin::min_pages_TextChange()
{
    if (value(min_pages->text()) > 1) {
        showMarkerGroup(true);
        ui::setChecked(sec_mark, true);
        ui::setText(sm_width, "3");
        ui::setIndex(scut_color_picker, 0);
        if (hor(1)->isChecked())
            ui::setChecked(last_rotate, false);
    } else if (value(sec_pages->text()) < 2) {
        ui::setChecked(sec_mark, false);
        ui::setText(sm_width, "3");
        ui::setIndex(scut_color_picker, 0);
        showMarkerGroup(false);
    }
}

void CentrePin::odd_sec_no_TextChange()
{
    Label23->setText(value(odd_sec_no->text()) == 1 ? "section before last"
                                                    : "sections before last");
}

namespace {

bool endsInUnit(const QString& t)
{
    const QString end = t.right(2).toLower();
    return end == "in" || end == "mm" || end == "cm";
}

} // namespace

void CentrePin::bleed_TextChange()
{
    if (endsInUnit(bleed->text()))
        ui::setText(bleed, Module1::convert_units(bleed->text()));
    const bool usable = value(bleed->text()) > 0;
    ui::setChecked(centre_bleed, usable);
    centre_bleed->setEnabled(usable);
}

void CentrePin::thick_TextChange()
{
    if (endsInUnit(thick->text()))
        ui::setText(thick, Module1::convert_unitsd(thick->text(), 3));
    const bool usable = value(thick->text()) > 0;
    if (!usable)
        ui::setChecked(creep_scale, false);
    creep_scale->setEnabled(usable);
}

void CentrePin::hor_Action(int index)
{
    if (index == 0) {
        ui::setChecked(last_rotate, false);
        last_rotate->setEnabled(false);
        return;
    }
    ui::setChecked(last_rotate, value(sec_pages->text()) < 2);
    last_rotate->setEnabled(true);
}

// ---------------------------------------------------------------- marks

void CentrePin::cut_marks_Action()
{
    if (cut_marks->isChecked()) {
        cut_color_picker->set_color("Black");
        ui::setChecked(ecut_marks, value(extra->text()) > 0);
    } else {
        cut_color_picker->set_color("None");
        ui::setChecked(ecut_marks, false);
    }
}

void CentrePin::ecut_marks_Action()
{
    ecut_color_picker->set_color(ecut_marks->isChecked() ? "Black" : "None");
}

void CentrePin::sec_mark_Action()
{
    scut_color_picker->set_color(sec_mark->isChecked() ? "Black" : "None");
}

// ---------------------------------------------------------------- window events

void CentrePin::Event_Open()
{
    beginOpening();
    ui::setChecked(hor(0), true);
    ui::setChecked(last_rotate, false);
    last_rotate->setEnabled(false);
    progress->setVisible(false);
    for (int i = 0; unit_label(i); ++i)
        unit_label(i)->setText(Module1::pref_unit);
    ui::setText(sm_width, "1mm");
    ui::setText(bleed, "");
    ui::setText(thick, "");
    ui::setText(sec_pages, "");
    openStep();
}


