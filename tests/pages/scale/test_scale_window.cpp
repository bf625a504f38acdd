// The scale window: its opening, the option and target-field rules, the
// "Memory" button, the run's messages and hand-over, the script step both ways.
#include "PagesFixture.h"
#include "controls/color_picker.h"
#include "controls/page_list.h"
#include "pages/PagesWindows.h"
#include "pages/scale/ScaleWindow.h"

#include <QRadioButton>
#include <QRegularExpression>

class ScaleWindowTest : public PagesTest
{
protected:
    ScaleWindow* open()
    {
        auto* w = new ScaleWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    QString recordedLine(ScaleWindow* w)
    {
        const QString script = QDir(dir).filePath("rec.sts");
        EXPECT_TRUE(Module1::script_file_out.create(script));
        w->write_script();
        Module1::script_file_out.close();
        QFile f(script);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll()).split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts).join('\n');
    }
};

TEST_F(ScaleWindowTest, OpensInValueMode)
{
    Module1::pref_unit = "in";
    ScaleWindow* w = open();
    expectStates(w, {{"values", "1"},
                     {"Percentage", "0"},
                     {"s_width", "", 1, 1},
                     {"p_width", nullptr, -1, 0},
                     {"p_height", nullptr, -1, 0},
                     {"Label14", "in"},
                     {"Label16", "in"},
                     {"pg_no", "", 1},
                     {"fill_color_picker", "White"},
                     {"fill_col", "0 0 0 0"},
                     {"exact_size", "0", -1, 0},
                     {"crop_size", "0", -1, 0},
                     {"progress", nullptr, -1, 0},
                     {"pdf_file", "", 0},
                     {"scale_load", nullptr, 0}});
    EXPECT_TRUE(w->sides(0)->isChecked());
}

