// The book window's run: choosing or dropping documents, running the writer
// on each, the closing report, and the window's script step.
#include "impose/book/CentrePin.h"

#include "impose/book/BookWriter.h"

#include "app/FileTypes1.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "app/Numbers.h"
#include "controls/color_picker.h"
#include "controls/measure.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QUrl>
#include <cmath>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

CentrePinOptions CentrePin::collectOptions() const
{
    CentrePinOptions o;
    o.pdf_in = pdf_in;
    o.hor = hor(0)->isChecked();
    o.last_rotate = last_rotate->isChecked();
    o.add_blanks = add_blanks->isChecked();
    o.before_last = before_last->isChecked();
    o.sec_pages = sec_pages->text();
    o.custom_sec = custom_sec->text();
    o.right_binding = right_binding->isChecked();
    o.min_pages = min_pages->text();
    o.odd_sec_no = odd_sec_no->text();
    o.sec_mark = sec_mark->isChecked();
    o.sm_width = sm_width->text();
    o.scut_color = scut_color->text();
    o.desc = desc->text();
    o.bleed = bleed->text();
    o.centre_bleed = centre_bleed->isChecked();
    o.extra = extra->text();
    o.thick = thick->text();
    o.creep_scale = creep_scale->isChecked();
    o.cut_marks = cut_marks->isChecked();
    o.cut_color = cut_color->text();
    o.ecut_marks = ecut_marks->isChecked();
    o.ecut_color = ecut_color->text();
    return o;
}

void CentrePin::setRunCaption(const QString& caption)
{
    action_button->setText(caption);
    action_button->repaint();
}

// Only files of the PDF type can be dropped at all; the others are left out.
void CentrePin::action_button_DropObject(const QStringList& paths)
{
    QStringList dropped;
    for (const QString& f : paths)
        if (FileTypes1::Pdf().accepts(f))
            dropped << f;
    ModuleWindow::action_button_DropObject(dropped);
}

void CentrePin::do_action()
{
    if (const QString err = book::sectionFieldsError(collectOptions()); !err.isEmpty()) {
        ui::dialogs().message(err);
        return;
    }
    const bool vertical = !hor(0)->isChecked();
    if (!Module1::pdfo)
        Module1::pdfo = std::make_shared<PdfEngine>();
    PdfEngine& pdf = *Module1::pdfo;
    const bool interactive = Module1::run_mode.isEmpty();
    const bool resumed = Module1::wait;
    const book::CaptionHook caption = [this](const QString& text) { setRunCaption(text); };

    // Only outputs written count and go on to the next step; an older file
    // beside a refused document is not this run's result.
    int written = 0;
    QString lastWritten, lastDetails;
    for (qsizetype i = 0; i < Module1::files.size(); ++i) {
        pdf_in = Module1::files[i];
        ui::setText(pdf_file, "");
        if (pdf_in.isEmpty())
            return;
        ui::setText(pdf_file, QFileInfo(pdf_in).fileName());
        pdf_file->repaint();

        const CentrePinOptions o = collectOptions();
        const book::BookRun r = vertical ? book::write_pdf_ver(o, pdf, caption)
                                         : book::write_pdf_hor(o, pdf, caption);
        pdf_out = r.pdf_out;
        p_p = r.p_p;
        p_w = r.p_w;
        p_h = r.p_h;
        p_r = r.p_r;
        ipage = r.ipage;
        sec_details = r.sec_details;
        if (r.ok) {
            ++written;
            lastWritten = pdf_out;
            lastDetails = sec_details;
        }
        if (!r.warnings.isEmpty())
            ui::dialogs().message(r.warnings.join('\n'));

        // A written book ends with the bar hidden; an interactive run resets it anyway.
        if (r.ok || interactive) {
            progress->setValue(0);
            progress->setVisible(false);
        }
        if (interactive) {
            setRunCaption("Impose Pages");
        } else if (r.ok) {
            Module1::files[i] = pdf_out;
        }
        pdf.CloseImportFile();
    }

    if (written > 0 && !script::replaying()) {
        if (Module1::files.size() > 1) {
            ui::dialogs().message(QString::number(written) + " files imposed.");
        } else {
            QString text = "Imposed file " + QFileInfo(lastWritten).fileName() + " created.";
            if (!lastDetails.isEmpty())
                text += "\rSection details : " + lastDetails;
            ui::dialogs().message(text);
        }
    }
    if (interactive)
        ui::setText(pdf_file, "");
    if (script::recording())
        write_script();
    // A run started while Module1::wait was set closes the window in any run mode.
    if (resumed) {
        Module1::wait = false;
        close();
    }
    if (Module1::view_imposed && !lastWritten.isEmpty() && QFileInfo::exists(lastWritten))
        QDesktopServices::openUrl(QUrl::fromLocalFile(lastWritten));
}

