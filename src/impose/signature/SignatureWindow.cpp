// The folded-signature window: building it, opening and closing, the run
// button and the replay of its script step.
#include "impose/signature/SignatureWindow.h"

#include "window_kit/FormControls.h"
#include "window_kit/FormStep.h"
#include "window_kit/HandlerWiring.h"
#include "impose/sheet/SheetForm.h"
#include "impose/signature/SignatureLayout.h"
#include "impose/signature/SignatureTemplates.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Module1_text.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/BaseFont.h"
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
#include <QTextEdit>

SignatureWindow::SignatureWindow()
    : ModuleWindow(QStringLiteral("signature"), QStringLiteral("Folded Signatures"))
{
    signature_layout::build(this);
    bindShared({QStringLiteral("Select PDF files to be modified")});
    bindControls();
    for (QLineEdit* f : {sides, rows, columns, sec_pages})
        f->setReadOnly(true);
    connectHandlers();
}

void SignatureWindow::bindControls()
{
    TV_BIND(TabPanel1);
    TV_BIND(Canvas1);
    TV_BIND(Label1);
    TV_BIND(Label11);
    TV_BIND(plate_names);
    TV_BIND(plate_label);
    TV_BIND(set_names);
    TV_BIND(Label2);
    TV_BIND(unit);
    TV_BIND(sh_wd);
    TV_BIND(sh_ht);
    TV_BIND(BevelButton1);
    TV_BIND(Label30);
    TV_BIND(prt_wd);
    TV_BIND(prt_ht);
    TV_BIND(bleed);
    TV_BIND(cut_marks);
    TV_BIND(inner);
    TV_BIND(bleed_length);
    TV_BIND(bleed_offset);
    TV_BIND(cut_color_picker);
    TV_BIND(cut_mark_color);
    TV_BIND(pageno);
    TV_BIND(sec_color_picker);
    TV_BIND(sec_color);
    TV_BIND(sec_width);
    TV_BIND(side_lay);
    TV_BIND(r_mark);
    TV_BIND(r_offset);
    TV_BIND(top_strip);
    TV_BIND(draw_sheet);
    TV_BIND(last_section);
    TV_BIND(odd_section);
    TV_BIND(add_blanks);
    TV_BIND(signature_type);
    TV_BIND(sides);
    TV_BIND(rows);
    TV_BIND(columns);
    TV_BIND(sec_pages);
    TV_BIND(page_order_label);
    TV_BIND(custom);
    TV_BIND(page_order_help_label);
    TV_BIND(copy_to_custom);
    TV_BIND(load_from);
    TV_BIND(save_as);
    TV_BIND(join_button);
    TV_BIND(h_gap);
    TV_BIND(v_gap);
    TV_BIND(align_gripper);
    window_kit::bindControl(this, template_, "template");
    TV_BIND(Label38);
    TV_BIND(job_desc);
    TV_BIND(job_desc_size);
    TV_BIND(Label37);
    TV_BIND(plate_desc);
    TV_BIND(plate_desc_size);
    TV_BIND(PushButton6);
    TV_BIND(PushButton7);
    unit_label = form_controls::controlSet<QLabel>(this, "unit_label");
}

