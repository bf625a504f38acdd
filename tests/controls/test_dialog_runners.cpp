// The dialogs reached by name: inputs stored in the Module1 property, the
// property and "accepted" handed back, Cancel never handing back a changed value.
#include "app/Module1.h"
#include "controls/ControlsDialogs.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Layout.h"
#include "platform/ui/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

class Runners : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        registerControlsDialogs();
    }
    void TearDown() override { ui::setModalRunner({}); }

    // Answers the next modal dialog with `act`, which closes it by a button.
    void answer(std::function<void(QWidget*)> act)
    {
        ui::setModalRunner([act, this](QWidget* w) {
            shownTitle = w->windowTitle();
            act(w);
            return 0;
        });
    }
    static void click(QWidget* w, const char* button)
    {
        ui::control<QAbstractButton>(w, button)->click();
    }

    QString shownTitle;
};

TEST_F(Runners, EveryNameIsRegistered)
{
    for (const char* name : {"cmyk_values", "get_input", "get_user_input", "get_variables"})
        EXPECT_TRUE(ui::hasDialog(name)) << name;
}

TEST_F(Runners, CmykOkAndCancel)
{
    Module1::cmyk = "1 0 0 0";
    answer([](QWidget* w) {
        ui::control<QLineEdit>(w, "yellow")->setText("50");
        click(w, "PushButton2");
    });
    QVariantMap out = ui::runRegisteredDialog("cmyk_values", {{"cmyk", "0 .5 0 0"}});
    EXPECT_TRUE(out.value("accepted").toBool());
    EXPECT_EQ(out.value("cmyk").toString(), "0 .50 .50 0");
    EXPECT_EQ(Module1::cmyk, "0 .50 .50 0");

    answer([](QWidget* w) {
        ui::control<QLineEdit>(w, "cyan")->setText("80");
        click(w, "PushButton1");
    });
    out = ui::runRegisteredDialog("cmyk_values", {});
    EXPECT_FALSE(out.value("accepted").toBool());
    EXPECT_EQ(out.value("cmyk").toString(), "0 .50 .50 0");
    EXPECT_EQ(Module1::cmyk, "0 .50 .50 0");
}

TEST_F(Runners, TextDialogsCancelHandsBackTheInput)
{
    struct Case
    {
        const char* name;
        const char* key;
        const char* area;
        QString* property;
    };
    const Case cases[] = {
        {"get_input", "get_input_text", "TextArea1", &Module1::get_input_text},
        {"get_user_input", "user_input", "input_string", &Module1::user_input},
    };
    for (const Case& c : cases) {
        for (bool ok : {false, true}) {
            answer([&c, ok](QWidget* w) {
                ui::control<QTextEdit>(w, c.area)->setPlainText("typed (x)");
                click(w, ok ? "PushButton1" : "PushButton2");
            });
            const QVariantMap out = ui::runRegisteredDialog(c.name, {{c.key, "given"}});
            EXPECT_EQ(out.value("accepted").toBool(), ok) << c.name;
            EXPECT_EQ(out.value(c.key).toString(), ok ? "typed (x)" : "given") << c.name;
            EXPECT_EQ(*c.property, out.value(c.key).toString()) << c.name;
        }
    }
}

TEST_F(Runners, VariablesTakeTitleAndTemplate)
{
    answer([](QWidget* w) {
        ui::control<QTableWidget>(w, "var_list")->item(0, 1)->setText("42");
        click(w, "PushButton1");
    });
    const QVariantMap out = ui::runRegisteredDialog(
        "get_variables",
        {{"var_text_title", "Data for Plate Description"}, {"var_text_template", "Plate {n}/{N}"}});
    EXPECT_EQ(shownTitle, "Data for Plate Description");
    EXPECT_TRUE(out.value("accepted").toBool());
    EXPECT_EQ(out.value("var_text_template").toString(), "Plate 42/42");
    EXPECT_EQ(Module1::var_text_template, "Plate 42/42");
}

// With the program's own modal loop: the button ends exec() and the dialog goes.
TEST_F(Runners, RealModalLoopEndsOnOk)
{
    Module1::user_input = "start";
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "get_user_input" && w->isVisible()) {
                ui::control<QTextEdit>(w, "input_string")->setPlainText("done");
                click(w, "PushButton1");
            }
    });
    // never hang: a dialog still open later is closed, and the check fails
    QTimer::singleShot(3000, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "get_user_input")
                w->close();
    });
    const QVariantMap out = ui::runRegisteredDialog("get_user_input", {});
    EXPECT_EQ(out.value("user_input").toString(), "done");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), "get_user_input");
}

} // namespace
