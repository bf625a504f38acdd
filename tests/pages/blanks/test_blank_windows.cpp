// The blank-page and blank-PDF windows: the count-field rules, the run's
// messages and hand-over, the fresh engine of a blank-PDF run, and their
// script steps both ways.
#include "PagesFixture.h"
#include "controls/measure.h"
#include "controls/page_list.h"
#include "pages/blanks/BlankPdfWindow.h"
#include "pages/blanks/BlankWindow.h"

#include <QProgressBar>
#include <QRegularExpression>

class BlankWindowTest : public PagesTest
{
protected:
    template <class W> W* open()
    {
        auto* w = new W;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    static QStringList lines(const QString& file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll()).split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
    }
};

// Steps typed in order, then the fields and labels that must show.
struct FieldCase
{
    const char* name;
    QStringList steps;
    QList<Want> wants;
};

class BlankFieldRules : public BlankWindowTest, public ::testing::WithParamInterface<FieldCase>
{};

TEST_P(BlankFieldRules, CountFieldsKeepTheGroupRuleApart)
{
    BlankWindow* w = open<BlankWindow>();
    act(w, GetParam().steps);
    expectStates(w, GetParam().wants, GetParam().name);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BlankFieldRules, ::testing::Values(
    FieldCase{"OneBlankReadsPage", {"vblanks=1"}, {{"vlabel1", "page after every"}, {"vpage", "1"}, {"vlabel2", "page"}}},
    FieldCase{"TwoBlanksReadPages", {"vblanks=2"}, {{"vlabel1", "pages after every"}}},
    FieldCase{"FractionAboveOne", {"vblanks=1.5"}, {{"vlabel1", "pages after every"}}},
    FieldCase{"FractionBelowOne", {"vblanks=0.5"}, {{"vlabel1", "page after every"}}},
    FieldCase{"NonPositiveChangesNothing", {"fblanks=2", "vblanks=-1", "vblanks=abc", "vblanks=0"},
              {{"fblanks", "2"}, {"vlabel1", "pages after every"}, {"vpage", ""}}},
    FieldCase{"GroupEmptiesTheOthers",
              {"fblanks=2", "lblanks=1", "ablanks=1", "pg_after=5", "vpage=4", "vblanks=3"},
              {{"fblanks", ""}, {"lblanks", ""}, {"ablanks", ""}, {"pg_after", ""}, {"vpage", "1"}, {"vlabel2", "page"}}},
    FieldCase{"GroupSizeLabel", {"vpage=01"}, {{"vlabel2", "page"}}},
    FieldCase{"GroupSizeLabelPlural", {"vpage=1", "vpage=2"}, {{"vlabel2", "pages"}}},
    FieldCase{"AfterEmptiesGroupKeepsList", {"vblanks=2", "pg_after=4", "ablanks=2"},
              {{"vblanks", ""}, {"pg_after", "4"}}},
    FieldCase{"EmptyAfterEmptiesList", {"ablanks=2", "pg_after=4", "ablanks="}, {{"pg_after", ""}}},
    FieldCase{"FrontZeroKeepsGroup", {"vblanks=2", "fblanks=0"}, {{"vblanks", "2"}}},
    FieldCase{"FrontEmptiesGroup", {"vblanks=2", "fblanks=2"}, {{"vblanks", ""}}},
    FieldCase{"MultipleStandsAlone", {"vblanks=2", "mblanks=x7"}, {{"vblanks", "2"}, {"mblanks", "x7"}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(BlankWindowTest, DropRunsOnceAndReportsTheFiles)
{
    BlankWindow* w = open<BlankWindow>();
    type(w, "lblanks", "1");
    const QString a = numbered("a.pdf", 1), b = numbered("b.pdf", 2), c = numbered("c.pdf", 3);
    dragEnter(w->action_button, {QDir(dir).filePath("x.PDF"), QDir(dir).filePath("y.txt")});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 255, 0));
    dragEnter(w->action_button, {QDir(dir).filePath("y.txt")});
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(255, 0, 0));
    dragLeave(w->action_button);
    EXPECT_EQ(ui::captionColor(w->action_button), QColor(0, 0, 0));
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("3 files created with blank pages.");
        drop(w->action_button, {a, b, c});
    }
    EXPECT_EQ(Module1::files, (QStringList{a, b, c}));
    EXPECT_EQ(pdffix::pageCount(QDir(dir).filePath("c_blank.pdf")), 4);
    EXPECT_EQ(w->action_button->text(), "Add Blank Pages");
    EXPECT_TRUE(w->progress->isHidden());
    {
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({a}, "Select PDF files to insert blank pages")
            .expectMessage("a_blank.pdf file created with blank pages.");
        QTest::mouseClick(w->action_button, Qt::LeftButton);
    }
    {
        // A cancelled dialog keeps the earlier files and runs nothing.
        ScriptedDialogs dialogs;
        dialogs.expectOpenFiles({});
        QTest::mouseClick(w->action_button, Qt::LeftButton);
    }
    EXPECT_EQ(Module1::files, QStringList{a});
}

