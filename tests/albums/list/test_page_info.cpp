// The page information list: the sides of a sheet, clicks with and without
// "All Pages" and "Change Front & Back", heading presses, colours, background
// images and "Clear Data"; and the PAGE INFO tab driving it.
#include "../window/AlbumFixture.h"
#include "albums/list/PageInfo.h"
#include "platform/ui/CellList.h"
#include "platform/ui/Values.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

using albums::PageChoice;
using albums::PageInfo;

namespace {

enum { S = PageInfo::Substrate, L = PageInfo::Lamination, F = PageInfo::FillCol, SC = PageInfo::SheetCol,
       R = PageInfo::Remarks };

PageInfo pages(int n, const QStringList& substrates = {})
{
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i) {
        QStringList row(PageInfo::Columns);
        row[0] = "img.jpg";
        row[1] = QString::number(i + 1);
        row[S] = substrates.value(i);
        rows << row;
    }
    return PageInfo(rows);
}

PageChoice choice(const QString& substrate = "Silk", const QString& colour = "Black")
{
    PageChoice c;
    c.substrate = substrate;
    c.lamination = "Gloss";
    c.setColour(colour, "0 .5 1 0", "sky.jpg", "/img/sky.jpg");
    return c;
}

QString column(const PageInfo& p, int col)
{
    QStringList out;
    for (int r = 0; r < p.rows().size(); ++r)
        out << p.cell(r, col);
    return out.join('|');
}

} // namespace

TEST(PageInfoModel, SidesPairAsSheets)
{
    const PageInfo four = pages(4), five = pages(5), three = pages(3);
    EXPECT_EQ(four.otherSide(0, false), 1);
    EXPECT_EQ(four.otherSide(3, false), 2);
    EXPECT_EQ(three.otherSide(2, false), -1) << "a front without a back";
    EXPECT_EQ(five.otherSide(0, true), -1) << "the transparent sheet stands alone";
    EXPECT_EQ(five.otherSide(1, true), 2);
    EXPECT_EQ(five.otherSide(2, true), 1);
    EXPECT_EQ(five.otherSide(4, true), 3);
}

// One row per click: (pages, trans, change_fb, Transparent rows, clicked
// row, column) -> the substrate or lamination column afterwards.
TEST(PageInfoModel, ClicksOnOneRowAndTheOtherSide)
{
    const struct {
        int pages; bool trans; bool changeFb; const char* transparent; int row; int col; const char* after;
    } table[] = {
        {4, false, true, "", 2, S, "||Silk|Silk"},
        {4, false, true, "", 3, S, "||Silk|Silk"},
        {3, false, true, "", 2, S, "||Silk"},
        {4, false, false, "", 2, S, "||Silk|"},
        {5, true, true, "0", 0, S, "Transparent||||"},
        {5, true, true, "0", 1, S, "Transparent|Silk|Silk||"},
        {5, true, true, "0", 2, S, "Transparent|Silk|Silk||"},
        {5, true, true, "0", 0, L, "Gloss||||"},
        {5, true, true, "0", 1, L, "|Gloss|Gloss||"},
        // A "Transparent" elsewhere is overwritten, but not as the side before.
        {4, false, true, "3", 3, S, "||Silk|Silk"},
        {4, false, true, "2", 3, S, "||Transparent|Silk"},
        {4, false, true, "3", 2, S, "||Silk|Silk"},
    };
    for (const auto& t : table) {
        QStringList subs;
        for (int i = 0; i < t.pages; ++i)
            subs << (QString(t.transparent).split(',').contains(QString::number(i)) ? "Transparent" : "");
        PageInfo p = pages(t.pages, subs);
        EXPECT_FALSE(p.cellClick(t.row, t.col, choice(), false, t.changeFb, t.trans));
        EXPECT_EQ(column(p, t.col), t.after) << "row " << t.row << " col " << t.col << " pages "
                                                             << t.pages;
    }
}

