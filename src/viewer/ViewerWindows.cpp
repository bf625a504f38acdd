#include "viewer/ViewerWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "viewer/info/PdfInfoWindow.h"
#include "viewer/job_list/JobListWindow.h"
#include "viewer/optimize/OptimizePdfWindow.h"
#include "viewer/page_images/PdfJpegWindow.h"
#include "viewer/view/PdfViewWindow.h"

void registerViewerWindows()
{
    ui::registerWindow(QStringLiteral("pdf_view"), [] {
        auto* w = new PdfViewWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("pdf_info"), [] {
        auto* w = new PdfInfoWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("pdf_jpeg"), [] {
        auto* w = new PdfJpegWindow;
        w->Event_Open();
        return w;
    });
    ui::registerWindow(QStringLiteral("optimize_pdf"), [] {
        auto* w = new OptimizePdfWindow;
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
