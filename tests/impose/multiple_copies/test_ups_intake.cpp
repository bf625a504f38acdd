// The multiple-copies run button: documents chosen, dropped or resumed, the
// size check before them, and the drag colours.
#include "UpsFixture.h"

namespace {

class UpsIntake : public UpsTest
{
protected:
    void SetUp() override
    {
        UpsTest::SetUp();
        m_dir = testenv::freshFolder("ups_intake");
    }
    QString file(const QString& name) { return makeFile(m_dir, name); }
    QString m_dir;
};

const QColor kGreen(0x00, 0xFF, 0x00), kRed(0xFF, 0x00, 0x00), kBlack(0, 0, 0);

} // namespace

TEST_F(UpsIntake, DragColoursFollowTheFirstFile)
{
    RecordingUps* w = open();
    for (const auto& [names, colour] : QList<std::pair<QStringList, QColor>>{
             {{"a.PDF", "b.txt"}, kGreen}, {{"a.txt", "b.pdf"}, kRed}, {{"none"}, kRed}}) {
        QStringList paths;
        for (const QString& n : names)
            paths << QDir(m_dir).filePath(n);
        dragEnter(w->action_button, paths);
        EXPECT_EQ(ui::captionColor(w->action_button), colour) << names.join(',').toStdString();
        dragLeave(w->action_button);
        EXPECT_EQ(ui::captionColor(w->action_button), kBlack);
    }
}

TEST_F(UpsIntake, DropAndPressReplaceTheDocumentsAndRun)
{
    ScriptedDialogs dialogs;
    const QStringList chosen = {file("z.pdf"), file("y.pdf")};
    dialogs.expectOpenFiles({}, "Select PDF files to be modified")
        .expectOpenFiles(chosen, "Select PDF files to be modified");
    RecordingUps* w = open();
    Module1::files = {"/old/x.pdf"};
    w->action_button->click(); // cancelled: nothing changes
    EXPECT_EQ(Module1::files, QStringList({"/old/x.pdf"}));
    EXPECT_TRUE(w->runs.isEmpty());
    w->action_button->click();
    EXPECT_EQ(w->runs, QList<QStringList>({chosen}));

    const QStringList three = {file("c.pdf"), file("a.PDF"), file("b.pdf")};
    drop(w->action_button, three);
    EXPECT_EQ(Module1::files, three);
    EXPECT_EQ(w->runs.last(), three);
    EXPECT_EQ(ui::captionColor(w->action_button), kBlack);
}

TEST_F(UpsIntake, MissingSizeStopsUnlessTheSheetIsAutomatic)
{
    ScriptedDialogs dialogs;
    dialogs.expectMessage("Please specify Sheet size and Print area")
        .expectMessage("Please specify Sheet size and Print area");
    RecordingUps* w = open();
    act(w, {"prt_ht="});
    Module1::files = {"/old/x.pdf"};
    drop(w->action_button, {file("a.pdf")});
    w->action_button->click();
    EXPECT_EQ(Module1::files, QStringList({"/old/x.pdf"}));
    EXPECT_TRUE(w->runs.isEmpty());

    act(w, {"rows=2", "columns=2", "+auto"});
    drop(w->action_button, {file("b.pdf")});
    EXPECT_EQ(w->runs.size(), 1);
}

TEST_F(UpsIntake, WaitingStepRunsTheScriptsOrTheDroppedDocuments)
{
    ScriptedDialogs dialogs; // no dialog
    RecordingUps* w = open();
    Module1::wait = true;
    Module1::files = {"/script/x.pdf"};
    w->action_button->click();
    EXPECT_EQ(w->runs, QList<QStringList>({{"/script/x.pdf"}}));
    const QStringList dropped = {file("d.pdf")};
    drop(w->action_button, dropped);
    EXPECT_EQ(w->runs.last(), dropped);
}
