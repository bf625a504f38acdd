// Runs GoogleTest inside a QApplication on the offscreen platform, with HOME and
// the XDG folders pointing at a private temporary folder, so tests never touch
// the real settings folder and never need a display.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestEnv.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    home.setAutoRemove(true);
    const QByteArray h = home.path().toUtf8();
    qputenv("HOME", h);
    qputenv("XDG_DATA_HOME", h + "/.local/share");
    qputenv("XDG_CONFIG_HOME", h + "/.config");
    qputenv("XDG_CACHE_HOME", h + "/.cache");
    QDir().mkpath(home.path() + "/Desktop");
    QDir().mkpath(home.path() + "/.local/share");
    QStandardPaths::setTestModeEnabled(false);

    QApplication app(argc, argv);
    testenv::setHome(home.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
