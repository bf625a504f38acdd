// Handlers by name bound through a layout's table: every member of a set is
// bound, events carry their argument, a mouse press goes on or stops as the
// window says, keys typed in a cell's editor arrive with their cell, drag
// events of one control all arrive, and a faulty table is refused.
#include "FileDrag.h"
#include "platform/ui/CellList.h"
#include "window_kit/NamedHandlers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using window_kit::Binding;
using window_kit::NamedHandlers;

const QList<Binding> kTable = {
    {"go", "Action", "go_Action"},
    {"tick", "Action", "tick_Action"},
    {"mode", "Action", "mode_Action"},
    {"knob", "MouseDown", "knob_MouseDown"},
    {"field", "DragEnter", "field_DragEnter"},
    {"field", "DragExit", "field_DragExit"},
    {"field", "DropObject", "field_DropObject"},
    {"cells", "CellKeyDown", "cells_CellKeyDown"},
};

// A window with one control of each kind and a recorder on every bound name.
struct Panel : QWidget, NamedHandlers
{
    explicit Panel(Presses presses, const QList<Binding>& table = kTable) : NamedHandlers(table)
    {
        setObjectName(QStringLiteral("panel"));
        resize(400, 300);
        make<QPushButton>("go", 0);
        make<QCheckBox>("tick", 30);
        for (int i = 0; i < 3; ++i)
            make<QRadioButton>("mode", 60 + 20 * i)->setProperty("tvIndex", i);
        knob = make<QPushButton>("knob", 130);
        field = make<QLineEdit>("field", 160);
        cells = new ui::CellList(this, {"A", "B", "C"});
        cells->setObjectName(QStringLiteral("cells"));
        cells->setGeometry(150, 0, 240, 200);
        cells->addRow({"a", "b", "c"});
        cells->addRow({"d", "e", "f"});
        bindHandlers(this, presses);
        for (const QString& h : boundHandlers())
            setHandler(h, [this, h](const QVariant& arg) {
                log << h;
                args << arg;
            });
    }

    template <class T> T* make(const char* name, int y)
    {
        auto* c = new T(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(0, y, 120, 20);
        return c;
    }

    QStringList log;
    QVariantList args;
    QPushButton* knob = nullptr;
    QLineEdit* field = nullptr;
    ui::CellList* cells = nullptr;
};

TEST(NamedHandlers, EveryMemberOfASetIsBoundAndItsIndexPassed)
{
    Panel p(NamedHandlers::Presses::GoOn);
    EXPECT_EQ(p.boundHandlers().first(), "go_Action");
    EXPECT_EQ(p.boundHandlers().size(), kTable.size());
    p.findChild<QPushButton*>("go")->click();
    p.findChild<QCheckBox*>("tick")->setChecked(true);
    const QList<QRadioButton*> modes = p.findChildren<QRadioButton*>("mode");
    ASSERT_EQ(modes.size(), 3);
    modes[2]->setChecked(true);
    modes[0]->setChecked(true); // 2 turns off: only the member turned on counts
    EXPECT_EQ(p.log, (QStringList{"go_Action", "tick_Action", "mode_Action", "mode_Action"}));
    EXPECT_EQ(p.args[2].toInt(), 2);
    EXPECT_EQ(p.args[3].toInt(), 0);

    // A name without a handler, or whose handler was taken away, does nothing.
    p.setHandler(QStringLiteral("go_Action"), {});
    p.findChild<QPushButton*>("go")->click();
    p.fire(QStringLiteral("nothing_here"));
    EXPECT_EQ(p.log.size(), 4);
    EXPECT_TRUE(p.hasHandler(QStringLiteral("tick_Action")));
    EXPECT_FALSE(p.hasHandler(QStringLiteral("nothing_here")));
}

TEST(NamedHandlers, APressGoesOnToTheControlOrStopsAsTheWindowSays)
{
    for (const auto presses : {NamedHandlers::Presses::GoOn, NamedHandlers::Presses::Stop}) {
        Panel p(presses);
        int clicks = 0;
        QObject::connect(p.knob, &QPushButton::clicked, [&clicks] { ++clicks; });
        p.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
        QTest::mouseClick(p.knob, Qt::LeftButton, {}, QPoint(7, 5));
        EXPECT_EQ(p.log, QStringList{"knob_MouseDown"});
        EXPECT_EQ(p.args.value(0).toPoint(), QPoint(7, 5)) << "in the control's coordinates";
        EXPECT_EQ(clicks, presses == NamedHandlers::Presses::GoOn ? 1 : 0);
    }
}

TEST(NamedHandlers, KeysTypedInACellsEditorArriveWithTheirCell)
{
    Panel p(NamedHandlers::Presses::GoOn);
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    p.cells->setCurrentCell(1, 2);
    p.cells->editCell(1, 2);
    QLineEdit* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (editor = p.cells->viewport()->findChild<QLineEdit*>()); }, 1000));
    QTest::keyClick(editor, Qt::Key_X);
    ASSERT_EQ(p.log, QStringList{"cells_CellKeyDown"});
    EXPECT_EQ(p.args[0].toList(), (QVariantList{1, 2, int(Qt::Key_X)}));
    EXPECT_EQ(editor->text(), "x") << "the key still reaches the editor";
}

TEST(NamedHandlers, DragEventsOfOneControlAllArrive)
{
    Panel p(NamedHandlers::Presses::GoOn);
    const QStringList paths{"/x/a.pdf", "/x/b.pdf"};
    EXPECT_TRUE(filedrag::drop(p.field, paths));
    EXPECT_TRUE(filedrag::enter(p.field, paths));
    filedrag::leave(p.field);
    EXPECT_EQ(p.log, (QStringList{"field_DragEnter", "field_DropObject", "field_DragEnter", "field_DragExit"}));
    EXPECT_EQ(p.args[0].toStringList(), (QStringList{"/x/a.pdf", "/x/b.pdf"}));
    EXPECT_EQ(p.args[1].toStringList(), (QStringList{"/x/a.pdf", "/x/b.pdf"}));
}

TEST(NamedHandlers, AFaultyTableIsRefusedNamingTheControl)
{
    const struct
    {
        QList<Binding> table;
        const char* named;
    } cases[] = {
        {{{"missing", "Action", "missing_Action"}}, "missing"},
        {{{"go", "Clicked", "go_Clicked"}}, "go Clicked"},
        {{{"go", "Change", "go_Change"}}, "go Change"},           // a button has no rows
        {{{"field", "CellClick", "field_CellClick"}}, "field CellClick"}, // a field has no cells
    };
    for (const auto& c : cases) {
        try {
            Panel p(NamedHandlers::Presses::GoOn, c.table);
            ADD_FAILURE() << "taken: " << c.named;
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

} // namespace
