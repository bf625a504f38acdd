// Every writer of the program over one input file, with settings that write
// a plain file of 300 x 200 pt, and what each made of it in one shape: for
// tables that hold all writers to the same rule.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class PdfEngine;

namespace everywriter {

struct Outcome
{
    bool written = false;
    QString out;         // the output written (a picture for the page-image writer)
    QStringList said;    // what the writer said: its refusal, its messages
    QStringList notes;   // the engine's notes it handed back
};

struct Writer
{
    const char* name;
    // The output the writer makes of `in` (a picture for the page-image writer).
    std::function<QString(const QString& in)> output;
    std::function<Outcome(PdfEngine& e, const QString& in)> run;
};

const std::vector<Writer>& writers();

// Inputs whose pages no writer can have, and the reason every writer gives.
struct BadInput
{
    const char* name;
    std::function<bool(const QString& path)> write;
    const char* reason;       // what the writers say
    const char* intakeReason; // what a run button's intake says first; nullptr: it takes the file
};
const std::vector<BadInput>& badInputs();

// Every file below `dir`, by its relative path, with its bytes.
std::map<QString, QByteArray> folderContents(const QString& dir);

} // namespace everywriter
