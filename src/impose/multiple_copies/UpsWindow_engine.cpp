// Presets, plates, the unit change, the script step and the options snapshot
// of the multiple-copies window.
#include "impose/multiple_copies/UpsWindow.h"

#include "window_kit/FormStep.h"
#include "impose/sheet/SheetForm.h"
#include "app/MainMenu.h"
#include "app/Module1.h"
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

// ---- Presets and plates

void UpsWindow::init_defaults()
{
    sheet_form::refillPresetPopups(set_names, plate_names);
    ui::setIndex(set_names, set_names->count() > 1 ? 1 : 0);
    ui::setIndex(plate_names, 0);
}

void UpsWindow::load_defaults(const QString& name)
{
    sheet_form::loadSheetPreset({sh_wd, sh_ht, prt_wd, prt_ht, left_margin, bottom_margin, bleed,
                                 bleed_length, bleed_offset, cut_color_picker},
                                {"320.00mm", "475.00mm", "310.00mm", "450.00mm"}, name,
                                set_names->currentText());
    ui::setText(columns, QString());
    ui::setText(rows, QString());
    sh_wd->setFocus();
    sh_wd->selectAll();
}

void UpsWindow::load_plate(const QString& name)
{
    sheet_form::loadPlate(name, plate_names, plate_label, pl_x, pl_y, pl_o, pl_g);
}

void UpsWindow::load_units()
{
    const QString oldUnit = unit_label.at(0)->text();
    const QString newUnit = unit->currentText();
    for (int i = 0; unit_label.at(i); ++i)
        unit_label.at(i)->setText(newUnit);
    Module1::pref_unit = newUnit;
    sheet_form::rewriteLengths({sh_wd, sh_ht, prt_wd, prt_ht, left_margin, bottom_margin, bleed,
                                bleed_length, bleed_offset, xg, yg},
                               oldUnit);
    // The chosen plate stays the same plate: its values follow the unit.
    for (double* v : {&pl_x, &pl_y, &pl_o, &pl_g})
        *v = num::val(Module1::convert_units(num::plain(*v) + oldUnit));
    if (plateChosen())
        plate_label->setText(num::format(pl_x, QStringLiteral("-0.00")) + QLatin1Char('x')
                             + num::format(pl_y, QStringLiteral("-0.00")));
    // The scale label keeps its "%" while the scale is a percentage; every
    // other label shows the new unit, the special-mark ones included.
    if (percent->isChecked())
        unit_label.at(6)->setText(QStringLiteral("%"));
}

// ---- Script step

namespace {
// The step's items in their recorded order.
const char* const kStepKeys[] = {
    "plate_names", "set_names", "unit", "auto", "sh_wd", "sh_ht", "prt_wd", "prt_ht",
    "flexible_height", "bleed", "fold_h", "fold_v", "bleed_length", "bleed_offset", "spine",
    "cut_color_picker", "cut_mark_color", "job_color_picker", "job_color", "rows", "columns",
    "fit_page", "c_hor", "c_ver", "equal_margins", "scale_x", "scale_y", "percent", "xg", "yg",
    "left_margin", "bottom_margin", "r_mark", "r_offset", "top_strip", "plate_desc",
    "plate_desc_size", "job_desc", "job_location", "job_desc_size", "mixed", "flip_back",
    "auto_rotate", "head", "rotate_alternate", "turn", "tumble", "duplex", "fill_blanks", "cg",
    "cut_marks", "inner", "rect", "circle", "lmark", "toyo", "opa_dia", "s_margin", "t_margin",
    "w_margin", "place_template", "sheet_outline", "side_lay", "sheet_centre", "align_gripper"};

} // namespace

QString UpsWindow::scriptLine() const { return form_step::itemLine(this, kStepKeys); }

void UpsWindow::applyScriptLine(const QString& line)
{
    form_step::applyItemLine(this, line, [this](const QString& key) {
        return form_step::controlOf(this, kStepKeys, key);
    });
}

// ---- Options snapshot

UpsOptions UpsWindow::collectOptions() const
{
    UpsOptions o;
    o.pref_unit = Module1::pref_unit;

    o.auto_sheet = auto_->isChecked();
    o.sh_wd = sh_wd->text();
    o.sh_ht = sh_ht->text();
    o.prt_wd = prt_wd->text();
    o.prt_ht = prt_ht->text();
    o.flexible_height = flexible_height->isChecked();

    o.set_names = set_names->currentIndex();
    o.set_name = set_names->currentText();
    o.plate_names = plate_names->currentIndex();
    o.plate_name = plate_names->currentText();
    o.pl_x = pl_x;
    o.pl_y = pl_y;
    o.pl_o = pl_o;
    o.pl_g = pl_g;

    o.bleed = bleed->text();
    o.bleed_length = bleed_length->text();
    o.bleed_offset = bleed_offset->text();
    o.spine = spine->text();
    o.fold_h = fold_h->text();
    o.fold_v = fold_v->text();
    o.cut_marks = cut_marks->isChecked();
    o.inner = inner->isChecked();
    o.cut_color_picker = cut_color_picker->currentIndex();
    o.cut_mark_color = cut_mark_color->text();

    o.job_color_picker = job_color_picker->currentIndex();
    o.job_color_picker_text = job_color_picker->currentText();
    o.job_color = job_color->text();

    o.rows = rows->text();
    o.columns = columns->text();
    o.fit_page = fit_page->isChecked();
    o.c_hor = c_hor->isChecked();
    o.c_ver = c_ver->isChecked();
    o.equal_margins = equal_margins->isChecked();
    o.scale_x = scale_x->text();
    o.scale_y = scale_y->text();
    o.percent = percent->isChecked();
    o.xg = xg->text();
    o.yg = yg->text();
    o.left_margin = left_margin->text();
    o.bottom_margin = bottom_margin->text();

    o.r_mark = r_mark->isChecked();
    o.r_offset = r_offset->text();
    o.top_strip = top_strip->isChecked();
    o.sheet_outline = sheet_outline->isChecked();
    o.side_lay = side_lay->isChecked();
    o.sheet_centre = sheet_centre->isChecked();
    o.align_gripper = align_gripper->isChecked();

    o.plate_desc = plate_desc->text();
    o.plate_desc_size = plate_desc_size->text();
    o.job_desc = job_desc->text();
    o.job_desc_size = job_desc_size->text();
    o.job_location = job_location->currentIndex();
    o.job_location_text = job_location->currentText();

    o.mixed = mixed->isChecked();
    o.flip_back = flip_back->isChecked();
    o.auto_rotate = auto_rotate->isChecked();
    o.auto_rotate_caption = auto_rotate->text();
    o.head = head->isChecked();
    o.rotate_alternate = rotate_alternate->isChecked();
    o.turn = turn->isChecked();
    o.tumble = tumble->isChecked();
    o.duplex = duplex->isChecked();
    o.fill_blanks = fill_blanks->isChecked();
    o.cg = cg->text();
    o.place_template = place_template->isChecked();

    o.rect = rect->isChecked();
    o.circle = circle->isChecked();
    o.lmark = lmark->isChecked();
    o.toyo = toyo->isChecked();
    o.opa_dia = opa_dia->text();
    o.s_margin = s_margin->text();
    o.t_margin = t_margin->text();
    o.w_margin = w_margin->text();
    return o;
}
