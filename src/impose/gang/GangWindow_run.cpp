// The gang run: the window's form handed to the gang writers over
// Module1::files (impose::do_gang_run), with the run button, file field and
// progress bar showing where it is.
#include "impose/gang/GangWindow.h"

#include "impose/gang/GangRun.h"
#include "app/Module1.h"
#include "app/Module1_yield.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "window_kit/DocumentRun.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDrop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

void GangWindow::do_action()
{
    if (!window_kit::engineReady())
        return;
    // A count of 0 hides the bar.
    impose::UpsRunWindow w{standardRun([] { return QStringLiteral("Impose Gang Printing"); }),
                           captionHook(), progressHook(true), [] { Module1::yield_pass(); }};
    w.resetButton = [this, reset = w.resetButton] {
        ui::clearDragFeedback(action_button);
        reset();
    };
    pdf_out = impose::do_gang_run(collectOptions(), *Module1::pdfo, w).lastOut;
}

GangOptions GangWindow::collectOptions() const
{
    GangOptions o;
    o.pref_unit = Module1::pref_unit;

    o.auto_sheet = auto_->isChecked();
    o.rows = rows->text();
    o.columns = columns->text();
    o.sh_wd = sh_wd->text();
    o.sh_ht = sh_ht->text();
    o.prt_wd = prt_wd->text();
    o.prt_ht = prt_ht->text();
    o.xg = xg->text();
    o.yg = yg->text();

    o.plate_names = plate_names->currentIndex();
    o.plate_name = plate_names->currentText();
    o.pl_x = pl_x;
    o.pl_y = pl_y;
    o.pl_o = pl_o;
    o.pl_g = pl_g;

    o.bleed = bleed->text();
    o.bleed_length = bleed_length->text();
    o.bleed_offset = bleed_offset->text();
    o.cut_marks = cut_marks->isChecked();
    o.cut_mark_color = cut_mark_color->text();
    o.job_color_picker_text = job_color_picker->currentText();
    o.job_color = job_color->text();

    o.sheet_outline = sheet_outline->isChecked();
    o.sheet_centre = sheet_centre->isChecked();
    o.r_mark = r_mark->isChecked();
    o.r_offset = r_offset->text();
    o.top_strip = top_strip->isChecked();
    o.side_lay = side_lay->isChecked();

    o.circle = opa->isChecked();
    o.lmark = lmark->isChecked();
    o.opa_dia = opa_dia->text();
    o.s_margin = s_margin->text();
    o.t_margin = t_margin->text();
    o.w_margin = w_margin->text();

    o.job_desc = job_desc->text();
    o.job_desc_size = job_desc_size->text();
    o.plate_desc = plate_desc->text();
    o.plate_desc_size = plate_desc_size->text();

    o.height_wise = height_wise->isChecked();
    o.width_wise = width_wise->isChecked();
    o.reverse = reverse->isChecked();
    o.duplex = duplex->isChecked();
    return o;
}
