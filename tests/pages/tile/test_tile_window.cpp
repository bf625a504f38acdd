// The tile window: opening in each unit, presets, Switch, the unit change,
// the run's messages and hand-over, the script step both ways.
#include "PagesFixture.h"
#include "pages/PagesWindows.h"
#include "pages/tile/TileWindow.h"

#include <QComboBox>
#include <QRegularExpression>

class TileWindowTest : public PagesTest
{
protected:
    TileWindow* open()
    {
        auto* w = new TileWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    QString recordedLine(TileWindow* w)
    {
        const QString script = QDir(dir).filePath("rec.sts");
        EXPECT_TRUE(Module1::script_file_out.create(script));
        w->write_script();
        Module1::script_file_out.close();
        QFile f(script);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll()).split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts).join('\n');
    }
    void presets()
    {
        Module1::default_group_name = {"Inch sheet", "Custom", "Late unit"};
        Module1::default_group_val = {
            "Inch sheet:pref_unit:in\rInch sheet:sh_wd:12.6\rInch sheet:sh_ht:18\r"
            "Inch sheet:prt_wd:12\rInch sheet:prt_ht:17\rInch sheet:type:x",
            "Custom:sh_wd:999",
            "Late unit:sh_wd:300\rLate unit:pref_unit:in\rLate unit:sh_ht:10"};
    }
};

struct OpeningCase
{
    const char* unit;
    const char *sw, *sh, *pw, *ph, *ov;
};

class TileOpeningTest : public TileWindowTest, public ::testing::WithParamInterface<OpeningCase>
{};

TEST_P(TileOpeningTest, BuiltInSizesInThePreferredUnit)
{
    const OpeningCase& c = GetParam();
    Module1::pref_unit = c.unit;
    Module1::default_group_name.clear();
    Module1::default_group_val.clear();
    TileWindow* w = open();
    expectStates(w, {{"sh_wd", c.sw}, {"sh_ht", c.sh}, {"prt_wd", c.pw}, {"prt_ht", c.ph},
                     {"overlap", c.ov}, {"info_space", ""}, {"duplex", "0"}, {"auto_rotate", "1"},
                     {"progress", nullptr, -1, 0}, {"pdf_file", "", 0}, {"unit", nullptr, -1, 0}});
    EXPECT_EQ(w->set_names->count(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->unit_label.at(i)->text(), c.unit);
    EXPECT_EQ(w->windowTitle(), "Tile Pages");
}

INSTANTIATE_TEST_SUITE_P(
    Units, TileOpeningTest,
    ::testing::Values(OpeningCase{"mm", "320.00", "475.00", "315.00", "450.00", "10.00"},
                      OpeningCase{"in", "12.60", "18.70", "12.40", "17.72", "0.39"},
                      OpeningCase{"cm", "32.00", "47.50", "31.50", "45.00", "1.00"},
                      OpeningCase{"pt", "907.09", "1346.46", "892.91", "1275.59", "28.35"}),
    [](const auto& info) { return std::string(info.param.unit); });

TEST_F(TileWindowTest, PresetsFillTheSizesAndResetTheOverlap)
{
    Module1::pref_unit = "mm";
    presets();
    TileWindow* w = open();
    EXPECT_EQ(w->set_names->count(), 3);
    expectStates(w, {{"sh_wd", "320.04"}, {"sh_ht", "457.20"}, {"prt_wd", "304.80"},
                     {"prt_ht", "431.80"}, {"overlap", "10.00"}});
    act(w, {"overlap=3", "info_space=5", "+duplex", "-auto_rotate"});
    w->set_names->setCurrentIndex(1); // "Custom": the built-in sheet
    expectStates(w, {{"sh_wd", "320.00"}, {"sh_ht", "475.00"}, {"overlap", "10.00"},
                     {"info_space", "5"}, {"duplex", "1"}, {"auto_rotate", "0"}});
    w->set_names->setCurrentIndex(2); // lines before the unit line: preferred unit
    expectStates(w, {{"sh_wd", "300.00"}, {"sh_ht", "254.00"}});
}

TEST_F(TileWindowTest, SwitchAndUnitChange)
{
    Module1::pref_unit = "mm";
    TileWindow* w = open();
    w->BevelButton1->click();
    expectStates(w, {{"sh_wd", "475.00"}, {"sh_ht", "320.00"}, {"prt_wd", "450.00"}, {"prt_ht", "315.00"}});
    w->BevelButton1->click();
    expectStates(w, {{"sh_wd", "320.00"}, {"sh_ht", "475.00"}, {"prt_wd", "315.00"}, {"prt_ht", "450.00"}});

    w->unit->setCurrentIndex(0);
    EXPECT_EQ(Module1::pref_unit, "mm");
    w->unit->setCurrentIndex(2); // "in"
    EXPECT_EQ(Module1::pref_unit, "in");
    expectStates(w, {{"sh_wd", "12.60"}, {"overlap", "0.39"}, {"info_space", ""}, {"unit", "Change Units to"}});
    EXPECT_EQ(w->unit_label.at(2)->text(), "in");
    EXPECT_EQ(w->unit->findText("pt"), -1);
}

TEST_F(TileWindowTest, RunMessagesAndHandOver)
{
    Module1::pref_unit = "mm";
    TileWindow* w = open();
    pdffix::PageSpec big = sized(2384, 3370);
    const QString a = write("Plan.PDF", {big});
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Tiled Plan_tile.pdf file created.");
        drop(w->action_button, {a});
    }
    EXPECT_EQ(Module1::files, QStringList{a});
    EXPECT_EQ(w->action_button->text(), "Tiled Pages");
    EXPECT_EQ(w->pdf_file->text(), "");
    EXPECT_EQ(pdffix::pageCount(w->pdf_out), 8);
    EXPECT_NEAR(w->osx, 1346.46, 0.001);

    // A page that fits is named; a file with nothing to tile is not counted.
    const QString small = write("small.pdf", {sized(300, 300)});
    const QString b = write("b.pdf", {big});
    Module1::run_mode = "n";
    const QString script = QDir(dir).filePath("rec.sts");
    ASSERT_TRUE(Module1::script_file_out.create(script));
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Page 1 does not need tiling.");
        dialogs.expectMessage("No page of small.pdf needs tiling.");
        dialogs.expectMessage("2 files tiled.");
        drop(w->action_button, {a, small, b});
    }
    EXPECT_EQ(Module1::files, (QStringList{QDir(dir).filePath("Plan_tile.pdf"), small,
                                           QDir(dir).filePath("b_tile.pdf")}));
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("small_tile.pdf")));
}

