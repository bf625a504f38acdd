// Every window of the program, built offscreen one at a time: the main window,
// every window registered with the window registry (module, presets, script
// and help windows) and every registered dialog. A window registered in
// registerProgramWindows joins these walks without any change here.
#pragma once

#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/MainMenu.h"
#include "app/Module1.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WindowRegistry.h"
#include "program/ProgramWindows.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class WindowWalk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        m_oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", testenv::freshFolder("data").toUtf8());
        registerProgramWindows();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_dialogs->allowAnyMessages(); // openings may report a missing settings file
    }

    void TearDown() override
    {
        ui::setModalRunner({});
        m_dialogs.reset();
        delete existing_main_menu();
        QTest::qWait(1);
        Module1::reset();
        qputenv("XDG_DATA_HOME", m_oldDataHome);
    }

    // The started main window, shown.
    MainMenu* mainWindow()
    {
        MainMenu* w = main_menu();
        w->show();
        return w;
    }

    // Builds each registered window in turn (its factory runs its opening),
    // shows it offscreen, hands it to `visit` and closes it again.
    void eachRegisteredWindow(const std::function<void(const QString&, QWidget*)>& visit)
    {
        mainWindow();
        for (const QString& name : ui::registeredWindows()) {
            SCOPED_TRACE(name.toStdString());
            QPointer<QWidget> w = ui::window(name);
            ASSERT_TRUE(w) << name.toStdString();
            w->show();
            visit(name, w);
            if (w)
                w->close();
            if (w)
                delete w.data();
            QTest::qWait(1);
        }
    }

    // Runs each registered dialog with no inputs; while it would be modal it
    // is shown offscreen and handed to `visit`, then closed.
    void eachRegisteredDialog(const std::function<void(const QString&, QWidget*)>& visit)
    {
        mainWindow();
        for (const QString& name : ui::registeredDialogs()) {
            SCOPED_TRACE(name.toStdString());
            bool seen = false;
            ui::setModalRunner([&](QWidget* w) {
                seen = true;
                w->show();
                visit(name, w);
                w->close();
                return 0;
            });
            ui::runRegisteredDialog(name, {});
            EXPECT_TRUE(seen) << name.toStdString() << " showed no window";
            QTest::qWait(1);
        }
        ui::setModalRunner({});
    }

    std::unique_ptr<ScriptedDialogs> m_dialogs;
    QByteArray m_oldDataHome;
};
