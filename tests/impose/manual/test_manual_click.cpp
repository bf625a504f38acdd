// Clicks on cells of the manual page list, made with the mouse: what each
// column and option does, the questions asked, and that the click is handled
// before the list selects the row.
#include "ManualFixture.h"

#include "app/Numbers.h"

namespace {

class ManualClick : public ManualTest
{
protected:
    // Five pages 100 x 150 at scale 1, none placed.
    ManualWindow* openWithPages(int n = 5)
    {
        ManualWindow* w = open();
        QList<QStringList> rows;
        for (int i = 0; i < n; ++i)
            rows << QStringList{"100", "150", "", "", "", "", "1"};
        setRows(w, rows);
        return w;
    }
};

} // namespace

TEST_F(ManualClick, ThePreviousPageIsTheRowCurrentBeforeTheClick)
{
    ScriptedDialogs dialogs; // nothing is asked
    ManualWindow* w = openWithPages(3);
    act(w, {"g_x=5"});
    setRows(w, {{"100", "150", "1", "", "200.00", "300.00", "1"}, {"100", "150", "", "", "", "", "1"},
                {"100", "150", "", "", "", "", "1"}});
    clickCell(w, 0, 0); // no direction: row 0 becomes current
    EXPECT_EQ(w->current_page, 0);
    tick(w, "rside", true);
    clickCell(w, 1, 0);
    EXPECT_EQ(rowOf(w, 1), QStringList({"100", "150", "1", "", "305.00", "300.00", "1"}));
    EXPECT_EQ(w->current_page, 1);
    EXPECT_EQ(w->page_details->selectedRow(), 1);
    EXPECT_EQ(stateOf(w, "loc_x"), ""); // the row's position before the click
    clickCell(w, 2, 5);
    EXPECT_EQ(w->page_details->cell(2, 5), "410.00");
    // Clicking the placed row again places nothing.
    clickCell(w, 2, 0);
    EXPECT_EQ(w->page_details->cell(2, 5), "410.00");
    EXPECT_EQ(stateOf(w, "loc_x"), "410.00");
    EXPECT_TRUE(w->layer->isEnabled());
    EXPECT_TRUE(w->rside->isChecked()); // without Auto Fill the direction stays
}

