// What the uninstaller removes: the main program's settings folder and the
// entries the main program writes there. The uninstaller shares no code with
// the main program; it knows the folder's name and the entries' names.
//
// REMOVAL
// Every listed entry goes: files and links as themselves, the folders
// "default_jpegs" and "scripts" with everything in them. A link is removed as
// a link and never followed, so nothing outside the settings folder is
// touched. Entries the main program did not write stay, and with them the
// folder.
#pragma once

#include <QString>
#include <QStringList>

namespace uninstall {

inline constexpr const char* kProductName = "Torvane PDF PRO";

// "Torvane PDF PRO" in the user's application-data folder
// (QStandardPaths::GenericDataLocation), where the main program keeps its settings.
QString settingsFolder();

// The entries the main program writes in its settings folder, in the order
// they are removed (the two folders last).
const QStringList& programEntries();

// Removes the program's entries from `folder` and then the folder itself when
// nothing else is left in it. Returns the message to show:
// "<product> installation files not found." when there is no folder;
// "<product> Uninstalled." when the folder is gone;
// "<product> was not removed completely: " and the entries left, otherwise.
QString removeSettings(const QString& folder);

} // namespace uninstall
