#include "impose/gang/GangWindow.h"

#include "impose/gang/GangLayout.h"
#include "window_kit/FormControls.h"
#include "window_kit/FormStep.h"
#include "window_kit/HandlerWiring.h"
#include "impose/sheet/SheetForm.h"
#include "app/Module1.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The gang step's items in their recorded order.
const char* const kStepKeys[] = {
    "plate_names", "set_names", "unit", "auto", "sh_wd", "sh_ht", "prt_wd", "prt_ht", "bleed",
    "fold_h", "fold_v", "bleed_length", "bleed_offset", "cut_color_picker", "cut_mark_color",
    "job_color_picker", "job_color", "rows", "columns", "fit_page", "fit_to_page", "no_pg",
    "centre_page", "equal_margins", "scale_x", "scale_y", "percent", "xg", "yg", "left_margin",
    "bottom_margin", "r_mark", "r_offset", "top_strip", "plate_desc", "plate_desc_size",
    "job_desc", "job_desc_size", "repeat", "height_wise", "width_wise", "reverse", "back",
    "auto_rotate", "duplex", "cut_marks", "inner", "opa", "lmark", "s_margin", "t_margin",
    "w_margin", "side_lay", "sheet_outline"};

} // namespace

GangWindow* gang() { return ui::window<GangWindow>(QStringLiteral("gang")); }

std::span<const char* const> GangWindow::stepKeys() { return kStepKeys; }

GangWindow::GangWindow()
    : ModuleWindow(QStringLiteral("gang"), QStringLiteral("Impose Gang Printing"))
{
    gang_layout::build(this);
    bindShared({QStringLiteral("Select PDF files to be imposed for Gang Printing")});
    bindControls();
    connectHandlers();
}

void GangWindow::bindControls()
{
    TV_BIND(TabPanel1);
    TV_BIND(Canvas1);
    TV_BIND(unit);
    TV_BIND(plate_names);
    TV_BIND(plate_label);
    TV_BIND(set_names);
    window_kit::bindControl(this, auto_, "auto");
    TV_BIND(sh_wd);
    TV_BIND(sh_ht);
    TV_BIND(BevelButton1);
    TV_BIND(prt_wd);
    TV_BIND(prt_ht);
    TV_BIND(bleed);
    TV_BIND(fold_h);
    TV_BIND(fold_v);
    TV_BIND(bleed_length);
    TV_BIND(bleed_offset);
    TV_BIND(cut_marks);
    TV_BIND(inner);
    TV_BIND(cut_color_picker);
    TV_BIND(cut_mark_color);
    TV_BIND(xg);
    TV_BIND(yg);
    TV_BIND(left_margin);
    TV_BIND(bottom_margin);
    TV_BIND(rows);
    TV_BIND(columns);
    TV_BIND(centre_page);
    TV_BIND(equal_margins);
    TV_BIND(scale_x);
    TV_BIND(scale_y);
    TV_BIND(percent);
    TV_BIND(fit_page);
    TV_BIND(no_pg);
    TV_BIND(Label45);
    TV_BIND(fit_to_page);
    TV_BIND(auto_rotate);
    TV_BIND(height_wise);
    TV_BIND(width_wise);
    TV_BIND(reverse);
    TV_BIND(duplex);
    TV_BIND(back);
    TV_BIND(cut_stack);
    TV_BIND(repeat);
    TV_BIND(page_wise);
    TV_BIND(layout);
    TV_BIND(sheet_outline);
    TV_BIND(side_lay);
    TV_BIND(sheet_centre);
    TV_BIND(top_strip);
    TV_BIND(r_mark);
    TV_BIND(r_offset);
    TV_BIND(opa);
    TV_BIND(lmark);
    TV_BIND(opalabel4);
    TV_BIND(opa_dia);
    TV_BIND(s_margin);
    TV_BIND(t_margin);
    TV_BIND(w_margin);
    TV_BIND(Label40);
    TV_BIND(job_desc);
    TV_BIND(job_desc_size);
    TV_BIND(Label39);
    TV_BIND(plate_desc);
    TV_BIND(plate_desc_size);
    TV_BIND(PushButton6);
    TV_BIND(PushButton7);
    TV_BIND(job_color_picker);
    TV_BIND(job_color);
    unit_label = form_controls::controlSet<QLabel>(this, "unit_label");
}

