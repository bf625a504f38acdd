// Editing a loaded script in the window: a step's parameters, deleting and
// moving steps, chaining, and writing the script back as a valid file.
#include "ScriptFixture.h"

#include "platform/ui/Layout.h"
#include "platform/ui/TextStreams.h"
#include "script/ScriptDocument.h"

#include <QKeyEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QPushButton>
#include <QTextEdit>

namespace {
const QByteArray kScript = "description~Two|lines\n"
                           "scale\nsuffix~_a|x~1|\n"
                           "wait\nmsg|two\n"
                           "save\n"
                           "split\nsuffix~_b\n"
                           "continue\nnext|2\n";

QStringList rows(script::CellList* list, int column = 0)
{
    QStringList out;
    for (int r = 0; r < list->rowCount(); ++r)
        out << list->cell(r, column);
    return out;
}
} // namespace

TEST_F(ScriptWindowTest, StepParametersOpenCloseAndShowEveryItem)
{
    ScriptedDialogs dialogs;
    writeScript("e", kScript);
    open();
    choose("e");
    EXPECT_EQ(rows(win->sequence), (QStringList{"scale", "wait", "save", "split", "continue"}));
    EXPECT_EQ(win->description->toPlainText(), "Two\nlines");

    win->sequence_CellClick(0, 0);
    EXPECT_FALSE(win->params->isHidden());
    EXPECT_TRUE(win->description->isHidden());
    EXPECT_EQ(rows(win->params), (QStringList{"suffix", "x", ""}));
    EXPECT_EQ(rows(win->params, 1), (QStringList{"_a", "1", ""}));
    win->sequence_CellClick(0, 0); // a second click closes them
    EXPECT_TRUE(win->params->isHidden());
    EXPECT_EQ(win->old_sequence, -1);
    win->sequence_CellClick(0, 0);
    EXPECT_FALSE(win->params->isHidden());

    win->sequence_CellClick(1, 0); // a message step
    EXPECT_EQ(rows(win->params), QStringList{"Info"});
    EXPECT_EQ(rows(win->params, 1), QStringList{"msg|two"});

    win->sequence_CellClick(4, 0); // a continuation: script and group size
    EXPECT_EQ(rows(win->params, 1), (QStringList{"next", "2"}));
    win->sequence->selectRow(4);
    win->params->setCell(0, 1, "other");
    win->mod_params_Action();
    EXPECT_EQ(win->seq_params[4], "other|2");

    EXPECT_TRUE(win->sequence_HeaderPressed(0));
    EXPECT_TRUE(win->params->isHidden());
    EXPECT_EQ(rows(win->sequence), (QStringList{"scale", "wait", "save", "split", "continue"}));
}

TEST_F(ScriptWindowTest, EditsWrittenBackGiveAValidScript)
{
    ScriptedDialogs dialogs;
    dialogs.expectDialog("get_input", {{"get_input_text", "_z"}})
        .expectConfirm(true, "Modify existing script ?");
    writeScript("e", kScript);
    open();
    choose("e");

    // A value changed through the text dialog, stored into the step.
    win->sequence_CellClick(0, 0);
    win->params_CellClick(0, 0);
    EXPECT_EQ(win->params->cell(0, 1), "_z");
    EXPECT_TRUE(win->mod_params->isEnabled());
    EXPECT_EQ(ui::captionColor(win->mod_params), QColor(255, 0, 0));
    win->sequence->selectRow(0);
    win->mod_params_Action();
    EXPECT_EQ(win->seq_params[0], "suffix~_z|x~1|~");
    EXPECT_FALSE(win->mod_params->isEnabled());
    EXPECT_TRUE(win->modify_script->isEnabled());

    // "save" deleted, "split" moved above "wait", the chain replaced.
    win->sequence->selectRow(2);
    win->PushButton6_Action();
    win->sequence->selectRow(3);
    win->PushButton6_Action(); // the old continuation
    win->sequence_CellClick(2, 0);
    win->PushButton8_Action();
    EXPECT_EQ(win->scrow, 1);
    EXPECT_EQ(rows(win->sequence), (QStringList{"scale", "split", "wait"}));
    EXPECT_EQ(win->seq_name, (QStringList{"scale", "split", "wait"}));
    win->c_script->setText("next");
    win->no_files->setText("2");
    win->modify_script_Action();

    const QByteArray written = readScript("e");
    EXPECT_EQ(written, "description~Two|lines\n"
                       "scale\nsuffix~_z|x~1|~\n"
                       "split\nsuffix~_b\n"
                       "wait\nmsg|two\n"
                       "continue\nnext|2\n");
    // Read back the same and replays without a complaint.
    EXPECT_EQ(rows(win->sequence), (QStringList{"scale", "split", "wait", "continue"}));
    EXPECT_EQ(win->c_script->text(), "");
    EXPECT_FALSE(win->modify_script->isEnabled());
    const script::ReplayPlan plan = script::planReplay(ui::readLines(folder + "/e.sts"));
    EXPECT_TRUE(plan.problems.isEmpty());
    EXPECT_EQ(plan.steps.size(), 4);
}

