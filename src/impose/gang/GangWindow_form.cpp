// The handlers that keep the gang form consistent while it is edited.
#include "impose/gang/GangWindow.h"

#include "impose/sheet/MarginLocks.h"
#include "impose/sheet/PlateDescriptions.h"
#include "impose/sheet/SheetForm.h"
#include "app/Module1.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

using sheet_form::same;

namespace {

void tickThenEnable(QCheckBox* b, bool tick, bool enable)
{
    ui::setChecked(b, tick);
    b->setEnabled(enable);
}

} // namespace

// ---- Sheet, grid, scale and orientation

void GangWindow::BevelButton1_Action() { sheet_form::turnSheet(sh_wd, sh_ht, prt_wd, prt_ht); }

void GangWindow::unit_Change()
{
    if (unit->currentIndex() <= 0)
        return;
    load_units();
    ui::setIndex(unit, 0);
}

void GangWindow::columns_TextChange() { rows_TextChange(); }

void GangWindow::rows_TextChange() { margin_locks::gridChanged(rows, columns, auto_rotate, auto_); }

void GangWindow::auto_Action()
{
    // Unticked while "Custom" is chosen: the first sheet preset is loaded.
    if (!auto_->isChecked() && same(set_names->currentText(), QStringLiteral("Custom")))
        ui::setIndex(set_names, set_names->count() > 1 ? 1 : 0);
    margin_locks::autoSheetChanged(auto_, rows, columns, {sh_wd, sh_ht, prt_wd, prt_ht}, fit_page);
}

void GangWindow::fit_page_Action()
{
    if (!fit_page->isChecked()) {
        ui::setText(no_pg, QString());
        return;
    }
    ui::setChecked(auto_, false);
    if (rows->text().isEmpty() && columns->text().isEmpty())
        ui::setText(no_pg, QStringLiteral("1"));
}

void GangWindow::no_pg_TextChange()
{
    // Odd whole numbers only; fmod keeps the sign, so negatives never qualify.
    if (std::fmod(std::trunc(num::val(no_pg->text())), 2.0) == 1.0) {
        ui::setChecked(duplex, false);
        ui::setChecked(cut_stack, false);
    }
    Label45->setText(no_pg->text() == QLatin1String("1") ? QStringLiteral("sheet")
                                                           : QStringLiteral("sheets"));
}

void GangWindow::fit_to_page_Action()
{
    if (fit_to_page->isChecked())
        ui::setChecked(auto_, false);
}

void GangWindow::centre_page_Action()
{
    const QList<QLineEdit*> four = {xg, yg, left_margin, bottom_margin};
    if (centre_page->isChecked()) {
        for (QLineEdit* f : four)
            ui::setText(f, QString());
        for (QLineEdit* f : four)
            f->setEnabled(false);
        ui::setChecked(inner, true);
        ui::setChecked(equal_margins, false);
        ui::setChecked(sheet_centre, true);
        sheet_centre->show();
        ui::setChecked(inner, true);
        return;
    }
    ui::setText(xg, QString());
    ui::setText(yg, QString());
    for (QLineEdit* f : four)
        f->setEnabled(true);
    ui::setChecked(inner, false);
    ui::setChecked(sheet_centre, false);
    sheet_centre->show();
}

void GangWindow::equal_margins_Action()
{
    const QList<QLineEdit*> four = {xg, yg, left_margin, bottom_margin};
    if (equal_margins->isChecked()) {
        for (QLineEdit* f : four)
            ui::setText(f, QString());
        for (QLineEdit* f : four)
            f->setEnabled(false);
        ui::setChecked(inner, true);
        ui::setChecked(centre_page, false);
        return;
    }
    ui::setText(xg, QString());
    ui::setText(yg, QString());
    for (QLineEdit* f : four)
        f->setEnabled(true);
    ui::setChecked(inner, false);
}

void GangWindow::layout_TextChange()
{
    if (!cut_marks->isChecked())
        tickThenEnable(inner, false, false);
    else if (!layout->text().isEmpty())
        tickThenEnable(inner, true, false);
    else
        tickThenEnable(inner, false, true);
}

