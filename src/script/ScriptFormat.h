// The ".sts" script file: one record per line, an optional description line,
// then steps. A step is a name line (a command word or a module window's name)
// followed by the lines that name takes:
//
//   "info", "wait"       one message line (line breaks written as "|")
//   "save", "recall",
//   "base", "new"        nothing
//   "continue"           one line: next script's name, "|", documents at a time
//   a module's name      one parameter line: items "key~value" joined by "|"
//
// Readers accept CR, LF or CRLF line ends; the program writes LF. Names and
// command words are compared without regard to letter case. Pure functions,
// no widgets.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace script {

bool sameText(const QString& a, const QString& b);

// "info", "wait", "save", "recall", "base", "new", "continue".
bool isCommand(const QString& line);
// "save", "recall", "base", "new": the commands without a following line.
bool isBareCommand(const QString& line);
// The module windows a replay opens, in the order a name line is compared with them.
const QStringList& moduleStepNames();
// The table's spelling of a module step name ("SPLIT" gives "split"); empty
// when the line names no module step.
QString moduleStepName(const QString& line);
// A command word or a module step name.
bool isKnownName(const QString& line);

// ---- Messages ("info" and "wait" lines)
// Every LF and every CR becomes "|", then each "||" becomes "|" in one pass
// from the left, so a CR LF pair gives one "|".
QString messageLine(const QString& text);
// A message line as shown to the user: each "|" starts a new line.
QString messageText(const QString& line);

// ---- Description line
// True when the text before the first "~" is "Description" (any letter case).
bool isDescriptionLine(const QString& line);
// The text between the first and the second "~".
QString descriptionOf(const QString& line);
// The description text area's content from a description line ("|" breaks lines).
QString descriptionText(const QString& line);
// The line a new recording writes: "Description~" and the text with every LF
// removed and every CR made "|". The text area's own line breaks count as CRs.
QString recordDescriptionLine(const QString& areaText);
// The line the step editor writes: "description~" and messageLine of the text.
QString modifyDescriptionLine(const QString& areaText);
// The line an export writes: "Description~" and the text with every line break
// (CR LF, lone CR or lone LF) written as "|".
QString exportDescriptionLine(const QString& areaText);

// ---- Parameter lines
struct StepItem
{
    QString key;
    QString value;
    bool operator==(const StepItem&) const = default;
};
// Every "|"-separated piece, empty ones included: the key is the text before
// the first "~", the value the text between the first and the second "~".
QList<StepItem> splitParamLine(const QString& line);
// Items joined "key~value|key~value", no "|" after the last.
QString joinParamLine(const QList<StepItem>& items);

// ---- Script variables
// Names between "{" and the next "}" in the order of first appearance, each
// once; appended to `found` when not yet there (letter case counts, as the
// list shows them). A "{" without a later "}" ends the scan and lists nothing.
void collectVariables(const QString& line, QStringList& found);
// The same for many lines: `seen` holds the names already in `found`, so a
// whole script is read in time linear in its length.
void collectVariables(const QString& line, QStringList& found, QSet<QString>& seen);
// "repeat(item,count)" at the start of a value (any letter case) gives the item
// count times joined by ","; other values come back unchanged. Without ")" the
// rest of the value is the argument. A value that would grow beyond
// kMaxRepeatLength characters gives "" and sets `tooLong`.
QString expandRepeat(const QString& value, bool* tooLong = nullptr);
inline constexpr qsizetype kMaxRepeatLength = 1000000;
// The message for a variable whose value repeats beyond kMaxRepeatLength.
QString repeatTooLongText(const QString& variable);

// ---- Script names
// The script's name of a folder entry: the entry's name without its last four
// characters.
QString scriptNameOfEntry(const QString& entryName);
// A name a user typed can be a script file name: not empty, no path separator,
// not "." or "..", no control characters.
bool isValidScriptName(const QString& name);

// Writes the lines, each followed by LF, to a temporary file beside `path` and
// renames it over `path`, so a failure leaves the old file as it was.
bool writeLinesSafely(const QString& path, const QStringList& lines);

} // namespace script