void GangWindow::connectHandlers()
{
    using W = GangWindow;
    wiring::onPress(this, BevelButton1, &W::BevelButton1_Action);
    wiring::onPress(this, PushButton6, &W::PushButton6_Action);
    wiring::onPress(this, PushButton7, &W::PushButton7_Action);

    wiring::onRow(this, unit, &W::unit_Change);
    wiring::onRow(this, set_names, &W::set_names_Change);
    wiring::onRow(this, plate_names, &W::plate_names_Change);
    wiring::onRow(this, cut_color_picker, &W::cut_color_picker_Change);
    wiring::onRow(this, job_color_picker, &W::job_color_picker_Change);

    wiring::onTick(this, auto_, &W::auto_Action);
    wiring::onTick(this, fit_page, &W::fit_page_Action);
    wiring::onTick(this, fit_to_page, &W::fit_to_page_Action);
    wiring::onTick(this, centre_page, &W::centre_page_Action);
    wiring::onTick(this, equal_margins, &W::equal_margins_Action);
    wiring::onTick(this, percent, &W::percent_Action);
    wiring::onTick(this, height_wise, &W::height_wise_Action);
    wiring::onTick(this, width_wise, &W::width_wise_Action);
    wiring::onTick(this, cut_marks, &W::cut_marks_Action);
    wiring::onTick(this, top_strip, &W::top_strip_Action);
    wiring::onTick(this, opa, &W::opa_Action);
    wiring::onTick(this, lmark, &W::lmark_Action);

    wiring::onText(this, columns, &W::columns_TextChange);
    wiring::onText(this, rows, &W::rows_TextChange);
    wiring::onText(this, no_pg, &W::no_pg_TextChange);
    wiring::onText(this, layout, &W::layout_TextChange);
    wiring::onText(this, job_desc, &W::job_desc_TextChange);

    wiring::onMouseDown(this, Label40, &W::Label40_MouseDown);
    wiring::onMouseDown(this, Label39, &W::Label39_MouseDown);
}

// ---- Opening and closing

void GangWindow::Event_Open()
{
    // The colour pop-ups select "None" as they open, before the window's own
    // opening; that selection fills their fields.
    sheet_form::openColourPopups({cut_color_picker, job_color_picker});

    beginOpening();
    for (QLineEdit* f : {rows, columns, static_cast<QLineEdit*>(xg), static_cast<QLineEdit*>(yg),
                         static_cast<QLineEdit*>(left_margin),
                         static_cast<QLineEdit*>(bottom_margin)})
        ui::setText(f, QString());
    ui::setChecked(repeat, false);
    ui::setChecked(duplex, true);
    ui::setText(fold_h, QStringLiteral("0"));
    ui::setText(fold_v, QStringLiteral("0"));
    ui::setChecked(r_mark, false);
    ui::setText(r_offset, QStringLiteral("3mm"));
    ui::setText(opa_dia, QStringLiteral("4mm"));
    ui::setText(s_margin, QStringLiteral("3mm"));
    ui::setText(t_margin, QStringLiteral("12.5mm"));
    ui::setText(w_margin, QStringLiteral("2mm"));
    init_defaults();
    progress->hide();
    job_color_picker->set_color(QStringLiteral("None"));
    for (int i = 0; unit_label.at(i); ++i)
        unit_label.at(i)->setText(Module1::pref_unit);
    openStep();
}

// ---- Run button and file intake

// ---- Presets and units

void GangWindow::init_defaults() { sheet_form::choosePresetDefaults(set_names, plate_names); }

void GangWindow::load_defaults(const QString& name)
{
    sheet_form::loadDefaults({sh_wd, sh_ht, prt_wd, prt_ht, left_margin, bottom_margin, bleed,
                              bleed_length, bleed_offset, cut_color_picker},
                             {"320.00mm", "475.00mm", "315.00mm", "450.00mm"}, name, set_names,
                             rows, columns);
}

void GangWindow::load_plate(const QString& name)
{
    sheet_form::loadPlate(name, plate_names, plate_label, pl_x, pl_y, pl_o, pl_g);
}

void GangWindow::load_units()
{
    sheet_form::relabelUnits(unit_label, unit->currentText(),
                             {sh_wd, sh_ht, prt_wd, prt_ht, left_margin, bottom_margin, bleed,
                              bleed_length, bleed_offset, xg, yg},
                             {&pl_x, &pl_y, &pl_o, &pl_g});
}

// ---- Script step

QString GangWindow::scriptLine() const { return form_step::itemLine(this, kStepKeys); }

void GangWindow::applyScriptLine(const QString& line)
{
    form_step::applyItemLine(this, line, [this](const QString& key) -> QWidget* {
        if (sheet_form::same(key, QStringLiteral("page_wise")))
            return page_wise;
        return form_step::controlOf(this, kStepKeys, key);
    });
}
