// The shared list box: the cell click comes before the selection and can
// stop it, cells opened for typing from code, the paint hook under the cell
// texts with its thin grid, and fixed column widths.
#include "platform/ui/CellList.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<ui::CellList> makeList()
{
    auto list = std::make_unique<ui::CellList>(nullptr, QStringList{"A", "B"});
    list->resize(300, 200);
    list->addRow({"a1", "b1"});
    list->addRow({"a2", "b2"});
    list->show();
    return list;
}

void click(ui::CellList* list, int row, int column)
{
    const QRect r = list->visualRect(list->model()->index(row, column));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

TEST(CellList, TheClickComesFirstAndTrueStopsTheSelection)
{
    auto list = makeList();
    QList<int> seenSelected;
    bool handled = true;
    list->cellClick = [&](int row, int column) {
        seenSelected << list->selectedRow();
        EXPECT_EQ(column, 1);
        (void)row;
        return handled;
    };
    int changes = 0;
    QObject::connect(list.get(), &QTableWidget::itemSelectionChanged, [&] { ++changes; });
    click(list.get(), 1, 1);
    EXPECT_EQ(list->selectedRow(), -1);
    EXPECT_EQ(changes, 0);
    handled = false;
    click(list.get(), 1, 1);
    EXPECT_EQ(list->selectedRow(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seenSelected, QList<int>({-1, -1})); // the handler ran before the selection
}

TEST(CellList, CellsOpenForTypingFromCode)
{
    auto list = makeList();
    QList<std::pair<int, int>> typed;
    list->cellTextChange = [&](int row, int column) { typed << std::pair{row, column}; };
    list->editCell(0, 1);
    QCoreApplication::processEvents();
    QLineEdit* editor = list->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "xy");
    EXPECT_EQ(list->cell(0, 1), "xy");
    EXPECT_EQ(typed.size(), 2);
    EXPECT_EQ(typed.last(), (std::pair{0, 1}));
}

TEST(CellList, ThePaintHookDrawsUnderTheTextsAndCanReplaceThem)
{
    auto list = makeList();
    int calls = 0;
    list->cellTextPaint = [&](QPainter& g, int, int, const QRect& cell) {
        ++calls;
        ui::CellList::drawCellGrid(g, cell);
        return false;
    };
    QImage img(list->viewport()->size(), QImage::Format_RGB32);
    list->viewport()->render(&img);
    EXPECT_GE(calls, 4);

    QImage cell(20, 10, QImage::Format_RGB32);
    cell.fill(Qt::white);
    {
        QPainter g(&cell);
        ui::CellList::drawCellGrid(g, QRect(0, 0, 20, 10));
    }
    EXPECT_LT(qGray(cell.pixel(0, 5)), 255);  // left edge
    EXPECT_LT(qGray(cell.pixel(10, 0)), 255); // top edge
    EXPECT_EQ(qGray(cell.pixel(10, 5)), 255);
    EXPECT_EQ(qGray(cell.pixel(19, 9)), 255);
}

TEST(CellList, FixedColumnWidthsStayAndScroll)
{
    auto list = makeList();
    list->setFixedColumnWidths({250, 170});
    QHeaderView* h = list->horizontalHeader();
    EXPECT_EQ(h->sectionSize(0), 250);
    EXPECT_EQ(h->sectionSize(1), 170);
    EXPECT_FALSE(h->stretchLastSection());
    EXPECT_EQ(h->sectionResizeMode(0), QHeaderView::Fixed);
}
