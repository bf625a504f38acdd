// The module help windows: one fixed text per module in a read-only text area,
// with the notice line below. 29 windows share one design; each has its own
// name ("help_single", "help_ups" ...), title and text, and one instance.
#pragma once

#include "platform/ui/Window.h"

#include <QStringList>

class QLabel;
class QTextEdit;

class HelpWindow : public ui::Window
{
    Q_OBJECT
public:
    explicit HelpWindow(const QString& name);

    QTextEdit* TextArea1 = nullptr;
    QLabel* copyright_label = nullptr;

    void Event_Open();
};

namespace help {

struct HelpInfo
{
    QString name;  // "help_single"
    QString title; // "SINGLE COPY - Help"
    int textTop = 14;
};

// The 29 help windows in table order.
const QList<HelpInfo>& helpWindows();
// The text of a help window (lines separated by CR); empty for an unknown name.
QString helpText(const QString& helpName);

// The help window a module window's HELP button opens ("" when it has none).
QString helpOpenedBy(const QString& moduleWindow);
// The help window a module window closes when it closes ("" when none).
QString helpClosedBy(const QString& moduleWindow);

// The module window's HELP button: shows its help window modally (single instance).
void showHelp(const QString& moduleWindow);
// The module window's close: closes its help window when one is open.
void closeHelp(const QString& moduleWindow);

// Registers the 29 help windows with the window registry.
void registerHelpWindows();

} // namespace help
