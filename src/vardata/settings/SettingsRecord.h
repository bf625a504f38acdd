// The variable-data settings record: the window's element rows, orientation
// angles, constants and 52 settings as two lines of text,
//
//   variable_data
//   variable_box~<rows>|num_start~1|digits~1| ... |orientation~<angles>|konstants~<constants>|
//
// This header holds the values both codecs share: the key tables of the
// current record (55 keys, in written order) and of the older one (48 keys),
// and the value types. Writing is RecordWriter.h, reading RecordReader.h.
// Pure QtCore: no control is read or set here.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace vardata::settings {

using TextTable = QList<QStringList>;

// The record's first line (compared without regard to letter case, untrimmed).
inline constexpr const char* kRecordName = "variable_data";
// An element row has twelve cells; cell 7 (Text) is the only one with escapes.
inline constexpr int kElementColumns = 12;
inline constexpr int kTextCell = 7;

enum class ItemKind {
    Text,      // a field's text, as it stands
    Check,     // "1" ticked, "0" clear
    Popup,     // the selected row's index, "-1" for none
    Rows,      // variable_box: element rows
    Angles,    // orientation: the Angle cell of each row
    Constants, // konstants: name and value of each row
};

struct ItemSpec
{
    const char* key; // the control's name
    ItemKind kind;
};

// The current record's 55 keys in the order the writer writes them.
const QList<ItemSpec>& currentKeys();
// The older record's 48 keys (no qty_per_file, cut_stack, pg_set, rm_stroke,
// missing_glyph, ignore_linebreak or orientation).
const QList<ItemSpec>& olderKeys();
// The table entry whose key equals `key` without regard to letter case.
const ItemSpec* findKey(const QList<ItemSpec>& table, const QString& key);

struct Constant
{
    QString name;
    QString value;
    bool operator==(const Constant&) const = default;
};

// What the writer stores: every value of one window, by key.
struct SettingsRecord
{
    TextTable rows;                 // element rows, twelve cells each
    QHash<QString, QString> values; // Text, Check and Popup items by key
    QStringList angles;             // orientation, in list order
    QList<Constant> constants;      // konstants, in list order
};

// One item as a reader met it. Items are applied in the record's order, so a
// key met twice ends with its later value and handlers run for both.
struct Item
{
    QString key;   // the table's spelling
    ItemKind kind = ItemKind::Text;
    QString value; // Text, Check and Popup items: the stored text
    TextTable rows;
    QStringList angles;
    QList<Constant> constants;
};

} // namespace vardata::settings
