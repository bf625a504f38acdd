// The variable-data settings record as text: what the writer stores, what the
// two readers make of stored lines (also lines other programs or hands wrote),
// and what the writer refuses because it would not read back.
#include "vardata/settings/RecordReader.h"
#include "vardata/settings/RecordWriter.h"

#include <gtest/gtest.h>

using namespace vardata::settings;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }

namespace {

QStringList emptyRow() { return QStringList(kElementColumns, QString()); }

QStringList textRow(const QString& text)
{
    QStringList r = emptyRow();
    r[0] = "Text";
    r[kTextCell] = text;
    return r;
}

// The value of `key` in an item line, as written.
QString storedValue(const QString& line, const QString& key)
{
    for (const QString& piece : line.split('|'))
        if (piece.section('~', 0, 0) == key)
            return piece.mid(key.size() + 1);
    return "<absent>";
}

SettingsRecord roundTrip(const SettingsRecord& r)
{
    const WriteResult w = writeRecord(r);
    EXPECT_TRUE(w.ok()) << w.refusal.toStdString();
    return lastValues(readItemLine(w.lines.value(1)));
}

} // namespace

TEST(SettingsRecordWriter, WritesTheNameLineAndEveryKeyOnceInTableOrder)
{
    const WriteResult w = writeRecord({});
    ASSERT_TRUE(w.ok());
    ASSERT_EQ(w.lines.size(), 2);
    EXPECT_EQ(w.lines[0], "variable_data");
    const QString& line = w.lines[1];
    EXPECT_TRUE(line.endsWith('|'));
    QStringList keys;
    for (const QString& piece : line.split('|'))
        if (!piece.isEmpty())
            keys << piece.section('~', 0, 0);
    ASSERT_EQ(keys.size(), 55);
    QStringList table;
    for (const ItemSpec& s : currentKeys())
        table << s.key;
    EXPECT_EQ(keys, table);
    EXPECT_EQ(keys.mid(49, 6), (QStringList{"var_start", "var_end", "missing_glyph",
                                            "ignore_linebreak", "orientation", "konstants"}));
    // Empty lists are empty values.
    EXPECT_TRUE(line.startsWith("variable_box~|num_start~|"));
    EXPECT_TRUE(line.endsWith("|orientation~|konstants~|"));
}

TEST(SettingsRecordWriter, WritesRowsCellsConstantsAndAnglesInTheirForms)
{
    SettingsRecord r;
    r.rows = {emptyRow(), emptyRow()};
    const QString twelveStars = QStringList(12, "*").join('\t');
    EXPECT_EQ(storedValue(writeRecord(r).lines[1], "variable_box"), twelveStars + "#" + twelveStars);

    r.rows = {{"H_Text", "10", "", "L", "0", "", "", "a", "Arial*Bold", "12", "0 0 0 1", "[x]=1"}};
    r.angles = {"0", "90", "180"};
    r.constants = {{"price", "a~b"}, {"empty", ""}};
    r.values = {{"of_pages", "1"}, {"font_name", "-1"}, {"sheetx", "12.50"}};
    const QString line = writeRecord(r).lines[1];
    EXPECT_EQ(storedValue(line, "variable_box"),
              "H_Text\t10\t*\tL\t0\t*\t*\ta\tArial*Bold\t12\t0 0 0 1\t[x]=1");
    EXPECT_EQ(storedValue(line, "orientation"), "0#90#180");
    EXPECT_EQ(storedValue(line, "konstants"), "price^a`b#empty^");
    EXPECT_EQ(storedValue(line, "of_pages"), "1");
    EXPECT_EQ(storedValue(line, "font_name"), "-1");
    EXPECT_EQ(storedValue(line, "sheetx"), "12.50");
}

TEST(SettingsRecordWriter, TextCellEscapesReadBackAsWritten)
{
    const struct
    {
        QString text;
        QString stored;
    } cases[] = {
        {"a\r\nb", "a^2^b"},       {"a\rb", "a^1^b"},          {"a\nb", "a^3^b"},
        {"a\n\rb", "a^3^^1^b"},    {"a|b", "a&&b"},            {"a~b", "a^^b"},
        {"x\r\n\r\ny", "x^2^^2^y"}, {"p|q~r\ns", "p&&q^^r^3^s"}, {"plain", "plain"},
    };
    for (const auto& c : cases) {
        SettingsRecord r;
        r.rows = {textRow(c.text)};
        const QString line = writeRecord(r).lines[1];
        EXPECT_EQ(storedValue(line, "variable_box").section('\t', kTextCell, kTextCell), c.stored)
            << c.text.toStdString();
        EXPECT_EQ(roundTrip(r).rows, r.rows) << c.text.toStdString();
    }
    // Escapes stand only in the Text cell.
    SettingsRecord r;
    r.rows = {emptyRow()};
    r.rows[0][1] = "^1^&&^^";
    EXPECT_EQ(roundTrip(r).rows, r.rows);
}

