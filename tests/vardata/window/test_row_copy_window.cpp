// "++" on the element list: the editor loaded from the current row, one copy
// per selected row at the end of the list, exactly the copies selected, the
// step field advanced, and the cases where the current row or the selection
// name nothing.
#include "SettingTabFixture.h"

#include <QItemSelectionModel>
#include <QPushButton>

namespace {

class RowCopyWindowTest : public SettingTabTest
{
protected:
    void list(const QList<QStringList>& rows)
    {
        open();
        for (const QStringList& r : rows)
            box()->addRow(r);
    }
    void select(const QList<int>& rows)
    {
        box()->clearSelection();
        for (int r : rows)
            box()->selectionModel()->select(box()->model()->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    void press() { c<QPushButton>("PushButton4")->click(); }
    QLineEdit* step() { return c<QLineEdit>("xy_step"); }
};

QStringList cells(const QString& type, const QString& x, const QString& text, const QString& colour = "0 0 0 1,None,.25,100,100,0",
                  const QString& font = "Times*Italic")
{
    return {type, x, "20", "L", "0", "", "", text, font, "12", colour, ""};
}

} // namespace

TEST_F(RowCopyWindowTest, CopiesFollowTheListAndEndSelected)
{
    list({cells("Text", "10", "[3]"), cells("Line", "5", "x"), cells("Text", "7.5", "[3] [13]"),
          cells("Circle", "1", "y")});
    select({0, 2, 3});
    w->f.crow = 1;
    ui::setText(step(), "5,0,3");
    press();
    ASSERT_EQ(box()->rowCount(), 7);
    EXPECT_EQ(row(4), cells("Text", "15", "[4]"));
    EXPECT_EQ(row(5), cells("Text", "12.50", "[4] [13]"));
    EXPECT_EQ(row(6), cells("Circle", "6", "y"));
    EXPECT_EQ(selectedRows(), (QList<int>{4, 5, 6}));
    EXPECT_EQ(w->f.crow, 6);
    EXPECT_EQ(box()->currentRow(), 6);
    EXPECT_EQ(step()->text(), "5,0,4");
    EXPECT_FALSE(w->f.var_add);

    // The next press copies the copies one step on.
    press();
    ASSERT_EQ(box()->rowCount(), 10);
    EXPECT_EQ(row(7).mid(0, 8), cells("Text", "20", "[5]").mid(0, 8));
    EXPECT_EQ(selectedRows(), (QList<int>{7, 8, 9}));
    EXPECT_EQ(step()->text(), "5,0,5");
}

TEST_F(RowCopyWindowTest, TheEditorShowsTheCurrentRowWithoutTouchingItsHeaderChoice)
{
    list({cells("Text", "1", "a"), cells("H_Text Random", "1", "b", "0 1 0 0,None,.25,40,100,0", "Arial*Bold")});
    select({0});
    c<QComboBox>("variable_header")->setCurrentIndex(0);
    w->f.crow = 1;
    press();
    EXPECT_EQ(c<QComboBox>("variable_header")->currentText(), "Variable");
    EXPECT_EQ(c<QComboBox>("font_name")->currentText(), "Arial");
    EXPECT_EQ(c<QComboBox>("font_type")->currentText(), "Bold");
    EXPECT_EQ(c<QLineEdit>("fill_opacity")->text(), "40");
    EXPECT_TRUE(c<QComboBox>("vtext_align")->isVisibleTo(w));
    EXPECT_TRUE(c<QComboBox>("htext_align")->isVisibleTo(w));
    EXPECT_EQ(headings().value(4), "Ang,Gr,R");
    // Loading wrote nothing into the rows.
    EXPECT_EQ(row(1), cells("H_Text Random", "1", "b", "0 1 0 0,None,.25,40,100,0", "Arial*Bold"));
    EXPECT_EQ(row(2), cells("Text", "1", "a"));
    EXPECT_EQ(w->f.crow, 2);

    // An OPA row gets twelve headings, the last "If".
    box()->setCell(0, 0, "OPA");
    w->f.crow = 0;
    press();
    EXPECT_EQ(headings(), (QStringList{"Type", "Side", "Top", " ", " ", "Dia", "White", "Text", "Font", "Size",
                                       "Outline", "If"}));
}

TEST_F(RowCopyWindowTest, ACurrentRowBeyondTheListStillCopies)
{
    list({cells("Text", "1", "a"), cells("Text", "2", "b")});
    select({1});
    w->f.crow = 9; // e.g. set by a click in the data list
    const QStringList before = headings();
    ui::setText(step(), "1");
    press();
    ASSERT_EQ(box()->rowCount(), 3);
    EXPECT_EQ(row(2), cells("Text", "3", "b"));
    EXPECT_EQ(headings(), before);
    EXPECT_EQ(w->f.crow, 2);
    EXPECT_EQ(selectedRows(), QList<int>{2});
}

TEST_F(RowCopyWindowTest, NoSelectionCopiesAndSelectsNothing)
{
    list({cells("Text", "1", "a"), cells("Text", "2", "b")});
    box()->removeRow(1); // the row last appended is gone
    select({});
    w->f.crow = 0;
    ui::setText(step(), "0,10,3");
    press();
    EXPECT_EQ(box()->rowCount(), 1);
    EXPECT_TRUE(selectedRows().isEmpty());
    EXPECT_EQ(w->f.crow, 0);
    EXPECT_EQ(step()->text(), "0,10,4");
    EXPECT_FALSE(w->f.var_add);

    // An empty list with no current row.
    box()->removeAllRows();
    w->f.crow = -1;
    press();
    EXPECT_EQ(box()->rowCount(), 0);
    EXPECT_EQ(step()->text(), "0,10,5");
}
