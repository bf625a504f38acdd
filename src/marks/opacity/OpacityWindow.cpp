#include "marks/opacity/OpacityWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "controls/page_list.h"
#include "window_kit/HandlerWiring.h"
#include "marks/opacity/OpacityLayout.h"
#include "window_kit/FormControls.h"
#include "window_kit/StepItems.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include <cmath>

OpacityWindow::OpacityWindow()
    : ModuleWindow(QStringLiteral("opacity"), QStringLiteral("Set Opacity of Pages"))
{
    opacity_layout::build(this);
    bindShared({QStringLiteral("Select PDF files")});
    TV_BIND(ex_pages);
    TV_BIND(stroke_opacity_slider);
    TV_BIND(stroke_opacity_value);
    TV_BIND(fill_opacity_slider);
    TV_BIND(fill_opacity_value);
    TV_BIND(same_value);
    sides = form_controls::controlSet<QRadioButton>(this, "sides");
    connectHandlers();
}

void OpacityWindow::connectHandlers()
{
    using W = OpacityWindow;
    wiring::onChoose(this, sides, &W::sides_Action);
    wiring::onSlide(this, stroke_opacity_slider, &W::stroke_opacity_slider_ValueChanged);
    wiring::onSlide(this, fill_opacity_slider, &W::fill_opacity_slider_ValueChanged);
    wiring::onText(this, stroke_opacity_value, &W::stroke_opacity_value_TextChange);
    wiring::onText(this, fill_opacity_value, &W::fill_opacity_value_TextChange);
    wiring::onFocus(this, ex_pages, &W::ex_pages_GotFocus);
}

void OpacityWindow::Event_Open()
{
    beginOpening();
    ui::setChecked(sides(2), true);
    progress->setVisible(false);
    openStep();
}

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

void OpacityWindow::ex_pages_GotFocus()
{
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, ex_pages, [f = ex_pages] { f->selectAll(); });
}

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

void OpacityWindow::do_action()
{
    if (!window_kit::engineReady())
        return;
    PdfEngine& engine = *Module1::pdfo;
    const page_opacity::OpacityOptions opt = collectOptions();
    page_opacity::OpacityHooks hooks;
    hooks.caption = captionHook();
    hooks.progress = progressHook();
    window_kit::RunWindow w = standardRun([] { return QStringLiteral("Set Page Opacity"); });
    w.skipEmpty = true;
    w.report = window_kit::closingMessage(
        window_kit::Single::Written,
        [](const auto& out) {
            return QFileInfo(out.lastOut).fileName()
                   + QStringLiteral(" file with opacity created.");
        },
        [](const auto& out) {
            return QString::number(out.succeeded) + QStringLiteral(" files with opacity created.");
        });
    window_kit::runFiles(engine, w, [&](int, const QString& in) {
        pdf_in = in;
        const page_opacity::OpacityResult r = page_opacity::write_pdf(opt, engine, pdf_in, hooks);
        pdf_out = r.pdf_out;
        const window_kit::DocOutcome d = window_kit::writerOutcome(r.written, r.pdf_out, r.message, r.notes);
        QCoreApplication::processEvents();
        return d;
    });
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
