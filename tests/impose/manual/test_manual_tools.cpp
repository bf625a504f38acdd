// The manual window's tools on placed pages: snapping to the margins and the
// derived margins, typed positions, shifting, turning and scaling, the
// placement options, free rotation, layers, copies, repeats, reordering,
// sorting and centring.
#include "ManualFixture.h"

#include "impose/manual/ManualArrange.h"

#include <QKeyEvent>

namespace mi = impose::manual;

namespace {

class ManualTools : public ManualTest
{
protected:
    static void label(ManualWindow*, QLabel* l) { QTest::mouseClick(l, Qt::LeftButton); }
};

struct Snap
{
    const char* r;
    const char* side; // "L M", "R M", "T M", "B M"
    const char* want; // the cell written, or the unchanged text
};

class ManualSnap : public ManualTools, public ::testing::WithParamInterface<Snap>
{
};

} // namespace

// Sheet 320 x 475, print 317 x 450, left 1.5 and top 10: the print area runs
// from x 1.5 to 318.5 and from y 10 to 460. The page is 100 x 60 at scale 0.5.
TEST_P(ManualSnap, PutsTheExtentOnThePrintAreasEdge)
{
    const Snap& s = GetParam();
    ManualWindow* w = open();
    act(w, {"prt_wd=317", "prt_ht=450", "left_m=1.5", "top_m=10"});
    expectStates(w, {{"right_m", "1.50"}, {"bottom_m", "15.00"}});
    setRows(w, {{"100", "60", "1", s.r, "7", "9", "0.5"}});
    w->current_page = 0;
    const bool across = s.side[0] == 'L' || s.side[0] == 'R';
    QLabel* caption = across ? w->lm_label : w->bm_label;
    if (ui::caption(caption) != s.side)
        label(w, caption);
    EXPECT_EQ(ui::caption(caption), s.side);
    label(w, across ? w->Label34 : w->Label17);
    EXPECT_EQ(w->page_details->cell(0, across ? 5 : 6), s.want);
    EXPECT_EQ(w->page_details->cell(0, across ? 6 : 5), across ? "9" : "7"); // never the other
}

INSTANTIATE_TEST_SUITE_P(
    Turns, ManualSnap,
    ::testing::Values(Snap{"", "L M", "1.50"}, Snap{"", "R M", "268.50"},
                      Snap{"90", "L M", "1.50"}, Snap{"90", "R M", "288.50"},
                      Snap{"180", "L M", "51.50"}, Snap{"180", "R M", "318.50"},
                      Snap{"270", "L M", "31.50"}, Snap{"270", "R M", "318.50"},
                      Snap{"", "T M", "40.00"}, Snap{"", "B M", "460.00"},
                      Snap{"90", "T M", "10.00"}, Snap{"90", "B M", "410.00"},
                      Snap{"180", "T M", "10.00"}, Snap{"180", "B M", "430.00"},
                      Snap{"270", "T M", "60.00"}, Snap{"270", "B M", "460.00"},
                      Snap{"X", "L M", "7"}, Snap{"45", "B M", "9"}, Snap{"0", "T M", "9"}));

TEST_F(ManualTools, MarginCaptionsSwapTheFieldsAndTheRightMarginFollowsTheLeft)
{
    ManualWindow* w = open();
    act(w, {"@lm_label", "@bm_label"});
    expectStates(w, {{"lm_label", "R M"}, {"right_m", nullptr, -1, 1}, {"left_m", nullptr, -1, 0},
                     {"bm_label", "B M"}, {"bottom_m", nullptr, -1, 1}, {"top_m", nullptr, -1, 0}});
    act(w, {"@lm_label"});
    expectStates(w, {{"lm_label", "L M"}, {"right_m", nullptr, -1, 0}, {"left_m", nullptr, -1, 1}});
    // A changed sheet keeps the derived margin until the left margin changes.
    act(w, {"sh_wd=400"});
    expectStates(w, {{"right_m", "2.50"}});
    act(w, {"left_m=10"});
    expectStates(w, {{"right_m", "75.00"}});
}

