// The resize window's run: documents from the run button (dialog or drop),
// the check of the page viewer's measurements, the writer the mode boxes
// choose, and the window's script step.
#include "pages/resize/ResizeWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Module1_units.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "controls/page_list.h"
#include "pages/resize/ResizeWriter.h"
#include "window_kit/DocumentRun.h"
#include "window_kit/StepItems.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

page_resize::ResizeOptions ResizeWindow::collectOptions() const
{
    page_resize::ResizeOptions o;
    o.topm = topm->text();
    o.bottomm = bottomm->text();
    o.leftm = leftm->text();
    o.rightm = rightm->text();
    o.cut_mark_length = cut_mark_length->text();
    o.fill_col = fill_col->text();
    o.font_size = font_size->text();
    o.desc = desc->text();
    o.sides = 2;
    for (const auto& [i, b] : sides)
        if (b->isChecked())
            o.sides = i;
    o.pg_no = pg_no->text();
    o.mixed_alignments = mixed_alignments->isChecked();
    o.common = common->isChecked();
    o.anchor_index = int(anchor_index);
    return o;
}

namespace {

bool holdsCodeLetter(const QString& text)
{
    for (QChar c : {QLatin1Char('W'), QLatin1Char('M'), QLatin1Char('R')})
        if (text.contains(c, Qt::CaseInsensitive))
            return true;
    return false;
}

QString nativePath(const QString& file)
{
    return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

} // namespace

void ResizeWindow::do_action()
{
    using namespace page_resize;
    if (!window_kit::engineReady())
        return;
    PdfEngine& engine = *Module1::pdfo;
    auto message = [](const QString& text) { ui::dialogs().message(text); };
    ResizeHooks hooks;
    hooks.message = message;
    hooks.caption = captionHook();
    window_kit::RunWindow w = standardRun([] { return QStringLiteral("Resize Pages"); });
    bool lastOk = false;
    w.report = [&](const window_kit::RunOutcome&) {
        if (!lastOk || script::replaying())
            return;
        const qsizetype n = Module1::files.size();
        message(n > 1 ? QString::number(n) + QStringLiteral(" files resized")
                      : QStringLiteral("Resized ") + QFileInfo(pdf_out).fileName()
                            + QStringLiteral(" file created."));
    };
    window_kit::runFiles(engine, w, [&](int, const QString& in) -> window_kit::DocOutcome {
        pdf_in = in;
        const bool marginRun = !set_size->isChecked() && !as_bleed_pdf->isChecked()
                               && !as_bleed_jpeg->isChecked();
        if (marginRun) {
            bool codes = false;
            for (measure_n* f : {topm, bottomm, leftm, rightm})
                codes = codes || holdsCodeLetter(f->text());
            if (codes && Module1::pdf_name.isEmpty()) {
                message(QStringLiteral("Details not available"));
                return {false, QString(), true};
            }
            if (codes && nativePath(in).compare(nativePath(Module1::pdf_name), Qt::CaseInsensitive) != 0) {
                message(nativePath(in) + QStringLiteral("\r\r") + nativePath(Module1::pdf_name)
                        + QStringLiteral("\r\rInvalid details"));
                return {false, QString(), true};
            }
        }
        hooks.caption(QStringLiteral("Reading PDF"));
        const ResizeOptions opt = collectOptions();
        ResizeResult r;
        if (set_size->isChecked()) {
            SetSizeState state{min_wd, min_ht, max_wd, max_ht, int(anchor_index)};
            r = write_set_size(opt, state, engine, in, hooks);
            min_wd = state.min_wd, min_ht = state.min_ht;
            max_wd = state.max_wd, max_ht = state.max_ht;
            anchor_index = state.anchor_index;
        } else if (as_bleed_pdf->isChecked()) {
            r = write_bleed_pdf(opt, engine, in, hooks);
        } else if (as_bleed_jpeg->isChecked()) {
            r = write_bleed_jpeg(opt, engine, in, hooks);
        } else {
            r = write_margins(opt, engine, in, hooks);
        }
        pdf_out = r.pdf_out;
        lastOk = r.written;
        return {r.written, r.written ? r.pdf_out : QString(), false, r.notes};
    });
}

// ---- Script step

namespace {

const char* const kLengthKeys[] = {"topm", "leftm", "rightm", "bottomm", "cut_mark_length"};

// Words and codes of the length fields travel as typed; numbers carry the unit.
bool isWordOrCode(const QString& text)
{
    return text.compare(QLatin1String("max"), Qt::CaseInsensitive) == 0
           || text.compare(QLatin1String("min"), Qt::CaseInsensitive) == 0
           || page_resize::isMarginCode(text);
}

QString recordedLength(const QString& text)
{
    return isWordOrCode(text) ? step_items::clean(text) : text + Module1::pref_unit;
}

// A recorded length in the unit in force now; a word or code as it stands
// (also one recorded by older steps with a unit after it, as "maxmm").
QString replayedLength(const QString& value)
{
    for (const char* unit : {"mm", "cm", "in", "pt"})
        if (value.endsWith(QLatin1String(unit), Qt::CaseInsensitive)) {
            const QString bare = value.chopped(2);
            if (!bare.isEmpty() && isWordOrCode(bare))
                return bare;
        }
    if (isWordOrCode(value))
        return value;
    return Module1::convert_units(value);
}

} // namespace

QString ResizeWindow::scriptLine() const
{
    using step_items::clean;
    auto box = [](const QCheckBox* b) { return Module1::one_zero(b->isChecked()); };
    const QLineEdit* lengths[] = {topm, leftm, rightm, bottomm, cut_mark_length};
    QList<script::StepItem> items = {
        {QStringLiteral("as_bleed_pdf"), box(as_bleed_pdf)},
        {QStringLiteral("as_bleed_jpeg"), box(as_bleed_jpeg)},
        {QStringLiteral("common"), box(common)},
        {QStringLiteral("set_size"), box(set_size)},
        {QStringLiteral("crop_page"), box(crop_page)},
    };
    for (int k = 0; k < 5; ++k)
        items << script::StepItem{QString::fromLatin1(kLengthKeys[k]), recordedLength(lengths[k]->text())};
    items << script::StepItem{QStringLiteral("fill_color_picker"),
                              QString::number(std::max(0, fill_color_picker->currentIndex()))}
          << script::StepItem{QStringLiteral("fill_col"), clean(fill_col->text())}
          << script::StepItem{QStringLiteral("font_size"), clean(font_size->text())}
          << script::StepItem{QStringLiteral("desc"), clean(desc->text())}
          << script::StepItem{QStringLiteral("anchor"), step_items::groupValue(anchor)}
          << script::StepItem{QStringLiteral("sides"), step_items::groupValue(sides)}
          << script::StepItem{QStringLiteral("pg_no"), clean(pg_no->text())};
    return script::joinParamLine(items);
}

void ResizeWindow::applyScriptLine(const QString& line)
{
    if (line.isEmpty())
        return;
    QCheckBox* boxes[] = {as_bleed_pdf, as_bleed_jpeg, common, set_size, crop_page};
    QLineEdit* lengths[] = {topm, leftm, rightm, bottomm, cut_mark_length};
    for (const script::StepItem& item : script::splitParamLine(line)) {
        const QString key = item.key.toLower();
        const QString value = Module1::decode_desc(item.value);
        bool known = false;
        for (QCheckBox* b : boxes)
            if (key == b->objectName()) {
                ui::setChecked(b, Module1::true_false(value));
                known = true;
            }
        for (int k = 0; k < 5; ++k)
            if (key == QLatin1String(kLengthKeys[k])) {
                ui::setText(lengths[k], replayedLength(value));
                known = true;
            }
        if (known)
            continue;
        if (key == QLatin1String("fill_color_picker")) {
            const int row = int(num::val(value));
            if (row >= 0 && row < fill_color_picker->count())
                ui::setIndex(fill_color_picker, row);
            else
                script::noteReplayProblem(QStringLiteral("resize: no fill colour row ") + value);
        } else if (key == QLatin1String("fill_col")) {
            ui::setText(fill_col, value);
        } else if (key == QLatin1String("font_size")) {
            ui::setText(font_size, value);
        } else if (key == QLatin1String("desc")) {
            ui::setText(desc, value);
        } else if (key == QLatin1String("anchor")) {
            step_items::applyGroup(anchor, value);
        } else if (key == QLatin1String("sides")) {
            step_items::applyGroup(sides, value);
        } else if (key == QLatin1String("pg_no")) {
            ui::setText(pg_no, value);
        }
    }
}