TEST_F(ScriptWindowTest, NoToModifyBringsTheFileBack)
{
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(false, "Modify existing script ?");
    writeScript("e", kScript);
    open();
    choose("e");
    win->sequence->selectRow(0);
    win->PushButton6_Action();
    win->description->setPlainText("changed");
    win->modify_script_Action();
    EXPECT_EQ(readScript("e"), kScript);
    EXPECT_EQ(rows(win->sequence), (QStringList{"scale", "wait", "save", "split", "continue"}));
    EXPECT_EQ(win->description->toPlainText(), "Two\nlines");
}

TEST_F(ScriptWindowTest, MovesAtTheEndsAndDeletesWithoutSelectionDoNothing)
{
    ScriptedDialogs dialogs;
    writeScript("e", kScript);
    open();
    choose("e");
    const QStringList before = rows(win->sequence);
    win->sequence_CellClick(0, 0);
    win->PushButton8_Action(); // "^" on the first step
    win->sequence_CellClick(4, 0);
    win->PushButton7_Action(); // "v" on the last step
    win->sequence->selectRow(-1);
    win->PushButton6_Action(); // "X" with nothing selected
    win->mod_params_Action();  // "Modify Params" with nothing selected
    EXPECT_EQ(rows(win->sequence), before);
    EXPECT_FALSE(win->modify_script->isEnabled());

    // Escape presses "X": the selected step goes, the window stays.
    win->show();
    win->sequence->selectRow(2);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(win, &esc);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->seq_name, (QStringList{"scale", "wait", "split", "continue"}));
}

TEST_F(ScriptWindowTest, VariableValuesThroughTheTextDialog)
{
    ScriptedDialogs dialogs;
    dialogs.expectDialog("get_input", {{"get_input_text", "A3"}}).expectDialog("get_input", {});
    writeScript("v", "scale\nsuffix~{size}\n");
    open();
    choose("v");
    win->var_list_CellClick(0, 0);
    EXPECT_EQ(win->var_list->cell(0, 1), "A3");
    win->var_list_CellClick(0, 0); // cancelled: the old text stays
    EXPECT_EQ(win->var_list->cell(0, 1), "A3");
    EXPECT_FALSE(win->mod_params->isEnabled());
}

// The file list's second column takes the width the first leaves: no sideways scrolling.
TEST_F(ScriptWindowTest, FileListFitsItsWidth)
{
    open();
    win->show();
    script::CellList* list = win->file_list;
    for (int rows : {1, 20}) { // 20 rows bring the vertical scroll bar
        list->setRowCount(rows);
        list->setCell(0, 0, "a.pdf");
        list->setCell(0, 1, "/a/very/long/folder/name/that/is/wider/than/the/list/a.pdf");
        QTest::qWait(20);
        EXPECT_EQ(list->columnWidth(0), 250);
        EXPECT_EQ(list->columnWidth(0) + list->columnWidth(1),
                  std::max(250, list->viewport()->width()));
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    }
}
