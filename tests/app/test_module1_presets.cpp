#include "app/Module1.h"
#include "app/Module1_presets.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

struct PresetsTest : ::testing::Test
{
    void SetUp() override
    {
        Module1::reset();
        Module1::defaults_folder = testenv::freshFolder("presets") + "/defaults.txt";
    }
    void TearDown() override { Module1::reset(); }

    void write(const QByteArray& text)
    {
        QFile f(Module1::defaults_folder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

TEST_F(PresetsTest, ReadsTheFileAsThePresetWindowWritesIt)
{
    // The writer's form: font line, sheet blocks, then plate blocks, CR line ends.
    write("default_font~Helvetica,Bold,12\r"
          "A4 sheet:type:sheet\rA4 sheet:width:210mm\rA4 sheet:height:297mm\r"
          "SRA3:type:sheet\rSRA3:width:320mm\r"
          "GTO:type:plate\rGTO:gripper:10mm\r");
    Module1::scan_defaults();
    EXPECT_EQ(Module1::default_font, "Helvetica");
    EXPECT_EQ(Module1::default_style, "Bold");
    EXPECT_EQ(Module1::default_size, 12);
    EXPECT_EQ(Module1::default_group_name, QStringList({"A4 sheet", "SRA3"}));
    EXPECT_EQ(Module1::default_group_val,
              QStringList({"A4 sheet:type:sheet\rA4 sheet:width:210mm\rA4 sheet:height:297mm",
                           "SRA3:type:sheet\rSRA3:width:320mm"}));
    EXPECT_EQ(Module1::default_plate_name, QStringList({"GTO"}));
    EXPECT_EQ(Module1::default_plate_val, QStringList({"GTO:type:plate\rGTO:gripper:10mm"}));

    // read again: the same lists, not twice the presets
    Module1::scan_defaults();
    EXPECT_EQ(Module1::default_group_name.size(), 2);
    EXPECT_EQ(Module1::default_plate_name, QStringList({"GTO"}));
    EXPECT_EQ(Module1::default_plate_val.size(), 1);
}

TEST_F(PresetsTest, FileForms)
{
    const struct {
        const char* name;
        QByteArray file;
        const char *font, *style;
        double size;
        QStringList sheets, sheetVals, plates, plateVals;
    } cases[] = {
        {"font line only", "default_font~Arial,Normal,10\n", "Arial", "Normal", 10, {}, {}, {}, {}},
        {"no font line", "X:type:plate\nX:k:v\n", "", "", 10, {}, {}, {"X"}, {"X:type:plate\rX:k:v"}},
        {"font line of two fields", "DEFAULT_FONT~Courier,Italic\n", "Courier", "Italic", 0,
         {}, {}, {}, {}},
        {"size with letters", "default_font~F,S,9pt\n", "F", "S", 9, {}, {}, {}, {}},
        {"size not a number", "default_font~F,S,big\n", "F", "S", 0, {}, {}, {}, {}},
        {"text after a second tilde", "default_font~F,S,11~rest\n", "F", "S", 11, {}, {}, {}, {}},
        {"a type line starts a preset", "P:type:sheet\r\nP:a:1\r\nP:type:plate\r\nP:b:2\r\n", "",
         "", 10, {"P"}, {"P:type:sheet\rP:a:1"}, {"P"}, {"P:type:plate\rP:b:2"}},
        {"name comes back", "A:type:sheet\nB:type:sheet\nA:type:sheet\n", "", "", 10,
         {"A", "B", "A"}, {"A:type:sheet", "B:type:sheet", "A:type:sheet"}, {}, {}},
        {"kind in any case", "A:type:SHEET\na:width:1\nB:kind:Sheet\n", "", "", 10,
         {"A", "B"}, {"A:type:SHEET\ra:width:1", "B:kind:Sheet"}, {}, {}},
        {"line without colon", "lonely\n", "", "", 10, {}, {}, {"lonely"}, {"lonely"}},
        {"blank lines are skipped", "A:type:sheet\n\nA:w:1\n\nB:type:plate\n", "", "", 10,
         {"A"}, {"A:type:sheet\rA:w:1"}, {"B"}, {"B:type:plate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::reset();
        Module1::defaults_folder = testenv::freshFolder("presets") + "/defaults.txt";
        write(c.file);
        Module1::scan_defaults();
        EXPECT_EQ(Module1::default_font, c.font);
        EXPECT_EQ(Module1::default_style, c.style);
        EXPECT_EQ(Module1::default_size, c.size);
        EXPECT_EQ(Module1::default_group_name, c.sheets);
        EXPECT_EQ(Module1::default_group_val, c.sheetVals);
        EXPECT_EQ(Module1::default_plate_name, c.plates);
        EXPECT_EQ(Module1::default_plate_val, c.plateVals);
    }
}

TEST_F(PresetsTest, MissingFileChangesNothing)
{
    Module1::default_font = "Kept";
    Module1::scan_defaults();
    EXPECT_EQ(Module1::default_font, "Kept");
    EXPECT_EQ(Module1::default_size, 0);
    EXPECT_TRUE(Module1::default_group_name.isEmpty());
    EXPECT_TRUE(Module1::default_plate_name.isEmpty());
}

TEST_F(PresetsTest, UnreadableFileIsReported)
{
    QDir().mkpath(Module1::defaults_folder); // a folder where the file should be
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Unable to open defaults folder");
    Module1::scan_defaults();
    EXPECT_TRUE(Module1::default_group_name.isEmpty());
    EXPECT_TRUE(Module1::default_plate_val.isEmpty());
}

} // namespace
