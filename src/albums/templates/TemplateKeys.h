// The album job template record as data: one row per job option, in the order
// of a template block, with the control it is read from and written to, the
// kind of value and a note on what differs from the kind's rule.
//
// A template block: "name*type_format", then "name*key*value" per key below,
// lines joined by carriage returns. Kinds:
//   Length  the field's text followed by the preferred unit; applied through
//           Module1::convert_units (the unit alone gives an empty field)
//   Text    the text as it stands
//   Tick    "1" or "0"
//   Row     the pop-up's row index
//   RowText the pop-up row's text, found again by text (case ignored)
//   Button  the output button last chosen (the window's m_output)
//   File    a default page file's path (Module1), its picture set with it
// "fill_col" (the custom fill colour's text) follows the fill pop-up, so a
// "Custom" fill comes back without asking for its values; blocks written
// before it keep working without it.
#pragma once

#include <QList>
#include <QString>

namespace albums::templates {

enum class KeyKind { Length, Text, Tick, Row, RowText, Button, File };

struct TemplateKey
{
    const char* key;
    const char* control; // the control, or the Module1 value for File keys
    KeyKind kind;
    const char* note;    // "" when the kind's rule is all
};

const QList<TemplateKey>& templateKeys();
// The row of `key` (case ignored), or nullptr.
const TemplateKey* findKey(const QString& key);

// The factory values a new job starts from ("Album Format", "NEW"), in the
// order they are set. Kinds: Text fields, Tick boxes, Row of a pop-up, the
// first member of a radio set, Clear a list.
enum class StartKind { Text, Tick, Row, Radio, Clear };
struct StartValue
{
    const char* control;
    StartKind kind;
    const char* value; // text, "1"/"0", a row index; "" otherwise
};
const QList<StartValue>& startValues();

} // namespace albums::templates