TEST_F(ManualTools, ReturnInAPositionFieldWritesBothAsTyped)
{
    ManualWindow* w = open();
    setRows(w, {{"100", "60", "1", "", "7", "9", "1"}});
    w->current_page = 0;
    act(w, {"loc_x=12", "loc_y=3mm"});
    QTest::keyClick(w->loc_x, Qt::Key_Backspace);
    EXPECT_EQ(rowOf(w, 0), QStringList({"100", "60", "1", "", "7", "9", "1"}));
    act(w, {"loc_x=12"});
    QTest::keyClick(w->loc_y, Qt::Key_Return);
    EXPECT_EQ(rowOf(w, 0), QStringList({"100", "60", "1", "", "12", "3mm", "1"}));
    act(w, {"loc_x="});
    w->current_page = 5; // no such row: nothing changes
    QTest::keyClick(w->loc_x, Qt::Key_Return);
    EXPECT_EQ(rowOf(w, 0), QStringList({"100", "60", "1", "", "12", "3mm", "1"}));
    w->current_page = 0;
    QTest::keyClick(w->loc_x, Qt::Key_Return);
    EXPECT_EQ(rowOf(w, 0), QStringList({"100", "60", "1", "", "", "3mm", "1"}));
}

TEST_F(ManualTools, ShiftArrowsMoveTheSheetOrTheCurrentRow)
{
    ManualWindow* w = open();
    setRows(w, {{"100", "60", "2", "", "12.50", "9", "1"}, {"100", "60", "1", "", "5", "9", "1"},
                {"100", "60", "2", "X", "", "", "1"}});
    w->current_page = 1;
    act(w, {"sheet_no=2"});
    arrow(w->hor_shift, false); // "All": every row of sheet 2 one to the right
    EXPECT_EQ(column(w, 5), QStringList({"13.5", "5", "1"}));
    act(w, {"shift_amt=0"});
    arrow(w->ver_shift, true); // a step of 0 only rewrites the numbers
    EXPECT_EQ(column(w, 6), QStringList({"9", "9", "0"}));
    act(w, {"@all_label", "shift_amt=-2.5"});
    EXPECT_EQ(ui::caption(w->all_label), "One");
    arrow(w->ver_shift, true); // the current row, on sheet 1 though sheet 2 is shown
    arrow(w->hor_shift, true);
    EXPECT_EQ(rowOf(w, 1), QStringList({"100", "60", "1", "", "7.5", "11.5", "1"}));
    w->current_page = -1; // no current row: nothing moves
    const auto before = w->pageTable().rows();
    arrow(w->ver_shift, true);
    EXPECT_EQ(w->pageTable().rows(), before);
}

TEST_F(ManualTools, AngleAndScaleStepTheCurrentRow)
{
    ManualWindow* w = open();
    setRows(w, {{"100", "60", "1", "350", "5", "9", "1"}, {"100", "60", "1", "X", "5", "9", "1"}});
    w->current_page = 0;
    act(w, {"@shift_label", "shift_amt=20"});
    expectStates(w, {{"shift_label", "Angle/Scale"}, {"hor_shift", nullptr, 0}});
    tick(w, "free", true);
    EXPECT_TRUE(w->hor_shift->isEnabled());
    arrow(w->hor_shift, false);
    EXPECT_EQ(w->page_details->cell(0, 4), "370"); // not brought into a range
    act(w, {"shift_amt=0.25"});
    arrow(w->ver_shift, true);
    EXPECT_EQ(w->page_details->cell(0, 7), "1.25");
    act(w, {"shift_amt=1.25"});
    arrow(w->ver_shift, false); // down to 0: refused, the page keeps its size
    EXPECT_EQ(w->page_details->cell(0, 7), "1.25");
    act(w, {"shift_amt=1"});
    arrow(w->ver_shift, false);
    EXPECT_EQ(w->page_details->cell(0, 7), "0.25");
    w->current_page = 1; // an oversize row keeps its mark
    arrow(w->hor_shift, true);
    EXPECT_EQ(w->page_details->cell(1, 4), "X");
    tick(w, "free", false);
    EXPECT_FALSE(w->hor_shift->isEnabled());
    act(w, {"@shift_label"});
    expectStates(w, {{"shift_label", "Hor/Ver Shift"}, {"hor_shift", nullptr, 1}});
}

TEST_F(ManualTools, FreeRotateLocksTheAutomaticOptions)
{
    ManualWindow* w = open();
    act(w, {"+lside", "+auto_fill", "g_x=4", "+arbitrary", "+centre_page"});
    tick(w, "free", true);
    for (const char* box : {"auto_fill_sheet", "auto_fill_pages", "auto_fill", "lside", "rside",
                            "above", "below"})
        expectStates(w, {{box, "0", 0}});
    expectStates(w, {{"g_x", "", 0}, {"g_y", "", 0}, {"arbitrary", "1", 1},
                     {"centre_page", "1", 0}, {"hor_shift", nullptr, 1}});
    tick(w, "free", false);
    for (const char* box : {"auto_fill", "lside", "below"})
        expectStates(w, {{box, "0", 1}});
    expectStates(w, {{"g_x", "", 1}, {"arbitrary", "1", 0}, {"centre_page", "1", 1}});
}