TEST(PageInfoModel, HeadingsNeverSortAndFollowTheirColumnsRule)
{
    PageInfo p = pages(5, {"Transparent", "", "Matt", "", "Transparent"});
    p.headerPressed(S, choice());
    EXPECT_EQ(column(p, S), "Transparent|Silk|Silk|Silk|Transparent");
    p.headerPressed(F, choice("", "Red"));
    EXPECT_EQ(column(p, F), "||||") << "rows without a fill colour stay without";
    p.cellClick(1, F, choice("", "White"), false, true, false);
    p.headerPressed(F, choice("", "Red"));
    EXPECT_EQ(column(p, F), "|Red|||");
    p.headerPressed(SC, choice("", "Black"));
    p.headerPressed(SC, choice("", "Red"));
    EXPECT_EQ(column(p, SC), "Black|Black|Black|Black|Black") << "only empty cells take a sheet colour";
    PageInfo q = pages(3);
    q.headerPressed(R, choice());
    EXPECT_EQ(column(q, R), "||") << "an empty first remark is copied too";
    QList<QStringList> rows = q.rows();
    rows[0][R] = "rush";
    PageInfo r(rows);
    r.headerPressed(R, choice());
    EXPECT_EQ(column(r, R), "rush|rush|rush");
    const QList<QStringList> before = r.rows();
    r.headerPressed(0, choice());
    r.headerPressed(1, choice());
    EXPECT_EQ(r.rows(), before) << "Filename and Page change nothing";
}

TEST(PageInfoModel, AllPagesAndRemarks)
{
    QList<QStringList> rows = pages(4, {"", "Transparent", "", ""}).rows();
    rows[0][R] = "first";
    PageInfo p(rows);
    EXPECT_FALSE(p.cellClick(3, R, choice(), true, true, false)) << "no cell opens for typing";
    EXPECT_EQ(column(p, R), "first|first|first|first");
    p.cellClick(2, S, choice(), true, false, false);
    EXPECT_EQ(column(p, S), "Silk|Transparent|Silk|Silk");
    p.cellClick(2, F, choice("", "Blue"), true, false, false);
    EXPECT_EQ(column(p, F), "Blue|Blue|Blue|Blue");
    EXPECT_TRUE(p.cellClick(1, R, choice(), false, true, false)) << "one row: the remark opens";
    EXPECT_FALSE(p.cellClick(-1, S, choice(), false, true, false));
    EXPECT_FALSE(p.cellClick(9, S, choice(), false, true, false));
    p.cellClick(1, 0, choice(), false, true, false);
    EXPECT_EQ(column(p, S), "Silk|Transparent|Silk|Silk");
}

TEST(PageInfoModel, CustomColoursAndBackgroundImages)
{
    PageInfo p = pages(3);
    p.cellClick(1, SC, choice("", "Custom"), false, true, false);
    EXPECT_EQ(p.cell(1, SC), "(0 .5 1 0)");
    p.cellClick(1, F, choice("", "jpeg"), false, true, false);
    EXPECT_EQ(p.cell(1, F), "sky.jpg");
    EXPECT_EQ(p.cell(1, PageInfo::FillPath), "/img/sky.jpg");
    p.cellClick(1, SC, choice("", "Jpeg"), false, true, false);
    EXPECT_EQ(p.cell(1, SC), "sky.jpg");
    EXPECT_EQ(p.cell(1, PageInfo::SheetPath), "/img/sky.jpg");
    p.cellClick(1, F, choice("", "Black"), false, true, false);
    EXPECT_EQ(p.cell(1, F), "Black");
    EXPECT_EQ(p.cell(1, PageInfo::FillPath), "/img/sky.jpg") << "a colour leaves the path";
}

TEST(PageInfoModel, ClearDataListsEveryPageEmpty)
{
    PageInfo p = pages(2, {"Silk", "Silk"});
    p.clearData({{"a.jpg", "1,2"}, {"b.jpg", "3,4"}}, false);
    EXPECT_EQ(column(p, 0), "a.jpg|a.jpg|b.jpg|b.jpg");
    EXPECT_EQ(column(p, 1), "1|2|3|4");
    EXPECT_EQ(column(p, S), "|||");
    p.clearData({{"a.jpg", "1"}, {"b.jpg", "2,3"}}, true);
    EXPECT_EQ(column(p, S), "Transparent||");
    p.clearData({}, true);
    EXPECT_TRUE(p.rows().isEmpty());
}

namespace {

class PageInfoTab : public AlbumTest
{
protected:
    ui::CellList* list() { return c<ui::CellList>("var_list"); }
    void addPages(int n)
    {
        for (int i = 0; i < n; ++i)
            list()->addRow({"img.jpg", QString::number(i + 1)});
    }
    void clickCell(int row, int col)
    {
        list()->show();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(list()->item(row, col)).center());
    }
    void pick(const char* picker, const QStringList& names)
    {
        auto* p = c<QComboBox>(picker);
        p->addItems(names);
        p->setCurrentIndex(0);
    }
};

} // namespace

