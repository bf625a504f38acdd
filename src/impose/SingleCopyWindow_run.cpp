// The single-copy run: the sheet writer over Module1::files.
#include "SingleCopyWindow.h"

void SingleCopyWindow::do_action()
{
    // The writer takes collectOptions() and the engine; until it is linked in
    // a run does nothing.
}