void GangWindow::percent_Action()
{
    unit_label.at(10)->setText(percent->isChecked() ? QStringLiteral("%") : Module1::pref_unit);
}

void GangWindow::height_wise_Action()
{
    if (height_wise->isChecked())
        ui::setChecked(width_wise, false);
}

void GangWindow::width_wise_Action()
{
    if (width_wise->isChecked())
        ui::setChecked(height_wise, false);
}

// ---- Presets and marks

void GangWindow::set_names_Change()
{
    if (set_names->currentIndex() < 0)
        return;
    load_defaults(set_names->currentText());
    sheet_form::lockAutoSheetUnlessCustom(set_names, auto_);
}

void GangWindow::plate_names_Change()
{
    if (same(plate_names->currentText(), QStringLiteral("None"))) {
        plate_label->setText(QString());
        ui::setText(plate_desc, QString());
        plate_desc->setEnabled(false);
        plate_desc_size->setEnabled(false);
        tickThenEnable(side_lay, false, false);
        tickThenEnable(sheet_outline, false, false);
        tickThenEnable(auto_rotate, true, true);
        return;
    }
    if (plate_names->currentIndex() >= 0)
        load_plate(plate_names->currentText());
    plate_desc->setEnabled(true);
    plate_desc_size->setEnabled(true);
    ui::setChecked(r_mark, true);
    side_lay->setEnabled(true);
    ui::setChecked(side_lay, true);
    tickThenEnable(sheet_outline, true, true);
    tickThenEnable(auto_rotate, true, true);
}

void GangWindow::cut_color_picker_Change()
{
    sheet_form::showPickedColour(cut_color_picker, cut_mark_color);
}

void GangWindow::cut_marks_Action()
{
    if (!cut_marks->isChecked())
        tickThenEnable(inner, false, false);
    else if (!layout->text().isEmpty())
        tickThenEnable(inner, true, false);
    else
        inner->setEnabled(true);
}

void GangWindow::top_strip_Action() {}

void GangWindow::opa_Action()
{
    if (opa->isChecked()) {
        ui::setChecked(lmark, false);
        ui::setText(w_margin, Module1::convert_units(QStringLiteral("2mm")));
        w_margin->setEnabled(true);
    }
    opalabel4->setText(QStringLiteral("OPA Dia"));
}

void GangWindow::lmark_Action()
{
    if (lmark->isChecked()) {
        ui::setChecked(opa, false);
        opalabel4->setText(QStringLiteral("Mark Length"));
        ui::setText(w_margin, QString());
        w_margin->setEnabled(false);
        return;
    }
    opalabel4->setText(QStringLiteral("OPA Dia"));
    ui::setText(w_margin, Module1::convert_units(QStringLiteral("2mm")));
    w_margin->setEnabled(true);
}

// ---- Descriptions and the job colour

void GangWindow::job_desc_TextChange() {}

bool GangWindow::Label40_MouseDown(int, int)
{
    impose::editInTextInput(job_desc);
    return false;
}

bool GangWindow::Label39_MouseDown(int, int)
{
    if (plate_desc->isEnabled())
        impose::editInTextInput(plate_desc);
    return false;
}

void GangWindow::PushButton6_Action()
{
    // The saved file separates the two texts with "|": a job text holding
    // one would come back split.
    if (job_desc->text().contains(QLatin1Char('|'))) {
        ui::dialogs().message(QStringLiteral(
            "The job description cannot be saved with \"|\" in it: \"|\" separates the job "
            "and plate descriptions in the saved file."));
        return;
    }
    impose::saveDescriptions(job_desc->text(), plate_desc->text());
}

void GangWindow::PushButton7_Action()
{
    impose::loadDescriptions(job_desc, plate_desc, plate_names);
}

void GangWindow::job_color_picker_Change() { sheet_form::showPickedColour(job_color_picker, job_color); }
