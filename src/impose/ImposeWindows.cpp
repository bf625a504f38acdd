#include "impose/ImposeWindows.h"

#include "impose/book/CentrePin.h"
#include "impose/manual/ManualWindow.h"
#include "impose/single_copy/SingleCopyWindow.h"
#include "impose/multiple_copies/TurnTumbleWriter.h"
#include "impose/multiple_copies/UpsWindow.h"
#include "impose/signature/SignatureWindow.h"
#include "impose/spreads/SpreadsWindow.h"
#include "impose/gang/GangWindow.h"
#include "platform/ui/WindowRegistry.h"

void registerImposeWindows()
{
    impose::register_pair_writers();
    ui::registerWindow(QStringLiteral("single_copy"), [] {
        auto* w = new SingleCopyWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("centre_pin"), []() -> QWidget* {
        auto* w = new CentrePin;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("ups"), [] {
        auto* w = new UpsWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("signature"), [] {
        auto* w = new SignatureWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("manual"), [] {
        auto* w = new ManualWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("ss_perfect"), [] {
        auto* w = new SpreadsWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("gang"), [] {
        auto* w = new GangWindow;
        w->Event_Open();
        return w;
    });
}

SingleCopyWindow* single_copy()
{
    return ui::window<SingleCopyWindow>(QStringLiteral("single_copy"));
}

ManualWindow* manual() { return ui::window<ManualWindow>(QStringLiteral("manual")); }
