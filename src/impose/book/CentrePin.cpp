#include "impose/book/CentrePin.h"

#include "impose/book/BookWriterPlan.h"
#include "window_kit/HandlerWiring.h"

#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "app/Module1_units.h"
#include "controls/HelpWindow.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using book::value;

CentrePin::CentrePin() : ui::Window("centre_pin")
{
    buildControls();
    Timer1 = script::makeTimer1(this, script_button);
    connectHandlers();
}

CentrePin* centre_pin() { return ui::window<CentrePin>("centre_pin"); }

void CentrePin::connectHandlers()
{
    auto onText = [this](QLineEdit* e, void (CentrePin::*h)()) { wiring::onText(this, e, h); };
    onText(sec_pages, &CentrePin::sec_pages_TextChange);
    onText(custom_sec, &CentrePin::custom_sec_TextChange);
    onText(min_pages, &CentrePin::min_pages_TextChange);
    onText(odd_sec_no, &CentrePin::odd_sec_no_TextChange);
    onText(bleed, &CentrePin::bleed_TextChange);
    onText(thick, &CentrePin::thick_TextChange);

    for (const auto& [i, radio] : hor) {
        const int index = i;
        connect(radio, &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                hor_Action(index);
        });
    }
    connect(cut_marks, &QCheckBox::toggled, this, [this] { cut_marks_Action(); });
    connect(ecut_marks, &QCheckBox::toggled, this, [this] { ecut_marks_Action(); });
    connect(sec_mark, &QCheckBox::toggled, this, [this] { sec_mark_Action(); });

    // Each pop-up keeps its hidden colour text equal to the chosen row.
    auto colour = [this](color_picker* picker, QLineEdit* text) {
        connect(picker, &QComboBox::currentIndexChanged, this,
                [picker, text](int row) { ui::setText(text, picker->color_value(row)); });
    };
    colour(cut_color_picker, cut_color);
    colour(ecut_color_picker, ecut_color);
    colour(scut_color_picker, scut_color);

    desc->installEventFilter(this);
    ui::installFileDrop(
        action_button,
        {[this](const QStringList& files) {
             ui::showDragFeedback(action_button, files, {QStringLiteral("pdf")});
         },
         [this] { ui::clearDragFeedback(action_button); },
         [this](const QStringList& files) {
             ui::clearDragFeedback(action_button);
             QStringList dropped;
             for (const QString& f : files)
                 if (FileTypes1::Pdf().accepts(f))
                     dropped << f;
             if (!dropped.isEmpty())
                 action_button_DropObject(dropped);
         }});
    connect(action_button, &QPushButton::clicked, this, [this] { action_button_Action(); });
    connect(help_button, &QPushButton::clicked, this, [this] { help_button_Action(); });
    connect(script_button, &QPushButton::clicked, this, [this] { script_button_Action(); });
}

// ---------------------------------------------------------------- section rules

void CentrePin::setBookKindLabel()
{
    const bool saddle = value(sec_pages->text()) == 0 && custom_sec->text().isEmpty();
    Label13->setText(saddle ? "SADDLE STITCH" : "SECTION SEWED");
}

void CentrePin::showMarkerGroup(bool shown)
{
    sec_mark->setVisible(shown);
    scut_color_picker->setVisible(shown);
    Label17->setVisible(shown);
    sm_width->setVisible(shown);
    unit_label(3)->setVisible(shown);
}

void CentrePin::sec_pages_TextChange()
{
    setBookKindLabel();
    if (value(sec_pages->text()) > 0) {
        ui::setText(min_pages, "4");
        min_pages->setEnabled(true);
        odd_sec_no->setEnabled(true);
        ui::setText(custom_sec, "");
        custom_sec->setEnabled(false);
        showMarkerGroup(true);
        ui::setChecked(sec_mark, true);
        ui::setText(sm_width, Module1::convert_units("3mm"));
        scut_color_picker->set_color("Black");
        if (hor(1)->isChecked())
            ui::setChecked(last_rotate, false);
    } else if (custom_sec->text().isEmpty()) {
        ui::setText(min_pages, "");
        min_pages->setEnabled(false);
        odd_sec_no->setEnabled(false);
        ui::setChecked(sec_mark, false);
        ui::setText(sm_width, Module1::convert_units("3mm"));
        scut_color_picker->set_color("None");
        showMarkerGroup(false);
        ui::setText(custom_sec, "");
        custom_sec->setEnabled(true);
    }
}

