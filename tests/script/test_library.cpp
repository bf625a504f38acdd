// The script window's list of scripts: opening state, loading, adding,
// importing, deleting and exporting; and the files to process.
#include "ScriptFixture.h"

#include "platform/ui/Layout.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

TEST_F(ScriptWindowTest, OpensEmptyWithEverythingThatNeedsAScriptDisabled)
{
    ScriptedDialogs dialogs;
    Module1::openwindows = {"split", "script"};
    open();
    EXPECT_EQ(win->windowTitle(), "SCRIPTS");
    EXPECT_EQ(win->size(), QSize(900, 600));
    EXPECT_EQ(win->scripts->count(), 1);
    EXPECT_EQ(win->scripts->currentText(), "Select a Script");
    EXPECT_TRUE(win->script_array.isEmpty());
    for (QWidget* w : {(QWidget*)win->execute_button, (QWidget*)win->record_button,
                       (QWidget*)win->write_script, (QWidget*)win->modify_script,
                       (QWidget*)win->mod_params, (QWidget*)win->add_button,
                       (QWidget*)win->import_button, (QWidget*)win->no_files})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(win->params->isHidden());
    EXPECT_TRUE(win->description->isHidden());
    EXPECT_EQ(win->old_sequence, -1);
    EXPECT_FALSE(win->check_input->isActive());
    EXPECT_EQ(win->PushButton10->text(), "Enable Hot Folders");
    EXPECT_TRUE(win->hot_input.endsWith("/Desktop/hot folders/hot1_in"));
    EXPECT_FALSE(QFileInfo::exists(testenv::home() + "/Desktop/hot folders"));
    win->close();
    EXPECT_EQ(Module1::openwindows, QStringList{"split"});
}

TEST_F(ScriptWindowTest, ListsEntriesAndLoadsDescriptionStepsAndVariables)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("This script does not exist.");
    writeScript("b", "wait\nready {who}\nscale\nsuffix~{size}|x~{size}{who}\n");
    writeScript("a", "");
    writeScript(".hidden", "");
    QFile notes(folder + "/notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    open();
    EXPECT_EQ(win->script_array, (QStringList{"a", "b", "notes"}));

    choose("a"); // empty script
    EXPECT_EQ(win->sequence->rowCount(), 0);
    EXPECT_EQ(win->description->toPlainText(), "No description available");
    EXPECT_FALSE(win->description->isHidden());
    EXPECT_FALSE(win->execute_button->isEnabled());
    EXPECT_TRUE(win->record_button->isEnabled());
    EXPECT_EQ(win->no_files->text(), "1");

    choose("b"); // first step "wait": runs without documents
    EXPECT_TRUE(win->execute_button->isEnabled());
    EXPECT_EQ(win->var_list->rowCount(), 2);
    EXPECT_EQ(win->var_list->cell(0, 0), "who");
    EXPECT_EQ(win->var_list->cell(1, 0), "size");
    EXPECT_FALSE(win->mod_params->isEnabled());

    choose("notes"); // not a ".sts" file: "b" stays shown
    EXPECT_EQ(win->seq_name.size(), 2);
    EXPECT_TRUE(Module1::script_name.endsWith("/notes.sts"));

    win->new_script->setText("x"); // typing a name returns to "Select a Script"
    EXPECT_EQ(win->scripts->currentIndex(), 0);
    EXPECT_EQ(win->sequence->rowCount(), 0);
    EXPECT_TRUE(win->add_button->isEnabled());
}

TEST_F(ScriptWindowTest, AddImportDeleteAndDeleteAll)
{
    const QString source = work + "/shared.txt";
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Description~From a colleague\r\nscale\r\nsuffix~_c\r\n");
    }
    ScriptedDialogs dialogs;
    dialogs.expectMessage("job script already exists.")
        .expectOpenFiles({source})
        .expectMessage("Script file imp imported.")
        .expectOpenFiles({source})
        .expectMessage("imp script already exists.")
        .expectMessage("Unable to create script file.")
        .expectMessage("Please select a script to delete.")
        .expectConfirm(true, "Delete this script ?")
        .expectConfirm(true, "Delete all available scritps ?")
        .expectMessage("All scripts deleted.");
    open();
    win->new_script->setText("job");
    win->add_button_Action();
    EXPECT_EQ(readScript("job"), "");
    EXPECT_EQ(win->scripts->currentText(), "job");
    EXPECT_TRUE(win->write_script->isEnabled());
    win->add_button_Action(); // again: already listed
    EXPECT_EQ(win->new_script->text(), "job");

    win->new_script->setText("imp");
    win->import_button_Action();
    EXPECT_EQ(readScript("imp"), "Description~From a colleague\r\nscale\r\nsuffix~_c\r\n");
    EXPECT_EQ(win->new_script->text(), "");
    EXPECT_EQ(win->scripts->currentText(), "imp");
    EXPECT_EQ(win->seq_name, QStringList{"scale"});
    win->new_script->setText("imp");
    win->import_button_Action(); // a listed name is not replaced
    win->new_script->setText("a/b");
    win->add_button_Action();
    EXPECT_FALSE(QFileInfo::exists(folder + "/a"));

    win->delete_button_Action(); // row 0 is selected
    choose("job");
    win->delete_button_Action();
    EXPECT_FALSE(QFile::exists(folder + "/job.sts"));
    EXPECT_EQ(win->script_array, QStringList{"imp"});

    win->PushButton9_Action();
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(win->scripts->count(), 1);
}

