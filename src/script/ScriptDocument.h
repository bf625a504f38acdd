// A script file read as the script window lists it, and as a replay plays it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace script {

// The loader's reading: every line that is not the description line is a
// step; every step but "save", "recall", "base" and "new" takes the next line
// as its parameter line (empty at the end of the file).
struct LoadedScript
{
    bool hasDescription = false;
    QString description;  // as the text area shows it ("|" made line breaks)
    QStringList names;    // name line of each step
    QStringList params;   // the line after it, or empty for the four commands
    QStringList variables; // names between braces, first appearance order
};
LoadedScript readForLoad(const QStringList& lines);

// The lines a script window's copy of a script writes to its file: the
// description line (when given), then each step's name line and, but for the
// four commands without one, its parameter line.
QStringList scriptLines(const QString& descriptionLine, const QStringList& names,
                        const QStringList& params);

// The replay's reading. Unlike the loader it skips what it cannot play and
// says why, so a file edited by hand plays what it can.
struct ReplayStep
{
    enum class Kind { Info, Wait, Save, Recall, Base, New, Continue, Module };
    Kind kind = Kind::Info;
    QString name;   // the module's name as the step table spells it
    QString line;   // message, continuation or parameter line
    int lineNumber = 0; // of the name line, from 1
};
struct ReplayPlan
{
    QList<ReplayStep> steps;
    QStringList problems; // one sentence per skipped line or step
};
// Rules: empty lines and description lines are passed over. "info" and "wait"
// always take the next line as their message, "continue" its continuation.
// A module step whose next line is missing, or is itself a command word or a
// module name, has lost its parameter line: it is skipped and reported. A
// line that names nothing known is skipped and reported; when the line after
// it looks like a parameter line (holds "~") it goes with it.
ReplayPlan planReplay(const QStringList& lines);

} // namespace script
