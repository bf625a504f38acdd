// "GENERATE DATA" of the data generator: sequential numbers, random values and
// calendars (generate_data), and skip-numbered data (generate_skip_data),
// written to a new file, appended below a file's content ("Add Rows"), merged
// into a file's lines as a new column ("Add Column") or joined onto them
// ("Add to Data").
//
// File format: fields separated by TAB; a line end between two records and
// none after the last; a heading line (the field name) always followed by a
// line end; "Add Rows" writes a line end before anything else. The calendar
// writes the heading "date day day_num month mon_num year" without a line end
// and then a line end before each day.
//
// The target is written whole or not at all: the new content goes to a
// temporary file beside it that replaces it at the end ("Add Rows" copies the
// old content first), so a failure leaves the old file and is reported. A merge
// reads the chosen file through a private copy.
//
// Settings that would never end a run are refused before any file is touched:
// unique random values beyond the distinct values the settings allow, unique
// digits beyond 10 (36 for codes), a negative skip, a run length plus skip of
// 0 or less.
#pragma once

#include <QString>

class Randomizer;

namespace generator {

// The data generator window's controls as read at the press.
struct NumberOptions
{
    QString start_num;   // "Start Number"
    QString no_digits;   // "Digits"
    QString num_count;   // "Count"
    QString num_prefix;  // "Prefix" (the start date of a calendar)
    QString num_suffix;  // "Suffix" (the end date of a calendar)
    QString field_name;  // "Field Name"
    QString skip;        // "Skip"
    QString skip_after;  // "after"
    QString repeat_each; // "Repeat each"
    QString repeat_after; // "Repeat after"
    bool random_numbers = false; // "Random"
    bool random_alpha = false;   // "Random Alpha"
    bool unique = false;         // "Unique"
    bool unique_digits = false;  // "Digits" beside "Unique"
    bool add_rows = false;
    bool add_column = false;
    bool add_to_data = false;
    bool digit_column = false; // "Digits as Columns"
    bool calendar = false;     // "Generate Calendar"
};

// The window's text properties the generators set: the zero mask and the
// bounds of the random range.
struct NumberMasks
{
    QString fs;
    QString min_num;
    QString max_num;
};

struct RunResult
{
    bool written = false;
    // What to show: the closing message, a refusal or a failure; empty when
    // nothing is to be shown (a calendar, a cancelled dialog).
    QString message;
    NumberMasks masks;
};

// Why the options cannot run, or the empty text: checks that need no file.
QString checkNumberOptions(const NumberOptions& o);
QString checkSkipOptions(const NumberOptions& o);

// generate_data after its save dialog: writes `target`.
RunResult writeNumberData(const NumberOptions& o, const QString& target, Randomizer& rnd);
// generate_skip_data after its save dialog.
RunResult writeSkipData(const NumberOptions& o, const QString& target);

} // namespace generator
