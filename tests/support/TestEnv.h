// Helpers shared by the test binaries.
#pragma once

#include <QString>

namespace testenv {

// The private HOME folder the test binary runs in.
QString home();
void setHome(const QString& path);

// The settings folder ("Torvane PDF PRO" in the XDG data home of the test HOME).
QString settingsFolder();

// A fresh empty folder below HOME, removed at exit.
QString freshFolder(const QString& name);

} // namespace testenv
