// The split window's run: documents taken from the run button (dialog or
// drop), each split by the split writer, and the window's script step.
#include "pages/split/SplitWindow.h"

#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Module1_units.h"
#include "controls/measure.h"
#include "controls/page_list.h"
#include "window_kit/DocumentRun.h"
#include "window_kit/StepItems.h"
#include "pages/split/SplitWriter.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"
#include "platform/ui/CellList.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

page_split::SplitOptions SplitWindow::collectOptions() const
{
    page_split::SplitOptions o;
    o.val_type = val_type;
    o.parts = partTexts();
    o.horizontal = hor_ver(0)->isChecked();
    o.firstDirection = direction(0)->isChecked();
    o.olap = olap->text();
    o.margin = margin->text();
    o.font_size = font_size->text();
    o.desc = desc->text();
    o.cover = cover->isChecked();
    o.allPages = sides(2)->isChecked();
    o.pg_no = pg_no->text();
    o.ignore_other_pages = ignore_other_pages->isChecked();
    return o;
}

// ---- Run

void SplitWindow::convertLengths()
{
    if (!val_type_button(2)->isChecked())
        return;
    for (int r = 0; r < parts->rowCount(); ++r) {
        const QString t = parts->cell(r, 0);
        const QString unit = t.right(2).toLower();
        if (unit == QLatin1String("in") || unit == QLatin1String("mm") || unit == QLatin1String("cm"))
            parts->setCell(r, 0, Module1::convert_units(t));
    }
}

void SplitWindow::do_action()
{
    nun = page_split::restPartCount(partTexts());
    if (!window_kit::engineReady())
        return;
    convertLengths();
    const page_split::SplitOptions opt = collectOptions();
    PdfEngine& engine = *Module1::pdfo;
    page_split::SplitHooks hooks;
    hooks.message = [](const QString& text) { ui::dialogs().message(text); };
    hooks.caption = captionHook();
    hooks.progress = progressHook();
    const auto report = window_kit::closingMessage(
        window_kit::Single::Document,
        [this](const auto&) {
            return QStringLiteral("Split ") + QFileInfo(pdf_out).fileName()
                   + QStringLiteral(" file created.");
        },
        [](const window_kit::RunOutcome& out) {
            return QString::number(out.succeeded) + QStringLiteral(" split files created.");
        });
    runDocuments([] { return QStringLiteral("Split Pages"); }, report, [&](int, const QString& in) {
        pdf_in = in;
        const page_split::SplitResult r = page_split::write_split(opt, engine, in, hooks);
        pdf_out = r.pdf_out;
        return window_kit::writerOutcome(r.written, r.pdf_out, r.message, r.notes);
    });
}

// ---- Script step

QString SplitWindow::scriptLine() const
{
    using step_items::clean;
    QStringList cells;
    for (const QString& t : partTexts())
        cells << clean(t);
    const QList<script::StepItem> items = {
        {QStringLiteral("hor_ver"), step_items::groupValue(hor_ver)},
        {QStringLiteral("direction"), step_items::groupValue(direction)},
        {QStringLiteral("val_type_button"), step_items::groupValue(val_type_button)},
        {QStringLiteral("parts"), cells.join(QLatin1Char(','))},
        {QStringLiteral("cover"), Module1::one_zero(cover->isChecked())},
        {QStringLiteral("olap"), clean(olap->text())},
        {QStringLiteral("font_size"), clean(font_size->text())},
        {QStringLiteral("margin"), clean(margin->text())},
        {QStringLiteral("desc"), clean(desc->text())},
        {QStringLiteral("sides"), step_items::groupValue(sides)},
        {QStringLiteral("pg_no"), clean(pg_no->text())},
        {QStringLiteral("ignore_other_pages"), Module1::one_zero(ignore_other_pages->isChecked())},
    };
    return script::joinParamLine(items);
}

void SplitWindow::applyScriptLine(const QString& line)
{
    for (const script::StepItem& item : script::splitParamLine(line)) {
        const QString key = item.key.toLower();
        const QString value = Module1::decode_desc(item.value);
        QWidget* shown = nullptr;
        if (key == QLatin1String("hor_ver"))
            step_items::applyGroup(hor_ver, value);
        else if (key == QLatin1String("direction"))
            step_items::applyGroup(direction, value);
        else if (key == QLatin1String("val_type_button"))
            step_items::applyGroup(val_type_button, value);
        else if (key == QLatin1String("sides"))
            step_items::applyGroup(sides, value);
        else if (key == QLatin1String("parts")) {
            setRows(value.split(QLatin1Char(',')));
            setSplitInto(QString::number(parts->rowCount()));
            shown = parts;
        } else if (key == QLatin1String("cover"))
            ui::setChecked(cover, Module1::true_false(value)), shown = cover;
        else if (key == QLatin1String("ignore_other_pages"))
            ui::setChecked(ignore_other_pages, Module1::true_false(value)), shown = ignore_other_pages;
        else if (key == QLatin1String("olap"))
            ui::setText(olap, value), shown = olap;
        else if (key == QLatin1String("font_size"))
            ui::setText(font_size, value), shown = font_size;
        else if (key == QLatin1String("margin"))
            ui::setText(margin, value), shown = margin;
        else if (key == QLatin1String("desc"))
            ui::setText(desc, value), shown = desc;
        else if (key == QLatin1String("pg_no"))
            ui::setText(pg_no, value), shown = pg_no;
        if (shown)
            shown->repaint();
    }
}
