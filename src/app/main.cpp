#include "app/App.h"
#include "app/FileTypes1.h"
#include "app/MainMenu.h"
#include "program/ProgramWindows.h"

#include <QApplication>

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

    // Each library registers its windows and dialogs by name; a module window
    // that is not registered leaves its button without effect.
    registerProgramWindows();

    MainMenu* w = main_menu();
    if (!w->started())
        return 1;
    w->show();
    return qapp.exec();
}