void CentrePin::custom_sec_TextChange()
{
    setBookKindLabel();
    if (!custom_sec->text().isEmpty()) {
        ui::setText(min_pages, "4");
        min_pages->setEnabled(true);
        odd_sec_no->setEnabled(true);
        showMarkerGroup(true);
        ui::setChecked(sec_mark, true);
        ui::setText(sm_width, "3");
        ui::setIndex(scut_color_picker, 0);
    } else if (value(sec_pages->text()) < 2) {
        ui::setText(min_pages, "");
        min_pages->setEnabled(false);
        odd_sec_no->setEnabled(false);
        ui::setChecked(sec_mark, false);
        ui::setText(sm_width, "3");
        ui::setIndex(scut_color_picker, 0);
        showMarkerGroup(false);
    }
}

void CentrePin::min_pages_TextChange()
{
    if (value(min_pages->text()) > 1) {
        showMarkerGroup(true);
        ui::setChecked(sec_mark, true);
        ui::setText(sm_width, "3");
        ui::setIndex(scut_color_picker, 0);
        if (hor(1)->isChecked())
            ui::setChecked(last_rotate, false);
    } else if (value(sec_pages->text()) < 2) {
        ui::setChecked(sec_mark, false);
        ui::setText(sm_width, "3");
        ui::setIndex(scut_color_picker, 0);
        showMarkerGroup(false);
    }
}

void CentrePin::odd_sec_no_TextChange()
{
    Label23->setText(value(odd_sec_no->text()) == 1 ? "section before last"
                                                    : "sections before last");
}

namespace {

bool endsInUnit(const QString& t)
{
    const QString end = t.right(2).toLower();
    return end == "in" || end == "mm" || end == "cm";
}

} // namespace

void CentrePin::bleed_TextChange()
{
    if (endsInUnit(bleed->text()))
        ui::setText(bleed, Module1::convert_units(bleed->text()));
    const bool usable = value(bleed->text()) > 0;
    ui::setChecked(centre_bleed, usable);
    centre_bleed->setEnabled(usable);
}

void CentrePin::thick_TextChange()
{
    if (endsInUnit(thick->text()))
        ui::setText(thick, Module1::convert_unitsd(thick->text(), 3));
    const bool usable = value(thick->text()) > 0;
    if (!usable)
        ui::setChecked(creep_scale, false);
    creep_scale->setEnabled(usable);
}

void CentrePin::hor_Action(int index)
{
    if (index == 0) {
        ui::setChecked(last_rotate, false);
        last_rotate->setEnabled(false);
        return;
    }
    ui::setChecked(last_rotate, value(sec_pages->text()) < 2);
    last_rotate->setEnabled(true);
}

// ---------------------------------------------------------------- marks

void CentrePin::cut_marks_Action()
{
    if (cut_marks->isChecked()) {
        cut_color_picker->set_color("Black");
        ui::setChecked(ecut_marks, value(extra->text()) > 0);
    } else {
        cut_color_picker->set_color("None");
        ui::setChecked(ecut_marks, false);
    }
}

void CentrePin::ecut_marks_Action()
{
    ecut_color_picker->set_color(ecut_marks->isChecked() ? "Black" : "None");
}

void CentrePin::sec_mark_Action()
{
    scut_color_picker->set_color(sec_mark->isChecked() ? "Black" : "None");
}

// ---------------------------------------------------------------- window events

void CentrePin::Event_Open()
{
    copyright_label->setText(Module1::copyright);
    Module1::delimiter = QStringLiteral("</> \n\r");
    action_button->setAcceptDrops(true);
    ui::setChecked(hor(0), true);
    ui::setChecked(last_rotate, false);
    last_rotate->setEnabled(false);
    progress->setVisible(false);
    for (int i = 0; unit_label(i); ++i)
        unit_label(i)->setText(Module1::pref_unit);
    ui::setText(sm_width, "1mm");
    ui::setText(bleed, "");
    ui::setText(thick, "");
    ui::setText(sec_pages, "");
    if (script::replaying())
        load_script();
    Timer1->start();
}

void CentrePin::Event_Close()
{
    Module1::openwindows.removeAll("centre_pin");
    help::closeHelp("centre_pin");
}

bool CentrePin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == desc && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, desc, &QLineEdit::selectAll);
        return false;
    }
    return ui::Window::eventFilter(watched, event);
}
