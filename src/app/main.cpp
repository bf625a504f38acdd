#include "app/App.h"
#include "app/FileTypes1.h"
#include "app/MainMenu.h"

#include <QApplication>

// Each module library registers its windows with the window registry; a module
// whose library is not part of the build simply has a button that does nothing.
// Add one call per library here, e.g.
//     void registerImposeWindows();
static void registerModuleWindows()
{
    // registerImposeWindows();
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
