// Reading the variable-data settings record's item line (format:
// SettingsRecord.h). Readers never fail: whatever the line holds gives items.
//
// The line is cut at every "|". An item's key is its text before the first
// "~" (all of it without one), its value the text between the first and the
// second "~" (empty without one; text after a second "~" is dropped). Keys
// are compared without regard to letter case; empty and unknown keys are
// passed over; the items come back in the line's order, repeats included.
//
// Element rows: rows cut at "#" (an empty value gives none), cells at TAB in
// the current record and at "^" in the older one; a cell "*" is empty; at
// most twelve cells a row, missing cells empty. The current Text cell undoes
// "^1^" -> CR, "^2^" -> CR LF, "^3^" -> LF, "&&" -> "|", "^^" -> "~" in this
// order; the older one "&&" -> "|", then "$$" -> "~".
// Constants: rows at "#", name before the first "^", value between the first
// and the second "^" with "`" -> "~". Angles: rows at "#", as they stand.
#pragma once

#include "vardata/settings/SettingsRecord.h"

namespace vardata::settings {

// The items of a current record's item line (55 keys).
QList<Item> readItemLine(const QString& line);
// The items of an older record's item line (48 keys).
QList<Item> readOlderItemLine(const QString& line);

// The element rows of every "variable_box" item of a current item line, in
// order: what appending a record adds to a list.
TextTable readAppendedRows(const QString& line);

// The Text cell as stored, decoded.
QString unescapeTextCell(const QString& stored);

// The last value of each plain (Text, Check, Popup) item, with the element
// rows, angles and constants of the last items that hold them: what the
// items leave behind when applied in order to plain storage.
SettingsRecord lastValues(const QList<Item>& items);

} // namespace vardata::settings
