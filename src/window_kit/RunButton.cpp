#include "window_kit/RunButton.h"

#include <algorithm>

#include "window_kit/PdfIntake.h"
#include "app/Module1.h"
#include "app/Module1_yield.h"
#include "app/Numbers.h"
#include "controls/HelpWindow.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QStandardPaths>

namespace run_button {

bool sheetSizesGiven(const QCheckBox* autoSheet, const QList<const QLineEdit*>& sizes)
{
    if (autoSheet->isChecked())
        return true;
    for (const QLineEdit* f : sizes)
        if (num::val(f->text()) == 0) {
            ui::dialogs().message(QStringLiteral("Please specify Sheet size and Print area"));
            return false;
        }
    return true;
}

QStringList chooseDocuments(const QString& title)
{
    return ui::dialogs().openFiles(title,
                                   QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                   QStringLiteral("PDF (*.pdf)"), true);
}

bool takeDocuments(const QStringList& paths)
{
    for (const QString& p : paths)
        if (const QString problem = window_kit::pdfProblem(p); !problem.isEmpty()) {
            ui::dialogs().message(problem);
            return false;
        }
    Module1::files = paths;
    return true;
}

bool holdForResume(QWidget* runButton)
{
    if (!Module1::wait)
        return false;
    ui::setCaption(runButton, QStringLiteral("RESUME"));
    return true;
}

bool replayStep(QWidget* runButton, const std::function<void()>& run)
{
    if (Module1::files.isEmpty() || holdForResume(runButton))
        return false;
    run();
    return true;
}

void moduleWindowClosed(const QString& name)
{
    for (qsizetype i = 0; i < Module1::openwindows.size(); ++i)
        if (Module1::openwindows[i].compare(name, Qt::CaseInsensitive) == 0) {
            Module1::openwindows.removeAt(i);
            break;
        }
    help::closeHelp(name);
}

void showProgress(QProgressBar* bar, int value, int maximum)
{
    if (maximum < 0) {
        bar->setValue(0);
        bar->hide();
        return;
    }
    // A range of 0 to 0 would make the bar a busy indicator.
    bar->setRange(0, std::max(maximum, 1));
    bar->setValue(value);
    bar->show();
    bar->repaint();
    Module1::yield_pass();
}

} // namespace run_button
