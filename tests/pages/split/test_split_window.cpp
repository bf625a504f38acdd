// The split window: its opening state, the options that switch other
// controls, the parts list and its value types, Memory.
#include "PagesFixture.h"
#include "pages/split/SplitWindow.h"
#include "controls/measure.h"
#include "platform/ui/CellList.h"

#include <QRadioButton>

class SplitWindowTest : public PagesTest
{
protected:
    SplitWindow* open()
    {
        auto* w = new SplitWindow;
        m_windows << w;
        w->Event_Open();
        return w;
    }
    static QStringList rows(SplitWindow* w) { return w->partTexts(); }
    static void choose(QRadioButton* b) { ui::setChecked(b, true); }
};

TEST_F(SplitWindowTest, OpensWithItsDefaults)
{
    SplitWindow* w = open();
    expectStates(w, {{"cover", "0", 1},
                     {"margin_label", "Bottom Margin"},
                     {"olap", "0", -1, 1},
                     {"margin", "0"},
                     {"font_size", "10"},
                     {"desc", ""},
                     {"pg_no", "", 0},
                     {"ignore_other_pages", "0", 0},
                     {"split_into", "2"},
                     {"ignore_label", nullptr, -1, 0},
                     {"split_load", nullptr, 0},
                     {"progress", nullptr, -1, 0}});
    EXPECT_TRUE(w->hor_ver(0)->isChecked());
    EXPECT_TRUE(w->direction(0)->isChecked());
    EXPECT_FALSE(w->direction(1)->isChecked());
    EXPECT_TRUE(w->sides(2)->isChecked());
    EXPECT_EQ(rows(w), (QStringList{"1", "1"}));
    EXPECT_FALSE(w->split_into->isReadOnly());
    EXPECT_EQ(w->windowTitle(), "Split Pages");
}

TEST_F(SplitWindowTest, OpeningReadsUnitsAndViewerPositions)
{
    Module1::pref_unit = "in";
    Module1::split_y = {12.5};
    Module1::scale_x = 200;
    SplitWindow* w = open();
    EXPECT_EQ(w->val_type_button(2)->text(), "Value (in)");
    expectStates(w, {{"olap_mlabel", "in"}, {"unit_label", "in"}, {"total_size_label", "in"},
                     {"split_load", nullptr, 1}});
    EXPECT_EQ(Module1::scale_x, 0);
}

TEST_F(SplitWindowTest, OrientationResetsTheDirectionPair)
{
    SplitWindow* w = open();
    choose(w->hor_ver(1));
    EXPECT_EQ(w->direction(0)->text(), "B-T");
    EXPECT_EQ(w->direction(1)->text(), "T-B");
    EXPECT_TRUE(w->direction(1)->isChecked());
    EXPECT_FALSE(w->direction(0)->isChecked());
    EXPECT_EQ(w->margin_label->text(), "Side Margin");
    choose(w->hor_ver(0));
    EXPECT_TRUE(w->direction(0)->isChecked());
    EXPECT_EQ(w->margin_label->text(), "Bottom Margin");
    // Unticking the ticked box ticks the other; never both or neither.
    w->direction(0)->click();
    EXPECT_FALSE(w->direction(0)->isChecked());
    EXPECT_TRUE(w->direction(1)->isChecked());
    w->direction(0)->click();
    EXPECT_TRUE(w->direction(0)->isChecked());
    EXPECT_FALSE(w->direction(1)->isChecked());
}

TEST_F(SplitWindowTest, PageChoiceFillsAndEnablesThePageField)
{
    SplitWindow* w = open();
    choose(w->sides(0));
    expectStates(w, {{"pg_no", "Odd", 0}, {"ignore_other_pages", "0", 1}});
    tick(w, "ignore_other_pages", true);
    choose(w->sides(3));
    expectStates(w, {{"pg_no", "", 1}, {"ignore_other_pages", "0", 1}});
    tick(w, "ignore_other_pages", true);
    choose(w->sides(3)); // chosen again from code: runs again
    expectStates(w, {{"ignore_other_pages", "0"}});
    choose(w->sides(2));
    expectStates(w, {{"pg_no", "", 0}, {"ignore_other_pages", "0", 0}});
}

TEST_F(SplitWindowTest, ACaptionAlwaysHasAMargin)
{
    SplitWindow* w = open();
    type(w, "desc", "[page]");
    EXPECT_EQ(w->margin->text(), "5.00");
    type(w, "margin", "3");
    type(w, "desc", "x");
    EXPECT_EQ(w->margin->text(), "3");
    type(w, "margin", "0");
    EXPECT_EQ(w->desc->text(), "x");
    type(w, "font_size", "");
    EXPECT_EQ(w->desc->text(), "");
    Module1::pref_unit = "pt";
    type(w, "margin", "");
    type(w, "desc", "y");
    EXPECT_EQ(w->margin->text(), "14.17");
}

