#include "pages/resize/ResizeWindow.h"

#include "app/Module1.h"
#include "app/Module1_units.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "controls/page_list.h"
#include "window_kit/HandlerWiring.h"
#include "pages/resize/ResizeLayout.h"
#include "window_kit/FormControls.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

ResizeWindow::ResizeWindow()
    : ModuleWindow(QStringLiteral("resize"), QStringLiteral("Resize Pages"))
{
    setFirePolicy(FirePolicy::Always);
    resize_layout::build(this);
    bindShared({QStringLiteral("Select PDF files to resize")});
    TV_BIND(Canvas1);
    TV_BIND(label_top);
    TV_BIND(label_bottom);
    TV_BIND(label_left);
    TV_BIND(label_right);
    TV_BIND(topm);
    TV_BIND(bottomm);
    TV_BIND(leftm);
    TV_BIND(rightm);
    TV_BIND(Label13);
    TV_BIND(Label15);
    TV_BIND(set_size_label);
    TV_BIND(set_size);
    TV_BIND(anchor_box);
    TV_BIND(mixed_alignments);
    TV_BIND(as_bleed_pdf);
    TV_BIND(as_bleed_jpeg);
    TV_BIND(common);
    TV_BIND(crop_page);
    TV_BIND(rotate_page);
    TV_BIND(font_size);
    TV_BIND(desc);
    TV_BIND(cut_mark_length);
    TV_BIND(fill_label);
    TV_BIND(fill_color_picker);
    TV_BIND(fill_col);
    TV_BIND(pg_no);
    TV_BIND(pg_label);
    sides = form_controls::controlSet<QRadioButton>(this, "sides");
    anchor = form_controls::controlSet<QRadioButton>(this, "anchor");
    action_button->setFocusPolicy(Qt::NoFocus);
    connectHandlers();
}

void ResizeWindow::connectHandlers()
{
    using W = ResizeWindow;
    wiring::onChoose(this, sides, &W::sides_Action);
    wiring::onChoose(this, anchor, &W::anchor_Action);
    wiring::onText(this, static_cast<QLineEdit*>(pg_no), &W::pg_no_TextChange);
    wiring::onText(this, font_size, &W::font_size_TextChange);
    wiring::onTick(this, set_size, &W::set_size_Action);
    wiring::onTick(this, as_bleed_pdf, &W::as_bleed_pdf_Action);
    wiring::onTick(this, as_bleed_jpeg, &W::as_bleed_jpeg_Action);
    wiring::onTick(this, crop_page, &W::crop_page_Action);
    wiring::onTick(this, rotate_page, &W::rotate_page_Action);
    wiring::onRow(this, fill_color_picker, &W::fill_color_picker_Change);
    for (measure_n* f : {topm, bottomm, leftm, rightm})
        wiring::onEvent(f, QEvent::KeyPress, [this, f](QEvent* e) {
            margin_KeyDown(f, static_cast<QKeyEvent*>(e)->key());
        });
}

// ---- Opening and closing

void ResizeWindow::Event_Open()
{
    beginOpening();
    ui::setChecked(sides(2), true);
    topm->setFocus();
    mixed_alignments->setVisible(false);
    ui::setChecked(as_bleed_pdf, false);
    ui::setChecked(as_bleed_jpeg, false);
    ui::setChecked(set_size, false);
    progress->setVisible(false);
    Label13->setText(Module1::pref_unit);
    Label15->setText(Module1::pref_unit);
    fill_color_picker->set_color(QStringLiteral("White"));
    const bool measured = !Module1::pdf_name.isEmpty();
    crop_page->setVisible(measured);
    rotate_page->setVisible(measured);
    openStep();
}

// ---- Options

void ResizeWindow::sides_Action(int index)
{
    pg_no->setVisible(false);
    pg_label->setVisible(false);
    switch (index) {
    case 0:
        ui::setText(pg_no, QStringLiteral("Odd"));
        break;
    case 1:
        ui::setText(pg_no, QStringLiteral("Even"));
        break;
    case 2:
        ui::setText(pg_no, QStringLiteral("All"));
        break;
    case 3:
        ui::setText(pg_no, QStringLiteral("1"));
        pg_no->setVisible(true);
        pg_label->setVisible(true);
        pg_no->setFocus();
        break;
    default:
        break;
    }
}

void ResizeWindow::pg_no_TextChange()
{
    const QString t = pg_no->text().toUpper();
    if (t == QLatin1String("R") || t == QLatin1String("L"))
        ui::setText(pg_no, QStringLiteral("Right,Left"));
    else if (t == QLatin1String("B") || t == QLatin1String("T"))
        ui::setText(pg_no, QStringLiteral("Bottom,Top"));
}