TEST_F(PageInfoTab, ClicksAndHeadingsReachTheList)
{
    build();
    w->show();
    pick("substrate_picker", {"Silk"});
    pick("lamination_picker", {"Gloss"});
    addPages(4);
    clickCell(2, S);
    EXPECT_EQ(list()->cell(2, S), "Silk");
    EXPECT_EQ(list()->cell(3, S), "Silk");
    EXPECT_EQ(list()->selectedRow(), 2) << "the click still selects its row";
    list()->horizontalHeader()->sectionPressed(L);
    EXPECT_EQ(list()->cell(0, L), "Gloss");
    EXPECT_EQ(list()->cell(0, 0), "img.jpg") << "not sorted";

    // "Custom" takes the colour text the pop-up left in fill_col.
    ScriptedDialogs dialogs;
    dialogs.expectDialog("cmyk_values", {{"accepted", true}, {"cmyk", "0.10 0.20 0.30 0.40"}});
    c<QComboBox>("fill_color_picker")->setCurrentIndex(c<QComboBox>("fill_color_picker")->findText("Custom"));
    EXPECT_EQ(c<QLineEdit>("fill_col")->text(), "0.10 0.20 0.30 0.40");
    clickCell(1, SC);
    EXPECT_EQ(list()->cell(1, SC), "(0.10 0.20 0.30 0.40)");
}

TEST_F(PageInfoTab, JpegWithoutABackgroundImageSaysSo)
{
    build();
    w->show();
    addPages(2);
    c<QComboBox>("fill_color_picker")->setCurrentIndex(c<QComboBox>("fill_color_picker")->findText("Jpeg"));
    {
        ScriptedDialogs dialogs;
        dialogs.expectMessage("Choose a background image first.");
        clickCell(1, F);
        dialogs.expectMessage("Choose a background image first.");
        list()->horizontalHeader()->sectionPressed(SC);
    }
    EXPECT_EQ(list()->cell(1, F), "");
    EXPECT_EQ(list()->cell(0, SC), "");
    w->st.bg_folder = "/img/sky.jpg";
    ui::setText(c<QLineEdit>("bg_name"), "sky.jpg");
    clickCell(1, F);
    EXPECT_EQ(list()->cell(1, F), "sky.jpg");
    EXPECT_EQ(list()->cell(1, PageInfo::FillPath), "/img/sky.jpg");
}

TEST_F(PageInfoTab, RemarksOpenForTypingAndClearData)
{
    build();
    w->show();
    addPages(3);
    clickCell(1, R);
    QTest::qWait(1);
    auto* editor = list()->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, "rush");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(list()->cell(1, R), "rush");

    auto* files = c<ui::CellList>("file_list");
    files->addRow({"a.jpg", "", "", "", "1", "1"});
    files->addRow({"b.jpg", "", "", "", "2", "2,3"});
    ui::setChecked(c<QCheckBox>("trans"), true);
    c<QPushButton>("PushButton10")->click();
    ASSERT_EQ(list()->rowCount(), 3);
    EXPECT_EQ(list()->cell(0, S), "Transparent");
    EXPECT_EQ(list()->cell(2, 0), "b.jpg");
    EXPECT_EQ(list()->cell(2, 1), "3");
    EXPECT_EQ(list()->cell(1, R), "");
}

TEST_F(PageInfoTab, SaveByOneOrTheOther)
{
    build();
    ui::setChecked(c<QCheckBox>("separate_substrate"), true);
    ui::setChecked(c<QCheckBox>("separate_lamination"), true);
    EXPECT_FALSE(c<QCheckBox>("separate_substrate")->isChecked());
    ui::setChecked(c<QCheckBox>("separate_lamination"), false);
    EXPECT_FALSE(c<QCheckBox>("separate_substrate")->isChecked());
    ui::setChecked(c<QCheckBox>("separate_substrate"), true);
    EXPECT_FALSE(c<QCheckBox>("separate_lamination")->isChecked());
    // Duplex off unticks "Change Front & Back".
    ui::setChecked(c<QCheckBox>("duplex"), false);
    EXPECT_FALSE(c<QCheckBox>("change_fb")->isChecked());
    EXPECT_FALSE(c<QCheckBox>("one_side")->isEnabled());
}
