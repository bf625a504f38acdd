#include "marks/MarksWindows.h"

#include "marks/shapes/ShapesWindow.h"
#include "platform/ui/WindowRegistry.h"

void registerMarksWindows()
{
    ui::registerWindow(QStringLiteral("shapes"), [] {
        auto* w = new ShapesWindow;
        w->Event_Open();
        return w;
    });
}
