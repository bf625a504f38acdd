// The single-copy run: the sheet writer over Module1::files.
#include "impose/single_copy/SingleCopyWindow.h"

#include "app/Module1.h"
#include "window_kit/RunButton.h"
#include "impose/single_copy/SingleCopyRun.h"
#include "impose/single_copy/SingleCopyWriter.h"
#include "window_kit/DocumentRun.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

void SingleCopyWindow::do_action()
{
    const QString problem = impose::single_copy_setup_problem(collectOptions());
    if (!problem.isEmpty()) {
        ui::dialogs().message(problem);
        return;
    }
    if (!window_kit::engineReady())
        return;
    const bool interactive = Module1::run_mode.isEmpty();
    impose::SingleCopyHooks hooks;
    hooks.progress = [this](const QString& caption) {
        action_button->setText(caption);
        action_button->repaint();
    };
    hooks.bar = [this](int value, int maximum) { run_button::showProgress(progress, value, maximum); };
    int imposed = 0;
    for (int i = 0; i < Module1::files.size(); ++i) {
        pdf_in = Module1::files[i];
        pdf_file->clear();
        if (pdf_in.isEmpty())
            return;
        pdf_file->setText(QFileInfo(pdf_in).fileName());
        pdf_file->repaint();

        SingleCopyOptions options = collectOptions();
        const impose::SingleCopyResult r =
            impose::write_single_copy(options, *Module1::pdfo, pdf_in, hooks);
        // A fit into a number of sheets leaves its scale in the form.
        if (options.scale_x != scale_x->text())
            ui::setText(scale_x, options.scale_x);
        if (options.percent != percent->isChecked())
            ui::setChecked(percent, options.percent);
        pdf_out = r.pdf_out;
        nf = r.nf;
        file_count = r.file_count;
        if (!r.message.isEmpty())
            ui::dialogs().message(r.message);
        if (!r.warnings.isEmpty())
            ui::dialogs().message(r.warnings.join(QLatin1Char('\n')));
        if (r.imposed) {
            ++imposed;
            if (i == Module1::files.size() - 1 &&
                Module1::run_mode.compare(QLatin1String("r"), Qt::CaseInsensitive) != 0)
                ui::dialogs().message(impose::single_copy_closing_message(
                    {options.pages_per_stack, nf, file_count, int(Module1::files.size()), imposed, pdf_out}));
        }
        if (!interactive) {
            Module1::files[i] = pdf_out;
        } else {
            action_button->setText(QStringLiteral("Impose Single Copy"));
            action_button->repaint();
            progress->setValue(0);
            progress->hide();
        }
        Module1::pdfo->CloseImportFile();
    }
    endRun(pdf_out);
}
