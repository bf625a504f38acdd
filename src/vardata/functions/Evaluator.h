// The element function language: "@@name{arguments}" calls found and
// replaced in a text. QtCore only.
//
// A call is found by the scan, not by a grammar: take the first "}", the last
// "@@" that starts before it, and the first "{" after that "@@" (before the
// "}"); the text between "@@" and "{" is the name (letter case ignored), the
// text between "{" and "}" the argument text. The call is replaced by its
// result and the scan starts again at the beginning of the whole text, so a
// result can form a new call. The evaluation stops, returning the text as it
// stands, at a "}" without a "@@" before it, at a call without "{" and at a
// name that is no function.
//
// Nothing throws and nothing is shown; every function gives some text for
// any argument text. Bounds: at most kMaxCalls calls per text; no result and
// no evaluated text grows beyond kMaxText characters (a longer result is cut).
#pragma once

#include "vardata/functions/SubstitutionContext.h"

#include <QString>

namespace vardata {

inline constexpr int kMaxCalls = 10000;

QString call_function(const QString& text, SubstitutionContext& context);

// The function names, lower case, in no particular order.
QStringList functionNames();

} // namespace vardata