TEST_F(BlankWindowTest, ReplayHandsOnOutputsAndStopsAtTheCountCheck)
{
    BlankWindow* w = open<BlankWindow>();
    Module1::run_mode = "r";
    type(w, "vpage", "2");
    const QString even = numbered("even.pdf", 4), odd = numbered("odd.pdf", 3),
                  later = numbered("later.pdf", 2);
    Module1::files = {even, odd, later};
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Number of pages not multiples of 2");
        w->do_action();
    }
    // The first output stays handed on; the run ended before the third file.
    EXPECT_EQ(Module1::files, (QStringList{QDir(dir).filePath("even_blank.pdf"), odd, later}));
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("odd_blank.pdf")));
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("later_blank.pdf")));
}

TEST_F(BlankWindowTest, WaitingReplayResumesOnTheRunButton)
{
    Module1::run_mode = "r";
    Module1::wait = true;
    replayLine("fblanks~1|lblanks~|ablanks~|pg_after~|vblanks~|vpage~|mblanks~");
    BlankWindow* w = open<BlankWindow>();
    Module1::files = {numbered("a.pdf", 2)};
    w->script_button_Action();
    EXPECT_EQ(w->action_button->text(), "RESUME");
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("a_blank.pdf")));
    QTest::mouseClick(w->action_button, Qt::LeftButton); // no dialog while waiting
    EXPECT_FALSE(Module1::wait);
    EXPECT_EQ(Module1::files, QStringList{QDir(dir).filePath("a_blank.pdf")});
    EXPECT_EQ(pdffix::pageCount(Module1::files[0]), 3);
}

TEST_F(BlankWindowTest, ScriptStepRoundTrip)
{
    BlankWindow* w = open<BlankWindow>();
    act(w, {"fblanks=1", "ablanks=2", "pg_after=10,20,25,L-1", "mblanks=4"});
    const QString line = w->scriptLine();
    EXPECT_EQ(line, "fblanks~1|lblanks~|ablanks~2|pg_after~10,20,25,L-1|vblanks~|vpage~|mblanks~4");

    // The group count comes before its size, so the recorded size stays.
    Module1::run_mode = "r";
    replayLine("vblanks~{count}|vpage~3|fblanks~{nothing}x|other~9");
    Module1::script_key = {"count"};
    Module1::script_var = {"2"};
    BlankWindow* r = open<BlankWindow>();
    expectStates(r, {{"vblanks", "2"}, {"vpage", "3"}, {"fblanks", "x"}, {"vlabel1", "pages after every"}});
    r->applyScriptLine(line);
    EXPECT_EQ(r->scriptLine(), line);
}

