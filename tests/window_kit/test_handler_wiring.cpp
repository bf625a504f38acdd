// Handlers bound to controls through the kit: indexed sets, focus, keys and
// presses reach the window's handler, and events meant for the control still
// reach it.
#include "platform/ui/ControlSet.h"
#include "window_kit/HandlerWiring.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct Handlers : QWidget
{
    QStringList log;
    void choose(int i) { log << "choose " + QString::number(i); }
    void tick(int i) { log << "tick " + QString::number(i); }
    void focus() { log << "focus"; }
    void keyUp(const QString& text) { log << "key " + text; }
    bool pressAt(int x, int y)
    {
        log << QString("press %1,%2").arg(x).arg(y);
        return true;
    }
};

TEST(HandlerWiring, IndexedSetsPassTheMembersIndex)
{
    Handlers w;
    ui::ControlSet<QRadioButton> radios;
    ui::ControlSet<QCheckBox> boxes;
    for (int i = 0; i < 3; ++i) {
        radios.add(i, new QRadioButton(&w));
        boxes.add(i, new QCheckBox(&w));
    }
    wiring::onChoose(&w, radios, &Handlers::choose);
    wiring::onTickEach(&w, boxes, &Handlers::tick);
    radios(2)->setChecked(true);
    radios(0)->setChecked(true); // 2 turns off: only the member turned on counts
    boxes(1)->setChecked(true);
    boxes(1)->setChecked(false);
    EXPECT_EQ(w.log, (QStringList{"choose 2", "choose 0", "tick 1", "tick 1"}));
}

TEST(HandlerWiring, FocusKeysAndPressesReachTheirHandlers)
{
    Handlers w;
    auto* field = new QLineEdit(&w);
    auto* label = new QLabel(QStringLiteral("L"), &w);
    label->setGeometry(0, 40, 40, 20);
    wiring::onFocus(&w, field, &Handlers::focus);
    wiring::onKeyUp(&w, field, &Handlers::keyUp);
    wiring::onMouseDown(&w, label, &Handlers::pressAt);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    field->setFocus();
    QApplication::processEvents();
    QTest::keyClick(field, Qt::Key_A);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 4));
    EXPECT_EQ(w.log, (QStringList{"focus", "key a", "press 3,4"}));
    EXPECT_EQ(field->text(), "a") << "the key still reaches the field";
}

TEST(HandlerWiring, FocusSelectsAFieldsWholeText)
{
    QWidget w;
    auto* other = new QLineEdit(&w);
    auto* field = new QLineEdit(QStringLiteral("1-5"), &w);
    field->move(0, 40);
    wiring::selectAllOnFocus(field);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    other->setFocus();
    field->deselect();
    field->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([field] { return field->selectedText() == "1-5"; }, 1000));
}

TEST(HandlerWiring, AnEventHookLetsTheEventGoOn)
{
    QWidget w;
    auto* field = new QLineEdit(&w);
    int presses = 0;
    wiring::onEvent(field, QEvent::MouseButtonPress, [&presses](QEvent*) { ++presses; });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(field->hasFocus()) << "the press still gave the field the focus";
}

} // namespace
