// The spreads-to-pages run over Module1::files, and the window's script step.
#include "impose/spreads/SpreadsWindow.h"

#include "window_kit/DocumentRun.h"

#include "impose/spreads/SpreadsWriter.h"
#include "app/Module1.h"
#include "app/Module1_questions.h"
#include "platform/pdf/PdfEngine.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"
#include "script/StepProtocol.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

bool SpreadsWindow::split_objects_hor() { return split(true); }
bool SpreadsWindow::split_objects_ver() { return split(false); }

bool SpreadsWindow::split(bool horizontal)
{
    spreads::SpreadsOptions o;
    o.pdf_in = pdf_in;
    o.saddle = ss_or_perfect(0)->isChecked();
    o.ex_pages = ex_pages->text();
    o.horizontal = horizontal;
    o.last_rotate = last_rotate->isChecked();
    spreads::SpreadsHooks hooks;
    hooks.caption = [this](const QString& c) { setRunCaption(c); };
    hooks.progress = progressHook(true); // a maximum of 0 hides the bar
    const spreads::SpreadsResult r = spreads::split_spreads(o, *Module1::pdfo, hooks);
    pdf_out = r.pdf_out;
    p_w = r.p_w;
    p_h = r.p_h;
    p_r = r.p_r;
    ipage = r.ipage;
    if (!r.message.isEmpty())
        ui::dialogs().message(r.message);
    window_kit::showNotes(r.notes);
    return r.written;
}

void SpreadsWindow::do_action()
{
    if (!Module1::pdfo)
        Module1::pdfo = std::make_shared<PdfEngine>();
    const bool interactive = Module1::run_mode.isEmpty();
    int written = 0;
    QString lastWritten;
    for (qsizetype i = 0; i < Module1::files.size(); ++i) {
        pdf_in = Module1::files[i];
        pdf_file->clear();
        if (pdf_in.isEmpty())
            return;
        pdf_file->setText(QFileInfo(pdf_in).fileName());
        pdf_file->repaint();
        setRunCaption(QStringLiteral("Reading PDF"));

        const bool ok = hor_ver(0)->isChecked() ? split_objects_hor() : split_objects_ver();
        if (ok) {
            ++written;
            lastWritten = pdf_out;
        }
        // The closing report counts the outputs written.
        if (i == Module1::files.size() - 1 && written > 0 && !script::replaying())
            ui::dialogs().message(
                written == 1 ? QFileInfo(lastWritten).fileName()
                                   + QStringLiteral(" file created with pages in Perfect Order.")
                             : QString::number(written)
                                   + QStringLiteral(" files created in Perect Order."));
        action_button->setText(ss_or_perfect(0)->isChecked()
                                   ? QStringLiteral("Saddle Stitch to Perfect")
                                   : QStringLiteral("Section Sewed Perfect to Perfect"));
        if (!interactive) {
            // The next step works on the outputs; a file not cut stays as it was.
            if (ok)
                Module1::files[i] = pdf_out;
        } else {
            action_button->repaint();
            progress->setValue(0);
            progress->hide();
        }
        Module1::pdfo->CloseImportFile();
    }
    endRun(lastWritten);
}

// ---- Script step

namespace {

QString flags(const ui::ControlSet<QRadioButton>& set)
{
    return Module1::one_zero(set(0)->isChecked()) + QLatin1Char(',')
           + Module1::one_zero(set(1)->isChecked());
}

// Sets member k of a radio set from the k-th flag: "1" selects it (running
// the set's handler), anything else clears it, so no member need stay selected.
void setFlags(const ui::ControlSet<QRadioButton>& set, const QString& value)
{
    const QStringList parts = value.split(QLatin1Char(','));
    for (int k = 0; k < parts.size(); ++k) {
        QRadioButton* b = set(k);
        if (!b)
            continue;
        if (Module1::true_false(parts[k])) {
            ui::setChecked(b, true);
        } else if (b->isChecked()) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
        b->repaint();
    }
}

} // namespace

void SpreadsWindow::write_script()
{
    // A value never holds the line's separators.
    QString breakup = ex_pages->text();
    for (QChar c : {QChar('|'), QChar('~'), QChar('\r'), QChar('\n')})
        breakup.replace(c, QLatin1Char(' '));
    script::writeStep(name(), {{QStringLiteral("ss_or_perfect"), flags(ss_or_perfect)},
                               {QStringLiteral("ex_pages"), breakup},
                               {QStringLiteral("hor_ver"), flags(hor_ver)},
                               {QStringLiteral("last_rotate"),
                                Module1::one_zero(last_rotate->isChecked())}});
}

void SpreadsWindow::load_script()
{
    for (const script::StepItem& item : script::splitParamLine(script::readStepLine())) {
        const QString value = Module1::decode_desc(item.value);
        auto is = [&item](const char* key) {
            return item.key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
        };
        if (is("ss_or_perfect")) {
            setFlags(ss_or_perfect, value);
        } else if (is("ex_pages")) {
            ui::setText(ex_pages, value);
            ex_pages->repaint();
        } else if (is("hor_ver")) {
            setFlags(hor_ver, value);
        } else if (is("last_rotate")) {
            ui::setChecked(last_rotate, Module1::true_false(value));
            last_rotate->repaint();
        }
    }
}
