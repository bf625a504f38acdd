// TorvanePDFUninstall: removes the settings of Torvane PDF PRO from the user's
// account. One window; the program ends when it closes.
#include "uninstall/UninstallWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TorvanePDFUninstall"));
    QApplication::setApplicationVersion(QStringLiteral("2.0.0"));
    auto* window = new UninstallWindow;
    window->Event_Open();
    window->show();
    return QApplication::exec();
}
