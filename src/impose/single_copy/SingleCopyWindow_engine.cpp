// Presets, unit change, the script step and the options snapshot of the
// single-copy window.
#include "impose/single_copy/SingleCopyWindow.h"

#include "window_kit/FormStep.h"
#include "impose/sheet/SheetForm.h"
#include "app/MainMenu.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Module1_text.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

using sheet_form::same;

// ---- Presets

void SingleCopyWindow::init_defaults() { sheet_form::choosePresetDefaults(set_names, plate_names); }

void SingleCopyWindow::load_defaults(const QString& name)
{
    sheet_form::loadDefaults({sh_wd, sh_ht, prt_wd, prt_ht, left_margin, bottom_margin, bleed,
                              bleed_length, bleed_offset, cut_color_picker},
                             {"320.00mm", "475.00mm", "315.00mm", "450.00mm"}, name, set_names,
                             rows, columns);
}

void SingleCopyWindow::load_plate(const QString& name)
{
    sheet_form::loadPlate(name, plate_names, plate_label, pl_x, pl_y, pl_o, pl_g);
}

void SingleCopyWindow::load_units()
{
    sheet_form::relabelUnits(unit_label, unit->currentText(),
                             {sh_wd, sh_ht, prt_wd, prt_ht, left_margin, bottom_margin, bleed,
                              bleed_length, bleed_offset, xg, yg},
                             {&pl_x, &pl_y, &pl_o, &pl_g});
}

// ---- Script step

namespace {
// The step's items in their recorded order.
const char* const kStepKeys[] = {
    "plate_names", "set_names", "unit", "auto", "sh_wd", "sh_ht", "prt_wd", "prt_ht", "bleed",
    "ext_bleed", "fold_h", "fold_v", "bleed_length", "bleed_offset", "spine", "cut_color_picker",
    "cut_mark_color", "job_color_picker", "job_color", "rows", "columns", "fit_page",
    "fit_to_page", "no_pg", "pages_per_stack", "c_hor", "c_ver", "equal_margins", "scale_x",
    "scale_y", "percent", "xg", "yg", "left_margin", "bottom_margin", "r_mark", "r_offset",
    "top_strip", "plate_desc", "plate_desc_size", "job_desc", "job_desc_size", "job_location",
    "repeat", "flip_back", "auto_rotate", "duplex", "cut_marks", "inner", "top_down",
    "rotate_alternate", "head_to_head", "rect", "circle", "lmark", "toyo", "opa_dia", "s_margin",
    "t_margin", "w_margin", "place_template", "side_lay", "sheet_outline", "sheet_centre",
    "align_gripper", "layout"};
} // namespace

QString SingleCopyWindow::scriptLine() const { return form_step::itemLine(this, kStepKeys); }

void SingleCopyWindow::applyScriptLine(const QString& line)
{
    // Every recorded key but the manual layout, and Cut & Stack besides.
    form_step::applyItemLine(this, line, [this](const QString& key) -> QWidget* {
        if (same(key, QStringLiteral("cut_stack")))
            return cut_stack;
        if (same(key, QStringLiteral("layout")))
            return nullptr;
        return form_step::controlOf(this, kStepKeys, key);
    });
}

// ---- Options snapshot

SingleCopyOptions SingleCopyWindow::collectOptions() const
{
    SingleCopyOptions o;
    o.auto_sheet = auto_->isChecked();
    o.sh_wd = sh_wd->text();
    o.sh_ht = sh_ht->text();
    o.prt_wd = prt_wd->text();
    o.prt_ht = prt_ht->text();

    o.plate_names = plate_names->currentIndex();
    o.plate_name = plate_names->currentText();
    o.pl_x = pl_x;
    o.pl_y = pl_y;
    o.pl_o = pl_o;
    o.pl_g = pl_g;

    o.bleed = bleed->text();
    o.ext_bleed = ext_bleed->isChecked();
    o.bleed_length = bleed_length->text();
    o.bleed_offset = bleed_offset->text();
    o.spine = spine->text();
    o.fold_h = fold_h->text();
    o.fold_v = fold_v->text();
    o.cut_marks = cut_marks->isChecked();
    o.inner = inner->isChecked();
    o.cut_mark_color = cut_mark_color->text();

    o.sheet_centre = sheet_centre->isChecked();
    o.sheet_outline = sheet_outline->isChecked();
    o.side_lay = side_lay->isChecked();
    o.align_gripper = align_gripper->isChecked();
    o.r_mark = r_mark->isChecked();
    o.r_offset = r_offset->text();
    o.top_strip = top_strip->isChecked();
    o.job_color_picker = job_color_picker->currentIndex();
    o.job_color_picker_text = job_color_picker->currentText();
    o.job_color = job_color->text();

    o.rows = rows->text();
    o.columns = columns->text();
    o.xg = xg->text();
    o.yg = yg->text();
    o.left_margin = left_margin->text();
    o.bottom_margin = bottom_margin->text();
    o.equal_margins = equal_margins->isChecked();
    o.c_hor = c_hor->isChecked();
    o.c_ver = c_ver->isChecked();

    o.fit_page = fit_page->isChecked();
    o.no_pg = no_pg->text();
    o.fit_to_page = fit_to_page->isChecked();
    o.scale_x = scale_x->text();
    o.scale_y = scale_y->text();
    o.percent = percent->isChecked();

    o.job_desc = job_desc->text();
    o.job_desc_size = job_desc_size->text();
    o.job_location = job_location->currentIndex();
    o.plate_desc = plate_desc->text();
    o.plate_desc_size = plate_desc_size->text();

    o.repeat = repeat->currentIndex();
    o.repeat_text = repeat->currentText();
    o.duplex = duplex->isChecked();
    o.cut_stack = cut_stack->isChecked();
    o.pages_per_stack = pages_per_stack->text();
    o.flip_back = flip_back->isChecked();
    o.auto_rotate = auto_rotate->isChecked();
    o.auto_rotate_caption = auto_rotate->text();
    o.top_down = top_down->isChecked();
    o.rotate_alternate = rotate_alternate->isChecked();
    o.head_to_head = head_to_head->isChecked();
    o.place_template = place_template->isChecked();
    o.layout = layout->text();

    o.circle = circle->isChecked();
    o.lmark = lmark->isChecked();
    o.toyo = toyo->isChecked();
    o.rect = rect->isChecked();
    o.opa_dia = opa_dia->text();
    o.s_margin = s_margin->text();
    o.t_margin = t_margin->text();
    o.w_margin = w_margin->text();
    return o;
}
