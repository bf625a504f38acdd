// What the window layer settles for every window: captions shown as written,
// the program's own font whatever the desktop's, focus order by place, and
// up/down arrows that can be seen and hit.
#include "platform/ui/BaseFont.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(Captions, AmpersandsAreShownAsWritten)
{
    QWidget w;
    auto* button = ui::place<QPushButton>(&w, "b", "Cut & Stack", 0, 0, 100, 20);
    auto* box = ui::place<QCheckBox>(&w, "c", "Front & Back", 0, 0, 100, 20);
    auto* group = ui::place<QGroupBox>(&w, "g", "Marks & Text", 0, 0, 100, 20);
    auto* label = ui::place<QLabel>(&w, "l", "A & B", 0, 0, 100, 20);
    auto* tabs = ui::place<QTabWidget>(&w, "t", {}, 0, 0, 100, 100);
    ui::addTab(tabs, new QWidget, "BOOK & SECTIONS");
    // Qt reads a single "&" on buttons, group boxes and tabs as a mnemonic.
    EXPECT_EQ(button->text(), "Cut && Stack");
    EXPECT_EQ(box->text(), "Front && Back");
    EXPECT_EQ(group->title(), "Marks && Text");
    EXPECT_EQ(tabs->tabText(0), "BOOK && SECTIONS");
    EXPECT_EQ(label->text(), "A & B"); // a label without a buddy shows it as it is
    for (QWidget* c : std::initializer_list<QWidget*>{button, box, group, label})
        EXPECT_EQ(ui::caption(c).count('&'), 1) << c->objectName().toStdString();
    EXPECT_EQ(ui::caption(button), "Cut & Stack");
}

// The desktop's font, size and per-class fonts reach no control of a window.
TEST(BaseFont, WindowsIgnoreTheDesktopFont)
{
    const QFont before = QApplication::font();
    QApplication::setFont(QFont("DejaVu Serif", 15));
    QApplication::setFont(QFont("DejaVu Sans", 17), "QPushButton");
    {
        ui::Window w("fonts");
        auto* label = ui::place<QLabel>(&w, "l", "Units", 0, 0, 100, 20);
        auto* button = ui::place<QPushButton>(&w, "b", "QUIT", 0, 30, 100, 20);
        auto* hint = ui::place<QLabel>(&w, "h", "Leave blank", 0, 60, 100, 20);
        ui::setFontSize(hint, 10);
        auto* coloured = ui::place<QPushButton>(&w, "s", "SCRIPT", 0, 90, 100, 20);
        ui::setCaptionColor(coloured, Qt::blue);
        ui::setCaptionBold(coloured, true);
        w.show();
        const QString face = QFontInfo(ui::baseFont()).family();
        for (QWidget* c : std::initializer_list<QWidget*>{label, button, hint, coloured}) {
            SCOPED_TRACE(c->objectName().toStdString());
            EXPECT_EQ(QFontInfo(c->font()).family(), face);
            EXPECT_EQ(c->font().pixelSize(), c == hint ? 10 : ui::kBaseFontPixels);
        }
        EXPECT_TRUE(coloured->font().bold());
        EXPECT_FALSE(button->font().bold());
    }
    QApplication::setFont(before, "QPushButton");
    QApplication::setFont(before);
}

TEST(TabOrder, RunsByRowsThenLeftToRight)
{
    ui::Window w("tabs");
    // Created out of reading order; the second row's tops differ by a few pixels.
    auto* d = ui::place<QLineEdit>(&w, "d", {}, 200, 62, 50, 22);
    auto* a = ui::place<QLineEdit>(&w, "a", {}, 10, 10, 50, 22);
    auto* c = ui::place<QLineEdit>(&w, "c", {}, 10, 60, 50, 22);
    auto* page = ui::place<QWidget>(&w, "page", {}, 100, 0, 300, 200);
    auto* b = ui::place<QLineEdit>(page, "b", {}, 50, 12, 50, 22); // window 150, 12
    auto* e = ui::place<QPushButton>(&w, "e", "Go", 10, 120, 50, 20);
    auto* label = ui::place<QLabel>(&w, "label", "no focus", 10, 90, 50, 20);
    (void)label;
    w.show();
    QList<QWidget*> order;
    for (QWidget* f = a; order.size() < 5; f = f->nextInFocusChain())
        if (f->focusPolicy() & Qt::TabFocus)
            order << f;
    EXPECT_EQ(order, (QList<QWidget*>{a, b, c, d, e}));

    // A window that keeps its own order is left alone.
    ui::Window own("own");
    auto* x = ui::place<QLineEdit>(&own, "x", {}, 10, 100, 50, 22);
    auto* y = ui::place<QLineEdit>(&own, "y", {}, 10, 10, 50, 22);
    own.setTabOrderByPlace(false);
    own.show();
    EXPECT_EQ(x->nextInFocusChain(), y);
}

TEST(UpDownArrowsControl, TwoBevelledHalvesThatAnswerClicks)
{
    QWidget w;
    auto* arrows = ui::place<ui::UpDownArrows>(&w, "arrows", {}, 10, 10, 13, 23);
    w.show();
    QSignalSpy up(arrows, &ui::UpDownArrows::up);
    QSignalSpy down(arrows, &ui::UpDownArrows::down);
    EXPECT_EQ(arrows->upButton()->geometry(), QRect(0, 0, 13, 11));
    EXPECT_EQ(arrows->downButton()->geometry(), QRect(0, 11, 13, 12));
    EXPECT_FALSE(arrows->upButton()->autoRaise()); // a visible bevel, not a bare triangle
    QTest::mouseClick(arrows->upButton(), Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(arrows->downButton(), Qt::LeftButton, {}, QPoint(11, 10));
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 1);

    // The arrow fills its half: dark pixels across most of the button's width.
    const QImage img = arrows->upButton()->grab().toImage();
    int widest = 0;
    for (int y = 0; y < img.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < img.width(); ++x)
            dark += qGray(img.pixel(x, y)) < 128;
        widest = std::max(widest, dark);
    }
    EXPECT_GE(widest, 7);
}

} // namespace
