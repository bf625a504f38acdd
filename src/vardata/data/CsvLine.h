// One comma-separated line of a data file turned into TAB-separated fields.
// QtCore only.
#pragma once

#include <QString>

namespace vardata {

// The quote character for the "Text Separator" text: the double quote when the
// text is exactly one double quote, the apostrophe for any other text.
QChar csvQuote(const QString& textSep);

// The fields of `line` joined by TAB:
//   - a field that begins with the quote Q is quoted: it ends at the first Q
//     directly followed by ","; the opening Q and that closing mark are dropped
//     and commas before it stay in the field; without a closing mark the field
//     takes the rest of the line, less one trailing Q;
//   - any other field ends at the next ","; quotes in it are ordinary;
//   - a blank before Q makes the field plain; nothing is trimmed;
//   - a "," at the very end adds no empty field; the empty line gives "";
//   - with the double quote as Q, a doubled quote inside a quoted field is one
//     quote character of the field (as spreadsheets write it); with the
//     apostrophe, doubled apostrophes stay as written.
QString csv_to_tsv(const QString& line, QChar quote);

} // namespace vardata
