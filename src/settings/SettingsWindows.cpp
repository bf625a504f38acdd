#include "SettingsWindows.h"

#include "defaults.h"

#include "platform/ui/WindowRegistry.h"

void registerSettingsWindows()
{
    ui::registerWindow("defaults", [] {
        auto* w = new settings::defaults;
        w->Event_Open();
        return w;
    });
}
