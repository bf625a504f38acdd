// The run button: drag feedback, drops, the open dialog and the size check.
#include "SingleCopyFixture.h"

#include "window_kit/PdfIntake.h"

#include <QDir>

namespace {

class SingleCopyIntake : public SingleCopyTest
{
protected:
    void SetUp() override
    {
        SingleCopyTest::SetUp();
        m_dir = testenv::freshFolder("intake");
    }
    QString file(const QString& name, const QByteArray& content = "%PDF-1.4\n%%EOF\n")
    {
        return makeFile(m_dir, name, content);
    }
    QString m_dir;
};

const QColor kGreen(0x00, 0xFF, 0x00), kRed(0xFF, 0x00, 0x00), kBlack(0, 0, 0);

} // namespace

TEST_F(SingleCopyIntake, DragColoursTheCaptionByTheFirstDocument)
{
    struct Case
    {
        QStringList names;
        QColor colour;
    };
    const QList<Case> cases = {
        {{"a.PDF"}, kGreen},
        {{"a.pdf", "b.txt"}, kGreen},
        {{"a.txt", "b.pdf"}, kRed},
        {{"noextension"}, kRed},
    };
    for (const Case& k : cases) {
        SingleCopyWindow* w = open();
        QStringList paths;
        for (const QString& n : k.names)
            paths << QDir(m_dir).filePath(n);
        dragEnter(w->action_button, paths);
        EXPECT_EQ(ui::captionColor(w->action_button), k.colour) << k.names.join(",").toStdString();
        dragLeave(w->action_button);
        EXPECT_EQ(ui::captionColor(w->action_button), kBlack);
    }
}

TEST_F(SingleCopyIntake, DropReplacesTheFilesInDropOrderAndRuns)
{
    ScriptedDialogs dialogs;
    RecordingSingleCopy* w = open();
    Module1::files = {"/old/x.pdf"};
    const QStringList three = {file("c.pdf"), file("a.PDF"), file("b.pdf")};
    drop(w->action_button, three);
    EXPECT_EQ(Module1::files, three);
    EXPECT_EQ(w->runs, QList<QStringList>({three}));
    EXPECT_EQ(ui::captionColor(w->action_button), kBlack);
}

TEST_F(SingleCopyIntake, DocumentsThatCannotBeImposedChangeNothing)
{
    struct Case
    {
        const char* what;
        QStringList names;
        QByteArray content;
        const char* message;
    };
    const QList<Case> cases = {
        {"another type", {"a.pdf", "notes.txt"}, "%PDF-1.4", "Unable to open notes.txt: it is not a PDF file."},
        {"not a PDF inside", {"fake.pdf"}, "hello", "Unable to open fake.pdf: it is not a PDF file."},
        {"missing", {}, "", "Unable to open gone.pdf: it cannot be read."},
    };
    for (const Case& k : cases) {
        ScriptedDialogs dialogs;
        dialogs.expectMessage(k.message);
        RecordingSingleCopy* w = open();
        Module1::files = {"/old/x.pdf"};
        QStringList paths;
        for (const QString& n : k.names)
            paths << file(n, n.endsWith(".pdf") && n != "fake.pdf" ? "%PDF-1.4" : k.content);
        if (k.names.isEmpty())
            paths << QDir(m_dir).filePath("gone.pdf");
        drop(w->action_button, paths);
        EXPECT_EQ(Module1::files, QStringList({"/old/x.pdf"})) << k.what;
        EXPECT_TRUE(w->runs.isEmpty()) << k.what;
    }
}

TEST_F(SingleCopyIntake, SizeCheckStopsDropAndPressBeforeAnyDialog)
{
    struct Case
    {
        const char* field;
        const char* text;
    };
    const Case cases[] = {{"sh_wd", "0"}, {"prt_ht", ""}, {"sh_ht", "abc"}, {"prt_wd", "0.00"}};
    for (const Case& k : cases) {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Please specify Sheet size and Print area")
            .expectMessage("Please specify Sheet size and Print area");
        RecordingSingleCopy* w = open();
        type(w, k.field, k.text);
        Module1::files = {"/old/x.pdf"};
        drop(w->action_button, {file("a.pdf")});
        w->action_button->click();
        EXPECT_EQ(Module1::files, QStringList({"/old/x.pdf"})) << k.field;
        EXPECT_TRUE(w->runs.isEmpty()) << k.field;
    }
}

