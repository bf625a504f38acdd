// A fresh application-data folder and a fresh global state for each test, and
// the main window started on it.
#pragma once

#include "app/MainMenu.h"
#include "app/Module1.h"
#include "platform/ui/WindowRegistry.h"

#include "TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTest>
#include <QFile>
#include <gtest/gtest.h>

class AppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::reset();
        m_oldDataHome = qgetenv("XDG_DATA_HOME");
        m_dataHome = testenv::freshFolder("data");
        qputenv("XDG_DATA_HOME", m_dataHome.toUtf8());
    }

    void TearDown() override
    {
        delete existing_main_menu();
        flushDeletes();
        ui::setModalRunner({});
        Module1::reset();
        qputenv("XDG_DATA_HOME", m_oldDataHome);
    }

    // Windows closed with deleteLater go once events are processed.
    static void flushDeletes() { QTest::qWait(1); }

    QString settings() const { return m_dataHome + "/Torvane PDF PRO"; }
    QString settingsFile(const QString& name) const { return settings() + "/" + name; }

    void writeSettingsFile(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(settings());
        QFile f(settingsFile(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Starts the main window on the fresh folder; a program start also knows
    // the file types and the application object by then.
    MainMenu* start() { return main_menu(); }

    QString m_dataHome;
    QByteArray m_oldDataHome;
};
