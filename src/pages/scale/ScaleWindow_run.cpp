// The scale window's run: documents taken from the run button (dialog or
// drop), each scaled by the scale writer, and the window's script step.
#include "pages/scale/ScaleWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/page_list.h"
#include "pages/scale/ScaleWriter.h"
#include "window_kit/DocumentRun.h"
#include "window_kit/StepItems.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

page_scale::ScaleOptions ScaleWindow::collectOptions() const
{
    page_scale::ScaleOptions o;
    o.percentage = Percentage->isChecked();
    o.max = max->isChecked();
    o.min = min->isChecked();
    o.s_width = s_width->text();
    o.s_height = s_height->text();
    o.p_width = p_width->text();
    o.p_height = p_height->text();
    o.exact = exact_size->isChecked();
    o.crop = crop_size->isChecked();
    o.stretch = stretch_size->isChecked();
    o.repeat = repeat_size->isChecked();
    o.stretchSide = stretch_side->isChecked();
    o.fillRow = fill_color_picker->currentText();
    o.fill_col = fill_col->text();
    o.allPages = sides(0)->isChecked();
    o.pg_no = pg_no->text();
    return o;
}

// ---- Run

// A target the writer can use: some size given, none of them 0 or below.
bool ScaleWindow::targetsUsable()
{
    if (max->isChecked() || min->isChecked())
        return true;
    const bool pct = Percentage->isChecked();
    const QString w = pct ? p_width->text() : s_width->text();
    const QString h = pct ? p_height->text() : s_height->text();
    if (w.isEmpty() && h.isEmpty()) {
        ui::dialogs().message(pct ? QStringLiteral("Please enter the width or height percentage.")
                                  : QStringLiteral("Please enter the page width or height."));
        return false;
    }
    for (const QString& t : {w, h})
        if (!t.isEmpty() && num::val(t) <= 0) {
            ui::dialogs().message(pct ? QStringLiteral("Percentages must be greater than 0.")
                                      : QStringLiteral("Page sizes must be greater than 0."));
            return false;
        }
    return true;
}

void ScaleWindow::do_action()
{
    if (!window_kit::engineReady() || (!Module1::files.isEmpty() && !targetsUsable()))
        return;
    PdfEngine& engine = *Module1::pdfo;
    const pages::WriterHooks hooks = {captionHook(), {}, window_kit::warningHook()};
    const auto report = window_kit::closingMessage(
        window_kit::Single::Document,
        [this](const auto&) {
            return QStringLiteral("Scaled ") + QFileInfo(pdf_out).fileName()
                   + QStringLiteral(" file created.");
        },
        [](const auto& out) {
            return QString::number(out.succeeded) + QStringLiteral(" files scaled.");
        });
    runDocuments([] { return QStringLiteral("Scale Pages"); }, report, [&](int, const QString& in) {
        pdf_in = in;
        const page_scale::ScaleResult r = page_scale::write_scale(collectOptions(), engine, in, hooks);
        pdf_out = r.pdf_out;
        if (max->isChecked() || min->isChecked()) {
            max_wd = r.max_wd;
            max_ht = r.max_ht;
            min_wd = r.min_wd;
            min_ht = r.min_ht;
        }
        if (r.fieldsSet) {
            ui::setText(s_width, r.s_width);
            ui::setText(s_height, r.s_height);
        }
        return window_kit::writerOutcome(r.written, r.pdf_out, r.message, r.notes);
    });
}

// ---- Script step

QString ScaleWindow::scriptLine() const
{
    using step_items::clean;
    const auto flag = [](const QCheckBox* b) { return Module1::one_zero(b->isChecked()); };
    const QList<script::StepItem> items = {
        {QStringLiteral("max"), flag(max)},
        {QStringLiteral("min"), flag(min)},
        {QStringLiteral("values"), flag(values)},
        {QStringLiteral("Percentage"), flag(Percentage)},
        {QStringLiteral("s_width"), clean(s_width->text())},
        {QStringLiteral("s_height"), clean(s_height->text())},
        {QStringLiteral("p_width"), clean(p_width->text())},
        {QStringLiteral("p_height"), clean(p_height->text())},
        {QStringLiteral("exact_size"), flag(exact_size)},
        {QStringLiteral("crop_size"), flag(crop_size)},
        {QStringLiteral("stretch_size"), flag(stretch_size)},
        {QStringLiteral("fill_color_picker"), QString::number(fill_color_picker->currentIndex())},
        {QStringLiteral("fill_col"), clean(fill_col->text())},
        {QStringLiteral("repeat_size"), flag(repeat_size)},
        {QStringLiteral("stretch_side"), flag(stretch_side)},
        {QStringLiteral("sides"), step_items::groupValue(sides)},
        {QStringLiteral("pg_no"), clean(pg_no->text())},
    };
    return script::joinParamLine(items);
}

void ScaleWindow::applyScriptLine(const QString& line)
{
    const QList<std::pair<const char*, QCheckBox*>> boxes = {
        {"max", max},           {"min", min},
        {"values", values},     {"percentage", Percentage},
        {"exact_size", exact_size}, {"crop_size", crop_size},
        {"stretch_size", stretch_size}, {"repeat_size", repeat_size},
        {"stretch_side", stretch_side}};
    const QList<std::pair<const char*, QLineEdit*>> fields = {
        {"s_width", s_width}, {"s_height", s_height}, {"p_width", p_width},
        {"p_height", p_height}, {"fill_col", fill_col}, {"pg_no", pg_no}};
    for (const script::StepItem& item : script::splitParamLine(line)) {
        const QString key = item.key.toLower();
        const QString value = Module1::decode_desc(item.value);
        QWidget* shown = nullptr;
        for (const auto& [k, b] : boxes)
            if (key == QLatin1String(k))
                ui::setChecked(b, Module1::true_false(value)), shown = b;
        for (const auto& [k, f] : fields)
            if (key == QLatin1String(k))
                ui::setText(f, value), shown = f;
        if (key == QLatin1String("fill_color_picker"))
            ui::setIndex(fill_color_picker, int(num::val(value))), shown = fill_color_picker;
        else if (key == QLatin1String("sides"))
            step_items::applyGroup(sides, value);
        if (shown)
            shown->repaint();
    }
}