void ResizeWindow::margin_KeyDown(measure_n* field, int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    const QString text = field->text();
    for (measure_n* f : {topm, bottomm, leftm, rightm})
        if (f != field)
            ui::setText(f, text);
}

void ResizeWindow::setMargins(const QString& text)
{
    for (measure_n* f : {topm, bottomm, leftm, rightm})
        ui::setText(f, text);
}

void ResizeWindow::set_size_Action()
{
    ui::setChecked(mixed_alignments, false);
    mixed_alignments->setVisible(false);
    const bool on = set_size->isChecked();
    if (on) {
        for (QCheckBox* b : {crop_page, as_bleed_pdf, as_bleed_jpeg, rotate_page})
            ui::setChecked(b, false);
        for (QWidget* w : std::initializer_list<QWidget*>{label_top, topm, label_bottom, bottomm})
            w->setVisible(false);
        label_left->setText(QStringLiteral("Width"));
        label_right->setText(QStringLiteral("Height"));
        anchor_box->setVisible(true);
        for (const auto& [i, b] : anchor) {
            b->setVisible(true);
            if (i == 4)
                ui::setChecked(b, true);
        }
        ui::setText(leftm, QString());
        ui::setText(rightm, QString());
        leftm->setFocus();
        ui::setChecked(sides(2), true);
        if (!Module1::pdf_name.isEmpty()) {
            ui::setChecked(mixed_alignments, false);
            mixed_alignments->setVisible(true);
        }
        set_size_label->setVisible(true);
        return;
    }
    label_top->setVisible(true);
    topm->setVisible(true);
    ui::setText(topm, QString());
    label_bottom->setVisible(true);
    bottomm->setVisible(true);
    ui::setText(bottomm, QString());
    label_left->setText(QStringLiteral("Left"));
    label_right->setText(QStringLiteral("Right"));
    ui::setText(leftm, QString());
    ui::setText(rightm, QString());
    anchor_box->setVisible(false);
    for (const auto& [i, b] : anchor)
        b->setVisible(false);
    topm->setFocus();
    ui::setChecked(sides(2), true);
    set_size_label->setVisible(false);
}

void ResizeWindow::anchor_Action(int index) { anchor_index = index; }

void ResizeWindow::enterBleed()
{
    for (QCheckBox* b : {set_size, crop_page, rotate_page})
        ui::setChecked(b, false);
    setMargins(Module1::convert_units(QStringLiteral("2mm")));
    fill_label->setVisible(false);
    fill_color_picker->setVisible(false);
}

void ResizeWindow::leaveBleed()
{
    setMargins(QString());
    fill_label->setVisible(true);
    fill_color_picker->setVisible(true);
    fill_color_picker->set_color(QStringLiteral("White"));
}

void ResizeWindow::as_bleed_pdf_Action()
{
    if (as_bleed_pdf->isChecked()) {
        enterBleed();
        ui::setChecked(as_bleed_jpeg, false);
    } else if (!as_bleed_jpeg->isChecked()) {
        leaveBleed();
    }
}

void ResizeWindow::as_bleed_jpeg_Action()
{
    if (as_bleed_jpeg->isChecked()) {
        enterBleed();
        ui::setChecked(as_bleed_pdf, false);
        ui::setChecked(common, false);
        common->setVisible(true);
        return;
    }
    common->setVisible(false);
    if (!as_bleed_pdf->isChecked())
        leaveBleed();
}

void ResizeWindow::codeMode(QCheckBox* box, QCheckBox* other, const QString& code)
{
    ui::setChecked(mixed_alignments, false);
    mixed_alignments->setVisible(false);
    const bool on = box->isChecked();
    if (on)
        for (QCheckBox* b : {set_size, as_bleed_pdf, as_bleed_jpeg, other})
            ui::setChecked(b, false);
    for (measure_n* f : {topm, rightm, bottomm, leftm})
        ui::setText(f, on ? code : QString());
}

void ResizeWindow::crop_page_Action() { codeMode(crop_page, rotate_page, QStringLiteral("M")); }

void ResizeWindow::rotate_page_Action() { codeMode(rotate_page, crop_page, QStringLiteral("R")); }

void ResizeWindow::fill_color_picker_Change()
{
    ui::setText(fill_col, fill_color_picker->color_value(fill_color_picker->currentIndex()));
}

void ResizeWindow::font_size_TextChange()
{
    if (font_size->text().isEmpty())
        ui::setText(desc, QString());
}
