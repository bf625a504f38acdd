#include "marks/opacity/OpacityWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "controls/HelpWindow.h"
#include "controls/page_list.h"
#include "window_kit/HandlerWiring.h"
#include "window_kit/RunButton.h"
#include "marks/opacity/OpacityLayout.h"
#include "window_kit/FormControls.h"
#include "window_kit/StepItems.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDrop.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QUrl>

#include <cmath>

OpacityWindow::OpacityWindow() : ui::Window(QStringLiteral("opacity"))
{
    setWindowTitle(QStringLiteral("Set Opacity of Pages"));
    setFixedSize(900, 600);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    opacity_layout::build(this);
    auto c = [this]<class T>(T*& member, const char* name) {
        member = ui::control<T>(this, QString::fromLatin1(name));
    };
#define TV_BIND(member) c(member, #member)
    TV_BIND(help_button);
    TV_BIND(copyright_label);
    TV_BIND(script_button);
    TV_BIND(action_button);
    TV_BIND(progress);
    TV_BIND(pdf_file);
    TV_BIND(ex_pages);
    TV_BIND(stroke_opacity_slider);
    TV_BIND(stroke_opacity_value);
    TV_BIND(fill_opacity_slider);
    TV_BIND(fill_opacity_value);
    TV_BIND(same_value);
#undef TV_BIND
    sides = form_controls::controlSet<QRadioButton>(this, "sides");
    Timer1 = script::makeTimer1(this, script_button);
    connectHandlers();
}

void OpacityWindow::connectHandlers()
{
    using W = OpacityWindow;
    for (const auto& [i, b] : sides)
        connect(b, &QAbstractButton::toggled, this, [this, i = i](bool on) {
            if (on)
                sides_Action(i);
        });
    connect(stroke_opacity_slider, &QSlider::valueChanged, this, &W::stroke_opacity_slider_ValueChanged);
    connect(fill_opacity_slider, &QSlider::valueChanged, this, &W::fill_opacity_slider_ValueChanged);
    wiring::onText(this, stroke_opacity_value, &W::stroke_opacity_value_TextChange);
    wiring::onText(this, fill_opacity_value, &W::fill_opacity_value_TextChange);
    wiring::onPress(this, help_button, &W::help_button_Action);
    wiring::onPress(this, action_button, &W::action_button_Action);
    wiring::onPress(this, script_button, &W::script_button_Action);
    ex_pages->installEventFilter(this);
    ui::installFileDrop(action_button,
                        {[this](const QStringList& p) { action_button_DragEnter(p); },
                         [this] { action_button_DragExit(); },
                         [this](const QStringList& p) { action_button_DropObject(p); }});
}

bool OpacityWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ex_pages && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, [this] { ex_pages_GotFocus(); });
    return ui::Window::eventFilter(watched, event);
}

void OpacityWindow::Event_Open()
{
    copyright_label->setText(Module1::copyright);
    Module1::delimiter = QStringLiteral("</> \n\r");
    action_button->setAcceptDrops(true);
    ui::setChecked(sides(2), true);
    progress->setVisible(false);
    if (script::replaying())
        load_script();
    Timer1->start();
}

void OpacityWindow::Event_Close() { run_button::moduleWindowClosed(name()); }

void OpacityWindow::help_button_Action() { help::showHelp(name()); }

// ---- Page choice

void OpacityWindow::sides_Action(int index)
{
    sindex = index;
    if (m_applying)
        return;
    if (index == 3) {
        ex_pages->setEnabled(true);
        ui::setText(ex_pages, QString());
        ex_pages->setFocus();
        return;
    }
    ex_pages->setEnabled(false);
    static const char* const words[] = {"Odd", "Even", "All"};
    ui::setText(ex_pages, QString::fromLatin1(words[index]));
}

void OpacityWindow::ex_pages_GotFocus() { ex_pages->selectAll(); }

// ---- Opacity link

void OpacityWindow::followSlider(QSlider* slider, QLineEdit* own, QLineEdit* other)
{
    if (m_applying)
        return;
    const QString text = QString::number(slider->value());
    ui::setText(own, text);
    if (same_value->isChecked())
        ui::setText(other, text);
}

void OpacityWindow::followField(QLineEdit* field, QSlider* own, QSlider* other)
{
    if (m_applying)
        return;
    const double v = std::trunc(num::val(field->text()));
    const int n = int(std::clamp(v, -1.0e9, 1.0e9));
    ui::setValue(own, n);
    if (same_value->isChecked())
        ui::setValue(other, n);
}

void OpacityWindow::stroke_opacity_slider_ValueChanged()
{
    followSlider(stroke_opacity_slider, stroke_opacity_value, fill_opacity_value);
}

void OpacityWindow::stroke_opacity_value_TextChange()
{
    followField(stroke_opacity_value, stroke_opacity_slider, fill_opacity_slider);
}

void OpacityWindow::fill_opacity_slider_ValueChanged()
{
    followSlider(fill_opacity_slider, fill_opacity_value, stroke_opacity_value);
}

void OpacityWindow::fill_opacity_value_TextChange()
{
    followField(fill_opacity_value, fill_opacity_slider, stroke_opacity_slider);
}

// ---- Run

page_opacity::OpacityOptions OpacityWindow::collectOptions() const
{
    page_opacity::OpacityOptions o;
    o.strokeText = stroke_opacity_value->text();
    o.fillText = fill_opacity_value->text();
    o.allPages = sides(2)->isChecked();
    o.pageRange = ex_pages->text();
    return o;
}

