#include "marks/MarksWindows.h"

#include "marks/opa/OpaWindow.h"
#include "platform/ui/WindowRegistry.h"

void registerMarksWindows()
{
    ui::registerWindow(QStringLiteral("opa_marks"), [] {
        auto* w = new OpaWindow;
        w->Event_Open();
        return w;
    });
}

OpaWindow* opa_marks() { return ui::window<OpaWindow>(QStringLiteral("opa_marks")); }