TEST_F(SplitWindowTest, ValueTypesFillTheList)
{
    SplitWindow* w = open();
    choose(w->val_type_button(1));
    EXPECT_EQ(rows(w), (QStringList{"50", "50"}));
    EXPECT_EQ(w->parts->horizontalHeaderItem(0)->text(), "Percentage");
    EXPECT_TRUE(w->split_into->isReadOnly());
    EXPECT_FALSE(w->cover->isEnabled());
    EXPECT_FALSE(w->ignore_label->isHidden());
    w->add_part_Action();
    EXPECT_EQ(rows(w).last(), "0");
    EXPECT_TRUE(w->olap->isHidden());

    w->parts->setCell(0, 0, "30");
    w->parts->setCell(1, 0, "-20");
    w->del_part_Action(); // the current row is the one just added
    w->add_part_Action();
    EXPECT_EQ(rows(w), (QStringList{"30", "-20", "90"}));
    w->parts_CellTextChange(2, 0); // a keystroke in the new cell
    EXPECT_EQ(w->split_into->text(), "3");

    w->parts->setCell(0, 0, "33.5");
    w->parts->setCell(1, 0, "33.5");
    w->crow = 2;
    w->del_part_Action();
    EXPECT_FALSE(w->olap->isHidden());
    w->add_part_Action();
    EXPECT_EQ(rows(w).last(), "32");

    w->clear_parts_Action();
    EXPECT_EQ(rows(w), (QStringList{"50", "50"}));
    choose(w->val_type_button(2));
    EXPECT_TRUE(rows(w).isEmpty());
    EXPECT_EQ(w->split_into->text(), "");
    w->add_part_Action();
    EXPECT_EQ(rows(w), QStringList{"?"});
    EXPECT_TRUE(w->olap->isHidden());
}

TEST_F(SplitWindowTest, TypedCountRebuildsEqualParts)
{
    SplitWindow* w = open();
    const struct
    {
        const char* typed;
        int rows;
        bool cover;
    } cases[] = {{"3", 3, false}, {"2.7", 2, false}, {"0", 0, false}, {"-3", 0, false},
                 {"x", 0, false}, {"", 0, false}, {"2.0", 2, true}, {"99999", 1000, false}};
    for (const auto& c : cases) {
        type(w, "split_into", c.typed);
        EXPECT_EQ(w->parts->rowCount(), c.rows) << c.typed;
        EXPECT_EQ(w->cover->isEnabled(), c.cover) << c.typed;
    }
    // A current row that the list no longer has: "-" takes the last one.
    type(w, "split_into", "2");
    w->crow = 5;
    w->parts->setCell(1, 0, "-1");
    w->del_part_Action();
    EXPECT_EQ(rows(w), QStringList{"1"});
    // "-" on the only row empties the list; then it does nothing.
    type(w, "split_into", "1");
    w->del_part_Action();
    EXPECT_EQ(w->parts->rowCount(), 0);
    EXPECT_TRUE(w->olap->isHidden());
    w->del_part_Action();
    EXPECT_EQ(w->split_into->text(), "1");
}

TEST_F(SplitWindowTest, MemoryTakesTheViewersLengths)
{
    Module1::split_x = {10, -5, 10, -5};
    SplitWindow* w = open();
    w->split_load_Action();
    EXPECT_EQ(rows(w), (QStringList{"10.00", "-5.00", "10.00", "-5.00"}));
    EXPECT_EQ(w->split_into->text(), "4");
    EXPECT_EQ(Module1::scale_x, 0);

    ScriptedDialogs dialogs;
    dialogs.expectMessage("Please scale pages 2,4 horizontally by 200% after splitting");
    type(w, "total_size", "40");
    w->split_load_Action();
    EXPECT_EQ(rows(w), (QStringList{"10.00", "5.00", "10.00", "5.00"}));
    EXPECT_EQ(Module1::scale_x, 200);
    EXPECT_EQ(Module1::scale_y, 100);
    EXPECT_EQ(Module1::scale_pages, "2,4");

    Module1::split_y = {-3, 4};
    dialogs.expectMessage("Please scale pages 1 vertically by 100% after splitting");
    choose(w->hor_ver(1));
    type(w, "total_size", "7");
    w->split_load_Action();
    EXPECT_EQ(Module1::scale_x, 100);
    EXPECT_EQ(Module1::scale_y, 100);
    EXPECT_EQ(Module1::scale_pages, "1");

    Module1::split_y.clear();
    dialogs.expectMessage("No data available");
    choose(w->hor_ver(1));
    w->split_load_Action();
    EXPECT_TRUE(rows(w).isEmpty());
    EXPECT_TRUE(w->val_type_button(2)->isChecked());
    EXPECT_TRUE(dialogs.allAnswered());
}