struct Options
{
    QStringList steps;
    const char* ticked; // the boxes ticked afterwards, in this order of names
};

class ManualOptions : public ManualTools, public ::testing::WithParamInterface<Options>
{
};

TEST_P(ManualOptions, BoxesUntickEachOther)
{
    ManualWindow* w = open();
    act(w, GetParam().steps);
    QStringList ticked;
    for (const char* box : {"lside", "rside", "above", "below", "auto_fill_sheet", "auto_fill_pages",
                            "auto_fill", "arbitrary", "centre_page", "overlap", "duplex"})
        if (stateOf(w, box) == "1")
            ticked << box;
    EXPECT_EQ(ticked.join(' '), GetParam().ticked);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ManualOptions,
    ::testing::Values(Options{{"+rside", "+auto_fill", "+below"}, "below auto_fill"},
                      Options{{"+auto_fill_sheet", "-centre_page", "+below"}, "below"},
                      Options{{"+below", "+arbitrary"}, "arbitrary"},
                      Options{{"+arbitrary", "+below"}, "below arbitrary"},
                      Options{{"+auto_fill_sheet", "+auto_fill_pages"}, "auto_fill_pages centre_page"},
                      Options{{"+arbitrary", "+lside", "+auto_fill_pages"}, "auto_fill_pages centre_page"},
                      Options{{"+auto_fill_sheet", "-auto_fill_sheet"}, "centre_page"},
                      Options{{"+duplex", "+auto_fill", "+overlap"}, "auto_fill overlap duplex"}));

TEST_F(ManualTools, AFillBoxCentresTheSheetOnceThroughAutoCentre)
{
    ManualWindow* w = open();
    act(w, {"left_m=", "top_m=", "right_m=", "bottom_m="});
    setRows(w, {{"100", "50", "1", "", "10", "60", "1"}, {"100", "50", "2", "", "10", "60", "1"}});
    tick(w, "auto_fill_sheet", true);
    EXPECT_EQ(rowOf(w, 0), QStringList({"100", "50", "1", "", "110", "262.5", "1"}));
    EXPECT_EQ(rowOf(w, 1), QStringList({"100", "50", "2", "", "10", "60", "1"}));
    act(w, {"-auto_fill_sheet", "sheet_no=2", "+auto_fill_pages"}); // Auto Centre stays ticked
    EXPECT_EQ(rowOf(w, 1), QStringList({"100", "50", "2", "", "10", "60", "1"}));
    act(w, {"-centre_page", "+centre_page"});
    EXPECT_EQ(rowOf(w, 1), QStringList({"100", "50", "2", "", "110", "262.5", "1"}));
}