TEST_F(ManualClick, TheSheetColumnAsksAndNeitherSelectsNorPlaces)
{
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(true, "Remove from Sheet 2 ?")
        .expectConfirm(false, "Remove from Sheet 2 ?")
        .expectConfirm(true, "Change sheet number ?")
        .expectConfirm(true, "Change sheet number ?")
        .expectConfirm(true, "Remove from Sheet  ?");
    ManualWindow* w = open();
    setRows(w, {{"100", "150", "2", "90", "10", "20", "0.5"}, {"100", "150", "2", "", "30", "40", "1"},
                {"100", "150", "1", "", "50", "60", "1"}, {"100", "150", "", "", "", "", "1"}});
    act(w, {"sheet_no=2", "+arbitrary"});
    w->current_page = 3;
    clickCell(w, 0, 3);
    EXPECT_EQ(rowOf(w, 0), QStringList({"100", "150", "", "90", "", "", "0.5"}));
    clickCell(w, 1, 3);
    EXPECT_EQ(rowOf(w, 1), QStringList({"100", "150", "2", "", "30", "40", "1"}));
    clickCell(w, 2, 3);
    EXPECT_EQ(rowOf(w, 2), QStringList({"100", "150", "2", "", "50", "60", "1"}));
    clickCell(w, 3, 3);
    EXPECT_EQ(rowOf(w, 3), QStringList({"100", "150", "2", "", "", "", "1"}));
    EXPECT_EQ(w->page_details->selectedRow(), -1);
    EXPECT_EQ(w->current_page, 3);
    EXPECT_TRUE(w->arbitrary->isChecked());
    // With sheet_no empty an empty "Sheet" is the current sheet.
    act(w, {"sheet_no=", "-arbitrary"});
    setRows(w, {{"100", "150", "", "", "5", "6", "1"}});
    clickCell(w, 0, 3);
    EXPECT_EQ(rowOf(w, 0), QStringList({"100", "150", "", "", "", "", "1"}));
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(ManualClick, WithoutADirectionTheRowOnlyGoesOnTheCurrentSheet)
{
    ScriptedDialogs dialogs;
    ManualWindow* w = open();
    setRows(w, {{"100", "150", "", "X", "", "", "1"}, {"100", "150", "2", "", "7", "8", "1"}});
    act(w, {"sheet_no=3"});
    clickCell(w, 0, 1);
    EXPECT_EQ(rowOf(w, 0), QStringList({"100", "150", "3", "X", "", "", "1"}));
    clickCell(w, 1, 2);
    EXPECT_EQ(rowOf(w, 1), QStringList({"100", "150", "2", "", "7", "8", "1"}));
    EXPECT_EQ(w->current_page, 1);
    EXPECT_EQ(stateOf(w, "loc_x"), "7");
    EXPECT_EQ(stateOf(w, "loc_y"), "8");
}

TEST_F(ManualClick, AutoFillRunsOnAndIsUntickedAfterwards)
{
    ScriptedDialogs dialogs;
    ManualWindow* w = openWithPages(10);
    act(w, {"g_x=5"});
    w->page_details->setCell(1, 3, "1");
    w->page_details->setCell(1, 5, "2.50");
    w->page_details->setCell(1, 6, "200.00");
    clickCell(w, 1, 0);
    act(w, {"+rside", "+auto_fill"});
    clickCell(w, 2, 0);
    EXPECT_EQ(column(w, 3).mid(1, 4), QStringList({"1", "1", "1", ""}));
    EXPECT_EQ(column(w, 5).mid(2, 2), QStringList({"107.50", "212.50"}));
    EXPECT_EQ(w->current_page, 2);
    EXPECT_FALSE(w->auto_fill->isChecked());
    EXPECT_FALSE(w->rside->isChecked());

    // Below: the run unticks Auto Fill and leaves the direction ticked.
    act(w, {"+below", "+auto_fill", "g_y=5"});
    clickCell(w, 4, 0);
    // Below row 2 (at 107.50, 200.00), the row clicked before.
    EXPECT_EQ(w->page_details->cell(4, 5), "107.50");
    EXPECT_EQ(w->page_details->cell(4, 6), "355.00");
    EXPECT_EQ(w->page_details->cell(5, 3), ""); // 510 would pass 462.5
    EXPECT_FALSE(w->auto_fill->isChecked());
    EXPECT_TRUE(w->below->isChecked());
}

TEST_F(ManualClick, TheRColumnTurnsByQuarterTurns)
{
    ScriptedDialogs dialogs;
    ManualWindow* w = openWithPages(2);
    w->page_details->setCell(0, 3, "1");
    w->page_details->setCell(0, 5, "10");
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        clickCell(w, 0, 4);
        seen << w->page_details->cell(0, 4);
    }
    EXPECT_EQ(seen, QStringList({"90", "180", "270", ""}));
    EXPECT_EQ(rowOf(w, 0), QStringList({"100", "150", "1", "", "10", "", "1"}));
    w->page_details->setCell(1, 4, "45");
    clickCell(w, 1, 4);
    EXPECT_EQ(w->page_details->cell(1, 4), "45");
}

TEST_F(ManualClick, FreeRotateOpensTheCellsForTyping)
{
    ScriptedDialogs dialogs; // an oversize page asks nothing while typing
    for (int column : {4, 7}) {
        ManualWindow* w = openWithPages(2);
        w->page_details->setCell(1, 4, "X");
        tick(w, "free", true);
        clickCell(w, 1, column);
        QCoreApplication::processEvents();
        QLineEdit* editor = w->page_details->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor) << column;
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(w->page_details->currentIndex().column(), column);
        EXPECT_FALSE(w->layer->isEnabled());
        EXPECT_EQ(rowOf(w, 1), QStringList({"100", "150", "", "X", "", "", "1"}));
        // Typing goes into the cell.
        QTest::keyClicks(editor, "2");
        EXPECT_EQ(w->page_details->cell(1, column), editor->text());
    }
    // Without Free Rotate a click on "Scale" places the page like one on "Page".
    ManualWindow* w = openWithPages(2);
    clickCell(w, 0, 7);
    EXPECT_EQ(w->page_details->cell(0, 3), "1");
    EXPECT_TRUE(w->layer->isEnabled());
}

struct OversizeCase
{
    bool fit, rotate;
    const char* r;
    double scale;
};

class ManualOversize : public ManualClick, public ::testing::WithParamInterface<OversizeCase>
{
};

