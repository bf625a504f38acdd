#include "impose/multiple_copies/UpsWindow.h"

#include "window_kit/FormControls.h"
#include "window_kit/HandlerWiring.h"
#include "window_kit/RunButton.h"
#include "impose/sheet/SheetForm.h"
#include "impose/multiple_copies/UpsLayout.h"
#include "app/Module1.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

UpsWindow::UpsWindow()
    : ModuleWindow(QStringLiteral("ups"), QStringLiteral("MULTIPLE COPIES"))
{
    ups_layout::build(this);
    bindShared({QStringLiteral("Select PDF files to be modified")});
    bindControls();
    connectHandlers();
}

void UpsWindow::bindControls()
{
    TV_BIND(TabPanel1);
    TV_BIND(Canvas1);
    TV_BIND(Label1);
    TV_BIND(Label11);
    TV_BIND(Label2);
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
    TV_BIND(flexible_height);
    TV_BIND(bleed);
    TV_BIND(fold_h);
    TV_BIND(fold_v);
    TV_BIND(bleed_length);
    TV_BIND(bleed_offset);
    TV_BIND(spine);
    TV_BIND(cut_color_picker);
    TV_BIND(cut_mark_color);
    TV_BIND(cut_marks);
    TV_BIND(inner);
    TV_BIND(sheet_centre);
    TV_BIND(job_color_picker);
    TV_BIND(job_color);
    TV_BIND(sheet_outline);
    TV_BIND(side_lay);
    TV_BIND(align_gripper);
    TV_BIND(place_template);
    TV_BIND(r_mark);
    TV_BIND(r_offset);
    TV_BIND(top_strip);
    TV_BIND(toyo);
    TV_BIND(rect);
    TV_BIND(lmark);
    TV_BIND(circle);
    TV_BIND(opalabel4);
    TV_BIND(opa_dia);
    TV_BIND(opalabel1);
    TV_BIND(s_margin);
    TV_BIND(opalabel2);
    TV_BIND(t_margin);
    TV_BIND(opalabel3);
    TV_BIND(w_margin);
    TV_BIND(Label41);
    TV_BIND(c_hor);
    TV_BIND(c_ver);
    TV_BIND(equal_margins);
    TV_BIND(rows);
    TV_BIND(columns);
    TV_BIND(fit_page);
    TV_BIND(scale_x);
    TV_BIND(scale_y);
    TV_BIND(percent);
    TV_BIND(xg);
    TV_BIND(yg);
    TV_BIND(left_margin);
    TV_BIND(bottom_margin);
    TV_BIND(Label38);
    TV_BIND(job_desc);
    TV_BIND(job_location);
    TV_BIND(job_desc_size);
    TV_BIND(Label37);
    TV_BIND(plate_desc);
    TV_BIND(plate_desc_size);
    TV_BIND(PushButton7);
    TV_BIND(PushButton6);
    TV_BIND(flip_back);
    TV_BIND(head);
    TV_BIND(rotate_alternate);
    TV_BIND(mixed);
    TV_BIND(duplex);
    TV_BIND(auto_rotate);
    TV_BIND(turn);
    TV_BIND(tumble);
    TV_BIND(fill_blanks);
    TV_BIND(cg_label);
    TV_BIND(cg);
    unit_label = form_controls::controlSet<QLabel>(this, "unit_label");
    m_centring = margin_locks::Centring(xg, yg, left_margin, bottom_margin, inner, sheet_centre,
                                        equal_margins, c_hor, c_ver);
}

