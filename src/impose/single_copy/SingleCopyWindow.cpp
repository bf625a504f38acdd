#include "impose/single_copy/SingleCopyWindow.h"

#include "window_kit/FormControls.h"
#include "window_kit/HandlerWiring.h"
#include "window_kit/RunButton.h"
#include "impose/sheet/SheetForm.h"
#include "impose/single_copy/SingleCopyLayout.h"
#include "app/Module1.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

SingleCopyWindow::SingleCopyWindow()
    : ModuleWindow(QStringLiteral("single_copy"), QStringLiteral("Impose Single Copy"))
{
    single_copy_layout::build(this);
    bindShared({QStringLiteral("Select PDF files to be imposed for Single Copy")});
    bindControls();
    connectHandlers();
}

void SingleCopyWindow::bindControls()
{
    TV_BIND(TabPanel1);
    TV_BIND(auto_rotate);
    TV_BIND(bottom_margin);
    TV_BIND(left_margin);
    TV_BIND(yg);
    TV_BIND(xg);
    TV_BIND(columns);
    TV_BIND(rows);
    TV_BIND(cut_mark_color);
    TV_BIND(bleed_offset);
    TV_BIND(bleed_length);
    TV_BIND(bleed);
    TV_BIND(prt_ht);
    TV_BIND(prt_wd);
    TV_BIND(sh_ht);
    TV_BIND(sh_wd);
    TV_BIND(duplex);
    TV_BIND(inner);
    TV_BIND(set_names);
    TV_BIND(Canvas1);
    TV_BIND(cut_color_picker);
    TV_BIND(BevelButton1);
    TV_BIND(cut_marks);
    TV_BIND(unit);
    TV_BIND(cut_stack);
    window_kit::bindControl(this, auto_, "auto");
    TV_BIND(layout);
    TV_BIND(fold_h);
    TV_BIND(fold_v);
    TV_BIND(plate_desc);
    TV_BIND(job_desc);
    TV_BIND(Label39);
    TV_BIND(Label40);
    TV_BIND(equal_margins);
    TV_BIND(plate_desc_size);
    TV_BIND(job_desc_size);
    TV_BIND(plate_names);
    TV_BIND(plate_label);
    TV_BIND(top_strip);
    TV_BIND(PushButton7);
    TV_BIND(PushButton6);
    TV_BIND(side_lay);
    TV_BIND(sheet_centre);
    TV_BIND(sheet_outline);
    TV_BIND(job_color);
    TV_BIND(job_color_picker);
    TV_BIND(scale_x);
    TV_BIND(scale_y);
    TV_BIND(percent);
    TV_BIND(no_pg);
    TV_BIND(fit_page);
    TV_BIND(Label45);
    TV_BIND(flip_back);
    TV_BIND(s_margin);
    TV_BIND(t_margin);
    TV_BIND(opalabel1);
    TV_BIND(opalabel2);
    TV_BIND(w_margin);
    TV_BIND(opalabel3);
    TV_BIND(opa_dia);
    TV_BIND(opalabel4);
    TV_BIND(fit_to_page);
    TV_BIND(r_mark);
    TV_BIND(r_offset);
    TV_BIND(pages_per_stack);
    TV_BIND(repeat);
    TV_BIND(circle);
    TV_BIND(lmark);
    TV_BIND(toyo);
    TV_BIND(spine);
    TV_BIND(place_template);
    TV_BIND(top_down);
    TV_BIND(rotate_alternate);
    TV_BIND(c_hor);
    TV_BIND(Label47);
    TV_BIND(c_ver);
    TV_BIND(head_to_head);
    TV_BIND(align_gripper);
    TV_BIND(ext_bleed);
    TV_BIND(rect);
    TV_BIND(job_location);
    unit_label = form_controls::controlSet<QLabel>(this, "unit_label");
    m_centring = margin_locks::Centring(xg, yg, left_margin, bottom_margin, inner, sheet_centre,
                                        equal_margins, c_hor, c_ver);
}

