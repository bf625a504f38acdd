#include "ImposeWindows.h"

#include "CentrePin.h"

#include "platform/ui/WindowRegistry.h"

void registerImposeWindows()
{
    ui::registerWindow("centre_pin", []() -> QWidget* {
        auto* w = new CentrePin;
        w->Event_Open();
        return w;
    });
}
