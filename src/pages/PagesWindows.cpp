#include "pages/PagesWindows.h"

#include "pages/page_order/PageWindow.h"
#include "pages/split/SplitWindow.h"
#include "platform/ui/WindowRegistry.h"

void registerPagesWindows()
{
    ui::registerWindow(QStringLiteral("split"), [] {
        auto* w = new SplitWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("page"), [] {
        auto* w = new PageWindow;
        w->Event_Open();
        return w;
    });
}

SplitWindow* split() { return ui::window<SplitWindow>(QStringLiteral("split")); }

PageWindow* page() { return ui::window<PageWindow>(QStringLiteral("page")); }
