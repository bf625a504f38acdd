// The album's script step: the name line "jpeg_pdf" and one item line of
// nineteen items "key~value" joined by "|" (no "|" after the last), in the
// order of albumStepKeys(). Both album windows write the twin's name, so a
// replay runs in the "JPEG to PDF" window.
//
// Writing (write_script, while a script is recorded: appended when a job has
// started): texts as they stand with "|", "~" and line breaks made blanks
// (a value never splits the line), check boxes "1"/"0", pop-ups their row
// index (-1 for none), opa_mark the window's `opa_mark`, unit_menu the
// preferred unit.
//
// Reading (load_script, while the window opens for a replay): one line,
// split at every "|"; the key is an item's text before its first "~" (letter
// case ignored; an item without "~" is its own key with the empty value), the
// value the text between its first and second "~", passed through
// Module1::decode_desc. Unknown keys, and unit_menu itself, are skipped. A
// length recorded under another unit (unit_menu) is converted from that unit
// when it ends in a digit, so 18.00 recorded in "in" replays as 457.20 in
// "mm". fill_col is applied after the fill_color_picker item that follows it,
// whose handler would overwrite it. Each item sets its control as a user
// would (its handler runs): texts, ticks by Module1::true_false, pop-up rows
// and the opa_cnc button by the value's leading number cut toward zero (-1
// leaves a pop-up without a row; an index the control does not have is noted
// for the replay's summary and skipped).
#pragma once

#include "script/ScriptFormat.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace albums {

class AlbumWindow;

inline constexpr const char* kAlbumStepName = "jpeg_pdf";

const QStringList& albumStepKeys();

// The items to apply of a step's line, in the order they are applied, with
// their keys in the table's spelling and their values decoded and converted
// to Module1::pref_unit.
QList<script::StepItem> albumStepPlan(const QString& line);

// The window's step: its items, and the two lines appended to the script.
QList<script::StepItem> albumStepItems(const AlbumWindow& w);
void write_script(const AlbumWindow& w);
// Reads the step's item line from Module1::script_file and applies it.
void load_script(AlbumWindow& w);
void applyAlbumStep(AlbumWindow& w, const QString& line);

} // namespace albums