void OpacityWindow::action_button_Action()
{
    run_button::press(true, QStringLiteral("Select PDF files"), [this] { do_action(); });
}

void OpacityWindow::action_button_DragEnter(const QStringList& paths)
{
    ui::showDragFeedback(action_button, paths, {QStringLiteral("pdf")});
}

void OpacityWindow::action_button_DragExit() { ui::clearDragFeedback(action_button); }

void OpacityWindow::action_button_DropObject(const QStringList& paths)
{
    run_button::drop(action_button, paths, [] { return true; }, [this] { do_action(); });
}

void OpacityWindow::Timer1_Action()
{
    if (script::replaying())
        script_button->click();
}

void OpacityWindow::script_button_Action()
{
    if (run_button::replayStep(action_button, [this] { do_action(); }))
        close();
}

void OpacityWindow::do_action()
{
    if (!Module1::pdfo) {
        ui::dialogs().message(QStringLiteral("The PDF engine is not available."));
        return;
    }
    PdfEngine& engine = *Module1::pdfo;
    const page_opacity::OpacityOptions opt = collectOptions();
    page_opacity::OpacityHooks hooks;
    hooks.caption = [this](const QString& text) {
        action_button->setText(text);
        action_button->repaint();
    };
    hooks.progress = [this](int page, int count) { run_button::showProgress(progress, page, count); };
    const bool interactive = Module1::run_mode.isEmpty();
    int written = 0;
    QString lastOut;
    for (qsizetype i = 0; i < Module1::files.size(); ++i) {
        pdf_in = Module1::files.at(i);
        pdf_file->clear();
        pdf_file->repaint();
        if (pdf_in.isEmpty())
            continue; // nothing to read; the rest of the run goes on
        pdf_file->setText(QFileInfo(pdf_in).fileName());
        pdf_file->repaint();
        const page_opacity::OpacityResult r = page_opacity::write_pdf(opt, engine, pdf_in, hooks);
        pdf_out = r.pdf_out;
        if (r.written) {
            ++written;
            lastOut = r.pdf_out;
            if (!interactive)
                Module1::files[i] = r.pdf_out;
        } else {
            ui::dialogs().message(r.message);
        }
        if (interactive) {
            action_button->setText(QStringLiteral("Set Page Opacity"));
            action_button->repaint();
            run_button::showProgress(progress, 0, -1);
        }
        engine.CloseImportFile();
        QCoreApplication::processEvents();
    }
    if (written > 0 && !script::replaying()) {
        if (written == 1)
            ui::dialogs().message(QFileInfo(lastOut).fileName()
                                  + QStringLiteral(" file with opacity created."));
        else
            ui::dialogs().message(QString::number(written)
                                  + QStringLiteral(" files with opacity created."));
    }
    if (interactive)
        pdf_file->clear();
    if (script::replaying() && Module1::wait) {
        Module1::wait = false;
        close();
    }
    if (script::recording())
        write_script();
    if (Module1::view_imposed && !lastOut.isEmpty() && QFileInfo::exists(lastOut))
        QDesktopServices::openUrl(QUrl::fromLocalFile(lastOut));
}

// ---- Script step

QString OpacityWindow::scriptLine() const
{
    using step_items::clean;
    const QList<script::StepItem> items = {
        {QStringLiteral("stroke_opacity_value"), clean(stroke_opacity_value->text())},
        {QStringLiteral("fill_opacity_value"), clean(fill_opacity_value->text())},
        {QStringLiteral("same_value"), Module1::one_zero(same_value->isChecked())},
        {QStringLiteral("ex_pages"), clean(ex_pages->text())},
        {QStringLiteral("sides"), step_items::groupValue(sides)},
    };
    return script::joinParamLine(items);
}

void OpacityWindow::write_script()
{
    Module1::script_file_out.writeLine(name());
    Module1::script_file_out.writeLine(scriptLine());
}

void OpacityWindow::load_script() { applyScriptLine(script::readStepLine()); }

void OpacityWindow::applyScriptLine(const QString& line)
{
    m_applying = true;
    QString pages;
    bool pagesGiven = false;
    for (const script::StepItem& item : script::splitParamLine(line)) {
        const QString key = item.key.toLower();
        const QString value = Module1::decode_desc(item.value);
        if (key == QLatin1String("stroke_opacity_value")) {
            ui::setText(stroke_opacity_value, value);
            ui::setValue(stroke_opacity_slider, int(std::trunc(num::val(value))));
            stroke_opacity_value->repaint();
        } else if (key == QLatin1String("fill_opacity_value")) {
            ui::setText(fill_opacity_value, value);
            ui::setValue(fill_opacity_slider, int(std::trunc(num::val(value))));
            fill_opacity_value->repaint();
        } else if (key == QLatin1String("same_value")) {
            ui::setChecked(same_value, Module1::true_false(value));
            same_value->repaint();
        } else if (key == QLatin1String("ex_pages")) {
            pages = value;
            pagesGiven = true;
            ui::setText(ex_pages, value);
            ex_pages->repaint();
        } else if (key == QLatin1String("sides")) {
            step_items::applyGroup(sides, value);
        }
    }
    m_applying = false;
    // The chosen member decides whether the page field can be edited; the
    // recorded page text stays as it was.
    for (const auto& [i, b] : sides)
        if (b->isChecked())
            sindex = i;
    ex_pages->setEnabled(sindex == 3);
    if (pagesGiven)
        ui::setText(ex_pages, pages);
}
