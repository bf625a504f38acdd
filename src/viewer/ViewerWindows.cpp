#include "viewer/ViewerWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "viewer/job_list/JobListWindow.h"

void registerViewerWindows()
{
    ui::registerWindow(QStringLiteral("list_pdf"), [] {
        auto* w = new JobListWindow;
        w->Event_Open();
        return w;
    });
}
