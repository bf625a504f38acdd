// Writing the variable-data settings record (format: SettingsRecord.h).
//
// Cells: an empty cell is "*"; the Text cell (7) is escaped CR LF -> "^2^",
// then CR -> "^1^", LF -> "^3^", "|" -> "&&", "~" -> "^^"; every other cell
// is written as it stands. Rows are joined by "#", cells by TAB. Constants are
// "name^value" with "~" in the value written as "`"; angles are joined by "#".
// Check items are "1"/"0", pop-ups the row index, texts as they stand.
//
// The format has no escape for the rest, so a record that would not read back
// as it was written is refused whole, with a message naming where:
//   - "#" or TAB in any cell; "|", "~" or a line break outside the Text cell;
//   - "^", "#", "|" or a line break in a constant, "~" in a constant's name;
//   - "#", "|", "~" or a line break in an angle;
//   - "|", "~" or a line break in a setting's text.
#pragma once

#include "vardata/settings/SettingsRecord.h"

namespace vardata::settings {

struct WriteResult
{
    QStringList lines; // "variable_data" and the item line; empty when refused
    QString refusal;   // the message of a refused record; empty when written
    bool ok() const { return refusal.isEmpty(); }
};

// `columnNames` name the element list's columns in a refusal (its headings);
// columns without a name are given by number.
WriteResult writeRecord(const SettingsRecord& record, const QStringList& columnNames = {});

// The Text cell as stored (without the "*" of an empty cell).
QString escapeTextCell(const QString& text);

} // namespace vardata::settings