TEST_F(ManualTools, LayersExchangeWithTheNextRowOfTheSheet)
{
    ManualWindow* w = open();
    setRows(w, {{"10", "10", "1", "", "1", "1", "1"}, {"20", "20", "2", "", "2", "2", "1"},
                {"30", "30", "2", "", "3", "3", "1"}, {"40", "40", "1", "", "4", "4", "1"}});
    w->page_details->selectRow(0);
    arrow(w->layer, true);
    EXPECT_EQ(column(w, 0), QStringList({"4", "2", "3", "1"}));
    EXPECT_EQ(w->current_page, 3);
    EXPECT_EQ(w->page_details->selectedRow(), 3);
    arrow(w->layer, true); // the last row: nothing
    EXPECT_EQ(column(w, 0), QStringList({"4", "2", "3", "1"}));
    arrow(w->layer, false);
    EXPECT_EQ(column(w, 0), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(rowOf(w, 0), QStringList({"10", "10", "1", "", "1", "1", "1"}));
    arrow(w->layer, false); // row 0: nothing
    EXPECT_EQ(w->current_page, 0);
    w->page_details->selectRow(-1);
    arrow(w->layer, true);
    EXPECT_EQ(column(w, 0), QStringList({"1", "2", "3", "4"}));
}

TEST_F(ManualTools, CopiesGoDirectlyBelowTheCurrentRowUnplaced)
{
    ManualWindow* w = open();
    setRows(w, {{"100", "60", "1", "90", "5", "9", "0.5"}, {"50", "50", "", "", "", "", "1"}});
    w->current_page = 0;
    for (const char* times : {"1", "", "0", "abc", "2.7", "-2"}) {
        act(w, {QString("times=") + times});
        QTest::mouseClick(w->add_button, Qt::LeftButton);
    }
    EXPECT_EQ(column(w, 0), QStringList({"1", "1", "1", "1", "1", "1", "1", "2"}));
    EXPECT_EQ(rowOf(w, 1), QStringList({"100", "60", "", "90", "", "", "0.5"}));
    EXPECT_EQ(w->current_page, 0);
    w->current_page = 7; // the last row: copies at the end
    act(w, {"times=1"});
    QTest::mouseClick(w->add_button, Qt::LeftButton);
    EXPECT_EQ(column(w, 0).last(), "2");
    EXPECT_EQ(w->page_details->rowCount(), 9);
    w->current_page = 40;
    QTest::mouseClick(w->add_button, Qt::LeftButton);
    EXPECT_EQ(w->page_details->rowCount(), 9);
}

TEST_F(ManualTools, PlusRRepeatsTheTurnsOfTheFirstRows)
{
    ManualWindow* w = open();
    setRows(w, {{"1", "1", "", "90", "", "", "1"}, {"1", "1", "", "X", "", "", "1"},
                {"1", "1", "", "", "", "", "1"}, {"1", "1", "", "", "", "", "1"},
                {"1", "1", "", "", "", "", "1"}, {"1", "1", "", "", "", "", "1"}});
    w->page_details->selectRow(1);
    QTest::mouseClick(w->rep_button, Qt::LeftButton);
    EXPECT_EQ(column(w, 4), QStringList({"90", "X", "90", "X", "90", "X"}));
    w->page_details->selectRow(-1);
    QTest::mouseClick(w->rep_button, Qt::LeftButton);
    EXPECT_EQ(column(w, 4), QStringList({"90", "90", "90", "90", "90", "90"}));
}

TEST_F(ManualTools, RepeatEveryLaysTheFirstGroupOnFurtherSheets)
{
    ScriptedDialogs dialogs;
    ManualWindow* w = open();
    QList<QStringList> rows = {{"10", "10", "1", "90", "5", "6", "1"}, {"10", "10", "1", "", "50", "60", "2"}};
    for (int i = 0; i < 4; ++i)
        rows << QStringList{"10", "10", i == 1 ? "9" : "", "", "", "", "1"};
    setRows(w, rows);
    act(w, {"every=2.7"});
    QTest::mouseClick(w->PushButton4, Qt::LeftButton);
    EXPECT_EQ(column(w, 3), QStringList({"1", "1", "2", "2", "3", "3"}));
    EXPECT_EQ(rowOf(w, 4), QStringList({"10", "10", "3", "90", "5", "6", "1"}));
    EXPECT_EQ(rowOf(w, 5), QStringList({"10", "10", "3", "", "50", "60", "2"}));
    EXPECT_EQ(w->sheet_count, 3);
    expectStates(w, {{"sheet_no", "3"}});

    // Counts that repeat nothing: messages, no change.
    const auto before = w->pageTable().rows();
    dialogs.expectMessage("Please enter repeat count");
    dialogs.expectMessage("The repeat count must be less than the number of rows.");
    dialogs.expectMessage("Please place the first 1 rows on a sheet before repeating them.");
    for (const char* n : {"0", "6", "1"}) {
        if (QString(n) == "1")
            w->page_details->setCell(0, 3, "");
        act(w, {QString("every=") + n});
        QTest::mouseClick(w->PushButton4, Qt::LeftButton);
    }
    EXPECT_EQ(w->sheet_count, 3);
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST(ManualRepeat, AGroupOnTwoSheetsStepsByTwo)
{
    QList<QStringList> rows;
    for (const char* s : {"1", "1", "2", "", "", "", "", "", ""})
        rows << QStringList{"1", "10", "10", s, "", "1", "1", "1"};
    mi::PageTable t(rows);
    EXPECT_EQ(mi::repeatEvery(t, 3), 6);
    QStringList sheets;
    for (int r = 0; r < t.count(); ++r)
        sheets << t.cell(r, mi::Sheet);
    EXPECT_EQ(sheets, QStringList({"1", "1", "2", "3", "3", "4", "5", "5", "6"}));
}

struct Renumber
{
    const char* name;
    int rows;
    const char* every;
    bool duplex;
    int menu;
    const char* pages;
};

class ManualReorder : public ManualTools, public ::testing::WithParamInterface<Renumber>
{
};

TEST_P(ManualReorder, RenumbersTheSlots)
{
    const Renumber& r = GetParam();
    ManualWindow* w = open();
    QList<QStringList> rows;
    for (int i = 0; i < r.rows; ++i)
        rows << QStringList{"10", "10", "1", "", "5", "5", "1"};
    setRows(w, rows);
    act(w, {QString("every=") + r.every});
    tick(w, "duplex", r.duplex);
    ui::setIndex(w->PopupMenu1, r.menu);
    EXPECT_EQ(column(w, 0).join(','), r.pages);
    EXPECT_EQ(w->PopupMenu1->currentIndex(), 0);
    EXPECT_EQ(column(w, 3), QStringList(r.rows, "1")); // placements stay
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ManualReorder,
    ::testing::Values(
        Renumber{"CutStack1x2", 6, "1x2", false, 1, "1,4,2,5,3,6"},
        Renumber{"CutStack2x2", 8, "2x2", false, 1, "1,3,5,7,2,4,6,8"},
        Renumber{"CutStackDuplex", 8, "1x2", true, 1, "1,5,6,2,3,7,8,4"},
        Renumber{"CutStackRest", 13, "2x3", false, 1, "1,3,5,7,9,11,2,4,6,8,10,12,13"},
        Renumber{"CutStackNegative", 6, "-2x-3", false, 1, "1,2,3,4,5,6"},
        Renumber{"CutStackTooFewRows", 3, "2x2", false, 1, "1,2,3"},
        Renumber{"CenterPin8", 16, "8", false, 2, "8,1,2,7,6,3,4,5,16,9,10,15,14,11,12,13"},
        Renumber{"CenterPinAll", 8, "", false, 2, "8,1,2,7,6,3,4,5"},
        Renumber{"CenterPinTooFewRows", 4, "8", false, 2, "1,2,3,4"},
        Renumber{"Reorder", 4, "2x2", false, 0, "1,2,3,4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManualTools, ReorderRefusesWhatItCannotRenumber)
{
    ScriptedDialogs dialogs;
    ManualWindow* w = open();
    setRows(w, {{"10", "10", "", "", "", "", "1"}, {"10", "10", "", "", "", "", "1"},
                {"10", "10", "", "", "", "", "1"}, {"10", "10", "", "", "", "", "1"},
                {"10", "10", "", "", "", "", "1"}, {"10", "10", "", "", "", "", "1"}});
    dialogs.expectMessage("Please enter rows x columns");
    act(w, {"every=6"});
    ui::setIndex(w->PopupMenu1, 1);
    EXPECT_EQ(w->PopupMenu1->currentText(), "Cut Stack"); // stays after the message
    ui::setIndex(w->PopupMenu1, 0);
    // Booklets are folded sheets of four pages.
    dialogs.expectMessage("The pages of a booklet must be a multiple of 4.");
    dialogs.expectMessage("The pages of a booklet must be a multiple of 4.");
    ui::setIndex(w->PopupMenu1, 2);
    act(w, {"every="}); // six rows: not a multiple of 4 either
    ui::setIndex(w->PopupMenu1, 2);
    EXPECT_EQ(column(w, 0).join(','), "1,2,3,4,5,6");
    EXPECT_EQ(w->PopupMenu1->currentIndex(), 0);
    EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(ManualTools, TheSortLabelStepsThroughDescendingOrders)
{
    ManualWindow* w = open();
    setRows(w, {{"210", "297", "1", "", "5", "6", "1"}, {"297", "420", "", "", "", "", "1"},
                {"148", "210", "", "", "", "", "1"}, {"297", "abc", "2", "90", "7", "8", "1"}});
    w->page_details->selectRow(1);
    label(w, w->sort_order);
    EXPECT_EQ(ui::caption(w->sort_order), "Height Wise");
    EXPECT_EQ(column(w, 0), QStringList({"2", "1", "3", "4"}));
    label(w, w->sort_order);
    EXPECT_EQ(column(w, 1), QStringList({"297", "297", "210", "148"}));
    label(w, w->sort_order);
    EXPECT_EQ(ui::caption(w->sort_order), "Page Wise");
    EXPECT_EQ(column(w, 0), QStringList({"4", "3", "2", "1"}));
    EXPECT_EQ(rowOf(w, 0), QStringList({"297", "abc", "2", "90", "7", "8", "1"})); // whole rows move
    EXPECT_EQ(w->current_page, 1); // the selection keeps its index
    setRows(w, {{"210", "297", "", "", "", "", "1"}});
    label(w, w->sort_order);
    EXPECT_EQ(ui::caption(w->sort_order), "Page Wise");
}
