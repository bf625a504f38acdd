#include "pdfreader/analyser/AnalyserWindows.h"

#include "pdfreader/analyser/AnalyserWindow.h"
#include "platform/ui/WindowRegistry.h"

void registerPdfReaderWindows()
{
    ui::registerWindow(QStringLiteral("pdf_analyzer"), [] {
        auto* w = new AnalyserWindow;
        w->Event_Open();
        return w;
    });
}
