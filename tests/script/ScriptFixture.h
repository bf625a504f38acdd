// A script window on a fresh scripts folder, fake module windows registered
// under step names, modal windows run by the test runner, dialogs scripted.
#pragma once

#include "FakeModule.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"
#include "app/Module1.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/ui/CellList.h"
#include "script/ScriptWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

namespace testing::internal {
template <> class UniversalPrinter<QString>
{
public:
    static void Print(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
};
} // namespace testing::internal

class ScriptWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::actual_product_name = "Torvane PDF PRO";
        folder = testenv::settingsFolder() + "/scripts";
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        work = testenv::freshFolder("docs");
        registerScriptWindows();
        fake::registerModule("scale", 1);
        fake::registerModule("split", 2);
        fake::registerModule("opa_marks", 0);
        ui::setModalRunner(fake::runModalForTest);
        fake::log() = {};
    }

    void TearDown() override
    {
        if (win)
            win->close();
        ui::setModalRunner({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        delete win.data(); // a closed window may still wait for its deferred deletion
        Module1::script_file_out.close();
        Module1::run_mode.clear();
    }

    void writeScript(const QString& name, const QByteArray& content)
    {
        QFile f(folder + "/" + name + ".sts");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    QByteArray readScript(const QString& name)
    {
        QFile f(folder + "/" + name + ".sts");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QString doc(const QString& name)
    {
        const QString p = work + "/" + name;
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write("%PDF-1.4\n");
        return p;
    }

    script::ScriptWindow* open()
    {
        win = ui::window<script::ScriptWindow>("script");
        return win.data();
    }

    void choose(const QString& name)
    {
        const int row = win->scripts->findText(name);
        ASSERT_GT(row, 0) << name.toStdString();
        win->scripts->setCurrentIndex(row);
    }

    QString folder;
    QString work;
    QPointer<script::ScriptWindow> win;
};
