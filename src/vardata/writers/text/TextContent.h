// The text cell of a text row turned into its lines: field references and
// system variables filled in, "@@" functions evaluated, the bracket escapes
// "((" and "))" turned into "[" and "]", and the text cut at the line
// separator. Shared by the text rows, the transformed rows, the "Variable"
// rows and the text effects.
#pragma once

#include <QString>
#include <QStringList>

namespace vardata::run {
class WriterContext;
}

namespace vardata::writers {

// Which record a substitution reads: the card's record when the run has
// records (RecordsLoaded) or when a data file was chosen (DataFileOpen), the
// empty text otherwise.
enum class RecordRule { RecordsLoaded, DataFileOpen };

QString recordFor(const run::WriterContext& ctx, RecordRule rule);

// get_text of `text` with the record the rule picks.
QString substituted(run::WriterContext& ctx, const QString& text, RecordRule rule);

// `text` through call_function when it holds "@@", else as it is.
QString withCalls(run::WriterContext& ctx, const QString& text);

// Every "((" to "[", then every "))" to "]", left to right without overlap:
// "(((" gives "[(".
QString brackets(QString text);

// The characters of a text, one text each (a surrogate pair stays whole).
QStringList characters(const QString& text);

// The system variable "$number" between the run's field markers (the
// reference an empty text cell stands for), and its value without a record.
QString numberReference(const run::WriterContext& ctx);
QString cardNumber(run::WriterContext& ctx);

// A "Text", "Text Kern" or "Text Fit" row: an empty cell 7 is the card's
// number alone; otherwise substitution with the record (records loaded), one
// call_function on the whole text when it holds "@@", the bracket escapes,
// then the cut at `separator` (n separators give n + 1 lines).
QStringList textLines(run::WriterContext& ctx, const QString& separator);

// A "Text Transform" row: the separator is always "|". Without records the
// substituted text is cut; with records leading "|" are stripped and "||"
// collapsed first, so empty values leave no empty lines (a "|" at the very
// end still gives one). Lines holding "@@" are then evaluated one by one.
// No bracket escapes yet: each line is substituted again before it is laid
// out (transformLine).
QStringList transformLines(run::WriterContext& ctx);

// A transformed row's line as it is measured and drawn: substituted again
// (record when a data file was chosen), then the bracket escapes.
QString transformLine(run::WriterContext& ctx, const QString& line);

// "Variable" row: cell 7 substituted (record when a data file was chosen)
// and, when it holds "@@", evaluated once; stored in the pass's variables
// under cell 1 as written, also when empty. No escapes, no splitting.
void write_var_variable(run::WriterContext& ctx);

} // namespace vardata::writers
