#include "viewer/ViewerWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "viewer/job_list/JobListWindow.h"
#include "viewer/view/PdfViewWindow.h"

void registerViewerWindows()
{
    ui::registerWindow(QStringLiteral("pdf_view"), [] {
        auto* w = new PdfViewWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("list_pdf"), [] {
        auto* w = new JobListWindow;
        w->Event_Open();
        return w;
    });
}

PdfViewWindow* pdf_view() { return ui::window<PdfViewWindow>(QStringLiteral("pdf_view")); }