TEST_F(SingleCopyIntake, NegativeSizesAndAutoSheetSizePassTheCheck)
{
    ScriptedDialogs dialogs;
    RecordingSingleCopy* w = open();
    type(w, "sh_wd", "-5");
    drop(w->action_button, {file("a.pdf")});
    EXPECT_EQ(w->runs.size(), 1);

    // With Auto Sheet Size the sizes read "Auto" and are not checked.
    act(w, {"rows=2", "columns=2", "+auto"});
    ASSERT_EQ(w->sh_wd->text(), "Auto");
    drop(w->action_button, {file("b.pdf")});
    EXPECT_EQ(w->runs.size(), 2);
    dialogs.expectMessage("Please specify Sheet size and Print area");
    act(w, {"-auto"});
    drop(w->action_button, {file("c.pdf")});
    EXPECT_EQ(w->runs.size(), 2);
}

TEST_F(SingleCopyIntake, PressAsksForDocumentsAndRunsThem)
{
    ScriptedDialogs dialogs;
    const QStringList chosen = {file("z.pdf"), file("y.pdf")};
    dialogs.expectOpenFiles({}, "Select PDF files to be imposed for Single Copy")
        .expectOpenFiles(chosen, "Select PDF files to be imposed for Single Copy");
    RecordingSingleCopy* w = open();
    Module1::files = {"/old/x.pdf"};
    w->action_button->click(); // cancelled
    EXPECT_EQ(Module1::files, QStringList({"/old/x.pdf"}));
    EXPECT_TRUE(w->runs.isEmpty());
    w->action_button->click();
    EXPECT_EQ(Module1::files, chosen);
    EXPECT_EQ(w->runs, QList<QStringList>({chosen}));
}

TEST_F(SingleCopyIntake, WaitingDropImposesTheDroppedDocuments)
{
    ScriptedDialogs dialogs;
    RecordingSingleCopy* w = open();
    Module1::wait = true;
    Module1::files = {"/script/x.pdf"};
    const QStringList dropped = {file("d.pdf")};
    drop(w->action_button, dropped);
    EXPECT_EQ(w->runs, QList<QStringList>({dropped}));
    w->action_button->click(); // resumes on the list as it is, no dialog
    EXPECT_EQ(w->runs.size(), 2);
    EXPECT_EQ(w->runs.last(), dropped);
}

TEST_F(SingleCopyIntake, OptionsSnapshotReadsTheForm)
{
    RecordingSingleCopy* w = open();
    act(w, {"rows=2", "columns=3", "+c_hor", "job_desc=Job [page]", "repeat>Row Wise",
            "+lmark", "cut_color_picker>Red", "no_pg=2"});
    const SingleCopyOptions o = w->collectOptions();
    EXPECT_EQ(o.rows, "2");
    EXPECT_EQ(o.columns, "3");
    EXPECT_TRUE(o.c_hor);
    EXPECT_TRUE(o.inner);
    EXPECT_TRUE(o.sheet_centre);
    EXPECT_EQ(o.job_desc, "Job [page]");
    EXPECT_EQ(o.repeat, 4);
    EXPECT_EQ(o.repeat_text, "Row Wise");
    EXPECT_TRUE(o.lmark);
    EXPECT_EQ(o.opa_dia, "20.00");
    EXPECT_EQ(o.w_margin, "0.80");
    EXPECT_EQ(o.cut_mark_color, "0 1 1 0");
    EXPECT_FALSE(o.auto_rotate);
    EXPECT_EQ(o.auto_rotate_caption, "Rotate");
    EXPECT_EQ(o.plate_names, 0);
    EXPECT_EQ(o.job_color_picker_text, "None");
    EXPECT_EQ(o.job_color, "None");
    EXPECT_EQ(o.sh_wd, "320.00");
    EXPECT_TRUE(o.duplex);
    EXPECT_TRUE(o.place_template);
}
