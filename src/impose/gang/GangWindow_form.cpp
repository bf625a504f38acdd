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
    margin_locks::fitPageChanged(fit_page, auto_, rows, columns, no_pg);
}

void GangWindow::no_pg_TextChange()
{
    margin_locks::sheetCountChanged(no_pg, duplex, cut_stack, Label45);
}

void GangWindow::fit_to_page_Action()
{
    if (fit_to_page->isChecked())
        ui::setChecked(auto_, false);
}

// Centring and equal margins: ticked, the gutters and margins are emptied and
// locked and "Inner" ticked; unticked, the gutters are emptied, all four freed
// and "Inner" unticked.
void GangWindow::lockMargins(bool locked)
{
    const QList<QLineEdit*> four = {xg, yg, left_margin, bottom_margin};
    for (QLineEdit* f : locked ? four : QList<QLineEdit*>{xg, yg})
        ui::setText(f, QString());
    for (QLineEdit* f : four)
        f->setEnabled(!locked);
    ui::setChecked(inner, locked);
}

void GangWindow::centre_page_Action()
{
    if (centre_page->isChecked()) {
        lockMargins(true);
        ui::setChecked(equal_margins, false);
        ui::setChecked(sheet_centre, true);
        sheet_centre->show();
        ui::setChecked(inner, true);
        return;
    }
    lockMargins(false);
    ui::setChecked(sheet_centre, false);
    sheet_centre->show();
}

void GangWindow::equal_margins_Action()
{
    lockMargins(equal_margins->isChecked());
    if (equal_margins->isChecked())
        ui::setChecked(centre_page, false);
}

void GangWindow::layout_TextChange()
{
    margin_locks::innerFollowsLayout(cut_marks, layout, inner, false);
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
    margin_locks::innerFollowsLayout(cut_marks, layout, inner, true);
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
