// The data filter and the row conditions: whether a card is printed at all,
// and whether an element row is drawn for it. QtCore only.
#pragma once

#include "vardata/functions/SubstitutionContext.h"

#include <QString>

namespace vardata {

// `get_filter`: substitutes the condition (with the card's record, or the
// empty text when the snapshot holds no records), evaluates its function
// calls, and compares its sides as texts. The operator is the first of "<=",
// "=<", ">=", "=>", "<>", "=", ">", "<" that occurs in it; "=" and "<>" take a
// list of values separated by "^" on the right (not trimmed; letter case
// ignored). A condition without an operator holds. Changes run state as the
// substitution does (a "[$counter+1]" moves the counter on every test).
bool get_filter(const QString& condition, const QString& record, SubstitutionContext& context);

} // namespace vardata