void SingleCopyWindow::connectHandlers()
{
    using W = SingleCopyWindow;
    wiring::onPress(this, BevelButton1, &W::BevelButton1_Action);
    wiring::onPress(this, PushButton6, &W::PushButton6_Action);
    wiring::onPress(this, PushButton7, &W::PushButton7_Action);

    wiring::onRow(this, set_names, &W::set_names_Change);
    wiring::onRow(this, plate_names, &W::plate_names_Change);
    wiring::onRow(this, unit, &W::unit_Change);
    wiring::onRow(this, cut_color_picker, &W::cut_color_picker_Change);
    wiring::onRow(this, job_color_picker, &W::job_color_picker_Change);

    wiring::onTick(this, auto_, &W::auto_Action);
    wiring::onTick(this, equal_margins, &W::equal_margins_Action);
    wiring::onTick(this, c_hor, &W::c_hor_Action);
    wiring::onTick(this, c_ver, &W::c_ver_Action);
    wiring::onTick(this, circle, &W::circle_Action);
    wiring::onTick(this, lmark, &W::lmark_Action);
    wiring::onTick(this, toyo, &W::toyo_Action);
    wiring::onTick(this, rect, &W::rect_Action);
    wiring::onTick(this, duplex, &W::duplex_Action);
    wiring::onTick(this, cut_stack, &W::cut_stack_Action);
    wiring::onTick(this, percent, &W::percent_Action);
    wiring::onTick(this, fit_page, &W::fit_page_Action);
    wiring::onTick(this, fit_to_page, &W::fit_to_page_Action);
    wiring::onTick(this, cut_marks, &W::cut_marks_Action);
    wiring::onTick(this, top_strip, &W::top_strip_Action);

    wiring::onText(this, columns, &W::columns_TextChange);
    wiring::onText(this, rows, &W::rows_TextChange);
    wiring::onText(this, layout, &W::layout_TextChange);
    wiring::onText(this, no_pg, &W::no_pg_TextChange);
    wiring::onText(this, job_desc, &W::job_desc_TextChange);

    wiring::onMouseDown(this, Label47, &W::Label47_MouseDown);
    wiring::onMouseDown(this, Label40, &W::Label40_MouseDown);
    wiring::onMouseDown(this, Label39, &W::Label39_MouseDown);
}

// ---- Opening and closing

void SingleCopyWindow::Event_Open()
{
    // The colour pop-ups select "None" as they open, before the window's own
    // opening; that selection fills their fields.
    sheet_form::openColourPopups({cut_color_picker, job_color_picker});

    beginOpening();
    for (QLineEdit* f : {rows, columns, xg, yg, static_cast<QLineEdit*>(left_margin),
                         static_cast<QLineEdit*>(bottom_margin)})
        ui::setText(f, QString());
    ui::setIndex(repeat, 0);
    ui::setChecked(duplex, true);
    ui::setText(fold_h, QStringLiteral("0"));
    ui::setText(fold_v, QStringLiteral("0"));
    ui::setChecked(r_mark, false);
    ui::setText(r_offset, QStringLiteral("3mm"));
    for (QCheckBox* b : {lmark, toyo, circle, rect})
        ui::setChecked(b, false);
    ui::setText(opa_dia, QStringLiteral("4mm"));
    ui::setText(s_margin, QStringLiteral("3mm"));
    ui::setText(t_margin, QStringLiteral("12.5mm"));
    ui::setText(w_margin, QStringLiteral("2mm"));
    ui::setChecked(place_template, true);
    init_defaults();
    progress->hide();
    job_color_picker->set_color(QStringLiteral("None"));
    for (int i = 0; unit_label.at(i); ++i)
        unit_label.at(i)->setText(Module1::pref_unit);
    openStep();
}

// ---- Run button and file intake

bool SingleCopyWindow::sizesGiven()
{
    return run_button::sheetSizesGiven(auto_, {sh_wd, sh_ht, prt_wd, prt_ht});
}