// An import that runs out of room (the file size limit stands in for a full
// disk) leaves no cut script behind and lists nothing.
TEST_F(ScriptWindowTest, AnImportThatDoesNotFitLeavesNoCutScript)
{
    const QString source = work + "/shared.txt";
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Description~From a colleague\r\n" + QByteArray("scale\r\n").repeated(40));
    }
    ScriptedDialogs dialogs;
    dialogs.expectOpenFiles({source}).expectMessage("Unable to import script file shared.txt");
    open();
    win->new_script->setText("imp");
    {
        testenv::FileSizeLimit limit(64);
        win->import_button_Action();
    }
    EXPECT_FALSE(QFileInfo::exists(folder + "/imp.sts"));
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(win->script_array.contains("imp"));
}

TEST_F(ScriptWindowTest, ExportWritesTheWindowsCopy)
{
    const QString target = work + "/out.txt";
    ScriptedDialogs dialogs;
    dialogs.expectSaveFile(target).expectMessage("Modified script file e.sts created.");
    writeScript("e", "scale\nx~1\nsave\nsplit\ny~2\ninfo\n\n");
    open();
    choose("e");
    win->description->setPlainText("Line one\nLine two");
    win->write_script_Action();
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "Description~Line one|Line two\nscale\nx~1\nsave\nsplit\ny~2\ninfo\n\n");
    EXPECT_EQ(readScript("e"), "scale\nx~1\nsave\nsplit\ny~2\ninfo\n\n");
}

TEST_F(ScriptWindowTest, FilesToProcessButtonsAndCaption)
{
    ScriptedDialogs dialogs;
    dialogs.expectOpenFiles({work + "/a.pdf", work + "/b.pdf", work + "/c.pdf"},
                            "Select PDF files to combine");
    writeScript("s", "scale\nx~1\n");
    open();
    choose("s");
    win->PushButton4_Action();
    EXPECT_EQ(win->crow, 2);
    EXPECT_EQ(win->file_list->selectedRow(), 2);
    EXPECT_EQ(win->file_list->cell(0, 0), "a.pdf");

    struct Case
    {
        const char* size;
        const char* caption;
        const char* label;
    };
    const Case cases[] = {
        {"2", "Execute Script - 3 Files, 2 files at a time.", "files at a time"},
        {"1", "Execute Script - 3 Files, 1 file at a time.", "file at at time"},
        {"", "Execute Script - 3 Files", "files at a time"},
        {"0", "Execute Script - 3 Files", "files at a time"},
        {"-3", "Execute Script - 3 Files", "files at a time"},
        {"abc", "Execute Script - 3 Files", "files at a time"},
        {"2.0", "Execute Script - 3 Files, 2.0 files at a time.", "files at a time"},
        {"1.0", "Execute Script - 3 Files, 1.0 file at a time.", "file at at time"},
    };
    for (const Case& c : cases) {
        win->no_files->setText(c.size);
        EXPECT_EQ(win->execute_button->text(), c.caption) << c.size;
        EXPECT_EQ(win->no_files_label->text(), c.label) << c.size;
    }

    win->no_files->setText("1");
    win->PushButton3_Action(); // "v" on the last row
    win->file_list_CellClick(0, 0);
    win->PushButton2_Action(); // "^" on the first row
    EXPECT_EQ(win->file_list->cell(0, 0), "a.pdf");
    win->PushButton3_Action();
    EXPECT_EQ(win->file_list->cell(1, 0), "a.pdf");
    EXPECT_EQ(win->crow, 1);
    win->file_list_CellClick(2, 0);
    win->PushButton1_Action(); // "-" on the last of three
    EXPECT_EQ(win->file_list->rowCount(), 2);
    EXPECT_EQ(win->crow, 1);
    EXPECT_EQ(win->execute_button->text(), "Execute Script - 2 Files, 1 file at a time.");
    win->PushButton5_Action(); // "C"
    EXPECT_EQ(win->file_list->rowCount(), 0);
    EXPECT_EQ(win->execute_button->text(), "Execute Script");
    EXPECT_FALSE(win->execute_button->isEnabled());
    win->PushButton1_Action(); // nothing left to remove
    win->file_list_DropObject({work + "/one.pdf"});
    EXPECT_EQ(win->execute_button->text(), "Execute Script - 1 File, 1 file at a time.");
    win->file_list_CellClick(0, 0);
    win->PushButton1_Action();
    EXPECT_EQ(win->crow, -1);
}
