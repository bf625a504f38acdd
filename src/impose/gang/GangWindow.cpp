#include "impose/gang/GangWindow.h"

#include "impose/gang/GangLayout.h"
#include "window_kit/FormStep.h"
#include "window_kit/HandlerWiring.h"
#include "window_kit/RunButton.h"
#include "impose/sheet/SheetForm.h"
#include "app/Module1.h"
#include "controls/HelpWindow.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/ui/MouseDown.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "platform/ui/WindowRegistry.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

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

GangWindow::GangWindow() : ui::Window(QStringLiteral("gang"))
{
    setWindowTitle(QStringLiteral("Impose Gang Printing"));
    setFixedSize(900, 600);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    gang_layout::build(this);
    bindControls();
    connectHandlers();
}

void GangWindow::bindControls()
{
    auto c = [this]<class T>(T*& member, const char* name) {
        member = ui::control<T>(this, QString::fromLatin1(name));
    };
#define TV_BIND(member) c(member, #member)
    TV_BIND(TabPanel1);
    TV_BIND(action_button);
    TV_BIND(progress);
    TV_BIND(pdf_file);
    TV_BIND(Canvas1);
    TV_BIND(unit);
    TV_BIND(plate_names);
    TV_BIND(plate_label);
    TV_BIND(set_names);
    c(auto_, "auto");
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
    TV_BIND(help_button);
    TV_BIND(copyright_label);
    TV_BIND(script_button);
#undef TV_BIND
    for (QLabel* l : findChildren<QLabel*>(QStringLiteral("unit_label")))
        unit_label.add(l->property("tvIndex").toInt(), l);
    Timer1 = script::makeTimer1(this, script_button);
}

void GangWindow::connectHandlers()
{
    using W = GangWindow;
    auto onText = [this](QLineEdit* f, void (W::*h)()) { wiring::onText(this, f, h); };
    auto onTick = [this](QAbstractButton* b, void (W::*h)()) { wiring::onTick(this, b, h); };
    auto onRow = [this](QComboBox* p, void (W::*h)()) { wiring::onRow(this, p, h); };
    auto onPress = [this](QAbstractButton* b, void (W::*h)()) { wiring::onPress(this, b, h); };

    onPress(help_button, &W::help_button_Action);
    onPress(script_button, &W::script_button_Action);
    onPress(action_button, &W::action_button_Action);
    onPress(BevelButton1, &W::BevelButton1_Action);
    onPress(PushButton6, &W::PushButton6_Action);
    onPress(PushButton7, &W::PushButton7_Action);

    onRow(unit, &W::unit_Change);
    onRow(set_names, &W::set_names_Change);
    onRow(plate_names, &W::plate_names_Change);
    onRow(cut_color_picker, &W::cut_color_picker_Change);
    onRow(job_color_picker, &W::job_color_picker_Change);

    onTick(auto_, &W::auto_Action);
    onTick(fit_page, &W::fit_page_Action);
    onTick(fit_to_page, &W::fit_to_page_Action);
    onTick(centre_page, &W::centre_page_Action);
    onTick(equal_margins, &W::equal_margins_Action);
    onTick(percent, &W::percent_Action);
    onTick(height_wise, &W::height_wise_Action);
    onTick(width_wise, &W::width_wise_Action);
    onTick(cut_marks, &W::cut_marks_Action);
    onTick(top_strip, &W::top_strip_Action);
    onTick(opa, &W::opa_Action);
    onTick(lmark, &W::lmark_Action);

    onText(columns, &W::columns_TextChange);
    onText(rows, &W::rows_TextChange);
    onText(no_pg, &W::no_pg_TextChange);
    onText(layout, &W::layout_TextChange);
    onText(job_desc, &W::job_desc_TextChange);

    ui::onMouseDown(Label40, [this](int x, int y) { Label40_MouseDown(x, y); });
    ui::onMouseDown(Label39, [this](int x, int y) { Label39_MouseDown(x, y); });
    ui::installFileDrop(action_button,
                        {[this](const QStringList& p) { action_button_DragEnter(p); },
                         [this] { action_button_DragExit(); },
                         [this](const QStringList& p) { action_button_DropObject(p); }});
}

// ---- Opening and closing

void GangWindow::Event_Open()
{
    // The colour pop-ups select "None" as they open, before the window's own
    // opening; that selection fills their fields.
    sheet_form::openColourPopups({cut_color_picker, job_color_picker});

    copyright_label->setText(Module1::copyright);
    Module1::delimiter = QStringLiteral("</> \n\r");
    action_button->setAcceptDrops(true);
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
    if (script::replaying())
        load_script();
    Timer1->start();
}

void GangWindow::Event_Close() { run_button::moduleWindowClosed(name()); }

void GangWindow::help_button_Action() { help::showHelp(name()); }

void GangWindow::script_button_Action()
{
    if (run_button::replayStep(action_button, [this] { do_action(); }))
        close();
}

// ---- Run button and file intake

void GangWindow::action_button_Action()
{
    run_button::press(true, QStringLiteral("Select PDF files to be imposed for Gang Printing"),
                      [this] { do_action(); });
}

void GangWindow::action_button_DragEnter(const QStringList& paths)
{
    ui::showDragFeedback(action_button, paths, {QStringLiteral("pdf")});
}

void GangWindow::action_button_DragExit() { ui::clearDragFeedback(action_button); }

void GangWindow::action_button_DropObject(const QStringList& paths)
{
    run_button::drop(action_button, paths, [] { return true; }, [this] { do_action(); });
}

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

void GangWindow::write_script()
{
    Module1::script_file_out.writeLine(name());
    Module1::script_file_out.writeLine(form_step::itemLine(this, kStepKeys));
}

void GangWindow::load_script()
{
    form_step::applyItemLine(this, script::readStepLine(), [this](const QString& key) -> QWidget* {
        if (sheet_form::same(key, QStringLiteral("page_wise")))
            return page_wise;
        return form_step::controlOf(this, kStepKeys, key);
    });
}