// ---------------------------------------------------------------- script step

namespace {

QString flag(const QAbstractButton* b) { return Module1::one_zero(b->isChecked()); }

// Script values may not hold the line's separators.
QString scriptText(const QLineEdit* e)
{
    QString t = e->text();
    t.replace('|', ' ').replace('~', ' ').replace('\r', ' ').replace('\n', ' ');
    return t;
}

} // namespace

void CentrePin::write_script()
{
    const QList<script::StepItem> items = {
        {"hor", flag(hor(0)) + "," + flag(hor(1))},
        {"last_rotate", flag(last_rotate)},
        {"add_blanks", flag(add_blanks)},
        {"before_last", flag(before_last)},
        {"sec_pages", scriptText(sec_pages)},
        {"custom_sec", scriptText(custom_sec)},
        {"right_binding", flag(right_binding)},
        {"sec_mark", flag(sec_mark)},
        {"scut_color_picker", QString::number(scut_color_picker->currentIndex())},
        {"scut_color", scriptText(scut_color)},
        {"sm_width", scriptText(sm_width)},
        {"min_pages", scriptText(min_pages)},
        {"odd_sec_no", scriptText(odd_sec_no)},
        {"desc", scriptText(desc)},
        {"bleed", scriptText(bleed)},
        {"centre_bleed", flag(centre_bleed)},
        {"extra", scriptText(extra)},
        {"thick", scriptText(thick)},
        {"creep_scale", flag(creep_scale)},
        {"cut_marks", flag(cut_marks)},
        {"cut_color_picker", QString::number(cut_color_picker->currentIndex())},
        {"cut_color", scriptText(cut_color)},
        {"ecut_marks", flag(ecut_marks)},
        {"ecut_color_picker", QString::number(ecut_color_picker->currentIndex())},
        {"ecut_color", scriptText(ecut_color)},
    };
    script::writeStep("centre_pin", items);
}

namespace {

// The step's keys in their recorded order.
const char* const kStepKeys[] = {
    "hor", "last_rotate", "add_blanks", "before_last", "sec_pages", "custom_sec", "right_binding",
    "sec_mark", "scut_color_picker", "scut_color", "sm_width", "min_pages", "odd_sec_no", "desc",
    "bleed", "centre_bleed", "extra", "thick", "creep_scale", "cut_marks", "cut_color_picker",
    "cut_color", "ecut_marks", "ecut_color_picker", "ecut_color"};

// The step's own spelling of a key written in any letter case; "" for none.
QString stepKey(const QString& key)
{
    for (const char* k : kStepKeys)
        if (key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return QLatin1String(k);
    return {};
}

} // namespace

void CentrePin::load_script()
{
    const QList<script::StepItem> items = script::splitParamLine(script::readStepLine());
    auto apply = [this](const QString& key, const QString& v) {
        if (key.isEmpty())
            return;
        if (key == "hor") {
            const QStringList parts = v.split(',');
            if (Module1::true_false(std::trunc(num::val(parts.value(0)))))
                ui::setChecked(hor(0), true);
            else if (Module1::true_false(std::trunc(num::val(parts.value(1)))))
                ui::setChecked(hor(1), true);
            return;
        }
        if (auto* box = findChild<QCheckBox*>(key)) {
            ui::setChecked(box, Module1::true_false(v));
        } else if (auto* popup = findChild<color_picker*>(key)) {
            const int row = int(std::trunc(num::val(v)));
            if (row >= -1 && row < popup->count())
                ui::setIndex(popup, row);
        } else if (auto* text = findChild<QLineEdit*>(key)) {
            ui::setText(text, v);
        }
    };
    for (const script::StepItem& it : items)
        apply(stepKey(it.key), Module1::decode_desc(it.value));
    // The section rules that ran after these may have changed them again;
    // the step ends with the values it recorded.
    static const QStringList setAgain = {"last_rotate", "sec_mark", "scut_color_picker",
                                         "scut_color", "sm_width"};
    for (const QString& key : setAgain)
        for (const script::StepItem& it : items)
            if (stepKey(it.key) == key)
                apply(key, Module1::decode_desc(it.value));
}