void UpsWindow::connectHandlers()
{
    using W = UpsWindow;
    wiring::onPress(this, BevelButton1, &W::BevelButton1_Action);
    wiring::onPress(this, PushButton6, &W::PushButton6_Action);
    wiring::onPress(this, PushButton7, &W::PushButton7_Action);

    wiring::onRow(this, set_names, &W::set_names_Change);
    wiring::onRow(this, unit, &W::unit_Change);
    wiring::onRow(this, plate_names, &W::plate_names_Change);
    wiring::onRow(this, cut_color_picker, &W::cut_color_picker_Change);
    wiring::onRow(this, job_color_picker, &W::job_color_picker_Change);

    wiring::onTick(this, auto_, &W::auto_Action);
    wiring::onTick(this, flexible_height, &W::flexible_height_Action);
    wiring::onTick(this, cut_marks, &W::cut_marks_Action);
    wiring::onTick(this, top_strip, &W::top_strip_Action);
    wiring::onTick(this, toyo, &W::toyo_Action);
    wiring::onTick(this, rect, &W::rect_Action);
    wiring::onTick(this, lmark, &W::lmark_Action);
    wiring::onTick(this, circle, &W::circle_Action);
    wiring::onTick(this, c_hor, &W::c_hor_Action);
    wiring::onTick(this, c_ver, &W::c_ver_Action);
    wiring::onTick(this, equal_margins, &W::equal_margins_Action);
    wiring::onTick(this, fit_page, &W::fit_page_Action);
    wiring::onTick(this, percent, &W::percent_Action);
    wiring::onTick(this, head, &W::head_Action);
    wiring::onTick(this, mixed, &W::mixed_Action);
    wiring::onTick(this, duplex, &W::duplex_Action);
    wiring::onTick(this, turn, &W::turn_Action);
    wiring::onTick(this, tumble, &W::tumble_Action);

    wiring::onText(this, rows, &W::rows_TextChange);
    wiring::onText(this, columns, &W::columns_TextChange);

    wiring::onMouseDown(this, Label37, &W::Label37_MouseDown);
    wiring::onMouseDown(this, Label38, &W::Label38_MouseDown);
    wiring::onMouseDown(this, Label41, &W::Label41_MouseDown);
}

// ---- Opening and closing

void UpsWindow::Event_Open()
{
    // The colour pop-ups select their first row "None" as they open, before
    // the window's own opening; that selection runs the window's handlers.
    sheet_form::openColourPopups({cut_color_picker, job_color_picker});

    beginOpening();
    for (QLineEdit* f : {rows, columns, static_cast<QLineEdit*>(xg), static_cast<QLineEdit*>(yg),
                         static_cast<QLineEdit*>(left_margin),
                         static_cast<QLineEdit*>(bottom_margin)})
        ui::setText(f, QString());
    ui::setText(fold_h, QStringLiteral("0"));
    ui::setText(fold_v, QStringLiteral("0"));
    ui::setText(r_offset, QStringLiteral("3mm"));
    for (QCheckBox* b : {r_mark, lmark, toyo, circle, rect})
        ui::setChecked(b, false);
    ui::setText(opa_dia, QStringLiteral("4mm"));
    ui::setText(s_margin, QStringLiteral("3mm"));
    ui::setText(t_margin, QStringLiteral("12.5mm"));
    ui::setText(w_margin, QStringLiteral("2mm"));
    ui::setChecked(place_template, true);
    init_defaults();
    ui::setChecked(duplex, true);
    ui::setChecked(mixed, false);
    ui::setChecked(auto_rotate, true);
    ui::setChecked(duplex, true);
    sheet_centre->setVisible(false);
    ui::setChecked(fill_blanks, false);
    fill_blanks->setVisible(false);
    cg_label->setVisible(false);
    cg->setVisible(false);
    ui::setText(cg, QString());
    progress->setVisible(false);
    job_color_picker->set_color(QStringLiteral("None"));
    for (int i = 0; unit_label.at(i); ++i)
        unit_label.at(i)->setText(Module1::pref_unit);
    openStep();
}

// ---- Run button and file intake

bool UpsWindow::sizesGiven()
{
    return run_button::sheetSizesGiven(auto_, {sh_wd, sh_ht, prt_wd, prt_ht});
}