TEST_F(TileWindowTest, StepWrittenExactly)
{
    Module1::pref_unit = "mm";
    presets();
    TileWindow* w = open();
    act(w, {"info_space=5", "+duplex"});
    EXPECT_EQ(recordedLine(w), "tile\nset_names~0|sh_wd~320.04|sh_ht~457.20|prt_wd~304.80|prt_ht~431.80|"
                               "overlap~10.00|info_space~5|duplex~1|auto_rotate~1");
}

TEST_F(TileWindowTest, StepReplayedRestoresTheWindow)
{
    Module1::pref_unit = "mm";
    presets();
    Module1::run_mode = "r";
    Module1::script_key = {"w"};
    Module1::script_var = {"300"};
    replayLine("set_names~1|sh_wd~{w}|foreign~x|duplex~1");
    TileWindow* r = open();
    // Row 1 ("Custom") loaded, then the recorded width.
    expectStates(r, {{"set_names", "Custom"}, {"sh_wd", "300"}, {"sh_ht", "475.00"}, {"duplex", "1"},
                     {"auto_rotate", "1"}, {"info_space", ""}});

    replayLine("set_names~-1|overlap~7|duplex~0");
    TileWindow* q = open();
    EXPECT_EQ(q->set_names->currentIndex(), -1);
    expectStates(q, {{"overlap", "7"}, {"duplex", "0"}});

    replayLine("set_names~9|sh_wd~5");
    TileWindow* gone = open();
    EXPECT_EQ(gone->set_names->currentIndex(), -1);
    expectStates(gone, {{"sh_wd", "5"}});
}
