// The duplicate window: the page-field rule, the run's messages and refusals,
// an output that cannot be written, the step both ways.
#include "PagesFixture.h"
#include "controls/page_list.h"
#include "pages/duplicate/DuplicateWindow.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>

class DuplicateWindowTest : public PagesTest
{
protected:
    DuplicateWindow* open()
    {
        auto* w = new DuplicateWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
};

TEST_F(DuplicateWindowTest, OpensAndFollowsThePageField)
{
    DuplicateWindow* w = open();
    expectStates(w, {{"times", "2"}, {"pg_no", ""}, {"delete_others", "0", 0}, {"page_wise", "0"},
                     {"progress", nullptr, -1, 0}, {"pdf_file", "", 0}});
    act(w, {"pg_no=3", "+delete_others"});
    expectStates(w, {{"delete_others", "1", 1}});
    act(w, {"pg_no=3-5"});
    expectStates(w, {{"delete_others", "0", 1}});
    act(w, {"pg_no= "});
    expectStates(w, {{"delete_others", "0", 1}});
    act(w, {"pg_no="});
    expectStates(w, {{"delete_others", "0", 0}});
}

TEST_F(DuplicateWindowTest, RunMessages)
{
    DuplicateWindow* w = open();
    act(w, {"times=3", "+page_wise"});
    const QString a = numbered("a.pdf", 2), b = numbered("b.pdf", 1);
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("a_duplicated.pdf file created with page duplicated 3 times.");
        drop(w->action_button, {a});
    }
    EXPECT_EQ(pagesOf(QDir(dir).filePath("a_duplicated.pdf")), (QList<int>{1, 1, 1, 2, 2, 2}));
    expectStates(w, {{"action_button", "Duplicate Pages"}, {"pdf_file", ""}, {"progress", nullptr, -1, 0}});
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Pages duplicated from 2 files.");
        drop(w->action_button, {a, b});
    }
}

// A count that is no number, 0 or below is refused before any file is made.
TEST_F(DuplicateWindowTest, CountBelowOneIsRefused)
{
    DuplicateWindow* w = open();
    const QString a = numbered("a.pdf", 2);
    for (const char* t : {"abc", "0", "-2"}) {
        act(w, {QString("times=") + t});
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Please enter how many times the pages are to be duplicated (1 or more).");
        drop(w->action_button, {a});
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(dir).filePath("a_duplicated.pdf")));
}

// An output that cannot be written is reported, and while a script records
// the stale name is not handed on: the list keeps the input.
TEST_F(DuplicateWindowTest, UnwritableOutputIsNotHandedOn)
{
    DuplicateWindow* w = open();
    const QString a = numbered("a.pdf", 2);
    ASSERT_TRUE(QDir(dir).mkdir("a_duplicated.pdf")); // in the way of the output
    Module1::run_mode = "n";
    ASSERT_TRUE(Module1::script_file_out.create(QDir(dir).filePath("rec.sts")));
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Unable to write a_duplicated.pdf.");
        drop(w->action_button, {a});
    }
    EXPECT_EQ(Module1::files, QStringList{a});
}

TEST_F(DuplicateWindowTest, StepWrittenAndReplayed)
{
    DuplicateWindow* w = open();
    act(w, {"pg_no=2-3", "+delete_others", "times=2"});
    EXPECT_EQ(w->scriptLine(), "pg_no~2-3|delete_others~1|times~2|page_wise~0");

    Module1::run_mode = "r";
    Module1::script_key = {"n"};
    Module1::script_var = {"4"};
    replayLine("pg_no~2-3|delete_others~1|times~{n}|page_wise~1|colour~1");
    DuplicateWindow* r = open();
    expectStates(r, {{"pg_no", "2-3"}, {"delete_others", "1", 1}, {"times", "4"}, {"page_wise", "1"}});
}

// A document that cannot be read is named; the count and the hand-over take
// only the outputs written.
TEST_F(DuplicateWindowTest, UnreadableDocumentIsNamedAndNotCounted)
{
    DuplicateWindow* w = open();
    const QString a = numbered("a.pdf", 2);
    const QString bad = makeFile(dir, "bad.pdf");
    Module1::run_mode = "n";
    ASSERT_TRUE(Module1::script_file_out.create(QDir(dir).filePath("rec.sts")));
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Unable to open bad.pdf: it is damaged, empty or not a PDF file.");
        dialogs.expectMessage("Pages duplicated from 1 files.");
        drop(w->action_button, {a, bad});
    }
    EXPECT_EQ(Module1::files, (QStringList{QDir(dir).filePath("a_duplicated.pdf"), bad}));
}

// While recording, the page-wise writer's caption and progress stay as it left them.
TEST_F(DuplicateWindowTest, RecordingKeepsTheWritersState)
{
    DuplicateWindow* w = open();
    act(w, {"+page_wise"});
    Module1::run_mode = "n";
    ASSERT_TRUE(Module1::script_file_out.create(QDir(dir).filePath("rec.sts")));
    ScriptedDialogs dialogs;
    dialogs.expectMessage("a_duplicated.pdf file created with page duplicated 2 times.");
    drop(w->action_button, {numbered("a.pdf", 3)});
    EXPECT_EQ(w->action_button->text(), "Writing page wise duplicated PDF");
    EXPECT_FALSE(w->progress->isHidden());
    EXPECT_EQ(w->progress->maximum(), 3);
    EXPECT_EQ(w->progress->value(), 3);
}