struct RuleCase
{
    const char* name;
    QStringList steps;
    QList<Want> wants;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class ScaleRules : public ScaleWindowTest, public ::testing::WithParamInterface<RuleCase>
{};

TEST_P(ScaleRules, ControlsStayConsistent)
{
    ScaleWindow* w = open();
    act(w, GetParam().steps);
    expectStates(w, GetParam().wants);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScaleRules,
    ::testing::Values(
        RuleCase{"InchesConvertToMillimetres", {"s_width=12in", "s_height=mm"},
                 {{"s_width", "304.80"}, {"s_height", ""}}},
        RuleCase{"PointsStayAsTyped", {"s_width=12pt", "s_height=12IN"},
                 {{"s_width", "12pt"}, {"s_height", "304.80"}}},
        RuleCase{"BothTargetsTickExact", {"+repeat_size", "s_width=100", "s_height=50"},
                 {{"exact_size", "1", -1, 1}, {"crop_size", "0", -1, 1}, {"repeat_size", "0", -1, 0},
                  {"fill_color_picker", nullptr, -1, 1}}},
        RuleCase{"CropKeptWhenTargetsComplete",
                 {"s_width=100", "+crop_size", "s_height=", "s_height=50"},
                 {{"crop_size", "1", -1, 1}, {"exact_size", "0"}, {"fill_color_picker", nullptr, -1, 1}}},
        RuleCase{"OneTargetShowsOneSideOptions",
                 {"s_width=100", "s_height=50", "+stretch_size", "s_height="},
                 {{"stretch_size", "1", -1, 0}, {"exact_size", "0", -1, 0}, {"crop_size", "0"},
                  {"repeat_size", nullptr, -1, 1}, {"stretch_side", nullptr, -1, 1},
                  {"fill_color_picker", nullptr, -1, 0}}},
        RuleCase{"MaximumEmptiesTargets", {"s_width=100", "+min", "+max"},
                 {{"min", "0"}, {"s_width", "", 0}, {"s_height", "", 0}, {"exact_size", "1", -1, 1}}},
        RuleCase{"MaximumOffAgain", {"+max", "-max"},
                 {{"s_width", "", 1}, {"exact_size", "0", -1, 0}, {"stretch_size", "0", -1, 0}}},
        RuleCase{"PercentageMode", {"p_width=50mm", "+max", "+Percentage"},
                 {{"values", "0"}, {"max", "0", 0}, {"min", "0", 0}, {"p_width", "50mm", -1, 1},
                  {"s_width", "", -1, 0}, {"Label16", "%"}}},
        RuleCase{"RepeatAndStretchSideExclude", {"+repeat_size", "+stretch_side"},
                 {{"repeat_size", "0"}, {"stretch_side", "1"}}},
        RuleCase{"FitOptionKeepsStretchSide", {"+stretch_side", "+stretch_size"},
                 {{"stretch_side", "1"}, {"stretch_size", "1"}}},
        RuleCase{"FillColour", {"fill_color_picker>Black"}, {{"fill_col", "0 0 0 1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScaleWindowTest, PageSetFillsThePageField)
{
    ScaleWindow* w = open();
    ui::setChecked(w->sides(3), true);
    expectStates(w, {{"pg_no", "1", 1}});
    ui::setChecked(w->sides(2), true);
    expectStates(w, {{"pg_no", "Odd", 0}});
}

TEST_F(ScaleWindowTest, MemoryFillsTheSplitWindowsScale)
{
    Module1::scale_x = 97.5;
    Module1::scale_y = 100;
    Module1::scale_pages = "2,4";
    ScaleWindow* w = open();
    EXPECT_TRUE(w->scale_load->isEnabled());
    w->scale_load->click();
    expectStates(w, {{"Percentage", "1"}, {"stretch_size", "1"}, {"p_width", "97.50"},
                     {"p_height", "100.00"}, {"pg_no", "2,4", 1}});
    EXPECT_TRUE(w->sides(3)->isChecked());

    Module1::scale_x = Module1::scale_y = 0;
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Data not available");
    w->scale_load_Action();
}

TEST_F(ScaleWindowTest, RunMessagesAndHandOver)
{
    Module1::pref_unit = "pt";
    ScaleWindow* w = open();
    act(w, {"s_width=300"});
    const QString a = write("brochure.pdf", {sized(600, 800)});
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Scaled brochure_scaled.pdf file created.");
        drop(w->action_button, {a});
    }
    EXPECT_EQ(Module1::files, QStringList{a});
    EXPECT_EQ(w->action_button->text(), "Scale Pages");
    EXPECT_EQ(w->pdf_file->text(), "");

    const QString b = write("b.pdf", {sized(600, 800)});
    Module1::run_mode = "n";
    const QString script = QDir(dir).filePath("rec.sts");
    ASSERT_TRUE(Module1::script_file_out.create(script));
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("2 files scaled.");
        drop(w->action_button, {a, b});
    }
    EXPECT_EQ(Module1::files, (QStringList{QDir(dir).filePath("brochure_scaled.pdf"),
                                           QDir(dir).filePath("b_scaled.pdf")}));
}

TEST_F(ScaleWindowTest, NoUsableTargetRefusesTheRun)
{
    ScaleWindow* w = open();
    const QString a = numbered("a.pdf", 1);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Please enter the page width or height.");
        drop(w->action_button, {a});
    }
    act(w, {"s_width=0"});
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Page sizes must be greater than 0.");
        drop(w->action_button, {a});
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("a_scaled.pdf")));
}

// After a percentage run the hidden size fields hold the percentages again,
// and the target rule has ticked exact.
TEST_F(ScaleWindowTest, PercentageRunLeavesThePercentages)
{
    Module1::pref_unit = "pt";
    ScaleWindow* w = open();
    act(w, {"+Percentage", "p_width=50", "p_height=25"});
    ScriptedDialogs dialogs;
    dialogs.allowAnyMessages();
    drop(w->action_button, {write("p.pdf", {sized(600, 800)})});
    expectStates(w, {{"s_width", "50"}, {"s_height", "25"}, {"exact_size", "1"}});
    const auto box = *pdffix::pageBox(QDir(dir).filePath("p_scaled.pdf"), 1, "/MediaBox");
    EXPECT_NEAR(box[2], 300, 0.01);
    EXPECT_NEAR(box[3], 200, 0.01);
}

TEST_F(ScaleWindowTest, StepWrittenExactly)
{
    ScaleWindow* w = open();
    act(w, {"s_width=210"});
    EXPECT_EQ(recordedLine(w),
              "scale\nmax~0|min~0|values~1|Percentage~0|s_width~210|s_height~|p_width~|p_height~|"
              "exact_size~0|crop_size~0|stretch_size~0|fill_color_picker~2|fill_col~0 0 0 0|"
              "repeat_size~0|stretch_side~0|sides~1,0,0,0|pg_no~");
}

// The recorded values win over what the handlers set while the step loads.
TEST_F(ScaleWindowTest, StepReplayedRestoresTheWindow)
{
    ScaleWindow* w = open();
    act(w, {"s_width=200", "s_height=100", "+crop_size", "fill_color_picker>Red", "fill_col=0 1 1 0"});
    ui::setChecked(w->sides(2), true);
    ui::setText(w->pg_no, "1-3");
    const QString line = w->scriptLine();

    Module1::run_mode = "r";
    Module1::script_key = {"w"};
    Module1::script_var = {"150"};
    replayLine(QString(line).replace("s_width~200", "s_width~{w}"));
    ScaleWindow* r = open();
    expectStates(r, {{"s_width", "150"}, {"s_height", "100"}, {"crop_size", "1"}, {"exact_size", "0"},
                     {"fill_color_picker", "Red"}, {"fill_col", "0 1 1 0"}, {"pg_no", "1-3"}});
    EXPECT_TRUE(r->sides(2)->isChecked());
}
