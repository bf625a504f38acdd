#include "vardata/VardataWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "vardata/window/VariableDataWindow.h"

void registerVardataWindows()
{
    ui::registerWindow(QStringLiteral("variable_data"), [] {
        auto* w = new VariableDataWindow;
        w->Event_Open();
        return w;
    });
}