TEST(SettingsRecordWriter, ConstantsAnglesAndSettingsReadBackAsWritten)
{
    SettingsRecord r;
    r.constants = {{"a", "a~b"}, {"name", "value with spaces"}, {"n", ""}};
    r.angles = {"0", "-90", "", "45.5"};
    for (const ItemSpec& s : currentKeys())
        if (s.kind == ItemKind::Text)
            r.values.insert(s.key, QString("v-%1").arg(s.key));
        else if (s.kind == ItemKind::Check)
            r.values.insert(s.key, "1");
        else if (s.kind == ItemKind::Popup)
            r.values.insert(s.key, "-1");
    const SettingsRecord back = roundTrip(r);
    EXPECT_EQ(back.constants, r.constants);
    EXPECT_EQ(back.angles, r.angles);
    EXPECT_EQ(back.values, r.values);
}

// The format has no escape for these; writing them would split rows, shift
// cells or cut later items, so the record is refused and names the place.
TEST(SettingsRecordWriter, RefusesWhatCouldNotReadBack)
{
    const QStringList headings = {"Type", "X (mm)", "Y (mm)", "Align", "Angle", "Max.Wd",
                                  "Leading", "Text", "Font", "Size", "Color", "If"};
    const struct
    {
        const char* what;
        SettingsRecord record;
        QString named;
    } cases[] = {
        {"# in X", {{emptyRow(), {"Text", "1#2"}}, {}, {}, {}}, "row 2, column \"X (mm)\""},
        {"TAB in Font", {{{"", "", "", "", "", "", "", "", "Ar\tial"}}, {}, {}, {}}, "column \"Font\""},
        {"| in If", {{{"", "", "", "", "", "", "", "", "", "", "", "a|b"}}, {}, {}, {}}, "column \"If\""},
        {"~ in Color", {{{"", "", "", "", "", "", "", "", "", "", "0~1"}}, {}, {}, {}}, "column \"Color\""},
        {"line break in Type", {{{"Te\nxt"}}, {}, {}, {}}, "column \"Type\""},
        {"# in Text", {{textRow("no. #1")}, {}, {}, {}}, "column \"Text\""},
        {"TAB in Text", {{textRow("a\tb")}, {}, {}, {}}, "column \"Text\""},
        {"^ in constant value", {{}, {}, {}, {{"a", "x^y"}}}, "row 1 of the constants list"},
        {"# in constant name", {{}, {}, {}, {{"ok", "1"}, {"a#b", "1"}}}, "row 2 of the constants list"},
        {"~ in constant name", {{}, {}, {}, {{"a~b", "1"}}}, "row 1 of the constants list"},
        {"| in constant value", {{}, {}, {}, {{"a", "1|2"}}}, "row 1 of the constants list"},
        {"# in angle", {{}, {}, {"0", "9#0"}, {}}, "row 2 of the orientation list"},
        {"| in setting", {{}, {{"prefix_text", "a|b"}}, {}, {}}, "\"prefix_text\""},
        {"~ in setting", {{}, {{"group", "3~1"}}, {}, {}}, "\"group\""},
    };
    for (const auto& c : cases) {
        const WriteResult w = writeRecord(c.record, headings);
        EXPECT_FALSE(w.ok()) << c.what;
        EXPECT_TRUE(w.lines.isEmpty()) << c.what;
        EXPECT_TRUE(w.refusal.contains(c.named)) << c.what << ": " << w.refusal.toStdString();
    }
    const WriteResult w = writeRecord(SettingsRecord{{{"", "#"}}, {}, {}, {}}, headings);
    EXPECT_EQ(w.refusal, "The settings were not saved: row 1, column \"X (mm)\" of the element "
                         "list holds \"#\", which a settings file cannot keep.");
}