TEST_P(ManualOversize, AnswersChooseTheScaleAndTurn)
{
    const OversizeCase& k = GetParam();
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(true, "Include oversize page ?").expectConfirm(k.fit, "Fit to page ?");
    if (k.fit)
        dialogs.expectConfirm(k.rotate, "Auto Rotate ?");
    ManualWindow* w = open();
    act(w, {"prt_wd=300", "prt_ht=400"});
    setRows(w, {{"100", "150", "", "", "", "", "1"}, {"420", "297", "4", "X", "5", "6", "0.5"}});
    clickCell(w, 1, 4);
    EXPECT_EQ(w->page_details->cell(1, 4), QString::fromLatin1(k.r));
    EXPECT_DOUBLE_EQ(num::val(w->page_details->cell(1, 7)), k.scale);
    EXPECT_EQ(w->page_details->cell(1, 3), "4"); // not placed by the questions
    EXPECT_EQ(w->page_details->cell(1, 5), "5");
    EXPECT_EQ(w->current_page, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, ManualOversize,
                         ::testing::Values(OversizeCase{true, true, "90", 400.0 / 420},
                                           OversizeCase{true, false, "", 300.0 / 420},
                                           OversizeCase{false, false, "", 1}));

TEST_F(ManualClick, DecliningTheOversizePageChangesNothing)
{
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(false, "Include oversize page ?")
        .expectConfirm(true, "Include oversize page ?")
        .expectConfirm(true, "Fit to page ?")
        .expectConfirm(true, "Auto Rotate ?")
        .expectMessage("Page 2 cannot be fitted: its size or the print size is 0.");
    ManualWindow* w = open();
    setRows(w, {{"100", "150", "", "", "", "", "1"}, {"0", "297", "", "X", "", "", "1"}});
    w->current_page = 0;
    clickCell(w, 1, 4);
    EXPECT_EQ(rowOf(w, 1), QStringList({"0", "297", "", "X", "", "", "1"}));
    clickCell(w, 1, 4); // a page of no width: a message, no division
    EXPECT_EQ(rowOf(w, 1), QStringList({"0", "297", "", "X", "", "", "1"}));
}

TEST_F(ManualClick, RandomPlacementServesOneClick)
{
    ScriptedDialogs dialogs;
    ManualWindow* a = openWithPages(5);
    ManualWindow* b = openWithPages(5);
    for (ManualWindow* w : {a, b}) {
        w->randomSeed = 42;
        act(w, {"+arbitrary"});
        clickCell(w, 1, 4); // on "R" too
        EXPECT_FALSE(w->arbitrary->isChecked());
    }
    EXPECT_EQ(a->pageTable().rows(), b->pageTable().rows());
    EXPECT_EQ(column(a, 3), QStringList({"", "1", "1", "1", "1"}));
}

TEST_F(ManualClick, AutoFillSheetLaysTheFiveExamplePages)
{
    ScriptedDialogs dialogs;
    dialogs.expectConfirm(false, "This sheet has contents. Clear its contents ?");
    ManualWindow* w = openWithPages(5);
    // Ticking the fill ticks Auto Centre; unticked, the fill lays pages as they come.
    act(w, {"g_x=5", "g_y=5", "+auto_fill_sheet", "-centre_page"});
    clickCell(w, 0, 7);
    EXPECT_EQ(column(w, 5), QStringList({"2.5", "107.5", "212.5", "2.5", "107.5"}));
    EXPECT_EQ(column(w, 6), QStringList({"462.5", "462.5", "462.5", "307.5", "307.5"}));
    EXPECT_FALSE(w->auto_fill_sheet->isChecked());
    EXPECT_EQ(w->page_details->selectedRow(), 0);

    // "No" to clearing: handled, nothing changes, the options stay ticked.
    act(w, {"+auto_fill_pages"});
    const auto before = w->pageTable().rows();
    clickCell(w, 3, 0);
    EXPECT_EQ(w->pageTable().rows(), before);
    EXPECT_TRUE(w->auto_fill_pages->isChecked());
    EXPECT_EQ(w->page_details->selectedRow(), 0);
}

TEST_F(ManualClick, AutoFillAllPagesMovesOnToANewSheet)
{
    ScriptedDialogs dialogs;
    ManualWindow* w = openWithPages(8);
    act(w, {"g_x=5", "g_y=5", "+auto_fill_pages"});
    clickCell(w, 0, 0);
    EXPECT_EQ(column(w, 3), QStringList({"1", "1", "1", "1", "1", "1", "2", "2"}));
    EXPECT_EQ(stateOf(w, "sheet_no"), "2");
    EXPECT_EQ(w->sheet_count, 2);
    EXPECT_FALSE(w->auto_fill_pages->isChecked());
}

TEST_F(ManualClick, TheLastTickedDirectionPlaces)
{
    ScriptedDialogs dialogs;
    ManualWindow* w = open();
    setRows(w, {{"100", "150", "1", "", "20.00", "300.00", "1"}, {"100", "50", "", "", "", "", "1"}});
    act(w, {"g_x=5", "g_y=5"});
    w->current_page = 0;
    tick(w, "rside", true);
    tick(w, "below", true); // unticks R Side
    EXPECT_FALSE(w->rside->isChecked());
    clickCell(w, 1, 6);
    EXPECT_EQ(rowOf(w, 1), QStringList({"100", "50", "1", "", "20.00", "355.00", "1"}));
}
