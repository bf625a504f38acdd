// The multiple-copies run: the window's form handed to the writers over
// Module1::files (impose::do_ups_run), with the run button, file field and
// progress bar showing where it is.
#include "impose/multiple_copies/UpsWindow.h"

#include "app/Module1.h"
#include "app/Module1_yield.h"
#include "impose/multiple_copies/UpsRun.h"
#include "window_kit/DocumentRun.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDrop.h"

#include <QLineEdit>
#include <QPushButton>

void UpsWindow::do_action()
{
    if (!window_kit::engineReady())
        return;
    impose::UpsRunWindow w{standardRun([] { return QStringLiteral("Impose Pages"); }),
                           captionHook(), progressHook(), [] { Module1::yield_pass(); }};
    w.resetButton = [this, reset = w.resetButton] {
        ui::clearDragFeedback(action_button);
        reset();
    };
    impose::do_ups_run(collectOptions(), *Module1::pdfo, w);
}
