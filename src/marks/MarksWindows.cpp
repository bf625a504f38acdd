#include "marks/MarksWindows.h"

#include "marks/opacity/OpacityWindow.h"
#include "marks/shapes/ShapesWindow.h"
#include "platform/ui/WindowRegistry.h"

void registerMarksWindows()
{
    ui::registerWindow(QStringLiteral("shapes"), [] {
        auto* w = new ShapesWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("opacity"), [] {
        auto* w = new OpacityWindow;
        w->Event_Open();
        return w;
    });
}

OpacityWindow* opacity() { return ui::window<OpacityWindow>(QStringLiteral("opacity")); }
