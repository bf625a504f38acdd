// Lists behave as desktop lists in every window: Tab and Shift+Tab leave a
// list that has rows, a tab bar with one tab is no Tab stop, and where a
// list's table lets the last column take the rest it fills the list exactly:
// no needless horizontal scroll bar, no heading cut.
#include "WindowWalk.h"

#include "platform/ui/CellList.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

namespace {

using WindowLists = WindowWalk;

// Brings the tab pages that hold `list` to the front and lets it be laid out.
void front(QWidget* list, QWidget* window)
{
    for (QWidget* p = list->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* tabs = p->parentWidget() ? qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()) : nullptr)
            tabs->setCurrentWidget(p);
    QTest::qWait(1);
}

// The list's own widgets: itself, its viewport, header and cell editors.
bool inside(const QWidget* w, const QWidget* list)
{
    return w && (w == list || list->isAncestorOf(w));
}

// Tab and Shift+Tab from each shown list of `w`, given rows; the lists tried.
int tabOutOfLists(const QString& name, QWidget* w)
{
    int lists = 0;
    for (QTableWidget* list : w->findChildren<QTableWidget*>()) {
        if (!list->isVisibleTo(w) || !list->isEnabled())
            continue;
        list->setRowCount(3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < list->columnCount(); ++c)
                list->setItem(r, c, new QTableWidgetItem("row"));
        // Shown as the window shows it: its tab page brought to the front.
        front(list, w);
        for (const auto modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
            w->activateWindow();
            if (!QTest::qWaitForWindowActive(w)) {
                ADD_FAILURE() << name.toStdString() << " is not active";
                return lists;
            }
            list->setFocus(Qt::TabFocusReason);
            list->setCurrentCell(1, 0);
            if (!inside(QApplication::focusWidget(), list)) {
                ADD_FAILURE() << name.toStdString() << "/" << list->objectName().toStdString() << " takes no focus";
                continue;
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            EXPECT_FALSE(inside(QApplication::focusWidget(), list))
                << name.toStdString() << "/" << list->objectName().toStdString()
                << (modifiers == Qt::ShiftModifier ? ": Shift+Tab" : ": Tab") << " stayed in the list";
        }
        ++lists;
    }
    return lists;
}

TEST_F(WindowLists, TabAndShiftTabLeaveAListWithRows)
{
    int lists = 0;
    eachRegisteredWindow([&](const QString& name, QWidget* w) { lists += tabOutOfLists(name, w); });
    eachRegisteredDialog([&](const QString& name, QWidget* w) { lists += tabOutOfLists(name, w); });
    EXPECT_GT(lists, 15);
}

TEST_F(WindowLists, ATabBarWithOneTabIsNoTabStop)
{
    eachRegisteredWindow([&](const QString& name, QWidget* w) {
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            const bool stop = tabs->tabBar()->focusPolicy() & Qt::TabFocus;
            EXPECT_EQ(stop, tabs->count() > 1) << name.toStdString() << "/" << tabs->objectName().toStdString();
        }
    });
}

// The lists whose tables let their last columns take the width the others
// leave (the job list's rates share it between two).
TEST_F(WindowLists, TheLastColumnTakesTheRest)
{
    const struct
    {
        const char* window;
        const char* list;
        int sharing;
    } lists[] = {
        {"split", "parts", 1},          {"labels", "file_list", 1},
        {"combine", "file_list", 1},    {"list_pdf", "file_list", 1},
        {"list_pdf", "rate_box", 2},    {"variable_data", "variable_box", 1},
        {"variable_data", "gradient_box", 1},
    };
    int seen = 0;
    eachRegisteredWindow([&](const QString& name, QWidget* w) {
        for (const auto& l : lists) {
            if (name != l.window)
                continue;
            auto* list = w->findChild<ui::CellList*>(l.list);
            ASSERT_TRUE(list) << l.window << "/" << l.list;
            SCOPED_TRACE(std::string(l.window) + "/" + l.list);
            for (int r = 0; r < 8; ++r)
                list->addRow(QStringList(list->columnCount(), QString(60, 'x')));
            front(list, w);
            const QHeaderView* h = list->horizontalHeader();
            int sum = 0;
            for (int c = 0; c < list->columnCount(); ++c)
                sum += h->sectionSize(c);
            EXPECT_EQ(sum, list->viewport()->width());
            EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
            const int last = list->columnCount() - 1;
            if (l.sharing == 2) {
                EXPECT_LE(std::abs(h->sectionSize(last) - h->sectionSize(last - 1)), 1);
            }
            // The last heading is shown whole.
            const QString heading = list->horizontalHeaderItem(last) ? list->horizontalHeaderItem(last)->text() : "";
            if (!heading.isEmpty()) {
                EXPECT_LE(h->fontMetrics().horizontalAdvance(heading) + 6, h->sectionSize(last)) << heading.toStdString();
            }
            ++seen;
        }
    });
    EXPECT_EQ(seen, int(std::size(lists)));
}

} // namespace
