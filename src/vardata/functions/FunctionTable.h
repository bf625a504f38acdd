// The function families of the element language register here; the
// evaluator looks names up in it. Internal to the function language.
#pragma once

#include "vardata/functions/SubstitutionContext.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace vardata::fn {

// One evaluation of a function: its argument text, the context, and the room
// its result has (the result is cut to it; functions that build long results
// stop there).
struct Call
{
    const QString& args;
    SubstitutionContext& context;
    qsizetype room;
};

using Function = QString (*)(const Call& call);
using FunctionTable = QHash<QString, Function>; // by lower-case name

void addTextFunctions(FunctionTable& t);
void addArithmeticFunctions(FunctionTable& t);
void addConditionalFunction(FunctionTable& t);
void addRandomFunctions(FunctionTable& t);
void addFormatFunction(FunctionTable& t);
void addTotalsFunctions(FunctionTable& t);

// The arguments cut at every "~"; the empty text has none.
QStringList arguments(const QString& args);
// Argument n (from 1), the empty text when there is none.
inline QString argument(const QStringList& a, qsizetype n) { return a.value(n - 1); }

} // namespace vardata::fn
