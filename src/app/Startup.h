// The start-up work of the main window that does not need the window: the
// settings folder and its files, the preferences line, the font list, and the
// escaped form of a recorded message.
#pragma once

#include "platform/pdf/PdfTypes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace startup {

inline const char* const kProductName = "Torvane PDF PRO";
inline const char* const kBuildType = " - 64 Bit";
inline const char* const kNotice = "Copyright \u00A9 Torvane";

// The settings folder: "Torvane PDF PRO" in the user's application-data folder.
QString settingsFolder();

// Makes sure the settings folder and its "default_jpegs" folder exist, stores
// every settings location in Module1, writes "start_pdfo.pdf" when it is
// missing and creates "scripts" when it is missing. False when one of the two
// folders cannot be made (nothing else is done then).
bool prepareSettingsFolder();

// The items of the first line of "pref.txt". A value is present only when the
// line gave it: a non-empty unit, a non-empty tolerance text, and the view flag
// for any "view_imposed" item (an empty value clears it). Later items win.
struct PrefItems
{
    std::optional<QString> unit;
    std::optional<QString> tolerance;
    std::optional<bool> view;
};
PrefItems parsePrefLine(const QString& line);
// "pref_unit~cm|tolerance~2|view_imposed~1"
QString prefLine(const QString& unit, const QString& toleranceText, bool view);

// Font family names from the engine's records, in their order, each once
// (case ignored), none beginning with "."; and the default family: the first
// of Helvetica, Arial, Courier present, else the first family, else empty.
struct FontList
{
    QStringList fonts;
    QString defaultFont;
};
FontList buildFontList(const std::vector<SysFontInfo>& sysfonts);

// The registration-mark preference lines of "opa_pref.txt": its first, second
// and third lines (OPA, L-MARK, PLUS-MARK) in any line-end form; a line the file
// does not have, or no file, gives the empty text.
std::array<QString, 3> readOpaPrefs(const QString& path);

// A message as a script line: line feeds and carriage returns become "|", then
// "||" becomes "|" in one pass from the left.
QString escapeMessage(const QString& text);

} // namespace startup