TEST_F(BlankWindowTest, RecordedRunWritesItsStep)
{
    BlankWindow* w = open<BlankWindow>();
    Module1::run_mode = "n";
    const QString script = QDir(dir).filePath("rec.sts");
    ASSERT_TRUE(Module1::script_file_out.create(script));
    type(w, "fblanks", "1");
    Module1::files = {numbered("a.pdf", 1)};
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("a_blank.pdf file created with blank pages.");
        w->do_action();
    }
    Module1::script_file_out.close();
    EXPECT_EQ(lines(script), (QStringList{"blank_page", w->scriptLine()}));
}

// ---- Blank PDF

TEST_F(BlankWindowTest, BlankPdfOpensInThePreferredUnit)
{
    BlankPdfWindow* w = open<BlankPdfWindow>();
    expectStates(w, {{"page_width", "320.00"}, {"page_height", "475.00"}, {"page_nos", "1"}, {"Label16", "mm"}});
    delete w;
    Module1::pref_unit = "in";
    w = open<BlankPdfWindow>();
    expectStates(w, {{"page_width", "12.60"}, {"page_height", "18.70"}, {"Label17", "in"}});
}

TEST_F(BlankWindowTest, BlankPdfRunUsesAFreshEngineAndTheSaveDialog)
{
    BlankPdfWindow* w = open<BlankPdfWindow>();
    const QString out = QDir(dir).filePath("new.pdf");
    Module1::files = {"/somewhere/old.pdf"};
    std::shared_ptr<PdfEngine> before = Module1::pdfo;
    {
        ScriptedDialogs dialogs;
        dialogs.expectSaveFile({});
        w->do_action();
    }
    // Cancelled: no message, an empty list, but the engine is new already.
    EXPECT_NE(Module1::pdfo, before);
    EXPECT_TRUE(Module1::files.isEmpty());
    EXPECT_EQ(w->action_button->text(), "Create BLANK PDF");

    Module1::run_mode = "n";
    const QString script = QDir(dir).filePath("rec.sts");
    ASSERT_TRUE(Module1::script_file_out.create(script));
    {
        ScriptedDialogs dialogs;
        dialogs.expectSaveFile(out).expectMessage("PDF new.pdf file created.");
        w->do_action();
    }
    Module1::script_file_out.close();
    EXPECT_EQ(Module1::files, QStringList{out});
    ASSERT_EQ(pdffix::pageCount(out), 1);
    EXPECT_NEAR(pdffix::pageBox(out, 1, "/MediaBox")->at(2), 907.09, 0.005);
    EXPECT_EQ(lines(script), (QStringList{"blank_pdf", "page_width~320.00|page_height~475.00|page_nos~1"}));
}

TEST_F(BlankWindowTest, BlankPdfWithoutPagesNamesTheFile)
{
    BlankPdfWindow* w = open<BlankPdfWindow>();
    Module1::run_mode = "r";
    type(w, "page_nos", "0");
    ScriptedDialogs dialogs;
    dialogs.expectSaveFile(QDir(dir).filePath("none.pdf"))
        .expectMessage("Unable to create none.pdf: the number of pages should be at least 1.");
    w->do_action();
    EXPECT_TRUE(Module1::files.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("none.pdf")));
}

TEST_F(BlankWindowTest, BlankPdfReplayTakesTheStep)
{
    Module1::run_mode = "r";
    Module1::script_key = {"w"};
    Module1::script_var = {"150"};
    replayLine("page_width~{w}|colour~red|page_nos~2");
    BlankPdfWindow* w = open<BlankPdfWindow>();
    expectStates(w, {{"page_width", "150"}, {"page_height", "475.00"}, {"page_nos", "2"}});
    ScriptedDialogs dialogs;
    const QString out = QDir(dir).filePath("replayed.pdf");
    dialogs.expectSaveFile(out); // the save dialog is asked in a replay too; no message
    w->script_button_Action();
    EXPECT_EQ(Module1::files, QStringList{out});
    EXPECT_EQ(pdffix::pageCount(out), 2);
    EXPECT_TRUE(w->isHidden());
}
