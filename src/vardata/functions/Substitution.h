// Field and system-variable substitution: references (start marker, name,
// end marker) in an element text, a data filter or a row condition replaced
// by their values. QtCore only.
//
// The markers are the snapshot's (`m_var_start`, `m_var_end`), found with
// letter case ignored. The reference whose end marker comes first is taken,
// with the start marker nearest before it; the text is rebuilt and scanned
// again from its beginning, so a value can be part of an enclosing reference.
// An end marker without a start marker before it is dropped with all text
// before it; a start marker without an end marker stays.
//
// A name is looked up, letter case ignored, among the "Variable" rows, the
// system variables ("$number", "$counter+1", ...), the constants and the
// fields of the record; a name that is none of them gives the empty text.
//
// Bounds: at most kMaxSubstitutions references per text; the text never grows
// beyond kMaxText (a longer value is cut); a value that is its own reference
// (a constant "X" holding "[X]") ends the substitution; an empty marker
// substitutes nothing.
#pragma once

#include "vardata/functions/SubstitutionContext.h"

#include <QString>
#include <QStringList>

namespace vardata {

inline constexpr int kMaxSubstitutions = 10000;

// `record` is the card's record (fields separated by TAB), or the empty text.
QString get_text(const QString& text, const QString& record, SubstitutionContext& context);

// The pop-up `system_variables`: "Sys. Variables" and the 16 references.
QStringList systemVariableRows();

// The end marker a start marker proposes: reversed, with "(", "{" and "["
// turned into ")", "}" and "]".
QString mirroredEndMarker(const QString& start);
// The example shown in `text_label`: "ABC " + start + "Var. Field" + end.
QString markerExample(const QString& start, const QString& end);

} // namespace vardata
