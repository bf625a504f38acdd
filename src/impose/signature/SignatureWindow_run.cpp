// The folded-signature window's run: the writer over every chosen document,
// the closing report, the hand-over of outputs to a script's next step, and
// the window's script step and its replay.
#include "impose/signature/SignatureWindow.h"

#include "window_kit/DocumentRun.h"

#include "window_kit/FormStep.h"
#include "impose/sheet/SheetForm.h"
#include "impose/signature/SignatureTemplates.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Module1_text.h"
#include "app/Module1_yield.h"
#include "app/Numbers.h"
#include "controls/measure.h"
#include "controls/measure_n.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

#include <span>

namespace {

QString documentKey(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

} // namespace

SignatureOptions SignatureWindow::collectOptions() const
{
    SignatureOptions o;
    o.pref_unit = Module1::pref_unit;
    o.pdf_in = pdf_in;
    o.set_name = set_names->currentText();
    o.sh_wd = sh_wd->text();
    o.sh_ht = sh_ht->text();
    o.plate_names = plate_names->currentIndex();
    o.pl_x = pl_x;
    o.pl_y = pl_y;
    o.pl_o = pl_o;
    o.pl_g = pl_g;
    o.align_gripper = align_gripper->isChecked();
    o.rows = rows->text();
    o.columns = columns->text();
    o.sec_pages = sec_pages->text();
    o.custom = custom->toPlainText();
    o.rotatepage = rotatepage;
    o.h_gap = h_gap->text();
    o.v_gap = v_gap->text();
    o.last_section = last_section->isChecked();
    o.odd_section = odd_section->text();
    o.add_blanks = add_blanks->isChecked();
    const auto odd = odd_sections.constFind(documentKey(pdf_in));
    if (odd != odd_sections.constEnd()) {
        o.last_sec_start = odd->first;
        o.last_sec_pages = odd->second;
    }
    o.cut_marks = cut_marks->isChecked();
    o.inner = inner->isChecked();
    o.bleed = bleed->text();
    o.bleed_length = bleed_length->text();
    o.bleed_offset = bleed_offset->text();
    o.cut_mark_color = cut_mark_color->text();
    o.draw_sheet = draw_sheet->isChecked();
    o.r_mark = r_mark->isChecked();
    o.r_offset = r_offset->text();
    o.top_strip = top_strip->isChecked();
    o.side_lay = side_lay->isChecked();
    o.pageno = pageno->isChecked();
    o.sec_color = sec_color->text();
    o.sec_width = sec_width->text();
    o.job_desc = job_desc->text();
    o.job_desc_size = job_desc_size->text();
    o.plate_desc = plate_desc->text();
    o.plate_desc_size = plate_desc_size->text();
    return o;
}

void SignatureWindow::setRunCaption(const QString& caption)
{
    action_button->setText(caption);
    action_button->repaint();
}

void SignatureWindow::resetRunButton()
{
    setRunCaption(QStringLiteral("Impose Folded Signatures"));
    progress->setValue(0);
    progress->setVisible(false);
}

void SignatureWindow::draw_cut_marks(double x, double y, int col, int row)
{
    if (Module1::pdfo)
        impose::draw_signature_cut_marks(*Module1::pdfo, collectOptions(), run, x, y, col, row);
}

void SignatureWindow::do_action()
{
    const QString w = sh_wd->text(), h = sh_ht->text();
    if ((!w.isEmpty() || !h.isEmpty()) && (num::val(w) == 0 || num::val(h) == 0)) {
        ui::dialogs().message(QStringLiteral("Please specify Sheet size"));
        return;
    }
    if (sheet_form::same(signature_type->currentText(), QStringLiteral("Custom")))
        rotatepage = sig_templates::hasQuarterTurn(custom->toPlainText());
    if (!Module1::pdfo)
        Module1::pdfo = std::make_shared<PdfEngine>();
    PdfEngine& pdf = *Module1::pdfo;

    impose::SignatureHooks hooks;
    hooks.caption = [this](const QString& text) { setRunCaption(text); };
    hooks.progress = progressHook(true); // a count of 0 hides the bar
    hooks.yield = [] { Module1::yield_pass(); };

    for (qsizetype i = 0; i < Module1::files.size(); ++i) {
        pdf_in = Module1::files[i];
        ui::setText(pdf_file, QString());
        if (pdf_in.isEmpty())
            return;
        ui::setText(pdf_file, QFileInfo(pdf_in).fileName());
        pdf_file->repaint();
        setRunCaption(QStringLiteral("Reading PDF"));

        const SignatureOptions o = collectOptions();
        const impose::SignatureResult r = impose::write_signature(o, pdf, hooks);
        pdf.CloseImportFile();
        pdf_out = r.pdf_out;
        run = r.g;
        p_w = r.p_w;
        p_h = r.p_h;
        p_r = r.p_r;
        if (r.g.osecpages > 0 && sig_templates::count(sec_pages->text()) == 0)
            ui::setText(sec_pages, QString::number(r.g.osecpages));
        if (!r.written) {
            resetRunButton();
            return;
        }
        window_kit::showNotes(r.notes);
        // A full run remembers where this document's odd section starts, or
        // that it left none.
        if (!o.last_section) {
            if (r.oddStart >= 0) {
                last_sec_start = r.oddStart;
                odd_sections.insert(documentKey(pdf_in), {r.oddStart, r.oddPages});
            } else {
                odd_sections.remove(documentKey(pdf_in));
            }
        }
        if (i == Module1::files.size() - 1 && !script::replaying()) {
            if (Module1::files.size() == 1)
                ui::dialogs().message(QStringLiteral("Imposed file ") + QFileInfo(pdf_out).fileName() +
                                      QStringLiteral(" created."));
            else
                ui::dialogs().message(QString::number(Module1::files.size()) +
                                      QStringLiteral(" files imposed."));
        }
        if (!Module1::run_mode.isEmpty())
            Module1::files[i] = pdf_out;
        else
            resetRunButton();
    }
    endRun(pdf_out);
}

// ---- Script step

namespace {

// The step's items in their recorded order; `custom` is item 22.
const char* const kStepKeys[] = {
    "plate_names", "set_names", "sh_wd", "sh_ht", "prt_wd", "prt_ht", "bleed", "bleed_length",
    "bleed_offset", "cut_color_picker", "cut_mark_color", "sec_color_picker", "sec_color",
    "draw_sheet", "signature_type", "sides", "rows", "columns", "sec_pages", "last_section",
    "odd_section", "custom", "h_gap", "v_gap", "align_gripper", "r_mark", "r_offset",
    "top_strip", "job_desc", "job_desc_size", "plate_desc", "plate_desc_size", "cut_marks",
    "inner", "pageno", "sec_width", "side_lay", "add_blanks"};
constexpr size_t kCustomItem = 21;

} // namespace

void SignatureWindow::write_script()
{
    const std::span<const char* const> keys(kStepKeys);
    // The grid's lines joined by "^"; the line's own separators become blanks.
    QString grid = Module1::linefeed(custom->toPlainText());
    grid.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char('~'), QLatin1Char(' '));
    grid.replace(QLatin1Char('\n'), QLatin1Char('^'));
    Module1::script_file_out.writeLine(name());
    Module1::script_file_out.writeLine(form_step::itemLine(this, keys.first(kCustomItem)) +
                                       QStringLiteral("custom~") + grid + QLatin1Char('|') +
                                       form_step::itemLine(this, keys.subspan(kCustomItem + 1)));
}

void SignatureWindow::load_script()
{
    for (const QString& item : script::readStepLine().split(QLatin1Char('|'))) {
        QString key = item.section(QLatin1Char('~'), 0, 0);
        if (key.compare(QLatin1String("section"), Qt::CaseInsensitive) == 0)
            key = QStringLiteral("sec_width");
        if (key.compare(QLatin1String("custom"), Qt::CaseInsensitive) == 0) {
            QString grid = Module1::decode_desc(item.section(QLatin1Char('~'), 1, 1));
            grid.replace(QLatin1Char('^'), QLatin1Char('\r'));
            ui::setText(custom, grid);
            continue;
        }
        const QString one = key + QLatin1Char('~') + item.section(QLatin1Char('~'), 1, 1);
        form_step::applyItemLine(this, one, [this](const QString& k) {
            return form_step::controlOf(this, kStepKeys, k);
        });
    }
}
