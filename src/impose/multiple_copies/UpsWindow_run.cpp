// The multiple-copies run: the window's form handed to the writers over
// Module1::files (impose::do_ups_run), with the run button, file field and
// progress bar showing where it is.
#include "impose/multiple_copies/UpsWindow.h"
#include "window_kit/RunButton.h"

#include "app/Module1.h"
#include "app/Module1_yield.h"
#include "impose/multiple_copies/UpsRun.h"
#include "window_kit/DocumentRun.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDrop.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

void UpsWindow::do_action()
{
    if (!window_kit::engineReady())
        return;
    impose::UpsRunWindow w;
    w.showFile = [this](const QString& name) {
        pdf_file->setText(name);
        pdf_file->repaint();
    };
    w.caption = [this](const QString& caption) {
        action_button->setText(caption);
        action_button->repaint();
    };
    w.progress = [this](int value, int maximum) { run_button::showProgress(progress, value, maximum); };
    w.resetButton = [this] {
        action_button->setText(QStringLiteral("Impose Pages"));
        ui::clearDragFeedback(action_button);
        action_button->repaint();
        progress->setValue(0);
        progress->hide();
    };
    w.yield = [] { Module1::yield_pass(); };
    w.writeScript = [this] { write_script(); };
    w.closeWindow = [this] { close(); };
    w.openOutput = [](const QString& file) { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    impose::do_ups_run(collectOptions(), *Module1::pdfo, w);
}