void SignatureWindow::connectHandlers()
{
    using W = SignatureWindow;
    wiring::onPress(this, copy_to_custom, &W::copy_to_custom_Action);
    wiring::onPress(this, save_as, &W::save_as_Action);
    wiring::onPress(this, load_from, &W::load_from_Action);
    wiring::onPress(this, join_button, &W::join_button_Action);
    wiring::onPress(this, BevelButton1, &W::BevelButton1_Action);
    wiring::onPress(this, PushButton6, &W::PushButton6_Action);
    wiring::onPress(this, PushButton7, &W::PushButton7_Action);

    wiring::onText(this, sides, &W::sides_TextChange);
    wiring::onText(this, rows, &W::rows_TextChange);
    wiring::onText(this, columns, &W::columns_TextChange);
    wiring::onText(this, sec_pages, &W::sec_pages_TextChange);
    wiring::onText(this, odd_section, &W::odd_section_TextChange);
    wiring::onText(this, h_gap, &W::h_gap_TextChange);
    wiring::onText(this, v_gap, &W::v_gap_TextChange);
    // The sheet fields answer the user's editing only, so a preset that
    // empties or fills them from code keeps its choice and its print size.
    connect(sh_wd, &QLineEdit::textEdited, this, [this] { sh_wd_SelChange(); });
    connect(sh_ht, &QLineEdit::textEdited, this, [this] { sh_ht_SelChange(); });

    wiring::onRow(this, signature_type, &W::signature_type_Change);
    wiring::onRow(this, set_names, &W::set_names_Change);
    wiring::onRow(this, unit, &W::unit_Change);
    wiring::onRow(this, plate_names, &W::plate_names_Change);
    wiring::onRow(this, cut_color_picker, &W::cut_color_picker_Change);
    wiring::onRow(this, sec_color_picker, &W::sec_color_picker_Change);

    wiring::onTick(this, r_mark, &W::r_mark_Action);
    wiring::onTick(this, top_strip, &W::top_strip_Action);

    wiring::onMouseDown(this, Label37, &W::Label37_MouseDown);
    wiring::onMouseDown(this, Label38, &W::Label38_MouseDown);
}

// ---- Opening and closing

void SignatureWindow::Event_Open()
{
    // The colour pop-ups select their first row "None" as they open, before
    // the window's own opening; that selection runs the window's handlers.
    sheet_form::openColourPopups({cut_color_picker, sec_color_picker});

    copyright_label->setText(Module1::copyright);
    action_button->setAcceptDrops(true);
    ui::setText(rows, QString());
    ui::setText(columns, QString());
    progress->setVisible(false);
    sec_color_picker->set_color(QStringLiteral("None"));
    ui::setText(r_offset, Module1::convert_units(QStringLiteral("3mm")));
    ui::setFontSize(page_order_help_label, 9);
    start_unit = Module1::pref_unit;
    init_defaults();
    ui::setText(sec_width, Module1::convert_units(QStringLiteral("3mm")) + QLatin1Char(',')
                               + Module1::convert_units(QStringLiteral("12mm"))
                               + QStringLiteral(",F"));
    load_signature_template();
    for (int i = 0; unit_label.at(i); ++i)
        unit_label.at(i)->setText(Module1::pref_unit);
    join_button->setVisible(true);
    openStep();
}

void SignatureWindow::Event_Close()
{
    Module1::pref_unit = start_unit;
    ModuleWindow::Event_Close();
}

void SignatureWindow::load_signature_template()
{
    {
        const QSignalBlocker block(signature_type);
        signature_type->clear();
        signature_type->addItem(QStringLiteral("Custom"));
    }
    // QTextEdit keeps paragraphs, so its text comes back with LF where the
    // built-in text has CR; split_line takes either.
    sig_template = Module1::split_line(template_->toPlainText());
    const QStringList names = sig_templates::templateNames(sig_template);
    {
        const QSignalBlocker block(signature_type);
        signature_type->addItems(names);
        signature_type->setCurrentIndex(-1);
    }
    if (!names.isEmpty()) {
        const sig_templates::Template first = sig_templates::findTemplate(sig_template, names.first());
        sheet = sig_templates::count(first.fields[0]);
        ui::setText(rows, first.fields[1]);
        ui::setText(columns, first.fields[2]);
        ui::setText(sec_pages, first.fields[3]);
        ui::setText(h_gap, first.fields[4]);
        ui::setText(v_gap, first.fields[5]);
        ui::setChecked(align_gripper, Module1::true_false(first.fields[6]));
    }
    ui::setIndex(signature_type, signature_type->count() > 1 ? 1 : 0);
}

// ---- Run button and file intake

SignatureWindow* signature() { return ui::window<SignatureWindow>(QStringLiteral("signature")); }
