#include "pages/join/JoinWindow.h"

#include "app/Module1.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/page_list.h"
#include "window_kit/HandlerWiring.h"
#include "pages/join/JoinLayout.h"
#include "window_kit/FormControls.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

JoinWindow::JoinWindow()
    : ModuleWindow(QStringLiteral("join"), QStringLiteral("Join Pages"))
{
    join_layout::build(this);
    bindShared({QStringLiteral("Select PDF files to be Joined")});
    TV_BIND(TabPanel1);
    TV_BIND(jpages);
    TV_BIND(g_x);
    TV_BIND(g_y);
    TV_BIND(constant_start);
    TV_BIND(constant_end);
    TV_BIND(Canvas1);
    TV_BIND(facing);
    TV_BIND(cover);
    TV_BIND(right_left);
    TV_BIND(left_right);
    TV_BIND(bleed);
    TV_BIND(bleed_len);
    TV_BIND(stroke_color_picker);
    TV_BIND(stroke_col);
    TV_BIND(mpages);
    TV_BIND(template_f);
    TV_BIND(template_oe_f);
    TV_BIND(template_oe);
    TV_BIND(fill_color_picker);
    TV_BIND(fill_col);
    TV_BIND(Label24);
    TV_BIND(Label25);
    TV_BIND(Label26);
    template_ = ui::control<QCheckBox>(this, QStringLiteral("template"));
    hor_ver = form_controls::controlSet<QRadioButton>(this, "hor_ver");
    unit_label = form_controls::controlSet<QLabel>(this, "unit_label");
    connectHandlers();
}

void JoinWindow::connectHandlers()
{
    using W = JoinWindow;
    wiring::onChoose(this, hor_ver, &W::hor_ver_Action);
    wiring::onText(this, jpages, &W::jpages_TextChange);
    wiring::onTick(this, left_right, &W::left_right_Action);
    wiring::onTick(this, right_left, &W::right_left_Action);
    wiring::onTick(this, facing, &W::facing_Action);
    wiring::onTick(this, constant_start, &W::constant_start_Action);
    wiring::onTick(this, constant_end, &W::constant_end_Action);
    wiring::onTick(this, template_, &W::template_Action);
    wiring::onTick(this, template_f, &W::template_f_Action);
    wiring::onTick(this, template_oe, &W::template_oe_Action);
    wiring::onTick(this, template_oe_f, &W::template_oe_f_Action);
    wiring::onRow(this, stroke_color_picker, &W::stroke_color_picker_Change);
    wiring::onRow(this, fill_color_picker, &W::fill_color_picker_Change);
}

// ---- Opening and closing

void JoinWindow::Event_Open()
{
    // The colour pop-ups select "None" as they open; the selection runs
    // their handlers, so the hidden colour texts read "None".
    for (color_picker* p : {stroke_color_picker, fill_color_picker}) {
        {
            const QSignalBlocker block(p);
            p->setCurrentIndex(-1);
        }
        ui::setIndex(p, 0);
    }
    beginOpening();
    for (QWidget* w : {static_cast<QWidget*>(mpages), static_cast<QWidget*>(Label24),
                       static_cast<QWidget*>(Label25), static_cast<QWidget*>(Label26),
                       static_cast<QWidget*>(progress)})
        w->setVisible(false);
    for (const auto& [i, l] : unit_label)
        l->setText(Module1::pref_unit);
    ui::setText(jpages, QString());
    openStep();
}

// ---- Options

void JoinWindow::jpages_TextChange()
{
    ui::setChecked(left_right, false);
    ui::setChecked(right_left, false);
    const bool pairs = jpages->text() == QLatin1String("2");
    right_left->setEnabled(pairs);
    left_right->setEnabled(pairs);
}

void JoinWindow::hor_ver_Action(int index)
{
    sindex = index;
    static const char* const captions[3][2] = {{"Left & Right", "Right & Left"},
                                              {"Top & Bottom", "Bottom & Top"},
                                              {"Back & Front", "Front & Back"}};
    if (index < 0 || index > 2)
        return;
    ui::setCaption(left_right, QString::fromLatin1(captions[index][0]));
    ui::setCaption(right_left, QString::fromLatin1(captions[index][1]));
}

void JoinWindow::left_right_Action()
{
    if (left_right->isChecked())
        ui::setChecked(right_left, false);
}

void JoinWindow::right_left_Action()
{
    if (right_left->isChecked())
        ui::setChecked(left_right, false);
}

void JoinWindow::facing_Action()
{
    if (facing->isChecked()) {
        ui::setText(jpages, QString());
        jpages->setEnabled(false);
        cover->setEnabled(true);
        ui::setChecked(cover, false);
        for (QCheckBox* b : {template_oe, template_oe_f, template_, template_f, constant_start,
                             constant_end})
            ui::setChecked(b, false);
        ui::setChecked(hor_ver(0), true);
    } else {
        jpages->setEnabled(true);
        cover->setEnabled(false);
        ui::setChecked(cover, false);
    }
}

void JoinWindow::constantBox(QCheckBox* box, QCheckBox* other)
{
    if (!box->isChecked())
        return;
    ui::setText(jpages, QString());
    jpages->setEnabled(false);
    for (QCheckBox* b : {facing, cover, template_oe, template_oe_f, template_, template_f, other})
        ui::setChecked(b, false);
    ui::setChecked(hor_ver(0), true);
}

void JoinWindow::constant_start_Action() { constantBox(constant_start, constant_end); }

void JoinWindow::constant_end_Action() { constantBox(constant_end, constant_start); }

void JoinWindow::showMergePages(bool shown)
{
    for (QWidget* w : {static_cast<QWidget*>(mpages), static_cast<QWidget*>(Label24),
                       static_cast<QWidget*>(Label25), static_cast<QWidget*>(Label26)})
        w->setVisible(shown);
}

void JoinWindow::mergeBox(QCheckBox* box, const QList<QCheckBox*>& others, bool showPages)
{
    if (!box->isChecked()) {
        ui::setChecked(hor_ver(0), true);
        ui::setText(mpages, QString());
        showMergePages(false);
        return;
    }
    for (QCheckBox* b : others)
        ui::setChecked(b, false);
    ui::setChecked(hor_ver(2), true);
    ui::setText(jpages, QStringLiteral("1"));
    if (showPages) {
        showMergePages(true);
        mpages->setFocus();
    } else {
        ui::setText(mpages, QString());
        showMergePages(false);
    }
    for (QCheckBox* b : {facing, cover, constant_start, constant_end})
        ui::setChecked(b, false);
}

void JoinWindow::template_Action() { mergeBox(template_, {template_f, template_oe, template_oe_f}, true); }

void JoinWindow::template_f_Action() { mergeBox(template_f, {template_, template_oe, template_oe_f}, true); }

void JoinWindow::template_oe_Action() { mergeBox(template_oe, {template_, template_f, template_oe_f}, false); }

void JoinWindow::template_oe_f_Action()
{
    mergeBox(template_oe_f, {template_, template_f, template_oe}, false);
}

void JoinWindow::stroke_color_picker_Change()
{
    ui::setText(stroke_col, stroke_color_picker->color_value(stroke_color_picker->currentIndex()));
}

void JoinWindow::fill_color_picker_Change()
{
    ui::setText(fill_col, fill_color_picker->color_value(fill_color_picker->currentIndex()));
}
