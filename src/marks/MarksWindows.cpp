#include "marks/MarksWindows.h"

#include "marks/add_text/AddTextWindow.h"
#include "marks/opa/OpaWindow.h"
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
    ui::registerWindow(QStringLiteral("add_text"), [] {
        auto* w = new AddTextWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("opacity"), [] {
        auto* w = new OpacityWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("opa_marks"), [] {
        auto* w = new OpaWindow;
        w->Event_Open();
        return w;
    });
}

OpacityWindow* opacity() { return ui::window<OpacityWindow>(QStringLiteral("opacity")); }

OpaWindow* opa_marks() { return ui::window<OpaWindow>(QStringLiteral("opa_marks")); }