TEST(SettingsRecordReader, ReadsItemsInOrderWhateverTheirForm)
{
    // Keys ignore case; unknown and empty keys are passed over; an item
    // without "~" has the empty value; text after a second "~" is dropped;
    // a repeated key comes twice and the later one lasts.
    const QList<Item> items = readItemLine(
        "FONT_NAME~3.9|skip|bogus~1||num_start~5~ignored|start~-1|num_start~7|Colrow~1.9|");
    QStringList got;
    for (const Item& i : items)
        got << i.key + "=" + i.value;
    EXPECT_EQ(got, (QStringList{"font_name=3.9", "skip=", "num_start=5", "start=-1", "num_start=7",
                                "colrow=1.9"}));
    EXPECT_EQ(lastValues(items).values.value("num_start"), "7");
    EXPECT_TRUE(readItemLine("").isEmpty());
    EXPECT_TRUE(readItemLine("|||").isEmpty());
}

TEST(SettingsRecordReader, ReadsElementRowsConstantsAndAngles)
{
    const struct
    {
        const char* what;
        QString line;
        TextTable rows;
    } rowCases[] = {
        {"no value", "variable_box~|", {}},
        {"no tilde", "variable_box|", {}},
        {"short row padded", "variable_box~Text\t1|", {{"Text", "1", "", "", "", "", "", "", "", "", "", ""}}},
        {"star is empty everywhere", "variable_box~*\t*\t*\t*\t*\t*\t*\t*|", {QStringList(12, "")}},
        {"empty row text", "variable_box~a#", {{"a", "", "", "", "", "", "", "", "", "", "", ""}, QStringList(12, "")}},
        {"cells past twelve dropped",
         "variable_box~0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13|",
         {{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}}},
        {"three ampersands", "variable_box~\t\t\t\t\t\t\t&&&|", {{"", "", "", "", "", "", "", "|&", "", "", "", ""}}},
        {"escapes only in Text",
         "variable_box~^2^\t&&\t\t\t\t\t\ta^1^b^2^c^3^d^^e|",
         {{"^2^", "&&", "", "", "", "", "", "a\rb\r\nc\nd~e", "", "", "", ""}}},
    };
    for (const auto& c : rowCases) {
        const QList<Item> items = readItemLine(c.line);
        ASSERT_EQ(items.size(), 1) << c.what;
        EXPECT_EQ(items[0].kind, ItemKind::Rows) << c.what;
        EXPECT_EQ(items[0].rows, c.rows) << c.what;
    }
    const SettingsRecord r =
        lastValues(readItemLine("konstants~a^b^dropped#d#e^x`y|orientation~0#90#|"));
    EXPECT_EQ(r.constants, (QList<Constant>{{"a", "b"}, {"d", ""}, {"e", "x~y"}}));
    EXPECT_EQ(r.angles, (QStringList{"0", "90", ""}));
}

TEST(SettingsRecordReader, ReadsTheOlderForm)
{
    const QList<Item> items = readOlderItemLine(
        "variable_box~Text^*^*^L^0^*^*^a&&b$$c#Line^&&^$$|qty_per_file~5|orientation~0|"
        "NUM_START~3|konstants~k^v`w|missing_glyph~#|");
    const SettingsRecord r = lastValues(items);
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[0], (QStringList{"Text", "", "", "L", "0", "", "", "a|b~c", "", "", "", ""}));
    EXPECT_EQ(r.rows[1], (QStringList{"Line", "&&", "$$", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(r.values, (QHash<QString, QString>{{"num_start", "3"}}));
    EXPECT_EQ(r.constants, (QList<Constant>{{"k", "v~w"}}));
    EXPECT_TRUE(r.angles.isEmpty());
    EXPECT_EQ(olderKeys().size(), 48);
    EXPECT_EQ(QString(olderKeys()[22].key), "start");
    EXPECT_EQ(QString(olderKeys()[24].key), "reverse");
}

TEST(SettingsRecordReader, AppendingTakesOnlyElementRows)
{
    const TextTable rows = readAppendedRows(
        "num_start~9|Variable_Box~a\tb|konstants~x^y|variable_box~c#\t\t\t\t\t\t\tp^2^q|");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].mid(0, 3), (QStringList{"a", "b", ""}));
    EXPECT_EQ(rows[1][0], "c");
    EXPECT_EQ(rows[2][kTextCell], "p\r\nq");
    EXPECT_TRUE(readAppendedRows("").isEmpty());
    EXPECT_TRUE(readAppendedRows("variable_box~|").isEmpty());
}
