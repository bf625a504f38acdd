#include "app/App.h"
#include "app/FileTypes1.h"
#include "app/MainMenu.h"
#include "controls/ControlsDialogs.h"
#include "controls/HelpWindow.h"
#include "impose/ImposeWindows.h"
#include "marks/MarksWindows.h"
#include "pages/PagesWindows.h"
#include "pdfreader/analyser/AnalyserWindows.h"
#include "script/ScriptWindow.h"
#include "settings/SettingsWindows.h"
#include "vardata/VardataWindows.h"
#include "viewer/ViewerWindows.h"

#include <QApplication>

// Each library registers its windows and dialogs by name; a module window that
// is not registered leaves its button without effect. One call per library:
// declare it here and call it below (registerControlsDialogs, registerImposeWindows, ...).
static void registerModuleWindows()
{
    registerControlsDialogs();
    help::registerHelpWindows();
    registerSettingsWindows();
    registerScriptWindows();
    registerImposeWindows();
    registerPagesWindows();
    registerMarksWindows();
    registerPdfReaderWindows();
    registerViewerWindows();
    registerVardataWindows();
}

int main(int argc, char** argv)
{
    FileTypes1::_Initialize();
    QApplication qapp(argc, argv);
    Application& app = App();
    app.MajorVersion = 5;
    app.MinorVersion = 0;
    app.BugVersion = 0;
    app.FinalStage = true;
    app.Event_Open();
    QApplication::setApplicationName("Torvane PDF PRO");
    QApplication::setApplicationVersion(app.versionText());

    registerModuleWindows();

    MainMenu* w = main_menu();
    if (!w->started())
        return 1;
    w->show();
    return qapp.exec();
}
