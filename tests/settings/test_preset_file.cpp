#include "settings/PresetFile.h"

#include "app/Module1_text.h"
#include "platform/ui/WholeFile.h"

#include "TestEnv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace presets;

namespace {

QStringList sheetValues(const QString& unit, const QString& w, const QString& h)
{
    return {"sheet", unit, "", "", "", "", w, h, "315.00", "450.00", "0.00", "1.00", "-1.00",
            "Black"};
}

QStringList plateValues(const QString& unit, const QString& w, const QString& h)
{
    return {"plate", unit, w, h, "10.00", "12.00", "", "", "", "", "", "", "", "None"};
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(PresetBlock, HoldsTheFourteenKeysInOrderJoinedByCarriageReturns)
{
    const QString block = makeBlock("A4", sheetValues("mm", "210.00", "297.00"));
    EXPECT_EQ(block.toStdString(),
              "A4:type:sheet\rA4:pref_unit:mm\rA4:pl_wd:\rA4:pl_ht:\rA4:pl_o:\rA4:pl_g:\r"
              "A4:sh_wd:210.00\rA4:sh_ht:297.00\rA4:prt_wd:315.00\rA4:prt_ht:450.00\r"
              "A4:bleed:0.00\rA4:bleed_length:1.00\rA4:bleed_offset:-1.00\r"
              "A4:cut_mark_color:Black");
    EXPECT_EQ(blockValue(block, "a4", "SH_HT"), "297.00");
    EXPECT_EQ(blockValue(block, "A4", "left_margin"), "");
    EXPECT_EQ(blockValue(block, "A5", "sh_wd"), "");
}

TEST(PresetBlock, LineFieldsSplitAtColons)
{
    const struct { const char* line; const char* name; const char* key; const char* value; } cases[] = {
        {"A4:sh_wd:210.00", "A4", "sh_wd", "210.00"},
        {"A4:sh_wd:", "A4", "sh_wd", ""},
        {"A4:sh_wd:1:2", "A4", "sh_wd", "1"},
        {"no colon", "no colon", "", ""},
        {":type:sheet", "", "type", "sheet"},
    };
    for (const auto& c : cases) {
        const BlockLine l = splitBlockLine(c.line);
        EXPECT_EQ(l.name, c.name) << c.line;
        EXPECT_EQ(l.key, c.key) << c.line;
        EXPECT_EQ(l.value, c.value) << c.line;
    }
}

TEST(PresetBlock, NamesThatWouldBreakTheFileAreRefused)
{
    const struct { const char* name; bool ok; } cases[] = {
        {"A4", true}, {"", true}, {"70 x 100 cm", true}, {"B1 (Heidelberg)", true},
        {"B1:Heidelberg", false}, {":", false}, {"two\rlines", false}, {"two\nlines", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameProblem(c.name).isEmpty(), c.ok) << c.name;
}

TEST(FontLine, IsReadAsFontStyleAndSize)
{
    const struct { const char* line; bool font; const char* f; const char* s; double size; } cases[] = {
        {"default_font~Helvetica,Bold,10", true, "Helvetica", "Bold", 10},
        {"default_font~Arial,Normal,10.5", true, "Arial", "Normal", 10.5},
        {"default_font~Arial,Italic", true, "Arial", "Italic", 0},
        {"default_font~Arial,Italic,big", true, "Arial", "Italic", 0},
        {"DEFAULT_FONT~Courier,Bold,9~rest", true, "Courier", "Bold", 9},
        {"default_font~", true, "", "", 0},
        {"A4:type:sheet", false, "", "", 0},
        {"", false, "", "", 0},
    };
    for (const auto& c : cases) {
        const auto f = parseFontLine(c.line);
        ASSERT_EQ(f.has_value(), c.font) << c.line;
        if (!f)
            continue;
        EXPECT_EQ(f->font, c.f) << c.line;
        EXPECT_EQ(f->style, c.s) << c.line;
        EXPECT_DOUBLE_EQ(f->size, c.size) << c.line;
    }
    EXPECT_EQ(fontLine({"Helvetica", "Bold", 10}), "default_font~Helvetica,Bold,10");
    EXPECT_EQ(fontLine({"Helvetica", "Bold", 10.5}), "default_font~Helvetica,Bold,10.5");
}

TEST(PresetStore, AddReplaceDeleteAndSwapKeepNamesAndBlocksInStep)
{
    PresetList list;
    EXPECT_TRUE(storePreset(list.names, list.blocks, "A", "a1"));
    EXPECT_TRUE(storePreset(list.names, list.blocks, "B", "b1"));
    EXPECT_TRUE(storePreset(list.names, list.blocks, "C", "c1"));
    // Same name in other letter case replaces the block in place.
    EXPECT_FALSE(storePreset(list.names, list.blocks, "b", "b2"));
    EXPECT_EQ(list.names, QStringList({"A", "B", "C"}));
    EXPECT_EQ(list.blocks, QStringList({"a1", "b2", "c1"}));

    EXPECT_TRUE(swapPresets(list.names, list.blocks, 1, 2));
    EXPECT_EQ(list.names, QStringList({"A", "C", "B"}));
    EXPECT_EQ(list.blocks, QStringList({"a1", "c1", "b2"}));
    EXPECT_FALSE(swapPresets(list.names, list.blocks, 2, 3));
    EXPECT_FALSE(swapPresets(list.names, list.blocks, -1, 0));

    EXPECT_TRUE(removePreset(list.names, list.blocks, 0));
    EXPECT_FALSE(removePreset(list.names, list.blocks, 2));
    EXPECT_EQ(list.names, QStringList({"C", "B"}));
    EXPECT_EQ(list.blocks, QStringList({"c1", "b2"}));
    EXPECT_EQ(indexOfName(list.names, "b"), 1);
    EXPECT_EQ(indexOfName(list.names, "A"), -1);
}

TEST(DefaultsFile, IsWrittenByteForByte)
{
    PresetList sheets, plates;
    storePreset(sheets.names, sheets.blocks, "A4", makeBlock("A4", sheetValues("mm", "210.00", "297.00")));
    storePreset(plates.names, plates.blocks, "GTO", makeBlock("GTO", plateValues("in", "13.39", "18.11")));
    const QByteArray bytes = defaultsBytes({"Helvetica", "Bold", 10}, sheets, plates);
    const QByteArray expected = "default_font~Helvetica,Bold,10\r" + sheets.blocks[0].toUtf8()
                                + "\r" + plates.blocks[0].toUtf8() + "\r";
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(exportBytes({"Helvetica", "Bold", 10}, sheets, plates),
              "Torvane PDF PRO Defaults\r" + expected);
    // An empty store writes the font line alone; the export adds the header.
    EXPECT_EQ(defaultsBytes({"Arial", "Normal", 12.5}, {}, {}), "default_font~Arial,Normal,12.5\r");
    EXPECT_EQ(exportBytes({"Arial", "Normal", 12.5}, {}, {}),
              "Torvane PDF PRO Defaults\rdefault_font~Arial,Normal,12.5\r");
}

TEST(DefaultsFile, RoundTripKeepsNamesBlocksOrderAndFont)
{
    PresetList sheets, plates;
    // Added in mixed order; sheets still come back before plates.
    storePreset(plates.names, plates.blocks, "SM 74", makeBlock("SM 74", plateValues("mm", "605.00", "745.00")));
    storePreset(sheets.names, sheets.blocks, "B2", makeBlock("B2", sheetValues("mm", "500.00", "700.00")));
    storePreset(plates.names, plates.blocks, "GTO", makeBlock("GTO", plateValues("in", "13.39", "18.11")));
    storePreset(sheets.names, sheets.blocks, "Über 19x26", makeBlock("Über 19x26", sheetValues("cm", "66.00", "48.00")));
    const FontSettings font{"Times New Roman", "BoldItalic", 11.5};

    const QString dir = testenv::freshFolder("roundtrip");
    const QString path = dir + "/defaults.txt";
    ASSERT_TRUE(ui::writeWholeFile(path, defaultsBytes(font, sheets, plates)));
    const auto lines = readTextLines(path);
    ASSERT_TRUE(lines);
    const PresetFile f = parseDefaults(*lines);
    EXPECT_TRUE(f.hasFontLine);
    EXPECT_EQ(f.font.font, font.font);
    EXPECT_EQ(f.font.style, font.style);
    EXPECT_DOUBLE_EQ(f.font.size, font.size);
    EXPECT_EQ(f.sheets.names, sheets.names);
    EXPECT_EQ(f.sheets.blocks, sheets.blocks);
    EXPECT_EQ(f.plates.names, plates.names);
    EXPECT_EQ(f.plates.blocks, plates.blocks);
    // Saving what was read gives the same bytes again.
    EXPECT_EQ(defaultsBytes(f.font, f.sheets, f.plates), readBytes(path));

    // The export file reads back to the same store.
    const QString exported = dir + "/" + kExportFileName;
    ASSERT_TRUE(ui::writeWholeFile(exported, exportBytes(font, sheets, plates)));
    const auto imported = parseExport(*readTextLines(exported));
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->sheets.names, sheets.names);
    EXPECT_EQ(imported->sheets.blocks, sheets.blocks);
    EXPECT_EQ(imported->plates.names, plates.names);
    EXPECT_EQ(imported->plates.blocks, plates.blocks);
    EXPECT_EQ(imported->font.font, font.font);
}

TEST(DefaultsFile, ReadingRuleCases)
{
    const QString s1 = makeBlock("A4", sheetValues("mm", "210.00", "297.00"));
    const QString p1 = makeBlock("A4", plateValues("mm", "510.00", "400.00"));
    const QString empty = makeBlock("", sheetValues("mm", "1.00", "2.00"));
    const struct {
        const char* what;
        QString text;
        bool font;
        QStringList sheetNames;
        QStringList plateNames;
    } cases[] = {
        {"font line and presets", "default_font~A,B,9\r" + s1 + "\r" + p1 + "\r", true, {"A4"}, {"A4"}},
        {"no font line", s1 + "\r", false, {"A4"}, {}},
        {"empty file", "", false, {}, {}},
        {"line feeds", "default_font~A,B,9\n" + QString(s1).replace('\r', '\n') + "\n", true, {"A4"}, {}},
        {"CRLF", "default_font~A,B,9\r\n" + QString(s1).replace("\r", "\r\n") + "\r\n", true, {"A4"}, {}},
        {"empty name first", "default_font~A,B,9\r" + empty + "\r" + s1 + "\r", true, {"", "A4"}, {}},
        {"blank lines", "default_font~A,B,9\r\r" + s1 + "\r\r\r" + p1 + "\r", true, {"A4"}, {"A4"}},
        {"line without colon", "default_font~A,B,9\rstray\r", true, {}, {"stray"}},
        {"any type but sheet is a plate", "X:type:Sheets\rX:pl_wd:1\r", false, {}, {"X"}},
        {"kind word in any case", "X:type:SHEET\r", false, {"X"}, {}},
    };
    const QString dir = testenv::freshFolder("reading");
    for (const auto& c : cases) {
        const QString path = dir + "/defaults.txt";
        writeBytes(path, c.text.toUtf8());
        const PresetFile f = parseDefaults(*readTextLines(path));
        EXPECT_EQ(f.hasFontLine, c.font) << c.what;
        EXPECT_EQ(f.sheets.names, c.sheetNames) << c.what;
        EXPECT_EQ(f.plates.names, c.plateNames) << c.what;
        EXPECT_EQ(f.sheets.blocks.size(), f.sheets.names.size()) << c.what;
        EXPECT_EQ(f.plates.blocks.size(), f.plates.names.size()) << c.what;
    }
}

TEST(DefaultsFile, SheetAndPlateOfTheSameNameStayApart)
{
    // The last sheet preset and the first plate preset share a name: both survive.
    const QString s1 = makeBlock("Big", sheetValues("mm", "700.00", "1000.00"));
    const QString p1 = makeBlock("big", plateValues("mm", "745.00", "1030.00"));
    PresetList sheets, plates;
    storePreset(sheets.names, sheets.blocks, "Big", s1);
    storePreset(plates.names, plates.blocks, "big", p1);
    const PresetFile f = parseDefaults(
        QString::fromUtf8(defaultsBytes({"A", "B", 9}, sheets, plates)).split('\r'));
    EXPECT_EQ(f.sheets.blocks, QStringList({s1}));
    EXPECT_EQ(f.plates.blocks, QStringList({p1}));
}

TEST(ExportFile, HeaderIsChecked)
{
    const QString s1 = makeBlock("A4", sheetValues("mm", "210.00", "297.00"));
    const struct {
        const char* what;
        QStringList lines;
        bool accepted;
        bool font;
        int sheets;
    } cases[] = {
        {"exact header", {"Torvane PDF PRO Defaults", "default_font~A,B,9"}, true, true, 0},
        {"header in other case", {"TORVANE pdf pro defaults", "default_font~A,B,9"}, true, true, 0},
        {"header only", {"Torvane PDF PRO Defaults"}, true, false, 0},
        {"preset on line 2", QStringList{"Torvane PDF PRO Defaults"} + Module1::split_line(s1), true, false, 1},
        {"defaults.txt itself", QStringList{"default_font~A,B,9"} + Module1::split_line(s1), false, false, 0},
        {"header with extra text", {"Torvane PDF PRO Defaults v2", "default_font~A,B,9"}, false, false, 0},
        {"empty file", {}, false, false, 0},
    };
    for (const auto& c : cases) {
        const auto f = parseExport(c.lines);
        ASSERT_EQ(f.has_value(), c.accepted) << c.what;
        if (!f)
            continue;
        EXPECT_EQ(f->hasFontLine, c.font) << c.what;
        EXPECT_EQ(f->sheets.size(), c.sheets) << c.what;
    }
}

